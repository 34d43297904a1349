// The upper end of the moment-normal diagram's range, FMAX, against the
// independent reference's own planes with the neutral axis parallel to x:
// where the moment at N0 = FMIN + NPONTOS·(FRB − FMIN)/(NPONTOS + 1) is
// negative, FMAX is the nearest force below N0 where that moment changes
// sign, found here by a march of 400 steps down from N0 and bisection on the
// reference's moment; where it is not negative, FRB.
#include "GeradorSecoes.h"
#include "OraculoResistencia.h"
#include "SecaoTeste.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"
#include "motor/Rotacao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kodravin;
namespace o = kodravin::teste::oraculo;

namespace {

// A 20 × 50 rectangle of C30 with CA-50 bars only along its bottom face.
EstadoAnalise AcoEmbaixo(double area, int barras)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (int i = 0; i < barras; ++i) teste::Barra(e, area, 4 + 12.0 * i / (barras - 1), 4);
    teste::VetoresSemCabos(e);
    return e;
}

EstadoAnalise Gerada(const teste::SecaoGerada& g)
{
    std::string aviso;
    EstadoAnalise e = teste::PreparaGerada(g, aviso);
    EXPECT_EQ(aviso, "") << g.nome;
    return e;
}

teste::SecaoGerada Fixa(const std::string& nome)
{
    for (const teste::SecaoGerada& g : teste::SecoesFixas())
        if (g.nome == nome) return g;
    ADD_FAILURE() << nome;
    return {};
}

teste::SecaoGerada Lei(teste::SecaoGerada g, LeiCompressao lei)
{
    g.concreto.compressao = lei;
    return g;
}

struct Caso {
    const char* nome;
    std::function<EstadoAnalise()> secao;
    double giro;  // degrees the section is turned by before the diagram
    int NPONTOS;
    bool corta;   // the moment at N0 is negative: FMAX lies below FRB
};

const Caso CASOS[] = {
    // The moment vanishes a step below N0.
    {"4 barras de 5 cm² embaixo", [] { return AcoEmbaixo(5, 4); }, 0, 20, true},
    // With 2 points N0 lies below 1.1·F4, where the moment is already
    // negative: that force is no end of a bracket.
    {"4 barras de 5 cm² embaixo, 2 pontos", [] { return AcoEmbaixo(5, 4); }, 0, 2, false},
    {"4 barras de 5 cm² embaixo, girado 45°, 4 pontos", [] { return AcoEmbaixo(5, 4); }, 45, 4, true},
    // Heavy steel: the moment changes sign far below N0, in domain 4.
    {"3 barras de 9 cm² embaixo", [] { return AcoEmbaixo(9, 3); }, 0, 20, true},
    {"3 barras de 9 cm² embaixo, girado 315°", [] { return AcoEmbaixo(9, 3); }, 315, 8, true},
    {"T gerado", [] { return Gerada(Lei(teste::SecoesGeradas().at(6), LeiCompressao::ParabolaUnica)); }, 0, 20, true},
    {"T gerado, parábola-retângulo",
     [] { return Gerada(Lei(teste::SecoesGeradas().at(6), LeiCompressao::ParabolaRetangulo)); }, 0, 20, true},
    {"T protendido gerado", [] { return Gerada(teste::SecoesGeradas().at(7)); }, 0, 20, true},
    {"T do corpus", [] { return Gerada(Fixa("T do corpus")); }, 0, 20, false},
    // Symmetric: the moment at N0 is positive.
    {"20 × 50 simétrico", [] { return teste::Pilar20x50(); }, 0, 20, false},
};

TEST(ForcaMax, EndsWhereTheParallelPlanesMomentChangesSignBelowN0)
{
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        const EstadoAnalise base = c.secao();
        EstadoAnalise e = base;
        if (c.giro != 0) {
            ASSERT_FALSE(Orienta(base, e, c.giro).TESTE);
        }
        ASSERT_FALSE(Limites(e).TESTE);
        e.parametros.NPONTOS = c.NPONTOS;
        const auto& L = e.limites;
        RelatorioMemoria rel;
        ForcaMax(e, rel);
        const double FMAX = L.FMAX;
        EXPECT_TRUE(rel.linhas.empty());

        const o::Secao s = o::DoEstado(e);
        const o::Orientacao paralela(s, 0);
        const double escalaN = s.leis.alfaFcd * s.area;
        auto M = [&](double N) {
            const o::PlanoUltimo p = o::UltimoDeN(paralela, N, escalaN);
            EXPECT_TRUE(p.existe) << N;
            return p.esforcos.Mx;
        };
        const double N0 = L.FMIN + c.NPONTOS * (L.FRB - L.FMIN) / (c.NPONTOS + 1);
        const double M0 = M(N0);
        ASSERT_EQ(M0 < 0, c.corta) << M0;
        if (!c.corta) {
            EXPECT_EQ(FMAX, L.FRB);
            continue;
        }
        double a = N0, Ma = M0, ref = NAN;
        constexpr int PASSOS = 400;
        for (int k = 1; k < PASSOS && std::isnan(ref); ++k) {
            const double b = N0 - k * (N0 - L.FMIN) / PASSOS, Mb = M(b);
            if (Mb >= 0) ref = o::Raiz(M, b, Mb, a, Ma, 1e-9, 1e-9);
            a = b;
            Ma = Mb;
        }
        ASSERT_FALSE(std::isnan(ref));
        EXPECT_NEAR(FMAX, ref, 1e-5 * (L.FRB - L.FMIN));
        // The engine's own plane there carries no moment, one a little below it a positive one.
        EstadoAnalise f = e;
        EXPECT_NEAR(Flexao(f, rel, FMAX).MU, 0, 10 * e.parametros.TOLERANCIA);
        EXPECT_GT(Flexao(f, rel, FMAX - 1e-3 * (L.FRB - L.FMIN)).MU, 0);
    }
}

} // namespace

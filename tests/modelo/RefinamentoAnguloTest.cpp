// The refinement of the angle of a moment-curvature point works only inside a
// bracket of the cross moment. With fine angle steps and few iterations the
// march towards the sign change stops short of it: the two ends then have the
// same sign, and the point comes from the search over the face of the curve
// (the root with Mx > 0 next to the first orientation tried), never from a
// secant extrapolated past the ends. The first point of the curve is checked
// against the independent reference of OraculoResistencia.h: its plane
// balances N with no moment about y and a positive one about x, within the
// ultimate strains, and it is the reference's root next to that orientation.
#include "GeradorSecoes.h"
#include "OraculoResistencia.h"
#include "calculos/CurvaMomentoCurvatura.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;
namespace o = kodravin::teste::oraculo;

namespace {

struct Caso {
    const char* nome;
    int NPONTOSAUX; // angle steps of a turn
    int NITMAX;
};

// A T in tension, at half its tension load: the first point's root lies at
// 45.9°, about 45° from the first orientation tried.
const Caso CASOS[] = {
    // The march of 11 steps of 1.8° ends 21.6° on, short of the root.
    {"passos de 1,8°, 10 iterações", 200, 10},
    // 41 steps of 0.5°: 20.5° on.
    {"passos de 0,5°, 40 iterações", 720, 40},
    // The defaults, where the march reaches its sign change.
    {"valores padrão", 20, 1000},
};

TEST(RefinamentoAngulo, APointWithoutABracketComesFromTheFaceSearch)
{
    const teste::SecaoGerada g = teste::SecoesGeradas().at(6);
    ASSERT_EQ(g.nome, "T #6");
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        std::string aviso;
        EstadoAnalise e = teste::PreparaGerada(g, aviso);
        ASSERT_EQ(aviso, "");
        e.parametros.NPONTOS = 8;
        e.parametros.NPONTOSAUX = c.NPONTOSAUX;
        e.parametros.NITMAX = c.NITMAX;
        const double N = -0.5 * g.tracao;
        RelatorioMemoria rel;
        const auto mx = CurvaMomentoCurvatura(e, rel, N, {false, 0});
        const auto topo = CurvaMomentoCurvatura(e, rel, N, {false, 6});
        ASSERT_TRUE(mx.sucesso);
        ASSERT_FALSE(mx.pontos.empty());
        ASSERT_EQ(mx.pontos.size(), topo.pontos.size());

        const o::Secao s = o::DoEstado(e);
        double escalaN = s.leis.alfaFcd * s.area;
        for (const o::Aco& a : s.aco) escalaN += a.area * (a.ativo ? s.leis.FPTD : s.leis.FYD);
        const auto& q = mx.pontos[0];
        const double K = std::hypot(q.kx, q.ky) / POR_KM;
        ASSERT_NEAR(K, 0.99 * mx.ultimo.KMAX / 8, 1e-9 * K);
        const double teta = std::atan2(-q.kx, q.ky) * 180 / o::PI;
        const double et = topo.pontos[0].valor / 1000;
        const o::Orientacao plano(s, teta);
        const o::Esforcos es = plano.Integra(et, K);
        double lo, hi;
        plano.FaixaAdmissivel(K, lo, hi);
        EXPECT_NEAR(es.N, N, 1e-5 * escalaN);
        EXPECT_NEAR(es.Mx, q.valor, 1e-3 * std::fabs(es.Mx) + 0.01);
        EXPECT_GT(es.Mx, 0);
        EXPECT_LE(std::fabs(es.My), 1e-3 * std::fabs(es.Mx) + 0.01);
        EXPECT_GE(et, lo - 1e-7);
        EXPECT_LE(et, hi + 1e-7);
        // The first orientation tried: the ultimate one scaled to the curvature.
        const double partida = K * mx.ultimo.ANGMAX / (2 * mx.ultimo.KMAX);
        const auto raizes = o::RaizesCurvatura(s, N, K, escalaN, -180, 180, 360);
        const o::Raiz_* perto = nullptr;
        for (const auto& rz : raizes)
            if (!perto ||
                std::fabs(o::DiferencaAngulo(rz.phi, partida)) < std::fabs(o::DiferencaAngulo(perto->phi, partida)))
                perto = &rz;
        ASSERT_NE(perto, nullptr);
        EXPECT_NEAR(o::DiferencaAngulo(perto->phi, teta), 0, 0.05);
        EXPECT_NEAR(perto->Mx, q.valor, 1e-3 * std::fabs(perto->Mx) + 0.01);
    }
}

} // namespace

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
#include <vector>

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
    // 720 divisions march by a degree, the least step: 41 steps, 41° on.
    {"passos de 1°, 40 iterações", 720, 40},
    // The defaults, where the march reaches its sign change.
    {"valores padrão", 20, 1000},
};

// Checks against the reference that the point (its top strain et, its
// curvature K) balances N with no moment about y and a positive one about x
// equal to the curve's, within the ultimate strains; returns its angle.
double ConfereEquilibrio(const o::Secao& s, const PontoMomentoCurvatura& q, double et, double K, double N,
                         double escalaN)
{
    const double teta = std::atan2(-q.kx, q.ky) * 180 / o::PI;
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
    return teta;
}

// The root nearest the angle, or none.
const o::Raiz_* MaisPerto(const std::vector<o::Raiz_>& raizes, double angulo)
{
    const o::Raiz_* perto = nullptr;
    for (const auto& rz : raizes)
        if (!perto || std::fabs(o::DiferencaAngulo(rz.phi, angulo)) < std::fabs(o::DiferencaAngulo(perto->phi, angulo)))
            perto = &rz;
    return perto;
}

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
        const double escalaN = o::EscalaN(s);
        const auto& q = mx.pontos[0];
        const double K = std::hypot(q.kx, q.ky) / POR_KM;
        ASSERT_NEAR(K, 0.99 * mx.ultimo.KMAX / 8, 1e-9 * K);
        const double teta = ConfereEquilibrio(s, q, topo.pontos[0].valor / 1000, K, N, escalaN);
        // The first orientation tried: the ultimate one scaled to the curvature.
        const double partida = K * mx.ultimo.ANGMAX / (2 * mx.ultimo.KMAX);
        const auto raizes = o::RaizesCurvatura(s, N, K, escalaN, -180, 180, 360);
        const o::Raiz_* perto = MaisPerto(raizes, partida);
        ASSERT_NE(perto, nullptr);
        EXPECT_NEAR(o::DiferencaAngulo(perto->phi, teta), 0, 0.05);
        EXPECT_NEAR(perto->Mx, q.valor, 1e-3 * std::fabs(perto->Mx) + 0.01);
    }
}

} // namespace

namespace {

// Three T's in tension at half their tension load (one prestressed), at every
// angle division a user may set, from the default to the largest the settings
// take, and with a fine division and few iterations. Fine divisions once left
// the planes of the continuing root beyond the equilibrium march's reach: the
// points then lay on the far branch (T #6: 170–178° with Mx ≈ 21 kNm instead
// of 12.25° … 5.84° with 219–226 kNm; T #8: 146–173° with 22–28 kNm instead
// of 9.2° … 5.3° with 236–243 kNm; T protendido #7: 146–156° with 80 kNm
// instead of −9.9° and −9.1° with 312 and 349 kNm) or failed, and took seconds.
const Caso DIVISOES[] = {
    {"20 divisões", 20, 1000},     {"200 divisões", 200, 1000},   {"4000 divisões", 4000, 1000},
    {"10000 divisões", 10000, 1000}, {"200 divisões, 100 iterações", 200, 100},
};

// Every point of the curve of g at half its tension load, with the angle
// divisions and iterations of c: an admissible plane of equilibrium of N on
// the reference's chain of roots, the first next to the first orientation
// tried, each later one next to the one before.
void ConfereCurva(const teste::SecaoGerada& g, const Caso& c)
{
    std::string aviso;
    EstadoAnalise e = teste::PreparaGerada(g, aviso);
    ASSERT_EQ(aviso, "");
    const o::Secao s = o::DoEstado(e);
    const double escalaN = o::EscalaN(s);
    const double N = -0.5 * g.tracao;
    e.parametros.NPONTOS = 8;
    e.parametros.NPONTOSAUX = c.NPONTOSAUX;
    e.parametros.NITMAX = c.NITMAX;
    RelatorioMemoria rel;
    const auto mx = CurvaMomentoCurvatura(e, rel, N, {false, 0});
    const auto topo = CurvaMomentoCurvatura(e, rel, N, {false, 6});
    ASSERT_TRUE(mx.sucesso);
    ASSERT_EQ(mx.pontos.size(), 8u);
    ASSERT_EQ(topo.pontos.size(), 8u);
    double anterior = NAN;
    for (std::size_t j = 0; j < 8; ++j) {
        SCOPED_TRACE(j + 1);
        const auto& q = mx.pontos[j];
        const double K = std::hypot(q.kx, q.ky) / POR_KM;
        EXPECT_NEAR(K, (j + 1) * 0.99 * mx.ultimo.KMAX / 8, 1e-9 * K);
        const double teta = ConfereEquilibrio(s, q, topo.pontos[j].valor / 1000, K, N, escalaN);
        const double partida = std::isnan(anterior) ? K * mx.ultimo.ANGMAX / (2 * mx.ultimo.KMAX) : anterior;
        const auto raizes = o::RaizesCurvatura(s, N, K, escalaN, partida - 60, partida + 60, 120);
        const o::Raiz_* perto = MaisPerto(raizes, partida);
        ASSERT_NE(perto, nullptr);
        EXPECT_NEAR(o::DiferencaAngulo(perto->phi, teta), 0, 0.05);
        EXPECT_NEAR(perto->Mx, q.valor, 1e-3 * std::fabs(perto->Mx) + 0.01);
        anterior = perto->phi;
    }
    // The continuing branch carries over 190 kNm from point 2 on.
    EXPECT_GT(mx.pontos[1].valor, 190);
}

TEST(RefinamentoAngulo, EveryPointKeepsTheContinuingRootWhateverTheDivisions)
{
    const auto geradas = teste::SecoesGeradas();
    for (const auto& [indice, nome] : {std::pair{6, "T #6"}, {7, "T protendido #7"}, {8, "T #8"}}) {
        const teste::SecaoGerada& g = geradas.at(indice);
        ASSERT_EQ(g.nome, nome);
        SCOPED_TRACE(g.nome);
        for (const Caso& c : DIVISOES) {
            SCOPED_TRACE(c.nome);
            ConfereCurva(g, c);
        }
    }
}

} // namespace

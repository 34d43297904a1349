#include "SecaoTeste.h"
#include "motor/Limites.h"
#include "motor/PreAlongamento.h"

#include <gtest/gtest.h>

using namespace kodravin;

namespace {

const double FYD = 50 / 1.15;
const double AFCD = 0.85 * 3 / 1.4;

// 20 × 50 with 4 × 1.25 cm² at d = 4 and at d = 46, tension off.
TEST(Limites, ReinforcedRectangleAgainstHandValues)
{
    EstadoAnalise e = teste::Pilar20x50();
    e.leis.compressao = LeiCompressao::ParabolaUnica;
    bool TESTE = Limites(e).TESTE;
    ASSERT_FALSE(TESTE);
    const auto& L = e.limites;
    EXPECT_DOUBLE_EQ(L.DMAX, 46);
    // Uniform shortening at 2 ‰: the bars at Es·0.002 = 42 kN/cm² (420 MPa), not fyd.
    EXPECT_NEAR(L.FRB, AFCD * 1000 + 10 * 42, 1e-9);
    // Uniform stretching: every bar at fyd.
    EXPECT_NEAR(L.FMIN, -10 * FYD, 1e-9);
    // Top at 0, deepest bar at 10 ‰: upper bars at 0.01·4/46·Es = 18.261.
    EXPECT_NEAR(L.F1, -(5 * 21000 * 0.01 * 4 / 46 + 5 * FYD), 1e-9);
    // Top at εc2, deepest bar at 10 ‰: x = 0.002·46/0.012 = 7.6667 cm; the
    // parabola block 2/3·α·fcd·b·x = 186.19 kN; upper bars at −20.087 kN/cm².
    EXPECT_NEAR(L.XH2, 7.666666666666667, 1e-12);
    EXPECT_NEAR(L.F2, 186.1905 - (5 * -20.08696 + 5 * FYD), 0.3);
    // Top at εcu, deepest bar at 10 ‰: x = 0.0035·46/0.0135.
    EXPECT_NEAR(L.XH3, 0.0035 * 46 / 0.0135, 1e-12);
    EXPECT_DOUBLE_EQ(L.XH4, 50);
    EXPECT_LT(L.FMIN, L.F1);
    EXPECT_LT(L.F1, L.F2);
    EXPECT_LT(L.F2, L.F3);
    EXPECT_LT(L.F3, L.F4);
    EXPECT_LT(L.F4, L.FRB);
    // The state left behind is the plane of F4.
    EXPECT_DOUBLE_EQ(e.deformacao.DEFC, -0.0035);
    EXPECT_DOUBLE_EQ(e.deformacao.XH, 50);
    EXPECT_DOUBLE_EQ(e.deformacao.K, 0.0035 / 50);
    EXPECT_NEAR(e.deformacao.DEFS[0], 0.0035 / 50 * (4 - 50), 1e-15);
}

// Parabola-rectangle at εcu over the whole depth: 0.809524·α·fcd·b·h =
// 1474.49 kN; upper bars at 7e-5·46 = 3.22 ‰ (yielded), lower at 0.28 ‰.
TEST(Limites, PlaneOfF4WithTheParabolaRectangle)
{
    EstadoAnalise e = teste::Pilar20x50();
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    bool TESTE = Limites(e).TESTE;
    ASSERT_FALSE(TESTE);
    EXPECT_NEAR(e.limites.F4, 1474.49 + 5 * FYD + 5 * 21000 * 0.00028, 0.003 * 1474.49);
}

TEST(Limites, PlainConcrete)
{
    for (bool tracao : {true, false}) {
        SCOPED_TRACE(tracao);
        EstadoAnalise e;
        teste::MateriaisC30CA50(e, tracao);
        teste::ParametrosPadrao(e);
        teste::Retangulo(e, 20, 50);
        teste::VetoresSemCabos(e);
        bool TESTE = Limites(e).TESTE;
        ASSERT_FALSE(TESTE);
        const auto& L = e.limites;
        EXPECT_DOUBLE_EQ(L.DMAX, 50);
        EXPECT_NEAR(L.FRB, AFCD * 1000, 1e-9);
        EXPECT_NEAR(L.FMIN, -0.85 * e.materiais.FCTD * 1000, 1e-12);
        if (!tracao) {
            EXPECT_EQ(L.FMIN, 0);
            EXPECT_EQ(L.F1, 0);
        } else {
            EXPECT_LT(L.FMIN, L.F1);
            EXPECT_LT(L.F1, 0);
        }
    }
}

// One tendon of 1 cm² at the centroid with Pinf = 100 kN: its prestrain is
// 90·(1 + 7.45/1010)/20000 = 4.5332 ‰, so at the uniform shortening of 2 ‰ it
// still stretches by 2.5332 ‰ and pulls Ep·ε = 50.66 kN; at the uniform
// stretching of 10 ‰ it is at 14.533 ‰, on the hardening line.
TEST(Limites, RangeEndsWithATendonAreTheForcesOfTheUniformPlanes)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    e.estadioI.AHI = 1010;
    e.estadioI.XCGI = 10;
    e.estadioI.YCGI = 25;
    e.estadioI.IXI = 210000;
    e.estadioI.IYI = 34000;
    e.estadioI.ALFAP = 7.45;
    teste::Cabo(e, 1.0, 10, 25, 100);
    bool TESTE = PreAlongamento(e).TESTE;
    ASSERT_FALSE(TESTE);
    TESTE = Limites(e).TESTE;
    ASSERT_FALSE(TESTE);
    const double pre = 90 * (1 + 7.45 / 1010) / 20000;
    EXPECT_NEAR(e.limites.FRB, AFCD * 1000 - 20000 * (pre - 0.002), 1e-9);
    const double fpyd = 171 / 1.15, fptd = 190 / 1.15, epyd = fpyd / 20000;
    const double sigma = fpyd + (fptd - fpyd) * (pre + 0.01 - epyd) / (0.035 - epyd);
    EXPECT_NEAR(e.limites.FMIN, -sigma, 1e-9);
}

TEST(Limites, CountsThatDoNotMatchThePrestrainAreRefused)
{
    EstadoAnalise e = teste::Pilar20x50();
    bool TESTE = true;
    // A bar added after the vectors were sized: DEFS is scratch and follows.
    teste::Barra(e, 1.0, 10, 25);
    TESTE = Limites(e).TESTE;
    EXPECT_FALSE(TESTE);
    EXPECT_EQ(e.deformacao.DEFS.size(), 9u);
    // Prestrains left from a model that had tendons are dropped.
    e.deformacao.DEFPN.assign(3, 0.004);
    TESTE = Limites(e).TESTE;
    EXPECT_FALSE(TESTE);
    EXPECT_TRUE(e.deformacao.DEFPN.empty());
    // A tendon without its prestrain cannot be evaluated.
    teste::Cabo(e, 1.0, 10, 25, 100);
    TESTE = Limites(e).TESTE;
    EXPECT_TRUE(TESTE);
    // Nor can a table shorter than its count.
    EstadoAnalise f = teste::Pilar20x50();
    f.modelo.NPASSIVA = 12;
    f.deformacao.DEFS.resize(12);
    TESTE = Limites(f).TESTE;
    EXPECT_TRUE(TESTE);
}

} // namespace

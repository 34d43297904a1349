#include "SecaoTeste.h"
#include "motor/Flexao.h"
#include "motor/GeometriaBruta.h"
#include "motor/Homogeneizacao.h"
#include "motor/Limites.h"
#include "motor/Rotacao.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

// 20 × 50 centred on the origin with one bar at (0, −10) and one at (5, 20).
EstadoAnalise Centrado()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50, -10, -25);
    teste::Barra(e, 2.0, 0, -10);
    teste::Barra(e, 1.0, 5, 20);
    teste::VetoresSemCabos(e);
    e.estadioI.ALFAS = 10;
    return e;
}

TEST(Geometria, RectangleInEitherOrientation)
{
    EstadoAnalise e;
    teste::Retangulo(e, 20, 50);
    for (bool horario : {false, true}) {
        SCOPED_TRACE(horario);
        // The same rectangle listed clockwise, (0,0) → (0,50) → (20,50) → (20,0), with the closing
        // vertex repeated; the area and inertias must come out equal and positive either way.
        if (horario) e.modelo.SECAOT = {{0, 0, 20, 20, 0}, {0, 50, 50, 0, 0}};
        GeometriaBruta(e);
        const auto& b = e.brutas;
        EXPECT_DOUBLE_EQ(b.AB, 1000);
        EXPECT_NEAR(b.XCGB, 10, 1e-12);
        EXPECT_NEAR(b.YCGB, 25, 1e-12);
        // Both moments are taken about the centroid: b·h³/12 = 20·50³/12 and, across, 50·20³/12.
        EXPECT_NEAR(b.IXB, 20 * 125000 / 12.0, 1e-6);
        EXPECT_NEAR(b.IYB, 50 * 8000 / 12.0, 1e-6);
        EXPECT_NEAR(b.IXYB, 0, 1e-6);
        EXPECT_EQ(b.YMAX, 50);
        EXPECT_EQ(b.H, 50);
    }
}

// Stage I with αs = 10: bars of 2 cm² at (0, −10) and 1 cm² at (5, 20) add
// 30 cm²; their first moments about x cancel (20·(−10) + 10·20), so the
// centroid is (50/1030, 0) and Ix = 208333.33 + 20·10² + 10·20² = 214333.33.
TEST(Geometria, StageIWithTheRatiosOfTheState)
{
    EstadoAnalise e = Centrado();
    EstadioIAtual(e);
    const double yb = 0, xb = 50.0 / 1030;
    const auto& I = e.estadioI;
    EXPECT_NEAR(I.AHI, 1030, 1e-9);
    EXPECT_NEAR(I.XCGI, xb, 1e-12);
    EXPECT_NEAR(I.YCGI, yb, 1e-12);
    EXPECT_NEAR(I.IXI, 214333.3333333, 1e-5);
    // Parallel-axis sum about the new centroid: the concrete's own Iy with its 1000 cm² shifted by
    // xb, plus each weighted bar's αs·As times its squared distance in x.
    EXPECT_NEAR(I.IYI, 33333.3333333 + 1000 * xb * xb + 20 * xb * xb + 10 * (5 - xb) * (5 - xb), 1e-5);
    EXPECT_NEAR(I.IXYI, 1000 * xb * yb + 20 * (0 - xb) * (-10 - yb) + 10 * (5 - xb) * (20 - yb), 1e-6);
}

TEST(Rotacao, QuarterTurnMapsXYToYMinusX)
{
    EstadoAnalise e = Centrado();
    // A 90° turn maps (x, y) to (y, −x): bar 0 (0, −10) goes to (−10, 0) and bar 1 (5, 20) to (20,
    // −5). The section then spans y ∈ [−10, 10], so YMAX = 10, H = 20, bar 0's depth is 10 − 0 =
    // 10 and bar 1's is 10 − (−5) = 15.
    bool TESTE = Rotacao(e, 90).TESTE;
    ASSERT_FALSE(TESTE);
    const auto& s = e.modelo;
    EXPECT_NEAR(s.PASSIVA[ARM_X][0], -10, 1e-12);
    EXPECT_NEAR(s.PASSIVA[ARM_Y][0], 0, 1e-12);
    EXPECT_NEAR(e.brutas.YMAX, 10, 1e-12);
    EXPECT_NEAR(s.PASSIVA[ARM_D][0], 10, 1e-12);
    EXPECT_NEAR(s.PASSIVA[ARM_X][1], 20, 1e-12);
    EXPECT_NEAR(s.PASSIVA[ARM_Y][1], -5, 1e-12);
    EXPECT_NEAR(e.brutas.IXB, 50 * 8000 / 12.0, 1e-6);
    EXPECT_NEAR(e.brutas.IYB, 20 * 125000 / 12.0, 1e-6);
    EXPECT_NEAR(e.brutas.H, 20, 1e-12);
    // The limits belong to the turned model: its deepest bar is 20 cm down.
    EXPECT_NEAR(e.limites.DMAX, 15, 1e-12);
}

TEST(Rotacao, TurnsComposeAndUndo)
{
    EstadoAnalise a = Centrado(), b = Centrado(), c = Centrado();
    // a takes two 30° turns and b one of 60°, so they must agree; c turns 37° and back, so it must
    // match a fresh state.
    for (auto [s, ang] : {std::pair{&a, 30.0}, {&a, 30.0}, {&b, 60.0}, {&c, 37.0}, {&c, -37.0}})
        ASSERT_FALSE(Rotacao(*s, ang).TESTE) << ang;
    const EstadoAnalise o = Centrado();
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(a.modelo.SECAOT[l][i], b.modelo.SECAOT[l][i], 1e-12);
            EXPECT_NEAR(c.modelo.SECAOT[l][i], o.modelo.SECAOT[l][i], 1e-12);
        }
    for (int l : {ARM_D, ARM_X, ARM_Y})
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(a.modelo.PASSIVA[l][i], b.modelo.PASSIVA[l][i], 1e-12);
            EXPECT_NEAR(c.modelo.PASSIVA[l][i], o.modelo.PASSIVA[l][i], 1e-12);
        }
    // Area, polar moment and the limits of the axial force do not depend on
    // the direction.
    ASSERT_FALSE(Rotacao(b, 0).TESTE);
    EXPECT_NEAR(a.brutas.AB, 1000, 1e-9);
    // Ix + Iy is the polar moment, which is unchanged by any turn.
    EXPECT_NEAR(a.brutas.IXB + a.brutas.IYB, 208333.3333333 + 33333.3333333, 1e-5);
    EXPECT_NEAR(a.limites.FRB, b.limites.FRB, 1e-9);
    EXPECT_NEAR(a.limites.FMIN, b.limites.FMIN, 1e-9);
}

// A clockwise polygon is the same section: the strips follow its orientation.
TEST(Rotacao, ClockwisePolygonGivesTheSameUltimateState)
{
    EstadoAnalise a = teste::Pilar20x50();
    EstadoAnalise b = teste::Pilar20x50();
    // Only b's polygon is reversed; GeometriaBruta must rerun so that its brutas match the new
    // outline before Limites and Flexao read them.
    b.modelo.SECAOT = {{0, 0, 20, 20, 0}, {0, 50, 50, 0, 0}};
    GeometriaBruta(b);
    bool TESTE;
    RelatorioMemoria rel;
    for (EstadoAnalise* e : {&a, &b}) {
        TESTE = Limites(*e).TESTE;
        ASSERT_FALSE(TESTE);
    }
    const ResultadoPlano fa = Flexao(a, rel, 500);
    ASSERT_FALSE(fa.TESTE);
    const ResultadoPlano fb = Flexao(b, rel, 500);
    ASSERT_FALSE(fb.TESTE);
    // The moments are compared relative to MU, while the neutral-axis depth XH is compared to an
    // absolute 1e-9.
    EXPECT_NEAR(fa.MU, fb.MU, 1e-6 * fa.MU);
    EXPECT_NEAR(a.deformacao.XH, b.deformacao.XH, 1e-9);
}

} // namespace

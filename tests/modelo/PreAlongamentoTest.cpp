#include "SecaoTeste.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"
#include "motor/PreAlongamento.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

// A 20 × 50 rectangle with hand-set stage I values: area 1010 cm², centroid
// (10, 25), Ix 210000, Iy 34000 cm⁴, αp 7.45, principal axes x and y.
EstadoAnalise Protendida()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    auto& I = e.estadioI;
    I.AHI = 1010;
    I.XCGI = 10;
    I.YCGI = 25;
    I.IXI = 210000;
    I.IYI = 34000;
    I.IXYI = 0;
    I.ANGI = 0;
    I.ALFAP = 7.45;
    return e;
}

TEST(PreAlongamento, CentredTendonAgainstTheClosedForm)
{
    EstadoAnalise e = Protendida();
    teste::Cabo(e, 1.0, 10, 25, 100);
    bool TESTE = PreAlongamento(e).TESTE;
    ASSERT_FALSE(TESTE);
    ASSERT_EQ(e.deformacao.DEFPN.size(), 1u);
    // (γf·P + αp·Ap·γf·P/A)/(Ep·Ap) = (90 + 7.45·90/1010)/20000
    EXPECT_NEAR(e.deformacao.DEFPN[0], (90 + 7.45 * 90 / 1010) / 20000, 1e-12);
    EXPECT_EQ(e.deformacao.DEFP.size(), 1u);
    EXPECT_TRUE(e.deformacao.DEFS.empty());
}

// The concrete stress at a tendon from its own force, by the resultant and its
// moment: σ = −P/A − (P·e)·e/I about the axis of the eccentricity.
TEST(PreAlongamento, EccentricTendonsShortenTheConcreteMoreAndChooseTheirFactor)
{
    const struct {
        double x, y, gama, inercia, excentricidade;
    } casos[] = {
        {17, 25, 0.9, 34000, 7},    // x-eccentric on the principal x axis: favourable
        {10, 5, 0.9, 210000, -20},  // below the centroid: favourable
        {10, 45, 1.2, 210000, 20},  // above the centroid: unfavourable
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EstadoAnalise e = Protendida();
        teste::Cabo(e, 1.0, c.x, c.y, 100);
        bool TESTE = PreAlongamento(e).TESTE;
        ASSERT_FALSE(TESTE);
        const double P = c.gama * 100;
        const double sigma = -P / 1010 - P * c.excentricidade * c.excentricidade / c.inercia;
        EXPECT_NEAR(e.deformacao.DEFPN[0], (P - 7.45 * 1.0 * sigma) / 20000, 1e-12);
    }
}

// With principal axes turned, the stress must equal the biaxial formula in
// the original axes: σ = −P/A − P·[ey·(Iy·ey − Ixy·ex) + ex·(Ix·ex − Ixy·ey)]/(Ix·Iy − Ixy²).
TEST(PreAlongamento, TurnedPrincipalAxesGiveTheBiaxialStress)
{
    EstadoAnalise e = Protendida();
    auto& I = e.estadioI;
    I.IXI = 200000;
    I.IYI = 50000;
    I.IXYI = 30000;
    I.ANGI = 0.5 * std::atan(-2 * I.IXYI / (I.IXI - I.IYI)) * 57.29577951308232;
    e.materiais.GAMAPF = e.materiais.GAMAPD = 1;
    teste::Cabo(e, 2.0, 14, 12, 150);
    teste::Cabo(e, 1.0, 6, 30, 80);
    bool TESTE = PreAlongamento(e).TESTE;
    ASSERT_FALSE(TESTE);
    const double det = I.IXI * I.IYI - I.IXYI * I.IXYI;
    const double pts[2][4] = {{4, -13, 150, 2.0}, {-4, 5, 80, 1.0}};  // ex, ey, P, Ap
    for (int i = 0; i < 2; ++i) {
        double sigma = 0;
        for (int j = 0; j < 2; ++j) {
            const double exj = pts[j][0], eyj = pts[j][1], P = pts[j][2];
            const double exi = pts[i][0], eyi = pts[i][1];
            sigma -= P / I.AHI +
                     P * (eyi * (I.IYI * eyj - I.IXYI * exj) + exi * (I.IXI * exj - I.IXYI * eyj)) / det;
        }
        EXPECT_NEAR(e.deformacao.DEFPN[i], (pts[i][2] - 7.45 * pts[i][3] * sigma) / (20000 * pts[i][3]), 1e-11)
            << i;
    }
}

TEST(PreAlongamento, DegenerateInputFailsAndTheEngineRefusesIt)
{
    EstadoAnalise semArea = Protendida();
    teste::Cabo(semArea, 0.0, 10, 5, 100);
    EstadoAnalise semRigidez = Protendida();
    semRigidez.estadioI.IXI = 0;
    semRigidez.estadioI.IYI = 0;
    teste::Cabo(semRigidez, 1.0, 10, 5, 100);
    for (EstadoAnalise* e : {&semArea, &semRigidez}) {
        bool TESTE = PreAlongamento(*e).TESTE;
        EXPECT_TRUE(TESTE);
        ASSERT_EQ(e->deformacao.DEFPN.size(), 1u);
        TESTE = Limites(*e).TESTE;
        EXPECT_TRUE(TESTE);
        RelatorioMemoria rel;
        const ResultadoPlano f = Flexao(*e, rel, 100);
        EXPECT_TRUE(f.TESTE);
        EXPECT_EQ(f.MU, 0);
        EXPECT_TRUE(rel.linhas.empty());
    }
}

} // namespace

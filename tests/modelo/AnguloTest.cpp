#include "SecaoTeste.h"
#include "section/modelo/AnguloEquilibrio.h"
#include "section/modelo/AnguloFlexao.h"
#include "section/modelo/Equilibrio.h"
#include "section/modelo/Flexao.h"
#include "section/modelo/GeometriaBruta.h"
#include "section/modelo/Homogeneizacao.h"
#include "section/modelo/Limites.h"
#include "section/modelo/Rotacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kodravin;

namespace {

EstadoAnalise Prepara(EstadoAnalise e)
{
    GeometriaBruta(e);
    for (int i = 0; i < e.modelo.NPASSIVA; ++i)
        e.modelo.PASSIVA[ARM_D][i] = e.brutas.YMAX - e.modelo.PASSIVA[ARM_Y][i];
    e.estadioI.ALFAS = 7.8;
    EstadioIAtual(e);
    teste::VetoresSemCabos(e);
    bool TESTE;
    Limites(e, TESTE);
    EXPECT_FALSE(TESTE);
    return e;
}

// Equal-leg L: legs 15 cm thick, 50 cm long, a bar in each corner region.
EstadoAnalise SecaoL()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 50, 50, 15, 15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, x, y);
    return Prepara(e);
}

// The same L mirrored in the y axis (x → −x), its vertices again counter-clockwise.
EstadoAnalise SecaoLEspelhada()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, -50, -50, -15, -15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    std::reverse(e.modelo.SECAOT[0].begin(), e.modelo.SECAOT[0].end());
    std::reverse(e.modelo.SECAOT[1].begin(), e.modelo.SECAOT[1].end());
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, -x, y);
    return Prepara(e);
}

double Magnitude(EstadoAnalise e, double N, double ang, RelatorioMemoria& rel)
{
    bool TESTE;
    Rotacao(e, ang, TESTE);
    const ResultadoPlano f = Flexao(e, rel, N);
    EXPECT_FALSE(f.TESTE) << ang;
    return std::hypot(f.MU, f.MV);
}

TEST(AnguloFlexao, DoublySymmetricRectangleKeepsTheAxisAndTheUniaxialMoment)
{
    EstadoAnalise e = Prepara(teste::Pilar20x50());
    const double N = 400;
    RelatorioMemoria rel;
    const ResultadoPlano f = Flexao(e, rel, N);
    ASSERT_FALSE(f.TESTE);
    const double MU = f.MU;
    ASSERT_LT(std::fabs(e.estadioI.IXYI), e.parametros.TOLERANCIA);
    ResultadoAngulo a = AvaliaAnguloFlexao(e, rel, N);
    ASSERT_FALSE(a.TESTE);
    EXPECT_EQ(a.ANGATUAL, 0);
    EXPECT_NEAR(a.MXX, MU / 100, 1e-9);
    // Forcing the search finds the same axis and moment.
    e.estadioI.IXYI = 1;
    MatrizMxMyFlex(e, rel, N);
    a = AvaliaAnguloFlexao(e, rel, N);
    ASSERT_FALSE(a.TESTE);
    EXPECT_NEAR(std::remainder(a.ANGATUAL, 180.0), 0, 1e-6);
    EXPECT_NEAR(std::fabs(a.MXX), MU / 100, 1e-4 * MU / 100);
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(AnguloFlexao, SquareAndCircleResistAlikeInEveryDirection)
{
    RelatorioMemoria rel;
    EstadoAnalise q;
    teste::MateriaisC30CA50(q, false);
    teste::ParametrosPadrao(q);
    teste::Retangulo(q, 30, 30, -15, -15);
    for (double x : {-11.0, 0.0, 11.0})
        for (double y : {-11.0, 0.0, 11.0})
            if (x != 0 || y != 0) teste::Barra(q, 2.0, x, y);
    q = Prepara(q);
    EXPECT_NEAR(Magnitude(q, 500, 90, rel), Magnitude(q, 500, 0, rel), 1e-6 * Magnitude(q, 500, 0, rel));

    // A 36-gon of radius 20 with 36 bars on a circle of radius 15: turns by
    // 10 degrees map it onto itself; in between only the polygon's flats
    // differ from the circle (its inner radius is 20·cos 5° = 19.92).
    EstadoAnalise c;
    teste::MateriaisC30CA50(c, false);
    teste::ParametrosPadrao(c);
    c.modelo.SECAOT.assign(2, {});
    for (int i = 0; i <= 36; ++i) {
        c.modelo.SECAOT[0].push_back(20 * std::cos(i * M_PI / 18));
        c.modelo.SECAOT[1].push_back(20 * std::sin(i * M_PI / 18));
    }
    c.modelo.NSEC = 37;
    GeometriaBruta(c);
    for (int i = 0; i < 36; ++i) teste::Barra(c, 0.5, 15 * std::cos(i * M_PI / 18), 15 * std::sin(i * M_PI / 18));
    c = Prepara(c);
    const double m0 = Magnitude(c, 600, 0, rel);
    for (double ang : {10.0, 40.0, 90.0}) EXPECT_NEAR(Magnitude(c, 600, ang, rel), m0, 1e-6 * m0) << ang;
    for (double ang : {5.0, 12.0, 47.0}) EXPECT_NEAR(Magnitude(c, 600, ang, rel), m0, 0.005 * m0) << ang;
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(AnguloFlexao, LSectionFindsTheInclinedAxisAndRestoresTheModel)
{
    EstadoAnalise e = SecaoL();
    ASSERT_GT(std::fabs(e.estadioI.IXYI), 1);
    const ModeloSecao antes = e.modelo;
    const PropriedadesBrutas brutas = e.brutas;
    RelatorioMemoria rel;
    MatrizMxMyFlex(e, rel, 300);
    ASSERT_EQ(e.MATMXMY.size(), 41u);
    const ResultadoAngulo u = AvaliaAnguloFlexao(e, rel, 300);
    ASSERT_FALSE(u.TESTE);
    const double ang = u.ANGATUAL, mx = u.MXX, my = u.MYY;
    bool TESTE;
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(my), e.parametros.TOLERANCIA);
    EXPECT_GT(std::fabs(ang), 1);
    EXPECT_GT(mx, 0);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
    EXPECT_EQ(e.modelo.PASSIVA, antes.PASSIVA);
    EXPECT_EQ(e.brutas.YMAX, brutas.YMAX);

    // The model turned by that angle on its own has no global-y moment.
    EstadoAnalise g = SecaoL();
    Rotacao(g, ang, TESTE);
    const ResultadoPlano f = Flexao(g, rel, 300);
    ASSERT_FALSE(f.TESTE);
    EXPECT_NEAR(MomentoGlobalY(f.MU, f.MV, ang), 0, 1e-4);
    EXPECT_NEAR(MomentoGlobalX(f.MU, f.MV, ang), mx, 1e-4);

    // An independent value: mirrored in the y axis the section keeps its top
    // and Mx and changes the sign of My, so its search must find the opposite
    // angle and the same moment.
    EstadoAnalise m = SecaoLEspelhada();
    MatrizMxMyFlex(m, rel, 300);
    const ResultadoAngulo um = AvaliaAnguloFlexao(m, rel, 300);
    ASSERT_FALSE(um.TESTE);
    EXPECT_NEAR(std::remainder(um.ANGATUAL + ang, 360.0), 0, 0.01);
    EXPECT_NEAR(um.MXX, mx, 1e-3 * mx);

    // The service state of a third of that curvature: the same search for a
    // given curvature, the imposed curvature kept on return.
    e.ultimo.KMAX = -e.deformacao.DEFC / e.deformacao.XH;
    e.ultimo.ANGMAX = ang;
    e.ultimo.DEFCMAX = e.deformacao.DEFC;
    bool T2;
    Limites(e, T2);
    const double k = e.ultimo.KMAX / 3;
    ResultadoAngulo s = AvaliaAnguloEquilibrio(e, rel, 300, k);
    ASSERT_FALSE(s.TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(s.MYY), e.parametros.TOLERANCIA);
    EXPECT_GT(s.MXX, 0);
    EXPECT_LT(s.MXX, mx);
    EXPECT_EQ(e.deformacao.K, k);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);

    // With the ultimate state at 0 degrees the march still has a step.
    e.ultimo.ANGMAX = 0;
    s = AvaliaAnguloEquilibrio(e, rel, 300, k);
    EXPECT_FALSE(s.TESTE);
    EXPECT_LE(std::fabs(s.MYY), e.parametros.TOLERANCIA);
}

TEST(AnguloFlexao, TableWithoutASignChangeFailsAtOnce)
{
    EstadoAnalise e = SecaoL();
    const ModeloSecao antes = e.modelo;
    e.parametros.NPONTOSAUX = 4;
    e.MATMXMY.clear();
    for (int i = 0; i < 9; ++i) e.MATMXMY.push_back(1.0 + i);  // one sign all round
    RelatorioMemoria rel;
    EXPECT_TRUE(AvaliaAnguloFlexao(e, rel, 300).TESTE);
    ASSERT_EQ(rel.linhas.size(), 1u);
    EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);

    // A force outside the range leaves no entry with a state.
    e.parametros.NPONTOSAUX = 20;
    MatrizMxMyFlex(e, rel, 1e7);
    for (double v : e.MATMXMY) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(AvaliaAnguloFlexao(e, rel, 1e7).TESTE);
    EXPECT_EQ(rel.linhas.size(), 2u);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
}

} // namespace

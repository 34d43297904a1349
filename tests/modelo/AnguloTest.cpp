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

double Magnitude(EstadoAnalise e, double ang, RelatorioMemoria& rel)
{
    bool TESTE;
    Rotacao(e, ang, TESTE);
    double MU, MV;
    Flexao(e, rel, MU, MV, TESTE);
    EXPECT_FALSE(TESTE) << ang;
    return std::hypot(MU, MV);
}

TEST(AnguloFlexao, DoublySymmetricRectangleKeepsTheAxisAndTheUniaxialMoment)
{
    EstadoAnalise e = Prepara(teste::Pilar20x50());
    e.deformacao.N = 400;
    RelatorioMemoria rel;
    double MU, MV;
    bool TESTE;
    Flexao(e, rel, MU, MV, TESTE);
    ASSERT_FALSE(TESTE);
    ASSERT_LT(std::fabs(e.estadioI.IXYI), e.parametros.TOLERANCIA);
    double ang = 9, mx, my;
    AvaliaAnguloFlexao(e, rel, ang, mx, my, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_EQ(ang, 0);
    EXPECT_NEAR(mx, MU / 100, 1e-9);
    // Forcing the search finds the same axis and moment.
    e.estadioI.IXYI = 1;
    MatrizMxMyFlex(e, rel);
    AvaliaAnguloFlexao(e, rel, ang, mx, my, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_NEAR(std::remainder(ang, 180.0), 0, 1e-6);
    EXPECT_NEAR(std::fabs(mx), MU / 100, 1e-4 * MU / 100);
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
    q.deformacao.N = 500;
    EXPECT_NEAR(Magnitude(q, 90, rel), Magnitude(q, 0, rel), 1e-6 * Magnitude(q, 0, rel));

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
    c.deformacao.N = 600;
    const double m0 = Magnitude(c, 0, rel);
    for (double ang : {10.0, 40.0, 90.0}) EXPECT_NEAR(Magnitude(c, ang, rel), m0, 1e-6 * m0) << ang;
    for (double ang : {5.0, 12.0, 47.0}) EXPECT_NEAR(Magnitude(c, ang, rel), m0, 0.005 * m0) << ang;
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(AnguloFlexao, LSectionFindsTheInclinedAxisAndRestoresTheModel)
{
    EstadoAnalise e = SecaoL();
    ASSERT_GT(std::fabs(e.estadioI.IXYI), 1);
    const ModeloSecao antes = e.modelo;
    const PropriedadesBrutas brutas = e.brutas;
    e.deformacao.N = 300;
    RelatorioMemoria rel;
    MatrizMxMyFlex(e, rel);
    ASSERT_EQ(e.MATMXMY.size(), 41u);
    double ang = 0, mx = 0, my = 0;
    bool TESTE = true;
    AvaliaAnguloFlexao(e, rel, ang, mx, my, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(my), e.parametros.TOLERANCIA);
    EXPECT_GT(std::fabs(ang), 1);
    EXPECT_GT(mx, 0);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
    EXPECT_EQ(e.modelo.PASSIVA, antes.PASSIVA);
    EXPECT_EQ(e.brutas.YMAX, brutas.YMAX);

    // The model turned by that angle on its own has no global-y moment.
    EstadoAnalise g = SecaoL();
    g.deformacao.N = 300;
    Rotacao(g, ang, TESTE);
    double MU, MV;
    Flexao(g, rel, MU, MV, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_NEAR(MomentoGlobalY(MU, MV, ang), 0, 1e-4);
    EXPECT_NEAR(MomentoGlobalX(MU, MV, ang), mx, 1e-4);

    // The service state of a third of that curvature: the same search for a
    // given curvature, the imposed curvature kept on return.
    e.ultimo.KMAX = -e.deformacao.DEFC / e.deformacao.XH;
    e.ultimo.ANGMAX = ang;
    e.ultimo.DEFCMAX = e.deformacao.DEFC;
    bool T2;
    Limites(e, T2);
    const double k = e.ultimo.KMAX / 3;
    e.deformacao.K = k;
    double ange = 0, mxe = 0, mye = 0;
    AvaliaAnguloEquilibrio(e, rel, ange, mxe, mye, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(mye), e.parametros.TOLERANCIA);
    EXPECT_GT(mxe, 0);
    EXPECT_LT(mxe, mx);
    EXPECT_EQ(e.deformacao.K, k);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);

    // With the ultimate state at 0 degrees the march still has a step.
    e.ultimo.ANGMAX = 0;
    AvaliaAnguloEquilibrio(e, rel, ange, mxe, mye, TESTE);
    EXPECT_FALSE(TESTE);
    EXPECT_LE(std::fabs(mye), e.parametros.TOLERANCIA);
}

TEST(AnguloFlexao, TableWithoutASignChangeFailsAtOnce)
{
    EstadoAnalise e = SecaoL();
    const ModeloSecao antes = e.modelo;
    e.deformacao.N = 300;
    e.parametros.NPONTOSAUX = 4;
    e.MATMXMY.clear();
    for (int i = 0; i < 9; ++i) e.MATMXMY.push_back(1.0 + i);  // one sign all round
    RelatorioMemoria rel;
    double ang, mx, my;
    bool TESTE = false;
    AvaliaAnguloFlexao(e, rel, ang, mx, my, TESTE);
    EXPECT_TRUE(TESTE);
    ASSERT_EQ(rel.linhas.size(), 1u);
    EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);

    // A force outside the range leaves no entry with a state.
    e.parametros.NPONTOSAUX = 20;
    e.deformacao.N = 1e7;
    MatrizMxMyFlex(e, rel);
    for (double v : e.MATMXMY) EXPECT_TRUE(std::isnan(v));
    AvaliaAnguloFlexao(e, rel, ang, mx, my, TESTE);
    EXPECT_TRUE(TESTE);
    EXPECT_EQ(rel.linhas.size(), 2u);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
}

} // namespace

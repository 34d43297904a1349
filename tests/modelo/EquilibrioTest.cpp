#include "SecaoTeste.h"
#include "section/modelo/Equilibrio.h"
#include "section/modelo/Leis.h"
#include "section/modelo/Limites.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

double ForcaDoPlano(const EstadoAnalise& e)
{
    double f = e.deformacao.RCC - e.deformacao.RCT;
    for (int i = 0; i < e.modelo.NPASSIVA; ++i)
        f -= e.modelo.PASSIVA[ARM_AREA][i] * LeiAcoPassivo(e, e.deformacao.DEFS[i]);
    return f;
}

// A small curvature of an uncracked plain rectangle: a beam of two moduli,
// Ec = 2·α·fcd/|εc2| = 1821.4 in compression (the parabola's initial slope)
// and Et = Eci = 3067.2 kN/cm² in tension. The neutral axis sits where
// Ec·x² = Et·(h − x)², x/h = √Et/(√Ec + √Et), and M = κ·b·(Ec·x³ + Et·(h − x)³)/3.
TEST(Equilibrio, SmallCurvatureOfAnUncrackedRectangle)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, true);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    teste::VetoresSemCabos(e);
    e.ultimo.DEFCMAX = -0.0035;
    const double Ec = 2 * 0.85 * 3 / 1.4 / 0.002, Et = e.materiais.ECI;
    const double x = 50 * std::sqrt(Et) / (std::sqrt(Ec) + std::sqrt(Et));
    const double kappa = e.materiais.EYT / 2 / (50 - x);
    e.deformacao.K = kappa;
    e.deformacao.N = e.parametros.TOLERANCIA;
    RelatorioMemoria rel;
    double MU, MV;
    bool TESTE = true;
    Equilibrio(e, rel, MU, MV, TESTE);
    ASSERT_FALSE(TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    const double M = kappa * 20 * (Ec * x * x * x + Et * (50 - x) * (50 - x) * (50 - x)) / 3;
    EXPECT_NEAR(MU, M, 0.02 * M);
    EXPECT_NEAR(e.deformacao.XH, x, 0.02 * x);
    EXPECT_NEAR(MV, 0, 1e-6);
    EXPECT_EQ(e.deformacao.K, kappa);
}

// Tensile and compressive targets both reach equilibrium within the absolute
// tolerance, with the bars on the plane DEFC + K·d.
TEST(Equilibrio, TensileAndCompressiveTargets)
{
    for (double N : {-200.0, -0.5, 300.0, 1200.0}) {
        SCOPED_TRACE(N);
        EstadoAnalise e = teste::Pilar20x50();
        e.ultimo.DEFCMAX = -0.0035;
        e.deformacao.K = 2e-5;
        e.deformacao.N = N;
        RelatorioMemoria rel;
        double MU, MV;
        bool TESTE = true;
        Equilibrio(e, rel, MU, MV, TESTE);
        ASSERT_FALSE(TESTE);
        EXPECT_TRUE(rel.linhas.empty());
        const auto& d = e.deformacao;
        EXPECT_NEAR(ForcaDoPlano(e), N, 1e-5);
        EXPECT_NEAR(d.XH, -d.DEFC / d.K, 1e-9);
        EXPECT_NEAR(d.DEFS[0], d.DEFC + d.K * 4, 1e-15);
        EXPECT_NEAR(d.DEFS[7], d.DEFC + d.K * 46, 1e-15);
        EXPECT_TRUE(std::isfinite(MU));
    }
}

TEST(Equilibrio, WithoutCurvatureOrStepItFailsWithTheWarning)
{
    for (int caso = 0; caso < 2; ++caso) {
        EstadoAnalise e = teste::Pilar20x50();
        e.ultimo.DEFCMAX = caso == 0 ? -0.0035 : 0;
        e.deformacao.K = caso == 0 ? 0 : 2e-5;
        e.deformacao.N = 100;
        RelatorioMemoria rel;
        double MU = 1, MV = 1;
        bool TESTE = false;
        Equilibrio(e, rel, MU, MV, TESTE);
        EXPECT_TRUE(TESTE);
        EXPECT_EQ(MU, 0);
        ASSERT_EQ(rel.linhas.size(), 1u);
        EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio (Equilibrio)!!!");
    }
}

TEST(Equilibrio, UnreachableForceHitsTheCap)
{
    EstadoAnalise e = teste::Pilar20x50();
    e.ultimo.DEFCMAX = -0.0035;
    e.parametros.NITMAX = 50;
    e.deformacao.K = 2e-5;
    e.deformacao.N = -1e6;  // far beyond what the yielded bars carry
    RelatorioMemoria rel;
    double MU, MV;
    bool TESTE = false;
    Equilibrio(e, rel, MU, MV, TESTE);
    EXPECT_TRUE(TESTE);
    EXPECT_EQ(rel.linhas.size(), 1u);
}

} // namespace

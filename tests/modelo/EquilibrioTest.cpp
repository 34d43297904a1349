#include "calculos/CurvaMomentoCurvatura.h"
#include "motor/Flexao.h"
#include "OraculoResistencia.h"
#include "SecaoTeste.h"
#include "motor/Equilibrio.h"
#include "motor/Leis.h"
#include "motor/Limites.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EstadoUltimo ultimo;
    ultimo.DEFCMAX = -0.0035;
    const double Ec = 2 * 0.85 * 3 / 1.4 / 0.002, Et = e.materiais.ECI;
    const double x = 50 * std::sqrt(Et) / (std::sqrt(Ec) + std::sqrt(Et));
    const double kappa = e.materiais.EYT / 2 / (50 - x);
    RelatorioMemoria rel;
    const auto [MU, MV, K, TESTE] = Equilibrio(e, rel, e.parametros.TOLERANCIA, kappa, ultimo);
    ASSERT_FALSE(TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    const double M = kappa * 20 * (Ec * x * x * x + Et * (50 - x) * (50 - x) * (50 - x)) / 3;
    EXPECT_NEAR(MU, M, 0.02 * M);
    EXPECT_NEAR(e.deformacao.XH, x, 0.02 * x);
    EXPECT_NEAR(MV, 0, 1e-6);
    EXPECT_EQ(K, kappa);
    EXPECT_EQ(e.deformacao.K, kappa);
}

// Tensile and compressive targets both reach equilibrium within the absolute
// tolerance, with the bars on the plane DEFC + K·d.
TEST(Equilibrio, TensileAndCompressiveTargets)
{
    for (double N : {-200.0, -0.5, 300.0, 1200.0}) {
        SCOPED_TRACE(N);
        EstadoAnalise e = teste::Pilar20x50();
        EstadoUltimo ultimo;
    ultimo.DEFCMAX = -0.0035;
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Equilibrio(e, rel, N, 2e-5, ultimo);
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
        EstadoUltimo ultimo;
    ultimo.DEFCMAX = caso == 0 ? -0.0035 : 0;
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Equilibrio(e, rel, 100, caso == 0 ? 0 : 2e-5, ultimo);
        EXPECT_TRUE(TESTE);
        EXPECT_EQ(MU, 0);
        ASSERT_EQ(rel.linhas.size(), 1u);
        EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio (Equilibrio)!!!");
    }
}

TEST(Equilibrio, UnreachableForceHitsTheCap)
{
    EstadoAnalise e = teste::Pilar20x50();
    EstadoUltimo ultimo;
    ultimo.DEFCMAX = -0.0035;
    e.parametros.NITMAX = 50;
    RelatorioMemoria rel;
    // far beyond what the yielded bars carry
    EXPECT_TRUE(Equilibrio(e, rel, -1e6, 2e-5, ultimo).TESTE);
    EXPECT_EQ(rel.linhas.size(), 1u);
}

// The 20 × 50 with 4 + 4 bars of Ø16 at y = 4 and 46, C30 with stretched
// concrete, at a tensile force whose ultimate state lies in domain 1 (its top
// strain DEFCMAX is a stretching). The reference is a separate integration:
// 50000 layers of the linear stretched-concrete law (Eci·ε up to εyt, then
// falling linearly to 0 at εut), bars elastic-plastic, and the top strain
// found by bisection.
struct PlanoCamadas {
    double defc = 0, M = 0; // top strain; moment about the centroid, kN·cm
};

PlanoCamadas EquilibrioPorCamadas(const EstadoAnalise& e, double N, double K)
{
    const auto& m = e.materiais;
    const double area = 3.14159265358979 * 1.6 * 1.6 / 4;
    auto tracao = [&](double eps) { // tension positive
        if (eps <= 0 || eps >= m.EUT) return 0.0;
        if (eps <= m.EYT) return m.ECI * eps;
        return m.ALFA * m.FCTD * (m.EUT - eps) / (m.EUT - m.EYT);
    };
    auto aco = [&](double eps) { return std::clamp(m.ES * eps, -m.FYD, m.FYD); };
    auto forca = [&](double defc, double& M) { // internal force, compression positive
        const int n = 50000;
        const double h = 50.0 / n;
        double f = 0;
        M = 0;
        for (int i = 0; i < n; ++i) {
            const double z = (i + 0.5) * h; // depth
            const double t = tracao(defc + K * z) * 20 * h;
            f -= t;
            M -= t * (25 - z);
        }
        for (double z : {4.0, 46.0}) {
            const double t = 4 * area * aco(defc + K * z);
            f -= t;
            M -= t * (25 - z);
        }
        return f;
    };
    double a = 0, b = 0.01, M = 0; // the internal force falls as the top stretches
    for (int i = 0; i < 200; ++i) {
        const double c = 0.5 * (a + b);
        (forca(c, M) > N ? a : b) = c;
    }
    const double defc = 0.5 * (a + b);
    forca(defc, M);
    return {defc, M};
}

EstadoAnalise Pilar20x50Fi16()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, true);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (double y : {4.0, 46.0})
        for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 3.14159265358979 * 1.6 * 1.6 / 4, x, y);
    return teste::Preparada(e);
}

TEST(Equilibrio, MarchGoesTheWayOfTheResidualWhateverTheSignOfTheUltimateTopStrain)
{
    const double N = -600, K = 0.1008 / 10000; // 1.008 1/km (K·100000), once shown as 0.1008 (K·10000)
    const EstadoAnalise base = Pilar20x50Fi16();
    const PlanoCamadas ref = EquilibrioPorCamadas(base, N, K);
    // The values of the fault report: εc ≈ +1.46 ‰, Mx ≈ 13.75 kNm.
    EXPECT_NEAR(ref.defc, 0.00146, 0.00001);
    EXPECT_NEAR(ref.M / 100, 13.75, 0.01);

    EstadoAnalise u = base;
    RelatorioMemoria rel;
    ASSERT_FALSE(Flexao(u, rel, N).TESTE);
    const double DEFCMAX = u.deformacao.DEFC;
    ASSERT_GT(DEFCMAX, 0); // domain 1
    // 2.5e-5: an ultimate plane almost through the top fibre (the 30 × 30
    // square with 8 Ø20 at 0.99·FMIN), whose twentieth once made 1000 steps
    // cover 1.3 ‰ only.
    for (double defcmax : {DEFCMAX, -DEFCMAX, -0.0035, 0.0035, 2.5e-5}) {
        SCOPED_TRACE(defcmax);
        EstadoAnalise e = base;
        EstadoUltimo ultimo;
    ultimo.DEFCMAX = defcmax;
        const ResultadoPlano r = Equilibrio(e, rel, N, K, ultimo);
        ASSERT_FALSE(r.TESTE);
        EXPECT_NEAR(e.deformacao.DEFC, ref.defc, 1e-4 * ref.defc);
        EXPECT_NEAR(r.MU, ref.M, 1e-3 * ref.M);
        EXPECT_NEAR(r.MV, 0, 1e-6);
    }
    EXPECT_TRUE(rel.avisos.empty());

    // The whole diagram: every point has its state, the last one near the
    // ultimate moment.
    EstadoAnalise e = base;
    const auto d = CurvaMomentoCurvatura(e, rel, N, {});
    ASSERT_TRUE(d.sucesso);
    EXPECT_EQ(d.pontos.size(), 20u);
    EXPECT_TRUE(rel.avisos.empty());
    const PlanoCamadas ultimo = EquilibrioPorCamadas(base, N, 0.99 * d.ultimo.KMAX);
    EXPECT_NEAR(d.pontos.back().valor, ultimo.M / 100, 1e-3 * ultimo.M / 100);
}

namespace o = kodravin::teste::oraculo;

// Fine divisions or few iterations still reach the plane: the march's step
// covers the ultimate strains within NITMAX steps. With steps of a division
// of the ultimate top strain only, 1000 steps of a 4000th covered a quarter
// of it, and 6 of a 20th 0.6 ‰, short of these planes. The reference is the
// independent integration of OraculoResistencia.h, its top strain found by
// bisection over the admissible strains.
TEST(Equilibrio, FineDivisionsOrFewIterationsStillReachThePlane)
{
    const struct {
        double N, K; // kN, 1/cm
    } planos[] = {
        {-600, 1.008e-5}, // a stretched top, +1.46 ‰
        {1200, 2e-5},     // a shortened top
        {300, 4e-5},
    };
    const struct {
        int NPONTOSAUX, NITMAX;
    } ajustes[] = {{20, 1000}, {4000, 1000}, {10000, 1000}, {20, 5}, {200, 10}, {10000, 10}};
    const EstadoAnalise base = Pilar20x50Fi16();
    const o::Secao s = o::DoEstado(base);
    for (const auto& pl : planos) {
        SCOPED_TRACE(pl.N);
        const o::PlanoUltimo ref = o::EquilibrioEm(s, pl.N, pl.K, 0, o::EscalaN(s));
        ASSERT_TRUE(ref.existe);
        EstadoAnalise u = base;
        RelatorioMemoria rel;
        ASSERT_FALSE(Flexao(u, rel, pl.N).TESTE);
        EstadoUltimo ultimo;
        ultimo.DEFCMAX = u.deformacao.DEFC;
        for (const auto& a : ajustes) {
            SCOPED_TRACE(a.NPONTOSAUX);
            SCOPED_TRACE(a.NITMAX);
            EstadoAnalise e = base;
            e.parametros.NPONTOSAUX = a.NPONTOSAUX;
            e.parametros.NITMAX = a.NITMAX;
            const ResultadoPlano r = Equilibrio(e, rel, pl.N, pl.K, ultimo);
            ASSERT_FALSE(r.TESTE);
            EXPECT_NEAR(e.deformacao.DEFC, ref.topo, 1e-4 * std::fabs(ref.topo));
            EXPECT_NEAR(r.MU / 100, ref.esforcos.Mx, 1e-3 * std::fabs(ref.esforcos.Mx));
            EXPECT_NEAR(r.MV, 0, 1e-6);
        }
        EXPECT_TRUE(rel.avisos.empty());
    }
}

// The moment-curvature diagram of the 20 × 50 at 500 kN in 5 points, whose
// first curvature is already a fifth of the ultimate one: with 4000 or 10000
// divisions every point failed (and took seconds), with the neutral axis
// free or kept parallel to x. Each point is the reference's plane of its
// curvature with the axis along x (the section is symmetric about y).
TEST(Equilibrio, MomentCurvatureWithFineDivisionsHasEveryPoint)
{
    const EstadoAnalise base = Pilar20x50Fi16();
    const o::Secao s = o::DoEstado(base);
    const double N = 500;
    for (int n : {20, 4000, 10000})
        for (bool fixa : {false, true}) {
            SCOPED_TRACE(n);
            SCOPED_TRACE(fixa);
            EstadoAnalise e = base;
            e.parametros.NPONTOS = 5;
            e.parametros.NPONTOSAUX = n;
            RelatorioMemoria rel;
            const auto d = CurvaMomentoCurvatura(e, rel, N, {fixa, 0});
            ASSERT_TRUE(d.sucesso);
            ASSERT_EQ(d.pontos.size(), 5u);
            EXPECT_TRUE(rel.avisos.empty());
            for (const auto& q : d.pontos) {
                EXPECT_EQ(q.kx, 0);
                const o::PlanoUltimo ref = o::EquilibrioEm(s, N, q.ky / POR_KM, 0, o::EscalaN(s));
                ASSERT_TRUE(ref.existe);
                EXPECT_NEAR(q.valor, ref.esforcos.Mx, 1e-3 * ref.esforcos.Mx);
            }
        }
}

// A diagram whose every point fails is a failure with its message, never an
// empty chart: a zero reference step cannot march.
TEST(Equilibrio, DiagramWithoutPointsFails)
{
    EstadoAnalise e = Pilar20x50Fi16();
    e.parametros.NPONTOSAUX = 0;
    RelatorioMemoria rel;
    const auto d = CurvaMomentoCurvatura(e, rel, -600, {});
    EXPECT_FALSE(d.sucesso);
    EXPECT_TRUE(d.pontos.empty());
    EXPECT_EQ(d.mensagem,
              "   Não foi possível calcular o diagrama momento-curvatura para a força normal de -600 kN!!!   ");
}

} // namespace

#include "SecaoTeste.h"
#include "motor/Faixas.h"
#include "motor/Leis.h"

#include <gtest/gtest.h>

using namespace kodravin;

namespace {

void Plano(EstadoAnalise& e, double DEFC, double XH)
{
    e.deformacao.DEFC = DEFC;
    e.deformacao.XH = XH;
    e.deformacao.K = -DEFC / XH;
}

TEST(FaixasConcreto, UniformShorteningGivesAlphaFcdTimesAreaForEveryLaw)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    Plano(e, -0.002, 1e10);
    for (auto lei : {LeiCompressao::ParabolaUnica, LeiCompressao::ParabolaDupla, LeiCompressao::ParabolaRetangulo,
                     LeiCompressao::Eurocodigo2}) {
        e.leis.compressao = lei;
        EXPECT_NEAR(ForcaConcretoComprimido(e), 0.85 * 3 / 1.4 * 1000, 1e-6);
        const auto [MU, MV] = MomentoConcretoComprimido(e);
        EXPECT_NEAR(MV / ForcaConcretoComprimido(e), 10, 1e-9);  // resultant on the centroid
    }
    EXPECT_EQ(ForcaConcretoTracionado(e), 0);
}

// Parabola-rectangle block with the top at εcu = 3.5 ‰ over depth x of a
// width b: C = (1 − εc2/(3εcu))·α·fcd·b·x = 0.809524·α·fcd·b·x, its resultant
// at 0.415966·x below the top (exact integration of the law).
TEST(FaixasConcreto, ParabolaRectangleBlockAgainstTheClosedForm)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    const double x = 20, afcd = 0.85 * 3 / 1.4;
    Plano(e, -0.0035, x);
    const double C = 0.809524 * afcd * 20 * x;
    EXPECT_NEAR(ForcaConcretoComprimido(e), C, 0.002 * C);
    const auto [MU, MV] = MomentoConcretoComprimido(e);
    EXPECT_NEAR(MU, C * (x - 0.415966 * x), 0.002 * C * x);
    EXPECT_NEAR(MV, C * 10, 0.002 * C * 10);

    // The whole depth compressed with the neutral axis at the bottom:
    // 0.809524·α·fcd·b·h.
    Plano(e, -0.0035, 50);
    EXPECT_NEAR(ForcaConcretoComprimido(e), 0.809524 * afcd * 1000, 0.002 * afcd * 1000);
    EXPECT_EQ(ForcaConcretoTracionado(e), 0);
}

// α = 1.1 (the peak 1.10·fcd of the second-order relation) scales every
// compressive stress of the single parabola, the parabola-rectangle and
// Eurocode 2 (whose k does not hold α), so for one strain plane the resultant
// and its moments are 1.1/0.85 of the α = 0.85 ones. (The double parabola
// falls to β·fcd, which α does not scale.)
TEST(FaixasConcreto, AlphaOfOnePointOneScalesTheCompressedConcrete)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (auto lei : {LeiCompressao::ParabolaUnica, LeiCompressao::ParabolaRetangulo, LeiCompressao::Eurocodigo2}) {
        e.leis.compressao = lei;
        for (auto [DEFC, XH] : {std::pair{-0.0035, 20.0}, {-0.0025, 60.0}, {-0.001, 35.0}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(lei) << " " << DEFC << " " << XH);
            Plano(e, DEFC, XH);
            e.materiais.ALFA = 0.85;
            const double C = ForcaConcretoComprimido(e);
            const auto [MU, MV] = MomentoConcretoComprimido(e);
            e.materiais.ALFA = 1.1;
            const double C11 = ForcaConcretoComprimido(e);
            const auto [MU11, MV11] = MomentoConcretoComprimido(e);
            ASSERT_GT(C, 0);
            EXPECT_NEAR(C11, C * 1.1 / 0.85, 1e-12 * C);
            EXPECT_NEAR(MU11, MU * 1.1 / 0.85, 1e-12 * std::fabs(MU));
            EXPECT_NEAR(MV11, MV * 1.1 / 0.85, 1e-12 * std::fabs(MV));
        }
    }
}

// εc2 = εcu = 2.6 ‰ (C90 entered by hand): the parabola σ = α·fcd·(2η − η²),
// η = ε/εc2, ends at the ultimate strain with no plateau and no second branch,
// so every law but Eurocode 2 is the single parabola. Over the whole depth
// of a rectangle whose top is at εcu and whose bottom is at η_b, the mean of
// 2η − η² from η_b to 1 is (2/3 − η_b² + η_b³/3)/(1 − η_b): 2/3 for the neutral
// axis at the bottom (η_b = 0), 11/12 for η_b = 1/2, 1 for the uniform plane.
TEST(FaixasConcreto, ParabolaEndingAtTheUltimateStrain)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    e.materiais.FCD = 9.0 / 1.4;
    e.materiais.EMAX = e.materiais.EU = -0.0026;
    const double bhs = 0.85 * 9 / 1.4 * 1000;
    for (auto lei : {LeiCompressao::ParabolaUnica, LeiCompressao::ParabolaDupla, LeiCompressao::ParabolaRetangulo}) {
        e.leis.compressao = lei;
        for (auto [etab, media] : {std::pair{0.0, 2.0 / 3}, {0.5, 11.0 / 12}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(lei) << " " << etab);
            const double eb = -0.0026 * etab;
            e.deformacao.DEFC = -0.0026;
            e.deformacao.K = (eb + 0.0026) / 50;
            e.deformacao.XH = 0.0026 / e.deformacao.K;
            // 20 strips with the trapezoid rule over a parabola: within 0.05 %.
            EXPECT_NEAR(ForcaConcretoComprimido(e), media * bhs, 5e-4 * bhs);
        }
        Plano(e, -0.0026, 1e10);
        EXPECT_NEAR(ForcaConcretoComprimido(e), bhs, 1e-9 * bhs);
        // Beyond the ultimate strain, where no analysis goes, the laws go on as
        // written, with no step: the plateau, or the parabola (η = 1.5: 0.75).
        const double pico = 0.85 * 9 / 1.4;
        EXPECT_NEAR(LeiConcretoCompressao(e, -0.0026 * 1.5),
                    lei == LeiCompressao::ParabolaRetangulo ? pico : 0.75 * pico, 1e-12);
    }
}

// Below the tensile peak the law is linear: over a rectangle the trapezoid
// rule gives T = b·Eci·εbottom·t/2 exactly; the moment, which puts each strip's
// force on the strip's centroid, is within 0.1 % of T·2t/3.
TEST(FaixasConcreto, LinearTensionOfARectangle)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    const double ebase = e.materiais.EYT / 2;
    for (double XH : {0.0, 10.0}) {
        SCOPED_TRACE(XH);
        e.deformacao.XH = XH;
        e.deformacao.K = ebase / (50 - XH);
        e.deformacao.DEFC = -e.deformacao.K * XH;
        const double t = 50 - XH;
        const double T = 20 * e.materiais.ECI * ebase * t / 2;
        EXPECT_NEAR(ForcaConcretoTracionado(e), T, 1e-9 * T);
        const auto [MU, MV] = MomentoConcretoTracionado(e);
        EXPECT_NEAR(MU, T * 2 * t / 3, 1e-3 * T * t);
        EXPECT_NEAR(MV, -T * 10, 1e-9 * T * 10);
        if (XH == 0) {
            EXPECT_EQ(ForcaConcretoComprimido(e), 0);
        }
    }
}

TEST(FaixasConcreto, ThinStretchedZoneHasForceButNoMoment)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    e.deformacao.XH = 50 - 0.5e-5;
    e.deformacao.K = 1e-6;
    e.deformacao.DEFC = -e.deformacao.K * e.deformacao.XH;
    EXPECT_GT(ForcaConcretoTracionado(e), 0);
    const auto [MU, MV] = MomentoConcretoTracionado(e);
    EXPECT_EQ(MU, 0);
    EXPECT_EQ(MV, 0);
}

// A triangle with its apex on top, uniformly compressed on the plateau: the
// resultant is α·fcd times the area and lies on the centroid, 2/3 of the
// height below the apex.
TEST(FaixasConcreto, TriangleWithApexOnTop)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 30, 15, 0}, {0, 0, 30, 0}};
    e.modelo.NSEC = 4;
    e.brutas.AB = 450;
    e.brutas.YMAX = 30;
    e.brutas.H = 30;
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    Plano(e, -0.0035, 1e10);
    const double afcd = 0.85 * 3 / 1.4;
    EXPECT_NEAR(ForcaConcretoComprimido(e), afcd * 450, 1e-6);
    const auto [MU, MV] = MomentoConcretoComprimido(e);
    // MU about the axis 1e10 below the top: F·(XH − 20)
    EXPECT_NEAR(MU / (afcd * 450), 1e10 - 20, 1e-3);
    EXPECT_NEAR(MV / (afcd * 450), 15, 1e-9);
}

} // namespace

#include "SecaoTeste.h"
#include "section/modelo/Faixas.h"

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
        double MU, MV;
        MomentoConcretoComprimido(e, MU, MV);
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
    double MU, MV;
    MomentoConcretoComprimido(e, MU, MV);
    EXPECT_NEAR(MU, C * (x - 0.415966 * x), 0.002 * C * x);
    EXPECT_NEAR(MV, C * 10, 0.002 * C * 10);

    // The whole depth compressed with the neutral axis at the bottom:
    // 0.809524·α·fcd·b·h.
    Plano(e, -0.0035, 50);
    EXPECT_NEAR(ForcaConcretoComprimido(e), 0.809524 * afcd * 1000, 0.002 * afcd * 1000);
    EXPECT_EQ(ForcaConcretoTracionado(e), 0);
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
        double MU, MV;
        MomentoConcretoTracionado(e, MU, MV);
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
    double MU = 1, MV = 1;
    MomentoConcretoTracionado(e, MU, MV);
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
    double MU, MV;
    MomentoConcretoComprimido(e, MU, MV);
    // MU about the axis 1e10 below the top: F·(XH − 20)
    EXPECT_NEAR(MU / (afcd * 450), 1e10 - 20, 1e-3);
    EXPECT_NEAR(MV / (afcd * 450), 15, 1e-9);
}

} // namespace

#include "SecaoTeste.h"
#include "motor/Faixas.h"
#include "motor/GeometriaBruta.h"
#include "motor/Leis.h"
#include "motor/Recorte.h"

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
        // No stretched zone: the walk of both zones cuts the compressed one alone.
        const ConcretoPlano ambas = ConcretoComMomentos(e);
        EXPECT_NEAR(ambas.RCC, 0.85 * 3 / 1.4 * 1000, 1e-6);
        EXPECT_NEAR(ambas.comprimido.MV / ambas.RCC, 10, 1e-9);
        EXPECT_EQ(ambas.RCT, 0);
        EXPECT_NEAR(ForcasConcreto(e).RCC, 0.85 * 3 / 1.4 * 1000, 1e-6);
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
    const ConcretoPlano juntos = ConcretoComMomentos(e);
    EXPECT_EQ(juntos.RCT, ForcaConcretoTracionado(e));
    EXPECT_EQ(juntos.tracionado.MU, 0);
    EXPECT_EQ(juntos.tracionado.MV, 0);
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

// The strips cut edge by edge against the same 20-strip trapezoid rule
// written here on the clipped polygons of Recorte (area and centroid of the
// part above, or below, each line, by the vertex formulas): unsymmetric,
// clockwise, hollow (a zero-width cut), turned and far-off outlines, both
// zones, with the stretched law switched on and softening.
TEST(FaixasConcreto, StripsAgreeWithTheClippedPolygonsOfEachLine)
{
    const struct {
        const char* caso;
        std::vector<std::pair<double, double>> pontos;
    } casos[] = {
        {"L", {{0, 0}, {45, 0}, {45, 15}, {15, 15}, {15, 45}, {0, 45}}},
        {"clockwise T", {{0, 50}, {60, 50}, {60, 38}, {37, 38}, {37, 0}, {23, 0}, {23, 38}, {0, 38}}},
        {"hollow box", {{0, 0}, {40, 0}, {40, 60}, {10, 60}, {10, 50}, {30, 50}, {30, 10}, {10, 10}, {10, 60},
                        {0, 60}}},
        {"turned rectangle", {{0, 0}, {18.79, 6.84}, {1.69, 53.82}, {-17.10, 46.98}}},
        {"far off", {{1e4, 2e4}, {1e4 + 25, 2e4}, {1e4 + 40, 2e4 + 30}, {1e4 - 5, 2e4 + 55}}},
    };
    for (const auto& c : casos) {
        EstadoAnalise e;
        teste::MateriaisC30CA50(e, true);
        teste::ParametrosPadrao(e);
        e.materiais.EUT = 40 * e.materiais.EYT; // a long softening branch
        e.modelo.SECAOT.assign(2, {});
        for (const auto& [x, y] : c.pontos) {
            e.modelo.SECAOT[0].push_back(x);
            e.modelo.SECAOT[1].push_back(y);
        }
        e.modelo.SECAOT[0].push_back(c.pontos.front().first);
        e.modelo.SECAOT[1].push_back(c.pontos.front().second);
        e.modelo.NSEC = static_cast<int>(e.modelo.SECAOT[0].size());
        ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida) << c.caso;
        const auto& A = e.modelo.SECAOT;
        const int n = e.modelo.NSEC;
        const double H = e.brutas.H, topo = e.brutas.YMAX;
        for (const double fracao : {0.17, 0.5, 0.83}) {
            SCOPED_TRACE(testing::Message() << c.caso << " XH = " << fracao << " H");
            const double XH = fracao * H;
            Plano(e, -0.0035, XH);
            auto& d = e.deformacao;
            // Compressed zone: the part above depth z, its force on its centroid.
            double C = 0, MUc = 0, MVc = 0, T = 0, MUt = 0, MVt = 0;
            AreaCentroide antes{0, 0, 0};
            double sigmaAntes = LeiConcretoCompressao(e, d.DEFC);
            for (int i = 1; i <= 20; ++i) {
                const double z = i * XH / 20;
                const AreaCentroide p = PropriedadesParte(Lado::ACIMA, A, n, z);
                const double sigma = LeiConcretoCompressao(e, d.K * (z - XH));
                const double media = (sigma + sigmaAntes) / 2, dA = std::fabs(p.area) - std::fabs(antes.area);
                const double sx = std::fabs(p.area) * p.cgx - std::fabs(antes.area) * antes.cgx;
                const double sy = std::fabs(p.area) * p.cgy - std::fabs(antes.area) * antes.cgy;
                C += media * dA;
                MUc += media * (dA * (XH - topo) + sy);
                MVc += media * sx;
                antes = p;
                sigmaAntes = sigma;
            }
            // Stretched zone: the part below height h over the bottom.
            antes = {0, 0, 0};
            sigmaAntes = LeiConcretoTracao(e, d.K * (H - XH));
            for (int i = 1; i <= 20; ++i) {
                const double h = i * (H - XH) / 20;
                const AreaCentroide p = PropriedadesParte(Lado::ABAIXO, A, n, H - h);
                const double sigma = LeiConcretoTracao(e, d.K * (H - XH - h));
                const double media = (sigma + sigmaAntes) / 2, dA = std::fabs(p.area) - std::fabs(antes.area);
                const double sx = std::fabs(p.area) * p.cgx - std::fabs(antes.area) * antes.cgx;
                const double sy = std::fabs(p.area) * p.cgy - std::fabs(antes.area) * antes.cgy;
                T += media * dA;
                MUt += media * (dA * (topo - XH) - sy);
                MVt -= media * sx;
                antes = p;
                sigmaAntes = sigma;
            }
            ASSERT_GT(T, 0);
            const double escalaM = C * (std::fabs(topo) + H + std::fabs(A[0][0]) + 100);
            EXPECT_NEAR(ForcaConcretoComprimido(e), C, 1e-9 * C);
            const auto [MU, MV] = MomentoConcretoComprimido(e);
            EXPECT_NEAR(MU, MUc, 1e-9 * escalaM);
            EXPECT_NEAR(MV, MVc, 1e-9 * escalaM);
            EXPECT_NEAR(ForcaConcretoTracionado(e), T, 1e-9 * T);
            const auto [MUT, MVT] = MomentoConcretoTracionado(e);
            EXPECT_NEAR(MUT, MUt, 1e-9 * escalaM);
            EXPECT_NEAR(MVT, MVt, 1e-9 * escalaM);
            // Both zones in one integration: the same rule, and the very
            // numbers of the separate force and moment integrations, on which
            // a search may take either.
            const ConcretoPlano juntos = ConcretoComMomentos(e);
            EXPECT_NEAR(juntos.RCC, C, 1e-9 * C);
            EXPECT_NEAR(juntos.RCT, T, 1e-9 * T);
            EXPECT_NEAR(juntos.comprimido.MU, MUc, 1e-9 * escalaM);
            EXPECT_NEAR(juntos.comprimido.MV, MVc, 1e-9 * escalaM);
            EXPECT_NEAR(juntos.tracionado.MU, MUt, 1e-9 * escalaM);
            EXPECT_NEAR(juntos.tracionado.MV, MVt, 1e-9 * escalaM);
            EXPECT_EQ(juntos.RCC, ForcaConcretoComprimido(e));
            EXPECT_EQ(juntos.RCT, ForcaConcretoTracionado(e));
            EXPECT_EQ(juntos.comprimido.MU, MU);
            EXPECT_EQ(juntos.comprimido.MV, MV);
            EXPECT_EQ(juntos.tracionado.MU, MUT);
            EXPECT_EQ(juntos.tracionado.MV, MVT);
            const ConcretoPlano forcas = ForcasConcreto(e);
            EXPECT_EQ(forcas.RCC, juntos.RCC);
            EXPECT_EQ(forcas.RCT, juntos.RCT);
        }
    }
}

} // namespace

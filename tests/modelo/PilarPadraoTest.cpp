#include "EstabilidadeTeste.h"
#include "calculos/ServicoMxMy.h"
#include "SecaoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kodravin;

namespace {

using Linha = LinhaRelatorio;

DadosPilar Dados1200(MetodoAproximado metodo)
{
    DadosPilar d;
    d.Normal = 1200;
    d.L = 280;
    d.M0x = 30;
    d.Mnx = 15;
    d.M0y = 0;
    d.Mny = 0;
    d.metodo = metodo;
    return d;
}

// Pinned column, le = 280 cm, Nd = 1200 kN, MA = 30 kNm, MB = 15 kNm about x.
//   λx = 280·√12/20 = 48.50, λy = 280·√12/50 = 19.40
//   M1d,min,x = 1200·(0.015 + 0.03·0.20) = 25.20 kNm; M1d,min,y = 1200·0.030 = 36.00 kNm
//   minimum envelope: λ1x = 25 + 12.5·(2.10/20) = 26.31 → 35 < λx; λ1y = 25.75 → 35 > λy
//   acting: αb = 0.6 + 0.4·15/30 = 0.80; λ1x = (25 + 12.5·(2.5/20))/0.80 = 33.20 → 35
//   ν = 1200/(50·20·2.142857) = 0.56
//   curvature: 1/r = 0.005/(20·1.06) = 2.3585e-4 1/cm ≤ 0.005/20;
//     e2 moment = 1200·280²/10·2.3585e-4 = 2218.87 kN·cm
//     Md,tot,min = 2520 + 2218.87 = 4738.87 kN·cm; Md,tot = 0.8·3000 + 2218.87 = 4618.87 kN·cm
//     about y: λy = 19.40 ≤ λ1 = 35, no second order (15.8.2): Md,tot = αb·MA = 0
//   stiffness (a = 5h = 100, b = h²N − N·le²/320 − 5h·M1, c = −N·h²·M1):
//     M1 = 2520: b = 480000 − 294000 − 252000 = −66000, c = −1.2096e9,
//       M = (66000 + √(66000² + 400·1.2096e9))/200 = 3823.55 kN·cm
//       (κ/ν = 32·(1 + 5·3823.55/(20·1200)) = 57.49; 2520/(1 − 2352/(120·57.49)) = 3823.5)
//     M1 = 2400: b = −54000, c = −1.152e9, M = (54000 + √(54000² + 400·1.152e9))/200 = 3674.83 kN·cm
struct CasoPilar {
    MetodoAproximado metodo;
    double Mmin2x, Mtotx, Mtoty; // kNm
};

class PilarPadraoBiApoiado : public ::testing::TestWithParam<CasoPilar> {};

TEST_P(PilarPadraoBiApoiado, ReportRowsAndCriticalSectionAsWorkedByHand)
{
    const auto caso = GetParam();
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), Dados1200(caso.metodo), rel, teste::Elipse(300, 500));
    ASSERT_TRUE(r.concluido);
    EXPECT_TRUE(r.mensagens.empty());
    const auto& v = r.relatorio;
    EXPECT_NEAR(*v[Linha::ESBELTEZ_X], 48.497, 1e-3);
    EXPECT_NEAR(*v[Linha::ESBELTEZ_Y], 19.399, 1e-3);
    EXPECT_NEAR(*v[Linha::M1_MINIMO_X], 25.20, 1e-9);
    EXPECT_NEAR(*v[Linha::M1_MINIMO_Y], 36.00, 1e-9);
    EXPECT_NEAR(*v[Linha::ESBELTEZ_LIMITE_X_MINIMO], 35, 1e-12);
    EXPECT_NEAR(*v[Linha::ESBELTEZ_LIMITE_Y_MINIMO], 35, 1e-12);
    EXPECT_NEAR(*v[Linha::M2_MINIMO_X], caso.Mmin2x, 1e-4);
    EXPECT_NEAR(*v[Linha::M2_MINIMO_Y], 36.00, 1e-9); // not slender about y
    EXPECT_NEAR(*v[Linha::ESBELTEZ_LIMITE_X_SOLICITANTE], 35, 1e-12);
    EXPECT_NEAR(*v[Linha::ESBELTEZ_LIMITE_Y_SOLICITANTE], 35, 1e-12);
    EXPECT_NEAR(*v[Linha::ALFAB_X], 0.80, 1e-12);
    EXPECT_NEAR(*v[Linha::ALFAB_Y], 1.00, 1e-12);
    ASSERT_EQ(r.solic.size(), 3u);
    EXPECT_NEAR(r.solic[0].x, 30, 1e-12);
    EXPECT_NEAR(r.solic[1].x, caso.Mtotx, 1e-4);
    EXPECT_NEAR(r.solic[1].y, caso.Mtoty, 1e-4);
    EXPECT_NEAR(r.solic[2].x, 15, 1e-12);
    // The envelopes: ellipse of the minimum moments, 4n + 1 points.
    const int n = 20;
    ASSERT_EQ(r.envMom1.size(), 4u * n + 1);
    EXPECT_NEAR(r.envMom1.front().x, 25.2, 1e-9);
    EXPECT_NEAR(r.envMom1[n].y, 36.0, 1e-9);
    ASSERT_EQ(r.envMom2.size(), 4u * n + 1);
    EXPECT_NEAR(r.envMom2.front().x, caso.Mmin2x, 1e-4);
    // The resistant envelope crosses the axes where the curve does.
    ASSERT_EQ(r.envRes.size(), 4u * n + 1);
    EXPECT_NEAR(r.envRes.front().x, 300, 1e-9);
    EXPECT_NEAR(r.envRes[n].y, 500, 1e-9);
    // Start lines and the closing line with the elapsed time.
    ASSERT_EQ(rel.linhas.size(), 3u);
    EXPECT_NE(rel.linhas[1].find("MÉTODO DO PILAR-PADRÃO: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Metodos, PilarPadraoBiApoiado,
                         ::testing::Values(CasoPilar{MetodoAproximado::CurvaturaAproximada, 47.3887, 46.1887, 0},
                                           CasoPilar{MetodoAproximado::RigidezAproximada, 38.2355, 36.7483, 0}));

TEST(PilarPadrao, TotalMomentFormsKeepTheSignOfTheFirstOrderMoment)
{
    EXPECT_NEAR(CURVATURAAPROXIMADA(-2520, 1200, 20, 280, 1000, 3 / 1.4), -4738.868, 1e-3);
    EXPECT_NEAR(RIGIDEZAPROXIMADA(-2520, 1200, 20, 280), -3823.551, 1e-3);
    // ν < 0.5: 1/r is held at 0.005/h. ν = 500/2142.86 = 0.233:
    // M = 1000 + 500·78400·(0.005/20)/10 = 1980 kN·cm.
    EXPECT_NEAR(CURVATURAAPROXIMADA(1000, 500, 20, 280, 1000, 3 / 1.4), 1980, 1e-9);
}

// A b × h rectangle (b along x, h along y) of concrete fck (MPa), fcd = fck/1.4,
// with a bar near each corner: the approximate methods read only its gross
// properties and fcd.
EstadoAnalise Retangular(double b, double h, double fck)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    e.materiais.FCD = fck / 10 / 1.4;
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, b, h);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {b - 4, 4.0}, {b - 4, h - 4}, {4.0, h - 4}}) teste::Barra(e, 2.01, x, y);
    return teste::Preparada(e);
}

// Critical-section moments of pinned columns, NBR 6118:2014 15.8.2 and
// 15.8.3.3, worked by hand (moments in kN·cm, λ = le·√12/h, ν = Nd/(Ac·fcd),
// 1/r = 0.005/(h·(ν + 0.5)) ≤ 0.005/h, curvature Md,tot = αb·MA + Nd·le²/10·1/r,
// stiffness 5h·M² + (h²Nd − Nd·le²/320 − 5h·αb·MA)·M − Nd·h²·αb·MA = 0, i.e.
// M = αb·MA/(1 − λ²/(120·κ/ν)) with κ/ν = 32·(1 + 5·M/(h·Nd)); Md,tot ≥ MA):
// a. 20 × 50, C20 (fcd 1.428571), Nd 1100, le 280, Mx 0/0, My 20/30 kNm:
//    λx = 19.40 ≤ 35: Mx = 0 (not slender, no first-order moment).
//    about y (h 20): λy = 48.50; αb = 0.6 + 0.4·20/30 = 0.8667; e1 = 3000/1100 = 2.727 cm,
//    λ1 = (25 + 12.5·2.727/20)/0.8667 = 30.81 → 35 < λy; ν = 1100/1428.57 = 0.77;
//    curvature: 1/r = 0.005/(20·1.27) = 1.9685e-4; M = 2600 + 1100·78400/10·1.9685e-4
//      = 2600 + 1697.64 = 4297.64 (≥ 3000);
//    stiffness: b = 440000 − 269500 − 260000 = −89500, c = −1100·400·2600 = −1.144e9,
//      M = (89500 + √(89500² + 400·1.144e9))/200 = 3859.28
//      (κ/ν = 32·(1 + 5·3859.28/22000) = 60.07, 2600/(1 − 2352/7208.6) = 3859.3).
// b. 20 × 40 edge column (40 along x), C20, Nd 700, le 280, M1d,A = 70 kNm in the
//    40 cm direction (My 70/70): λy = 280·√12/40 = 24.25 ≤ λ1 = (25 + 12.5·10/40)/1 =
//    28.1 → 35: My = 70.0. About x: λx = 48.50 > 35 with no first-order moment;
//    curvature gives the Nd·e2 term alone: ν = 700/(800·1.428571) = 0.6125,
//    1/r = 0.005/(20·1.1125) = 2.2472e-4, M = 700·7840·2.2472e-4 = 1233.26;
//    stiffness: no first-order moment, no moment.
// c. 20 × 50, C30, Nd 1100, le 400, all end moments zero: stiffness gives 0 about
//    both axes (the other root, −b/a = −(400·1100 − 550000)/100 = 1100, is the
//    spurious 11 kNm). Curvature: λx = 27.71 ≤ 35 → 0; λy = 69.28 > 35:
//    ν = 1100/2142.86 = 0.5133, 1/r = 0.005/(20·1.0133) = 2.4671e-4,
//    M = 1100·16000·2.4671e-4 = 4342.11.
// d. 20 × 50, C30, Nd 300, le 519, My 50/−50: αb = 0.6 − 0.4 = 0.2 → 0.4;
//    λy = 89.89 > λ1 = (25 + 12.5·16.67/20)/0.4 = 88.54; ν = 0.14:
//    curvature: 1/r = 0.005/(20·0.64) → 0.005/20 = 2.5e-4, M = 2000 + 300·26936.1·2.5e-4
//      = 4020.21 < MA: Md,tot = 5000;
//    stiffness: b = 120000 − 252525.9 − 200000 = −332525.9, c = −2.4e8,
//      M = (332525.9 + √(332525.9² + 400·2.4e8))/200 = 3935.1 < MA: Md,tot = 5000.
//    About x (h 50, λx = 35.96 > 35, no moment): curvature 1/r = 0.005/(50·0.64) →
//      1e-4, M = 300·26936.1·1e-4 = 808.08; stiffness 0.
struct CasoCritica {
    const char* nome;
    double b, h, fck, Nd, le, M0x, Mnx, M0y, Mny;
    MetodoAproximado metodo;
    double Mx, My; // kNm
};

class SecaoCritica : public ::testing::TestWithParam<CasoCritica> {};

TEST_P(SecaoCritica, SecondOrderOnlyAboutASlenderAxisAndNeverBelowTheEndMoment)
{
    const auto& c = GetParam();
    DadosPilar d;
    d.Normal = c.Nd;
    d.L = c.le;
    d.M0x = c.M0x;
    d.Mnx = c.Mnx;
    d.M0y = c.M0y;
    d.Mny = c.Mny;
    d.metodo = c.metodo;
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(Retangular(c.b, c.h, c.fck), d, rel, teste::Elipse(300, 500));
    ASSERT_TRUE(r.concluido) << c.nome;
    EXPECT_TRUE(r.mensagens.empty()) << c.nome;
    ASSERT_EQ(r.solic.size(), 3u) << c.nome;
    EXPECT_NEAR(r.solic[1].x, c.Mx, 1e-3) << c.nome;
    EXPECT_NEAR(r.solic[1].y, c.My, 1e-3) << c.nome;
}

constexpr auto CURV = MetodoAproximado::CurvaturaAproximada;
constexpr auto RIG = MetodoAproximado::RigidezAproximada;

INSTANTIATE_TEST_SUITE_P(
    NBR, SecaoCritica,
    ::testing::Values(CasoCritica{"a curvatura", 20, 50, 20, 1100, 280, 0, 0, 20, 30, CURV, 0, 42.9764},
                      CasoCritica{"a rigidez", 20, 50, 20, 1100, 280, 0, 0, 20, 30, RIG, 0, 38.5928},
                      CasoCritica{"b curvatura", 40, 20, 20, 700, 280, 0, 0, 70, 70, CURV, 12.3326, 70.0},
                      CasoCritica{"b rigidez", 40, 20, 20, 700, 280, 0, 0, 70, 70, RIG, 0, 70.0},
                      CasoCritica{"c rigidez", 20, 50, 30, 1100, 400, 0, 0, 0, 0, RIG, 0, 0},
                      CasoCritica{"c curvatura", 20, 50, 30, 1100, 400, 0, 0, 0, 0, CURV, 0, 43.4211},
                      CasoCritica{"d curvatura", 20, 50, 30, 300, 519, 0, 0, 50, -50, CURV, 8.0808, 50.0},
                      CasoCritica{"d rigidez", 20, 50, 30, 300, 519, 0, 0, 50, -50, RIG, 0, 50.0},
                      CasoCritica{"d negativo", 20, 50, 30, 300, 519, 0, 0, -50, 50, RIG, 0, -50.0}));

TEST(PilarPadrao, StiffnessFormTakesTheRootThatFollowsTheFirstOrderMoment)
{
    // Case c above: no first-order moment, no moment, although −b/a = 1100 kN·cm > 0.
    EXPECT_EQ(RIGIDEZAPROXIMADA(0, 1100, 20, 400), 0);
    // A short stocky column: the root stays next to M1. h = 50, N = 1000, le = 50,
    // M1 = 1: 250·M² + (2.5e6 − 7812.5 − 250)·M − 2.5e6 = 0, whose positive root is
    // 1.00313448082198952 (40-digit arithmetic).
    EXPECT_NEAR(RIGIDEZAPROXIMADA(1, 1000, 50, 50), 1.00313448082198952, 1e-14);
    EXPECT_NEAR(RIGIDEZAPROXIMADA(-1, 1000, 50, 50), -1.00313448082198952, 1e-14);
}

// Cantilever 140 cm (le = 280 cm), foot clamped with M0, free head with Mn.
// NBR 6118:2014, 15.8.2: αb = 0.80 + 0.20·MC/MA ≥ 0.85, MA at the clamp, MC at
// mid-length = (M0 + Mn)/2.
//   M0 = 40, Mn = 20: MC = 30, αb = 0.80 + 0.20·0.75 = 0.95;
//     λ1 = (25 + 12.5·(4000/1200)/20)/0.95 = 28.51 → 35 < 48.50;
//     curvature: Md,tot = 0.95·4000 + 2218.87 = 6018.87 kN·cm
//   M0 = 20, Mn = 40: MC = 30, αb = 0.80 + 0.20·1.5 = 1.10 → 1.00; Md,tot = 2000 + 2218.87
//   M0 = 30, Mn = −30: MC = 0, αb = 0.80 → 0.85; Md,tot = 0.85·3000 + 2218.87
struct CasoBalanco {
    double M0, Mn, alfab, Mtot;
};

class PilarPadraoBalanco : public ::testing::TestWithParam<CasoBalanco> {};

TEST_P(PilarPadraoBalanco, AlphaBFromTheClampedFootAndMidLength)
{
    const auto caso = GetParam();
    DadosPilar d = Dados1200(MetodoAproximado::CurvaturaAproximada);
    d.contorno = CondicaoContorno::Balanco;
    d.L = 140;
    d.M0x = caso.M0;
    d.Mnx = caso.Mn;
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), d, rel, teste::Elipse(300, 500));
    ASSERT_TRUE(r.concluido);
    EXPECT_NEAR(*r.relatorio[Linha::ESBELTEZ_X], 48.497, 1e-3);
    EXPECT_NEAR(*r.relatorio[Linha::ALFAB_X], caso.alfab, 1e-12);
    ASSERT_EQ(r.solic.size(), 3u);
    EXPECT_NEAR(r.solic[0].x, caso.M0, 1e-12);
    EXPECT_NEAR(r.solic[1].x, caso.Mtot / 100, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Momentos, PilarPadraoBalanco,
                         ::testing::Values(CasoBalanco{40, 20, 0.95, 6018.868}, CasoBalanco{20, 40, 1.0, 4218.868},
                                           CasoBalanco{30, -30, 0.85, 4768.868}));

// The ultimate moment about x of the 20 × 50 column (4 + 4 bars of 1.25 cm² at
// d = 4 and 46 cm, CA-50, no stretched concrete) under N, by a sum over 20000
// layers of the single parabola σ = α·fcd·(2η − η²), η = ε/2 ‰: the planes of
// pivot A (10 ‰ at d = 46) up to x = 3.5/13.5·46, then of pivot B (3.5 ‰ at
// the top); the depth x found by bisection. kNm.
double MomentoUltimoCamadas(double alfa, double N)
{
    const double b = 20, h = 50, fcd = 3.0 / 1.4, fyd = 50 / 1.15, es = 21000;
    const auto esforcos = [&](double x, double& n, double& m) {
        const double topo = x <= 3.5 / 13.5 * 46 ? 0.01 * x / (46 - x) : 0.0035;
        n = m = 0;
        const int camadas = 20000;
        for (int k = 0; k < camadas; ++k) {
            const double y = (k + 0.5) * h / camadas;
            const double eta = topo * (x - y) / x / 0.002;
            const double f = eta > 0 ? alfa * fcd * (2 * eta - eta * eta) * b * h / camadas : 0;
            n += f;
            m += f * (h / 2 - y);
        }
        for (double d : {4.0, 46.0}) {
            const double f = 5 * std::clamp(es * topo * (x - d) / x, -fyd, fyd);
            n += f;
            m += f * (h / 2 - d);
        }
    };
    double lo = 1e-6, hi = h, n = 0, m = 0;
    for (int it = 0; it < 100; ++it) {
        const double x = (lo + hi) / 2;
        esforcos(x, n, m);
        (n > N ? hi : lo) = x;
    }
    return m / 100;
}

// α = 1.1 reaches the standard-column method through the section's own
// interaction curve: where the curve and the resistant envelope cross the
// Mx axis they carry the layer sum's ultimate moment at Nd (within the 20
// strips' 0.3 %), 1.1/0.85 of the concrete's part larger than at α = 0.85.
TEST(PilarPadrao, AtAlphaOnePointOneTheCurveIsTheSectionsOwn)
{
    for (double alfa : {0.85, 1.1}) {
        SCOPED_TRACE(alfa);
        EstadoAnalise e = teste::Pilar20x50();
        e.materiais.ALFA = alfa;
        e = teste::Preparada(e);
        DadosPilar d;
        d.Normal = 800;
        d.L = 300;
        RelatorioMemoria rel;
        const auto r = MetodoPilarPadrao(e, d, rel, ServicoMxMy({}));
        ASSERT_TRUE(r.concluido);
        ASSERT_FALSE(r.curva.empty());
        const double M = MomentoUltimoCamadas(alfa, 800);
        EXPECT_NEAR(r.curva.front().x, M, 0.003 * M);
        EXPECT_NEAR(r.curva.front().y, 0, 1e-6 * M);
        ASSERT_FALSE(r.envRes.empty());
        EXPECT_NEAR(r.envRes.front().x, r.curva.front().x, 1e-9 * M);
    }
}

TEST(PilarPadrao, InclinedRectangleIsComputedAlignedAndTheProjectIsUntouched)
{
    const EstadoAnalise projeto = teste::Pilar50x20(30);
    const EstadoAnalise antes = projeto;
    DadosPilar d = Dados1200(MetodoAproximado::CurvaturaAproximada);
    // The moment of 30/15 kNm about the rectangle's long side, in project axes:
    // the turned components of (30, 0) and (15, 0).
    d.M0x = 30 * std::cos(std::numbers::pi / 6);
    d.M0y = -30 * std::sin(std::numbers::pi / 6);
    d.Mnx = 15 * std::cos(std::numbers::pi / 6);
    d.Mny = -15 * std::sin(std::numbers::pi / 6);
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(projeto, d, rel, teste::Elipse(300, 500));
    ASSERT_TRUE(r.concluido);
    EXPECT_TRUE(r.mensagens.empty());
    EXPECT_TRUE(r.secaoRetangular);
    EXPECT_NEAR(r.anguloAlinhamento, 30, 1e-9);
    EXPECT_NEAR(*r.relatorio[Linha::ESBELTEZ_X], 48.497, 1e-3);
    EXPECT_NEAR(*r.relatorio[Linha::ESBELTEZ_Y], 19.399, 1e-3);
    EXPECT_NEAR(*r.relatorio[Linha::ALFAB_X], 0.80, 1e-9);
    ASSERT_EQ(r.solic.size(), 3u);
    EXPECT_NEAR(r.solic[0].x, d.M0x, 1e-9);
    EXPECT_NEAR(r.solic[0].y, d.M0y, 1e-9);
    EXPECT_NEAR(std::hypot(r.solic[1].x, r.solic[1].y), 46.1887, 1e-4);
    EXPECT_EQ(projeto.modelo.SECAOT, antes.modelo.SECAOT);
    EXPECT_EQ(projeto.modelo.PASSIVA, antes.modelo.PASSIVA);
    EXPECT_EQ(projeto.brutas.H, antes.brutas.H);
}

TEST(PilarPadrao, SlenderAboveNinetyWarnsAndDrawsNeitherTheSecondOrderEnvelopeNorTheActingMoments)
{
    DadosPilar d = Dados1200(MetodoAproximado::RigidezAproximada);
    d.L = 600; // λx = 600·√12/20 = 103.9
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), d, rel, teste::Elipse(300, 500));
    EXPECT_EQ(r.mensagens, std::vector<std::string>{TEXTO_ESBELTEZ_X});
    EXPECT_TRUE(r.envMom2.empty());
    EXPECT_TRUE(r.solic.empty());
    EXPECT_FALSE(r.relatorio[Linha::M2_MINIMO_X]);
    EXPECT_FALSE(r.relatorio[Linha::ALFAB_X]);
    EXPECT_FALSE(r.envMom1.empty());
    EXPECT_FALSE(r.envRes.empty());
}

TEST(PilarPadrao, CurveNotObtainedStopsWithTheForce)
{
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), Dados1200(MetodoAproximado::RigidezAproximada), rel,
                                     teste::CurvaFalha());
    EXPECT_FALSE(r.concluido);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_NE(r.mensagens[0].find("1200 kN"), std::string::npos);
    EXPECT_TRUE(r.envRes.empty());
    EXPECT_TRUE(r.curva.empty());
}

TEST(PilarPadrao, SemSimplificacaoFollowsTheDirectionConventionOfTheCurve)
{
    DadosPilar d = Dados1200(MetodoAproximado::RigidezAproximada);
    d.EnvMin1CS = false;
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), d, rel, teste::Elipse(300, 500));
    const int n = 20;
    ASSERT_EQ(r.envMom1.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(r.envMom1.front().x, r.envMom1.back().x);
    EXPECT_NEAR(r.envMom1[0].x, 25.2, 1e-9);
    // Turned by 90°: the moment about the turned x axis has global components
    // (0, −m) and the depth 50 cm, m = 36 kNm.
    EXPECT_NEAR(r.envMom1[n / 4].x, 0, 1e-9);
    EXPECT_NEAR(r.envMom1[n / 4].y, -36, 1e-9);
}

struct CasoEntrada {
    const char* nome;
    DadosPilar dados;
    bool geral;
};

DadosPilar Com(void (*muda)(DadosPilar&))
{
    DadosPilar d;
    muda(d);
    return d;
}

class EntradasInvalidas : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradasInvalidas, StopBeforeAnythingRuns)
{
    const auto& caso = GetParam();
    RelatorioMemoria rel;
    std::vector<std::string> mensagens;
    if (caso.geral)
        mensagens = MetodoGeral(teste::Pilar50x20(), caso.dados, rel, teste::Elipse(1, 1)).mensagens;
    else
        mensagens = MetodoPilarPadrao(teste::Pilar50x20(), caso.dados, rel, teste::Elipse(1, 1)).mensagens;
    EXPECT_EQ(mensagens.size(), 1u) << caso.nome;
    EXPECT_TRUE(rel.linhas.empty()) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradasInvalidas,
    ::testing::Values(CasoEntrada{"normal zero", Com([](DadosPilar& d) { d.Normal = 0; }), false},
                      CasoEntrada{"comprimento negativo", Com([](DadosPilar& d) { d.L = -1; }), true},
                      CasoEntrada{"alfa zero", Com([](DadosPilar& d) { d.alfa = 0; }), false},
                      CasoEntrada{"momento NaN", Com([](DadosPilar& d) { d.M0y = NAN; }), true},
                      CasoEntrada{"um nó", Com([](DadosPilar& d) { d.Nn = 1; }), true},
                      CasoEntrada{"nós demais", Com([](DadosPilar& d) { d.Nn = MAX_NOS_PILAR + 1; }), true},
                      CasoEntrada{"nenhum incremento", Com([](DadosPilar& d) { d.NIncr = 0; }), true}));

struct CasoRetangulo {
    const char* nome;
    TMatriz secao;
    bool retangular;
    double angulo;
};

class RetanguloCasos : public ::testing::TestWithParam<CasoRetangulo> {};

TEST_P(RetanguloCasos, Verifica)
{
    const auto& caso = GetParam();
    const auto r = VerificaSecaoRetangular(caso.secao, static_cast<int>(caso.secao[0].size()), 1e-5);
    EXPECT_EQ(r.retangular, caso.retangular) << caso.nome;
    EXPECT_EQ(r.avisos > 0, !caso.retangular) << caso.nome;
    if (caso.retangular) {
        EXPECT_NEAR(r.anguloPrimeiraAresta, caso.angulo, 1e-9) << caso.nome;
    }
}

const double C30 = std::cos(std::numbers::pi / 6), S30 = std::sin(std::numbers::pi / 6);

INSTANTIATE_TEST_SUITE_P(
    Secoes, RetanguloCasos,
    ::testing::Values(
        CasoRetangulo{"alinhado", {{0, 50, 50, 0, 0}, {0, 0, 20, 20, 0}}, true, 0},
        CasoRetangulo{"vértice no meio de um lado", {{0, 25, 50, 50, 0, 0}, {0, 0, 0, 20, 20, 0}}, true, 0},
        CasoRetangulo{"inclinado 30°",
                      {{0, 50 * C30, 50 * C30 - 20 * S30, -20 * S30, 0}, {0, 50 * S30, 50 * S30 + 20 * C30, 20 * C30, 0}},
                      true, 30},
        CasoRetangulo{"paralelogramo", {{0, 50, 60, 10, 0}, {0, 0, 20, 20, 0}}, false, 0},
        CasoRetangulo{"L com vértice repetido",
                      {{0, 50, 50, 15, 15, 15, 0, 0}, {0, 0, 15, 15, 15, 50, 50, 0}}, false, 0},
        CasoRetangulo{"vértices repetidos", {{0, 0, 0, 0}, {0, 0, 0, 0}}, false, 0}));

// The resistant envelope of the 20 × 50 column (4 + 4 bars Ø16, 2.01 cm², at
// y = 4 and 46 cm), C30 parabola-rectangle without concrete tension, CA-50, at
// Nd = 1000 kN, with the real interaction curve. The section is symmetric about
// both of its axes, so moving it, mirroring it or turning it by 180° must give
// the same envelope, and its semi-axes are the uniaxial ultimate moments.
struct CasoEnvoltoria {
    const char* nome;
    double sx, sy, dx, dy; // the section's points (x, y) → (sx·x + dx, sy·y + dy)
    friend void PrintTo(const CasoEnvoltoria& c, std::ostream* os) { *os << c.nome; }
};

EstadoAnalise Pilar20x50Phi16(const CasoEnvoltoria& c)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    std::vector<std::pair<double, double>> v{{0, 0}, {20, 0}, {20, 50}, {0, 50}, {0, 0}};
    // A single reflection reverses the turn of the polygon: enter it backwards.
    if (c.sx * c.sy < 0) std::reverse(v.begin(), v.end());
    e.modelo.SECAOT.assign(2, {});
    for (auto [x, y] : v) {
        e.modelo.SECAOT[0].push_back(c.sx * x + c.dx);
        e.modelo.SECAOT[1].push_back(c.sy * y + c.dy);
    }
    e.modelo.NSEC = 5;
    GeometriaBruta(e);
    for (double y : {46.0, 4.0})
        for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 2.01, c.sx * x + c.dx, c.sy * y + c.dy);
    return teste::Preparada(e);
}

// Uniaxial ultimate moment (kNm) of a b-wide, h-deep rectangle with bar layers
// (depth from the compressed face, cm²) at N (kN, compression positive), about
// mid-depth: 3.5 ‰ at the top (domains 3–4), 20000 concrete layers (midpoint
// rule), the neutral-axis depth by bisection.
double MomentoUltimoCamadas(double b, double h, const std::vector<std::pair<double, double>>& barras, double N)
{
    const double SCD = 0.85 * 3.0 / 1.4, FYD = 50 / 1.15;
    double n = 0, m = 0, lo = 0.1, hi = h;
    for (int it = 0; it < 60; ++it) {
        const double x = (lo + hi) / 2;
        n = m = 0;
        const int camadas = 20000;
        for (int k = 0; k < camadas; ++k) {
            const double y = (k + 0.5) * h / camadas, eps = 0.0035 * (x - y) / x, t = std::min(eps / 0.002, 1.0);
            const double f = eps > 0 ? SCD * (2 * t - t * t) * b * h / camadas : 0;
            n += f;
            m += f * (h / 2 - y);
        }
        for (auto [d, area] : barras) {
            const double f = area * std::clamp(21000 * 0.0035 * (x - d) / x, -FYD, FYD);
            n += f;
            m += f * (h / 2 - d);
        }
        (n > N ? hi : lo) = x;
        // Pivot B holds: the deepest bar stretches less than 10 ‰.
        EXPECT_GT(0.0035 * (x - barras.back().first) / x, -0.010);
    }
    return m / 100;
}

class EnvoltoriaResistente : public ::testing::TestWithParam<CasoEnvoltoria> {};

TEST_P(EnvoltoriaResistente, SameEnvelopeWhereverTheSymmetricSectionLies)
{
    DadosPilar d = Dados1200(MetodoAproximado::RigidezAproximada);
    d.Normal = 1000;
    auto envoltoria = [&](const CasoEnvoltoria& c) {
        RelatorioMemoria rel;
        const auto r = MetodoPilarPadrao(Pilar20x50Phi16(c), d, rel, ServicoMxMy({}));
        EXPECT_TRUE(r.concluido) << c.nome;
        return r.envRes;
    };
    const auto origem = envoltoria({"origem", 1, 1, 0, 0});
    const auto env = envoltoria(GetParam());
    const int n = 20;
    ASSERT_EQ(env.size(), 4u * n + 1);
    ASSERT_EQ(origem.size(), env.size());
    // Bending about x: depth 50, 4 · 2.01 cm² at 4 and 46 cm; about y: depth 20,
    // 2 · 2.01 cm² at 4, 8, 12 and 16 cm. The layer sums ignore the concrete the
    // bars displace (≈ 0.1 %).
    const double MRX = MomentoUltimoCamadas(20, 50, {{4, 8.04}, {46, 8.04}}, 1000);
    const double MRY = MomentoUltimoCamadas(50, 20, {{4, 4.02}, {8, 4.02}, {12, 4.02}, {16, 4.02}}, 1000);
    EXPECT_NEAR(env.front().x, MRX, 0.003 * MRX);
    EXPECT_NEAR(env.front().y, 0, 1e-9);
    EXPECT_NEAR(env[n].x, 0, 1e-9);
    EXPECT_NEAR(env[n].y, MRY, 0.003 * MRY);
    for (std::size_t i = 0; i < env.size(); ++i) {
        EXPECT_NEAR(env[i].x, origem[i].x, 1e-9 * MRX) << i;
        EXPECT_NEAR(env[i].y, origem[i].y, 1e-9 * MRX) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Secoes, EnvoltoriaResistente,
                         ::testing::Values(CasoEnvoltoria{"origem", 1, 1, 0, 0},
                                           CasoEnvoltoria{"transladada 1e6 cm", 1, 1, 1e6, 1e6},
                                           CasoEnvoltoria{"espelhada em x", 1, -1, 0, 0},
                                           CasoEnvoltoria{"girada 180°", -1, -1, 0, 0}));

// Synthetic curves: the envelope, the same in all four quadrants, takes the
// weaker crossing of each axis, whichever side rounding puts nearer to the
// axis, and of two points equally near an axis the smaller moment.
struct CasoCruzamentos {
    const char* nome;
    std::vector<PontoXY> curva;
    double MRX, MRY; // kNm, read off the points
    friend void PrintTo(const CasoCruzamentos& c, std::ostream* os) { *os << c.nome; }
};

class EnvoltoriaCruzamentos : public ::testing::TestWithParam<CasoCruzamentos> {};

TEST_P(EnvoltoriaCruzamentos, SemiAxesAreTheWeakerCrossings)
{
    const auto& caso = GetParam();
    const ServicoCurvaInteracao curva = [&](const EstadoAnalise&, double, RelatorioProcessamento&) {
        CurvaInteracao c;
        c.obtida = true;
        c.pontos = caso.curva;
        return c;
    };
    RelatorioMemoria rel;
    const auto r = MetodoPilarPadrao(teste::Pilar50x20(), Dados1200(MetodoAproximado::RigidezAproximada), rel, curva);
    const int n = 20;
    ASSERT_EQ(r.envRes.size(), 4u * n + 1);
    EXPECT_DOUBLE_EQ(r.envRes.front().x, caso.MRX);
    EXPECT_DOUBLE_EQ(r.envRes[n].y, caso.MRY);
}

// Crossings at Mx = +300 / −250 and My = +400 / −500, the crossing points off
// the axes by rounding of either sign; then a curve without points on the My
// axis, whose two points beside it (±5 kNm) are equally near within rounding
// and the stronger one the nearer by 1e-14.
INSTANTIATE_TEST_SUITE_P(
    Curvas, EnvoltoriaCruzamentos,
    ::testing::Values(CasoCruzamentos{"assimétrica",
                                      {{300, 1e-13}, {200, 300}, {-2e-14, 400}, {-200, 300}, {-250, -1e-14},
                                       {-200, -300}, {1e-14, -500}, {200, -300}, {300, 1e-13}},
                                      250, 400},
                      CasoCruzamentos{"empate, maior primeiro",
                                      {{300, 0}, {5 - 1e-14, 410}, {-5, 400},
                                       {-300, 0}, {-5, -420}, {5, -450}, {300, 0}},
                                      300, 400},
                      CasoCruzamentos{"empate, maior depois",
                                      {{300, 0}, {5, 400}, {-5 + 1e-14, 410},
                                       {-300, 0}, {-5, -450}, {5, -420}, {300, 0}},
                                      300, 400}));

} // namespace

namespace {

// The resistant envelope takes its moments where the curve crosses the axes.
// On a symmetric curve the two crossings of an axis differ by rounding only,
// and which of them is nearer 0 then depends on where the section lies (the
// 20 × 50 moved 1e6 cm away traced the envelope mirrored). Within rounding it
// is a tie, and the envelope takes the magnitude, whatever the noise.
TEST(PilarPadrao, ResistantEnvelopeDoesNotHangOnRoundingAtTheCrossings)
{
    const auto elipse = [](double ruido0, double ruido1) -> ServicoCurvaInteracao {
        return [=](const EstadoAnalise&, double, RelatorioProcessamento&) {
            CurvaInteracao c;
            c.obtida = true;
            for (int i = 0; i <= 72; ++i) {
                const double t = i * 2 * std::numbers::pi / 72;
                c.pontos.push_back({300 * std::cos(t), -500 * std::sin(t)});
            }
            c.pontos[18].x = ruido0; // first crossing of the y axis, My = −500
            c.pontos[54].x = ruido1; // second one, My = +500
            return c;
        };
    };
    const int n = 20;
    for (auto [a, b] : {std::pair{1e-12, -1e-13}, {-1e-13, 1e-12}, {0.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << a << ", " << b);
        RelatorioMemoria rel;
        const auto r = MetodoPilarPadrao(teste::Pilar50x20(), Dados1200(MetodoAproximado::RigidezAproximada), rel,
                                         elipse(a, b));
        ASSERT_TRUE(r.concluido);
        ASSERT_EQ(r.envRes.size(), 4u * n + 1);
        EXPECT_NEAR(r.envRes.front().x, 300, 1e-9);
        EXPECT_NEAR(r.envRes[n].y, 500, 1e-9); // a magnitude, whichever crossing rounding favours
    }
}

} // namespace

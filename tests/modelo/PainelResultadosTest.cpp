/*
 * Tests of the result panel's texts and drawing: labels built from a deformation state or from
 * ready values, bar strain and force grids that follow the entry grids row for row, and the square
 * view extent with the neutral line drawn across it. The label tests look each label up by name,
 * falling back to a marker text when it is absent. The grid tests build entry grids with a header
 * row and a blank last row, as the screens hold them. The extent tests pass the same ExtensaoVista
 * through LinhaNeutraVista, which may grow it.
 */
#include "calculos/PainelResultados.h"

#include "SecaoTeste.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kodravin;

// Builds an entry grid: a header of "t" in every column, the given rows, then a blank row of empty
// strings. The last row checks that blank entries come out blank.
GradeTextos Grade(std::vector<std::vector<std::string>> itens, std::size_t colunas)
{
    GradeTextos g{std::vector<std::string>(colunas, "t")};
    for (auto& i : itens) g.push_back(std::move(i));
    g.emplace_back(colunas);
    return g;
}

TEST(PainelResultados, LabelsCarryTheirCaptionAndTheValueRoundedToTwoDecimals)
{
    EstadoAnalise e;
    e.deformacao.RCC = 123.456;
    e.deformacao.DEFC = -0.0035;
    e.deformacao.XH = 17.5;
    // The two moments 30 and 40 give the resultant M of 50 shown in its label.
    const auto r = PainelResultados(e.deformacao, 30, 40, 0);
    ASSERT_EQ(r.size(), 14u);
    const auto texto = [&](const std::string& nome) {
        for (const auto& l : r)
            if (l.nome == nome) return l.texto;
        return std::string("?");
    };
    EXPECT_EQ(texto("txtRcc"), "Rcc (kN): 123.46");
    EXPECT_EQ(texto("txtM"), "M (kNm): 50"); // √(30² + 40²)
    EXPECT_EQ(texto("txtky"), "ky (1/km): 20"); // 0.0035 / 17.5 = 2e-4 1/cm = 20 1/km
    EXPECT_EQ(texto("txtDefc"), "  cc (‰): -3.5");
    EXPECT_EQ(texto("txtAngulo"), "Ângulo LN (º): 0");
    // Every caption in the legend list ends with a colon.
    for (const auto& l : LegendasPainel()) EXPECT_EQ(l.texto.back(), ':') << l.nome;
}

TEST(PainelResultados, BarGridsFollowTheEntryGridsAndReadNoStrainBeyondTheState)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    e.modelo.NPASSIVA = 2;
    // Two bars are prepared, so DEFS has exactly two strains; the grid's third bar has none.
    e.deformacao.DEFS = {0.001, -0.004};
    // The second bar by its area ("A.Q."), a third added after the preparation.
    const GradeTextos as = Grade({{"10", "0.8", "46", "4", "4"}, {"A.Q.", "2,5", "4", "4", "46"}, {"10", "1", "4", "8", "46"}}, 5);
    const GradeTextos p = GradeDefAcoP(e, as);
    ASSERT_EQ(p.size(), as.size());
    EXPECT_EQ(p[0], TitulosDefAcoP);
    EXPECT_EQ(p[1], (std::vector<std::string>{"P1", "46", "1", "16.8"})); // 0.8 · 21000 · 0.001
    EXPECT_EQ(p[2], (std::vector<std::string>{"P2", "4", "-4", "-108.7"})); // 2.5 · fyd
    // The third row lies past NPASSIVA, so its strain and force stay empty instead of reading
    // beyond DEFS.
    EXPECT_EQ(p[3], (std::vector<std::string>{"P3", "4", "", ""}));
    EXPECT_EQ(p[4], (std::vector<std::string>(4)));

    e.modelo.NATIVA = 2;
    e.deformacao.DEFP = {0.0002, 0.0003};
    const double epyd = e.materiais.EPYD;
    // The total strains are DEFP + DEFPN: 0.0002 + 0.005 = 5.2 ‰ for the first strand, and 0.0003
    // + (εpyd − 0.0003) = εpyd exactly for the second.
    e.deformacao.DEFPN = {0.005, epyd - 0.0003};
    const GradeTextos ap = Grade({{"12.7", "1", "45", "10", "5", "100"}, {"12.7", "1", "45", "10", "5", "100"}}, 6);
    const GradeTextos a = GradeDefAcoA(e, ap);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[1][0], "A1");
    EXPECT_EQ(a[1][3], "5");
    EXPECT_EQ(a[1][4], "104"); // Ep · 5.2 ‰ · 1 cm², below εpyd
    EXPECT_EQ(a[2][4], "148.7"); // at εpyd: fpyd · Ap = 171/1.15
}

TEST(PainelResultados, SquareExtentWidensTheNarrowSide)
{
    const struct {
        std::vector<PontoXY> pontos;
        ExtensaoVista esperada;
    } casos[] = {
        {{{0, 0}, {20, 0}, {20, 60}, {0, 60}}, {-20, 40, 0, 60}},
        {{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, {0, 30, 0, 30}},
        {{{0, 0}, {60, 0}, {60, 20}}, {0, 60, -20, 40}},
    };
    for (const auto& c : casos) {
        // The narrow side grows by half the difference on each side of its centre: the 20 × 60
        // rectangle has x centre 10 and becomes −20…40.
        const ExtensaoVista r = ExtensaoQuadrada(c.pontos, {});
        EXPECT_EQ(r.xmin, c.esperada.xmin);
        EXPECT_EQ(r.xmax, c.esperada.xmax);
        EXPECT_EQ(r.ymin, c.esperada.ymin);
        EXPECT_EQ(r.ymax, c.esperada.ymax);
    }
}

TEST(PainelResultados, NeutralLineLiesXHBelowTheHighestPointAcrossTheChart)
{
    EstadoAnalise e;
    teste::Retangulo(e, 20, 60);
    ExtensaoVista ext{-20, 40, 0, 60};
    // θ = 0: horizontal at 60 − 15.
    auto l = LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, 0, 15, ext);
    EXPECT_EQ(l[0].x, -20);
    EXPECT_EQ(l[1].x, 40);
    EXPECT_DOUBLE_EQ(l[0].y, 45);
    EXPECT_DOUBLE_EQ(l[1].y, 45);
    // Below the section the extent grows downwards to show it, and widens by
    // half the growth on each side to stay square: 80 × 80.
    l = LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, 0, 80, ext);
    // XH 80 puts the line at 60 − 80 = −20, 20 below the extent: ymin takes −20, and x grows by 10
    // on each side, from −20…40 to −30…50.
    EXPECT_DOUBLE_EQ(ext.ymin, -20);
    EXPECT_EQ(ext.ymax, 60);
    EXPECT_DOUBLE_EQ(ext.xmin, -30);
    EXPECT_DOUBLE_EQ(ext.xmax, 50);
    EXPECT_DOUBLE_EQ(l[0].x, -30);
    EXPECT_DOUBLE_EQ(l[0].y, -20);
    // θ = 45°: the highest turned point is (0, 60); the line passes through
    // (0 + 10·sin 45°, 60 − 10·cos 45°) with slope 1.
    ext = {-20, 40, 0, 60};
    l = LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, 45, 10, ext);
    const double px = 10 / std::sqrt(2.0), py = 60 - 10 / std::sqrt(2.0);
    // A slope-1 line through (px, py) gives y = py + (x − px) at the chart's ends x = −20 and 40.
    EXPECT_NEAR(l[0].y, py + (-20 - px), 1e-9);
    EXPECT_NEAR(l[1].y, py + (40 - px), 1e-9);
    // Its foot lies inside the section's square: the extent stays 60 × 60,
    // though the line's right end (y ≈ 92.9) lies above it.
    EXPECT_EQ(ext.xmin, -20);
    EXPECT_EQ(ext.xmax, 40);
    EXPECT_EQ(ext.ymin, 0);
    EXPECT_EQ(ext.ymax, 60);
    // θ = 90°: vertical, spanning the extent's height.
    ext = {-20, 40, 0, 60};
    l = LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, 90, 5, ext);
    EXPECT_NEAR(l[0].x, l[1].x, 1e-9);
    EXPECT_EQ(l[0].y, 0);
    EXPECT_EQ(l[1].y, 60);
}

TEST(PainelResultados, TheViewStaysSquareWhateverTheNeutralLine)
{
    EstadoAnalise e;
    teste::Retangulo(e, 20, 50);
    // The angles include negative, past 90° and near-vertical cases, and XH 400 lies far below the
    // section, so the extent must grow and stay square in each.
    for (const double angulo : {0.0, 30.0, 45.0, 60.0, 89.0, 90.0, 135.0, -30.0}) {
        for (const double XH : {5.0, 25.0, 80.0, 400.0}) {
            SCOPED_TRACE(testing::Message() << angulo << "° XH " << XH);
            ExtensaoVista ext = ExtensaoQuadrada({{0, 0}, {20, 0}, {20, 50}, {0, 50}}, {});
            LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, angulo, XH, ext);
            EXPECT_NEAR(ext.xmax - ext.xmin, ext.ymax - ext.ymin, 1e-9);
            // The section stays inside.
            EXPECT_LE(ext.xmin, 0);
            EXPECT_GE(ext.xmax, 20);
            EXPECT_LE(ext.ymin, 0);
            EXPECT_GE(ext.ymax, 50);
        }
    }
}

} // namespace

TEST(PainelResultados, FromValuesWithTheWindowsAngleLabel)
{
    ValoresPainel v;
    v.M = 5;
    v.Mx = 3;
    v.My = -4;
    v.angulo = 90;
    v.DEFC = -0.0035;
    // ANGULO_MXMY relabels the angle: it appears as txtAnguloLN with the caption "Ângulo (º)", and
    // no txtAngulo label is produced.
    const auto rotulos = PainelResultados(v, ANGULO_MXMY);
    ASSERT_EQ(rotulos.size(), 14u);
    const auto texto = [&](const std::string& nome) {
        for (const auto& r : rotulos)
            if (r.nome == nome) return r.texto;
        return std::string("ausente");
    };
    EXPECT_EQ(texto("txtAnguloLN"), "Ângulo (º): 90");
    EXPECT_EQ(texto("txtAngulo"), "ausente");
    EXPECT_EQ(texto("txtMy"), "My (kNm): -4");
    EXPECT_EQ(texto("txtDefc"), "  cc (‰): -3.5");
    EXPECT_EQ(LegendasPainel(ANGULO_MXMY)[11].texto, "Ângulo (º):");
}

TEST(PainelResultados, GridWithoutNameColumn)
{
    // Each row loses its first cell and the header is replaced by the one given; the blank row
    // keeps three empty cells.
    const GradeTextos g =
        SemColunaNome({TitulosDefAcoP, {"P1", "4", "-2", "-50"}, {"", "", "", ""}}, TitulosDefAcoPSemNome);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0], TitulosDefAcoPSemNome);
    EXPECT_EQ(g[1], (std::vector<std::string>{"4", "-2", "-50"}));
    EXPECT_EQ(g[2].size(), 3u);
}

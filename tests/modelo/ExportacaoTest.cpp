/*
 * Checks the fixed-width text of exported diagrams. Numero24 writes any double in 24 characters,
 * and each diagram export writes a header of its labels, then one line per finite point with each
 * value preceded by "*".
 */
#include "calculos/Exportacao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace kodravin;

namespace {

TEST(Exportacao, NumbersTakeTwentyFourCharactersWithSeventeenDigits)
{
    // Digits of the nearest doubles (exact decimal expansions): 0.1 = 0.1000000000000000055…, 1/3 = 0.33333333333333331483…,
    // 1e-300 = 1.000000000000000025…e-300,
    // the smallest subnormal 2^-1074 = 4.9406564584124654…e-324.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {150, " 1.5000000000000000E+002"},
        {-0.25, "-2.5000000000000000E-001"},
        {0.0, " 0.0000000000000000E+000"},
        {-0.0, " 0.0000000000000000E+000"},
        {0.1, " 1.0000000000000001E-001"},
        {1.0 / 3.0, " 3.3333333333333331E-001"},
        {1e-300, " 1.0000000000000000E-300"},
        {1e300, " 1.0000000000000001E+300"},
        {std::numeric_limits<double>::denorm_min(), " 4.9406564584124654E-324"},
    };
    for (const auto& c : casos) {
        const std::string s = Numero24(c.valor);
        EXPECT_EQ(s, c.texto);
        // The width holds from subnormals to 1e300, so columns always line up.
        EXPECT_EQ(s.size(), 24u);
    }
}

TEST(Exportacao, DiagramLinesHaveTheirFixedLengthAndSkipNonFinitePoints)
{
    const auto r = ExportacaoDiagrama("Força Normal (kN)", "Momento Fletor (kNm)",
                                      {{-0.25, 150}, {150, -0.25}, {NAN, 1}, {1, INFINITY}});
    std::istringstream linhas(r.texto);
    std::string linha;
    std::getline(linhas, linha);
    EXPECT_EQ(linha, "Força Normal (kN)    Momento Fletor (kNm)");
    std::getline(linhas, linha);
    EXPECT_EQ(linha, "*-2.5000000000000000E-001 * 1.5000000000000000E+002");
    // 51 characters: "*" plus 24, a space, then "*" plus 24.
    EXPECT_EQ(linha.size(), 51u);
    std::getline(linhas, linha);
    EXPECT_EQ(linha, "* 1.5000000000000000E+002 *-2.5000000000000000E-001");
    EXPECT_FALSE(std::getline(linhas, linha));
    EXPECT_EQ(r.omitidos, 2);

    // An empty point list still yields the header line with its newline.
    EXPECT_EQ(ExportacaoDiagrama("a", "b", {}).texto, "a    b\n");
}

TEST(Exportacao, MomentCurvatureLinesCarryBothComponents)
{
    const auto r = ExportacaoMomentoCurvatura("Curvatura (1/km)", "Momento Fletor (kNm)", {{1, 2}, {3, 4}},
                                              {{0.5, 2}, {-0.5, 4}});
    std::istringstream linhas(r.texto);
    std::string linha;
    std::getline(linhas, linha);
    EXPECT_EQ(linha, "Curvatura (1/km) - X  Curvatura (1/km) - Y  Momento Fletor (kNm)");
    std::getline(linhas, linha);
    // 77 characters: three fields of 25 joined by two spaces.
    EXPECT_EQ(linha.size(), 77u);
    // The X curvature comes from the first list, the Y curvature from the second list's point at
    // the same index, and the moment 2 from the first.
    EXPECT_EQ(linha, "* 1.0000000000000000E+000 * 5.0000000000000000E-001 * 2.0000000000000000E+000");
}

} // namespace

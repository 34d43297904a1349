/*
 * Tests the library's number and polygon helpers. The number helpers read, format, round and
 * re-separate decimal numbers under a chosen pair of separators. The polygon integrals take a
 * two-row vertex matrix and give area, centroid and second moments. The number tests change the
 * process-wide separators case by case through DefineLocalidade, so the fixture restores them
 * after each test. Polygons come from Poligono, and the vertex count passed to every integral is
 * the matrix's column count, closing vertex included.
 */
#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kodravin;

namespace {

// One parsing case: the text, the desktop's decimal mark, whether the text converts, the value
// expected, and the exact error text expected when it does not.
struct CasoNumero {
    const char* texto;
    char decimal;
    bool converte;
    double valor;
    const char* mensagem; // message of the conversion error
};

class Numeros : public ::testing::Test {
protected:
    // Puts back '.' as the decimal mark and ',' as the other, since each case in these tests
    // overwrites the shared separators.
    void TearDown() override { DefineLocalidade({'.', ','}); }
};

TEST_F(Numeros, VerificaFormatoAcceptsEitherSeparatorAndNothingElse)
{
    // VERIFICAFORMATO reads either mark as the point on either desktop. A refused text is quoted
    // with its commas turned into points, so "1,234.5" is reported as "1.234.5". Results that are
    // not finite are refused too: nan, inf and the overflowing 1e999.
    const CasoNumero casos[] = {
        {"2.5", '.', true, 2.5, nullptr},
        {"2,5", '.', true, 2.5, nullptr},
        {" 2,5 ", '.', true, 2.5, nullptr},
        {"1e3", '.', true, 1000, nullptr},
        {"-1,5e2", '.', true, -150, nullptr},
        {"+7", '.', true, 7, nullptr},
        {"1,234.5", '.', false, 0, "\"1.234.5\" não é um número válido"},
        {"abc", '.', false, 0, "\"abc\" não é um número válido"},
        {"", '.', false, 0, "\"\" não é um número válido"},
        {"nan", '.', false, 0, "\"nan\" não é um número válido"},
        {"inf", '.', false, 0, "\"inf\" não é um número válido"},
        {"1e999", '.', false, 0, "\"1e999\" não é um número válido"},
        {"1e", '.', false, 0, "\"1e\" não é um número válido"},
        {"2,5", ',', true, 2.5, nullptr},
        {"2.5", ',', true, 2.5, nullptr},
        {"\t2,5  ", ',', true, 2.5, nullptr},
        {"-1,5e2", ',', true, -150, nullptr},
        {"1.000,5", ',', false, 0, "\"1.000.5\" não é um número válido"},
        {"abc", ',', false, 0, "\"abc\" não é um número válido"},
        {"", ',', false, 0, "\"\" não é um número válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " with decimal " + c.decimal);
        // The second mark is always the other of the two, so '.' pairs with ',' and ',' with '.'.
        DefineLocalidade({c.decimal, c.decimal == ',' ? '.' : ','});
        if (c.converte) {
            EXPECT_DOUBLE_EQ(VERIFICAFORMATO(c.texto), c.valor);
        } else {
            // A refused text must throw ErroConversao; a text that converts instead is recorded as
            // a test failure rather than escaping as an exception.
            try {
                VERIFICAFORMATO(c.texto);
                ADD_FAILURE() << "converted";
            } catch (const ErroConversao& e) {
                EXPECT_STREQ(e.what(), c.mensagem);
            }
        }
    }
}

// Unlike VERIFICAFORMATO, ConverteLocal takes only the given decimal mark and answers false
// instead of throwing. StrToInt trims spaces but throws on a fraction and on 99999999999, which is
// past the range of int.
TEST_F(Numeros, LocaleConversionRefusesTheOtherSeparator)
{
    double v = 0;
    EXPECT_FALSE(ConverteLocal("2.5", v, {',', '.'}));
    EXPECT_FALSE(ConverteLocal("2,5", v, {'.', ','}));
    EXPECT_TRUE(ConverteLocal("2,5", v, {',', '.'}));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(StrToInt(" 20 "), 20);
    EXPECT_THROW(StrToInt("2.0"), ErroConversao);
    EXPECT_THROW(StrToInt("99999999999"), ErroConversao);
}

// FormatoGeral keeps 15 significant digits, so 1/3 gives fifteen 3s. Very small or large values
// switch to an E exponent with no '+' and no leading zeros, e.g. 1.5e20 with ',' gives "1,5E20".
// Negative zero prints as "0".
TEST_F(Numeros, GeneralFormatUsesTheUsersSeparatorAndFifteenDigits)
{
    struct Caso {
        double valor;
        char decimal;
        const char* texto;
    } casos[] = {
        {0.0, '.', "0"},
        {-0.0, ',', "0"},
        {2.5, ',', "2,5"},
        {2.5, '.', "2.5"},
        {-150, '.', "-150"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {0.00001, '.', "1E-5"},
        {1.5e20, ',', "1,5E20"},
        {123456789012345.0, '.', "123456789012345"},
        {426666.67, '.', "426666.67"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatoGeral(c.valor, {c.decimal, c.decimal == ',' ? '.' : ','}), c.texto);
    }
}

// The plain form of a number: its 15 significant digits placed by hand
// around the point, no exponent whatever the size.
TEST_F(Numeros, DecimalFormatNeverWritesAnExponent)
{
    struct Caso {
        double valor;
        char decimal;
        const char* texto;
    } casos[] = {
        {0.00001, ',', "0,00001"},
        {0.00001, '.', "0.00001"},
        {-2.5e-7, ',', "-0,00000025"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {1.5e7, ',', "15000000"},
        {123.45, ',', "123,45"},
        {-150, '.', "-150"},
        {0.0, ',', "0"},
        {0.1 + 0.2, '.', "0.3"}, // 0.30000000000000004 to 15 digits
    };
    for (const auto& c : casos) {
        // Each expected text is parsed back with StrToFloat under the same separators and must
        // land within a relative 1e-14 of the value, which 15 digits allow.
        EXPECT_EQ(FormatoDecimal(c.valor, {c.decimal, c.decimal == ',' ? '.' : ','}), c.texto) << c.texto;
        // and it reads back as the same number, to 15 digits, on its own desktop
        EXPECT_NEAR(StrToFloat(c.texto, {c.decimal, c.decimal == ',' ? '.' : ','}), c.valor,
                    1e-14 * std::fabs(c.valor))
            << c.texto;
    }
}

// A text kept as written shows the user's separator: only a number written
// with the other mark changes, at that one character.
TEST_F(Numeros, TextShownInTheUsersSeparator)
{
    struct Caso {
        const char* texto;
        char decimal;
        const char* mostrado;
    } casos[] = {
        {"  4.2", ',', "  4,2"},
        {"16.0", ',', "16,0"},
        {"16.0", '.', "16.0"},
        {"0,7854", '.', "0.7854"},
        {"2,01063333333333", ',', "2,01063333333333"},
        {"1.5E-5", ',', "1,5E-5"},
        {"1E-5", ',', "1E-5"},
        {"A.Q.", ',', "A.Q."},
        {"A.Q.", '.', "A.Q."},
        {"1.234,5", ',', "1.234,5"}, // no number on either desktop
        {"1,234.5", '.', "1,234.5"},
        {"  X (cm)", ',', "  X (cm)"},
        {"", ',', ""},
    };
    // Texts that are not numbers, such as "A.Q." or "  X (cm)", and the empty text come back
    // unchanged; leading spaces are kept as typed.
    for (const auto& c : casos)
        EXPECT_EQ(TextoNoSeparador(c.texto, {c.decimal, c.decimal == ',' ? '.' : ','}), c.mostrado)
            << c.texto << " with decimal " << c.decimal;
}

TEST(Arredondamento, RoundsTiesToEvenAndNeverShowsMinusZero)
{
    struct Caso {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {426666.6666667, 2, 426666.67}, {-1.234, 2, -1.23}, {-0.001, 2, 0}, {12.34567, 4, 12.3457},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const double r = Arredonda(c.valor, c.casas);
        EXPECT_NEAR(r, c.esperado, 1e-12);
        EXPECT_FALSE(std::signbit(r) && r == 0);
    }
}

// Fills row 0 with the x values and row 1 with the y values; it does not close the outline, so
// each caller repeats the first vertex at the end.
TMatriz Poligono(std::initializer_list<std::pair<double, double>> pontos)
{
    TMatriz m(2);
    for (const auto& [x, y] : pontos) {
        m[0].push_back(x);
        m[1].push_back(y);
    }
    return m;
}

struct CasoPoligono {
    const char* nome;
    TMatriz p;
    // The second moments are expected about the global axes through the origin, not about the
    // centroid.
    double area, cgx, cgy, ix, iy, ixy; // about the global axes
};

// Hand values: rectangle b·h, A = bh, Ix = bh³/3 about its lower edge,
// Ixy = b²h²/4; triangles and the L from their parts.
TEST(IntegraisPoligono, ExactForAnyShapeAndOrientation)
{
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    // Rectangle 20 × 40 centred at the origin, turned by 30°: Ix' = Ix c² + Iy s², Ixy' = (Ix − Iy) s c.
    const double ixc = 20.0 * 64000 / 12, iyc = 40.0 * 8000 / 12;
    auto gira = [&](double x, double y) { return std::pair{x * c30 - y * s30, x * s30 + y * c30}; };
    const CasoPoligono casos[] = {
        {"rectangle", Poligono({{0, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}}), 800, 10, 20, 426666.6666666667,
         106666.6666666667, 160000},
        {"rectangle with a vertex mid-edge", Poligono({{0, 0}, {10, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}}), 800,
         10, 20, 426666.6666666667, 106666.6666666667, 160000},
        // Triangle apex (0,30), base −10…10: A = 300, ȳ = 10, Ix = b h³/12 = 20·27000/12, Iy = 2·(30·1000/12).
        {"triangle", Poligono({{10, 0}, {0, 30}, {-10, 0}, {10, 0}}), 300, 0, 10, 45000, 5000, 0},
        {"reduction polygon", Poligono({{60, 20}, {0, 30}, {30, 0}, {20, 20}, {40, 20}, {30, 10}, {60, 20}}), 450,
         27.037037037037, 19.62962962963, 185833.333333333, 412500, 229583.333333333},
        // L: 30 × 10 foot plus 10 × 20 leg above its left end.
        {"L-section", Poligono({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}}), 500,
         (300 * 15.0 + 200 * 5.0) / 500, (300 * 5.0 + 200 * 20.0) / 500, 30.0 * 1000 / 3 + (10.0 * 27000 - 10.0 * 1000) / 3,
         10.0 * 27000 / 3 + 20.0 * 1000 / 3, (900.0 / 2) * (100.0 / 2) + (100.0 / 2) * (900.0 - 100.0) / 2},
        {"rectangle turned by 30°",
         [&] {
             TMatriz m(2);
             for (auto [x, y] : {std::pair{-10.0, -20.0}, {10.0, -20.0}, {10.0, 20.0}, {-10.0, 20.0}, {-10.0, -20.0}}) {
                 auto [u, v] = gira(x, y);
                 m[0].push_back(u);
                 m[1].push_back(v);
             }
             return m;
         }(),
         800, 0, 0, ixc * c30 * c30 + iyc * s30 * s30, ixc * s30 * s30 + iyc * c30 * c30, (iyc - ixc) * s30 * c30},
        {"rectangle turned by 90°", Poligono({{0, 0}, {0, 20}, {-40, 20}, {-40, 0}, {0, 0}}), 800, -20, 10,
         106666.6666666667, 426666.6666666667, -160000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The count includes the repeated closing vertex, as the integrals expect.
        const int tam = static_cast<int>(c.p[0].size());
        // The area is checked to a relative tolerance, the centroid to 1e-9 and the second moments
        // to 1e-6 absolute. The same list must also pass as not degenerate.
        EXPECT_NEAR(AREA(c.p, tam), c.area, 1e-9 * c.area);
        EXPECT_NEAR(CGX(c.p, tam), c.cgx, 1e-9);
        EXPECT_NEAR(CGY(c.p, tam), c.cgy, 1e-9);
        const Centroide g = CentroidePoligono(c.p, tam);
        EXPECT_NEAR(g.x, c.cgx, 1e-9);
        EXPECT_NEAR(g.y, c.cgy, 1e-9);
        EXPECT_NEAR(INERCIAX(c.p, tam), c.ix, 1e-6);
        EXPECT_NEAR(INERCIAY(c.p, tam), c.iy, 1e-6);
        EXPECT_NEAR(PRODUTOINERCIA(c.p, tam), c.ixy, 1e-6);
        EXPECT_FALSE(PoligonoDegenerado(c.p, tam));
    }
}

// Walking the rectangle clockwise flips the sign of the area and of the product of inertia. The
// centroid and Ix, Iy still match the counter-clockwise rectangle: 10, 20, 426666.67 and
// 106666.67.
TEST(IntegraisPoligono, ClockwiseGivesNegativeAreaAndTrueSecondMoments)
{
    const TMatriz p = Poligono({{0, 0}, {0, 40}, {20, 40}, {20, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(AREA(p, 5), -800);
    EXPECT_DOUBLE_EQ(CGX(p, 5), 10);
    EXPECT_DOUBLE_EQ(CGY(p, 5), 20);
    EXPECT_NEAR(INERCIAX(p, 5), 426666.6666666667, 1e-6);
    EXPECT_NEAR(INERCIAY(p, 5), 106666.6666666667, 1e-6);
    EXPECT_NEAR(PRODUTOINERCIA(p, 5), -160000, 1e-6);
}

TEST(IntegraisPoligono, DegenerateShapesGiveFiniteValues)
{
    // Three collinear points enclose no area; the centroid must still be finite, and CGX gives 10,
    // the mean of 0, 10 and 20.
    const TMatriz colineares = Poligono({{0, 0}, {10, 0}, {20, 0}, {0, 0}});
    EXPECT_EQ(AREA(colineares, 4), 0);
    EXPECT_TRUE(PoligonoDegenerado(colineares, 4));
    EXPECT_TRUE(std::isfinite(CGX(colineares, 4)));
    EXPECT_TRUE(std::isfinite(CGY(colineares, 4)));
    EXPECT_DOUBLE_EQ(CGX(colineares, 4), 10);
    // No area: the mean of the vertices, the closing one counted once.
    EXPECT_DOUBLE_EQ(CentroidePoligono(colineares, 4).x, 10);
    EXPECT_DOUBLE_EQ(CentroidePoligono(colineares, 4).y, 0);

    // Two vertices are degenerate and give Ix of exactly 0, and an empty matrix gives an area of
    // exactly 0.
    const TMatriz dois = Poligono({{1, 2}, {3, 4}});
    EXPECT_TRUE(PoligonoDegenerado(dois, 2));
    EXPECT_EQ(INERCIAX(dois, 2), 0);
    EXPECT_TRUE(std::isfinite(CGX(dois, 2)));
    // A count beyond the matrix reads nothing outside it.
    EXPECT_TRUE(std::isfinite(AREA(dois, 100)));
    EXPECT_EQ(AREA(TMatriz{}, 5), 0);
}

// For CGTRIANGULOX and CGTRIANGULOY the expected centroid is the vertex mean: (10 + 0 − 10)/3 = 0
// and (0 + 30 + 0)/3 = 10.
TEST(IntegraisPoligono, TriangleHelpersCarryTheBoundarySigns)
{
    // Counter-clockwise unit right triangle (0,0),(1,0),(0,1): ∫∫y² = ∫∫x² = 1/12, ∫∫xy = 1/24.
    EXPECT_NEAR(INERCIATRIANGULOX(0, 0, 1, 0, 0, 1), -1.0 / 12, 1e-15);
    EXPECT_NEAR(INERCIATRIANGULOY(0, 0, 1, 0, 0, 1), 1.0 / 12, 1e-15);
    EXPECT_NEAR(PRODUTOINERCIATRIANGULO(0, 0, 1, 0, 0, 1), -1.0 / 24, 1e-15);
    EXPECT_NEAR(CGTRIANGULOX(10, 0, 0, 30, -10, 0), 0, 1e-15);
    EXPECT_NEAR(CGTRIANGULOY(10, 0, 0, 30, -10, 0), 10, 1e-15);
}

} // namespace

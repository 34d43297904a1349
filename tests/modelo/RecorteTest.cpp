#include "motor/Recorte.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

TMatriz Poligono(std::initializer_list<std::pair<double, double>> pontos)
{
    TMatriz m(2);
    for (const auto& [x, y] : pontos) {
        m[0].push_back(x);
        m[1].push_back(y);
    }
    return m;
}


// Rectangle 20 × 40 from the origin: the part above depth z is 20 × z over
// y = 40 − z … 40, so A = 20z, ȳ = 40 − z/2, Ix = 20(40³ − (40−z)³)/3,
// Iy = z·20³/3, Ixy = (20²/2)·(40² − (40−z)²)/2.
TEST(Recorte, RectangleCutAtSeveralDepthsAndStartingCorners)
{
    const TMatriz cantos[] = {
        Poligono({{0, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}}),
        Poligono({{20, 0}, {20, 40}, {0, 40}, {0, 0}, {20, 0}}),
        Poligono({{20, 40}, {0, 40}, {0, 0}, {20, 0}, {20, 40}}),
        Poligono({{0, 40}, {0, 0}, {20, 0}, {20, 40}, {0, 40}}),
    };
    for (const auto& r : cantos) {
        for (double z : {5.0, 10.0, 25.0, 39.0}) {
            SCOPED_TRACE(z);
            const double y0 = 40 - z;
            EXPECT_NEAR(AREAXLN(r, 5, z), 20 * z, 1e-9);
            EXPECT_NEAR(CGXLNACIMAX(r, 5, z), 10, 1e-9);
            EXPECT_NEAR(CGXLNACIMAY(r, 5, z), 40 - z / 2, 1e-9);
            EXPECT_NEAR(CGXLNABAIXOX(r, 5, z), 10, 1e-9);
            EXPECT_NEAR(CGXLNABAIXOY(r, 5, z), y0 / 2, 1e-9);
            EXPECT_NEAR(INERCIAXXLN(r, 5, z), 20 * (64000 - y0 * y0 * y0) / 3, 1e-6);
            EXPECT_NEAR(INERCIAYXLN(r, 5, z), z * 8000 / 3, 1e-6);
            EXPECT_NEAR(PRODUTOINERCIAXLN(r, 5, z), 200 * (1600 - y0 * y0) / 2, 1e-6);
        }
    }
}

TEST(Recorte, LineAboveOrBelowThePolygon)
{
    const TMatriz r = Poligono({{0, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}});
    EXPECT_EQ(AREAXLN(r, 5, -1), 0);
    EXPECT_EQ(CGXLNACIMAX(r, 5, -1), 0);
    EXPECT_EQ(INERCIAXXLN(r, 5, -1), 0);
    EXPECT_DOUBLE_EQ(CGXLNABAIXOX(r, 5, -1), 10);
    EXPECT_DOUBLE_EQ(CGXLNABAIXOY(r, 5, -1), 20);
    // At the top and at the bottom the part encloses nothing: area 0, centroid 0, no NaN.
    EXPECT_EQ(AREAXLN(r, 5, 0), 0);
    EXPECT_EQ(CGXLNACIMAY(r, 5, 0), 0);
    EXPECT_EQ(CGXLNABAIXOY(r, 5, 40), 0);
    for (double z : {40.0, 50.0}) {
        EXPECT_DOUBLE_EQ(AREAXLN(r, 5, z), 800);
        EXPECT_DOUBLE_EQ(CGXLNACIMAY(r, 5, z), 20);
        EXPECT_NEAR(INERCIAXXLN(r, 5, z), 426666.6666666667, 1e-6);
        EXPECT_NEAR(PRODUTOINERCIAXLN(r, 5, z), 160000, 1e-6);
    }
    EXPECT_EQ(CGXLNABAIXOX(r, 5, 50), 0);
}

TEST(Recorte, ClockwiseKeepsItsSign)
{
    const TMatriz r = Poligono({{0, 0}, {0, 40}, {20, 40}, {20, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(AREAXLN(r, 5, 10), -200);
    EXPECT_DOUBLE_EQ(CGXLNACIMAY(r, 5, 10), 35);
}

TEST(Recorte, OtherShapes)
{
    // Channel cut below its flange tips: two 10 × 20 pieces at x 0…10 and 50…60.
    const TMatriz canal = Poligono({{0, 0}, {60, 0}, {60, 50}, {50, 50}, {50, 10}, {10, 10}, {10, 50}, {0, 50}, {0, 0}});
    PoligonoRecortado p;
    RecortePoligono(Lado::ACIMA, canal, 9, 20, p);
    EXPECT_EQ(p.VALORES, 9);
    EXPECT_NEAR(AREAXLN(canal, 9, 20), 400, 1e-9);
    EXPECT_NEAR(CGXLNACIMAY(canal, 9, 20), 40, 1e-9);
    EXPECT_NEAR(CGXLNACIMAX(canal, 9, 20), 30, 1e-9);

    // Square on a corner cut through two vertices: upper triangle of base 40 and height 20.
    const TMatriz losango = Poligono({{0, -20}, {20, 0}, {0, 20}, {-20, 0}, {0, -20}});
    RecortePoligono(Lado::ACIMA, losango, 5, 20, p);
    EXPECT_EQ(p.VALORES, 6);
    EXPECT_NEAR(AREAXLN(losango, 5, 20), 400, 1e-9);
    EXPECT_NEAR(CGXLNACIMAY(losango, 5, 20), 20.0 / 3, 1e-9);
    EXPECT_NEAR(CGXLNABAIXOY(losango, 5, 20), -20.0 / 3, 1e-9);

    // Triangle with its apex on top: the part above y = 20 is the triangle (0,20),(10,20),(0,30).
    const TMatriz tri = Poligono({{0, 0}, {30, 0}, {0, 30}, {0, 0}});
    RecortePoligono(Lado::ACIMA, tri, 4, 10, p);
    EXPECT_EQ(p.VALORES, 4);
    EXPECT_NEAR(AREAXLN(tri, 4, 10), 50, 1e-9);
    EXPECT_NEAR(CGXLNACIMAX(tri, 4, 10), 10.0 / 3, 1e-9);
    EXPECT_NEAR(CGXLNACIMAY(tri, 4, 10), 70.0 / 3, 1e-9);
    RecortePoligono(Lado::ABAIXO, tri, 4, 10, p);
    EXPECT_EQ(p.VALORES, 5);
    // Below: trapezoid area 450 − 50 = 400, ȳ from moments: (450·10 − 50·70/3)/400.
    EXPECT_NEAR(CGXLNABAIXOY(tri, 4, 10), (4500 - 3500.0 / 3) / 400, 1e-9);
}

} // namespace

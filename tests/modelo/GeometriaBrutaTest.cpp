#include "motor/GeometriaBruta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kodravin;

namespace {

constexpr double PI = 3.14159265358979323846;

struct Ponto {
    double x, y;
};

// Closed list as the section window builds it.
void DefineSecao(EstadoAnalise& e, const std::vector<Ponto>& pontos)
{
    e.modelo.SECAOT = TMatriz(2);
    for (const auto& p : pontos) {
        e.modelo.SECAOT[0].push_back(p.x);
        e.modelo.SECAOT[1].push_back(p.y);
    }
    e.modelo.SECAOT[0].push_back(pontos.front().x);
    e.modelo.SECAOT[1].push_back(pontos.front().y);
    e.modelo.NSEC = static_cast<int>(e.modelo.SECAOT[0].size());
}

std::vector<Ponto> Invertida(std::vector<Ponto> p) { return {p.rbegin(), p.rend()}; }

std::vector<Ponto> Girada(const std::vector<Ponto>& p, double graus)
{
    const double a = graus * PI / 180;
    std::vector<Ponto> r;
    for (const auto& q : p) r.push_back({q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)});
    return r;
}

// Centroidal properties of a union of axis-parallel rectangles by the
// parallel-axis theorem: an independent route to the polygon integrals.
struct Retangulo {
    double x0, y0, b, h;
};
struct Esperado {
    double a, xcg, ycg, ix, iy, ixy;
};
Esperado Composta(const std::vector<Retangulo>& partes)
{
    Esperado r{};
    for (const auto& p : partes) {
        const double a = p.b * p.h;
        r.a += a;
        r.xcg += a * (p.x0 + p.b / 2);
        r.ycg += a * (p.y0 + p.h / 2);
    }
    r.xcg /= r.a;
    r.ycg /= r.a;
    for (const auto& p : partes) {
        const double a = p.b * p.h, dx = p.x0 + p.b / 2 - r.xcg, dy = p.y0 + p.h / 2 - r.ycg;
        r.ix += p.b * p.h * p.h * p.h / 12 + a * dy * dy;
        r.iy += p.h * p.b * p.b * p.b / 12 + a * dx * dx;
        r.ixy += a * dx * dy;
    }
    return r;
}

// Mohr's circle: the largest second moment over all directions.
double MaiorMomento(const Esperado& e)
{
    return (e.ix + e.iy) / 2 + std::hypot((e.ix - e.iy) / 2, e.ixy);
}
double MomentoNaDirecao(const PropriedadesBrutas& b, double graus)
{
    const double t = 2 * graus * PI / 180;
    return (b.IXB + b.IYB) / 2 + (b.IXB - b.IYB) / 2 * std::cos(t) - b.IXYB * std::sin(t);
}

void ConfereGeometria(const PropriedadesBrutas& b, const Esperado& e)
{
    const double escala = std::max(std::fabs(e.ix), std::fabs(e.iy));
    EXPECT_NEAR(b.AB, e.a, 1e-9 * e.a);
    EXPECT_NEAR(b.XCGB, e.xcg, 1e-9);
    EXPECT_NEAR(b.YCGB, e.ycg, 1e-9);
    EXPECT_NEAR(b.IXB, e.ix, 1e-9 * escala);
    EXPECT_NEAR(b.IYB, e.iy, 1e-9 * escala);
    EXPECT_NEAR(b.IXYB, e.ixy, 1e-9 * escala);
    // The principal axis nearest x carries an extreme moment (the largest or the
    // smallest), and under a moment about x the stress Mx·(Iy·y − Ixy·x)/(Ix·Iy − Ixy²)
    // vanishes on y = (Ixy/Iy)·x.
    const double m = MomentoNaDirecao(b, b.ANGB);
    const double meio = (e.ix + e.iy) / 2;
    EXPECT_NEAR(std::fabs(m - meio), MaiorMomento(e) - meio, 1e-9 * escala);
    EXPECT_GE(b.ANGB, -45);
    EXPECT_LE(b.ANGB, 45);
    EXPECT_NEAR(b.ANGLNB, std::atan(e.ixy / e.iy) * 180 / PI, 1e-7);
}

struct CasoSecao {
    const char* nome;
    std::vector<Ponto> pontos;
    Esperado esperado;
    double ymax, h, angb;
};

std::vector<CasoSecao> Casos()
{
    const std::vector<Ponto> ret = {{0, 0}, {20, 0}, {20, 40}, {0, 40}};
    // T: flange 60 × 10 on top of a web 20 × 40 centred under it.
    const std::vector<Ponto> te = {{20, 0}, {40, 0}, {40, 40}, {60, 40}, {60, 50}, {0, 50}, {0, 40}, {20, 40}};
    const Esperado eTe = Composta({{0, 40, 60, 10}, {20, 0, 20, 40}});
    // L: a leg 10 × 40 and a foot 30 × 10 to its right.
    const std::vector<Ponto> ele = {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    const Esperado eEle = Composta({{0, 0, 10, 40}, {10, 0, 30, 10}});
    const Esperado eRet = Composta({{0, 0, 20, 40}});
    // Right triangles: Ix = b·h³/36, Iy = h·b³/36, Ixy = −b²·h²/72 with the right angle at the origin.
    const Esperado triAlto = {400, 20.0 / 3, 40.0 / 3, 20 * 64000.0 / 36, 40 * 8000.0 / 36, -400 * 1600.0 / 72};
    const Esperado triLargo = {400, 40.0 / 3, 20.0 / 3, 40 * 8000.0 / 36, 20 * 64000.0 / 36, -400 * 1600.0 / 72};

    // A rectangle turned by θ: Ix = Iu·cos²θ + Iv·sin²θ, Iy = Iu·sin²θ + Iv·cos²θ,
    // Ixy = (Iv − Iu)·sin 2θ / 2, about the centroid, which turns with it.
    auto retGirado = [&](double graus) {
        const double t = graus * PI / 180, iu = eRet.ix, iv = eRet.iy;
        const double c = std::cos(t), s = std::sin(t);
        return Esperado{800, 10 * c - 20 * s, 10 * s + 20 * c, iu * c * c + iv * s * s, iu * s * s + iv * c * c,
                        (iv - iu) * std::sin(2 * t) / 2};
    };
    auto extremos = [](const std::vector<Ponto>& p, double& topo, double& altura) {
        double lo = p[0].y;
        topo = p[0].y;
        for (const auto& q : p) {
            topo = std::max(topo, q.y);
            lo = std::min(lo, q.y);
        }
        altura = topo - lo;
    };
    std::vector<CasoSecao> casos = {
        {"retangulo", ret, eRet, 40, 40, 0},
        {"retangulo horario", Invertida(ret), eRet, 40, 40, 0},
        {"retangulo largo", {{0, 0}, {40, 0}, {40, 20}, {0, 20}}, Composta({{0, 0, 40, 20}}), 20, 20, 0},
        {"triangulo alto", {{0, 0}, {20, 0}, {0, 40}}, triAlto, 40, 40, 16.845},
        {"triangulo largo", {{0, 0}, {40, 0}, {0, 20}}, triLargo, 20, 20, -16.845},
        {"T", te, eTe, 50, 50, 0},
        {"T horario", Invertida(te), eTe, 50, 50, 0},
        {"L", ele, eEle, 40, 40, std::nan("")},
        {"L horario", Invertida(ele), eEle, 40, 40, std::nan("")},
    };
    for (double graus : {30.0, 60.0, 120.0, -75.0}) {
        CasoSecao c{"retangulo girado", Girada(ret, graus), retGirado(graus), 0, 0, std::remainder(graus, 90.0)};
        extremos(c.pontos, c.ymax, c.h);
        casos.push_back(c);
    }
    return casos;
}

TEST(GeometriaBruta, PropertiesOfSectionsInEitherOrientation)
{
    for (const auto& c : Casos()) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.angb));
        EstadoAnalise e;
        e.parametros.TOLERANCIA = 1e-5;
        DefineSecao(e, c.pontos);
        ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
        ConfereGeometria(e.brutas, c.esperado);
        EXPECT_NEAR(e.brutas.YMAX, c.ymax, 1e-12);
        EXPECT_NEAR(e.brutas.H, c.h, 1e-12);
        EXPECT_NEAR(e.brutas.YMIN, c.ymax - c.h, 1e-12);
        if (!std::isnan(c.angb)) {
            EXPECT_NEAR(e.brutas.ANGB, c.angb, 1e-3);
        }
    }
}

// The figures the section window shows for the 20 × 40 rectangle and the tall triangle.
TEST(GeometriaBruta, RoundedValuesOfTheWorkedExamples)
{
    EstadoAnalise e;
    DefineSecao(e, {{0, 0}, {20, 0}, {0, 40}});
    ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
    EXPECT_NEAR(e.brutas.IXB, 35555.56, 0.005);
    EXPECT_NEAR(e.brutas.IXYB, -8888.89, 0.005);
    EXPECT_NEAR(e.brutas.ANGB, 16.85, 0.005);
    EXPECT_NEAR(e.brutas.ANGLNB, -45, 1e-9);
}

// A square has the same second moment in every direction: no axis is
// preferred, whatever the tolerance of the settings (0 before any analysis
// has copied it) and wherever the square lies. A rectangle 1 % off square
// keeps its own axis: the 30° of the turn (closed form: the principal axes
// of a rectangle are its sides).
TEST(GeometriaBruta, IsotropicSectionKeepsTheXAxis)
{
    for (double tolerancia : {0.0, 1e-5, 0.01})
        for (double x0 : {0.0, 1e4, 1e6}) {
            SCOPED_TRACE(testing::Message() << tolerancia << " " << x0);
            EstadoAnalise e;
            e.parametros.TOLERANCIA = tolerancia;
            std::vector<Ponto> q = Girada({{-15, -15}, {15, -15}, {15, 15}, {-15, 15}}, 30);
            for (auto& p : q) p = {p.x + x0, p.y - x0};
            DefineSecao(e, q);
            ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
            EXPECT_EQ(e.brutas.ANGB, 0);
            EXPECT_NEAR(e.brutas.ANGLNB, 0, 1e-9);

            DefineSecao(e, Girada({{-15.15, -15}, {15.15, -15}, {15.15, 15}, {-15.15, 15}}, 30));
            ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
            EXPECT_NEAR(e.brutas.ANGB, 30, 1e-6);
        }
}

TEST(GeometriaBruta, DegeneratePolygonIsRefusedAndChangesNothing)
{
    const std::vector<std::vector<Ponto>> casos = {
        {{0, 0}, {10, 10}, {30, 30}},       // collinear
        {{0, 0}, {0.1, 0.2}, {0.3, 0.6}},   // collinear, inexact in binary
        {{5, 5}, {5, 5}, {5, 5}},           // one point
        {{0, 0}, {20, 0}},                  // two vertices
    };
    for (const auto& pontos : casos) {
        EstadoAnalise e;
        e.brutas.AB = 123;
        e.brutas.YMAX = 7;
        DefineSecao(e, pontos);
        EXPECT_EQ(GeometriaBruta(e), ResultadoGeometria::Degenerada);
        EXPECT_EQ(e.brutas.AB, 123);
        EXPECT_EQ(e.brutas.YMAX, 7);
    }
    EstadoAnalise vazio;
    EXPECT_EQ(GeometriaBruta(vazio), ResultadoGeometria::Degenerada);
}

} // namespace

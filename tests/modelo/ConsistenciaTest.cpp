#include "motor/Consistencia.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"
#include "motor/EntradaTextos.h"
#include "motor/GeometriaBruta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace kodravin;

TMatriz Poligono(const std::vector<std::pair<double, double>>& pontos)
{
    TMatriz s(2);
    for (const auto& [x, y] : pontos) {
        s[0].push_back(x);
        s[1].push_back(y);
    }
    s[0].push_back(pontos.front().first);
    s[1].push_back(pontos.front().second);
    return s;
}

// A sound outline checked again is answered from the vertices it had: a
// vertex moved since (the same count, the same list otherwise) is checked
// afresh, whether the move spoils the outline or not.
TEST(Consistencia, AnOutlineCheckedAgainIsJudgedByItsVerticesNow)
{
    TMatriz s = Poligono({{0, 0}, {20, 0}, {20, 50}, {0, 50}});
    const int n = static_cast<int>(s[0].size());
    EXPECT_EQ(VerificaPoligono(s, n), "");
    EXPECT_EQ(VerificaPoligono(s, n), "");
    s[0][2] = -20; // (−20, 50): the edges 2 and 4 cross
    EXPECT_NE(VerificaPoligono(s, n).find("se cruzam"), std::string::npos);
    s[0][2] = 20;
    EXPECT_EQ(VerificaPoligono(s, n), "");
    s[1][3] = 1e9; // far from the origin
    EXPECT_NE(VerificaPoligono(s, n).find("longe demais da origem"), std::string::npos);
    s[1][3] = 50;
    s[0][1] = 30; // still sound
    EXPECT_EQ(VerificaPoligono(s, n), "");
    s[0][1] = 20;
    s[0][3] = 25; // the edge from (25, 50) back to (0, 0) crosses the right side
    EXPECT_NE(VerificaPoligono(s, n), "");
}

// Simple polygons pass however they are typed; the refusals of crossing
// polygons are in EntradasRuins.h.
TEST(Consistencia, SimplePolygonsPass)
{
    const struct {
        const char* caso;
        std::vector<std::pair<double, double>> pontos;
    } casos[] = {
        {"rectangle", {{0, 0}, {20, 0}, {20, 50}, {0, 50}}},
        {"clockwise rectangle", {{0, 0}, {0, 50}, {20, 50}, {20, 0}}},
        {"L", {{0, 0}, {45, 0}, {45, 15}, {15, 15}, {15, 45}, {0, 45}}},
        {"vertex typed twice in a row", {{0, 0}, {20, 0}, {20, 0}, {20, 50}, {0, 50}}},
        {"vertex in the middle of an edge", {{0, 0}, {10, 0}, {20, 0}, {20, 50}, {0, 50}}},
        {"far from the origin", {{1e6, 1e6}, {1e6 + 20, 1e6}, {1e6 + 20, 1e6 + 50}, {1e6, 1e6 + 50}}},
        {"triangle", {{10, 0}, {0, 30}, {-10, 0}}},
    };
    for (const auto& c : casos) {
        const TMatriz s = Poligono(c.pontos);
        EXPECT_EQ(VerificaPoligono(s, static_cast<int>(s[0].size())), "") << c.caso;
    }
}

// The 100 × 100 box with a 60 × 60 hole, typed as one outline with a
// zero-width cut along y = 50 from the left face to the hole.
const std::vector<std::pair<double, double>> CAIXA = {{0, 0},   {100, 0},  {100, 100}, {0, 100},
                                                      {0, 50},  {20, 50},  {20, 80},   {80, 80},
                                                      {80, 20}, {20, 20},  {20, 50},   {0, 50}};

std::vector<std::pair<double, double>> Invertida(std::vector<std::pair<double, double>> p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// A ring of 16 sides, outer radius 50, inner 30, cut along the x axis: the
// outer circle counter-clockwise from (50, 0) round to (50, 0), into the
// hole, the inner circle clockwise, back out along the same line.
std::vector<std::pair<double, double>> Anel()
{
    std::vector<std::pair<double, double>> p;
    for (int k = 0; k <= 16; ++k) p.emplace_back(50 * std::cos(k % 16 * M_PI / 8), 50 * std::sin(k % 16 * M_PI / 8));
    for (int k = 0; k <= 16; ++k) p.emplace_back(30 * std::cos(k % 16 * M_PI / 8), -30 * std::sin(k % 16 * M_PI / 8));
    return p;
}

// A hollow section typed as one outline: each pair of edges that run over
// each other in opposite directions is the cut to a hole, and the outline may
// pass twice through the cut's ends; the gross properties are the box's less
// the holes'. By hand: the box 100⁴/12 − 60⁴/12 = 7253333.33 cm⁴ about both
// axes (A = 6400 cm²); the box 100 × 60 with two 30 × 20 holes centred at
// x = 25 and 75, y = 30: A = 4800, Ix = 100·60³/12 − 2·30·20³/12 = 1760000,
// Iy = 60·100³/12 − 2·(20·30³/12 + 600·25²) = 4160000.
TEST(Consistencia, HollowSectionsTypedAsOneOutlinePass)
{
    const struct {
        const char* caso;
        std::vector<std::pair<double, double>> pontos;
        double area, ix, iy;
    } casos[] = {
        {"box with the cut at mid-height", CAIXA, 6400, 7253333.333333, 7253333.333333},
        {"the same typed clockwise", Invertida(CAIXA), 6400, 7253333.333333, 7253333.333333},
        {"started inside the hole",
         {{20, 50}, {20, 80}, {80, 80}, {80, 20}, {20, 20}, {20, 50}, {0, 50}, {0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}},
         6400, 7253333.333333, 7253333.333333},
        {"cut from a corner",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {20, 20}, {20, 80}, {80, 80}, {80, 20}, {20, 20}},
         6400, 7253333.333333, 7253333.333333},
        // The cut's inner side split by a vertex halfway: the two sides overlap stretch by stretch.
        {"cut with a vertex on one side",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {10, 50}, {20, 50}, {20, 80}, {80, 80}, {80, 20}, {20, 20}, {20, 50}, {0, 50}},
         6400, 7253333.333333, 7253333.333333},
        {"two holes, two cuts",
         {{0, 0}, {100, 0}, {100, 30}, {90, 30}, {90, 20}, {60, 20}, {60, 40}, {90, 40}, {90, 30}, {100, 30},
          {100, 60}, {0, 60}, {0, 30}, {10, 30}, {10, 40}, {40, 40}, {40, 20}, {10, 20}, {10, 30}, {0, 30}},
         4800, 1760000, 4160000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TMatriz s = Poligono(c.pontos);
        EXPECT_EQ(VerificaPoligono(s, static_cast<int>(s[0].size())), "");
        GradeTextos grade{TitulosSecao};
        for (const auto& [x, y] : c.pontos) grade.push_back({FormatoGeral(x), FormatoGeral(y)});
        grade.emplace_back(2);
        const LeituraPoligono leitura = LeituraSecao(grade);
        ASSERT_EQ(leitura.erro, "");
        EstadoAnalise e;
        e.modelo.SECAOT = leitura.SECAOT;
        e.modelo.NSEC = leitura.NSEC;
        ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
        EXPECT_NEAR(e.brutas.AB, c.area, 1e-9 * c.area);
        EXPECT_NEAR(e.brutas.IXB, c.ix, 1e-9 * c.ix);
        EXPECT_NEAR(e.brutas.IYB, c.iy, 1e-9 * c.iy);
        EXPECT_NEAR(e.brutas.IXYB, 0, 1e-9 * c.ix);
    }
    // The ring of 16 sides: A = ½·16·sin(π/8)·(50² − 30²) = 4898.98 cm².
    const TMatriz anel = Poligono(Anel());
    EXPECT_EQ(VerificaPoligono(anel, static_cast<int>(anel[0].size())), "");
    EXPECT_NEAR(AREA(anel, static_cast<int>(anel[0].size())), 8 * std::sin(M_PI / 8) * (2500 - 900), 1e-9);
}

// What the cut does not excuse: a hole turned like the outline around it (the
// hole would count twice), a part turned the other way outside the outline
// (a negative area), a hole that touches the outline at a point, and edges
// that cross near the origin while a vertex lies very far off. The tables of
// EntradasRuins.h hold the same cases on every road.
TEST(Consistencia, WhatACutDoesNotExcuse)
{
    const struct {
        const char* caso;
        std::vector<std::pair<double, double>> pontos;
        std::string erro;
    } casos[] = {
        {"hole turned like the outline",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {20, 50}, {20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 50}, {0, 50}},
         "O trecho do contorno que passa pelo ponto 6 cobre uma região duas vezes ou com o sentido trocado"},
        {"part turned the other way outside",
         {{0, 0}, {20, 0}, {20, 10}, {40, 10}, {40, 15}, {50, 15}, {50, 5}, {40, 5}, {40, 10}, {20, 10}, {20, 20}, {0, 20}},
         "O trecho do contorno que passa pelo ponto 4 cobre uma região duas vezes ou com o sentido trocado"},
        {"hole touching the outline",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {20, 50}, {0, 80}, {80, 80}, {80, 20}, {20, 20}, {20, 50}, {0, 50}},
         "As arestas do ponto 4 ao ponto 5 e do ponto 6 ao ponto 7 da seção se cruzam"},
        {"cut run the same way twice",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {20, 50}, {20, 80}, {80, 80}, {80, 20}, {20, 20}, {20, 50}, {0, 50}, {20, 50}, {0, 50}},
         "se cruzam ou se sobrepõem"},
        // The + of (0,10)–(20,10) and (10,0)–(10,20), with a spike 1e10 cm deep on the bottom edge.
        {"small crossing, far vertex",
         {{0, 10}, {20, 10}, {20, 0}, {15, -1e10}, {10, 0}, {10, 20}, {0, 20}},
         "As arestas do ponto 1 ao ponto 2 e do ponto 5 ao ponto 6 da seção se cruzam"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TMatriz s = Poligono(c.pontos);
        const std::string erro = VerificaPoligono(s, static_cast<int>(s[0].size()));
        EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    }
}

// A sound outline is taken up to 1e8 cm (1000 km) from the origin and up to
// 1e5 cm (1 km) across, on the bounds included, and refused one step past
// them, naming the vertex: the one past the distance, or the one farthest
// from the median of the others.
TEST(Consistencia, VerticesTooFarOrTooFarApartAreRefused)
{
    using Pontos = std::vector<std::pair<double, double>>;
    const auto retangulo = [](double dx, double dy) {
        return Pontos{{dx, dy}, {dx + 20, dy}, {dx + 20, dy + 50}, {dx, dy + 50}};
    };
    const struct {
        const char* caso;
        Pontos pontos;
        const char* erro; // empty when taken
    } casos[] = {
        {"at the origin", retangulo(0, 0), ""},
        {"on the far corner of the bound", retangulo(1e8 - 20, 1e8 - 50), ""},
        {"on the near corner of the bound", retangulo(-1e8, -1e8), ""},
        {"one past in X", retangulo(1e8 - 19, 0),
         "   O ponto 2 da seção está longe demais da origem (X = 100000001 cm): nenhum pilar fica a mais de "
         "100000000 cm (1000 km) da origem dos eixos. Confira o ponto, ou aproxime a seção da origem!   "},
        {"one past in −Y", retangulo(0, -1e8 - 1), "O ponto 1 da seção está longe demais da origem (Y = -100000001 cm)"},
        {"a kilometre tall", {{0, 0}, {20, 0}, {20, 1e5}, {0, 1e5}}, ""},
        {"a spike one past a kilometre", {{0, 0}, {20, 0}, {20, 50}, {0, 100001}},
         "   Com o ponto 4 (X = 0 cm, Y = 100001 cm), a seção mede 100001 cm em Y: nenhum pilar passa de 100000 cm "
         "(1 km). Confira o ponto!   "},
        {"a spike to the left", {{0, 0}, {20, 0}, {20, 50}, {0, 50}, {-2e5, 25}}, "Com o ponto 5 (X = -200000 cm, Y = 25 cm)"},
        {"the spike of 1.8e8 cm", {{0, 0}, {20, 0}, {20, 50}, {0, 1.8e8}}, "O ponto 4 da seção está longe demais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TMatriz s = Poligono(c.pontos);
        const std::string erro = VerificaPoligono(s, static_cast<int>(s[0].size()));
        if (*c.erro == 0) EXPECT_EQ(erro, "");
        else EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    }
}

// The + of (0,10)–(200,10) and (100,0)–(100,20) with a spike to a vertex
// 1e7 cm off: its lobes turn opposite ways, and about its centroid Ix comes
// out negative (−632986 cm⁴). Such a list must never reach an analysis,
// whichever check sees it first; the second-moment check sees it too, and so
// it does for the same list turned by 90° (Iy negative).
TEST(Consistencia, SecondMomentsThatAreNotPositiveAreRefused)
{
    const std::vector<std::pair<double, double>> cruz = {{0, 10}, {200, 10}, {200, 0}, {1e7, -5},
                                                        {100, 0}, {100, 20}, {0, 20}};
    std::vector<std::pair<double, double>> girada;
    for (const auto& [x, y] : cruz) girada.emplace_back(-y, x);
    for (const auto& pontos : {cruz, girada}) {
        const TMatriz s = Poligono(pontos);
        EstadoAnalise e;
        e.modelo.SECAOT = s;
        e.modelo.NSEC = static_cast<int>(s[0].size());
        ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
        EXPECT_LT(std::min(e.brutas.IXB, e.brutas.IYB), 0);
        EXPECT_TRUE(VerificaMomentos(e.brutas).starts_with(
            "   Os momentos de inércia da seção em relação ao centroide não são todos positivos (Ix = "));
        EXPECT_NE(VerificaPoligono(s, e.modelo.NSEC).find("se cruzam"), std::string::npos);
    }
    // The 20 × 50 rectangle: 208333.33 and 33333.33 cm⁴; a product as large as
    // √(Ix·Iy) would leave a principal moment of 0.
    PropriedadesBrutas b;
    b.IXB = 208333.33;
    b.IYB = 33333.33;
    EXPECT_EQ(VerificaMomentos(b), "");
    b.IXYB = std::sqrt(b.IXB * b.IYB);
    EXPECT_NE(VerificaMomentos(b), "");
    b.IXYB = 0;
    b.IYB = std::nan("");
    EXPECT_NE(VerificaMomentos(b), "");
}

ModeloSecao Retangulo20x50()
{
    ModeloSecao m;
    m.SECAOT = Poligono({{0, 0}, {20, 0}, {20, 50}, {0, 50}});
    m.NSEC = 5;
    return m;
}

// A bar is inside, on the outline or outside; only outside stops the analysis.
TEST(Consistencia, SteelOutsideTheConcreteIsNamed)
{
    const struct {
        double x, y;
        bool fora;
    } casos[] = {
        {4, 4, false}, {0, 25, false}, {20, 50, false}, {10, 0, false},
        {104, 4, true}, {-0.01, 25, true}, {10, 50.01, true}, {10, -100, true},
    };
    for (const auto& c : casos) {
        ModeloSecao m = Retangulo20x50();
        m.PASSIVA = {{16}, {2.01}, {0}, {4}, {4}};
        m.PASSIVA[ARM_X].push_back(c.x);
        m.PASSIVA[ARM_Y].push_back(c.y);
        for (int r : {ARM_DIAMETRO, ARM_AREA, ARM_D}) m.PASSIVA[static_cast<std::size_t>(r)].push_back(1);
        m.NPASSIVA = 2;
        const std::string erro = VerificaArmadurasNaSecao(m);
        EXPECT_EQ(!erro.empty(), c.fora) << c.x << ", " << c.y;
        if (c.fora) {
            EXPECT_TRUE(erro.starts_with("   A barra 2 (X = ")) << erro;
        }
    }
}

// Nº 2, X 1e308, s 1e308: the second bar would stand at +Inf.
TEST(Consistencia, AGroupWithACellThatIsNotFiniteIsRefused)
{
    std::string erro;
    const double pinf = 100;
    EXPECT_TRUE(CelulasGrupo(2, 1e308, 5, 1e308, 2, 50, nullptr, erro).empty());
    EXPECT_NE(erro.find("não seria um número finito"), std::string::npos);
    erro.clear();
    EXPECT_TRUE(CelulasGrupo(1, 5, -1.7e308, 0, 2, 1.7e308, &pinf, erro).empty()); // depth 50 + 1.7e308·2
    EXPECT_FALSE(erro.empty());
    erro.clear();
    // Three tendons from x 5 every 10 cm at y 5 under a top at 50: d 45, P∞ 100/3 each.
    const auto itens = CelulasGrupo(3, 5, 5, 10, 3, 50, &pinf, erro);
    EXPECT_EQ(erro, "");
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[2], (std::vector<double>{1, 45, 25, 5, 100.0 / 3}));
}

TEST(Consistencia, TablesWithValuesTheWindowsRefuse)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* caso;
        TMatriz ativa;
        std::string erro;
    } casos[] = {
        {"sound", {{12.7}, {0.987}, {25}, {10}, {25}, {110}}, ""},
        {"no force", {{12.7}, {0.987}, {25}, {10}, {25}, {0}}, ""},
        {"negative force", {{12.7}, {0.987}, {25}, {10}, {25}, {-110}},
         "   A força P∞ da armadura ativa 1 não pode ser negativa!   "},
        {"no area", {{0}, {0}, {25}, {10}, {25}, {110}}, "   A área da armadura ativa 1 deve ser maior que 0!   "},
        {"infinite X", {{12.7}, {0.987}, {25}, {inf}, {25}, {110}},
         "   Os valores da armadura ativa 1 devem ser números finitos!   "},
    };
    for (const auto& c : casos) {
        ModeloSecao m = Retangulo20x50();
        m.ATIVA = c.ativa;
        m.NATIVA = 1;
        EXPECT_EQ(VerificaArmaduras(m), c.erro) << c.caso;
    }
}

} // namespace

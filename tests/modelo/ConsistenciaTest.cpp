#include "section/modelo/Consistencia.h"

#include <gtest/gtest.h>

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

/*
 * Checks LeituraArmaduras, which turns the text grids of passive bars and tendons into the numeric
 * column tables of e.modelo. Each grid is built the way the windows hold it: a title row, the item
 * rows and a blank last row. The fixture sets the section top YMAX to 50, and every depth below is
 * derived from it. Each test restores the number locale when it ends.
 */
#include "motor/Armaduras.h"

#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

using namespace kodravin;

namespace {

const std::vector<std::string> TITULOS_AS = {"  Ø (mm)", "  As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)"};
const std::vector<std::string> TITULOS_AP = {"Ø (mm)", "Ap (cm²)", "d (cm)", "X (cm)", "Y (cm)", "Pinf (kN)"};

// Builds a grid in the layout the reader expects: titles first, then the items, then one row of
// empty cells as wide as the titles. That last row is not counted as an item, since three item
// rows give NPASSIVA 3.
GradeTextos Grade(const std::vector<std::string>& titulos, std::vector<std::vector<std::string>> itens)
{
    GradeTextos g{titulos};
    for (auto& i : itens) g.push_back(std::move(i));
    g.push_back(std::vector<std::string>(titulos.size()));
    return g;
}

class LeituraArmadurasTest : public ::testing::Test {
protected:
    // YMAX is the top of the polygon; each d read below is YMAX minus the row's Y.
    void SetUp() override { e.brutas.YMAX = 50; }
    // DefineLocalidade takes the decimal separator first and the other separator second; restoring
    // '.' here keeps a comma test from affecting later tests.
    void TearDown() override { DefineLocalidade({'.', ','}); }
    EstadoAnalise e;
};

TEST_F(LeituraArmadurasTest, BarsAndTendonsBecomeColumnsWithDepthsOfTheCurrentPolygon)
{
    // The d cells hold depths written for an older polygon; the top is now at 50.
    const GradeTextos as = Grade(TITULOS_AS, {{"10.0", "0,785", "99", "5", "5"},
                                              {"A.Q.", "3.5", "0", "15", "45,5"},
                                              {"  6.3", "0.312", "45", "10", "-2"}});
    const GradeTextos ap = Grade(TITULOS_AP, {{"12.7", "1,01", "1", "10", "8", "150,5"}});
    LeituraArmaduras(e, as, ap);

    ASSERT_EQ(e.modelo.NPASSIVA, 3);
    ASSERT_EQ(e.modelo.NATIVA, 1);
    ASSERT_EQ(e.modelo.PASSIVA.size(), 5u);
    ASSERT_EQ(e.modelo.ATIVA.size(), 6u);
    // Tables are column-major: one row per grid column, one entry per item. "A.Q." becomes
    // diameter 0, "0,785" reads as 0.785 even with '.' decimals, and each d is 50 minus Y whatever
    // its cell held, so 50-5=45, 50-45.5=4.5 and 50-(-2)=52.
    const TMatriz esperadaAs = {{10, 0, 6.3}, {0.785, 3.5, 0.312}, {45, 4.5, 52}, {5, 15, 10}, {5, 45.5, -2}};
    // The tendon gets d = 50 - 8 = 42 in place of the 1 in its cell; Pinf keeps its comma-read
    // value 150.5.
    const TMatriz esperadaAp = {{12.7}, {1.01}, {42}, {10}, {8}, {150.5}};
    EXPECT_EQ(e.modelo.PASSIVA, esperadaAs);
    EXPECT_EQ(e.modelo.ATIVA, esperadaAp);

    // Reading the same grids again gives the same tables.
    LeituraArmaduras(e, as, ap);
    EXPECT_EQ(e.modelo.PASSIVA, esperadaAs);
    EXPECT_EQ(e.modelo.ATIVA, esperadaAp);
}

TEST_F(LeituraArmadurasTest, EmptyGridsGiveEmptyTables)
{
    LeituraArmaduras(e, Grade(TITULOS_AS, {{"10.0", "0.785", "45", "5", "5"}}), Grade(TITULOS_AP, {}));
    ASSERT_EQ(e.modelo.NPASSIVA, 1);
    // Reading empty grids after a grid with one bar clears that bar, yet the tables keep one empty
    // column per grid column.
    LeituraArmaduras(e, Grade(TITULOS_AS, {}), Grade(TITULOS_AP, {}));
    EXPECT_EQ(e.modelo.NPASSIVA, 0);
    EXPECT_EQ(e.modelo.NATIVA, 0);
    ASSERT_EQ(e.modelo.PASSIVA.size(), 5u);
    ASSERT_EQ(e.modelo.ATIVA.size(), 6u);
    EXPECT_TRUE(e.modelo.PASSIVA[0].empty());
    EXPECT_TRUE(e.modelo.ATIVA[5].empty());
}

TEST_F(LeituraArmadurasTest, ADecimalCommaLocaleReadsBothSeparators)
{
    DefineLocalidade({',', '.'});
    LeituraArmaduras(e, Grade(TITULOS_AS, {{"12,5", "1.227", "0", "2,5", "7.5"}}), Grade(TITULOS_AP, {}));
    // With comma as decimal, "12,5" and "1.227" both read, and d = 50 - 7.5 = 42.5.
    const TMatriz esperada = {{12.5}, {1.227}, {42.5}, {2.5}, {7.5}};
    EXPECT_EQ(e.modelo.PASSIVA, esperada);
}

// A bad cell anywhere, even in the tendons after good bars, fails before any
// table changes.
TEST_F(LeituraArmadurasTest, ConversionFailureLeavesTheModelAsItWas)
{
    const GradeTextos boas = Grade(TITULOS_AS, {{"10.0", "0.785", "45", "5", "5"}});
    const GradeTextos tendoes = Grade(TITULOS_AP, {{"12.7", "1.01", "42", "10", "8", "150"}});
    LeituraArmaduras(e, boas, tendoes);
    const ModeloSecao antes = e.modelo;

    struct Caso {
        const char* nome;
        GradeTextos as, ap;
    };
    // Leading blanks are allowed before a number, as with "  6.3" above, but not before "A.Q.",
    // and only the upper-case form is accepted; an empty cell or a row one cell short is refused
    // too.
    const Caso casos[] = {
        {"a.q. minusculo", Grade(TITULOS_AS, {{"a.q.", "1", "0", "0", "0"}}), tendoes},
        {"A.Q. com branco", Grade(TITULOS_AS, {{" A.Q.", "1", "0", "0", "0"}}), tendoes},
        {"area vazia", Grade(TITULOS_AS, {{"10.0", "", "0", "0", "0"}}), tendoes},
        {"d invalido", Grade(TITULOS_AS, {{"10.0", "1", "x", "0", "0"}}), tendoes},
        {"Pinf invalido", boas, Grade(TITULOS_AP, {{"12.7", "1.01", "42", "10", "8", "1,5,0"}})},
        {"celula ausente", boas, Grade(TITULOS_AP, {{"12.7", "1.01", "42", "10", "8"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(LeituraArmaduras(e, c.as, c.ap), ErroConversao);
        EXPECT_EQ(e.modelo.NPASSIVA, antes.NPASSIVA);
        EXPECT_EQ(e.modelo.NATIVA, antes.NATIVA);
        EXPECT_EQ(e.modelo.PASSIVA, antes.PASSIVA);
        EXPECT_EQ(e.modelo.ATIVA, antes.ATIVA);
    }
}

} // namespace

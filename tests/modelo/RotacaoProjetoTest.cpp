#include "motor/Biblioteca.h"
#include "motor/RotacaoProjeto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kodravin;

namespace {

class RotacaoProjeto : public ::testing::Test {
protected:
    void TearDown() override { DefineLocalidade({'.', ','}); }
};

// A 20 × 40 rectangle entered counter-clockwise without its closing vertex,
// two bars (one from the list, one by area) and a tendon, as the windows hold
// them with the decimal point.
DadosProjeto Retangulo()
{
    DadosProjeto p;
    p.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}, {"", ""}};
    p.GridAs = {TitulosAs,
                {"  4.2", "0.1385", "35", "5", "5"},
                {"A.Q.", "0.5", "35", "15", "5"},
                {"", "", "", "", ""}};
    p.GridAp = {TitulosAp, {"12.7", "0.987", "20", "10", "20", "110.07"}, {"", "", "", "", "", ""}};
    p.txtFck = "35", p.txtFyk = "500", p.txtFpyk = "1710";
    return p;
}

void EsperaLinha(const std::vector<std::string>& linha, const std::vector<double>& numeros, std::size_t primeira)
{
    ASSERT_EQ(linha.size(), primeira + numeros.size());
    for (std::size_t i = 0; i < numeros.size(); ++i)
        EXPECT_NEAR(VERIFICAFORMATO(linha[primeira + i]), numeros[i], 1e-12) << "column " << primeira + i;
}

TEST_F(RotacaoProjeto, DiameterItemsAreFoundByNumber)
{
    struct Caso {
        const char* texto;
        int as, ap; // item in the bar list, in the tendon list
    };
    const Caso casos[] = {
        {"  4.2", 0, 14}, {"4.2", 0, 14},  {"4,2", 0, 14},  {"10.0", 4, 14}, {"10", 4, 14},
        {"5", 1, 1},      {"  5.0", 1, 1}, {"12,7", 11, 12}, {"9.5", 11, 9}, {"A.Q.", 11, 14},
        {"7", 11, 4},     {"7.5", 11, 14}, {"abc", 11, 14}, {"", 11, 14},
    };
    for (const char decimal : {'.', ','}) {
        DefineLocalidade({decimal, decimal == '.' ? ',' : '.'});
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + " with decimal " + decimal);
            EXPECT_EQ(ItemDiametro(c.texto, ItensDiametroAs), c.as);
            EXPECT_EQ(ItemDiametro(c.texto, ItensDiametroAp), c.ap);
        }
    }
    EXPECT_EQ(ItemDiametro("4.2", {}), -1);
}

TEST_F(RotacaoProjeto, QuarterTurnMapsXYToYMinusX)
{
    const DadosProjeto p = Retangulo();
    const DadosProjeto g = RotacionaProjeto(p, 90);

    // The four vertices turned, then the first repeated to close the polygon.
    ASSERT_EQ(g.GridSecao.size(), 7u);
    EXPECT_EQ(g.GridSecao.front(), TitulosSecao);
    const double vertices[][2] = {{0, 0}, {0, -20}, {40, -20}, {40, 0}, {0, 0}};
    for (std::size_t r = 0; r < 5; ++r) EsperaLinha(g.GridSecao[r + 1], {vertices[r][0], vertices[r][1]}, 0);
    EXPECT_EQ(g.GridSecao[5], g.GridSecao[1]);
    EXPECT_EQ(g.GridSecao.back(), (std::vector<std::string>{"", ""}));

    // The new top fibre is y = 0, so d = −y.
    ASSERT_EQ(g.GridAs.size(), 4u);
    EXPECT_EQ(g.GridAs[1][0], "  4.2");
    EXPECT_EQ(g.GridAs[1][1], "0.1385");
    EsperaLinha(g.GridAs[1], {5, 5, -5}, 2);
    EXPECT_EQ(g.GridAs[2][0], "A.Q.");
    EXPECT_EQ(g.GridAs[2][1], "0.5");
    EsperaLinha(g.GridAs[2], {15, 5, -15}, 2);
    EXPECT_EQ(g.GridAs.back(), std::vector<std::string>(5));

    ASSERT_EQ(g.GridAp.size(), 3u);
    EXPECT_EQ(g.GridAp[1][0], "12.7");
    EXPECT_EQ(g.GridAp[1][1], "0.987");
    EsperaLinha(g.GridAp[1], {10, 20, -10, 110.07}, 2);
    EXPECT_EQ(g.GridAp[1][5], "110.07");

    EXPECT_EQ(g.txtFck, "35");
    EXPECT_EQ(g.txtFpyk, "1710");
}

// After a project is opened the diameters read "4,2", "10" or "9,5"; they
// still find their list items where the decimal separator is a comma.
TEST_F(RotacaoProjeto, DiametersSurviveAnOpenedProject)
{
    DefineLocalidade({',', '.'});
    DadosProjeto p;
    p.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}, {"0", "0"}, {"", ""}};
    p.GridAs = {TitulosAs, {"4,2", "0,1385", "35", "5", "5"}, {"10", "0,7854", "35", "15", "5"}, {"", "", "", "", ""}};
    p.GridAp = {TitulosAp, {"9,5", "0,548", "20", "10", "20", "61,08"}, {"", "", "", "", "", ""}};
    const DadosProjeto g = RotacionaProjeto(p, 90);
    EXPECT_EQ(g.GridAs[1][0], "  4.2");
    EXPECT_EQ(g.GridAs[2][0], "10.0");
    EXPECT_EQ(g.GridAs[2][1], "0,7854");
    EXPECT_EQ(g.GridAp[1][0], "  9.5");
    EXPECT_EQ(g.GridAp[1][5], "61,08");
    EXPECT_EQ(g.GridSecao.size(), p.GridSecao.size()); // already closed
}

TEST_F(RotacaoProjeto, FullTurnGivesBackTheProject)
{
    DadosProjeto p = Retangulo();
    p.GridSecao.insert(p.GridSecao.end() - 1, {"0", "0"});
    const DadosProjeto g = RotacionaProjeto(p, 360);
    for (const auto par : {&DadosProjeto::GridSecao, &DadosProjeto::GridAs, &DadosProjeto::GridAp}) {
        const GradeTextos& antes = p.*par;
        const GradeTextos& depois = g.*par;
        ASSERT_EQ(depois.size(), antes.size());
        EXPECT_EQ(depois.front(), antes.front());
        EXPECT_EQ(depois.back(), antes.back());
        for (std::size_t r = 1; r + 1 < antes.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const bool armadura = antes[r].size() > 2;
            if (armadura) {
                EXPECT_EQ(depois[r][0], antes[r][0]);
                EXPECT_EQ(depois[r][1], antes[r][1]);
            }
            std::vector<double> numeros;
            for (std::size_t c = armadura ? 2 : 0; c < antes[r].size(); ++c)
                numeros.push_back(VERIFICAFORMATO(antes[r][c]));
            EsperaLinha(depois[r], numeros, armadura ? 2 : 0);
        }
    }
}

// cos 90° and sin 360° are not exactly 0 in floating point; the grid must
// still read the coordinates a user would write, not "6.1E-16".
TEST_F(RotacaoProjeto, QuarterAndFullTurnsWriteTheExactCoordinates)
{
    const DadosProjeto p = Retangulo();
    const DadosProjeto quarto = RotacionaProjeto(p, 90);
    const std::vector<std::vector<std::string>> esperado = {{"0", "0"}, {"0", "-20"}, {"40", "-20"}, {"40", "0"}};
    for (std::size_t r = 0; r < esperado.size(); ++r) EXPECT_EQ(quarto.GridSecao[r + 1], esperado[r]) << r;
    const DadosProjeto volta = RotacionaProjeto(p, 360);
    for (std::size_t r = 1; r + 1 < p.GridSecao.size(); ++r) EXPECT_EQ(volta.GridSecao[r], p.GridSecao[r]) << r;
}

// A project file keeps the As and Ap texts as written, so a sample written with
// "." opened on a comma desktop (or the other way round) still turns.
TEST_F(RotacaoProjeto, AreasWithEitherSeparatorTurnInEitherLocale)
{
    for (const char decimal : {'.', ','}) {
        DefineLocalidade({decimal, decimal == '.' ? ',' : '.'});
        for (const char* escrito : {"0.5", "0,5"}) {
            SCOPED_TRACE(std::string(escrito) + " with decimal " + decimal);
            DadosProjeto p = Retangulo();
            p.GridAp[1][5] = decimal == '.' ? "110.07" : "110,07"; // the force is in the user's form
            p.GridAs[2][1] = escrito;
            p.GridAp[1][1] = decimal == '.' ? "0,987" : "0.987";
            const DadosProjeto girado = RotacionaProjeto(p, 90);
            // Written back in the user's form, as a typed area would be.
            EXPECT_EQ(girado.GridAs[2][1], decimal == '.' ? "0.5" : "0,5");
            EXPECT_EQ(girado.GridAp[1][1], decimal == '.' ? "0.987" : "0,987");
        }
    }
}

TEST_F(RotacaoProjeto, CellThatIsNoNumberStopsBeforeAnythingIsBuilt)
{
    struct Caso {
        const char* nome;
        void (*estraga)(DadosProjeto&);
    };
    const Caso casos[] = {
        {"vertex", [](DadosProjeto& p) { p.GridSecao[3][0] = "2O"; }},
        {"bar coordinate", [](DadosProjeto& p) { p.GridAs[2][4] = ""; }},
        {"tendon force", [](DadosProjeto& p) { p.GridAp[1][5] = "x"; }},
        {"area", [](DadosProjeto& p) { p.GridAs[2][1] = "meio"; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosProjeto p = Retangulo();
        c.estraga(p);
        EXPECT_THROW(RotacionaProjeto(p, 90), ErroConversao);
    }
}

} // namespace

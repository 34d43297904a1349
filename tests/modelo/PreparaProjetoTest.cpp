#include "motor/PreparaProjeto.h"

#include "ProjetoTeste.h"
#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

namespace {

using namespace kodravin;

const TextosParametros PADRAO{"0.00001", "20", "20", "1000"};

TEST(PreparaProjeto, OpeningAndPreparingGiveTheStateOfTheColumn)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao.pop_back();
    d.GridSecao.pop_back();
    d.GridSecao.emplace_back(2); // three vertices of a right triangle, open: the grid gets the closing row
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}, {"", ""}};
    EstadoAnalise e;
    ASSERT_EQ(AbreProjeto(e, d, {}), "");
    ASSERT_EQ(d.GridSecao.size(), 7u);
    EXPECT_EQ(d.GridSecao[5], (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(e.modelo.NSEC, 5);
    EXPECT_DOUBLE_EQ(e.brutas.AB, 1000);
    EXPECT_DOUBLE_EQ(e.brutas.YMAX, 50);
    EXPECT_DOUBLE_EQ(e.materiais.FCD, 3.0 / 1.4);
    EXPECT_DOUBLE_EQ(e.materiais.FYD, 50 / 1.15);

    ASSERT_EQ(PreparaAnalise(e, d, {}, PADRAO), "");
    EXPECT_EQ(e.parametros.NPONTOS, 20);
    EXPECT_EQ(e.modelo.NPASSIVA, 8);
    EXPECT_DOUBLE_EQ(e.modelo.PASSIVA[ARM_D][0], 4);
    // Uniform stretching: all bars at fyd. Uniform shortening at 2 ‰: 0.85·fcd·Ac + Es·2‰·As.
    EXPECT_NEAR(e.limites.FMIN, -10 * 50 / 1.15, 1e-9);
    EXPECT_NEAR(e.limites.FRB, 0.85 * 3.0 / 1.4 * 1000 + 10 * 42, 1e-6);
}

TEST(PreparaProjeto, APreparationThatCannotGoOnSaysWhy)
{
    const struct {
        const char* caso;
        void (*muda)(DadosProjeto&, TextosParametros&);
        std::string aviso;
    } casos[] = {
        {"no points", [](DadosProjeto&, TextosParametros& p) { p.npontos = "0"; },
         "   O nº de pontos dos diagramas deve ser um inteiro de 1 a 10000.   "},
        {"no tolerance", [](DadosProjeto&, TextosParametros& p) { p.tolerancia = "0"; },
         "   A tolerância para os cálculos deve ser maior que 0 e no máximo " + FormatoGeral(0.01) + ".   "},
        // An empty required text is named, and only the empty ones are.
        {"empty fck", [](DadosProjeto& d, TextosParametros&) { d.txtFck.clear(); },
         "   Falta o valor de fck (MPa) do concreto: a análise não foi iniciada.   "},
        {"empty γc", [](DadosProjeto& d, TextosParametros&) { d.txtGamac.clear(); },
         "   Falta o valor de γc do concreto: a análise não foi iniciada.   "},
        {"empty fck and γc",
         [](DadosProjeto& d, TextosParametros&) {
             d.txtFck.clear();
             d.txtGamac.clear();
         },
         "   Faltam os valores de fck (MPa) e γc do concreto: a análise não foi iniciada.   "},
        {"empty fyk", [](DadosProjeto& d, TextosParametros&) { d.txtFyk.clear(); },
         "   Falta o valor de fyk (MPa) do aço passivo: a análise não foi iniciada.   "},
        {"empty γs of both steels",
         [](DadosProjeto& d, TextosParametros&) {
             d.txtGamas.clear();
             d.txtGamasp.clear();
         },
         // the first material that lacks one stops the preparation
         "   Falta o valor de γs do aço passivo: a análise não foi iniciada.   "},
        {"empty Ep", [](DadosProjeto& d, TextosParametros&) { d.txtEp.clear(); },
         "   Falta o valor de Ep (MPa) do aço de protensão: a análise não foi iniciada.   "},
        {"empty fpyk, fptk and Ep",
         [](DadosProjeto& d, TextosParametros&) {
             d.txtFpyk.clear();
             d.txtFptk.clear();
             d.txtEp.clear();
         },
         "   Faltam os valores de fpyk (MPa), fptk (MPa) e Ep (MPa) do aço de protensão: a análise não foi "
         "iniciada.   "},
        {"tendon without area",
         [](DadosProjeto& d, TextosParametros&) {
             d.GridAp.insert(d.GridAp.end() - 1, {"A.Q.", "0", "45", "10", "5", "100"});
         },
         // Refused with the window's own check before the prestrain is tried.
         "   A área da armadura ativa 1 deve ser maior que 0!   "},
    };
    for (const auto& c : casos) {
        DadosProjeto d = teste::ProjetoPilar20x50();
        TextosParametros p = PADRAO;
        EstadoAnalise e;
        ASSERT_EQ(AbreProjeto(e, d, {}), "") << c.caso;
        c.muda(d, p);
        EXPECT_EQ(PreparaAnalise(e, d, {}, p), c.aviso) << c.caso;
    }
}

// The analysis buttons' road: the section from its grid speaks before the
// settings, and the preparation says which step it stopped at, so the windows
// show only what was derived.
TEST(PreparaProjeto, ThePreparationReadsTheSectionFirstAndSaysWhereItStopped)
{
    const TextosParametros semTolerancia{"0", "20", "20", "1000"};
    const TextosParametros semPontos{"0.00001", "0", "20", "1000"};
    const struct {
        const char* caso;
        void (*muda)(DadosProjeto&);
        TextosParametros parametros;
        bool homogeneizada;
        std::string aviso;
        EtapaPreparo etapa;
        bool falta;
    } casos[] = {
        {"two vertices and no tolerance",
         [](DadosProjeto& d) { d.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"", ""}}; }, semTolerancia,
         false, "   A seção deve ter pelo menos três pontos!   ", EtapaPreparo::Secao, false},
        {"empty fyk", [](DadosProjeto& d) { d.txtFyk.clear(); }, PADRAO, false,
         "   Falta o valor de fyk (MPa) do aço passivo: a análise não foi iniciada.   ",
         EtapaPreparo::AcoPassivo, true},
        // The homogenized section copies the tolerance only and stops before stage I.
        {"homogenized, no points", [](DadosProjeto&) {}, semPontos, true, "", EtapaPreparo::Pronta, false},
        {"analysis, no points", [](DadosProjeto&) {}, semPontos, false,
         "   O nº de pontos dos diagramas deve ser um inteiro de 1 a 10000.   ", EtapaPreparo::Parametros, false},
    };
    for (const auto& c : casos) {
        DadosProjeto d = teste::ProjetoPilar20x50();
        c.muda(d);
        EstadoAnalise e;
        Preparo p;
        p.soTolerancia = c.homogeneizada;
        p.etapasFinais = !c.homogeneizada;
        EXPECT_EQ(Prepara(e, d, {}, c.parametros, p), c.aviso) << c.caso;
        EXPECT_EQ(p.etapa, c.etapa) << c.caso;
        EXPECT_EQ(p.falta, c.falta) << c.caso;
    }

    // The open 20 x 50 grid of the project: read, closed, and its area 20 · 50 taken.
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}, {"", ""}};
    EstadoAnalise e;
    Preparo p;
    ASSERT_EQ(Prepara(e, d, {}, PADRAO, p), "");
    EXPECT_TRUE(p.aberta);
    EXPECT_EQ(e.modelo.NSEC, 5);
    EXPECT_DOUBLE_EQ(e.brutas.AB, 1000);
}

// The grids of the preparation are those of the project.
bool Derivadas(const Preparo& p, const DadosProjeto& d)
{
    return p.grades.secao == d.GridSecao && p.grades.barras == d.GridAs && p.grades.cabos == d.GridAp;
}

// What the windows show after a preparation and the analyses tabulate: the
// texts handed in with the closing row of the open polygon once it is read,
// and each bar and tendon depth measured from the new top (y = 60, so
// d = 60 − y) once the gross properties are known; nothing else changes.
TEST(PreparaProjeto, ThePreparationHandsBackTheTextsItDerived)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "60"}, {"0", "60"}, {"", ""}};
    d.GridAp.insert(d.GridAp.end() - 1, {"12.7", "0.987", "0", "10", "10", "100"});
    DadosProjeto esperado = d;
    esperado.GridSecao.insert(esperado.GridSecao.end() - 1, {"0", "0"});
    for (std::size_t r = 1; r <= 8; ++r) esperado.GridAs[r][ARM_D] = r <= 4 ? "14" : "56"; // y 46, then 4
    esperado.GridAp[1][ARM_D] = "50";

    const TextosParametros semPontos{"0.00001", "0", "20", "1000"};
    const struct {
        const char* caso;
        TextosParametros parametros;
        std::string aviso;
        EtapaPreparo etapa;
    } casos[] = {
        {"every step", PADRAO, "", EtapaPreparo::Pronta},
        // The settings come after the section: its texts are derived all the same.
        {"no points", semPontos, "   O nº de pontos dos diagramas deve ser um inteiro de 1 a 10000.   ",
         EtapaPreparo::Parametros},
    };
    for (const auto& c : casos) {
        EstadoAnalise e;
        Preparo p;
        EXPECT_EQ(Prepara(e, d, {}, c.parametros, p), c.aviso) << c.caso;
        EXPECT_EQ(p.etapa, c.etapa) << c.caso;
        EXPECT_TRUE(p.aberta) << c.caso;
        EXPECT_TRUE(Derivadas(p, esperado)) << c.caso;
    }

    // Refused at the section, nothing is derived.
    DadosProjeto dois = d;
    dois.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"", ""}};
    EstadoAnalise e;
    Preparo p;
    EXPECT_EQ(Prepara(e, dois, {}, PADRAO, p), "   A seção deve ter pelo menos três pontos!   ");
    EXPECT_TRUE(Derivadas(p, dois));

    // A bar whose y is no number keeps its depth text; the reading of the
    // bars refuses the cell in its step, after the other depths were derived.
    DadosProjeto ruim = d;
    ruim.GridAs[2][ARM_Y] = "x";
    esperado.GridAs[2] = ruim.GridAs[2];
    Preparo q;
    EXPECT_THROW(Prepara(e, ruim, {}, PADRAO, q), ErroConversao);
    EXPECT_EQ(q.etapa, EtapaPreparo::Armaduras);
    EXPECT_TRUE(Derivadas(q, esperado));
}

TEST(PreparaProjeto, PolygonReadingClosesReversesAndRefuses)
{
    const GradeTextos horario{TitulosSecao, {"0", "0"}, {"0", "50"}, {"20", "50"}, {"20", "0"}, {"", ""}};
    const LeituraPoligono r = LeituraSecao(horario);
    ASSERT_EQ(r.erro, "");
    EXPECT_TRUE(r.aberta);
    EXPECT_EQ(r.NSEC, 5);
    EXPECT_GT(AREA(r.SECAOT, r.NSEC), 0); // taken backwards

    const GradeTextos dois{TitulosSecao, {"0", "0"}, {"1,5", "0"}, {"", ""}};
    EXPECT_EQ(LeituraSecao(dois).erro, "   A seção deve ter pelo menos três pontos!   ");
    const GradeTextos alinhados{TitulosSecao, {"0", "0"}, {"1", "1"}, {"2", "2"}, {"", ""}};
    EXPECT_EQ(LeituraSecao(alinhados).erro,
              "   Os pontos da seção não delimitam uma área (pontos alinhados ou coincidentes)!   ");
    const GradeTextos texto{TitulosSecao, {"0", "x"}, {"1", "1"}, {"2", "0"}, {"", ""}};
    EXPECT_THROW(LeituraSecao(texto), ErroConversao);
}

TEST(PreparaProjeto, EurocodeTakesItsOwnBetaAndEveryLawReadsIt)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    EscolhasProjeto esc;
    esc.beta = "não é número";
    EXPECT_EQ(TextosConcretoProjeto(d, esc).beta, "não é número");
    // The law can be switched after the derivation, so even the single parabola reads β.
    EXPECT_THROW(EntradaConcretoDeTextos(TextosConcretoProjeto(d, esc), esc.concreto), ErroConversao);
    esc.beta = "0,3";
    const auto p = EntradaConcretoDeTextos(TextosConcretoProjeto(d, esc), esc.concreto);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->beta, 0.3);
    esc.concreto.compressao = LeiCompressao::Eurocodigo2;
    const auto e = EntradaConcretoDeTextos(TextosConcretoProjeto(d, esc), esc.concreto);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->beta, 0.4);
}

} // namespace

/*
 * Checks how a stability result becomes exported text and how a general-method run becomes a
 * screen. The first test fills a TelaEstabilidade by hand and compares the whole text, section by
 * section, against the expected block. The second builds the screen with TelaDosResultados from a
 * small ResultadoMetodoGeral and checks the rows it picks out for the chosen nodes and increment,
 * the unit change and the report values.
 */
#include "calculos/ExportacaoEstabilidade.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

using Linha = LinhaRelatorio;

TEST(ExportacaoEstabilidade, LayoutOfATinyResult)
{
    TelaEstabilidade t;
    t.curva = {{1, 2}};
    t.EnvoltoriaRes = false;
    t.envRes = {{9, 9}}; // its box is off: not written
    t.envMom1 = {{-0.5, 0}};
    // The NaN point cannot be written, so it is dropped from the general-method section and
    // counted in omitidos, which is why omitidos is 1 below.
    t.solicGeral = {{2, 1}, {NAN, 1}};
    t.no1 = "1";
    t.no2 = "0";
    t.incremento = "1";
    t.deslocamentos = {{10, 2, 0}};
    t.valores[Linha::ESBELTEZ_X] = "12,5";
    const auto r = ExportacaoEstabilidade(t);
    // Every number takes the Numero24 form: a sign or a space, seventeen significant digits in E
    // notation and a three-digit exponent.
    const std::string um = " 1.0000000000000000E+000", dois = " 2.0000000000000000E+000",
                      dez = " 1.0000000000000000E+001", zero = " 0.0000000000000000E+000",
                      meio = "-5.0000000000000000E-001";
    std::string esperado = "--- Diagrama de Interação ---\n"
                           "Momento Fletor em X (kNm) Momento Fletor em Y (kNm)\n"
                           "--- Envoltoria Resistente ---\n"
                           "*" + um + " *" + dois + "\n"
                           "\n"
                           "--- Envoltoria Mínima de 1ª ordem ---\n"
                           "*" + meio + " *" + zero + "\n"
                           "\n"
                           "--- Envoltoria Mínima de 2ª ordem ---\n"
                           "\n"
                           "--- Solicitações - NBR6118:2014 ---\n"
                           "\n"
                           "--- Solicitações - Método Geral ---\n"
                           "*" + dois + " *" + um + "\n"
                           "\n"
                           "--- Deslocamentos ---\n"
                           "Nó: 1\n"
                           "Força Normal (kN)     Deslocamento X (mm)     Deslocamento Y (mm)\n"
                           "*" + dez + " *" + dois + " *" + zero + "\n"
                           "\n"
                           "--- Momentos ---\n"
                           "Nó: 0\n"
                           "Força Normal (kN)     Momento X (kNm)     Momento Y (kNm)\n"
                           "\n"
                           "--- Deformada ---\n"
                           "Incremento: 1\n"
                           "Comprimento (m)     Deslocamento X (mm)     Deslocamento Y (mm)\n"
                           "\n"
                           "--- Relatorio ---\n"
                           "Esbeltez em X = 12,5\n";
    // Label 0 is the slenderness in X, written above with its value; every later label follows
    // with " = " and nothing after it.
    for (int i = 1; i < LINHAS_RELATORIO_ESTABILIDADE; ++i) esperado += ROTULOS_RELATORIO_ESTABILIDADE[i] + " = \n";
    EXPECT_EQ(r.texto, esperado);
    EXPECT_EQ(r.omitidos, 1);
    // Labels are compared exactly as stored, capitals included.
    EXPECT_EQ(ROTULOS_RELATORIO_ESTABILIDADE[22], "Esbeltez Limite em Y (MOmento Mínimo)");
    EXPECT_EQ(ROTULOS_RELATORIO_ESTABILIDADE[30], "Parâmetro de instabilidade alfa em Y");
}

TEST(ExportacaoEstabilidade, ScreenOfAGeneralRunUsesOnlyItsOwnIncrements)
{
    ResultadoMetodoGeral g;
    g.NN = 2;
    g.L = 2;
    g.INCRMAX = 1;
    g.normais = {50};
    g.DESLX = {{0, 0.001}};
    g.DESLY = {{0, 0.003}};
    g.MOM2X = {{0.15, 0}};
    g.MOM2Y = {{0.05, 0}};
    g.relatorio[Linha::NORMAL_MAXIMA] = 50.004;
    // Displacements in metres come out in millimetres, so 0.001 and 0.003 give the row {50, 1, 3};
    // the moments are taken over unchanged.
    const auto t = TelaDosResultados(DadosPilar{}, &g, nullptr, 1, 0, 1, Localidade{',', '.'});
    ASSERT_EQ(t.deslocamentos.size(), 1u);
    EXPECT_EQ(t.deslocamentos[0], (Linha3{50, 1, 3}));
    ASSERT_EQ(t.momentos.size(), 1u);
    EXPECT_EQ(t.momentos[0], (Linha3{50, 0.15, 0.05}));
    ASSERT_EQ(t.deformada.size(), 2u);
    // The deformed shape has one row per node, and with NN = 2 and L = 2 the second node lies at
    // the full length.
    EXPECT_EQ(t.deformada[1], (Linha3{2, 1, 3}));
    // The maximum normal force 50.004 shows as "50"; the slenderness, never filled, stays empty.
    EXPECT_EQ(t.valores[Linha::NORMAL_MAXIMA], "50");
    EXPECT_EQ(t.valores[Linha::ESBELTEZ_X], "");
    // An increment the run never reached gives no rows.
    EXPECT_TRUE(TelaDosResultados(DadosPilar{}, &g, nullptr, 1, 0, 2, Localidade{}).deformada.empty());
}

} // namespace

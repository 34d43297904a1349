#include "calculos/BuscaPMaxMC.h"
#include "calculos/CurvaMxMy.h"
#include "SecoesAnalise.h"
#include "motor/AnguloFlexao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kodravin;

namespace {

// Under 1000 kN the single parabola softens beyond εc2, so the moment of the
// 20 × 50 column peaks below its ultimate curvature: the march finds a
// candidate above the ultimate moment, at one of its own curvatures, and the
// Mx-My curve takes it in every direction.
TEST(BuscaPMaxMC, PeakBelowTheUltimateCurvature)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    EspacoAngulo espaco;
    const ResultadoAngulo u = AvaliaAnguloFlexao(e, espaco, rel, 1000);
    ASSERT_FALSE(u.TESTE);
    const double MXX = u.MXX;
    const EstadoUltimo ultimo{-u.deformacao.DEFC / u.deformacao.XH, u.ANGATUAL, u.deformacao.DEFC};
    const double KMAX = ultimo.KMAX;

    std::vector<double> vistos;
    const auto c = BuscaPMaxMC(e, espaco, rel, 1000, ultimo, ModoLinhaNeutra::Inclinada,
                               [&](const ResultadoAngulo& a, const CandidatoPMaxMC&) { vistos.push_back(a.deformacao.K); });
    ASSERT_TRUE(c.escolhido);
    EXPECT_GT(c.MXX, MXX * 1.01);
    EXPECT_LT(c.K, KMAX);
    const double j = c.K / KMAX * e.parametros.NPONTOSAUX;
    EXPECT_NEAR(j, std::round(j), 1e-9);
    ASSERT_FALSE(vistos.empty());
    EXPECT_EQ(vistos.back(), c.K);
    for (std::size_t i = 1; i < vistos.size(); ++i) EXPECT_GT(vistos[i], vistos[i - 1]);
    EXPECT_TRUE(rel.avisos.empty());
    teste::MesmoModelo(antes, e);

    EstadoAnalise m = antes;
    m.parametros.NPONTOS = 4;
    const auto curva = CurvaMxMy(m, rel, 1000, {true});
    ASSERT_TRUE(curva.sucesso);
    EXPECT_NEAR(curva.pontos[0].x, c.MXX, 1e-9 * c.MXX);
    EXPECT_NEAR(curva.pontos[2].x, -c.MXX, 1e-6 * c.MXX);
    EXPECT_NEAR(curva.pontos[4].x, c.MXX, 1e-6 * c.MXX);
}

// Candidates of a negative reference curvature are refused by the
// equilibrium, each with its warning: a march of failures chooses nothing.
TEST(BuscaPMaxMC, NoCandidateWhenEveryOneFails)
{
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    RelatorioMemoria rel;
    EspacoAngulo espaco;
    const ResultadoAngulo u = AvaliaAnguloFlexao(e, espaco, rel, 300);
    ASSERT_FALSE(u.TESTE);
    const EstadoUltimo ultimo{u.deformacao.DEFC / u.deformacao.XH, u.ANGATUAL, u.deformacao.DEFC};
    int chamadas = 0;
    const auto c = BuscaPMaxMC(e, espaco, rel, 300, ultimo, ModoLinhaNeutra::Inclinada,
                               [&](const ResultadoAngulo&, const CandidatoPMaxMC&) { ++chamadas; });
    EXPECT_FALSE(c.escolhido);
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(rel.avisos.size(), 3u * e.parametros.NPONTOSAUX);
}

} // namespace

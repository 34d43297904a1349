#include "calculos/ServicoMxMy.h"
#include "Canal.h"
#include "EstabilidadeTeste.h"
#include "motor/Flexao.h"
#include "motor/PreparaProjeto.h"

#include <gtest/gtest.h>

using namespace kodravin;

namespace {

// The stability methods see the same curve as the Mx-My window: its first
// direction is the uniaxial ultimate moment of the engine at that force, and
// the state handed in is left exactly as it was.
TEST(ServicoMxMy, GivesTheInteractionCurveAndLeavesTheStateAlone)
{
    const EstadoAnalise preparada = teste::Preparada(teste::Pilar20x50());
    const double N = 500;

    EstadoAnalise uniaxial = preparada;
    RelatorioMemoria r1;
    const ResultadoPlano f = Flexao(uniaxial, r1, N);
    ASSERT_FALSE(f.TESTE);
    const double MU = f.MU;

    RelatorioMemoria relatorio;
    const CurvaInteracao curva = ServicoMxMy({})(preparada, N, relatorio);
    ASSERT_TRUE(curva.obtida);
    ASSERT_GT(curva.pontos.size(), 4u);
    EXPECT_NEAR(curva.pontos.front().x, MU / 100, 1e-6 * std::fabs(MU / 100));
    EXPECT_NEAR(curva.pontos.front().y, 0, 1e-6 * std::fabs(MU / 100));
    EXPECT_FALSE(relatorio.linhas.empty());
}

TEST(ServicoMxMy, AForceBeyondTheSectionIsNotObtained)
{
    const EstadoAnalise preparada = teste::Preparada(teste::Pilar20x50());
    RelatorioMemoria relatorio;
    const CurvaInteracao curva = ServicoMxMy({})(preparada, 1e6, relatorio);
    EXPECT_FALSE(curva.obtida);
}

// The methods read their resistances off the closed curve: the channel at
// 3600 kN, whose curve leaves directions out, gives none; at 1500 kN it does.
TEST(ServicoMxMy, ACurveWithDirectionsLeftOutIsNotObtained)
{
    EstadoAnalise e;
    DadosProjeto d = LeProjeto(teste::CANAL);
    const EscolhasProjeto escolhas;
    ASSERT_EQ(AbreProjeto(e, d, escolhas), "");
    ASSERT_EQ(PreparaAnalise(e, d, escolhas, {"0.00001", "20", "20", "1000"}), "");
    RelatorioMemoria relatorio;
    EXPECT_FALSE(ServicoMxMy({})(e, 3600, relatorio).obtida);
    const CurvaInteracao inteira = ServicoMxMy({})(e, 1500, relatorio);
    EXPECT_TRUE(inteira.obtida);
    EXPECT_EQ(inteira.pontos.size(), 21u);
}

} // namespace

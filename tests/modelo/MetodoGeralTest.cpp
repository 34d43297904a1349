#include "EstabilidadeTeste.h"
#include "SecoesAnalise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kodravin;

namespace {

using Linha = LinhaRelatorio;

DadosPilar Coluna(double N, double Lm, double M)
{
    DadosPilar d;
    d.Normal = N;
    d.L = Lm * 100;
    d.Nn = 21;
    d.NIncr = 1;
    d.M0x = d.Mnx = M;
    d.M0y = d.Mny = 0;
    return d;
}

TEST(AreaMomento, ClosedFormsOfLinearCurvatures)
{
    // Uniform curvature c on a pinned column: D = c·x·(L − x)/2; clamped at 0: D = −c·x²/2.
    const double c = 0.002, LELEM = 0.5;
    const auto Dp = DeslocamentosAreaMomento(std::vector<double>(5, c), LELEM, CondicaoContorno::BiApoiado);
    const auto Db = DeslocamentosAreaMomento(std::vector<double>(5, c), LELEM, CondicaoContorno::Balanco);
    for (int i = 0; i < 5; ++i) {
        const double x = i * LELEM;
        EXPECT_NEAR(Dp[i], c * x * (2 - x) / 2, 1e-15);
        EXPECT_NEAR(Db[i], -c * x * x / 2, 1e-15);
    }
    // Curvature from c to −c over one element, clamped at 0: D(L) = −c·L²/6.
    const auto D1 = DeslocamentosAreaMomento({c, -c}, 2.0, CondicaoContorno::Balanco);
    EXPECT_NEAR(D1[1], -c * 4 / 6, 1e-15);
    // The same linear curvature pinned: D = c·(L·x/6 − x²/2 + x³/(3L)).
    const auto D5 = DeslocamentosAreaMomento({c, c / 2, 0, -c / 2, -c}, LELEM, CondicaoContorno::BiApoiado);
    for (int i = 0; i < 5; ++i) {
        const double x = i * LELEM, L = 2;
        EXPECT_NEAR(D5[i], c * (L * x / 6 - x * x / 2 + x * x * x / (3 * L)), 1e-15);
    }
}

// Equal end moments M on an elastic pinned column: the largest moment is
// M·sec(π/2·√(N/Ne)) (secant formula); 1.3102 at N/Ne = 0.2, 2.2522 at 0.5.
// A cantilever of half the length under a constant moment has the same Ne
// (π²EI/(2·L)²) and the same factor at its clamped foot.
struct CasoSecante {
    double razao;
    CondicaoContorno contorno;
};

class Secante : public ::testing::TestWithParam<CasoSecante> {};

TEST_P(Secante, AmplificationOfTheFirstOrderMoment)
{
    const auto caso = GetParam();
    const double N = 100, M = 2;
    const bool balanco = caso.contorno == CondicaoContorno::Balanco;
    DadosPilar d = Coluna(N, teste::Comprimento(N, caso.razao) / (balanco ? 2 : 1), M);
    d.contorno = caso.contorno;
    RelatorioMemoria rel;
    const auto r = MetodoGeral(teste::Elastica(), d, rel, teste::Elipse(50, 50));
    ASSERT_TRUE(r.concluido) << (r.mensagens.empty() ? "" : r.mensagens[0]);
    const double fator = 1 / std::cos(std::numbers::pi / 2 * std::sqrt(caso.razao));
    EXPECT_NEAR(*r.relatorio[Linha::MT_MAX_X] / M, fator, 0.005 * fator);
    EXPECT_NEAR(*r.relatorio[Linha::MT_MAX_X_POSICAO], balanco ? 0 : d.L / 200, 1e-9);
    EXPECT_EQ(r.INCRMAX, 1);
    ASSERT_EQ(r.DESLY.size(), 1u);
    // Node 0, the end of M0, is the clamped foot of a cantilever.
    EXPECT_EQ(r.DESLY[0][0], 0);
    if (!balanco) {
        EXPECT_NEAR(r.DESLY[0][20], 0, 1e-12);
    }
    EXPECT_NEAR(r.solicitacoes[balanco ? 0 : 10].x, *r.relatorio[Linha::MT_MAX_X], 1e-9);
    EXPECT_TRUE(rel.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(Razoes, Secante,
                         ::testing::Values(CasoSecante{0.2, CondicaoContorno::BiApoiado},
                                           CasoSecante{0.5, CondicaoContorno::BiApoiado},
                                           CasoSecante{0.5, CondicaoContorno::Balanco}));

// α = 1.1 raises the whole parabola, its tangent modulus with it: the column
// whose Euler load at that stiffness is twice N amplifies the end moments by
// the secant factor 2.2522 of N/Ne = 0.5. Had the stiffness of α = 0.85 been
// used, N/Ne would be 0.5·1.1/0.85 = 0.647 and the factor 3.30.
TEST(MetodoGeral, AtAlphaOnePointOneTheStiffnessFollowsThePeakOfTheRelation)
{
    const double N = 100, M = 2;
    DadosPilar d = Coluna(N, teste::Comprimento(N, 0.5, 1.1), M);
    RelatorioMemoria rel;
    const auto r = MetodoGeral(teste::Elastica(1.1), d, rel, teste::Elipse(50, 50));
    ASSERT_TRUE(r.concluido) << (r.mensagens.empty() ? "" : r.mensagens[0]);
    const double fator = 1 / std::cos(std::numbers::pi / 2 * std::sqrt(0.5));
    EXPECT_NEAR(*r.relatorio[Linha::MT_MAX_X] / M, fator, 0.005 * fator);
}

TEST(MetodoGeral, BeyondTheCriticalLoadEquilibriumIsLost)
{
    const double N = 100;
    RelatorioMemoria rel;
    const auto r = MetodoGeral(teste::Elastica(), Coluna(N, teste::Comprimento(N, 1.5), 2), rel, teste::Elipse(50, 50));
    EXPECT_TRUE(r.perdaEquilibrio);
    EXPECT_FALSE(r.concluido);
    EXPECT_EQ(r.mensagens, std::vector<std::string>{TEXTO_PERDA_EQUILIBRIO});
    EXPECT_EQ(r.INCRMAX, 0);
    EXPECT_TRUE(r.DESLX.empty());
    EXPECT_TRUE(r.solicitacoes.empty());
    EXPECT_TRUE(r.curva.empty());
    for (const auto& v : r.relatorio) EXPECT_FALSE(v);
    EXPECT_TRUE(CurvaDeslocamentos(r, 0, true).empty());
    EXPECT_NE(rel.linhas.back().find("Fim do Processamento de Estabilidade Local: "), std::string::npos);
}

TEST(MetodoGeral, WithoutFirstOrderMomentsTheRowsReportNoSecondOrder)
{
    // No end moment: the column stays straight, so every moment row, share and
    // position is 0 (rounding of the iterations, 1e-18 kNm, is no moment).
    DadosPilar d = Coluna(800, 3, 0);
    d.Nn = 10;
    d.NIncr = 2;
    RelatorioMemoria rel;
    const auto r = MetodoGeral(teste::Preparada(teste::Pilar20x50()), d, rel, teste::Elipse(50, 50));
    ASSERT_TRUE(r.concluido) << (r.mensagens.empty() ? "" : r.mensagens[0]);
    for (int linha = Linha::M1_MAX_X; linha <= Linha::DESLOCAMENTO_MAX_Y; ++linha)
        EXPECT_EQ(*r.relatorio[linha], 0) << "linha " << linha;
}

// The node memory only changes where the searches start: along a drift of the
// moment vector like that of the iterations of a run, every curvature agrees
// with the memoryless search to the tolerance's order, the same moment gives
// the same result back, and the model is restored.
struct CasoPartida {
    const char* nome;
    EstadoAnalise (*secao)();
    double N, MX, MY; // kN, kNm: the first moment; each next one drifts from it
};

class PartidaDoNo : public ::testing::TestWithParam<CasoPartida> {};

TEST_P(PartidaDoNo, WarmStartedCurvaturesAgreeWithTheMemorylessSearch)
{
    const auto& c = GetParam();
    EstadoAnalise e = c.secao();
    const EstadoAnalise antes = e;
    RelatorioMemoria rel;
    PartidaNo memoria;
    EspacoCurvatura espaco0, espaco1;
    for (int passo = 0; passo < 12; ++passo) {
        // Large jumps first (a new node), then the shrinking changes of a converging iteration.
        const double d = passo < 4 ? 2.0 * passo : 3.0 / (1 << passo);
        const double MX = c.MX + d, MY = c.MY - 0.5 * d;
        const auto [KX0, KY0, falha0] = MOMTOCURV(e, espaco0, rel, c.N, MX, MY);
        const auto [KX1, KY1, falha1] = MOMTOCURV(e, espaco1, rel, c.N, MX, MY, &memoria);
        ASSERT_FALSE(falha0) << c.nome << " " << passo;
        ASSERT_FALSE(falha1) << c.nome << " " << passo;
        const double k = std::hypot(KX0, KY0);
        EXPECT_NEAR(KX1, KX0, 1e-5 * k) << c.nome << " " << passo;
        EXPECT_NEAR(KY1, KY0, 1e-5 * k) << c.nome << " " << passo;
        const auto [KX2, KY2, falha2] = MOMTOCURV(e, espaco1, rel, c.N, MX, MY, &memoria);
        EXPECT_EQ(KX2, KX1);
        EXPECT_EQ(KY2, KY1);
    }
    teste::MesmoModelo(antes, e);
    EXPECT_TRUE(rel.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Secoes, PartidaDoNo,
    ::testing::Values(CasoPartida{"20 × 50", [] { return teste::Preparada(teste::Pilar20x50()); }, 800, 20, 25},
                      CasoPartida{"L", teste::SecaoL, 500, 30, 12},
                      CasoPartida{"20 × 50 fissurada", [] { return teste::Preparada(teste::Pilar20x50()); }, 300, 60,
                                  -30}));

TEST(MetodoGeral, CurveNotObtainedStopsWithTheForce)
{
    const double N = 100;
    RelatorioMemoria rel;
    const auto r = MetodoGeral(teste::Elastica(), Coluna(N, teste::Comprimento(N, 0.2), 2), rel, teste::CurvaFalha());
    EXPECT_FALSE(r.concluido);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_EQ(r.mensagens[0], TextoCurvaNaoObtida(100));
    EXPECT_NE(r.mensagens[0].find("100 kN"), std::string::npos);
    EXPECT_TRUE(r.solicitacoes.empty());
}

TEST(MetodoGeral, ChartsIgnoreSelectionsOutsideTheRun)
{
    ResultadoMetodoGeral r;
    r.NN = 2;
    r.L = 1;
    r.INCRMAX = 1;
    r.normais = {10};
    r.DESLX = r.DESLY = {{0, 0.002}};
    r.MOM2X = r.MOM2Y = {{0, 0.02}};
    EXPECT_TRUE(CurvaDeslocamentos(r, 2, true).empty());
    EXPECT_TRUE(CurvaMomentos2(r, -1, true).empty());
    EXPECT_TRUE(CurvaDeformada(r, 2, true).empty());
    EXPECT_TRUE(CurvaDeformada(r, 0, true).empty());
    const auto p = CurvaDeslocamentos(r, 1, false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].x, 2);
    EXPECT_DOUBLE_EQ(p[0].y, 10);
    const auto f = CurvaDeformada(r, 1, true);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_DOUBLE_EQ(f[1].y, 1);
}

} // namespace

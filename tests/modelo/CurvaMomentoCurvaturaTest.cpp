#include "calculos/CurvaMomentoCurvatura.h"
#include "SecoesAnalise.h"
#include "motor/Biblioteca.h"
#include "motor/Flexao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

using namespace kodravin;

namespace {

// The first curvature of a 20 × 50 column under 1000 kN leaves the whole
// section compressed, where the single parabola σ = a·ε + b·ε² makes the
// moment exactly Et(ε0)·κ·I about a symmetric axis (the ε² term integrates to
// zero), Et = 2·α·fcd·(1 − η0)/|εc2| being the tangent at the axial strain.
// ε0 = η0·εc2 solves N = Ac·α·fcd·(2η − η²) + As·Es·|εc2|·η. Stage I with
// the ratio Es/Et then gives Et·I; the curve ends at 0.99·KMAX near the
// ultimate moment, and KMAX itself gives it back.
TEST(MomentoCurvatura, UncrackedSlopeAndUltimateEnd)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    const double N = 1000;
    RelatorioMemoria rel;
    const auto r = CurvaMomentoCurvatura(e, rel, N, {});
    ASSERT_TRUE(r.sucesso) << r.mensagem;
    ASSERT_EQ(r.pontos.size(), 20u);
    EXPECT_TRUE(rel.avisos.empty());
    teste::MesmoModelo(antes, e);

    const auto& m = e.materiais;
    const double pico = m.ALFA * m.FCD, As = 8 * 1.25;
    const double A = 1000 * pico, B = 2 * 1000 * pico + As * m.ES * std::fabs(m.EMAX);
    const double eta = (B - std::sqrt(B * B - 4 * A * N)) / (2 * A);
    const double Et = 2 * pico * (1 - eta) / std::fabs(m.EMAX);
    EstadoAnalise h = antes;
    h.estadioI.ALFAS = m.ES / Et;
    EstadioIAtual(h);
    const double EI = Et * h.estadioI.IXI;  // kN·cm²

    const double K1 = 0.99 * r.ultimo.KMAX / 20;
    const auto& p1 = r.pontos[0];
    EXPECT_NEAR(p1.kx, 0, 1e-12);
    EXPECT_NEAR(p1.ky, K1 * 100000, 1e-12);
    EXPECT_NEAR(p1.valor * 100 / K1, EI, 0.01 * EI);

    // The engine's ultimate plane at the same force.
    EstadoAnalise f = antes;
    const ResultadoPlano u = Flexao(f, rel, N);
    ASSERT_FALSE(u.TESTE);
    const double MU = u.MU;
    EXPECT_NEAR(r.MXXUltimo, MU / 100, 1e-9 * MU);
    EXPECT_DOUBLE_EQ(r.ultimo.KMAX, f.deformacao.K);
    const auto& ultimo = r.pontos.back();
    EXPECT_NEAR(ultimo.ky, 0.99 * r.ultimo.KMAX * 100000, 1e-9);
    EXPECT_NEAR(ultimo.valor, MU / 100, 0.02 * MU / 100);
    // The single parabola softens beyond εc2: the peak lies before the end.
    double maior = 0;
    for (const auto& p : r.pontos) maior = std::max(maior, p.valor);
    EXPECT_GT(maior, ultimo.valor);
    EXPECT_EQ(r.extensao.xmin, 0);
    EXPECT_NEAR(r.extensao.xmax, 1.05 * ultimo.ky, 1e-12);
    EXPECT_NEAR(r.extensao.ymin, -0.05 * maior, 1e-9);
    EXPECT_NEAR(r.extensao.ymax, 1.05 * maior, 1e-9);

    const double kmax = ArredondaParaBaixo(r.ultimo.KMAX * 100000, 5);
    EXPECT_LE(kmax / 100000, r.ultimo.KMAX);
    const auto c = AvaliaCurvatura(e, rel, r.N, r.ultimo, kmax, {});
    ASSERT_TRUE(c.sucesso);
    EXPECT_TRUE(c.mensagem.empty());
    EXPECT_NEAR(c.MXX, MU / 100, 1e-4 * MU / 100);
    teste::MesmoModelo(antes, e);
}

// At half the ultimate curvature with the parabola-rectangle law: the strain
// profile is the line K·(depth − XH), zero at the neutral axis and equal to
// the engine's bar strains at the bars' levels; the stress follows the law by
// its closed form, the plateau α·fcd beyond εc2 and nothing in tension.
TEST(MomentoCurvatura, PointAndProfilesAtAChosenCurvature)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    RelatorioMemoria rel;
    const auto r = CurvaMomentoCurvatura(e, rel, 300, {});
    ASSERT_TRUE(r.sucesso);
    const double K = r.ultimo.KMAX / 2;
    RelatorioMemoria rp;
    const auto c = AvaliaCurvatura(e, rp, r.N, r.ultimo, K * 100000, {});
    ASSERT_TRUE(c.avaliado);
    ASSERT_TRUE(c.sucesso);
    teste::MesmoModelo(antes, e);
    EXPECT_NEAR(c.marcadorKy, K * 100000, 1e-9);
    EXPECT_NEAR(c.marcadorKx, 0, 1e-12);
    EXPECT_NEAR(c.painel.ky, K * 100000, 1e-6 * K * 100000);

    const auto& p = c.perfis;
    ASSERT_TRUE(p.valido);
    EXPECT_DOUBLE_EQ(p.AUXH, 50);
    EXPECT_DOUBLE_EQ(p.YMIN, -2.5);
    EXPECT_DOUBLE_EQ(p.YMAX, 52.5);
    ASSERT_EQ(p.deformacao.size(), 23u);
    ASSERT_EQ(p.tensao.size(), 23u);
    EXPECT_EQ(p.deformacao.front().y, 50);
    EXPECT_EQ(p.deformacao.front().x, 0);
    EXPECT_EQ(p.tensao.back().x, 0);
    const double XH = c.estado.XH;
    EXPECT_NEAR(p.deformacao[1].x, c.estado.DEFC * 1000, 1e-12);
    for (int j = 1; j <= 21; ++j) {
        const double y = p.deformacao[j].y;
        EXPECT_NEAR(y, (21 - j) * 2.5, 1e-12);
        EXPECT_NEAR(p.deformacao[j].x, K * (50 - y - XH) * 1000, 1e-12);
        const double def = p.deformacao[j].x / 1000, eta = def / e.materiais.EMAX;
        const double pico = e.materiais.ALFA * e.materiais.FCD;
        const double sigma = def >= 0 ? 0 : def < e.materiais.EMAX ? -pico : -pico * (2 * eta - eta * eta);
        EXPECT_NEAR(p.tensao[j].x, sigma * 10, 1e-9) << y;
    }
    EXPECT_EQ(p.tensao[1].x, -e.materiais.ALFA * e.materiais.FCD * 10);
    // Bars at 4 and 46 cm from the bottom carry the strain of their level.
    EXPECT_NEAR(c.estado.DEFS[0], K * (4 - XH), 1e-12);
    EXPECT_NEAR(c.estado.DEFS[4], K * (46 - XH), 1e-12);

    ASSERT_EQ(rp.linhas.size(), 2u);
    const std::string k = FormatoGeral(Arredonda(K * 100000, 5));
    EXPECT_EQ(rp.linhas[0], "0     Início do Processamento da Curvatura: " + k + " 1/km   ");
    EXPECT_TRUE(std::regex_match(rp.linhas[1],
                                 std::regex("1     Fim do Processamento da Curvatura: " + k + " 1/km   \\(\\d+ ms\\)")))
        << rp.linhas[1];
}

// Another window's run in between leaves the evaluation of the window's own
// force and ultimate reference as it was.
TEST(MomentoCurvatura, PointUsesTheWindowsOwnReference)
{
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    RelatorioMemoria rel;
    const auto r = CurvaMomentoCurvatura(e, rel, 500, {});
    ASSERT_TRUE(r.sucesso);
    const double k = r.ultimo.KMAX * 100000 / 3;
    const auto a = AvaliaCurvatura(e, rel, r.N, r.ultimo, k, {});
    ASSERT_TRUE(CurvaMomentoCurvatura(e, rel, 1500, {}).sucesso);
    const auto b = AvaliaCurvatura(e, rel, r.N, r.ultimo, k, {});
    ASSERT_TRUE(a.sucesso);
    ASSERT_TRUE(b.sucesso);
    EXPECT_EQ(b.MXX, a.MXX);
    EXPECT_EQ(b.estado.DEFC, a.estado.DEFC);
}

TEST(MomentoCurvatura, CurvatureChecks)
{
    // KMAX 1.2345678e-4 1/cm is 12.345678 1/km (1/cm × 100000).
    const EstadoUltimo u{1.2345678e-4, 0, -0.0035};
    struct Caso {
        double Kkm;
        EstadoUltimo ultimo;
        int NPONTOS;
        bool avaliar;
        double esperado;
        std::string mensagem;
    };
    const std::string semMaxima = "   Não há curvatura máxima válida da seção para a força normal de 250 kN!!!   ";
    const Caso casos[] = {
        {1.0, u, 20, true, 1.0, ""},
        {12.34567, u, 20, true, 12.34567, ""},
        // Nearest would give 12.34568, above KMAX: rounded down instead.
        {13, u, 20, true, 12.34567, TEXTO_CURVATURA_ACIMA_MAXIMA},
        {0, u, 20, true, 0.58789, TEXTO_CURVATURA_NAO_POSITIVA}, // 12.345678 / 21 = 0.5878894
        {-3, u, 20, true, 0.58789, TEXTO_CURVATURA_NAO_POSITIVA},
        {0, u, 0, true, 12.34567, TEXTO_CURVATURA_NAO_POSITIVA},
        {1.0, {0, 0, 0}, 20, false, 0, semMaxima},
        {1.0, {-1e-4, 0, 0}, 20, false, 0, semMaxima},
        {1.0, {double(NAN), 0, 0}, 20, false, 0, semMaxima},
        {1.0, {double(INFINITY), 0, 0}, 20, false, 0, semMaxima},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Kkm);
        SCOPED_TRACE(c.ultimo.KMAX);
        const auto r = ConfereCurvatura(c.Kkm, c.ultimo, c.NPONTOS, 250);
        EXPECT_EQ(r.avaliar, c.avaliar);
        EXPECT_EQ(r.mensagem, c.mensagem);
        if (c.avaliar) {
            EXPECT_NEAR(r.Kkm, c.esperado, 1e-12);
        }
    }

    // No evaluation, no line, nothing touched.
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    RelatorioMemoria rel;
    const auto r = AvaliaCurvatura(e, rel, 250, {0, 0, 0}, 1.0, {});
    EXPECT_FALSE(r.avaliado);
    EXPECT_FALSE(r.sucesso);
    EXPECT_EQ(r.mensagem, semMaxima);
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(MomentoCurvatura, FailedUltimateStateKeepsTheForce)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto r = CurvaMomentoCurvatura(e, rel, 1e6, {});
    EXPECT_FALSE(r.sucesso);
    EXPECT_EQ(r.N, 1e6);
    EXPECT_EQ(r.mensagem, "   Não foi possível obter o estado último da seção para a força normal de 1000000 kN!!!   ");
    EXPECT_TRUE(r.pontos.empty());
    EXPECT_EQ(r.extensao.xmax, 1);
    EXPECT_EQ(r.extensao.ymin, -1);
    for (const auto& l : rel.linhas) EXPECT_EQ(l.find("Curvatura:"), std::string::npos) << l;
    teste::MesmoModelo(antes, e);
}

TEST(MomentoCurvatura, ReportLinesZeroForceAndFixedNeutralAxis)
{
    EstadoAnalise e = teste::Preparada(teste::SecaoL());
    const double IXYI = e.estadioI.IXYI;
    ASSERT_GT(std::fabs(IXYI), 1);
    e.parametros.NPONTOS = 2;
    RelatorioMemoria rel;
    OpcoesMomentoCurvatura o;
    o.linhaNeutraFixa = true;
    o.variavel = 2;
    const auto r = CurvaMomentoCurvatura(e, rel, 0, o);
    ASSERT_TRUE(r.sucesso);
    EXPECT_EQ(r.N, e.parametros.TOLERANCIA);
    // The mode is an argument of the searches: the section keeps its product.
    EXPECT_EQ(e.estadioI.IXYI, IXYI);
    ASSERT_EQ(r.pontos.size(), 2u);
    for (const auto& p : r.pontos) {
        EXPECT_EQ(p.valor, 0);
        EXPECT_EQ(p.kx, 0);
    }
    // Every plotted angle is 0: the default vertical range.
    EXPECT_EQ(r.extensao.ymin, -1);
    EXPECT_EQ(r.extensao.ymax, 1);
    ASSERT_EQ(rel.linhas.size(), 4u);
    const std::regex separadora("\\d+     -{30} \\(\\d+ ms\\) -{30}");
    for (int j = 0; j < 2; ++j) {
        const double K = (j + 1) * 0.99 * r.ultimo.KMAX / 2;
        EXPECT_EQ(rel.linhas[2 * j], std::to_string(2 * j) + "     " + std::to_string(j + 1) + ") Curvatura: " +
                                         FormatoGeral(Arredonda(K * 100000, 5)) + " 1/km   ");
        EXPECT_TRUE(std::regex_match(rel.linhas[2 * j + 1], separadora)) << rel.linhas[2 * j + 1];
    }
}

// A name typed into the list that matches no item computes nothing.
TEST(MomentoCurvatura, UnknownVariableComputesNothing)
{
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    for (int v : {-1, 15, 99}) {
        RelatorioMemoria rel;
        OpcoesMomentoCurvatura o;
        o.variavel = v;
        const auto r = CurvaMomentoCurvatura(e, rel, 300, o);
        EXPECT_FALSE(r.sucesso);
        EXPECT_TRUE(r.mensagem.empty());
        EXPECT_TRUE(rel.linhas.empty());
    }
}

TEST(MomentoCurvatura, VariableList)
{
    EstadoAnalise e;
    e.modelo.NPASSIVA = 2;
    e.modelo.NATIVA = 1;
    auto& d = e.deformacao;
    d.DEFS = {0.001, 0.002};
    d.DEFP = {-0.003};
    d.DEFPN = {0.005};
    d.XH = 12;
    d.RCC = 400;
    d.RCT = 7;
    d.DEFC = -0.0035;
    const double ANGATUAL = 30;
    EXPECT_EQ(NumeroVariaveisMomentoCurvatura(e), 10);
    struct Caso {
        int indice;
        bool existe;
        double valor;
    };
    for (const Caso& c : {Caso{0, true, 50}, {1, true, -8}, {2, true, 30}, {3, true, 12}, {4, true, 400},
                          {5, true, 7}, {6, true, -3.5}, {7, true, 1}, {8, true, 2}, {9, true, -3},
                          {10, false, 0}, {-1, false, 0}}) {
        SCOPED_TRACE(c.indice);
        const std::optional<double> v = ValorVariavelMomentoCurvatura(e, c.indice, 50, -8, ANGATUAL);
        EXPECT_EQ(v.has_value(), c.existe);
        if (c.existe) {
            EXPECT_DOUBLE_EQ(v.value_or(0), c.valor);
        }
    }
    // Vectors shorter than the counts are never read past their end.
    d.DEFP.clear();
    EXPECT_FALSE(ValorVariavelMomentoCurvatura(e, 9, 0, 0, ANGATUAL).has_value());
}

TEST(MomentoCurvatura, ProfilesRefuseWhatHasNoHeightScale)
{
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    e.deformacao.K = 1e-4;
    e.deformacao.XH = 20;
    EXPECT_TRUE(TensaoDeformacao(e, 0).valido);
    e.parametros.NPONTOS = 1;
    const auto um = TensaoDeformacao(e, 0);
    ASSERT_TRUE(um.valido);
    EXPECT_EQ(um.deformacao.size(), 4u);
    EXPECT_NEAR(um.deformacao[2].x, 1e-4 * 30 * 1000, 1e-12);
    e.parametros.NPONTOS = 0;
    EXPECT_FALSE(TensaoDeformacao(e, 0).valido);
    e.parametros.NPONTOS = 20;
    for (double K : {0.0, -1e-4, double(NAN), double(INFINITY)}) {
        e.deformacao.K = K;
        EXPECT_FALSE(TensaoDeformacao(e, 0).valido) << K;
    }
    // A turned neutral axis measures the height across it: the 20 × 50
    // rectangle at 90° is 20 high.
    e.deformacao.K = 1e-4;
    EXPECT_NEAR(TensaoDeformacao(e, 90).AUXH, 20, 1e-12);
}

} // namespace

namespace {

// The L-section at 300 kN: near KMAX only orientations close to the ultimate
// one reach the curvature, and the 18° steps of the angle search used to step
// over them and stop on the far side, at −188.86°, where the section bends the
// other way (Mx −121.7 kNm after 125.0). The curve is continuous: each
// curvature turns the neutral axis by little, Mx stays positive, and the end
// lies within a degree of the ultimate orientation.
TEST(MomentoCurvatura, TheLastPointsStayOnTheUltimateSide)
{
    EstadoAnalise e = teste::Preparada(teste::SecaoL());
    RelatorioMemoria rel;
    const auto r = CurvaMomentoCurvatura(e, rel, 300, {});
    ASSERT_TRUE(r.sucesso) << r.mensagem;
    ASSERT_EQ(r.pontos.size(), 20u);
    EXPECT_TRUE(rel.avisos.empty());
    const auto direcao = [](const PontoMomentoCurvatura& p) { return std::atan2(-p.kx, p.ky); };
    for (std::size_t j = 0; j < r.pontos.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_GT(r.pontos[j].valor, 0);
        if (j > 0) {
            EXPECT_LT(std::fabs(direcao(r.pontos[j]) - direcao(r.pontos[j - 1])), 5 * M_PI / 180);
        }
    }
    const double ultima = r.ultimo.ANGMAX * M_PI / 180;
    EXPECT_GT(std::cos(direcao(r.pontos.back()) - ultima), std::cos(M_PI / 180));
}

} // namespace

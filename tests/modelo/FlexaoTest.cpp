#include "ProjetoTeste.h"
#include "motor/PreparaProjeto.h"
#include "SecaoTeste.h"
#include "motor/Flexao.h"
#include "motor/Leis.h"
#include "motor/Limites.h"
#include "motor/PreAlongamento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kodravin;

namespace {

const double FYD = 50 / 1.15;

EstadoAnalise ComLimites(EstadoAnalise e)
{
    bool TESTE = Limites(e).TESTE;
    EXPECT_FALSE(TESTE);
    return e;
}

// Axial force of the state's plane summed independently of the engine's loop.
double ForcaDoPlano(const EstadoAnalise& e)
{
    double f = e.deformacao.RCC - e.deformacao.RCT;
    for (int i = 0; i < e.modelo.NPASSIVA; ++i)
        f -= e.modelo.PASSIVA[ARM_AREA][i] * LeiAcoPassivo(e, e.deformacao.DEFS[i]);
    return f;
}

double Deformacao(const EstadoAnalise& e, double profundidade)
{
    return e.deformacao.K * (profundidade - e.deformacao.XH);
}

// For a normal force in the middle of each domain the plane belongs to its
// family: pivot A (deepest bar at 10 ‰) in 1 to 3, pivot B (top at εcu) in 4,
// pivot C (εc2 at 3/7 of the depth from the top) in 5.
TEST(Flexao, EachDomainTurnsAboutItsPivot)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    const auto L = e.limites;
    const double limites[] = {L.FMIN, L.F1, L.F2, L.F3, L.F4, L.FRB};
    for (int dominio = 1; dominio <= 5; ++dominio) {
        SCOPED_TRACE(dominio);
        const double N = 0.5 * (limites[dominio - 1] + limites[dominio]);
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Flexao(e, rel, N);
        ASSERT_FALSE(TESTE);
        EXPECT_TRUE(rel.linhas.empty());
        const auto& d = e.deformacao;
        EXPECT_EQ(K, d.K);
        EXPECT_NEAR(ForcaDoPlano(e), N, 1e-5 * std::fabs(N));
        EXPECT_NEAR(d.K, -d.DEFC / d.XH, 1e-15);
        switch (dominio) {
        case 1:
            EXPECT_NEAR(Deformacao(e, 46), 0.01, 1e-12);
            EXPECT_GT(d.DEFC, 0);
            break;
        case 2:
            EXPECT_NEAR(Deformacao(e, 46), 0.01, 1e-12);
            EXPECT_LT(d.DEFC, 0);
            EXPECT_GT(d.DEFC, -0.002);
            break;
        case 3:
            EXPECT_NEAR(Deformacao(e, 46), 0.01, 1e-12);
            EXPECT_LT(d.DEFC, -0.002);
            EXPECT_GT(d.DEFC, -0.0035);
            break;
        case 4:
            EXPECT_DOUBLE_EQ(d.DEFC, -0.0035);
            EXPECT_GT(d.XH, L.XH3);
            EXPECT_LT(d.XH, 50);
            break;
        default:
            EXPECT_NEAR(Deformacao(e, 50 * 3 / 7.0), -0.002, 1e-12);
            EXPECT_GT(d.DEFC, -0.0035);
            EXPECT_LT(d.DEFC, -0.002);
            break;
        }
        // Symmetric bars: compression on top gives a positive moment and no
        // moment about the vertical axis.
        EXPECT_GT(MU, 0);
        EXPECT_NEAR(MV, 0, 1e-6);
    }
}

// With εc2 = εcu (2.6 ‰, C90) the pivot of domain 5 is the top fibre itself:
// every plane of the family has the top at εcu and its bottom between 0 (the
// plane of F4) and εc2 (the uniform plane of FRB), for every law. By hand, the
// single parabola with the bottom at εcu/2 (η from 1 to 1/2 down the depth,
// mean of 2η − η² = 11/12): 0.85·fcd·b·h·11/12 plus the bars at 2.6·(1 − d/100) ‰
// (2.496 ‰ yields, 1.404 ‰ elastic: 29.484 kN/cm²), 5 cm² each.
TEST(Flexao, DomainFiveTurnsAboutTheTopFibreWhenTheParabolaEndsAtTheUltimateStrain)
{
    EstadoAnalise base = teste::Pilar20x50();
    base.materiais.FCD = 9.0 / 1.4;
    base.materiais.EMAX = base.materiais.EU = -0.0026;
    for (auto lei : {LeiCompressao::ParabolaUnica, LeiCompressao::ParabolaDupla, LeiCompressao::ParabolaRetangulo,
                     LeiCompressao::Eurocodigo2}) {
        EstadoAnalise e = base;
        e.leis.compressao = lei;
        e = ComLimites(e);
        const auto L = e.limites;
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(lei) << " " << t);
            const double N = L.F4 + t * (L.FRB - L.F4);
            RelatorioMemoria rel;
            const auto [MU, MV, K, TESTE] = Flexao(e, rel, N);
            ASSERT_FALSE(TESTE);
            EXPECT_TRUE(rel.linhas.empty());
            EXPECT_NEAR(ForcaDoPlano(e), N, 1e-5 * N);
            EXPECT_EQ(e.deformacao.DEFC, -0.0026);
            const double fundo = e.deformacao.DEFC + e.deformacao.K * 50;
            EXPECT_LE(fundo, 1e-12);
            EXPECT_GE(fundo, -0.0026 - 1e-12);
            EXPECT_NEAR(MV, 0, 1e-6);
        }
    }
    EstadoAnalise e = ComLimites(base);
    const double fcd = 9.0 / 1.4, N = 0.85 * fcd * 1000 * 11 / 12 + 5 * FYD + 5 * 21000 * 0.001404;
    RelatorioMemoria rel;
    ASSERT_FALSE(Flexao(e, rel, N).TESTE);
    EXPECT_NEAR(e.deformacao.DEFC + e.deformacao.K * 50, -0.0013, 2e-6);
}

// Pure bending of 20 × 50 with 4 × 2.5 cm² at d = 46, parabola-rectangle:
// As·fyd = 434.78 kN = 0.809524·α·fcd·b·x gives x = 14.743 cm (x/d = 0.32,
// domain 3, steel at 7.42 ‰); M = As·fyd·(d − 0.415966·x) = 17333.6 kN·cm.
TEST(Flexao, PureBendingOfASinglyReinforcedRectangle)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 2.5, x, 4);
    teste::VetoresSemCabos(e);
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    e = ComLimites(e);
    // The windows evaluate a zero normal force at the tolerance.
    RelatorioMemoria rel;
    const auto [MU, MV, K, TESTE] = Flexao(e, rel, e.parametros.TOLERANCIA);
    ASSERT_FALSE(TESTE);
    EXPECT_NEAR(e.deformacao.XH, 14.7435, 0.002 * 14.7435);
    EXPECT_NEAR(MU, 17333.6, 0.002 * 17333.6);
    EXPECT_NEAR(MV, 0, 1e-6);
    EXPECT_NEAR(e.deformacao.DEFS[0], 0.00742, 0.002 * 0.00742);
}

// At the ends of the range the plane is uniform; moments taken with the target
// force instead of the plane's own would add the residual times a lever of
// 1e10 cm. The symmetric section carries no moment there.
TEST(Flexao, EndsOfTheRangeAreUniformPlanesWithoutMoment)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    for (double N : {e.limites.FRB, e.limites.FMIN, e.limites.FRB * (1 - 1e-6), e.limites.FMIN * (1 - 1e-6)}) {
        SCOPED_TRACE(N);
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Flexao(e, rel, N);
        ASSERT_FALSE(TESTE);
        EXPECT_NEAR(MU, 0, 1.0);  // kN·cm
        EXPECT_GT(std::fabs(e.deformacao.XH), 1e3);
    }
}

// The 20 × 50 with 4 + 4 bars of Ø16 (2.01 cm²) as opening the project leaves
// it (defaults, stretched concrete as asked).
EstadoAnalise Pilar20x50Fi16(bool tracionado)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    for (std::size_t r = 1; r + 1 < d.GridAs.size(); ++r) {
        d.GridAs[r][0] = "16";
        d.GridAs[r][1] = "2.01";
    }
    EstadoAnalise e;
    EscolhasProjeto escolhas;
    escolhas.concreto.tracao = tracionado;
    EXPECT_EQ(AbreProjeto(e, d, escolhas), "");
    EXPECT_EQ(PreparaAnalise(e, d, escolhas, {"0.00001", "20", "20", "1000"}), "");
    return e;
}

// Forces at and just inside the ends of the range. The parameter that the
// interpolation gives at FMIN lies a rounding short of 0.01, a depth of 1e17
// cm whose moment terms cancelled to −287 kNm; within rounding of the uniform
// plane it is the uniform plane, which carries no moment (symmetric bars).
// Just above FMIN every bar yields over most of domain 1 and the force of the
// family is flat (or, with stretched concrete, not monotone), where regula
// falsi kept one end until the cap. The plane exists: the bottom bars at 10 ‰
// and the top bars just short of yield (by hand below, with the two bar
// depths 4 and 46).
TEST(Flexao, ForcesAtAndNearTheEndsOfTheRange)
{
    for (bool tracionado : {false, true}) {
        SCOPED_TRACE(tracionado);
        EstadoAnalise e = Pilar20x50Fi16(tracionado);
        const auto L = e.limites;
        RelatorioMemoria rel;
        for (double N : {L.FRB, L.FMIN}) {
            const ResultadoPlano r = Flexao(e, rel, N);
            ASSERT_FALSE(r.TESTE);
            EXPECT_NEAR(r.MU, 0, 1.0); // kN·cm
            EXPECT_NEAR(r.MV, 0, 1.0);
        }
        for (double dN : {0.01, 0.05, 0.1, 0.14, 0.2}) {
            SCOPED_TRACE(dN);
            const ResultadoPlano r = Flexao(e, rel, L.FMIN + dN);
            ASSERT_FALSE(r.TESTE);
            EXPECT_NEAR(ForcaDoPlano(e), L.FMIN + dN, 1e-5 * std::fabs(L.FMIN));
            EXPECT_NEAR(Deformacao(e, 46), 0.01, 1e-12);
            // Without stretched concrete: the bottom bars at fyd and the top
            // ones elastic, N = FMIN + 4·2.01·(fyd − Es·εtop); the concrete's
            // few kN move them by less than 0.1 ‰ otherwise.
            const double topo = e.materiais.EYD - dN / (4 * 2.01 * e.materiais.ES);
            EXPECT_NEAR(Deformacao(e, 4), topo, tracionado ? 1e-4 : 1e-7); // 1e-5 of |N| is 4e-8 of strain
            if (!tracionado) {
                EXPECT_NEAR(e.deformacao.DEFC, topo - (0.01 - topo) * 4 / 42, 1e-7);
            }
        }
        EXPECT_TRUE(rel.avisos.empty());
    }
}

// At F1 the neutral axis lies on the top fibre (the slope then comes from the
// deepest bar at 10 ‰); at F4 it lies on the bottom fibre with the top at εcu.
TEST(Flexao, BoundaryForcesGiveTheBoundaryPlanes)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    RelatorioMemoria rel;
    ASSERT_FALSE(Flexao(e, rel, e.limites.F1).TESTE);
    EXPECT_NEAR(e.deformacao.XH, 0, 1e-9);
    EXPECT_NEAR(e.deformacao.DEFS[4], 0.01, 1e-9);
    ASSERT_FALSE(Flexao(e, rel, e.limites.F4).TESTE);
    EXPECT_NEAR(e.deformacao.XH, 50, 1e-6);
    EXPECT_NEAR(e.deformacao.DEFC, -0.0035, 1e-9);
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(Flexao, ForceOutsideTheRangeFailsAtOnceWithoutReport)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    e.deformacao.DEFC = 0.123;
    for (double N : {e.limites.FRB + 0.01, e.limites.FMIN - 0.01, std::numeric_limits<double>::quiet_NaN()}) {
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Flexao(e, rel, N);
        EXPECT_TRUE(TESTE);
        EXPECT_EQ(MU, 0);
        EXPECT_EQ(MV, 0);
        EXPECT_TRUE(rel.linhas.empty());
        EXPECT_TRUE(rel.avisos.empty());
        EXPECT_EQ(e.deformacao.DEFC, 0.123);
    }
}

// Plain concrete in tension: the stretched family turns about the depth
// H·εyt/εut, where the strain is εyt, and ends on the uniform plane at εyt.
TEST(Flexao, PlainConcreteInDomainOne)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, true);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    teste::VetoresSemCabos(e);
    e = ComLimites(e);
    const auto& m = e.materiais;
    for (double t : {0.0, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        RelatorioMemoria rel;
        const auto [MU, MV, K, TESTE] = Flexao(e, rel, e.limites.FMIN + t * (e.limites.F1 - e.limites.FMIN));
        ASSERT_FALSE(TESTE);
        EXPECT_TRUE(rel.linhas.empty());
        EXPECT_NEAR(Deformacao(e, 50 * m.EYT / m.EUT), m.EYT, 1e-12);
        EXPECT_TRUE(std::isfinite(MU));
    }
}

TEST(Flexao, NonConvergenceGivesOneWarningWithTheLineNumber)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    e.parametros.NITMAX = 0;
    for (int antes : {0, 12}) {
        SCOPED_TRACE(antes);
        RelatorioMemoria rel;
        for (int i = 0; i < antes; ++i) rel.Escreve("x");
        const auto [MU, MV, K, TESTE] = Flexao(e, rel, 0.5 * (e.limites.F2 + e.limites.F3));
        EXPECT_TRUE(TESTE);
        EXPECT_EQ(MU, 0);
        EXPECT_EQ(MV, 0);
        ASSERT_EQ(rel.linhas.size(), static_cast<std::size_t>(antes + 1));
        EXPECT_EQ(rel.linhas.back(), std::to_string(antes) + "     ATENÇÃO!!! Não atingiu o equilíbrio (Flexão)!!!");
        ASSERT_EQ(rel.avisos.size(), 3u);
        EXPECT_EQ(rel.avisos[0], "ATENÇÃO!!! Não atingiu o equilíbrio (Flexao)!!!");
        EXPECT_EQ(rel.avisos[1], "Linha " + std::to_string(antes) + " do Relatório de Processamento");
        EXPECT_EQ(rel.avisos[2], std::string(58, '-'));
    }
}

TEST(Flexao, NaNInsideTheIterationIsAFailureNotAConvergence)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    e.modelo.PASSIVA[ARM_AREA][0] = std::numeric_limits<double>::quiet_NaN();
    RelatorioMemoria rel;
    const auto [MU, MV, K, TESTE] = Flexao(e, rel, 0.5 * (e.limites.F2 + e.limites.F3));
    EXPECT_TRUE(TESTE);
    EXPECT_EQ(MU, 0);
    EXPECT_EQ(rel.linhas.size(), 1u);
}

TEST(AvisoEquilibrio, TextsOfTheVariants)
{
    RelatorioMemoria rel;
    bool TESTE = false;
    AvisoEquilibrio(rel, VarianteAviso::Equilibrio, TESTE);
    AvisoEquilibrio(rel, VarianteAviso::Angulo, TESTE);
    EXPECT_TRUE(TESTE);
    ASSERT_EQ(rel.linhas.size(), 2u);
    EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio (Equilibrio)!!!");
    EXPECT_EQ(rel.linhas[1], "1     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
    ASSERT_EQ(rel.avisos.size(), 6u);
    EXPECT_EQ(rel.avisos[3], "ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
    EXPECT_EQ(rel.avisos[4], "Linha 1 do Relatório de Processamento");
}

TEST(ForcaMax, SymmetricSectionReachesFRB)
{
    EstadoAnalise e = ComLimites(teste::Pilar20x50());
    RelatorioMemoria rel;
    ForcaMax(e, rel);
    EXPECT_EQ(e.limites.FMAX, e.limites.FRB);
}

// With the bars only at the bottom the plastic centroid lies below the gross
// centroid: near FRB a plane compressed on top gives a negative moment, and
// FMAX is the force where MU passes through zero.
TEST(ForcaMax, BottomSteelStopsWhereTheMomentVanishes)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 5.0, x, 4);
    teste::VetoresSemCabos(e);
    e = ComLimites(e);
    RelatorioMemoria rel;
    ForcaMax(e, rel);
    const double FMAX = e.limites.FMAX;
    EXPECT_LT(FMAX, e.limites.FRB);
    EXPECT_GT(FMAX, e.limites.F4);
    const ResultadoPlano f = Flexao(e, rel, FMAX);
    ASSERT_FALSE(f.TESTE);
    EXPECT_NEAR(f.MU, 0, 1.0);
    EXPECT_GT(Flexao(e, rel, FMAX * 0.99).MU, 0);
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(ForcaMax, FailedEvaluationStillAssignsFRB)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 5.0, x, 4);
    teste::VetoresSemCabos(e);
    e = ComLimites(e);
    RelatorioMemoria rel;
    // The first evaluation itself fails.
    e.parametros.NITMAX = 0;
    e.limites.FMAX = std::numeric_limits<double>::quiet_NaN();
    ForcaMax(e, rel);
    EXPECT_EQ(e.limites.FMAX, e.limites.FRB);
    // The search fails on its way down from N0: with F4 raised (N0 still in
    // domain 5) the forces between the true F4 and the raised one have a
    // plane in neither family; their zero moment is no root.
    e.parametros.NITMAX = 1000;
    e.limites.F4 = e.limites.FRB / 1.09;
    ForcaMax(e, rel);
    EXPECT_EQ(e.limites.FMAX, e.limites.FRB);
}

} // namespace

namespace {

// Pure bending of a 20 × 50 rectangle with 3 cm² of tendon at d = 45 and
// Pinf = 300 kN, parabola-rectangle, tension off. Stage I set by hand (area
// 1010, Ix 210000, centroid at mid-depth, αp 7.45). The tendon lies 20 cm below
// the centroid: γ = 0.9, σcp = −270·(1/1010 + 20²/210000) = −0.781570 kN/cm²,
// prestrain (270 + 7.45·3·0.781570)/(20000·3) = 4.79115 ‰. With the top at
// εcu the concrete at the tendon is at 3.5 ‰·(45 − x)/x; balancing the block
// 0.809524·α·fcd·b·x against the tendon on its hardening line (solved by a
// fixed-point iteration by hand) gives x = 15.3768 cm, tendon at 11.534 ‰,
// T = 453.458 kN and M = T·(45 − 0.415966·x) = 17505.2 kN·cm.
TEST(Flexao, PrestressedRectangleInPureBending)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50);
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    auto& I = e.estadioI;
    I.AHI = 1010;
    I.XCGI = 10;
    I.YCGI = 25;
    I.IXI = 210000;
    I.IYI = 34000;
    I.ALFAP = 7.45;
    teste::Cabo(e, 3.0, 10, 5, 300);
    bool TESTE = PreAlongamento(e).TESTE;
    ASSERT_FALSE(TESTE);
    const double pre = (270 + 7.45 * 3 * 270 * (1.0 / 1010 + 400.0 / 210000)) / 60000;
    EXPECT_NEAR(e.deformacao.DEFPN[0], pre, 1e-12);
    e = ComLimites(e);
    RelatorioMemoria rel;
    const ResultadoPlano f = Flexao(e, rel, e.parametros.TOLERANCIA);
    ASSERT_FALSE(f.TESTE);
    const double MU = f.MU;
    EXPECT_NEAR(e.deformacao.DEFC, -0.0035, 1e-12);
    EXPECT_NEAR(e.deformacao.XH, 15.3768, 0.002 * 15.3768);
    EXPECT_NEAR(e.deformacao.DEFP[0] + e.deformacao.DEFPN[0], 0.011534, 0.002 * 0.011534);
    EXPECT_NEAR(MU, 17505.2, 0.002 * 17505.2);
}

} // namespace

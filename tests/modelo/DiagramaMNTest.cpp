#include "SecaoTeste.h"
#include "SecoesAnalise.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"
#include "motor/PreparaProjeto.h"
#include "ProjetoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace kodravin;

// The 20 × 50 column with 4 + 4 bars of 1.25 cm² at 4 cm from the faces, C30
// with the parabola-rectangle law, CA-50, tension in the concrete ignored:
// σcd = 0.85 · 3/1.4 = 1.8214 kN/cm², fyd = 43.478 kN/cm², εyd = 2.07 ‰.
EstadoAnalise Pilar()
{
    EstadoAnalise e = teste::Pilar20x50();
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    EXPECT_EQ(EtapasAnalise(e, RelacaoModulos::Modulos), "");
    return e;
}

constexpr double B = 20, H = 50, AS = 5.0; // one layer of four bars, cm²
constexpr double FCD = 3.0 / 1.4, SCD = 0.85 * FCD, FYD = 50 / 1.15, ES = 21000;

double TensaoConcreto(double eps) // shortening positive, ‰-free
{
    if (eps <= 0) return 0;
    if (eps >= 0.002) return SCD;
    const double t = eps / 0.002;
    return SCD * (2 * t - t * t);
}

double TensaoAco(double eps) { return std::clamp(ES * eps, -FYD, FYD); } // tension positive

// Domain 5 by another method: the planes turn about the point 3h/7 below the
// top at 2 ‰ of shortening; the concrete is summed over 20000 layers (midpoint
// rule) and the top strain found by bisection. Returns the moment in kNm.
double MomentoDominio5(double N)
{
    const double yC = 3 * H / 7;
    auto esforcos = [&](double et, double& n, double& m) {
        n = m = 0;
        const int camadas = 20000;
        for (int k = 0; k < camadas; ++k) {
            const double y = (k + 0.5) * H / camadas; // depth below the top
            const double eps = 0.002 + (et - 0.002) * (yC - y) / yC;
            const double f = TensaoConcreto(eps) * B * H / camadas;
            n += f;
            m += f * (H / 2 - y);
        }
        for (double d : {4.0, 46.0}) {
            const double eps = 0.002 + (et - 0.002) * (yC - d) / yC;
            const double f = -AS * TensaoAco(-eps); // compression positive
            n += f;
            m += f * (H / 2 - d);
        }
    };
    double lo = 0.002, hi = 0.0035, n = 0, m = 0;
    for (int it = 0; it < 100; ++it) {
        const double mid = (lo + hi) / 2;
        esforcos(mid, n, m);
        (n > N ? lo : hi) = mid; // a larger top strain with the pivot fixed carries less
    }
    return m / 100;
}

TEST(DiagramaMN, PointsOfTheSymmetricColumnMatchTheHandWorkedUltimatePairs)
{
    EstadoAnalise e = Pilar();
    RelatorioMemoria relatorio;
    const ResultadoDiagrama r = MomentoNormal(e, relatorio, OpcoesDiagrama{});
    ASSERT_EQ(r.pontos.size(), 21u);

    // Uniform stretching: every bar at fyd. Uniform shortening at 2 ‰: the
    // concrete at σcd and the bars at Es · 2 ‰ = 42 kN/cm².
    const double FMIN = -2 * AS * FYD;                // −434.78 kN
    const double FRB = SCD * B * H + 2 * AS * ES * 0.002; // 2241.43 kN
    EXPECT_NEAR(r.pontos.front().x, 0.99 * FMIN, 1e-6);
    EXPECT_NEAR(r.pontos.back().x, 0.99 * FRB, 1e-3);
    EXPECT_NEAR(r.xmin, FMIN - 0.05 * (FRB - FMIN), 1e-3);

    // Tension end: the bottom layer yields, the top one carries the rest, the
    // 1 % of 2 · As · fyd short of its yield force, 21 cm above the centroid: 0.913 kNm.
    EXPECT_NEAR(r.pontos[0].y, 0.01 * 2 * AS * FYD * 21 / 100, 0.005);

    // Domain 3, both layers yielding (their forces cancel): N = Rcc = 0.80952 · σcd · b · x,
    // Rcc at 0.41597 · x below the top, the steel couple 2 · 217.39 kN · 21 cm.
    for (int i : {6, 8}) {
        const double N = r.pontos[i].x;
        const double x = N / (0.809524 * SCD * B);
        ASSERT_GT(x, 9.8) << i;  // the compressed layer yields
        ASSERT_LT(x, 28.9) << i; // the stretched one too
        const double M = (N * (H / 2 - 0.415966 * x) + 2 * AS * FYD * 21) / 100;
        // 20 strips with the trapezoid rule over the parabola: a few hundredths of a per cent.
        EXPECT_NEAR(r.pontos[i].y, M, 0.001 * M) << i;
    }

    // Compression end (0.99 · FMAX): domain 5 by the layer sums.
    const double M20 = MomentoDominio5(r.pontos[20].x);
    EXPECT_NEAR(r.pontos[20].y, M20, 0.005 * M20);
    EXPECT_GT(r.ymax, r.ymin);
}

// The 20 × 50 column with 4 + 4 Ø16 (2.01 cm²) at 4 cm from the faces, CA-50,
// the single parabola, near C90: domain 5 by an exact integration. The planes
// turn about the depth c = (1 − εc2/εcu)·h, where the strain is εc2 (the top
// fibre itself when εc2 = εcu); along the depth the strain is linear, so the
// stress of the parabola is a quadratic and its moment a cubic, which
// Simpson's rule integrates exactly on every panel. The plane is found by
// bisection on the bottom strain; returns the moment about the centroid, kNm.
struct Concreto90 {
    double fcd, ec2, ecu; // kN/cm², shortenings
};

double MomentoExatoDominio5(const Concreto90& c, double N)
{
    const double b = 20, h = 50, as = 4 * 2.01, fyd = 50 / 1.15, es = 21000, scd = 0.85 * c.fcd;
    const double pivo = (1 - c.ec2 / c.ecu) * h;
    const auto esforcos = [&](double eb, double& n, double& m) {
        const auto deformacao = [&](double y) { return c.ec2 + (eb - c.ec2) * (y - pivo) / (h - pivo); };
        n = m = 0;
        const int paineis = 200;
        for (int k = 0; k < paineis; ++k) {
            const double y0 = k * h / paineis, y1 = (k + 1) * h / paineis;
            for (auto [y, peso] : {std::pair{y0, 1.0}, {(y0 + y1) / 2, 4.0}, {y1, 1.0}}) {
                const double eta = deformacao(y) / c.ec2;
                const double f = scd * (2 * eta - eta * eta) * b * (y1 - y0) * peso / 6;
                n += f;
                m += f * (h / 2 - y);
            }
        }
        for (double d : {4.0, 46.0}) {
            const double f = as * std::clamp(es * deformacao(d), -fyd, fyd);
            n += f;
            m += f * (h / 2 - d);
        }
    };
    // Bottom strain from 0 (neutral axis at the bottom) to εc2 (uniform).
    double lo = 0, hi = c.ec2, n = 0, m = 0;
    for (int it = 0; it < 100; ++it) {
        const double meio = (lo + hi) / 2;
        esforcos(meio, n, m);
        (n > N ? hi : lo) = meio;
    }
    return m / 100;
}

// Near C90 the formula of εc2 passes εcu (2.6005 ‰ against 2.6 ‰ at fck 90),
// which put domain 5's pivot above the section and lost the diagram's highest
// points. Held at εcu, every point is found, and the domain-5 points agree with
// the exact integration (the 20 strips' trapezoid rule: within 0.5 %). The
// integration itself gives the values worked out apart for fck 90: 288.88 kNm at
// 4063.69 kN, 243.39 at 4403.41, 151.45 at 5082.84, 56.97 at 5762.28.
TEST(DiagramaMN, NearC90EveryPointOfDomainFiveIsFound)
{
    const Concreto90 c90{9.0 / 1.4, 0.0026, 0.0026};
    for (auto [N, M] : {std::pair{4063.69, 288.88}, {4403.41, 243.39}, {5082.84, 151.45}, {5762.28, 56.97}})
        EXPECT_NEAR(MomentoExatoDominio5(c90, N), M, 0.025) << N;

    for (const char* fck : {"89.9", "89.99", "90"}) {
        SCOPED_TRACE(fck);
        DadosProjeto d = teste::ProjetoPilar20x50();
        for (std::size_t r = 1; r + 1 < d.GridAs.size(); ++r) {
            d.GridAs[r][0] = "16";
            d.GridAs[r][1] = "2.01";
        }
        d.txtFck = fck;
        EstadoAnalise e;
        ASSERT_EQ(AbreProjeto(e, d, {}), "");
        ASSERT_EQ(PreparaAnalise(e, d, {}, {"0.00001", "20", "20", "1000"}), "");
        // εc2 = min(2 + 0.085·(fck − 50)^0.53, εcu) ‰, εcu = 2.6 + 35·((90 − fck)/100)^4 ‰.
        const double f = std::stod(fck);
        const double ecu = (2.6 + 35 * std::pow((90 - f) / 100, 4)) / 1000;
        const Concreto90 c{f / 14, std::min((2 + 0.085 * std::pow(f - 50, 0.53)) / 1000, ecu), ecu};
        EXPECT_DOUBLE_EQ(-e.materiais.EMAX, c.ec2);
        RelatorioMemoria relatorio;
        const ResultadoDiagrama r = MomentoNormal(e, relatorio, OpcoesDiagrama{});
        ASSERT_EQ(r.pontos.size(), 21u);
        EXPECT_TRUE(relatorio.avisos.empty());
        // The compression end: uniform shortening at εc2, 0.85·fcd·b·h plus the bars at fyd.
        EXPECT_NEAR(r.pontos.back().x, 0.99 * (0.85 * c.fcd * 1000 + 16.08 * 50 / 1.15), 1e-6);
        int dominio5 = 0;
        for (const PontoXY& p : r.pontos) {
            if (p.x <= e.limites.F4) continue;
            ++dominio5;
            const double M = MomentoExatoDominio5(c, p.x);
            EXPECT_NEAR(p.y, M, 0.005 * std::fabs(M) + 0.05) << p.x;
        }
        EXPECT_EQ(dominio5, 7);
    }
}

TEST(DiagramaMN, ReportGivesTwoLinesPerPointBetweenTheStartAndEndLines)
{
    EstadoAnalise e = Pilar();
    e.parametros.NPONTOS = 4;
    RelatorioMemoria relatorio;
    int mostrado = -1;
    ProcessaDiagramaMN(e, relatorio, OpcoesDiagrama{}, [&] { mostrado = static_cast<int>(relatorio.linhas.size()); });
    ASSERT_EQ(relatorio.linhas.size(), 2u + 2 * 5);
    EXPECT_EQ(mostrado, 1);
    EXPECT_TRUE(relatorio.linhas[0].starts_with("0     Início do Processamento do Diagrama Momento-Normal: "));
    EXPECT_EQ(relatorio.linhas[1], "1     0) Normal: -430.43 kN   ");
    EXPECT_TRUE(relatorio.linhas[2].starts_with("2     ------------------------------ ("));
    EXPECT_TRUE(relatorio.linhas[2].ends_with(" ms) ------------------------------"));
    EXPECT_TRUE(relatorio.linhas.back().starts_with("11     Fim do Processamento do Diagrama Momento-Normal: "));
    EXPECT_TRUE(relatorio.linhas.back().ends_with(" ms)"));
}

TEST(DiagramaMN, FixedNeutralAxisGivesAngleZeroEverywhere)
{
    EstadoAnalise e = Pilar();
    e.modelo.PASSIVA[ARM_X][0] = 1; // no longer symmetric: the free angle would turn
    RelatorioMemoria relatorio;
    OpcoesDiagrama o;
    o.variavel = VAR_ANGULO;
    o.linhaNeutra = true;
    const ResultadoDiagrama r = MomentoNormal(e, relatorio, o);
    ASSERT_FALSE(r.pontos.empty());
    for (const auto& p : r.pontos) EXPECT_EQ(p.y, 0);
    // A constant curve gets a band of ±1.
    EXPECT_EQ(r.ymin, -1);
    EXPECT_EQ(r.ymax, 1);
}

TEST(DiagramaMN, RefinementNeverLowersTheMomentAndStaysWithinTheUltimateCurvature)
{
    EstadoAnalise e = Pilar();
    RelatorioMemoria relatorio;
    OpcoesDiagrama o;
    const ResultadoPontoMN ultimo = PontoMomentoNormal(e, relatorio, 600, o);
    ASSERT_TRUE(ultimo.sucesso);
    const double KMAX = ultimo.ultimo.KMAX;
    o.refinamento = [] { return true; };
    const ResultadoPontoMN refinado = PontoMomentoNormal(e, relatorio, 600, o);
    ASSERT_TRUE(refinado.sucesso);
    EXPECT_GT(refinado.KC, 0);
    EXPECT_LE(refinado.KC, KMAX * (1 + 1e-12));
    // The last candidate is the ultimate curvature itself.
    EXPECT_GE(refinado.MXX, ultimo.MXX * (1 - 1e-3));
}

TEST(DiagramaMN, AFailedForceIsReportedOnceAndNeverReplacedByAnother)
{
    EstadoAnalise e = Pilar();
    RelatorioMemoria relatorio;
    bool mostrado = false;
    const ResultadoPontoMN r =
        PontoMomentoNormal(e, relatorio, 5000, OpcoesDiagrama{}, [&](const ResultadoPontoMN&) { mostrado = true; });
    EXPECT_FALSE(r.sucesso);
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(r.N, 5000);
    int inicios = 0;
    for (const auto& l : relatorio.linhas) inicios += l.find("Início do Processamento da Normal") != std::string::npos;
    EXPECT_EQ(inicios, 1);
    ASSERT_GE(relatorio.linhas.size(), 2u);
    EXPECT_EQ(relatorio.linhas[relatorio.linhas.size() - 2],
              std::to_string(relatorio.linhas.size() - 2) +
                  "     Não foi encontrado estado último com momento resistente para a Normal: 5000 kN   ");
    EXPECT_EQ(AvisoFalhaNormal(5000),
              "   Não foi encontrado um estado último com momento resistente para a força normal de 5000 kN.   ");
}

TEST(DiagramaMN, ZeroMeansTheToleranceAndTheStartLineShowsItRounded)
{
    EstadoAnalise e = Pilar();
    RelatorioMemoria relatorio;
    const ResultadoPontoMN r = PontoMomentoNormal(e, relatorio, 0, OpcoesDiagrama{});
    EXPECT_TRUE(r.sucesso);
    EXPECT_EQ(r.N, e.parametros.TOLERANCIA);
    EXPECT_EQ(relatorio.linhas[0], "0     Início do Processamento da Normal: 0 kN   ");
}

TEST(DiagramaMN, VariableListTitlesAndValues)
{
    EstadoAnalise e = Pilar();
    teste::Cabo(e, 1, 10, 10, 100);
    teste::Cabo(e, 1, 10, 40, 100);
    e.modelo.NPASSIVA = 3;
    const auto itens = ItensVariavel(e);
    ASSERT_EQ(itens.size(), 14u);
    EXPECT_EQ(itens[8], "Def. no concreto");
    EXPECT_EQ(itens[9], "Def. na barra P1");
    EXPECT_EQ(itens[11], "Def. na barra P3");
    EXPECT_EQ(itens[12], "Def. na barra A1");
    EXPECT_EQ(itens[13], "Def. na barra A2");

    const struct {
        int indice;
        const char* titulo;
    } titulos[] = {{0, "Momento Fletor (kNm)"}, {1, "Momento Fletor (kNm)"}, {2, "Curvatura (1/km)"},
                   {3, "Curvatura (1/km)"},     {4, "Ângulo (º)"},           {5, "Posição da Linha Neutra (cm)"},
                   {6, "Resultante no concreto comprimido (kN)"}, {7, "Resultante no concreto tracionado (kN)"},
                   {8, "Deformação no concreto (‰)"}, {9, "Deformação na armadura (‰)"},
                   {40, "Deformação na armadura (‰)"}};
    for (const auto& t : titulos) EXPECT_EQ(TituloVariavel(t.indice), t.titulo) << t.indice;

    const double ANGATUAL = 30;
    e.deformacao.DEFC = -0.0035;
    e.deformacao.XH = 17.5; // κ = 2e-4 1/cm = 20 1/km
    e.deformacao.DEFS = {0.001, 0.002, 0.003};
    e.deformacao.DEFP = {-0.0005, 0.0004};
    EXPECT_NEAR(ValorVariavel(e, VAR_KX, 0, 0, ANGATUAL), -0.5 * 20, 1e-12);
    EXPECT_NEAR(ValorVariavel(e, VAR_KY, 0, 0, ANGATUAL), std::sqrt(3.0) / 2 * 20, 1e-12);
    EXPECT_DOUBLE_EQ(ValorVariavel(e, VAR_DEFC, 0, 0, ANGATUAL), -3.5);
    EXPECT_DOUBLE_EQ(ValorVariavel(e, VAR_BARRAS + 2, 0, 0, ANGATUAL), 3);
    EXPECT_DOUBLE_EQ(ValorVariavel(e, VAR_BARRAS + 4, 0, 0, ANGATUAL), 0.4);
    // No strain is read beyond the bars and tendons of the state.
    EXPECT_TRUE(std::isnan(ValorVariavel(e, VAR_BARRAS + 5, 0, 0, ANGATUAL)));
    EXPECT_TRUE(std::isnan(ValorVariavel(e, -1, 0, 0, ANGATUAL)));
}

// The neutral-axis mode is an argument of each evaluation, not a property
// written into the section: on the L-section, a fixed-axis evaluation between
// two free ones leaves the second free one equal to the first, in the
// moment-normal point, the moment-curvature diagram and the Mx-My curve, and
// stage I keeps its product of inertia (the standard-column method reads it
// for its symmetry warning). The fixed-axis values are the plain ultimate
// plane of the untouched orientation.
TEST(DiagramaMN, NeutralAxisModeDoesNotStickToTheSection)
{
    EstadoAnalise e = teste::SecaoL();
    const double IXYI = e.estadioI.IXYI;
    ASSERT_GT(std::fabs(IXYI), 1);
    RelatorioMemoria relatorio;
    OpcoesDiagrama livre, fixa;
    fixa.linhaNeutra = true;

    const ResultadoPontoMN a = PontoMomentoNormal(e, relatorio, 300, livre);
    const double angA = a.ANGATUAL;
    ASSERT_TRUE(a.sucesso);
    EXPECT_GT(std::fabs(angA), 1);
    EXPECT_LE(std::fabs(a.MYY), e.parametros.TOLERANCIA);

    const ResultadoPontoMN b = PontoMomentoNormal(e, relatorio, 300, fixa);
    ASSERT_TRUE(b.sucesso);
    EXPECT_EQ(b.ANGATUAL, 0);
    EstadoAnalise plano = teste::SecaoL();
    const ResultadoPlano f = Flexao(plano, relatorio, 300);
    ASSERT_FALSE(f.TESTE);
    EXPECT_NEAR(b.MXX, f.MU / 100, 1e-9 * std::fabs(f.MU));
    EXPECT_NEAR(b.MYY, f.MV / 100, 1e-9 * std::fabs(f.MU));
    EXPECT_EQ(e.estadioI.IXYI, IXYI);

    const ResultadoPontoMN c = PontoMomentoNormal(e, relatorio, 300, livre);
    ASSERT_TRUE(c.sucesso);
    EXPECT_NEAR(c.ANGATUAL, angA, 1e-9);
    EXPECT_NEAR(c.MXX, a.MXX, 1e-9 * a.MXX);
    EXPECT_NEAR(c.MYY, a.MYY, 1e-6);

    // The moment-curvature diagram after a fixed-axis run.
    e.parametros.NPONTOS = 3;
    EstadoAnalise novo = e;
    OpcoesMomentoCurvatura mkLivre, mkFixa;
    mkFixa.linhaNeutraFixa = true;
    const auto mk0 = CurvaMomentoCurvatura(novo, relatorio, 300, mkLivre);
    ASSERT_TRUE(mk0.sucesso);
    ASSERT_TRUE(CurvaMomentoCurvatura(e, relatorio, 300, mkFixa).sucesso);
    EXPECT_EQ(e.estadioI.IXYI, IXYI);
    const auto mk1 = CurvaMomentoCurvatura(e, relatorio, 300, mkLivre);
    ASSERT_TRUE(mk1.sucesso);
    EXPECT_NEAR(mk1.ultimo.ANGMAX, angA, 1e-9);
    ASSERT_EQ(mk1.pontos.size(), mk0.pontos.size());
    for (std::size_t i = 0; i < mk0.pontos.size(); ++i) {
        EXPECT_NEAR(mk1.pontos[i].kx, mk0.pontos[i].kx, 1e-9);
        EXPECT_NEAR(mk1.pontos[i].valor, mk0.pontos[i].valor, 1e-9 * std::fabs(mk0.pontos[i].valor) + 1e-9);
    }

    // The Mx-My curve closes: a full turn comes back to its first point.
    e.parametros.NPONTOS = 8;
    const auto curva = CurvaMxMy(e, relatorio, 300, {});
    ASSERT_TRUE(curva.sucesso);
    ASSERT_EQ(curva.pontos.size(), 9u);
    EXPECT_NEAR(curva.pontos.back().x, curva.pontos.front().x, 1e-6 * std::fabs(curva.pontos.front().x));
    EXPECT_NEAR(curva.pontos.back().y, curva.pontos.front().y, 1e-6 * std::fabs(curva.pontos.front().x));
    EXPECT_EQ(e.estadioI.IXYI, IXYI);
}

} // namespace

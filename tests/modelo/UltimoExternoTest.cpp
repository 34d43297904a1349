// The outermost ultimate plane along a direction, against a scan of the
// neutral-axis turn written here (every 0.05°, each sign change of the cross
// moment bisected), and the root kernel of the searches on its own.
#include "Canal.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Arquivos.h"
#include "motor/Flexao.h"
#include "motor/Parametros.h"
#include "motor/PreparaProjeto.h"
#include "motor/Raiz.h"
#include "motor/RelatorioProcessamento.h"
#include "motor/Rotacao.h"
#include "motor/UltimoExterno.h"
#include "motor/VarreduraUltima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace kodravin;

namespace {

TEST(RaizIllinois, FindsTheRootOfABracketAndNothingAcrossAJump)
{
    struct Caso {
        const char* nome;
        double (*f)(double);
        double a, b;
        bool achou;
        double raiz;
    };
    const Caso casos[] = {
        // x³ − 2x − 5: Newton's own example, root 2.0945514815423265.
        {"cubica", [](double x) { return x * x * x - 2 * x - 5; }, 2, 3, true, 2.0945514815423265},
        // Strongly curved: plain regula falsi keeps the end at 0 for ever.
        {"curva", [](double x) { return std::exp(20 * x) - 2; }, 0, 1, true, std::log(2.0) / 20},
        // A root at an end is taken without a trial.
        {"na ponta", [](double x) { return x - 1; }, 1, 3, true, 1},
        // A jump changes the sign without a root.
        {"salto", [](double x) { return x < 0.3 ? -1.0 - x : 1.0 + x; }, 0, 1, false, 0},
        // Both ends of one sign bracket nothing.
        {"sem troca", [](double x) { return 1 + x * x; }, -1, 1, false, 0},
    };
    for (const Caso& c : casos) {
        int chamadas = 0;
        auto f = [&](double x, double& fx) {
            ++chamadas;
            fx = c.f(x);
            return true;
        };
        const RaizColchete r = RaizIllinois(f, c.a, c.f(c.a), c.b, c.f(c.b), 1e-12, 200);
        EXPECT_EQ(r.achou, c.achou) << c.nome;
        if (c.achou) {
            EXPECT_NEAR(r.x, c.raiz, 1e-10) << c.nome;
            EXPECT_LE(std::fabs(r.fx), 1e-12) << c.nome;
            // Superlinear: a few dozen trials at most, not the cap.
            EXPECT_LT(chamadas, 40) << c.nome;
        }
        EXPECT_EQ(r.avaliacoes, chamadas) << c.nome;
    }
    // A trial that cannot be evaluated ends the search without a root.
    auto falha = [](double, double&) { return false; };
    EXPECT_FALSE(RaizIllinois(falha, 0, -1, 1, 1, 1e-9, 100).achou);
}

// The prepared state of a project's text, as the runner prepares it.
EstadoAnalise Prepara(const std::string& texto, const EscolhasProjeto& escolhas = {})
{
    DadosProjeto dados = LeProjeto(texto);
    EstadoAnalise e;
    std::string aviso = AbreProjeto(e, dados, escolhas);
    if (aviso.empty()) aviso = PreparaAnalise(e, dados, escolhas, {"0.00001", "20", "20", "1000"});
    EXPECT_EQ(aviso, "");
    return e;
}

EstadoAnalise PreparaCorpus(const std::string& nome, const EscolhasProjeto& escolhas = {})
{
    return Prepara(LeArquivo(std::string(KODRAVIN_CORPUS) + "/" + nome), escolhas);
}

struct PlanoOraculo {
    double ang = 0, M = 0, MX = 0, MY = 0;
};

// Every ultimate plane of N whose moment points along dir (degrees), by a
// scan of the neutral-axis turn every passo degrees: a fresh copy of the
// state turned by each angle, Flexao, the moments about the section's axes;
// each sign change of the cross moment is bisected and kept when the cross
// moment vanishes there (a jump of the moment's direction is no plane) and
// the moment along dir is positive.
std::vector<PlanoOraculo> PlanosNaDirecao(const EstadoAnalise& e, double N, double dir, double passo)
{
    const double g = std::numbers::pi / 180, s = std::sin(dir * g), c = std::cos(dir * g);
    auto plano = [&](double ang, PlanoOraculo& p) {
        EstadoAnalise w = e;
        if (Rotacao(w, ang).TESTE) return false;
        RelatorioMemoria rel;
        const ResultadoPlano f = Flexao(w, rel, N);
        if (f.TESTE) return false;
        const double a = ang * g;
        p.ang = ang;
        p.MX = (f.MU * std::cos(a) + f.MV * std::sin(a)) / 100;
        p.MY = (-f.MU * std::sin(a) + f.MV * std::cos(a)) / 100;
        p.M = p.MX * c + p.MY * s;
        return true;
    };
    auto cruzado = [&](const PlanoOraculo& p) { return -p.MX * s + p.MY * c; };
    std::vector<PlanoOraculo> r;
    const int n = static_cast<int>(std::lround(360 / passo));
    PlanoOraculo ant;
    bool temAnt = plano(-180, ant);
    for (int i = 1; i <= n; ++i) {
        PlanoOraculo p;
        const bool tem = plano(-180 + i * passo, p);
        if (tem && temAnt && cruzado(ant) * cruzado(p) <= 0) {
            PlanoOraculo a = ant, b = p, m;
            for (int k = 0; k < 60 && b.ang - a.ang > 1e-10; ++k) {
                if (!plano((a.ang + b.ang) / 2, m)) break;
                (cruzado(a) * cruzado(m) <= 0 ? b : a) = m;
            }
            if (std::fabs(cruzado(a)) < 1e-3 && a.M > 0) r.push_back(a);
        }
        ant = p;
        temAnt = tem;
    }
    return r;
}

PlanoOraculo Externo(const std::vector<PlanoOraculo>& planos)
{
    PlanoOraculo m;
    for (const auto& p : planos)
        if (p.M > m.M) m = p;
    return m;
}

// The M-N point, the Mx-My curve's first point and the one direction 0, and
// the moment-curvature ultimate state at the same force give one moment, to
// the last digit, and it is the outermost plane of the scan.
void UmaResistencia(EstadoAnalise e, double N, double esperado, double* angulo)
{
    const PlanoOraculo o = Externo(PlanosNaDirecao(e, N, 0, 0.05));
    EXPECT_NEAR(o.M, esperado, 0.1);
    if (angulo) {
        EXPECT_NEAR(std::fabs(o.ang), *angulo, 0.1);
    }

    RelatorioMemoria rel;
    const ResultadoPontoMN mn = PontoMomentoNormal(e, rel, N, {});
    ASSERT_TRUE(mn.sucesso);
    EXPECT_NEAR(mn.MXX, o.M, 0.01);
    EXPECT_NEAR(mn.MYY, 0, 1e-4);

    const ResultadoCurvaMxMy curva = CurvaMxMy(e, rel, N, {});
    ASSERT_FALSE(curva.pontos.empty());
    EXPECT_EQ(curva.pontos[0].x, mn.MXX);
    const ResultadoDirecaoMxMy direcao = AvaliaDirecaoMxMy(e, rel, N, "0", {});
    ASSERT_TRUE(direcao.sucesso);
    EXPECT_EQ(direcao.raio.x, mn.MXX);

    const ResultadoMomentoCurvatura mk = CurvaMomentoCurvatura(e, rel, N, {});
    EXPECT_EQ(mk.MXXUltimo, mn.MXX);
}

TEST(UltimoExterno, SymmetricPrestressedSectionTakesTheTiltedPlanes)
{
    // Symmetric about y: the plane parallel to x has My = 0 (288.36 kNm with
    // the engine's 20 strips, 288.65 integrated exactly), but the tilted pair
    // at ±20.1° resists more along x (327.26 kNm; ±20.0° and 328.17 exactly).
    double angulo = 20.0;
    UmaResistencia(PreparaCorpus("protendida.KODR"), 781.34, 327.26, &angulo);
}

TEST(UltimoExterno, TSectionUnderHighCompression)
{
    UmaResistencia(PreparaCorpus("secaoT.KODR"), 2820, 137.0, nullptr);
}

TEST(UltimoExterno, ATiltedPairBesideTheParallelPlaneIsTakenForWhatItIs)
{
    // With the Eurocode law and the power law in tension the prestressed I
    // at 500 kN has, beside its parallel plane, a tilted pair a little
    // outside it; the samples next to the parallel plane's key read almost
    // zero cross moment, and the root between them is the pair's.
    EscolhasProjeto escolhas;
    escolhas.concreto.compressao = LeiCompressao::Eurocodigo2;
    escolhas.tracao = LeiTracao::Potencial;
    const EstadoAnalise e = PreparaCorpus("protendida.KODR", escolhas);
    const auto planos = PlanosNaDirecao(e, 500, 0, 0.05);
    const PlanoOraculo o = Externo(planos);
    double paralelo = 0;
    for (const auto& p : planos)
        if (std::fabs(p.ang) < 1e-9) paralelo = p.M;
    ASSERT_GT(paralelo, 0);
    ASSERT_GT(o.M, paralelo + 0.3);
    ASSERT_GT(std::fabs(o.ang), 0.05);
    UmaResistencia(e, 500, o.M, nullptr);
}

// Every direction of 18° steps: the one-direction point is the outermost
// plane of the scan along it, or there is none and it shows no point.
void CadaDirecao(EstadoAnalise e, double N)
{
    const double g = std::numbers::pi / 180;
    RelatorioMemoria rel;
    for (int j = 0; j < 20; ++j) {
        const double ANGULO = 18.0 * j;
        const PlanoOraculo o = Externo(PlanosNaDirecao(e, N, -ANGULO, 0.05));
        const ResultadoDirecaoMxMy r = AvaliaDirecaoMxMy(e, rel, N, std::to_string(18 * j), {});
        // A direction without a plane along it shows no point.
        EXPECT_EQ(r.sucesso, o.M > 0) << ANGULO;
        if (!r.sucesso || !(o.M > 0)) continue;
        const double s = std::sin(-ANGULO * g), c = std::cos(-ANGULO * g);
        EXPECT_LE(std::fabs(-r.raio.x * s + r.raio.y * c), 1e-4) << ANGULO;
        EXPECT_NEAR(r.raio.x * c + r.raio.y * s, o.M, 0.01) << ANGULO;
    }
}

TEST(UltimoExterno, EveryMxMyPointOfTheChannelLiesAlongItsDirection) { CadaDirecao(Prepara(teste::CANAL), 3600); }

TEST(UltimoExterno, EveryMxMyPointOfThePrestressedSectionIsItsOutermostPlane)
{
    CadaDirecao(PreparaCorpus("protendida.KODR"), 500);
}

} // namespace

namespace {

// A scan reaches a root by many roads: the diagram's scans start from the
// previous force's planes and refine for direction 0 only, the point's scan
// starts cold, the Mx-My curve scans for every direction at once, and the
// roots are bracketed by other samples each time. The plane taken is the
// same to the last bit: on the prestressed I (the tilted pair), the T under
// high compression and the channel whose curve has gaps, at every force of
// the diagram.
TEST(UltimoExterno, EveryRoadToARootEndsInTheSamePlane)
{
    struct Secao {
        const char* nome;
        EstadoAnalise e;
    };
    const Secao secoes[] = {
        {"protendida", PreparaCorpus("protendida.KODR")},
        {"secaoT", PreparaCorpus("secaoT.KODR")},
        {"canal", Prepara(teste::CANAL)},
    };
    for (const Secao& s : secoes) {
        EstadoAnalise e = s.e;
        e.parametros.NPONTOS = 12;
        RelatorioMemoria rel;
        const ResultadoDiagrama d = MomentoNormal(e, rel, {});
        ASSERT_GE(d.pontos.size(), 10u) << s.nome;
        int tiltados = 0;
        for (const PontoXY& q : d.pontos) {
            const ResultadoPontoMN p = PontoMomentoNormal(e, rel, q.x, {});
            ASSERT_TRUE(p.sucesso) << s.nome << " N=" << q.x;
            EXPECT_EQ(p.MXX, q.y) << s.nome << " N=" << q.x;
            if (std::fabs(p.ANGATUAL) > 1) ++tiltados;
            const ResultadoCurvaMxMy curva = CurvaMxMy(e, rel, q.x, {});
            ASSERT_FALSE(curva.pontos.empty()) << s.nome << " N=" << q.x;
            // The curve's first direction is 0 when it has a plane there.
            if (std::fabs(curva.pontos[0].y) <= 1e-4) {
                EXPECT_EQ(curva.pontos[0].x, q.y) << s.nome << " N=" << q.x;
            }
        }
        // Off the main road: some of these planes are tilted, not parallel to x.
        EXPECT_GT(tiltados, 0) << s.nome;
    }
}

} // namespace

// The kinks of the scan: at each key the section, turned as the scan turns
// it, has an edge of its hull (or of the bars' hull) level, to the grid's
// step; the unsymmetric T below has two slanted hull edges, each level twice
// a turn, besides its level and upright ones; a fine polygon has none.
TEST(UltimoExterno, TheKinksOfTheScanAreWhereAHullEdgeLiesLevel)
{
    ModeloSecao m;
    m.SECAOT = {{43.7, 68.8, 68.8, 84.1, 84.1, 0, 0, 43.7, 43.7}, {0, 0, 36.6, 36.6, 47.1, 47.1, 36.6, 36.6, 0}};
    m.NSEC = 9;
    const std::vector<int> q = varredura::Quinas(m);
    // Hull edges: 0°, 67.3° (68.8, 0 → 84.1, 36.6), 90°, 180°, −39.9° (0, 36.6 → 43.7, 0), each also half a turn on.
    std::vector<double> esperados = {0, 180, 90, -90, std::atan2(36.6, 15.3) * 180 / std::numbers::pi,
                                     std::atan2(-36.6, 43.7) * 180 / std::numbers::pi};
    esperados.push_back(esperados[4] - 180);
    esperados.push_back(esperados[5] + 180);
    ASSERT_EQ(q.size(), esperados.size());
    for (int chave : q) {
        const double ang = varredura::AnguloDaChave(chave);
        bool achou = false;
        for (double e : esperados) achou |= std::fabs(std::remainder(ang - e, 360.0)) <= varredura::PASSO_FINO;
        EXPECT_TRUE(achou) << ang;
        // Turned as the scan turns it, two hull vertices lie level at the top or the bottom.
        ModeloSecao g = m;
        GiraCoordenadas(m, g, ang);
        std::vector<double> y(g.SECAOT[1].begin(), g.SECAOT[1].end() - 1);
        std::sort(y.begin(), y.end());
        const double passo = 100 * varredura::PASSO_FINO * std::numbers::pi / 180;
        EXPECT_TRUE(y[y.size() - 1] - y[y.size() - 2] <= passo || y[1] - y[0] <= passo) << ang;
    }
    ModeloSecao c;
    c.SECAOT.assign(2, {});
    for (int i = 0; i <= 256; ++i) {
        c.SECAOT[0].push_back(20 * std::cos(2 * std::numbers::pi * i / 256));
        c.SECAOT[1].push_back(20 * std::sin(2 * std::numbers::pi * i / 256));
    }
    c.NSEC = 257;
    EXPECT_TRUE(varredura::Quinas(c).empty());
}

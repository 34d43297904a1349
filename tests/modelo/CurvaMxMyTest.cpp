#include "calculos/CurvaMxMy.h"
#include "SecoesAnalise.h"
#include "motor/Biblioteca.h"
#include "motor/Flexao.h"
#include "motor/Rotacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

using namespace kodravin;

namespace {

// The uniaxial ultimate moment (kNm) of the model turned by ang, from the
// engine's plane search alone.
double MomentoUniaxial(EstadoAnalise e, double N, double ang)
{
    if (ang != 0) {
        EXPECT_FALSE(Rotacao(e, ang).TESTE);
    }
    RelatorioMemoria rel;
    const ResultadoPlano f = Flexao(e, rel, N);
    EXPECT_FALSE(f.TESTE);
    return f.MU / 100;
}

const std::regex SEPARADORA("\\d+     -{30} \\(\\d+ ms\\) -{30}");

TEST(CurvaMxMy, DoublySymmetricRectangle)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 400, {});
    ASSERT_TRUE(r.sucesso) << r.mensagem;
    EXPECT_TRUE(r.mensagem.empty());
    ASSERT_EQ(r.pontos.size(), 21u);
    teste::MesmoModelo(antes, e);
    EXPECT_TRUE(rel.avisos.empty());
    ASSERT_EQ(rel.linhas.size(), 40u);

    // Direction 0 bends about x; at 90° the turned x axis is the section's y
    // axis, and the point lies at −90° from Mx.
    const double mx = MomentoUniaxial(antes, 400, 0), my = MomentoUniaxial(antes, 400, 90);
    EXPECT_NEAR(r.pontos[0].x, mx, 1e-9 * mx);
    EXPECT_EQ(r.pontos[0].y, 0);
    EXPECT_NEAR(r.pontos[5].x, 0, 1e-6 * mx);
    EXPECT_NEAR(r.pontos[5].y, -my, 1e-6 * my);
    EXPECT_LT(my, mx);

    // Directions a and −a mirror about the Mx axis, a and 180° − a about My.
    for (int j = 0; j <= 20; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(r.pontos[20 - j].x, r.pontos[j].x, 1e-4 * mx);
        EXPECT_NEAR(r.pontos[20 - j].y, -r.pontos[j].y, 1e-4 * mx);
        if (j <= 10) {
            EXPECT_NEAR(r.pontos[10 - j].x, -r.pontos[j].x, 1e-4 * mx);
            EXPECT_NEAR(r.pontos[10 - j].y, r.pontos[j].y, 1e-4 * mx);
        }
    }
    // The curve dips slightly at 90°: its lowest point lies beside it.
    double ymin = 0;
    for (const auto& p : r.pontos) ymin = std::min(ymin, p.y);
    EXPECT_LT(ymin, -my);
    EXPECT_NEAR(r.extensao.xmax, mx + 0.05 * 2 * mx, 1e-9 * mx);
    EXPECT_NEAR(r.extensao.ymin, ymin + 0.05 * 2 * ymin, 1e-9 * my);
    EXPECT_EQ(r.raio.x, r.pontos.back().x);
}

// Turns by 10° map the 36-gon onto itself, and between them only its flats
// (inner radius 20·cos 5°) differ from a circle: the curve is a circle within
// a fraction of a percent, each point at −a from the Mx axis.
TEST(CurvaMxMy, ThirtySixGonGivesACircle)
{
    const EstadoAnalise antes = teste::Circulo36();
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 600, {});
    ASSERT_TRUE(r.sucesso);
    ASSERT_EQ(r.pontos.size(), 21u);
    double rmin = 1e300, rmax = 0;
    for (std::size_t j = 0; j < r.pontos.size(); ++j) {
        const double raio = std::hypot(r.pontos[j].x, r.pontos[j].y);
        rmin = std::min(rmin, raio);
        rmax = std::max(rmax, raio);
        const double direcao = std::atan2(r.pontos[j].y, r.pontos[j].x) * 180 / M_PI;
        EXPECT_NEAR(std::remainder(direcao + 18.0 * j, 360.0), 0, 0.5) << j;
    }
    EXPECT_LT((rmax - rmin) / rmax, 0.003);
    teste::MesmoModelo(antes, e);
}

// The L is symmetric about the line y = x only: the curve mirrors about
// Mx = My (direction a onto 270° − a, point j onto 15 − j) but not about the
// axes, and the sweep ends where it began.
TEST(CurvaMxMy, LSectionGivesAClosedUnsymmetricCurve)
{
    const EstadoAnalise antes = teste::SecaoL();
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 300, {});
    ASSERT_TRUE(r.sucesso);
    ASSERT_EQ(r.pontos.size(), 21u);
    const double m0 = std::hypot(r.pontos[0].x, r.pontos[0].y);
    EXPECT_NEAR(r.pontos[20].x, r.pontos[0].x, 1e-5 * m0);
    EXPECT_NEAR(r.pontos[20].y, r.pontos[0].y, 1e-3 * m0);
    for (int j = 0; j <= 15; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(r.pontos[15 - j].x, r.pontos[j].y, 1e-4 * m0);
        EXPECT_NEAR(r.pontos[15 - j].y, r.pontos[j].x, 1e-4 * m0);
    }
    // Directions 36° and −36° are far from mirror images about Mx.
    EXPECT_GT(std::hypot(r.pontos[2].x - r.pontos[18].x, r.pontos[2].y + r.pontos[18].y), 0.5 * m0);
    teste::MesmoModelo(antes, e);
}

// A force above the capacity: no substitution, no retry, no partial sweep;
// the model as it was.
// The T, symmetric about the vertical axis: at 90° and 270° the turned model
// has no product of inertia, yet a horizontal neutral axis leaves a cross
// moment there. Every point's moment must lie in its asked direction (the
// turned model's global-y moment, at most the search's tolerance), and
// directions a and −a mirror about the Mx axis.
TEST(CurvaMxMy, TeeGivesEveryPointInItsDirection)
{
    EstadoAnalise e = teste::SecaoT();
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 100, {});
    ASSERT_TRUE(r.sucesso) << r.mensagem;
    ASSERT_EQ(r.pontos.size(), 21u);
    EXPECT_TRUE(rel.avisos.empty());
    const double tol = e.parametros.TOLERANCIA;
    for (int j = 0; j <= 20; ++j) {
        SCOPED_TRACE(j);
        const double a = j * 18 * M_PI / 180;
        const auto p = r.pontos[j];
        const double ao = p.x * std::cos(a) - p.y * std::sin(a);
        const double cruzado = p.y * std::cos(a) + p.x * std::sin(a);
        EXPECT_GT(ao, 0);
        EXPECT_LE(std::fabs(cruzado), tol * std::max(ao, 1.0) + 1e-9);
        EXPECT_NEAR(r.pontos[20 - j].x, p.x, 1e-4 * std::hypot(p.x, p.y));
        EXPECT_NEAR(r.pontos[20 - j].y, -p.y, 1e-4 * std::hypot(p.x, p.y));
    }
}

TEST(CurvaMxMy, ForceBeyondCapacityFailsNamingIt)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    for (bool refinamento : {false, true}) {
        SCOPED_TRACE(refinamento);
        EstadoAnalise e = antes;
        RelatorioMemoria rel;
        const auto r = CurvaMxMy(e, rel, 1e6, {refinamento});
        EXPECT_FALSE(r.sucesso);
        EXPECT_EQ(r.mensagem,
                  "   Não foi possível calcular o diagrama de interação Mx x My para a força normal de 1000000 kN!!!   ");
        EXPECT_EQ(r.N, 1e6);
        EXPECT_TRUE(r.pontos.empty());
        EXPECT_EQ(r.extensao.xmin, -1);
        EXPECT_EQ(r.extensao.ymax, 1);
        EXPECT_EQ(r.semPonto.size(), 21u);
        EXPECT_TRUE(r.quebras.empty());
        // Every direction is tried, and each has the angle search's own
        // warning and its closing line, nothing else: no march from the
        // failed states.
        ASSERT_EQ(rel.linhas.size(), 61u);
        EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
        for (int j = 1; j <= 20; ++j) {
            const std::size_t l = 3 * j - 2;
            EXPECT_EQ(rel.linhas[l], std::to_string(l) + "     " + std::to_string(j) + ") Ângulo de Giro da Seção: " +
                                         std::to_string(18 * j) + " º   ");
            EXPECT_EQ(rel.linhas[l + 1],
                      std::to_string(l + 1) + "     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
            EXPECT_TRUE(std::regex_match(rel.linhas[l + 2], SEPARADORA)) << rel.linhas[l + 2];
        }
        for (const auto& l : rel.linhas) EXPECT_EQ(l.find("Normal:"), std::string::npos) << l;
        teste::MesmoModelo(antes, e);
    }
}

TEST(CurvaMxMy, ReportLinesAndZeroForce)
{
    EstadoAnalise e = teste::Preparada(teste::Pilar20x50());
    e.parametros.NPONTOS = 7;
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 0, {});
    ASSERT_TRUE(r.sucesso);
    EXPECT_EQ(r.N, e.parametros.TOLERANCIA);
    EXPECT_EQ(r.pontos.size(), 8u);
    const char* angulos[] = {"51.43", "102.86", "154.29", "205.71", "257.14", "308.57", "360"};
    ASSERT_EQ(rel.linhas.size(), 14u);
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(rel.linhas[2 * j], std::to_string(2 * j) + "     " + std::to_string(j + 1) +
                                         ") Ângulo de Giro da Seção: " + angulos[j] + " º   ");
        EXPECT_TRUE(std::regex_match(rel.linhas[2 * j + 1], SEPARADORA)) << rel.linhas[2 * j + 1];
    }

    RelatorioMemoria run;
    const Cronometro c = InicioDiagrama(run, NOME_DIAGRAMA_MXMY);
    LinhaNormal(run, "0");
    FimDiagrama(run, NOME_DIAGRAMA_MXMY, c);
    ASSERT_EQ(run.linhas.size(), 3u);
    EXPECT_TRUE(std::regex_match(run.linhas[0],
                                 std::regex("0     Início do Processamento do Diagrama Mx-My: \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_EQ(run.linhas[1], "1     Normal: 0 kN");
    EXPECT_TRUE(std::regex_match(
        run.linhas[2], std::regex("2     Fim do Processamento do Diagrama Mx-My: \\d\\d:\\d\\d:\\d\\d \\(\\d+ ms\\)")));
}

// With the march every direction starts from its own ultimate state: none
// falls to the origin, none drops below its ultimate moment, and the
// symmetry stays.
TEST(CurvaMxMy, CurvatureMarchRefinesEveryDirectionAlike)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    e.parametros.NPONTOS = 4;
    e.parametros.NPONTOSAUX = 10;
    RelatorioMemoria rel;
    const auto u = CurvaMxMy(e, rel, 400, {});
    const auto r = CurvaMxMy(e, rel, 400, {true});
    ASSERT_TRUE(u.sucesso);
    ASSERT_TRUE(r.sucesso);
    ASSERT_EQ(r.pontos.size(), 5u);
    for (std::size_t j = 0; j < 5; ++j) {
        const double mu = std::hypot(u.pontos[j].x, u.pontos[j].y);
        EXPECT_GE(std::hypot(r.pontos[j].x, r.pontos[j].y), mu * (1 - 1e-3)) << j;
    }
    EXPECT_GT(r.pontos[0].x, 0);
    EXPECT_EQ(r.pontos[0].y, 0);
    EXPECT_NEAR(r.pontos[2].x, -r.pontos[0].x, 1e-3 * r.pontos[0].x);
    teste::MesmoModelo(antes, e);
}

TEST(CurvaMxMy, OneDirection)
{
    const EstadoAnalise antes = teste::Preparada(teste::Pilar20x50());
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto curva = CurvaMxMy(e, rel, 400, {});
    ASSERT_TRUE(curva.sucesso);

    struct Caso {
        const char* texto;
        int ponto;          // the direction on the curve
        // Global neutral-axis angle: 0 in the turned rectangle, plus the turn
        // below 180°, the turn minus 360° from 180° on.
        double angulo;
    };
    for (const Caso& c : {Caso{"0", 0, 0}, Caso{"90", 5, 90}, Caso{"270", 15, -90}, Caso{"180,0", 10, -180}}) {
        SCOPED_TRACE(c.texto);
        RelatorioMemoria r1;
        const auto d = AvaliaDirecaoMxMy(e, r1, 400, c.texto, {});
        ASSERT_TRUE(d.sucesso);
        const auto& p = curva.pontos[c.ponto];
        const double m = std::hypot(p.x, p.y);
        EXPECT_NEAR(d.raio.x, p.x, 1e-6 * m);
        EXPECT_NEAR(d.raio.y, p.y, 1e-6 * m);
        EXPECT_NEAR(d.painel.Mx, p.x, 1e-6 * m);
        EXPECT_NEAR(d.painel.M, m, 1e-6 * m);
        EXPECT_NEAR(d.ANGATUAL, c.angulo, 1e-6);
        EXPECT_EQ(d.painel.angulo, d.ANGATUAL);
        // κ = KMAX of the direction, all of it across the neutral axis.
        const double k = d.ultimo.KMAX * 100000;
        EXPECT_NEAR(std::hypot(d.painel.kx, d.painel.ky), k, 1e-9 * k);
        EXPECT_NEAR(d.painel.kx, -std::sin(c.angulo * M_PI / 180) * k, 1e-6 * k);
        EXPECT_EQ(d.estado.DEFS.size(), 8u);
        ASSERT_EQ(r1.linhas.size(), 2u);
        EXPECT_EQ(r1.linhas[0],
                  std::string("0     Início do Processamento do Ângulo de Inclinação do Momento: ") + c.texto + " º   ");
        EXPECT_TRUE(std::regex_match(r1.linhas[1],
                                     std::regex(std::string("1     Fim do Processamento  do Ângulo de Inclinação do "
                                                            "Momento: ") + c.texto + " º   \\(\\d+ ms\\)")))
            << r1.linhas[1];
        teste::MesmoModelo(antes, e);
    }

    RelatorioMemoria r2;
    EXPECT_THROW(AvaliaDirecaoMxMy(e, r2, 400, "x", {}), ErroConversao);
    EXPECT_EQ(r2.linhas.size(), 1u);
    teste::MesmoModelo(antes, e);

    const auto f = AvaliaDirecaoMxMy(e, r2, 1e6, "45", {true});
    EXPECT_FALSE(f.sucesso);
    teste::MesmoModelo(antes, e);
}

} // namespace

namespace {

// Ultimate (Mx, My) in kNm of a 20 × 50 rectangle, C30 under the single
// parabola without concrete in tension, eight bars of 2.01 cm² at x = 4…16,
// y = 4 and 46, carrying N kN, from a 200 × 500 grid of cells: the strain
// plane rotates about the domain pivots (10‰ in the farthest bar, −3.5‰ at the
// most compressed corner, −2‰ at 3/7 of the depth) with its compressed side
// towards (cos phi, sin phi).
PontoXY UltimoEmGrade(double phi, double N)
{
    const double pico = 0.85 * 3.0 / 1.4, eu = -0.0035, emax = -0.002, fyd = 50 / 1.15;
    const double ux = std::cos(phi), uy = std::sin(phi);
    const double bx[8] = {-6, -2, 2, 6, -6, -2, 2, 6}, by[8] = {21, 21, 21, 21, -21, -21, -21, -21};
    double smax = -1e9, smin = 1e9, sbar = 1e9;
    for (auto [x, y] : {std::pair{-10.0, -25.0}, {10.0, -25.0}, {10.0, 25.0}, {-10.0, 25.0}}) {
        smax = std::max(smax, x * ux + y * uy);
        smin = std::min(smin, x * ux + y * uy);
    }
    for (int i = 0; i < 8; ++i) sbar = std::min(sbar, bx[i] * ux + by[i] * uy);
    const double h = smax - smin;
    struct Esforcos { double N, Mx, My; };
    // t in [0, 3]: domains 1–2, then 3–4a, then 5.
    const auto esforcos = [&](double t) {
        double sa = smax, ea, sb = sbar, eb;
        if (t <= 1) { ea = 0.010 + t * (eu - 0.010); eb = 0.010; }
        else if (t <= 2) { ea = eu; eb = 0.010 + (t - 1) * (eu * (1 - (smax - sbar) / h) - 0.010); }
        else { sa = smax - (1 - emax / eu) * h; ea = emax; sb = smin; eb = (t - 2) * emax; }
        const auto def = [&](double s) { return ea + (s - sa) * (eb - ea) / (sb - sa); };
        Esforcos r{0, 0, 0};
        const int nx = 200, ny = 500;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const double x = (i + 0.5) * 20 / nx - 10, y = (j + 0.5) * 50 / ny - 25;
                const double d = def(x * ux + y * uy) / emax;
                const double f = d > 0 ? std::max(0.0, pico * (2 * d - d * d)) * 1.0 / (nx * ny) * 1000 : 0;
                r.N += f; r.Mx += f * y; r.My += f * x;
            }
        for (int i = 0; i < 8; ++i) {
            const double f = -2.01 * std::clamp(21000 * def(bx[i] * ux + by[i] * uy), -fyd, fyd);
            r.N += f; r.Mx += f * by[i]; r.My += f * bx[i];
        }
        return r;
    };
    double lo = 0, hi = 3;
    for (int k = 0; k < 45; ++k) (esforcos((lo + hi) / 2).N < N ? lo : hi) = (lo + hi) / 2;
    const Esforcos r = esforcos((lo + hi) / 2);
    return {r.Mx / 100, r.My / 100};
}

} // namespace

// The single parabola falls to 0.44·α·fcd at εcu: bent about the weak axis the
// whole 50 cm edge sits there, while a slightly turned neutral axis puts only a
// corner there, so the weak-axis moment rises beside the axis and the curve
// dips at it. The fine grid shows it too; the engine's 20 strips stay within
// 0.2 % of it.
TEST(CurvaMxMy, SingleParabolaDipsAtTheWeakAxisLikeAFineGrid)
{
    EstadoAnalise c = teste::Pilar20x50(false);
    for (double& a : c.modelo.PASSIVA[1]) a = 2.01;
    const EstadoAnalise antes = teste::Preparada(c);
    ASSERT_EQ(antes.leis.compressao, LeiCompressao::ParabolaUnica);
    EstadoAnalise e = antes;
    RelatorioMemoria rel;
    const auto r = CurvaMxMy(e, rel, 1000, {});
    ASSERT_TRUE(r.sucesso) << r.mensagem;
    ASSERT_EQ(r.pontos.size(), 21u);

    const PontoXY eixo = UltimoEmGrade(0, 1000);
    EXPECT_NEAR(eixo.x, 0, 1e-9);
    EXPECT_NEAR(-r.pontos[5].y, eixo.y, 0.002 * eixo.y);

    // The grid's point of the same Mx as the engine's neighbouring point.
    const double mx = r.pontos[4].x;
    ASSERT_GT(mx, 5);
    double lo = 0, hi = 10 * M_PI / 180;
    for (int k = 0; k < 30; ++k) (UltimoEmGrade((lo + hi) / 2, 1000).x < mx ? lo : hi) = (lo + hi) / 2;
    const PontoXY vizinho = UltimoEmGrade((lo + hi) / 2, 1000);
    EXPECT_NEAR(-r.pontos[4].y, vizinho.y, 0.004 * vizinho.y);
    EXPECT_GT(vizinho.y, 1.02 * eixo.y);
    EXPECT_GT(-r.pontos[4].y, 1.02 * -r.pontos[5].y);
}

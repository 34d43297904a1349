#include "SecaoTeste.h"
#include "SecoesAnalise.h"
#include "motor/AnguloEquilibrio.h"
#include "motor/AnguloFlexao.h"
#include "motor/Equilibrio.h"
#include "motor/Flexao.h"
#include "motor/GeometriaBruta.h"
#include "motor/Homogeneizacao.h"
#include "motor/Limites.h"
#include "motor/Rotacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace kodravin;

namespace {

EstadoAnalise Prepara(EstadoAnalise e)
{
    GeometriaBruta(e);
    for (int i = 0; i < e.modelo.NPASSIVA; ++i)
        e.modelo.PASSIVA[ARM_D][i] = e.brutas.YMAX - e.modelo.PASSIVA[ARM_Y][i];
    e.estadioI.ALFAS = 7.8;
    EstadioIAtual(e);
    teste::VetoresSemCabos(e);
    bool TESTE = Limites(e).TESTE;
    EXPECT_FALSE(TESTE);
    return e;
}

// Equal-leg L: legs 15 cm thick, 50 cm long, a bar in each corner region;
// espelhada mirrors it in the y axis (x → −x), its vertices again counter-clockwise.
EstadoAnalise SecaoL(bool espelhada = false)
{
    const double sx = espelhada ? -1 : 1;
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 50 * sx, 50 * sx, 15 * sx, 15 * sx, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    if (espelhada)
        for (auto& coordenadas : e.modelo.SECAOT) std::reverse(coordenadas.begin(), coordenadas.end());
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, sx * x, y);
    return Prepara(e);
}

double Magnitude(EstadoAnalise e, double N, double ang, RelatorioMemoria& rel)
{
    EXPECT_FALSE(Rotacao(e, ang).TESTE);
    const ResultadoPlano f = Flexao(e, rel, N);
    EXPECT_FALSE(f.TESTE) << ang;
    return std::hypot(f.MU, f.MV);
}

TEST(AnguloFlexao, DoublySymmetricRectangleKeepsTheAxisAndTheUniaxialMoment)
{
    EstadoAnalise e = Prepara(teste::Pilar20x50());
    const double N = 400;
    RelatorioMemoria rel;
    const ResultadoPlano f = Flexao(e, rel, N);
    ASSERT_FALSE(f.TESTE);
    const double MU = f.MU;
    ASSERT_LT(std::fabs(e.estadioI.IXYI), e.parametros.TOLERANCIA);
    EspacoAngulo espaco;
    ResultadoAngulo a = AvaliaAnguloFlexao(e, espaco, rel, N);
    ASSERT_FALSE(a.TESTE);
    EXPECT_EQ(a.ANGATUAL, 0);
    EXPECT_NEAR(a.MXX, MU / 100, 1e-9);
    // Forcing the search finds the same axis and moment.
    e.estadioI.IXYI = 1;
    a = AvaliaAnguloFlexao(e, espaco, rel, N);
    ASSERT_FALSE(a.TESTE);
    EXPECT_NEAR(std::remainder(a.ANGATUAL, 180.0), 0, 1e-6);
    EXPECT_NEAR(std::fabs(a.MXX), MU / 100, 1e-4 * MU / 100);
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(AnguloFlexao, SquareAndCircleResistAlikeInEveryDirection)
{
    RelatorioMemoria rel;
    EstadoAnalise q;
    teste::MateriaisC30CA50(q, false);
    teste::ParametrosPadrao(q);
    teste::Retangulo(q, 30, 30, -15, -15);
    for (double x : {-11.0, 0.0, 11.0})
        for (double y : {-11.0, 0.0, 11.0})
            if (x != 0 || y != 0) teste::Barra(q, 2.0, x, y);
    q = Prepara(q);
    EXPECT_NEAR(Magnitude(q, 500, 90, rel), Magnitude(q, 500, 0, rel), 1e-6 * Magnitude(q, 500, 0, rel));

    // A 36-gon of radius 20 with 36 bars on a circle of radius 15: turns by
    // 10 degrees map it onto itself; in between only the polygon's flats
    // differ from the circle (its inner radius is 20·cos 5° = 19.92).
    EstadoAnalise c;
    teste::MateriaisC30CA50(c, false);
    teste::ParametrosPadrao(c);
    c.modelo.SECAOT.assign(2, {});
    for (int i = 0; i <= 36; ++i) {
        c.modelo.SECAOT[0].push_back(20 * std::cos(i * M_PI / 18));
        c.modelo.SECAOT[1].push_back(20 * std::sin(i * M_PI / 18));
    }
    c.modelo.NSEC = 37;
    GeometriaBruta(c);
    for (int i = 0; i < 36; ++i) teste::Barra(c, 0.5, 15 * std::cos(i * M_PI / 18), 15 * std::sin(i * M_PI / 18));
    c = Prepara(c);
    const double m0 = Magnitude(c, 600, 0, rel);
    for (double ang : {10.0, 40.0, 90.0}) EXPECT_NEAR(Magnitude(c, 600, ang, rel), m0, 1e-6 * m0) << ang;
    for (double ang : {5.0, 12.0, 47.0}) EXPECT_NEAR(Magnitude(c, 600, ang, rel), m0, 0.005 * m0) << ang;
    EXPECT_TRUE(rel.linhas.empty());
}

TEST(AnguloFlexao, LSectionFindsTheInclinedAxisAndRestoresTheModel)
{
    EstadoAnalise e = SecaoL();
    ASSERT_GT(std::fabs(e.estadioI.IXYI), 1);
    const ModeloSecao antes = e.modelo;
    const PropriedadesBrutas brutas = e.brutas;
    RelatorioMemoria rel;
    EspacoAngulo espaco;
    ASSERT_EQ(MatrizMxMyFlex(e, espaco, rel, 300).size(), 41u);
    const ResultadoAngulo u = AvaliaAnguloFlexao(e, espaco, rel, 300);
    ASSERT_FALSE(u.TESTE);
    const double ang = u.ANGATUAL, mx = u.MXX, my = u.MYY;
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(my), e.parametros.TOLERANCIA);
    EXPECT_GT(std::fabs(ang), 1);
    EXPECT_GT(mx, 0);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
    EXPECT_EQ(e.modelo.PASSIVA, antes.PASSIVA);
    EXPECT_EQ(e.brutas.YMAX, brutas.YMAX);

    // The model turned by that angle on its own has no global-y moment.
    EstadoAnalise g = SecaoL();
    ASSERT_FALSE(Rotacao(g, ang).TESTE);
    const ResultadoPlano f = Flexao(g, rel, 300);
    ASSERT_FALSE(f.TESTE);
    EXPECT_NEAR(MomentoGlobalY(f.MU, f.MV, ang), 0, 1e-4);
    EXPECT_NEAR(MomentoGlobalX(f.MU, f.MV, ang), mx, 1e-4);

    // An independent value: mirrored in the y axis the section keeps its top
    // and Mx and changes the sign of My, so its search must find the opposite
    // angle and the same moment.
    EstadoAnalise m = SecaoL(true);
    const ResultadoAngulo um = AvaliaAnguloFlexao(m, espaco, rel, 300);
    ASSERT_FALSE(um.TESTE);
    EXPECT_NEAR(std::remainder(um.ANGATUAL + ang, 360.0), 0, 0.01);
    EXPECT_NEAR(um.MXX, mx, 1e-3 * mx);
    // The workspace that served the mirrored section gives the first one's
    // answer again to the last digit: nothing of a search outlives it.
    const ResultadoAngulo de_novo = AvaliaAnguloFlexao(e, espaco, rel, 300);
    EXPECT_EQ(de_novo.ANGATUAL, ang);
    EXPECT_EQ(de_novo.MXX, mx);
    EXPECT_EQ(de_novo.deformacao.DEFC, u.deformacao.DEFC);
    EXPECT_EQ(de_novo.deformacao.XH, u.deformacao.XH);

    // The service state of a third of that curvature: the same search for a
    // given curvature, the imposed curvature kept on return.
    EstadoUltimo ultimo;
    ultimo.KMAX = -u.deformacao.DEFC / u.deformacao.XH;
    ultimo.ANGMAX = ang;
    ultimo.DEFCMAX = u.deformacao.DEFC;
    const double k = ultimo.KMAX / 3;
    ResultadoAngulo s = AvaliaAnguloEquilibrio(e, espaco, rel, 300, k, ultimo);
    ASSERT_FALSE(s.TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_LE(std::fabs(s.MYY), e.parametros.TOLERANCIA);
    EXPECT_GT(s.MXX, 0);
    EXPECT_LT(s.MXX, mx);
    EXPECT_EQ(s.deformacao.K, k);
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);

    // With the ultimate state at 0 degrees the march still has a step.
    ultimo.ANGMAX = 0;
    s = AvaliaAnguloEquilibrio(e, espaco, rel, 300, k, ultimo);
    EXPECT_FALSE(s.TESTE);
    EXPECT_LE(std::fabs(s.MYY), e.parametros.TOLERANCIA);
}

// Normal force and global moments (kN, kNm) of the plane that the angle search
// leaves (the model turned by ang), summed in 20000 horizontal layers of the
// turned polygon with the single parabola (0.85·fcd·(2η − η²), η = ε/−2 ‰) and
// the bilinear steel, apart from the engine's strip integration. minimo is the
// least strain of the concrete, maximoAco the greatest of the bars. The
// engine's 20 strips take the mean of their end stresses, which differs from
// this sum by about 1e-3 of the compression.
struct Integrado {
    double N = 0, Mx = 0, My = 0, minimo = 0, maximoAco = 0;
};

Integrado IntegraCamadas(EstadoAnalise g, double ang, const EstadoDeformacao& d)
{
    bool TESTE = Rotacao(g, ang).TESTE;
    EXPECT_FALSE(TESTE);
    const auto& X = g.modelo.SECAOT[0];
    const auto& Y = g.modelo.SECAOT[1];
    const int nv = g.modelo.NSEC;
    const double ymin = *std::min_element(Y.begin(), Y.begin() + nv);
    const double ymax = *std::max_element(Y.begin(), Y.begin() + nv);
    const int camadas = 20000;
    const double dy = (ymax - ymin) / camadas;
    const auto& m = g.materiais;
    auto deformacao = [&](double y) { return d.K * (ymax - y - d.XH); };
    // Per layer: the chords of the polygon, as (width, ∫x dx).
    auto cordas = [&](double y, double& largura, double& momento) {
        std::vector<double> xs;
        for (int i = 0; i + 1 < nv; ++i)
            if ((Y[i] <= y && y < Y[i + 1]) || (Y[i + 1] <= y && y < Y[i]))
                xs.push_back(X[i] + (y - Y[i]) * (X[i + 1] - X[i]) / (Y[i + 1] - Y[i]));
        std::sort(xs.begin(), xs.end());
        largura = momento = 0;
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            largura += xs[k + 1] - xs[k];
            momento += (xs[k + 1] * xs[k + 1] - xs[k] * xs[k]) / 2;
        }
    };
    double A = 0, Sx = 0, Sy = 0, N = 0, Fy = 0, Fx = 0;
    for (int j = 0; j < camadas; ++j) {
        const double y = ymin + (j + 0.5) * dy;
        double largura, momento;
        cordas(y, largura, momento);
        A += largura * dy;
        Sx += largura * y * dy;
        Sy += momento * dy;
        const double eta = deformacao(y) / -0.002;
        const double sigma = eta > 0 ? 0.85 * m.FCD * (2 * eta - eta * eta) : 0;
        N += sigma * largura * dy;
        Fy += sigma * largura * y * dy;
        Fx += sigma * momento * dy;
    }
    const double xG = Sy / A, yG = Sx / A;
    Integrado r;
    r.minimo = deformacao(ymax);
    r.maximoAco = -1;
    const auto& P = g.modelo.PASSIVA;
    for (int i = 0; i < g.modelo.NPASSIVA; ++i) {
        const double eps = deformacao(P[ARM_Y][i]);
        r.maximoAco = std::max(r.maximoAco, eps);
        const double compressao = -P[ARM_AREA][i] * std::clamp(m.ES * eps, -m.FYD, m.FYD);
        N += compressao;
        Fy += compressao * P[ARM_Y][i];
        Fx += compressao * P[ARM_X][i];
    }
    // Compression above the centroid bends positively about both turned axes.
    const double MU = Fy - N * yG, MV = Fx - N * xG;
    r.N = N;
    r.Mx = MomentoGlobalX(MU, MV, ang);
    r.My = MomentoGlobalY(MU, MV, ang);
    return r;
}

// A T lying on its side (turned by 90°) has a zero product of inertia, but a
// horizontal neutral axis leaves a moment about y: the angle must be searched.
// The found planes are checked by the layer sum above (N, no global-y moment
// within the strips' error, the same Mx, for the ultimate state a pivot
// strain) and the ultimate angle by a scan of the engine's plane in steps of 0.001°.
TEST(AnguloFlexao, TeeOnItsSideSearchesTheAngleDespiteZeroProductOfInertia)
{
    RelatorioMemoria rel;
    EstadoAnalise e = teste::SecaoT();
    const double tol = e.parametros.TOLERANCIA;
    // Upright it is symmetric about the vertical axis: the axis stays at 0.
    ASSERT_LT(std::fabs(e.estadioI.IXYI), tol);
    EspacoAngulo espaco;
    ResultadoAngulo a = AvaliaAnguloFlexao(e, espaco, rel, 100);
    ASSERT_FALSE(a.TESTE);
    EXPECT_EQ(a.ANGATUAL, 0);
    EXPECT_LE(std::fabs(a.MYY), tol * a.MXX);

    bool TESTE = Rotacao(e, 90).TESTE;
    TESTE = Limites(e).TESTE;
    ASSERT_FALSE(TESTE);
    ASSERT_LT(std::fabs(e.estadioI.IXYI), tol);
    const EstadoAnalise deitada = e;
    {
        EstadoAnalise h = deitada;
        const ResultadoPlano f = Flexao(h, rel, 100);
        ASSERT_FALSE(f.TESTE);
        ASSERT_GT(std::fabs(f.MV), 0.1 * std::fabs(f.MU)); // the horizontal axis's cross moment
    }
    a = AvaliaAnguloFlexao(e, espaco, rel, 100);
    ASSERT_FALSE(a.TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_GT(std::fabs(a.ANGATUAL), 1);
    EXPECT_LE(std::fabs(a.MYY), tol);
    EXPECT_GT(a.MXX, 0);
    teste::MesmoModelo(deitada, e);
    const EstadoDeformacao ultimo = a.deformacao;
    const Integrado u = IntegraCamadas(deitada, a.ANGATUAL, ultimo);
    EXPECT_NEAR(u.N, 100, 1);
    EXPECT_NEAR(u.Mx, a.MXX, 2e-3 * a.MXX);
    EXPECT_NEAR(u.My, 0, 1e-3 * a.MXX);
    // Ultimate: the concrete at εcu or the most strained bar at 10 ‰, neither beyond.
    EXPECT_GE(u.minimo, -0.0035 - 1e-12);
    EXPECT_LE(u.maximoAco, 0.01 + 1e-12);
    EXPECT_TRUE(std::fabs(u.minimo + 0.0035) < 1e-9 || std::fabs(u.maximoAco - 0.01) < 1e-9)
        << u.minimo << " " << u.maximoAco;

    double anterior = std::numeric_limits<double>::quiet_NaN(), zero = anterior;
    for (int i = -1000; i <= 1000 && std::isnan(zero); ++i) {
        EstadoAnalise h = deitada;
        const double ang = a.ANGATUAL + i * 0.001;
        TESTE = Rotacao(h, ang).TESTE;
        const ResultadoPlano f = Flexao(h, rel, 100);
        ASSERT_FALSE(f.TESTE);
        const double my = MomentoGlobalY(f.MU, f.MV, ang);
        if (anterior * my <= 0) zero = ang - 0.0005;
        anterior = my;
    }
    EXPECT_NEAR(zero, a.ANGATUAL, 0.001);

    // The same with the warm start of a neighbouring direction.
    EstadoAnalise w = deitada;
    const ResultadoAngulo b = AvaliaAnguloFlexaoDesde(w, espaco, rel, 100, a.ANGATUAL + 5);
    ASSERT_FALSE(b.TESTE);
    EXPECT_NEAR(b.ANGATUAL, a.ANGATUAL, 1e-3);
    EXPECT_NEAR(b.MXX, a.MXX, 1e-4 * a.MXX);

    // Half of the ultimate curvature: the service search, no longer the horizontal axis.
    const EstadoUltimo referencia{-ultimo.DEFC / ultimo.XH, a.ANGATUAL, ultimo.DEFC};
    TESTE = Limites(e).TESTE;
    const double k = referencia.KMAX / 2;
    const ResultadoAngulo s = AvaliaAnguloEquilibrio(e, espaco, rel, 100, k, referencia);
    ASSERT_FALSE(s.TESTE);
    EXPECT_TRUE(rel.linhas.empty());
    EXPECT_GT(std::fabs(s.ANGATUAL), 1);
    EXPECT_LE(std::fabs(s.MYY), tol);
    EXPECT_EQ(s.deformacao.K, k);
    const Integrado v = IntegraCamadas(deitada, s.ANGATUAL, s.deformacao);
    EXPECT_NEAR(v.N, 100, 1);
    EXPECT_NEAR(v.Mx, s.MXX, 2e-3 * s.MXX);
    EXPECT_NEAR(v.My, 0, 1e-3 * s.MXX);
    teste::MesmoModelo(deitada, e);
}

// The bracket as a scan of the whole table picks it: the nearest sign change
// (or zero, or a product within tol²) on each side of entry n, the lower side
// when both are as near, then the nearest entry with a state on n's side.
IntervaloTabela VarreduraCompleta(const std::vector<double>& M, double tol)
{
    const int n = static_cast<int>(M.size() / 2);
    const double M0 = M[n];
    auto muda = [&](double v) { return std::isfinite(v) && (M0 * v <= 0 || std::fabs(M0 * v) <= tol * tol); };
    int acima = 0, abaixo = 0;
    for (int k = n; k >= 1; --k) {
        if (muda(M[n + k])) acima = k;
        if (muda(M[n - k])) abaixo = k;
    }
    IntervaloTabela r;
    if (abaixo > 0 && (acima == 0 || abaixo <= acima)) {
        r = {true, n - abaixo, n - abaixo + 1};
        while (std::isnan(M[r.i1])) ++r.i1;
    } else if (acima > 0) {
        r = {true, n + acima - 1, n + acima};
        while (std::isnan(M[r.i0])) --r.i0;
    }
    return r;
}

TEST(AnguloFlexao, TableIsReadFromTheMiddleOutOnlyAsFarAsTheBracket)
{
    const double N = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nome;
        std::vector<double> M; // 2·n + 1 entries, n in the middle
        bool achou;
        int i0, i1;
        int lidas; // entries read: n, then n − 1, n + 1, n − 2, … up to the bracket's far end
    };
    const Caso casos[] = {
        {"one sign all round", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 0, 0, 9},
        {"change above only", {5, 4, 3, 2, 1, -1, -2, -3, -4}, true, 4, 5, 3},
        {"change below nearer", {9, 9, 9, -1, 1, 2, 3, -4, 5}, true, 3, 4, 2},
        {"change above nearer", {-1, 9, 9, 9, 1, 2, -3, 4, 5}, true, 5, 6, 5},
        {"tie takes the lower side", {9, 9, -1, 2, 1, 2, -1, 9, 9}, true, 2, 3, 4},
        {"zero is a change", {9, 9, 9, 9, 1, 0, 9, 9, 9}, true, 4, 5, 3},
        {"product within tol²", {9, 9, 9, 9, 1, 2, 1e-11, 9, 9}, true, 5, 6, 5},
        {"no state is no sign", {9, 9, N, N, 1, N, -2, 9, 9}, true, 4, 6, 5},
        {"lower side over missing states", {9, -3, N, N, 1, 2, 3, 9, 9}, true, 1, 4, 6},
        {"a far change found at the ends", {-1, 9, 9, 9, 1, 2, 3, 4, 5}, true, 0, 1, 8},
    };
    const double tol = 1e-5;
    for (const Caso& c : casos) {
        const int n = static_cast<int>(c.M.size() / 2);
        std::vector<int> lidas;
        const IntervaloTabela r = IntervaloMatrizMxMy(n, tol, [&](int i) {
            if (std::find(lidas.begin(), lidas.end(), i) == lidas.end()) lidas.push_back(i);
            return c.M[i];
        });
        EXPECT_EQ(r.achou, c.achou) << c.nome;
        if (c.achou) {
            EXPECT_EQ(r.i0, c.i0) << c.nome;
            EXPECT_EQ(r.i1, c.i1) << c.nome;
        }
        EXPECT_EQ(static_cast<int>(lidas.size()), c.lidas) << c.nome;
        const IntervaloTabela v = VarreduraCompleta(c.M, tol);
        EXPECT_EQ(r.achou, v.achou) << c.nome;
        EXPECT_EQ(r.i0, v.i0) << c.nome;
        EXPECT_EQ(r.i1, v.i1) << c.nome;
    }

    // Random tables of few distinct values (so ties and zeros are common) and
    // missing states: the same bracket as the whole scan.
    std::mt19937 gerador(16);
    std::uniform_int_distribution<int> sorteio(-3, 3);
    for (int t = 0; t < 2000; ++t) {
        const int n = 1 + t % 6;
        std::vector<double> M(static_cast<std::size_t>(2 * n + 1));
        for (double& v : M) {
            const int s = sorteio(gerador);
            v = s == 3 ? N : s;
        }
        if (!std::isfinite(M[n]) || M[n] == 0) M[n] = 1;
        const IntervaloTabela r = IntervaloMatrizMxMy(n, tol, [&](int i) { return M[i]; });
        const IntervaloTabela v = VarreduraCompleta(M, tol);
        ASSERT_EQ(r.achou, v.achou) << t;
        ASSERT_EQ(r.i0, v.i0) << t;
        ASSERT_EQ(r.i1, v.i1) << t;
    }
}

TEST(AnguloFlexao, ForceOutsideTheRangeFailsAtOnce)
{
    EstadoAnalise e = SecaoL();
    const ModeloSecao antes = e.modelo;
    RelatorioMemoria rel;
    EspacoAngulo espaco;
    // A force outside the range leaves no entry with a state.
    for (double v : MatrizMxMyFlex(e, espaco, rel, 1e7)) EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(AvaliaAnguloFlexao(e, espaco, rel, 1e7).TESTE);
    ASSERT_EQ(rel.linhas.size(), 1u);
    EXPECT_EQ(rel.linhas[0], "0     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!");
    EXPECT_EQ(e.modelo.SECAOT, antes.SECAOT);
}

} // namespace

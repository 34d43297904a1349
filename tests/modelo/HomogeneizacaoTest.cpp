#include "motor/Homogeneizacao.h"

#include "motor/GeometriaBruta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kodravin;

namespace {

constexpr double PI = 3.14159265358979323846;

struct Ponto {
    double x, y;
};
struct Barra {
    double area, x, y, pinf = 0;
};

// A section as the program builds it: polygon, gross properties, then the
// tables with depths from the top fibre.
EstadoAnalise Secao(const std::vector<Ponto>& pontos, const std::vector<Barra>& barras,
                    const std::vector<Barra>& tendoes = {})
{
    EstadoAnalise e;
    e.parametros.TOLERANCIA = 1e-5;
    e.materiais.ES = 21000;
    e.materiais.EP = 19500;
    e.materiais.ECS = 2415;
    auto& m = e.modelo;
    m.SECAOT = TMatriz(2);
    for (const auto& p : pontos) {
        m.SECAOT[0].push_back(p.x);
        m.SECAOT[1].push_back(p.y);
    }
    m.SECAOT[0].push_back(pontos.front().x);
    m.SECAOT[1].push_back(pontos.front().y);
    m.NSEC = static_cast<int>(m.SECAOT[0].size());
    EXPECT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
    auto tabela = [&](const std::vector<Barra>& itens, int linhas) {
        TMatriz t = NovaMatriz(linhas, static_cast<int>(itens.size()));
        for (std::size_t i = 0; i < itens.size(); ++i) {
            t[ARM_AREA][i] = itens[i].area;
            t[ARM_D][i] = e.brutas.YMAX - itens[i].y;
            t[ARM_X][i] = itens[i].x;
            t[ARM_Y][i] = itens[i].y;
            if (linhas > ARM_PINF) t[ARM_PINF][i] = itens[i].pinf;
        }
        return t;
    };
    m.PASSIVA = tabela(barras, 5);
    m.NPASSIVA = static_cast<int>(barras.size());
    m.ATIVA = tabela(tendoes, 6);
    m.NATIVA = static_cast<int>(tendoes.size());
    return e;
}

const std::vector<Ponto> RETANGULO = {{0, 0}, {20, 0}, {20, 50}, {0, 50}};
// Three bottom bars, two top bars, symmetric about x = 10.
const std::vector<Barra> BARRAS = {{2, 5, 5}, {2, 10, 5}, {2, 15, 5}, {0.5, 5, 45}, {0.5, 15, 45}};

TEST(Homogeneizacao, ModularRatioChoices)
{
    struct Caso {
        RelacaoModulos relacao;
        double alfas, alfap;
    };
    const Caso casos[] = {
        {RelacaoModulos::Modulos, 21000 / 2415.0, 19500 / 2415.0},
        {RelacaoModulos::Alfa10, 10, 10},
        {RelacaoModulos::Alfa15, 15, 15},
    };
    for (const auto& c : casos) {
        EstadoAnalise e = Secao(RETANGULO, BARRAS, {{1, 10, 10, 100}});
        EstadioI(e, c.relacao);
        EXPECT_DOUBLE_EQ(e.estadioI.ALFAS, c.alfas);
        EXPECT_DOUBLE_EQ(e.estadioI.ALFAP, c.alfap);
        EXPECT_NEAR(e.estadioI.AHI, 1000 + 7 * c.alfas + 1 * c.alfap, 1e-9);
        EstadioII(e, c.relacao);
        EXPECT_DOUBLE_EQ(e.estadioI.ALFAS, c.alfas);
        EXPECT_DOUBLE_EQ(e.estadioI.ALFAP, c.alfap);
    }
}

TEST(Homogeneizacao, StageIWithoutSteelIsTheGrossSection)
{
    EstadoAnalise e = Secao({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}}, {});
    EstadioI(e, RelacaoModulos::Modulos);
    EXPECT_DOUBLE_EQ(e.estadioI.AHI, e.brutas.AB);
    EXPECT_NEAR(e.estadioI.XCGI, e.brutas.XCGB, 1e-12);
    EXPECT_NEAR(e.estadioI.YCGI, e.brutas.YCGB, 1e-12);
    EXPECT_NEAR(e.estadioI.IXI, e.brutas.IXB, 1e-9);
    EXPECT_NEAR(e.estadioI.IYI, e.brutas.IYB, 1e-9);
    EXPECT_NEAR(e.estadioI.IXYI, e.brutas.IXYB, 1e-9);
    EXPECT_NEAR(e.estadioI.ANGI, e.brutas.ANGB, 1e-12);
}

// Transformed section by the parallel-axis theorem over the rectangle and the
// weighted bars and tendon.
TEST(Homogeneizacao, StageIOfAReinforcedPrestressedRectangle)
{
    const std::vector<Barra> tendao = {{1, 14, 10, 100}};
    EstadoAnalise e = Secao(RETANGULO, BARRAS, tendao);
    EstadioI(e, RelacaoModulos::Modulos);
    const double as = 21000 / 2415.0, ap = 19500 / 2415.0;
    std::vector<Barra> aco = BARRAS;
    for (auto& b : aco) b.area *= as;
    aco.push_back({tendao[0].area * ap, 14, 10});

    double a = 1000, sx = 1000 * 10.0, sy = 1000 * 25.0;
    for (const auto& b : aco) {
        a += b.area;
        sx += b.area * b.x;
        sy += b.area * b.y;
    }
    const double xcg = sx / a, ycg = sy / a;
    double ix = 20 * 125000 / 12.0 + 1000 * (25 - ycg) * (25 - ycg);
    double iy = 50 * 8000 / 12.0 + 1000 * (10 - xcg) * (10 - xcg);
    double ixy = 1000 * (10 - xcg) * (25 - ycg);
    for (const auto& b : aco) {
        ix += b.area * (b.y - ycg) * (b.y - ycg);
        iy += b.area * (b.x - xcg) * (b.x - xcg);
        ixy += b.area * (b.x - xcg) * (b.y - ycg);
    }
    const auto& r = e.estadioI;
    EXPECT_NEAR(r.AHI, a, 1e-9);
    EXPECT_NEAR(r.XCGI, xcg, 1e-9);
    EXPECT_NEAR(r.YCGI, ycg, 1e-9);
    EXPECT_NEAR(r.IXI, ix, 1e-6);
    EXPECT_NEAR(r.IYI, iy, 1e-6);
    EXPECT_NEAR(r.IXYI, ixy, 1e-6);
    ASSERT_NE(ixy, 0);
    // Principal axes: tan 2θ = −2·Ixy/(Ix − Iy); neutral line under Mx: tan = Ixy/Iy.
    EXPECT_NEAR(std::tan(2 * r.ANGI * PI / 180), -2 * ixy / (ix - iy), 1e-9);
    EXPECT_NEAR(r.ANGLNI, std::atan(ixy / iy) * 180 / PI, 1e-9);
}

// A section wider than deep with a product of inertia: its principal axes are
// turned although Ix < Iy (the product about them vanishes).
TEST(Homogeneizacao, StageIAngleWhenIxIsSmallerThanIy)
{
    EstadoAnalise e = Secao({{0, 0}, {60, 0}, {60, 20}, {0, 20}}, {{5, 55, 3}});
    EstadioI(e, RelacaoModulos::Alfa10);
    const auto& r = e.estadioI;
    ASSERT_LT(r.IXI, r.IYI);
    ASSERT_NE(r.IXYI, 0);
    const double t = 2 * r.ANGI * PI / 180;
    EXPECT_NEAR((r.IXI - r.IYI) / 2 * std::sin(t) + r.IXYI * std::cos(t), 0, 1e-6 * r.IYI);
    EXPECT_GT(std::fabs(r.ANGI), 1);
    EXPECT_LE(std::fabs(r.ANGI), 45);
    EXPECT_NEAR(r.ANGLNI, std::atan(r.IXYI / r.IYI) * 180 / PI, 1e-9);
}

// Cracked rectangle b × h, all steel weighted by α: the neutral axis depth x
// solves b·x²/2 = Σ α·A·(d − x), the centroid lies on it, and
// I = b·x³/3 + Σ α·A·(d − x)², Iy = x·b³/12 + Σ α·A·(xᵢ − b/2)².
TEST(Homogeneizacao, StageIIOfRectangularSectionsAgainstTheCrackedSectionFormulas)
{
    struct Caso {
        const char* nome;
        std::vector<Barra> barras, tendoes;
        RelacaoModulos relacao;
        double alfas, alfap;
    };
    const Caso casos[] = {
        {"barras alfa 10", BARRAS, {}, RelacaoModulos::Alfa10, 10, 10},
        {"barras e cabo alfa 15", BARRAS, {{1.4, 10, 12, 120}}, RelacaoModulos::Alfa15, 15, 15},
        {"modulos", BARRAS, {{1.4, 10, 12, 120}}, RelacaoModulos::Modulos, 21000 / 2415.0, 19500 / 2415.0},
        // So much steel that the axis lies below mid-depth.
        {"armadura pesada", {{40, 5, 4}, {40, 15, 4}}, {}, RelacaoModulos::Alfa15, 15, 15},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoAnalise e = Secao(RETANGULO, c.barras, c.tendoes);
        const ResultadoEstadioII r = EstadioII(e, c.relacao);
        EXPECT_TRUE(r.equilibrio);
        EXPECT_TRUE(r.mensagem.empty());

        const double b = 20;
        double aa = 0, aad = 0, aax = 0;
        for (const auto& [lista, alfa] : {std::pair{&c.barras, c.alfas}, std::pair{&c.tendoes, c.alfap}})
            for (const auto& s : *lista) {
                aa += alfa * s.area;
                aad += alfa * s.area * (50 - s.y);
                aax += alfa * s.area * (s.x - 10) * (s.x - 10);
            }
        const double x = (-aa + std::sqrt(aa * aa + 2 * b * aad)) / b;
        double ix = b * x * x * x / 3;
        for (const auto& [lista, alfa] : {std::pair{&c.barras, c.alfas}, std::pair{&c.tendoes, c.alfap}})
            for (const auto& s : *lista) ix += alfa * s.area * (50 - s.y - x) * (50 - s.y - x);

        const auto& ii = e.estadioII;
        EXPECT_NEAR(ii.AHII, b * x + aa, 1e-6);
        EXPECT_NEAR(ii.YCGII, 50 - x, 1e-6);
        EXPECT_NEAR(ii.XCGII, 10, 1e-9);
        EXPECT_NEAR(ii.IXII, ix, 1e-6 * ix);
        EXPECT_NEAR(ii.IYII, x * b * b * b / 12 + aax, 1e-6 * ii.IYII);
        EXPECT_NEAR(ii.IXYII, 0, 1e-5);
        // Symmetric: no angle search, the angle is the tolerance.
        EXPECT_EQ(ii.ANGII, 1e-5);
        EXPECT_EQ(e.brutas.YMAX, 50);
    }
}

// The rectangle of the cracked-section formulas, with its bars, turned
// counter-clockwise by θ about the origin.
const double THETA = 8;
std::vector<Ponto> Girados(const std::vector<Ponto>& p)
{
    const double t = THETA * PI / 180;
    std::vector<Ponto> r;
    for (const auto& q : p) r.push_back({q.x * std::cos(t) - q.y * std::sin(t), q.x * std::sin(t) + q.y * std::cos(t)});
    return r;
}
std::vector<Barra> Girados(const std::vector<Barra>& b)
{
    std::vector<Barra> r;
    for (const auto& q : b) {
        const auto p = Girados(std::vector<Ponto>{{q.x, q.y}})[0];
        r.push_back({q.area, p.x, p.y, q.pinf});
    }
    return r;
}

TEST(Homogeneizacao, StageIIOfAClockwiseListEqualsTheCounterClockwiseOne)
{
    const std::vector<Ponto> te = {{10, 0}, {30, 0}, {30, 40}, {50, 40}, {50, 50}, {-10, 50}, {-10, 40}, {10, 40}};
    struct Caso {
        const char* nome;
        std::vector<Ponto> pontos;
        std::vector<Barra> barras;
    };
    const Caso casos[] = {
        {"T", te, {{3, 15, 4}, {3, 25, 4}, {1, 0, 45}, {1, 40, 45}}},
        {"retangulo girado", Girados(RETANGULO), Girados(BARRAS)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoAnalise direta = Secao(c.pontos, c.barras);
        EstadoAnalise inversa = Secao({c.pontos.rbegin(), c.pontos.rend()}, c.barras);
        EXPECT_TRUE(EstadioII(direta, RelacaoModulos::Alfa15).equilibrio);
        EXPECT_TRUE(EstadioII(inversa, RelacaoModulos::Alfa15).equilibrio);
        const auto& a = direta.estadioII;
        const auto& b = inversa.estadioII;
        EXPECT_GT(a.AHII, 0);
        EXPECT_NEAR(b.AHII, a.AHII, 1e-6);
        EXPECT_NEAR(b.XCGII, a.XCGII, 1e-6);
        EXPECT_NEAR(b.YCGII, a.YCGII, 1e-6);
        EXPECT_NEAR(b.IXII, a.IXII, 1e-3);
        EXPECT_NEAR(b.IYII, a.IYII, 1e-3);
        EXPECT_NEAR(b.IXYII, a.IXYII, 1e-3);
        EXPECT_NEAR(b.ANGII, a.ANGII, 1e-6);
    }
}

// Turned back by θ the section is the upright rectangle, whose cracked values
// I1 (about the neutral axis) and I2 (about the axis of symmetry) the formulas
// give; they are its principal values, so in the section's axes
// Ix = I1·cos²θ + I2·sin²θ, Iy = I1·sin²θ + I2·cos²θ, Ixy = (I2 − I1)·sin 2θ/2.
TEST(Homogeneizacao, StageIIFindsThePrincipalDirectionOfATurnedSection)
{
    EstadoAnalise e = Secao(Girados(RETANGULO), Girados(BARRAS));
    const ResultadoEstadioII r = EstadioII(e, RelacaoModulos::Alfa10);
    EXPECT_TRUE(r.equilibrio);

    const double b = 20, aa = 10 * 7.0;
    double aad = 0;
    for (const auto& s : BARRAS) aad += 10 * s.area * (50 - s.y);
    const double x = (-aa + std::sqrt(aa * aa + 2 * b * aad)) / b;
    double i1 = b * x * x * x / 3, i2 = x * b * b * b / 12;
    for (const auto& s : BARRAS) {
        i1 += 10 * s.area * (50 - s.y - x) * (50 - s.y - x);
        i2 += 10 * s.area * (s.x - 10) * (s.x - 10);
    }
    const double t = THETA * PI / 180, c = std::cos(t), sn = std::sin(t);
    const Ponto cg = Girados(std::vector<Ponto>{{10, 50 - x}})[0];

    const auto& ii = e.estadioII;
    EXPECT_NEAR(ii.ANGII, THETA, 1e-4);
    EXPECT_NEAR(ii.AHII, b * x + aa, 1e-4);
    EXPECT_NEAR(ii.XCGII, cg.x, 1e-4);
    EXPECT_NEAR(ii.YCGII, cg.y, 1e-4);
    EXPECT_NEAR(ii.IXII, i1 * c * c + i2 * sn * sn, 1e-6 * i1);
    EXPECT_NEAR(ii.IYII, i1 * sn * sn + i2 * c * c, 1e-6 * i1);
    EXPECT_NEAR(ii.IXYII, (i2 - i1) * std::sin(2 * t) / 2, 1e-6 * i1);
    // Neutral line under Mx: tan = Ixy/Iy.
    EXPECT_NEAR(ii.ANGLNII, std::atan(ii.IXYII / ii.IYII) * 180 / PI, 1e-6);
    // The copies were turned; the top fibre is the polygon's again.
    double topo = -1e9;
    for (const auto& p : Girados(RETANGULO)) topo = std::max(topo, p.y);
    EXPECT_DOUBLE_EQ(e.brutas.YMAX, topo);
}

// Neither search can meet a zero tolerance, and moduli that do not exist yet
// give no number to search with: both end with the one warning, and the top
// fibre is the polygon's again.
TEST(Homogeneizacao, StageIIWithoutEquilibriumWarnsOnceAndRestoresTheTop)
{
    struct Caso {
        const char* nome;
        double tolerancia, ecs;
    };
    for (const Caso c : {Caso{"tolerancia zero", 0, 2415}, Caso{"sem modulos", 1e-5, 0}}) {
        SCOPED_TRACE(c.nome);
        EstadoAnalise e = Secao({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{5, 30, 10}});
        e.parametros.TOLERANCIA = c.tolerancia;
        e.materiais.ECS = c.ecs;
        const ResultadoEstadioII r = EstadioII(e, RelacaoModulos::Modulos);
        EXPECT_FALSE(r.equilibrio);
        EXPECT_EQ(r.titulo, "ATENÇÃO");
        EXPECT_EQ(r.mensagem, "Não atingiu o equilíbrio!!!");
        EXPECT_EQ(e.brutas.YMAX, 40);
    }
}

} // namespace

namespace {

// A 40 × 40 square with one bar on its anti-diagonal: the cracked section is
// symmetric about that diagonal, so its principal axes stand at ±45°. The
// search of the principal angle must end there: an angle beyond a quarter turn
// belongs to another compressed corner and is never shown as this section's.
TEST(Homogeneizacao, StageIIAngleIsAPrincipalAxisOfThisState)
{
    EstadoAnalise e = Secao({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{5, 30, 10}});
    const ResultadoEstadioII r = EstadioII(e, RelacaoModulos::Alfa10);
    ASSERT_TRUE(r.equilibrio);
    EXPECT_NEAR(std::fabs(e.estadioII.ANGII), 45, 1e-3);
    // The reflection about the diagonal swaps x and y: equal moments about both axes.
    EXPECT_NEAR(e.estadioII.IXII, e.estadioII.IYII, 1e-6 * e.estadioII.IXII);
}

} // namespace

namespace {

// Stage II of a section turned by θ degrees worked out separately: the turned
// polygon clipped at the trial line (Sutherland–Hodgman) with its shoelace
// properties, the depth of zero static moment by bisection, then the product
// of inertia of the cracked homogenized section about its own centroid.
struct EstadioIISeparado {
    double AHII = 0, IXY = 0;
};

EstadioIISeparado EstadioIIPorRecorte(const std::vector<Ponto>& secao, const std::vector<Barra>& barras, double alfa,
                                      double teta)
{
    const double a = teta * PI / 180, c = std::cos(a), s = std::sin(a);
    auto gira = [&](Ponto p) { return Ponto{p.x * c + p.y * s, -p.x * s + p.y * c}; };
    std::vector<Ponto> pol;
    double topo = -1e300, base = 1e300;
    for (const auto& p : secao) {
        pol.push_back(gira(p));
        topo = std::max(topo, pol.back().y);
        base = std::min(base, pol.back().y);
    }
    std::vector<Barra> aco;
    for (const auto& b : barras) {
        const Ponto q = gira({b.x, b.y});
        aco.push_back({alfa * b.area, q.x, q.y});
    }
    struct Momentos {
        double A = 0, Sx = 0, Sy = 0, Ixy = 0; // Sx = ∫y, Sy = ∫x, Ixy = ∫xy about the origin
    };
    auto acima = [&](double linha) {
        std::vector<Ponto> r;
        for (std::size_t i = 0; i < pol.size(); ++i) {
            const Ponto p = pol[i], q = pol[(i + 1) % pol.size()];
            const bool pd = p.y >= linha, qd = q.y >= linha;
            if (pd) r.push_back(p);
            if (pd != qd) r.push_back({p.x + (q.x - p.x) * (linha - p.y) / (q.y - p.y), linha});
        }
        Momentos m;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const Ponto p = r[i], q = r[(i + 1) % r.size()];
            const double cr = p.x * q.y - q.x * p.y;
            m.A += cr / 2;
            m.Sy += (p.x + q.x) * cr / 6;
            m.Sx += (p.y + q.y) * cr / 6;
            m.Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * cr / 24;
        }
        return m;
    };
    auto estatico = [&](double linha) {
        const Momentos m = acima(linha);
        double f = m.Sx - linha * m.A;
        for (const auto& b : aco) f += b.area * (b.y - linha);
        return f;
    };
    double lo = base, hi = topo; // the static moment grows as the line goes down
    for (int i = 0; i < 200; ++i) {
        const double meio = 0.5 * (lo + hi);
        (estatico(meio) > 0 ? lo : hi) = meio;
    }
    const Momentos m = acima(0.5 * (lo + hi));
    EstadioIISeparado r;
    double sx = m.Sx, sy = m.Sy, ixy = m.Ixy;
    r.AHII = m.A;
    for (const auto& b : aco) {
        r.AHII += b.area;
        sx += b.area * b.y;
        sy += b.area * b.x;
        ixy += b.area * b.x * b.y;
    }
    r.IXY = ixy - sx * sy / r.AHII;
    return r;
}

// When the secant search of the cracked principal angle does not converge the
// bracketing search finds it. The reported square (30 × 30, bars 3.1416 cm² at
// (25, 5), 2.01 at (5, 5), 1.2272 at (25, 25), the program's C30 with basalt:
// Ecs = 0.875 · 1.2 · 5600 · √30 MPa) has its principal direction at +40.55°
// with AHII 199.14 cm², where the secant search stopped at −28.02°; then rectangles with 1
// to 5 bars drawn at random. Every angle is checked against the clipping
// integration above: the product of the cracked section about the turned axes
// vanishes there.
TEST(Homogeneizacao, StageIIPrincipalAngleOfUnsymmetricSections)
{
    const double ecs = 0.875 * 1.2 * 5600 * std::sqrt(30.0) / 10;
    struct Caso {
        std::vector<Ponto> secao;
        std::vector<Barra> barras;
    };
    std::vector<Caso> casos = {
        {{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, {{3.1416, 25, 5}, {2.01, 5, 5}, {1.2272, 25, 25}}},
    };
    unsigned semente = 12345;
    auto sorteio = [&](double a, double b) {
        semente = semente * 1103515245u + 12345u;
        return a + (b - a) * ((semente >> 8) & 0xFFFF) / 65535.0;
    };
    for (int k = 0; k < 60; ++k) {
        const double b = sorteio(15, 80), h = sorteio(15, 80);
        Caso c{{{0, 0}, {b, 0}, {b, h}, {0, h}}, {}};
        const int n = 1 + static_cast<int>(sorteio(0, 4.999));
        for (int i = 0; i < n; ++i) c.barras.push_back({sorteio(0.5, 5), sorteio(3, b - 3), sorteio(3, h - 3)});
        casos.push_back(c);
    }
    int sem = 0;
    for (std::size_t k = 0; k < casos.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& c = casos[k];
        EstadoAnalise e = Secao(c.secao, c.barras);
        e.materiais.ECS = ecs;
        const ResultadoEstadioII r = EstadioII(e, RelacaoModulos::Modulos);
        EXPECT_TRUE(r.equilibrio);
        const auto& ii = e.estadioII;
        EXPECT_LE(std::fabs(ii.ANGII), 90);
        const EstadioIISeparado s = EstadioIIPorRecorte(c.secao, c.barras, 21000 / ecs, ii.ANGII);
        EXPECT_NEAR(ii.AHII, s.AHII, 1e-6 * s.AHII);
        EXPECT_NEAR(s.IXY, 0, 1e-6 * (ii.IXII + ii.IYII));
        if (!r.equilibrio) ++sem;
        if (k == 0) {
            // Where the secant search gave up: 188.19 cm² at −28.02°, a product of −999 cm⁴.
            const EstadioIISeparado parada = EstadioIIPorRecorte(c.secao, c.barras, 21000 / ecs, -28.02);
            EXPECT_NEAR(parada.AHII, 188.19, 0.05);
            EXPECT_NEAR(parada.IXY, -999, 5);
            EXPECT_NEAR(ii.ANGII, 40.55, 0.005);
            EXPECT_NEAR(ii.AHII, 199.14, 0.005);
        }
    }
    EXPECT_EQ(sem, 0);
}

} // namespace

// The whole moment-curvature curve of sections without symmetry, against an
// integration written here: the section cut into thin strips across the
// direction of the curvature (midpoint rule), the laws of the materials
// written out, the top strain of each plane found by a march from an
// unstrained top fibre and bisection, and the neutral-axis direction found by
// a scan over a full turn. Every point must balance N, have no moment about y
// and a positive one about x (the face of the curve), turn little from its
// neighbour and lie on the root of the scan next to it.
#include "ProjetoTeste.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "motor/ArquivoProjeto.h"
#include "motor/PreparaProjeto.h"
#include "motor/RelatorioProcessamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kodravin {
namespace {

using Pontos = std::vector<std::pair<double, double>>;

struct Barra {
    double area, x, y, prealongamento;
};

std::string Texto(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", v);
    return b;
}

// A project of C30, CA-50 and CP-190 with the runner's defaults.
DadosProjeto Projeto(const Pontos& vertices, const std::vector<std::array<double, 3>>& barras,
                     const std::vector<std::array<double, 4>>& cabos)
{
    DadosProjeto d;
    d.GridSecao = {TitulosSecao};
    for (auto [x, y] : vertices) d.GridSecao.push_back({Texto(x), Texto(y)});
    d.GridSecao.push_back({"", ""});
    d.GridAs = {TitulosAs};
    for (auto [a, x, y] : barras) d.GridAs.push_back({"16", Texto(a), "0", Texto(x), Texto(y)});
    d.GridAs.emplace_back(5);
    d.GridAp = {TitulosAp};
    for (auto [a, x, y, p] : cabos) d.GridAp.push_back({"12.7", Texto(a), "0", Texto(x), Texto(y), Texto(p)});
    d.GridAp.emplace_back(6);
    teste::MateriaisProjeto(d);
    return d;
}

// The section's materials and geometry for the reference integration.
struct Referencia {
    Pontos poligono;
    std::vector<Barra> barras, cabos;
    PropriedadesMateriais m;
    LeiCompressao compressao;
    LeiTracao tracao;
    double xg = 0, yg = 0;

    double Compressao(double eps) const // ε < 0, positive stress
    {
        const double eta = eps / m.EMAX;
        const double parabola = m.ALFA * m.FCD * (2 * eta - eta * eta);
        if (compressao == LeiCompressao::ParabolaRetangulo && eps < m.EMAX) return m.ALFA * m.FCD;
        return parabola;
    }
    double Tracao(double eps) const // ε > 0, positive stress
    {
        if (eps > m.EUT) return 0;
        if (eps < m.EYT) return m.ECI * eps;
        if (tracao == LeiTracao::ElastoPlastico) return m.ALFA * m.FCTD;
        const double p = tracao == LeiTracao::Linear ? 1.0 : 0.31;
        return m.ALFA * m.FCTD * (1 - std::pow((eps - m.EYT) / (m.EUT - m.EYT), p));
    }
    double Aco(double eps) const { return std::clamp(m.ES * eps, -m.FYD, m.FYD); }
    double Cabo(double eps) const
    {
        if (std::fabs(eps) < m.EPYD) return m.EP * eps;
        const double s = m.FPYD + (m.FPTD - m.FPYD) * (std::fabs(eps) - m.EPYD) / (m.EPUD - m.EPYD);
        return std::copysign(s, eps);
    }

    // The polygon between s0 ≤ u·p ≤ s1: area and centroid.
    static Pontos Corta(const Pontos& p, double ux, double uy, double s, double lado)
    {
        Pontos r;
        const std::size_t n = p.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto a = p[i], b = p[(i + 1) % n];
            const double fa = lado * (ux * a.first + uy * a.second - s), fb = lado * (ux * b.first + uy * b.second - s);
            if (fa >= 0) r.push_back(a);
            if ((fa >= 0) != (fb >= 0)) {
                const double t = fa / (fa - fb);
                r.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
            }
        }
        return r;
    }

    // Area and centroid of a polygon (shoelace), the area signed.
    static void Centroide(const Pontos& q, double& a, double& cx, double& cy)
    {
        double sx = 0, sy = 0;
        a = 0;
        for (std::size_t k = 0; k < q.size(); ++k) {
            const auto p0 = q[k], p1 = q[(k + 1) % q.size()];
            const double c = p0.first * p1.second - p1.first * p0.second;
            a += c / 2;
            sx += (p0.first + p1.first) * c / 6;
            sy += (p0.second + p1.second) * c / 6;
        }
        cx = a != 0 ? sx / a : 0;
        cy = a != 0 ? sy / a : 0;
    }

    struct Faixa {
        double area, cx, cy, s;
    };
    struct Direcao {
        double ux, uy, topo;
        std::vector<Faixa> faixas;
    };

    Direcao Fatias(double phi) const
    {
        Direcao d{std::cos(phi), std::sin(phi), -1e300, {}};
        double base = 1e300;
        for (auto [x, y] : poligono) {
            d.topo = std::max(d.topo, d.ux * x + d.uy * y);
            base = std::min(base, d.ux * x + d.uy * y);
        }
        const int n = 400;
        const double h = (d.topo - base) / n;
        for (int i = 0; i < n; ++i) {
            const Pontos q =
                Corta(Corta(poligono, d.ux, d.uy, base + i * h, 1), d.ux, d.uy, base + (i + 1) * h, -1);
            double a, cx, cy;
            Centroide(q, a, cx, cy);
            if (a == 0) continue;
            d.faixas.push_back({std::fabs(a), cx, cy, d.ux * cx + d.uy * cy});
        }
        return d;
    }

    struct Esforcos {
        double N, Mx, My; // kN, kNm
    };
    // The plane of top strain et and curvature K (1/cm) across direction d.
    Esforcos Plano(const Direcao& d, double K, double et) const
    {
        Esforcos r{0, 0, 0};
        auto soma = [&](double F, double x, double y) {
            r.N += F;
            r.Mx += F * (y - yg) / 100;
            r.My += F * (x - xg) / 100;
        };
        auto eps = [&](double x, double y) { return et + K * (d.topo - d.ux * x - d.uy * y); };
        for (const auto& f : d.faixas) {
            const double e = et + K * (d.topo - f.s);
            soma(e < 0 ? Compressao(e) * f.area : -Tracao(e) * f.area, f.cx, f.cy);
        }
        for (const auto& b : barras) soma(-b.area * Aco(eps(b.x, b.y)), b.x, b.y);
        for (const auto& b : cabos) soma(-b.area * Cabo(eps(b.x, b.y) + b.prealongamento), b.x, b.y);
        return r;
    }

    // Depth of the deepest bar or tendon and of the bottom fibre across d.
    void Profundidades(const Direcao& d, double& dmax, double& h) const
    {
        double base = 1e300;
        dmax = 0;
        for (const auto& b : barras) dmax = std::max(dmax, d.topo - d.ux * b.x - d.uy * b.y);
        for (const auto& b : cabos) dmax = std::max(dmax, d.topo - d.ux * b.x - d.uy * b.y);
        for (auto [x, y] : poligono) base = std::min(base, d.ux * x + d.uy * y);
        h = d.topo - base;
    }

    // Whether the plane of top strain et and curvature K across d lies within
    // the ultimate strains: no fibre shorter than εcu, none at 3/7 of the
    // depth (the εc2 point of the planes of εcu at the top and 0 at the
    // bottom) shorter than εc2, no steel longer than 10 ‰.
    bool AlemEncurtamento(const Direcao& d, double K, double et) const
    {
        double dmax, h;
        Profundidades(d, dmax, h);
        return et < m.EU - FOLGA || et + K * h * (1 - m.EMAX / m.EU) < m.EMAX - FOLGA;
    }
    bool AlemAlongamento(const Direcao& d, double K, double et) const
    {
        double dmax, h;
        Profundidades(d, dmax, h);
        return et + K * dmax > 0.01 + FOLGA;
    }
    bool Admissivel(const Direcao& d, double K, double et) const
    {
        return !AlemEncurtamento(d, K, et) && !AlemAlongamento(d, K, et);
    }
    static constexpr double FOLGA = 2e-6;

    // The plane that carries N: a march from an unstrained top fibre, towards
    // shortening when the force is still too low, to the first change of
    // sign of the residual, then bisection. None when the march leaves the
    // ultimate strains first.
    bool Equilibra(const Direcao& d, double K, double N, Esforcos& r, double& et) const
    {
        double e0 = 0;
        double r0 = Plano(d, K, e0).N - N;
        const double passo = r0 < 0 ? -0.00005 : 0.00005;
        double e1 = e0, r1 = r0;
        for (int i = 0; r0 * r1 > 0; ++i) {
            if (i > 400) return false;
            e0 = e1;
            r0 = r1;
            e1 += passo;
            r1 = Plano(d, K, e1).N - N;
            if (r0 * r1 > 0 && (passo < 0 ? AlemEncurtamento(d, K, e1) : AlemAlongamento(d, K, e1))) return false;
        }
        for (int i = 0; i < 60; ++i) {
            const double em = (e0 + e1) / 2, rm = Plano(d, K, em).N - N;
            if (rm * r0 > 0) {
                e0 = em;
                r0 = rm;
            } else {
                e1 = em;
            }
        }
        et = (e0 + e1) / 2;
        r = Plano(d, K, et);
        return Admissivel(d, K, et);
    }

    // The ultimate planes across direction d, one parameter t: 0 … 3 turn
    // about the deepest steel at 10 ‰ (top strain 10 ‰ → 0 → εc2 → εcu),
    // 3 … 4 about the top at εcu (neutral axis from that depth to the bottom),
    // 4 … 5 about the depth where εc2 meets the plane of εcu at the top and 0
    // at the bottom, to the uniform εc2.
    Esforcos Ultimo(const Direcao& d, double t) const
    {
        double dmax = 0, base = 1e300;
        for (const auto& b : barras) dmax = std::max(dmax, d.topo - d.ux * b.x - d.uy * b.y);
        for (const auto& b : cabos) dmax = std::max(dmax, d.topo - d.ux * b.x - d.uy * b.y);
        for (auto [x, y] : poligono) base = std::min(base, d.ux * x + d.uy * y);
        const double h = d.topo - base;
        if (t <= 3) {
            const double et = t <= 1 ? 0.01 * (1 - t) : t <= 2 ? m.EMAX * (t - 1) : m.EMAX + (m.EU - m.EMAX) * (t - 2);
            return Plano(d, (0.01 - et) / dmax, et);
        }
        if (t <= 4) {
            const double x3 = m.EU * dmax / (m.EU - 0.01), x = x3 + (h - x3) * (t - 3);
            return Plano(d, -m.EU / x, m.EU);
        }
        const double et = m.EU + (m.EMAX - m.EU) * (t - 4), dC = h * (1 - m.EMAX / m.EU);
        return Plano(d, (m.EMAX - et) / dC, et);
    }
    // The ultimate plane of N across d, by bisection on t (the force grows with it).
    bool UltimoDeN(const Direcao& d, double N, Esforcos& r) const
    {
        double t0 = 0, t1 = 5;
        if (Ultimo(d, t0).N > N || Ultimo(d, t1).N < N) return false;
        for (int i = 0; i < 60; ++i) {
            const double tm = (t0 + t1) / 2;
            (Ultimo(d, tm).N < N ? t0 : t1) = tm;
        }
        r = Ultimo(d, (t0 + t1) / 2);
        return true;
    }

    struct Raiz {
        double phi, Mx;
    };
    // The directions at curvature K where the plane of N has no moment
    // across it and bends the section towards its compressed side.
    std::vector<Raiz> Varredura(double K, double N, double foco = NAN) const
    {
        // Near the ultimate curvature only a narrow fan of directions reaches
        // K: with a direction to look at, the scan samples 0.25° steps within
        // 3° of it besides its 3° steps.
        std::vector<double> angulos;
        for (int i = 0; i < 120; ++i) angulos.push_back(2 * M_PI * i / 120);
        if (std::isfinite(foco))
            for (int k = -12; k <= 12; ++k) {
                const double a = std::fmod(foco + k * 0.25 * M_PI / 180 + 4 * M_PI, 2 * M_PI);
                angulos.push_back(a);
            }
        std::sort(angulos.begin(), angulos.end());
        const std::size_t n = angulos.size();
        std::vector<Direcao> dirs;
        std::vector<Esforcos> es(n);
        std::vector<char> ok(n);
        // The plane of bending stays the global y-z plane: no moment about y.
        auto cruzado = [](const Direcao&, const Esforcos& e) { return e.My; };
        for (std::size_t i = 0; i < n; ++i) {
            dirs.push_back(Fatias(angulos[i]));
            double et;
            ok[i] = Equilibra(dirs[i], K, N, es[i], et);
        }
        std::vector<Raiz> raizes;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            if (!ok[i] || !ok[j]) continue;
            double c0 = cruzado(dirs[i], es[i]), c1 = cruzado(dirs[j], es[j]);
            if (c0 * c1 > 0 || es[i].Mx <= 0 || es[j].Mx <= 0) continue;
            double a0 = angulos[i], a1 = j > i ? angulos[j] : angulos[j] + 2 * M_PI;
            Esforcos em = es[i];
            for (int k = 0; k < 30; ++k) {
                const double am = (a0 + a1) / 2;
                const Direcao d = Fatias(am);
                double et;
                if (!Equilibra(d, K, N, em, et)) break;
                const double cm = cruzado(d, em);
                if (cm * c0 > 0) {
                    a0 = am;
                    c0 = cm;
                } else {
                    a1 = am;
                }
            }
            const double phi = (a0 + a1) / 2;
            raizes.push_back({phi, em.Mx});
        }
        return raizes;
    }
};

// The reference of a prepared section: its polygon, bars and tendons (with
// the prestrains of the preparation) and materials, the laws chosen.
Referencia DaSecao(const EstadoAnalise& e, LeiCompressao compressao, LeiTracao tracao)
{
    Referencia ref;
    const auto& s = e.modelo;
    for (int i = 0; i + 1 < s.NSEC; ++i) ref.poligono.push_back({s.SECAOT[0][i], s.SECAOT[1][i]});
    for (int i = 0; i < s.NPASSIVA; ++i)
        ref.barras.push_back({s.PASSIVA[ARM_AREA][i], s.PASSIVA[ARM_X][i], s.PASSIVA[ARM_Y][i], 0});
    for (int i = 0; i < s.NATIVA; ++i)
        ref.cabos.push_back({s.ATIVA[ARM_AREA][i], s.ATIVA[ARM_X][i], s.ATIVA[ARM_Y][i],
                             e.deformacao.DEFPN[static_cast<std::size_t>(i)]});
    ref.m = e.materiais;
    ref.compressao = compressao;
    ref.tracao = tracao;
    double area;
    Referencia::Centroide(ref.poligono, area, ref.xg, ref.yg);
    return ref;
}

double DiferencaAngular(double a, double b)
{
    double d = std::fmod(a - b, 2 * M_PI);
    if (d > M_PI) d -= 2 * M_PI;
    if (d < -M_PI) d += 2 * M_PI;
    return std::fabs(d);
}

struct Caso {
    const char* nome;
    int secao; // index into the sections below
    double N;  // kN; NaN: 0.9 of the force at the domain 4/5 boundary
    LeiCompressao compressao;
    LeiTracao tracao;
    bool linhaNeutraFixa;
};

const Pontos L_ = {{0, 0}, {50, 0}, {50, 15}, {15, 15}, {15, 40}, {0, 40}};
const std::vector<std::array<double, 3>> BARRAS_L = {{2.0106, 4, 4},  {2.0106, 25, 4}, {2.0106, 46, 4},
                                                      {2.0106, 11, 11}, {2.0106, 46, 11}, {2.0106, 4, 22},
                                                      {2.0106, 4, 36}, {2.0106, 11, 36}};

DadosProjeto Secao(int i)
{
    switch (i) {
    case 0: return Projeto(L_, BARRAS_L, {});
    case 1: // T with a flange on one side only of the web's axis
        return Projeto({{0, 0}, {20, 0}, {20, 45}, {50, 45}, {50, 60}, {-10, 60}, {-10, 45}, {0, 45}},
                       {{2.01, 4, 4}, {2.01, 16, 4}, {2.01, 4, 41}, {2.01, 46, 56}, {2.01, -6, 56}, {2.01, 16, 56}},
                       {});
    case 2: // right trapezoid
        return Projeto({{0, 0}, {40, 0}, {25, 50}, {0, 50}},
                       {{2.0106, 5, 4}, {2.0106, 20, 4}, {2.0106, 35, 4}, {2.0106, 5, 46}, {2.0106, 19, 46}}, {});
    case 3: { // 20 × 50 with 8 Ø16, turned by 17°
        const double c = std::cos(17 * M_PI / 180), s = std::sin(17 * M_PI / 180);
        auto gira = [&](double x, double y) { return std::pair{x * c - y * s, x * s + y * c}; };
        Pontos v;
        for (auto [x, y] : Pontos{{0, 0}, {20, 0}, {20, 50}, {0, 50}}) v.push_back(gira(x, y));
        std::vector<std::array<double, 3>> b;
        for (double y : {46.0, 4.0})
            for (double x : {4.0, 8.0, 12.0, 16.0}) {
                const auto [gx, gy] = gira(x, y);
                b.push_back({2.01, gx, gy});
            }
        return Projeto(v, b, {});
    }
    case 4: // the L with two tendons
        return Projeto(L_, BARRAS_L, {{0.987, 30, 7, 100}, {0.987, 7, 30, 100}});
    case 6: // I with four bars and four tendons, symmetric about the y axis only
        return Projeto({{-20, 0}, {20, 0}, {20, 10}, {6, 10}, {6, 50}, {20, 50}, {20, 60}, {-20, 60}, {-20, 50},
                        {-6, 50}, {-6, 10}, {-20, 10}},
                       {{1.25, -16, 56}, {1.25, 16, 56}, {2, -16, 4}, {2, 16, 4}},
                       {{0.987, -8, 5, 110}, {0.987, 8, 5, 110}, {0.987, -8, 55, 40}, {0.987, 8, 55, 40}});
    case 7: // the runner corpus's T: web 20 × 48, flange 60 × 12 on top
        return Projeto({{0, 0}, {20, 0}, {20, 48}, {40, 48}, {40, 60}, {-20, 60}, {-20, 48}, {0, 48}},
                       {{2.01, 4, 4}, {2.01, 16, 4}, {2.01, 4, 10}, {2.01, 16, 10}, {2.01, -16, 56}, {2.01, 36, 56},
                        {2.01, 4, 56}, {2.01, 16, 56}},
                       {});
    case 8: // a deep I, flanges 60 × 15, with four bars and four tendons
        return Projeto({{-30, 0}, {30, 0}, {30, 15}, {10, 15}, {10, 75}, {30, 75}, {30, 90}, {-30, 90}, {-30, 75},
                        {-10, 75}, {-10, 15}, {-30, 15}},
                       {{2, -26, 4}, {2, 26, 4}, {2, -26, 86}, {2, 26, 86}},
                       {{0.987, -6, 6, 110}, {0.987, 6, 6, 110}, {0.987, -6, 84, 40}, {0.987, 6, 84, 40}});
    case 9: // a 60 × 40 box, walls 10 thick, typed with a cut from the left face to the hole; more steel
            // in the bottom wall and on the right
        return Projeto({{0, 0}, {60, 0}, {60, 40}, {0, 40}, {0, 20}, {10, 20}, {10, 30}, {50, 30}, {50, 10}, {10, 10},
                        {10, 20}, {0, 20}},
                       {{3.1416, 5, 5}, {3.1416, 30, 5}, {3.1416, 55, 5}, {3.1416, 55, 35}, {0.7854, 5, 35},
                        {0.7854, 30, 35}, {3.1416, 55, 20}},
                       {});
    default: { // 20 × 50 with 8 Ø16, upright
        std::vector<std::array<double, 3>> b;
        for (double y : {46.0, 4.0})
            for (double x : {4.0, 8.0, 12.0, 16.0}) b.push_back({2.01, x, y});
        return Projeto({{0, 0}, {20, 0}, {20, 50}, {0, 50}}, b, {});
    }
    }
}

constexpr auto P = LeiCompressao::ParabolaUnica;
constexpr auto PR = LeiCompressao::ParabolaRetangulo;
constexpr auto LIN = LeiTracao::Linear;
constexpr auto EPL = LeiTracao::ElastoPlastico;
const double PERTO_FRB = std::nan("");

const Caso CASOS[] = {
    {"L a -150 kN: the last points on the far face", 0, -150, P, LIN, false},
    {"L a -350 kN", 0, -350, P, LIN, false},
    {"L a -600 kN", 0, -600, P, LIN, false},
    {"L a 10 kN, parabola-rectangle", 0, 10, PR, LIN, false},
    {"L near the domain 4/5 boundary", 0, PERTO_FRB, P, LIN, false},
    {"L a -150 kN, axis fixed in x", 0, -150, P, LIN, true},
    {"T a 100 kN", 1, 100, P, LIN, false},
    {"T near the domain 4/5 boundary, parabola-rectangle", 1, PERTO_FRB, PR, EPL, false},
    {"right trapezoid a -350 kN: middle points on the far root", 2, -350, P, LIN, false},
    {"right trapezoid a 500 kN, parabola-rectangle, axis fixed in x", 2, 500, PR, LIN, true},
    {"20 x 50 turned by 17 degrees a -300 kN, parabola-rectangle", 3, -300, PR, EPL, false},
    {"20 x 50 turned by 17 degrees a 1000 kN", 3, 1000, P, LIN, false},
    {"L with tendons a 200 kN", 4, 200, P, LIN, false},
    {"L with tendons a -100 kN, parabola-rectangle", 4, -100, PR, EPL, false},
    {"20 x 50 a 2400 kN: a warm start past the peak", 5, 2400, P, LIN, true},
    {"prestressed I a 2200 kN: no plane of the far branch", 6, 2200, P, LIN, false},
    {"prestressed I a 2400 kN", 6, 2400, P, LIN, false},
    {"deep prestressed I a 4400 kN", 8, 4400, P, LIN, false},
    {"T a 1885 kN: no point past the crushing", 7, 1885, P, LIN, false},
    {"hollow box a 2149 kN: no point past the failure of its orientation", 9, 2149, P, LIN, false},
    {"hollow box a 2149 kN, axis fixed in x", 9, 2149, P, LIN, true},
};

class FaceDoMomento : public ::testing::TestWithParam<Caso> {};

TEST_P(FaceDoMomento, EveryPointBalancedOnItsFaceAndOnTheScansRoot)
{
    const Caso& c = GetParam();
    DadosProjeto dados = Secao(c.secao);
    EscolhasProjeto escolhas;
    escolhas.concreto.compressao = c.compressao;
    escolhas.tracao = c.tracao;
    EstadoAnalise e;
    ASSERT_EQ(AbreProjeto(e, dados, escolhas), "");
    ASSERT_EQ(PreparaAnalise(e, dados, escolhas, {"0.00001", "20", "20", "1000"}), "");
    const double N = std::isnan(c.N) ? 0.9 * e.limites.F4 : c.N;

    const Referencia ref = DaSecao(e, c.compressao, c.tracao);

    // The moment, then the top strain of every point.
    const EstadoAnalise inicial = e;
    RelatorioMemoria rel;
    OpcoesMomentoCurvatura op;
    op.linhaNeutraFixa = c.linhaNeutraFixa;
    const ResultadoMomentoCurvatura mx = CurvaMomentoCurvatura(e, rel, N, op);
    e = inicial;
    op.variavel = 6;
    const ResultadoMomentoCurvatura defc = CurvaMomentoCurvatura(e, rel, N, op);
    ASSERT_TRUE(mx.sucesso) << mx.mensagem;
    ASSERT_TRUE(defc.sucesso);
    ASSERT_EQ(defc.pontos.size(), mx.pontos.size());

    const double escalaN = 0.005 * ref.m.ALFA * ref.m.FCD * e.brutas.AB + 1;
    const int n = e.parametros.NPONTOS;
    double phiAnterior = std::nan("");
    std::size_t i = 0; // the next point of the curve
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE("curvature " + std::to_string(j));
        const double Kj = j * 0.99 * mx.ultimo.KMAX / n;
        const bool temPonto =
            i < mx.pontos.size() && std::fabs(std::hypot(mx.pontos[i].kx, mx.pontos[i].ky) / POR_KM - Kj) <= 1e-9 * Kj;
        // A curvature left out has no plane on the face of the curve, and
        // with the axis fixed in x every curvature has its plane.
        const double foco = temPonto ? std::atan2(mx.pontos[i].ky, mx.pontos[i].kx) : phiAnterior;
        const auto raizes = c.linhaNeutraFixa ? std::vector<Referencia::Raiz>{} : ref.Varredura(Kj, N, foco);
        if (!temPonto) {
            EXPECT_FALSE(c.linhaNeutraFixa);
            EXPECT_TRUE(raizes.empty()) << "a plane with Mx > 0 exists at " << raizes[0].phi * 180 / M_PI;
            continue;
        }
        const auto& p = mx.pontos[i];
        ASSERT_EQ(p.kx, defc.pontos[i].kx);
        ++i;
        const double K = std::hypot(p.kx, p.ky) / POR_KM, phi = std::atan2(p.ky, p.kx);
        const double Mx = p.valor, et = defc.pontos[i - 1].valor / 1000;
        // The plane shown carries N and bends the section the asked way, Mx > 0.
        const Referencia::Direcao d = ref.Fatias(phi);
        const Referencia::Esforcos s = ref.Plano(d, K, et);
        EXPECT_NEAR(s.N, N, escalaN);
        EXPECT_NEAR(s.Mx, Mx, 0.02 * std::fabs(s.Mx) + 0.3);
        EXPECT_GT(s.Mx, 0);
        EXPECT_GT(Mx, 0);
        // Within the ultimate strains: the orientation has not failed at this curvature.
        EXPECT_TRUE(ref.Admissivel(d, K, et)) << "top strain " << et * 1000 << " ‰";
        if (c.linhaNeutraFixa) {
            EXPECT_EQ(p.kx, 0);
            continue;
        }
        // Inclined: no moment about y, and the next root of the scan.
        EXPECT_LT(std::fabs(s.My), 0.02 * std::fabs(s.Mx) + 0.3);
        ASSERT_FALSE(raizes.empty());
        const auto proxima = std::min_element(raizes.begin(), raizes.end(), [&](auto& a, auto& b) {
            return DiferencaAngular(a.phi, phi) < DiferencaAngular(b.phi, phi);
        });
        EXPECT_LT(DiferencaAngular(proxima->phi, phi) * 180 / M_PI, 1.5);
        // The face is kept: the plane turns little from the previous point's,
        // and takes the root that continues it.
        if (!std::isnan(phiAnterior)) {
            EXPECT_LT(DiferencaAngular(phi, phiAnterior) * 180 / M_PI, 30);
            const auto continua = std::min_element(raizes.begin(), raizes.end(), [&](auto& a, auto& b) {
                return DiferencaAngular(a.phi, phiAnterior) < DiferencaAngular(b.phi, phiAnterior);
            });
            EXPECT_LT(DiferencaAngular(continua->phi, phi) * 180 / M_PI, 1.5)
                << "the root continuing the previous plane lies at " << continua->phi * 180 / M_PI;
        }
        phiAnterior = phi;
    }
    EXPECT_EQ(i, mx.pontos.size());
    // The curve ends near the ultimate plane, which exists.
    EXPECT_GE(mx.pontos.size(), static_cast<std::size_t>(n / 2));

    // The window's own point at the ultimate curvature, rounded down as the
    // window shows it: the same face as the end of the curve.
    const double Kkm = std::floor(mx.ultimo.KMAX * POR_KM * 1e5) / 1e5;
    const ResultadoCurvatura u = AvaliaCurvatura(e, rel, defc.N, defc.ultimo, Kkm, op);
    ASSERT_TRUE(u.sucesso);
    EXPECT_GT(u.MXX, 0);
    EXPECT_GT(u.ANGATUAL, -180);
    EXPECT_LE(u.ANGATUAL, 180);
    if (!c.linhaNeutraFixa && !std::isnan(phiAnterior)) {
        EXPECT_LT(DiferencaAngular(std::atan2(u.marcadorKy, u.marcadorKx), phiAnterior) * 180 / M_PI, 10);
    }
}

// The Mx-My curve near the ends of the range: the ultimate resisting moment
// of the direction 252° of the right trapezoid at -380 kN, and of 324° of the
// L at 2500 kN, against a scan of the ultimate planes of N over every
// neutral-axis direction. The moment of the direction a points at -a; the
// ultimate planes whose moment points there are the candidates, and the
// section resists the largest. There the ultimate planes fold over: inner
// ones exist (2.4 kNm where 10.8 and 11.2 exist; 27.6 and 28.1 where 29.1
// exists), and the larger ones lie on a narrow fold, both roots within a few
// degrees. On the I with tendons at 800 kN the horizontal neutral axis gives
// 286 kNm about x, a pair of inclined ones 326. The curve and the evaluation
// of the one direction give the outermost.
TEST(MxMyFace, RangeEndsGiveTheLargestUltimateMoment)
{
    struct CasoMxMy {
        int secao;
        double N;
        int ponto; // index into the curve: direction ponto·18°
    };
    for (const CasoMxMy c : {CasoMxMy{2, -380, 14}, CasoMxMy{2, -380, 1}, CasoMxMy{0, 2500, 18},
                             CasoMxMy{6, 800, 0}, CasoMxMy{6, 800, 10}}) {
        SCOPED_TRACE(std::to_string(c.secao) + " direction " + std::to_string(c.ponto * 18));
        DadosProjeto dados = Secao(c.secao);
        EscolhasProjeto escolhas;
        EstadoAnalise e;
        ASSERT_EQ(AbreProjeto(e, dados, escolhas), "");
        ASSERT_EQ(PreparaAnalise(e, dados, escolhas, {"0.00001", "20", "20", "1000"}), "");
        const Referencia ref = DaSecao(e, LeiCompressao::ParabolaUnica, LeiTracao::Linear);

        RelatorioMemoria rel;
        const ResultadoCurvaMxMy r = CurvaMxMy(e, rel, c.N, {});
        ASSERT_TRUE(r.sucesso) << r.mensagem;
        const PontoXY p = r.pontos[static_cast<std::size_t>(c.ponto)];
        const double alvo = -c.ponto * 18 * M_PI / 180;
        auto desvio = [&](const Referencia::Esforcos& s) {
            return std::remainder(std::atan2(s.My, s.Mx) - alvo, 2 * M_PI);
        };
        std::vector<double> candidatos;
        const int n = 720;
        Referencia::Esforcos s0{}, s1{};
        bool ok0 = ref.UltimoDeN(ref.Fatias(0), c.N, s0);
        for (int i = 1; i <= n; ++i) {
            const bool ok1 = ref.UltimoDeN(ref.Fatias(2 * M_PI * i / n), c.N, s1);
            if (ok0 && ok1 && desvio(s0) * desvio(s1) <= 0 && std::fabs(desvio(s0) - desvio(s1)) < 1) {
                double a0 = 2 * M_PI * (i - 1) / n, a1 = 2 * M_PI * i / n, d0 = desvio(s0);
                Referencia::Esforcos sm{};
                for (int k = 0; k < 40; ++k) {
                    const double am = (a0 + a1) / 2;
                    ref.UltimoDeN(ref.Fatias(am), c.N, sm);
                    if (desvio(sm) * d0 > 0) {
                        a0 = am;
                        d0 = desvio(sm);
                    } else {
                        a1 = am;
                    }
                }
                candidatos.push_back(std::hypot(sm.Mx, sm.My));
            }
            ok0 = ok1;
            s0 = s1;
        }
        ASSERT_FALSE(candidatos.empty());
        const double M = std::hypot(p.x, p.y);
        std::string lista;
        for (double m : candidatos) lista += " " + std::to_string(m);
        const double maior = *std::max_element(candidatos.begin(), candidatos.end());
        EXPECT_NEAR(M, maior, 0.02 * maior + 0.2)
            << "program " << p.x << ", " << p.y << " (" << M << ") scan:" << lista;
        EXPECT_NEAR(std::remainder(std::atan2(p.y, p.x) - alvo, 2 * M_PI), 0, 0.01);

        // The window's evaluation of that direction alone lands on the same plane.
        const ResultadoDirecaoMxMy d = AvaliaDirecaoMxMy(e, rel, c.N, std::to_string(c.ponto * 18), {});
        ASSERT_TRUE(d.sucesso);
        EXPECT_NEAR(std::hypot(d.raio.x, d.raio.y), maior, 0.02 * maior + 0.2);
        EXPECT_NEAR(std::remainder(std::atan2(d.raio.y, d.raio.x) - alvo, 2 * M_PI), 0, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, FaceDoMomento, ::testing::ValuesIn(CASOS), [](const auto& info) {
    std::string n = "caso" + std::to_string(info.index + 1);
    return n;
});

} // namespace
} // namespace kodravin

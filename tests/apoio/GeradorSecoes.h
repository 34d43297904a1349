// A seeded generator of column sections off the main road, as projects the
// way a user types them: unsymmetric polygons; T, L, U and I shapes with and
// without tendons; hollow boxes typed as one outline with a zero-width cut;
// rectangles turned by odd angles. Concrete C20 to C50, CA-50, CP-190, either
// compression law the engineer picks most (the single parabola, the program's
// start, and the parabola-rectangle), concrete in tension on or off. Each
// section carries its squash and tension loads, worked out here from the
// outline and the steel, from which the tests take their normal forces.
#pragma once

#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"
#include "motor/EntradaTextos.h"
#include "motor/PreparaProjeto.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kodravin::teste {

struct SecaoGerada {
    std::string nome;
    DadosProjeto projeto;
    OpcoesConcreto concreto;
    double fck = 0;              // MPa
    std::vector<double> x, y;    // outline, cm
    struct Ferro {
        double x, y, area, pinf; // pinf < 0: a passive bar
    };
    std::vector<Ferro> ferros;
    double area = 0;             // of the outline, cm²
    double compressao = 0;       // squash load, kN
    double tracao = 0;           // tension load, kN (positive)

    std::vector<double> forcas;  // when given, the forces of the tests

    // The forces of the tests, from tension to near squash.
    std::vector<double> Forcas() const
    {
        if (!forcas.empty()) return forcas;
        return {-0.5 * tracao, 0.1 * compressao, 0.35 * compressao, 0.6 * compressao, 0.85 * compressao};
    }
};

// A portable random stream: the mt19937 sequence is fixed by the standard,
// and the mapping to [a, b) is done here.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : estado_(semente) {}
    double Entre(double a, double b) { return a + (b - a) * (Proximo() / 4294967296.0); }
    int Inteiro(int a, int b) { return a + static_cast<int>(Proximo() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::uint32_t Proximo()
    {
        // xorshift32: short, and the same on every compiler.
        std::uint32_t x = estado_;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return estado_ = x;
    }
    std::uint32_t estado_;
};

namespace gerador {

inline std::string Texto(double v)
{
    char s[40];
    std::snprintf(s, sizeof s, "%.4f", v);
    return s;
}

inline double Arredonda(double v) { return std::round(v * 10) / 10; }

struct Forma {
    std::vector<double> x, y;
    std::vector<SecaoGerada::Ferro> ferros;
};

inline void Ferro(Forma& f, double x, double y, double diametro)
{
    f.ferros.push_back({x, y, 3.14159265358979 * diametro * diametro / 400, -1});
}

// Bars at the four corners of a rectangle inset by the cover c.
inline void Cantos(Forma& f, double x0, double y0, double x1, double y1, double c, double diametro)
{
    Ferro(f, x0 + c, y0 + c, diametro);
    Ferro(f, x1 - c, y0 + c, diametro);
    Ferro(f, x1 - c, y1 - c, diametro);
    Ferro(f, x0 + c, y1 - c, diametro);
}

inline void Cabo(Forma& f, double x, double y, double area, double pinf) { f.ferros.push_back({x, y, area, pinf}); }

// A polygon star-shaped about its centre: every vertex seen from it, so that
// the outline never crosses itself and the points c + 0.75·(v − c) lie inside.
inline Forma Estrela(Sorteio& r)
{
    Forma f;
    const int n = r.Inteiro(5, 9);
    const double R = r.Entre(25, 45);
    std::vector<double> ang;
    for (int i = 0; i < n; ++i) ang.push_back((i + r.Entre(0.15, 0.85)) * 2 * 3.14159265358979 / n);
    for (int i = 0; i < n; ++i) {
        const double raio = R * r.Entre(0.6, 1.25);
        f.x.push_back(Arredonda(raio * std::cos(ang[i])));
        f.y.push_back(Arredonda(raio * std::sin(ang[i])));
    }
    for (int i = 0; i < n; ++i) Ferro(f, Arredonda(0.75 * f.x[i]), Arredonda(0.75 * f.y[i]), r.Inteiro(0, 1) ? 16 : 20);
    return f;
}

// T: a flange on top of a web placed off the flange's middle.
inline Forma Te(Sorteio& r, bool cabos)
{
    Forma f;
    const double bf = Arredonda(r.Entre(50, 90)), hf = Arredonda(r.Entre(10, 18));
    const double bw = Arredonda(r.Entre(18, 30)), hw = Arredonda(r.Entre(35, 60));
    const double xw = Arredonda(r.Entre(0.15, 0.85) * (bf - bw));
    f.x = {xw, xw + bw, xw + bw, bf, bf, 0, 0, xw};
    f.y = {0, 0, hw, hw, hw + hf, hw + hf, hw, hw};
    const double c = 4, h = hw + hf;
    Cantos(f, xw, 0, xw + bw, 12, c, 20);
    Ferro(f, c, h - c, 12.5);
    Ferro(f, bf - c, h - c, 12.5);
    Ferro(f, xw + bw / 2, h - c, 12.5);
    if (cabos) {
        Cabo(f, xw + bw / 2 - 4, 7, 0.987, 100);
        Cabo(f, xw + bw / 2 + 4, 7, 0.987, 100);
        Cabo(f, xw + bw / 2, 14, 0.987 * 2, 190);
    }
    return f;
}

// L of unequal legs.
inline Forma Ele(Sorteio& r)
{
    Forma f;
    const double a = Arredonda(r.Entre(40, 80)), b = Arredonda(r.Entre(30, 70));
    const double ta = Arredonda(r.Entre(14, 22)), tb = Arredonda(r.Entre(14, 25));
    f.x = {0, a, a, tb, tb, 0};
    f.y = {0, 0, ta, ta, b, b};
    const double c = 4;
    Ferro(f, c, c, 20);
    Ferro(f, a - c, c, 16);
    Ferro(f, a - c, ta - c, 16);
    Ferro(f, c, b - c, 16);
    Ferro(f, tb - c, b - c, 16);
    Ferro(f, tb - c, ta - c, 20);
    return f;
}

// U (a channel) open at the top, walls of different thickness.
inline Forma U(Sorteio& r, bool cabos)
{
    Forma f;
    const double b = Arredonda(r.Entre(60, 100)), h = Arredonda(r.Entre(35, 60));
    const double t1 = Arredonda(r.Entre(12, 20)), t2 = Arredonda(r.Entre(12, 25)), tb = Arredonda(r.Entre(12, 20));
    f.x = {0, b, b, b - t2, b - t2, t1, t1, 0};
    f.y = {0, 0, h, h, tb, tb, h, h};
    const double c = 4;
    Ferro(f, c, c, 20);
    Ferro(f, b - c, c, 20);
    Ferro(f, c, h - c, 16);
    Ferro(f, t1 - c, h - c, 16);
    Ferro(f, b - c, h - c, 10);
    Ferro(f, b - t2 + c, h - c, 10);
    Ferro(f, b / 2, c, 12.5);
    if (cabos) {
        Cabo(f, b / 3, tb / 2, 0.987, 100);
        Cabo(f, 2 * b / 3, tb / 2, 0.987, 100);
    }
    return f;
}

// I with flanges of unequal width, the web off the middle of the lower one.
inline Forma I(Sorteio& r, bool cabos)
{
    Forma f;
    const double bs = Arredonda(r.Entre(40, 70)), hs = Arredonda(r.Entre(10, 16));
    const double bi = Arredonda(r.Entre(30, 60)), hi = Arredonda(r.Entre(12, 20));
    const double bw = Arredonda(r.Entre(14, 22)), hw = Arredonda(r.Entre(30, 60));
    const double xi = Arredonda(bs / 2 - bi / 2 + r.Entre(-0.25, 0.25) * bi);
    // The web within what both flanges cover, 2 cm from either end of it.
    const double lo = std::max(0.0, xi) + 2, hi_ = std::min(bs, xi + bi) - 2;
    const double larg = std::min(bw, hi_ - lo);
    const double xw0 = Arredonda(lo + r.Entre(0, 1) * (hi_ - lo - larg)), xw1 = Arredonda(xw0 + larg);
    const double y1 = hi, y2 = hi + hw, y3 = hi + hw + hs;
    f.x = {xi, xi + bi, xi + bi, xw1, xw1, bs, bs, 0, 0, xw0, xw0, xi};
    f.y = {0, 0, y1, y1, y2, y2, y3, y3, y2, y2, y1, y1};
    const double c = 4;
    Ferro(f, xi + c, c, 16);
    Ferro(f, xi + bi - c, c, 16);
    Ferro(f, c, y3 - c, 12.5);
    Ferro(f, bs - c, y3 - c, 12.5);
    if (cabos) {
        Cabo(f, xi + bi / 4, hi / 2, 0.987 * 2, 200);
        Cabo(f, xi + bi / 2, hi / 2, 0.987 * 2, 200);
        Cabo(f, xi + 3 * bi / 4, hi / 2, 0.987 * 2, 200);
        Cabo(f, (xw0 + xw1) / 2, y1 + 8, 0.987, 100);
    }
    return f;
}

// A box with an eccentric hole, one outline with a zero-width cut from the
// left face to the hole, at a level no bar lies on.
inline Forma Caixa(Sorteio& r)
{
    Forma f;
    const double b = Arredonda(r.Entre(60, 110)), h = Arredonda(r.Entre(60, 110));
    const double e1 = Arredonda(r.Entre(12, 20)), e2 = Arredonda(r.Entre(12, 25));
    const double e3 = Arredonda(r.Entre(12, 20)), e4 = Arredonda(r.Entre(12, 25));
    const double yc = Arredonda(r.Entre(e3 + 5, h - e4 - 5));
    f.x = {0, b, b, 0, 0, e1, e1, b - e2, b - e2, e1, e1, 0};
    f.y = {0, 0, h, h, yc, yc, h - e4, h - e4, e3, e3, yc, yc};
    const double c = 4;
    Cantos(f, 0, 0, b, h, c, 20);
    Ferro(f, b / 2, c, 16);
    Ferro(f, b / 2, h - c, 16);
    Ferro(f, b - c, h / 2 + 0.37, 16);
    return f;
}

// T and I symmetric about the y axis, the I prestressed: the stage I product
// of inertia is zero, and yet the outermost ultimate plane along x may be a
// tilted pair.
inline Forma TeSimetrico(Sorteio& r)
{
    Forma f;
    const double bf = Arredonda(r.Entre(50, 90)), hf = Arredonda(r.Entre(10, 16));
    const double bw = Arredonda(r.Entre(16, 24)), hw = Arredonda(r.Entre(40, 60));
    const double a = bw / 2, b = bf / 2, h = hw + hf, c = 4;
    f.x = {-a, a, a, b, b, -b, -b, -a};
    f.y = {0, 0, hw, hw, h, h, hw, hw};
    Cantos(f, -a, 0, a, 14, c, 20);
    Ferro(f, -b + c, h - c, 16);
    Ferro(f, b - c, h - c, 16);
    Ferro(f, -a + c, h - c, 16);
    Ferro(f, a - c, h - c, 16);
    return f;
}

inline Forma ISimetrico(Sorteio& r)
{
    Forma f;
    const double b = Arredonda(r.Entre(36, 50)) / 2, hm = Arredonda(r.Entre(9, 13));
    const double a = Arredonda(r.Entre(10, 16)) / 2, hw = Arredonda(r.Entre(36, 50));
    const double y1 = hm, y2 = hm + hw, y3 = 2 * hm + hw, c = 4;
    f.x = {-b, b, b, a, a, b, b, -b, -b, -a, -a, -b};
    f.y = {0, 0, y1, y1, y2, y2, y3, y3, y2, y2, y1, y1};
    Ferro(f, -b + c, c, 16);
    Ferro(f, b - c, c, 16);
    Ferro(f, -b + c, y3 - c, 12.5);
    Ferro(f, b - c, y3 - c, 12.5);
    Cabo(f, -b / 2, 5, 0.987, 110);
    Cabo(f, b / 2, 5, 0.987, 110);
    Cabo(f, -b / 2, y3 - 5, 0.987, 40);
    Cabo(f, b / 2, y3 - 5, 0.987, 40);
    return f;
}

// A rectangle with bars at the corners and along its long faces, turned by ang degrees.
inline Forma RetanguloGirado(Sorteio& r, double ang)
{
    Forma f;
    const double b = Arredonda(r.Entre(20, 35)), h = Arredonda(r.Entre(40, 80));
    const double c = 4;
    std::vector<double> x{0, b, b, 0}, y{0, 0, h, h};
    Forma g;
    Cantos(g, 0, 0, b, h, c, 20);
    Ferro(g, c, h / 2, 16);
    Ferro(g, b - c, h / 2, 16);
    Ferro(g, b / 2, h - c, 12.5);
    const double a = ang * 3.14159265358979 / 180, co = std::cos(a), si = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        f.x.push_back(x[i] * co - y[i] * si);
        f.y.push_back(x[i] * si + y[i] * co);
    }
    for (auto p : g.ferros) {
        const double px = p.x * co - p.y * si, py = p.x * si + p.y * co;
        f.ferros.push_back({px, py, p.area, p.pinf});
    }
    return f;
}

} // namespace gerador

// The generated sections: the same list on every run and compiler for one seed.
inline constexpr std::uint32_t SEMENTE_PADRAO = 20261216u;
inline std::vector<SecaoGerada> SecoesGeradas(std::uint32_t semente = SEMENTE_PADRAO)
{
    using namespace gerador;
    std::vector<SecaoGerada> v;
    Sorteio r(semente);
    const double fcks[] = {20, 25, 30, 35, 40, 45, 50};
    auto junta = [&](const std::string& nome, Forma f) {
        // The coordinates as the grids hold them, to 4 decimals.
        auto quatro = [](double& v) { v = std::round(v * 1e4) / 1e4; };
        for (auto& v : f.x) quatro(v);
        for (auto& v : f.y) quatro(v);
        for (auto& p : f.ferros) {
            quatro(p.x);
            quatro(p.y);
            quatro(p.area);
        }
        SecaoGerada s;
        s.nome = nome + " #" + std::to_string(v.size());
        s.x = f.x;
        s.y = f.y;
        s.ferros = f.ferros;
        s.fck = fcks[v.size() % 7];
        s.concreto.compressao = v.size() % 2 == 0 ? LeiCompressao::ParabolaUnica : LeiCompressao::ParabolaRetangulo;
        s.concreto.tracao = v.size() % 3 != 0;
        DadosProjeto& d = s.projeto;
        d = ProjetoPilar20x50();
        d.txtFck = Texto(s.fck);
        d.GridSecao = {TitulosSecao};
        for (std::size_t i = 0; i < f.x.size(); ++i) d.GridSecao.push_back({Texto(f.x[i]), Texto(f.y[i])});
        d.GridSecao.emplace_back(2);
        d.GridAs = {TitulosAs};
        d.GridAp = {TitulosAp};
        for (const auto& p : f.ferros) {
            if (p.pinf < 0)
                d.GridAs.push_back({"A.Q.", Texto(p.area), "0", Texto(p.x), Texto(p.y)});
            else
                d.GridAp.push_back({"A.Q.", Texto(p.area), "0", Texto(p.x), Texto(p.y), Texto(p.pinf)});
        }
        d.GridAs.emplace_back(5);
        d.GridAp.emplace_back(6);
        // Loads worked out from the outline and the steel: the concrete at
        // 0.85·fcd and the bars at their yield stress or at Es·2 ‰; the
        // tendons' prestrain estimated as P∞/(Ep·Ap).
        double a = 0;
        for (std::size_t i = 0; i < f.x.size(); ++i) {
            const std::size_t k = (i + 1) % f.x.size();
            a += f.x[i] * f.y[k] - f.x[k] * f.y[i];
        }
        s.area = std::fabs(a) / 2;
        const double fcd = s.fck / 14, fyd = 50 / 1.15, fpyd = 171 / 1.15, fptd = 190 / 1.15;
        s.compressao = 0.85 * fcd * s.area;
        for (const auto& p : f.ferros) {
            if (p.pinf < 0) {
                s.compressao += p.area * std::min(fyd, 21000 * 0.002);
                s.tracao += p.area * fyd;
            } else {
                const double pre = p.pinf / (20000 * p.area);
                s.compressao -= p.area * 20000 * (pre - 0.002);
                const double e = pre + 0.01, epyd = fpyd / 20000;
                s.tracao += p.area * (fpyd + (fptd - fpyd) * (e - epyd) / (0.035 - epyd));
            }
        }
        v.push_back(std::move(s));
    };
    for (int i = 0; i < 6; ++i) junta("polígono", Estrela(r));
    for (int i = 0; i < 5; ++i) junta(i % 2 ? "T protendido" : "T", Te(r, i % 2 == 1));
    for (int i = 0; i < 4; ++i) junta("L", Ele(r));
    for (int i = 0; i < 5; ++i) junta(i % 2 ? "U protendido" : "U", U(r, i % 2 == 1));
    for (int i = 0; i < 6; ++i) junta(i % 2 ? "I protendido" : "I", I(r, i % 2 == 1));
    for (int i = 0; i < 4; ++i) junta("caixa vazada", Caixa(r));
    for (double ang : {17.0, 33.7, 61.0, 104.3, 142.9, 251.6}) junta("retângulo girado", RetanguloGirado(r, ang));
    for (int i = 0; i < 2; ++i) junta("T simétrico", TeSimetrico(r));
    for (int i = 0; i < 2; ++i) junta("I protendido simétrico", ISimetrico(r));
    return v;
}

// Sections and forces where the resistance was seen wrong before: the
// prestressed I and the T of the runner's corpus, and a channel with its
// heavier bars on one side; C30, the single parabola, concrete in tension.
inline std::vector<SecaoGerada> SecoesFixas()
{
    using namespace gerador;
    std::vector<SecaoGerada> v;
    auto junta = [&](const std::string& nome, const Forma& f, std::vector<double> forcas) {
        SecaoGerada s;
        s.nome = nome;
        s.x = f.x;
        s.y = f.y;
        s.ferros = f.ferros;
        s.fck = 30;
        s.forcas = std::move(forcas);
        DadosProjeto& d = s.projeto;
        d = ProjetoPilar20x50();
        d.GridSecao = {TitulosSecao};
        for (std::size_t i = 0; i < f.x.size(); ++i) d.GridSecao.push_back({Texto(f.x[i]), Texto(f.y[i])});
        d.GridSecao.emplace_back(2);
        d.GridAs = {TitulosAs};
        d.GridAp = {TitulosAp};
        for (const auto& p : f.ferros) {
            if (p.pinf < 0)
                d.GridAs.push_back({"A.Q.", Texto(p.area), "0", Texto(p.x), Texto(p.y)});
            else
                d.GridAp.push_back({"A.Q.", Texto(p.area), "0", Texto(p.x), Texto(p.y), Texto(p.pinf)});
        }
        d.GridAs.emplace_back(5);
        d.GridAp.emplace_back(6);
        v.push_back(std::move(s));
    };
    Forma i;
    i.x = {-20, 20, 20, 6, 6, 20, 20, -20, -20, -6, -6, -20};
    i.y = {0, 0, 10, 10, 50, 50, 60, 60, 50, 50, 10, 10};
    i.ferros = {{-16, 56, 1.25, -1}, {16, 56, 1.25, -1}, {-16, 4, 2, -1}, {16, 4, 2, -1},
                {-8, 5, 0.987, 110}, {8, 5, 0.987, 110}, {-8, 55, 0.987, 40}, {8, 55, 0.987, 40}};
    junta("I protendido do corpus", i, {781.34, 2200, 2300, 2400});
    Forma t;
    t.x = {0, 20, 20, 40, 40, -20, -20, 0};
    t.y = {0, 0, 48, 48, 60, 60, 48, 48};
    for (auto [x, y] : {std::pair{4.0, 4.0}, {16.0, 4.0}, {4.0, 10.0}, {16.0, 10.0}, {-16.0, 56.0}, {36.0, 56.0},
                        {4.0, 56.0}, {16.0, 56.0}})
        t.ferros.push_back({x, y, 2.01, -1});
    junta("T do corpus", t, {1300, 2000, 2820});
    Forma u;
    u.x = {0, 80, 80, 65, 65, 15, 15, 0};
    u.y = {0, 0, 40, 40, 15, 15, 40, 40};
    u.ferros = {{4, 36, 3.1416, -1}, {4, 20, 3.1416, -1}, {4, 4, 3.1416, -1}, {40, 4, 3.1416, -1},
                {76, 36, 0.7854, -1}, {76, 4, 0.7854, -1}};
    junta("canal", u, {3600, 1500, -200});
    // Generated under other seeds, where the scan missed the outermost plane:
    // in tension, a pair of planes 6° apart inside a coarse interval whose
    // ends lie off the ray by more than half its chord (the polygon, at the
    // diagram's first force), a pair 10° apart in a range where the
    // direction stays within 0.6° of 225°, and a pair 0.08° apart beside a
    // kink of the direction 0.013° short of 225°; and in compression, a pair 3.6°
    // apart beside the kink where the T's flange lies level, inside a coarse
    // interval whose samples turn steadily towards the ray.
    // Only the forces of the given places in the section's list, where given.
    auto outra = [&v](std::uint32_t semente, std::size_t indice, std::vector<std::size_t> forcas = {}) {
        SecaoGerada g = SecoesGeradas(semente)[indice];
        g.nome += " (semente " + std::to_string(semente) + ")";
        const std::vector<double> todas = g.Forcas();
        for (std::size_t i : forcas) g.forcas.push_back(todas.at(i));
        v.push_back(std::move(g));
    };
    outra(4, 1);
    outra(6, 20);
    outra(1, 22);
    outra(2654435761u, 10);
    // And T sections near squash whose moment-curvature branch turns fast
    // towards the ultimate orientation while a pair of other roots is born
    // beside it: the root nearest the previous point's angle is not the one
    // that continues the curve (on the last three the engine took it: 36 %
    // below, 155 % and 17 % above the continuing root's moment).
    outra(4, 6, {4});
    outra(6, 8, {4});
    outra(6, 6, {3, 4});
    outra(5, 6, {4});
    outra(5, 8, {3});
    return v;
}

// The state an analysis button leaves for a generated section, with the
// settings' defaults; aviso gets the first warning of the road, if any.
inline EstadoAnalise PreparaGerada(const SecaoGerada& s, std::string& aviso)
{
    EstadoAnalise e;
    DadosProjeto d = s.projeto;
    EscolhasProjeto escolhas;
    escolhas.concreto = s.concreto;
    aviso = AbreProjeto(e, d, escolhas);
    if (aviso.empty()) aviso = PreparaAnalise(e, d, escolhas, {"0.00001", "20", "20", "1000"});
    return e;
}

} // namespace kodravin::teste

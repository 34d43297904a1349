// An independent reference for the resistance of a section, written for the
// tests and sharing nothing with the engine's searches: its own laws, its own
// clipping and strip integration of one plane, its own ultimate planes of a
// normal force at any neutral-axis angle, a full turn of that angle scanned
// and bracketed, and the planes of equilibrium at an imposed curvature.
//
// The section is read from a prepared state (polygon, bars, tendons with their
// prestrain, design values of the materials, the laws chosen); nothing else of
// the state is used. Units as the engine's: cm, kN, kN/cm², plain strains;
// moments come out in kNm about the gross centroid, in the section's own axes.
#pragma once

#include "motor/EstadoAnalise.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace kodravin::teste::oraculo {

constexpr double PI = 3.14159265358979323846;

// The stress-strain laws, evaluated from the design values only.
struct Leis {
    double alfaFcd = 0, EMAX = 0, EU = 0;
    double ECI = 0, alfaFctd = 0, EYT = 0, EUT = 0;
    double ES = 0, FYD = 0, EYD = 0;
    double EP = 0, FPYD = 0, FPTD = 0, EPYD = 0, EPUD = 0;
    LeiCompressao compressao = LeiCompressao::ParabolaUnica;
    LeiTracao tracao = LeiTracao::Linear;

    // Compressive stress, ≥ 0, of a fibre at strain eps (negative shortens).
    double Compressao(double eps) const
    {
        if (eps >= 0) return 0;
        const double eta = eps / EMAX;
        if (compressao == LeiCompressao::ParabolaRetangulo && eta >= 1) return alfaFcd;
        const double s = alfaFcd * eta * (2 - eta);
        return s > 0 ? s : 0;
    }
    // Tensile stress, ≥ 0.
    double Tracao(double eps) const
    {
        if (eps <= 0 || eps > EUT) return 0;
        if (eps < EYT) return ECI * eps;
        if (EUT <= EYT) return 0;
        const double r = (eps - EYT) / (EUT - EYT);
        switch (tracao) {
        case LeiTracao::Linear: return alfaFctd * (1 - r);
        case LeiTracao::Potencial: return alfaFctd * (1 - std::pow(r, 0.31));
        case LeiTracao::ElastoPlastico: return alfaFctd;
        }
        return 0;
    }
    // Signed stresses of the steels, tension positive.
    double Passivo(double eps) const { return std::clamp(ES * eps, -FYD, FYD); }
    double Ativo(double eps) const
    {
        const double a = std::fabs(eps);
        const double s = a <= EPYD ? EP * a : FPYD + (FPTD - FPYD) * (a - EPYD) / (EPUD - EPYD);
        return eps < 0 ? -s : s;
    }
};

struct Aco {
    double x = 0, y = 0, area = 0;
    bool ativo = false;
    double prealongamento = 0; // tendons: the strain they carry before the concrete strains
};

// The section in its own axes.
struct Secao {
    std::vector<double> x, y; // vertices, the closing one left out
    std::vector<Aco> aco;
    Leis leis;
    double area = 0, xg = 0, yg = 0; // gross, by the shoelace formula
    int faixas = 20;                 // strips of each zone of concrete
};

inline Secao DoEstado(const EstadoAnalise& e)
{
    Secao s;
    const auto& m = e.modelo;
    for (int i = 0; i + 1 < m.NSEC; ++i) {
        s.x.push_back(m.SECAOT[0][i]);
        s.y.push_back(m.SECAOT[1][i]);
    }
    if (m.NSEC > 0 && (m.SECAOT[0][m.NSEC - 1] != s.x.front() || m.SECAOT[1][m.NSEC - 1] != s.y.front())) {
        s.x.push_back(m.SECAOT[0][m.NSEC - 1]);
        s.y.push_back(m.SECAOT[1][m.NSEC - 1]);
    }
    for (int i = 0; i < m.NPASSIVA; ++i)
        s.aco.push_back({m.PASSIVA[ARM_X][i], m.PASSIVA[ARM_Y][i], m.PASSIVA[ARM_AREA][i], false, 0});
    for (int j = 0; j < m.NATIVA; ++j)
        s.aco.push_back({m.ATIVA[ARM_X][j], m.ATIVA[ARM_Y][j], m.ATIVA[ARM_AREA][j], true, e.deformacao.DEFPN.at(j)});
    const auto& p = e.materiais;
    auto& l = s.leis;
    l.alfaFcd = p.ALFA * p.FCD;
    l.EMAX = p.EMAX;
    l.EU = p.EU;
    l.ECI = p.ECI;
    l.alfaFctd = p.ALFA * p.FCTD;
    l.EYT = p.EYT;
    l.EUT = p.EUT;
    l.ES = p.ES;
    l.FYD = p.FYD;
    l.EYD = p.EYD;
    l.EP = p.EP;
    l.FPYD = p.FPYD;
    l.FPTD = p.FPTD;
    l.EPYD = p.EPYD;
    l.EPUD = p.EPUD;
    l.compressao = e.leis.compressao;
    l.tracao = e.leis.tracao;
    if (l.compressao != LeiCompressao::ParabolaUnica && l.compressao != LeiCompressao::ParabolaRetangulo)
        throw std::invalid_argument("the reference knows the single parabola and the parabola-rectangle");
    double a = 0, sx = 0, sy = 0;
    const std::size_t n = s.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (i + 1) % n;
        const double c = s.x[i] * s.y[k] - s.x[k] * s.y[i];
        a += c;
        sx += (s.x[i] + s.x[k]) * c;
        sy += (s.y[i] + s.y[k]) * c;
    }
    s.area = std::fabs(a / 2);
    s.xg = sx / (3 * a);
    s.yg = sy / (3 * a);
    return s;
}

// The force the section carries at its limits: the scale of a residual on N.
inline double EscalaN(const Secao& s)
{
    double escala = s.leis.alfaFcd * s.area;
    for (const Aco& a : s.aco) escala += a.area * (a.ativo ? s.leis.FPTD : s.leis.FYD);
    return escala;
}

// What one plane gives: the internal axial force (compression positive, kN),
// the concrete resultants and the moments about the gross centroid in the
// section's axes (kNm).
struct Esforcos {
    double N = 0, C = 0, T = 0;
    double Mx = 0, My = 0;
};

// The section seen with its neutral axis at angle phi (degrees): the model
// turned by phi, (x, y) → (x·cos + y·sin, −x·sin + y·cos), the neutral axis
// parallel to the turned x axis and the compression on top. A strain plane
// is (top, K): ε = top + K·z at the depth z below the top fibre.
class Orientacao {
public:
    Orientacao(const Secao& s, double phi) : s_(s), faixas_(s.faixas)
    {
        const double a = phi * PI / 180;
        c_ = std::cos(a);
        sn_ = std::sin(a);
        const std::size_t n = s.x.size();
        x_.resize(n);
        y_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            x_[i] = s.x[i] * c_ + s.y[i] * sn_;
            y_[i] = -s.x[i] * sn_ + s.y[i] * c_;
        }
        xg_ = s.xg * c_ + s.yg * sn_;
        yg_ = -s.xg * sn_ + s.yg * c_;
        topo_ = *std::max_element(y_.begin(), y_.end());
        H_ = topo_ - *std::min_element(y_.begin(), y_.end());
        // The outline is kept from the centroid, for the precision of the cuts.
        for (std::size_t i = 0; i < n; ++i) {
            x_[i] -= xg_;
            y_[i] -= yg_;
        }
        dmax_ = 0;
        for (const Aco& b : s.aco) {
            const double xb = b.x * c_ + b.y * sn_, yb = -b.x * sn_ + b.y * c_;
            ax_.push_back(xb);
            ay_.push_back(yb);
            ad_.push_back(topo_ - yb);
            dmax_ = std::max(dmax_, topo_ - yb);
        }
        if (!(dmax_ > 0)) dmax_ = H_;
    }

    double H() const { return H_; }
    double DMAX() const { return dmax_; }
    // Depth of the pivot of the planes of uniform shortening's family.
    double ProfundidadeC() const { return (1 - s_.leis.EMAX / s_.leis.EU) * H_; }

    // Area and first moments of the part above (acima) or below the line
    // lying a depth z below the top fibre.
    struct Parte {
        double a = 0, sx = 0, sy = 0;
    };
    Parte Corte(double z, bool acima, bool momentos = true) const
    {
        // The clipped polygon's vertices are streamed into the shoelace sums
        // as they come, without being stored; coordinates from the centroid.
        const double L = topo_ - z - yg_;
        const std::size_t n = x_.size();
        double a = 0, sx = 0, sy = 0;
        double px = 0, py = 0, fx = 0, fy = 0;
        bool primeiro = true;
        auto junta = [&](double qx, double qy) {
            if (primeiro) {
                fx = px = qx;
                fy = py = qy;
                primeiro = false;
                return;
            }
            const double cr = px * qy - qx * py;
            a += cr;
            if (momentos) {
                sx += (px + qx) * cr;
                sy += (py + qy) * cr;
            }
            px = qx;
            py = qy;
        };
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = i + 1 == n ? 0 : i + 1;
            const double yi = y_[i], yk = y_[k];
            const bool di = acima ? yi >= L : yi <= L, dk = acima ? yk >= L : yk <= L;
            if (di) junta(x_[i], yi);
            if (di != dk && yi != yk) junta(x_[i] + (L - yi) / (yk - yi) * (x_[k] - x_[i]), L);
        }
        Parte p;
        if (primeiro) return p;
        junta(fx, fy);
        const double sinal = a < 0 ? -1 : 1;
        p.a = sinal * a / 2;
        p.sx = sinal * sx / 6;
        p.sy = sinal * sy / 6;
        return p;
    }

    // The strip integration of the concrete and the steel of one plane:
    // strips of equal depth over the compressed zone (from the top down to the
    // neutral axis or the bottom) and over the stretched one (from the bottom
    // up), each with its exact area and centroid and the mean of the stresses
    // at its two edges.
    Esforcos Integra(double topo, double K, bool momentos = true) const
    {
        const Leis& l = s_.leis;
        const double XH = K != 0 ? -topo / K : (topo < 0 ? HUGE_VAL : (topo > 0 ? -HUGE_VAL : 0));
        double C = 0, T = 0, MU = 0, MV = 0;
        if (XH > 0) {
            const double c = XH < H_ ? XH : H_;
            double s0 = l.Compressao(topo);
            Parte p0;
            for (int i = 1; i <= faixas_; ++i) {
                const double z = i == faixas_ ? c : i * c / faixas_;
                const double s1 = l.Compressao(topo + K * z);
                const Parte p1 = Corte(z < H_ ? z : 2 * H_, true, momentos);
                const double media = 0.5 * (s0 + s1);
                C += media * (p1.a - p0.a);
                if (momentos) {
                    MU += media * (p1.sy - p0.sy);
                    MV += media * (p1.sx - p0.sx);
                }
                s0 = s1;
                p0 = p1;
            }
        }
        if (XH < H_ && l.alfaFctd > 0) {
            const double t = XH > 0 ? H_ - XH : H_;
            double s0 = l.Tracao(topo + K * H_);
            Parte p0;
            for (int i = 1; i <= faixas_; ++i) {
                const double h = i == faixas_ ? t : i * t / faixas_;
                const double s1 = l.Tracao(topo + K * (H_ - h));
                const Parte p1 = Corte(h < H_ ? H_ - h : -H_, false, momentos);
                const double media = 0.5 * (s0 + s1);
                T += media * (p1.a - p0.a);
                if (momentos) {
                    MU -= media * (p1.sy - p0.sy);
                    MV -= media * (p1.sx - p0.sx);
                }
                s0 = s1;
                p0 = p1;
            }
        }
        double aco = 0;
        for (std::size_t i = 0; i < s_.aco.size(); ++i) {
            const Aco& b = s_.aco[i];
            const double eps = topo + K * ad_[i];
            const double F = b.area * (b.ativo ? l.Ativo(eps + b.prealongamento) : l.Passivo(eps));
            aco += F;
            if (momentos) {
                MU -= F * (ay_[i] - yg_);
                MV -= F * (ax_[i] - xg_);
            }
        }
        Esforcos r;
        r.C = C;
        r.T = T;
        r.N = C - T - aco;
        r.Mx = (MU * c_ + MV * sn_) / 100;
        r.My = (-MU * sn_ + MV * c_) / 100;
        return r;
    }

    // The ultimate planes of this orientation as one family of parameter
    // t in [0, 5], from the uniform stretching of the deepest steel's 0.01 to
    // the uniform shortening at EMAX: t in [0, 2] turns about the deepest steel
    // at 0.01 until the top reaches EMAX, [2, 3] on until the top reaches EU,
    // [3, 4] turns about the top at EU until the neutral axis reaches the
    // bottom, [4, 5] turns about the pivot at EMAX until the plane is uniform.
    struct Plano {
        double topo = 0, K = 0;
    };
    Plano Ultimo(double t) const
    {
        const Leis& l = s_.leis;
        t = std::clamp(t, 0.0, 5.0);
        if (t <= 3) {
            const double topo = t <= 1 ? 0.01 * (1 - t) : t <= 2 ? l.EMAX * (t - 1) : l.EMAX + (l.EU - l.EMAX) * (t - 2);
            return {topo, (0.01 - topo) / dmax_};
        }
        if (t <= 4) {
            const double XH3 = l.EU * dmax_ / (l.EU - 0.01);
            const double XH = XH3 + (H_ - XH3) * (t - 3);
            return {l.EU, -l.EU / XH};
        }
        const double topo = l.EU + (l.EMAX - l.EU) * (t - 4);
        return {topo, (l.EMAX - topo) / ProfundidadeC()};
    }

    // The range of top strains of the planes of curvature K > 0 that no
    // ultimate limit passes: the top not beyond EU, the pivot's depth not
    // beyond EMAX, the deepest steel not beyond 0.01. Empty (lo > hi) when the
    // curvature exceeds what this orientation can take.
    void FaixaAdmissivel(double K, double& lo, double& hi) const
    {
        const Leis& l = s_.leis;
        lo = std::max(l.EU, l.EMAX - K * ProfundidadeC());
        hi = 0.01 - K * dmax_;
    }

private:
    const Secao& s_;
    int faixas_;
    double c_ = 1, sn_ = 0;
    std::vector<double> x_, y_, ax_, ay_, ad_;
    double topo_ = 0, H_ = 0, xg_ = 0, yg_ = 0, dmax_ = 0;
};

// A bracketed root of f between a and b (fa, fb of opposite signs or zero):
// bisection steps and regula-falsi steps (Illinois) in turn, until the bracket
// is narrower than tolx or |f| ≤ tolf. Returns the end with the smaller |f|.
template <typename F>
double Raiz(F&& f, double a, double fa, double b, double fb, double tolx, double tolf, int passos = 200)
{
    if (fa == 0) return a;
    if (fb == 0) return b;
    int lado = 0;
    for (int i = 0; i < passos && std::fabs(b - a) > tolx; ++i) {
        double x;
        if (i % 2 == 0) {
            x = 0.5 * (a + b);
        } else {
            x = (a * fb - b * fa) / (fb - fa);
            if (!(x > std::min(a, b) && x < std::max(a, b))) x = 0.5 * (a + b);
        }
        const double fx = f(x);
        if (std::fabs(fx) <= tolf) return x;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
            if (lado == -1) fb /= 2;
            lado = -1;
        } else {
            b = x;
            fb = fx;
            if (lado == 1) fa /= 2;
            lado = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The ultimate plane of N at one orientation.
struct PlanoUltimo {
    bool existe = false;
    double t = 0, topo = 0, K = 0;
    Esforcos esforcos;
};

// N from uniform stretching (t = 0) to uniform shortening (t = 5): the plane
// whose force is N, the bracket started around tInicial when given (the
// neighbouring angle's root) and widened until it holds the root.
inline PlanoUltimo UltimoDeN(const Orientacao& o, double N, double escalaN, double tInicial = -1)
{
    PlanoUltimo r;
    auto f = [&](double t) {
        const auto p = o.Ultimo(t);
        return o.Integra(p.topo, p.K, false).N - N;
    };
    double a = 0, b = 5, fa, fb;
    if (tInicial >= 0) {
        double d = 0.02;
        a = std::max(0.0, tInicial - d);
        b = std::min(5.0, tInicial + d);
        fa = f(a);
        fb = f(b);
        while ((fa > 0) == (fb > 0) && (a > 0 || b < 5)) {
            d *= 4;
            if (fa > 0) {
                a = std::max(0.0, tInicial - d);
                fa = f(a);
            } else {
                b = std::min(5.0, tInicial + d);
                fb = f(b);
            }
        }
    } else {
        fa = f(a);
        fb = f(b);
        // Tabulated first, so that the bracket taken is the most tensile plane
        // whose force reaches N.
        double x0 = 0, f0 = fa;
        for (int k = 1; k <= 20; ++k) {
            const double x1 = 0.25 * k, f1 = k == 20 ? fb : f(x1);
            if ((f0 > 0) != (f1 > 0) || f1 == 0) {
                a = x0, fa = f0, b = x1, fb = f1;
                break;
            }
            x0 = x1, f0 = f1;
        }
    }
    if ((fa > 0) == (fb > 0) && fa != 0 && fb != 0) return r;
    r.t = Raiz(f, a, fa, b, fb, 1e-13, 1e-11 * escalaN);
    const auto p = o.Ultimo(r.t);
    r.topo = p.topo;
    r.K = p.K;
    r.esforcos = o.Integra(p.topo, p.K);
    r.existe = std::fabs(r.esforcos.N - N) <= 1e-8 * escalaN;
    return r;
}

// The moment of a state seen from the direction alfa (degrees) of the Mx-My
// curve: a point of direction alfa lies at −alfa from the Mx axis.
inline double Ao_Longo(double Mx, double My, double alfa)
{
    const double a = alfa * PI / 180;
    return Mx * std::cos(a) - My * std::sin(a);
}
inline double Transversal(double Mx, double My, double alfa)
{
    const double a = alfa * PI / 180;
    return Mx * std::sin(a) + My * std::cos(a);
}

// A root over the full turn: the neutral-axis angle, its plane and moments.
struct Raiz_ {
    double phi = 0, t = 0, topo = 0, K = 0;
    double Mx = 0, My = 0;
    double N = 0;
};

// The ultimate planes of N over a full turn of the neutral axis, tabulated at
// m angles from −180°, each bracket of one direction's cross moment refined
// by bisection on the angle. The cross moment is smooth in the angle but may
// touch zero between two samples: every sample where its magnitude has a
// local minimum is searched for a pair of roots too.
class VoltaUltima {
public:
    VoltaUltima(const Secao& s, double N, int m = 720) : s_(s), N_(N), m_(m)
    {
        escalaN_ = s.leis.alfaFcd * s.area;
        for (const Aco& b : s.aco) escalaN_ += b.area * (b.ativo ? s.leis.FPTD : s.leis.FYD);
        phi_.resize(m);
        t_.resize(m);
        Mx_.resize(m);
        My_.resize(m);
        ok_.resize(m);
        double t = -1;
        for (int k = 0; k < m; ++k) {
            phi_[k] = -180 + k * 360.0 / m;
            const Orientacao o(s, phi_[k]);
            const PlanoUltimo p = UltimoDeN(o, N, escalaN_, t);
            ok_[k] = p.existe;
            t_[k] = p.t;
            Mx_[k] = p.esforcos.Mx;
            My_[k] = p.esforcos.My;
            t = p.existe ? p.t : -1;
            if (p.existe) maior_ = std::max(maior_, std::hypot(Mx_[k], My_[k]));
        }
    }

    double EscalaN() const { return escalaN_; }
    // The largest moment over the turn, kNm: the scale of this force's moments.
    double MaiorMomento() const { return maior_; }
    int Amostras() const { return m_; }
    bool Tem(int k) const { return ok_[k]; }
    double Phi(int k) const { return phi_[k]; }
    double MxAmostra(int k) const { return Mx_[k]; }
    double MyAmostra(int k) const { return My_[k]; }

    // The plane at the angle phi, its bracket started from the nearest sample.
    PlanoUltimo Em(double phi) const
    {
        int k = static_cast<int>(std::lround((phi + 180) * m_ / 360.0));
        k = ((k % m_) + m_) % m_;
        const Orientacao o(s_, phi);
        return UltimoDeN(o, N_, escalaN_, ok_[k] ? t_[k] : -1);
    }

    // Every plane of the turn whose moment has no component across the
    // direction alfa, whichever way along it.
    std::vector<Raiz_> Raizes(double alfa) const
    {
        std::vector<Raiz_> r;
        auto g = [&](double phi) {
            const PlanoUltimo p = Em(phi);
            return p.existe ? Transversal(p.esforcos.Mx, p.esforcos.My, alfa) : NAN;
        };
        auto gk = [&](int k) { return ok_[k] ? Transversal(Mx_[k], My_[k], alfa) : NAN; };
        const double tolf = 1e-10 * std::max(maior_, 1e-6);
        auto refina = [&](double a, double fa, double b, double fb) {
            const double phi = Raiz([&](double x) { const double v = g(x); return std::isnan(v) ? 0 : v; }, a, fa,
                                    b, fb, 1e-10, tolf);
            const PlanoUltimo p = Em(phi);
            if (!p.existe) return;
            // A jump of the cross moment across the bracket is no root.
            if (std::fabs(Transversal(p.esforcos.Mx, p.esforcos.My, alfa)) > 1e-6 * std::max(maior_, 1e-6)) return;
            r.push_back({phi, p.t, p.topo, p.K, p.esforcos.Mx, p.esforcos.My, p.esforcos.N});
        };
        for (int k = 0; k < m_; ++k) {
            const int k1 = (k + 1) % m_;
            const double a = phi_[k], b = k1 == 0 ? 180.0 : phi_[k1];
            const double fa = gk(k), fb = gk(k1);
            if (std::isnan(fa) || std::isnan(fb)) continue;
            if (fa == 0) {
                refina(a, fa, a, fa);
                continue;
            }
            if ((fa > 0) != (fb > 0)) {
                if (fb != 0) refina(a, fa, b, fb);
                continue;
            }
            // A local minimum of |g| at sample k1: look for a pair of roots
            // between its neighbours.
            const int k2 = (k1 + 1) % m_;
            const double fc = gk(k2);
            if (std::isnan(fc) || (fc > 0) != (fb > 0) || !(std::fabs(fb) < std::fabs(fa) && std::fabs(fb) < std::fabs(fc)))
                continue;
            double lo = a, hi = b + 360.0 / m_;
            const double sinal = fb > 0 ? 1 : -1;
            // Golden section for the extremum of g towards zero.
            const double q = 0.6180339887498949;
            double x1 = hi - q * (hi - lo), x2 = lo + q * (hi - lo);
            double g1 = sinal * g(x1), g2 = sinal * g(x2);
            for (int i = 0; i < 60 && hi - lo > 1e-9; ++i) {
                if (std::isnan(g1) || std::isnan(g2)) break;
                if (g1 < 0 || g2 < 0) break;
                if (g1 < g2) {
                    hi = x2;
                    x2 = x1;
                    g2 = g1;
                    x1 = hi - q * (hi - lo);
                    g1 = sinal * g(x1);
                } else {
                    lo = x1;
                    x1 = x2;
                    g1 = g2;
                    x2 = lo + q * (hi - lo);
                    g2 = sinal * g(x2);
                }
            }
            const double xm = g1 < g2 ? x1 : x2, gm = std::min(g1, g2);
            if (!(gm < 0)) continue;
            refina(a, fa, xm, sinal * gm);
            refina(xm, sinal * gm, b + 360.0 / m_, fc);
        }
        for (Raiz_& q : r)
            if (q.phi > 180) q.phi -= 360;
        return r;
    }

    // The section's resistance along alfa: the outermost plane whose moment
    // points along it; none when no plane does.
    struct Resistencia {
        bool existe = false;
        double M = 0;
        Raiz_ raiz;
        int raizes = 0; // how many planes point along alfa
    };
    Resistencia Ao_LongoDe(double alfa) const
    {
        Resistencia res;
        for (const Raiz_& q : Raizes(alfa)) {
            const double M = Ao_Longo(q.Mx, q.My, alfa);
            if (!(M > 0)) continue;
            ++res.raizes;
            if (!res.existe || M > res.M) {
                res.existe = true;
                res.M = M;
                res.raiz = q;
            }
        }
        return res;
    }

private:
    const Secao& s_;
    double N_;
    int m_;
    double escalaN_ = 1, maior_ = 0;
    std::vector<double> phi_, t_, Mx_, My_;
    std::vector<char> ok_;
};

// The admissible plane of equilibrium of N at curvature K and angle phi:
// its top strain by bisection over the admissible range; none when N lies
// outside what that range carries.
inline PlanoUltimo EquilibrioEm(const Secao& s, double N, double K, double phi, double escalaN)
{
    PlanoUltimo r;
    const Orientacao o(s, phi);
    double lo, hi;
    o.FaixaAdmissivel(K, lo, hi);
    if (!(lo <= hi)) return r;
    auto f = [&](double topo) { return o.Integra(topo, K, false).N - N; };
    const double flo = f(lo), fhi = f(hi);
    if ((flo > 0) == (fhi > 0) && flo != 0 && fhi != 0) return r;
    r.topo = Raiz(f, lo, flo, hi, fhi, 1e-15, 1e-11 * escalaN);
    r.K = K;
    r.esforcos = o.Integra(r.topo, K);
    r.existe = std::fabs(r.esforcos.N - N) <= 1e-8 * escalaN;
    return r;
}

// Every admissible plane of equilibrium of N at curvature K whose moment has
// no y component and a positive x component, at neutral-axis angles from
// phi0 to phi1 (degrees) sampled at m + 1 angles, each sign change of My
// refined by bisection.
inline std::vector<Raiz_> RaizesCurvatura(const Secao& s, double N, double K, double escalaN, double phi0 = -180,
                                          double phi1 = 180, int m = 360)
{
    std::vector<Raiz_> r;
    std::vector<double> phi(m + 1), My(m + 1), Mx(m + 1);
    std::vector<char> ok(m + 1);
    double maior = 0;
    for (int k = 0; k <= m; ++k) {
        phi[k] = phi0 + k * (phi1 - phi0) / m;
        const PlanoUltimo p = EquilibrioEm(s, N, K, phi[k], escalaN);
        ok[k] = p.existe;
        Mx[k] = p.esforcos.Mx;
        My[k] = p.esforcos.My;
        if (p.existe) maior = std::max(maior, std::hypot(Mx[k], My[k]));
    }
    auto g = [&](double x) {
        const PlanoUltimo p = EquilibrioEm(s, N, K, x, escalaN);
        return p.existe ? p.esforcos.My : NAN;
    };
    auto refina = [&](double a, double fa, double b, double fb) {
        const double x = Raiz([&](double v) { const double w = g(v); return std::isnan(w) ? 0 : w; }, a, fa, b, fb,
                              1e-10, 1e-10 * std::max(maior, 1e-6));
        const PlanoUltimo p = EquilibrioEm(s, N, K, x, escalaN);
        if (!p.existe || !(p.esforcos.Mx > 0)) return;
        if (std::fabs(p.esforcos.My) > 1e-6 * std::max(maior, 1e-6)) return;
        const double d = std::remainder(x, 360.0);
        r.push_back({d <= -180 ? d + 360 : d, 0, p.topo, K, p.esforcos.Mx, p.esforcos.My, p.esforcos.N});
    };
    for (int k = 0; k < m; ++k) {
        if (!ok[k] || !ok[k + 1]) continue;
        if (My[k] == 0) {
            refina(phi[k], 0, phi[k], 0);
            continue;
        }
        if ((My[k] > 0) != (My[k + 1] > 0) && My[k + 1] != 0) refina(phi[k], My[k], phi[k + 1], My[k + 1]);
    }
    return r;
}

// The angle difference a − b folded into (−180, 180].
inline double DiferencaAngulo(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The root of My at the curvature K1 on the branch that leaves the root phi0
// of the curvature K0: the curvature in m equal steps, at each the sign
// changes of My between planes with Mx > 0 sampled every 0.25° within 3° of
// the last root, the nearest taken (by linear interpolation); m doubled from
// 16 until the root moves at most a degree a step. At K1 the root is refined
// by bisection. No root where the branch ends on the way (meets another
// root and both vanish, leaves the planes with Mx > 0 or the admissible
// strains); ambigua where some step's window held more than one root (a
// fold or a fork nearby, where no branch is the continuing one).
struct RaizSeguida {
    bool existe = false, ambigua = false;
    Raiz_ raiz;
};

inline RaizSeguida RaizContinuada(const Secao& s, double N, double K0, double phi0, double K1, double escalaN)
{
    constexpr int J = 12;
    constexpr double PASSO = 0.25;
    RaizSeguida r;
    for (int m = 16; m <= 1024; m *= 2) {
        double phi = phi0, maior = 0;
        bool fim = false, ambigua = false;
        for (int i = 1; i <= m && !fim; ++i) {
            const double K = K0 + i * (K1 - K0) / m;
            double a = 0, fa = 0, melhor = NAN;
            bool okA = false;
            int raizes = 0;
            for (int j = -J; j <= J; ++j) {
                const double b = phi + j * PASSO;
                const PlanoUltimo p = EquilibrioEm(s, N, K, b, escalaN);
                const bool okB = p.existe && p.esforcos.Mx > 0;
                const double fb = p.esforcos.My;
                if (okA && okB && (fa > 0) != (fb > 0)) {
                    ++raizes;
                    const double x = a - fa * (b - a) / (fb - fa);
                    if (std::isnan(melhor) || std::fabs(x - phi) < std::fabs(melhor - phi)) melhor = x;
                }
                a = b;
                fa = fb;
                okA = okB;
            }
            ambigua = ambigua || raizes > 1;
            fim = std::isnan(melhor);
            if (!fim) {
                maior = std::max(maior, std::fabs(melhor - phi));
                phi = melhor;
            }
        }
        // A branch that ends where it moved less than a degree a step ends
        // indeed; one that moved more is traced again in finer steps.
        if (maior > 1 && m < 1024) continue;
        if (fim && m < 256) continue;
        r.ambigua = ambigua;
        if (fim) return r;
        for (const Raiz_& z : RaizesCurvatura(s, N, K1, escalaN, phi - 0.5, phi + 0.5, 8))
            if (!r.existe || std::fabs(DiferencaAngulo(z.phi, phi)) < std::fabs(DiferencaAngulo(r.raiz.phi, phi))) {
                r.raiz = z;
                r.existe = true;
            }
        return r;
    }
    return r;
}

} // namespace kodravin::teste::oraculo

// Values worked by hand for the walk's rectangular section, written out from
// textbook formulas and not taken from the program: the parallel-axis sums of
// a homogenized rectangle, the tendon prestrain from the elastic shortening of
// the stage I section, and the ultimate state of a rectangle in domain 3 or 4
// under the parabola-rectangle block of NBR 6118 (εc2 = 2 ‰, εcu = 3.5 ‰,
// concrete in tension ignored), with the neutral axis parallel to x.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace manual {

// Design values of the walk's materials, kN and cm: fck 30 with γc 1.4 and
// α 0.85; CA-50 (fyk 500, Es 210000, γs 1.15); CP 190 (fpyk 1710,
// fptk 1900, Ep 200000, γs 1.15, εpud 35 ‰).
struct Materiais {
    double sigmacd = 0.85 * 30 / 1.4 / 10;
    double es = 21000, fyd = 50 / 1.15;
    double ep = 20000, fpyd = 171 / 1.15, fptd = 190 / 1.15, epud = 0.035;
    double epyd() const { return fpyd / ep; }

    // Elastic-perfectly plastic bar, tension positive.
    double Passiva(double e) const { return std::abs(e) >= fyd / es ? std::copysign(fyd, e) : es * e; }
    // Elastic up to εpyd, then the straight rise to fptd at εpud, either sign.
    double Ativa(double e) const
    {
        const double a = std::abs(e);
        if (a < epyd()) return ep * e;
        return std::copysign(fpyd + (fptd - fpyd) * (a - epyd()) / (epud - epyd()), e);
    }
};

// A bar or tendon: position, area and, for a tendon, its force and prestrain.
struct Aco {
    double x, y, area;
    bool ativo = false;
    double pinf = 0;
    double prealongamento = 0;
};

// Stage I of a rectangle [x0, x0 + b] × [y0, y0 + h] with every steel area
// weighted by its modular ratio: area, centroid, second moments about the
// centroidal axes (parallel-axis theorem).
struct EstadioI {
    double area, xc, yc, ix, iy;
};
inline EstadioI Homogeneiza(double x0, double y0, double b, double h, const std::vector<Aco>& aco, double alfas,
                            double alfap)
{
    double a = b * h, sx = a * (x0 + b / 2), sy = a * (y0 + h / 2);
    for (const Aco& s : aco) {
        const double w = (s.ativo ? alfap : alfas) * s.area;
        a += w;
        sx += w * s.x;
        sy += w * s.y;
    }
    EstadioI e{a, sx / a, sy / a, 0, 0};
    e.ix = b * h * h * h / 12 + b * h * std::pow(y0 + h / 2 - e.yc, 2);
    e.iy = h * b * b * b / 12 + b * h * std::pow(x0 + b / 2 - e.xc, 2);
    for (const Aco& s : aco) {
        const double w = (s.ativo ? alfap : alfas) * s.area;
        e.ix += w * std::pow(s.y - e.yc, 2);
        e.iy += w * std::pow(s.x - e.xc, 2);
    }
    return e;
}

// Prestrain of each tendon, principal axes along x and y: the concrete stress
// at the tendon by the elastic formula σ = −γ·ΣP·(1/A + ey·ey'/Ix + ex·ex'/Iy),
// the tendon's own factor (0.9 below or on the centroid, 1.2 above it) on
// every force, then (γ·P + αp·Ap·|σcp|)/(Ep·Ap).
inline void PreAlongamentos(std::vector<Aco>& aco, const EstadioI& e, double alfap, double ep)
{
    for (Aco& i : aco) {
        if (!i.ativo) continue;
        const double gama = e.yc - i.y >= 0 ? 0.9 : 1.2;
        double sigma = 0;
        for (const Aco& j : aco)
            if (j.ativo)
                sigma -= gama * j.pinf *
                         ((e.yc - j.y) * (e.yc - i.y) / e.ix + 1 / e.area + (j.x - e.xc) * (i.x - e.xc) / e.iy);
        i.prealongamento = (gama * i.pinf + alfap * i.area * std::abs(sigma)) / (ep * i.area);
    }
}

// The axial force of the uniform stretching by 1 % (kN, tension negative):
// the concrete carries nothing, bars and strands their stress at 1 % (the
// strands on top of their prestrain).
inline double Estiramento(const std::vector<Aco>& aco, const Materiais& m = {})
{
    double n = 0;
    for (const Aco& s : aco) n -= s.area * (s.ativo ? m.Ativa(0.01 + s.prealongamento) : m.Passiva(0.01));
    return n;
}

// The ultimate state at normal force N (kN, compression positive) of a
// rectangle of width b whose top fibre is at ytopo, with the top at εcu: the
// parabola-rectangle block carries σcd·b·(17/21)·x with its resultant
// 0.415966·x below the top. The depth x is found by bisection of the axial
// balance; the moment (kNm) is taken about the gross centroid at depth yc.
struct Ultimo {
    double x, momento, deformacaoMaisFunda;
};
inline Ultimo Flexao(double b, double h, double ytopo, double yc, const std::vector<Aco>& aco, double N,
                     const Materiais& m = {})
{
    const double ecu = 0.0035, k = 2.0 / 3.5;
    const double fracaoArea = 1 - k / 3;
    const double fracaoMomento = ((1 - k) * (1 - k) / 2 + 2 * k / 3 * (1 - k + 3 * k / 8)) / fracaoArea;
    auto forca = [&](const Aco& s, double x) {
        const double e = ecu * (ytopo - s.y - x) / x;
        return s.area * (s.ativo ? m.Ativa(e + s.prealongamento) : m.Passiva(e));
    };
    auto normal = [&](double x) {
        double n = m.sigmacd * b * fracaoArea * x;
        for (const Aco& s : aco) n -= forca(s, x);
        return n;
    };
    double lo = 1e-3, hi = h;
    for (int i = 0; i < 200; ++i) {
        const double x = (lo + hi) / 2;
        (normal(x) < N ? lo : hi) = x;
    }
    const double x = (lo + hi) / 2;
    double M = m.sigmacd * b * fracaoArea * x * (yc - fracaoMomento * x);
    double funda = -1;
    for (const Aco& s : aco) {
        M += forca(s, x) * (ytopo - s.y - yc);
        funda = std::max(funda, ecu * (ytopo - s.y - x) / x);
    }
    return {x, M / 100, funda};
}

// The state of equilibrium at normal force N (kN) under an imposed curvature
// K (1/cm) of the same rectangle, the top fibre shortened by K·x: the
// parabola-rectangle stress σcd·(1 − (1 − ε/εc2)²), σcd beyond εc2, summed
// over 4000 slices of the compressed depth; bars and tendons with the strain
// of plane sections. Depth x by bisection; moment (kNm) about the gross
// centroid at depth yc.
inline Ultimo Curvatura(double b, double h, double ytopo, double yc, const std::vector<Aco>& aco, double N, double K,
                        const Materiais& m = {})
{
    const double ec2 = 0.002;
    auto tensao = [&](double e) { return e >= ec2 ? m.sigmacd : m.sigmacd * (1 - (1 - e / ec2) * (1 - e / ec2)); };
    auto forca = [&](const Aco& s, double x) {
        const double e = K * (ytopo - s.y - x);
        return s.area * (s.ativo ? m.Ativa(e + s.prealongamento) : m.Passiva(e));
    };
    // Concrete force and its moment about the centroid.
    auto concreto = [&](double x, double& F, double& M) {
        const int n = 4000;
        const double c = std::min(x, h), dz = c / n;
        F = M = 0;
        for (int i = 0; i < n; ++i) {
            const double z = (i + 0.5) * dz, f = tensao(K * (x - z)) * b * dz;
            F += f;
            M += f * (yc - z);
        }
    };
    auto normal = [&](double x) {
        double F, M;
        concreto(x, F, M);
        for (const Aco& s : aco) F -= forca(s, x);
        return F;
    };
    double lo = 1e-3, hi = h;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        (normal(x) < N ? lo : hi) = x;
    }
    const double x = (lo + hi) / 2;
    double F, M;
    concreto(x, F, M);
    double funda = -1;
    for (const Aco& s : aco) {
        M += forca(s, x) * (ytopo - s.y - yc);
        funda = std::max(funda, K * (ytopo - s.y - x));
    }
    return {x, M / 100, funda};
}

} // namespace manual

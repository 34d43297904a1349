// The bracket of a node's moment on the curvature grid of MOMTOCURV: the
// sequence of the method (halving from KULT/NPONTOS, then a march), and the
// same bracket found from where the node's last call stopped.
#pragma once

#include "motor/EstadoAnalise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kodravin::curvatura {

// One point of the moment-curvature relation in the model turned by TETA:
// curvature, moment about the turned x axis, neutral-axis angle (degrees, turned
// axes) and the strain at the gross centroid, which changes little from one
// curvature or orientation to the next and so starts the next search nearby.
struct PontoMK {
    double k = 0, m = 0, ang = 0, e0 = 0;
};

// The evaluations of one call, kept by curvature: the sequential bracket of the
// fallback reads back what the predicted one already computed.
class Avaliacoes {
public:
    template <class F>
    bool Avalia(double k, PontoMK& pt, F&& avalia)
    {
        for (int i = 0; i < n_; ++i)
            if (k_[i] == k) {
                pt = p_[i];
                return ok_[i];
            }
        const bool ok = avalia(k, pt);
        if (n_ < static_cast<int>(k_.size())) {
            k_[n_] = k;
            p_[n_] = pt;
            ok_[n_] = ok;
            ++n_;
        }
        return ok;
    }
    // A start for the search at k: the line through the two evaluated points
    // nearest to it, or the nearest one alone. False when none was evaluated.
    bool Partida(double k, PontoMK& inicio) const
    {
        int a = -1, b = -1;
        for (int i = 0; i < n_; ++i) {
            if (!ok_[i]) continue;
            const double d = std::fabs(p_[i].k - k);
            if (a < 0 || d < std::fabs(p_[a].k - k)) {
                b = a;
                a = i;
            } else if (b < 0 || d < std::fabs(p_[b].k - k)) {
                b = i;
            }
        }
        if (a < 0) return false;
        inicio = p_[a];
        if (b >= 0 && p_[b].k != p_[a].k) {
            const double f = (k - p_[a].k) / (p_[b].k - p_[a].k);
            inicio.ang += f * (p_[b].ang - p_[a].ang);
            inicio.e0 += f * (p_[b].e0 - p_[a].e0);
        }
        return true;
    }

private:
    std::array<double, 64> k_{};
    std::array<PontoMK, 64> p_{};
    std::array<bool, 64> ok_{};
    int n_ = 0;
};

// The bracket of MRES on the curvature grid of the ultimate state: halving
// from KULT/NPONTOS while the moment is above MRES, else marching up in steps
// of 0.99·KULT/NPONTOSAUX; inf and sup are its ends (temInf false: none).
struct Colchete {
    PontoMK inf, sup;
    bool temInf = false;
    int metades = 0, passo = 0; // where it stopped: halvings, march step (0: none)
};

template <class F>
Colchete ColcheteSequencial(const ParametrosCalculo& p, const PontoMK& ult, double MRES, F&& avalia)
{
    Colchete c;
    c.sup = ult;
    PontoMK pt;
    bool reduziu = false;
    double K1 = ult.k / std::max(1, static_cast<int>(p.NPONTOS));
    bool ok = avalia(K1, pt);
    for (int cont = 0; ok && pt.m - MRES > p.TOLERANCIA && K1 * 10000 > p.TOLERANCIA && cont < p.NITMAX; ++cont) {
        c.sup = pt;
        reduziu = true;
        K1 *= 0.5;
        ok = avalia(K1, pt);
        ++c.metades;
    }
    // Stopped at a vanishing curvature with the moment still above: the two
    // last points extrapolate towards the smaller moment.
    if (ok && (pt.m - MRES <= p.TOLERANCIA || reduziu)) {
        c.inf = pt;
        c.temInf = true;
    }
    if (!reduziu) {
        for (int j = 2; j <= p.NPONTOSAUX; ++j) {
            const double k = j * 0.99 * ult.k / p.NPONTOSAUX;
            if (c.temInf && k <= c.inf.k) continue;
            if (!avalia(k, pt)) continue;
            c.passo = j;
            if (pt.m > MRES) {
                c.sup = pt;
                break;
            }
            c.inf = pt;
            c.temInf = true;
        }
    }
    return c;
}

// The same bracket found from the stop of the node's last call: with the
// moment rising with the curvature, the first point where the sequence stops
// is found by looking on either side of the predicted one, and a march that
// stops above a point of moment at most MRES needs no look at KULT/NPONTOS
// (its moment is smaller still, so no halving took place). False (nothing
// decided) at a failed evaluation or where the prediction does not apply.
template <class F>
bool ColchetePredito(const ParametrosCalculo& p, const PontoMK& ult, double MRES, int metades, int passo,
                     F&& avalia, Colchete& c)
{
    const double tol = p.TOLERANCIA;
    const double K0 = ult.k / std::max(1, static_cast<int>(p.NPONTOS));
    // The halving goes on past point m while this holds.
    auto continua = [&](int m, PontoMK& pt, bool& ok) {
        const double k = std::ldexp(K0, -m);
        ok = avalia(k, pt);
        return ok && pt.m - MRES > tol && k * 10000 > tol && m < p.NITMAX;
    };
    auto k = [&](int j) { return j * 0.99 * ult.k / p.NPONTOSAUX; };
    int primeiro = 2;
    while (primeiro <= p.NPONTOSAUX && k(primeiro) <= K0) ++primeiro;
    auto acima = [&](int i, PontoMK& q, bool& okq) {
        okq = avalia(k(i), q);
        return okq && q.m > MRES;
    };
    c = Colchete{};
    c.sup = ult;
    // The march from step j: down while the step below is still above MRES,
    // up while it is not; at its first step the bracket's lower end is the one
    // base() gives.
    auto marcha = [&](int j, auto&& base) {
        PontoMK q;
        bool okq;
        if (acima(j, q, okq)) {
            c.sup = q;
            for (;;) {
                if (j == primeiro) {
                    if (!base()) return false;
                    break;
                }
                PontoMK r;
                bool okr;
                if (!acima(j - 1, r, okr)) {
                    if (!okr) return false;
                    c.inf = r;
                    break;
                }
                c.sup = r;
                --j;
            }
            c.temInf = true;
            c.passo = j;
            return true;
        }
        if (!okq) return false;
        for (;;) {
            c.inf = q;
            c.temInf = true;
            c.passo = j;
            if (++j > p.NPONTOSAUX) {
                c.sup = ult;
                return true;
            }
            if (acima(j, q, okq)) {
                c.sup = q;
                c.passo = j;
                return true;
            }
            if (!okq) return false;
        }
    };
    if (metades <= 0 && passo >= primeiro && passo <= p.NPONTOSAUX && p.NITMAX > 0) {
        // KULT/NPONTOS is read only when the bracket reaches down to it.
        return marcha(passo, [&] {
            PontoMK pt;
            bool ok;
            if (continua(0, pt, ok) || !ok || !(pt.m - MRES <= tol)) return false;
            c.inf = pt;
            return true;
        });
    }
    PontoMK pt, anterior;
    bool ok;
    int m = std::max(0, metades);
    if (m > 60) return false;
    if (continua(m, pt, ok)) {
        do {
            anterior = pt;
            if (++m > 60) return false;
        } while (continua(m, pt, ok));
    } else {
        if (!ok) return false;
        while (m > 0) {
            PontoMK q;
            bool okq;
            if (continua(m - 1, q, okq)) {
                anterior = q;
                break;
            }
            if (!okq) return false;
            pt = q;
            --m;
        }
    }
    if (!ok) return false;
    c.metades = m;
    c.sup = m > 0 ? anterior : ult;
    if (m > 0 || pt.m - MRES <= tol) {
        c.inf = pt;
        c.temInf = true;
    }
    if (m > 0) return true;
    if (!c.temInf || p.NPONTOSAUX < 2) return false;
    // The march: the first step whose moment exceeds MRES.
    if (primeiro > p.NPONTOSAUX) return true;
    return marcha(std::clamp(passo, primeiro, static_cast<int>(p.NPONTOSAUX)), [] { return true; });
}

} // namespace kodravin::curvatura

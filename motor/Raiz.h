// The one root-finding kernel of the engine's searches: a bracket whose ends
// have opposite signs, narrowed by regula falsi with the Illinois halving (the
// value of an end kept twice running is halved, so that a curved function does
// not hold one end for ever).
#pragma once

#include <cmath>

namespace kodravin {

struct RaizColchete {
    bool achou = false; // |fx| ≤ tol was reached inside the bracket
    double x = 0, fx = 0;
    int avaliacoes = 0;
};

// A root of f in [a, b], where fa = f(a) and fb = f(b) have opposite signs
// (or one of them is within tol of 0): the first trial with |f| ≤ tol. f(x, fx)
// returns false where it cannot be evaluated, which ends the search without a
// root. A sign change without a root (a jump of f) narrows the bracket to
// nothing and is no root either; so is reaching nmax evaluations.
template <class F>
RaizColchete RaizIllinois(F&& f, double a, double fa, double b, double fb, double tol, int nmax)
{
    RaizColchete r;
    if (std::fabs(fa) <= tol) return {true, a, fa, 0};
    if (std::fabs(fb) <= tol) return {true, b, fb, 0};
    if (!(fa * fb < 0)) return r;
    int mantido = 0; // the end kept by the last step: −1 a, +1 b, 0 none yet
    while (r.avaliacoes < nmax) {
        double x = (a * fb - b * fa) / (fb - fa);
        // Rounding can put the secant on an end; the middle keeps the bracket shrinking.
        if (!(x > std::fmin(a, b) && x < std::fmax(a, b))) x = a + (b - a) / 2;
        if (!(x > std::fmin(a, b) && x < std::fmax(a, b))) return r;
        double fx = 0;
        ++r.avaliacoes;
        if (!f(x, fx) || !std::isfinite(fx)) return r;
        r.x = x;
        r.fx = fx;
        if (std::fabs(fx) <= tol) {
            r.achou = true;
            return r;
        }
        if (fx * fa > 0) {
            a = x;
            fa = fx;
            if (mantido == 1) fb /= 2;
            mantido = 1;
        } else {
            b = x;
            fb = fx;
            if (mantido == -1) fa /= 2;
            mantido = -1;
        }
    }
    return r;
}

} // namespace kodravin

#include "PreAlongamento.h"

#include <cmath>
#include <limits>

namespace kodravin {

namespace {


bool Positivo(double v) { return v > 0 && std::isfinite(v); }

} // namespace

ResultadoEtapa PreAlongamento(EstadoAnalise& e)
{
    ResultadoEtapa r{false};
    const auto& s = e.modelo;
    const auto& I = e.estadioI;
    const auto& m = e.materiais;
    auto& d = e.deformacao;
    const int n = s.NATIVA;
    // Negative counts size the tables to zero. With no tendons the result returns as constructed
    // and DEFPN stays empty.
    d.DEFS.assign(static_cast<std::size_t>(s.NPASSIVA > 0 ? s.NPASSIVA : 0), 0.0);
    d.DEFP.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0);
    d.DEFPN.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0);
    if (n <= 0) return r;

    // Principal axes of the stage I section.
    const double a = I.ANGI * RADIANOS;
    const double c = std::cos(a), sn = std::sin(a);
    const double xcg = I.XCGI * c + I.YCGI * sn;
    const double ycg = -I.XCGI * sn + I.YCGI * c;
    // These are the second moments about the axes turned by a: ix = (IXI+IYI)/2 +
    // (IXI−IYI)/2·cos2a − IXYI·sin2a, and iy is its complement, so ix + iy = IXI + IYI.
    const double ix = (I.IXI - I.IYI) / 2 * std::cos(2 * a) + (I.IXI + I.IYI) / 2 - I.IXYI * std::sin(2 * a);
    const double iy = (I.IXI + I.IYI) / 2 - (I.IXI - I.IYI) / 2 * std::cos(2 * a) + I.IXYI * std::sin(2 * a);

    bool valido = Positivo(I.AHI) && Positivo(ix) && Positivo(iy) && Positivo(m.EP) && std::isfinite(I.ALFAP);
    const bool tabela = s.ATIVA.size() >= 6 && s.ATIVA[ARM_AREA].size() >= static_cast<std::size_t>(n) &&
                        s.ATIVA[ARM_X].size() >= static_cast<std::size_t>(n) &&
                        s.ATIVA[ARM_Y].size() >= static_cast<std::size_t>(n) &&
                        s.ATIVA[ARM_PINF].size() >= static_cast<std::size_t>(n);
    valido = valido && tabela;
    for (int j = 0; valido && j < n; ++j)
        valido = Positivo(s.ATIVA[ARM_AREA][j]) && std::isfinite(s.ATIVA[ARM_PINF][j]) &&
                 std::isfinite(s.ATIVA[ARM_X][j]) && std::isfinite(s.ATIVA[ARM_Y][j]);
    if (!valido) {
        d.DEFPN.assign(static_cast<std::size_t>(n), std::numeric_limits<double>::quiet_NaN());
        r.TESTE = true;
        return r;
    }

    const auto& A = s.ATIVA;
    auto exc = [&](int j, double& ex, double& ey) {
        const double x = A[ARM_X][j] * c + A[ARM_Y][j] * sn;
        const double y = -A[ARM_X][j] * sn + A[ARM_Y][j] * c;
        ex = x - xcg;
        ey = y - ycg;
    };
    for (int i = 0; i < n; ++i) {
        double exi, eyi;
        exc(i, exi, eyi);
        // A tendon below the centroid gets the favourable factor.
        const double lado = -eyi * c / ix - exi * sn / iy;
        // A result of exactly 0, which a tendon on the centroid gives, also takes GAMAPF.
        const double gama = lado >= 0 ? m.GAMAPF : m.GAMAPD;
        // Concrete stress at the tendon from all prestressing forces, by the
        // elastic formula in principal axes (negative in compression).
        double sigma = 0;
        for (int j = 0; j < n; ++j) {
            double exj, eyj;
            exc(j, exj, eyj);
            // Every force j is scaled by tendon i's factor gama, not by tendon j's own.
            sigma -= gama * A[ARM_PINF][j] * (1 / I.AHI + eyj * eyi / ix + exj * exi / iy);
        }
        const double ap = A[ARM_AREA][i];
        // Worked example: γ·P = 900, αp = 6, Ap = 6, σ = −0.5 and Ep = 19500 give (900 + 18) /
        // 117000 ≈ 0.00785. Compression at the tendon raises its prestrain.
        d.DEFPN[i] = (gama * A[ARM_PINF][i] - I.ALFAP * ap * sigma) / (m.EP * ap);
    }
    return r;
}

} // namespace kodravin

/*
 * Builds the strain and concrete-stress profiles drawn across the section height. The two-argument
 * overload hands the state's own deformation plane to the three-argument one. That one projects
 * the polygon's vertices onto the direction across the neutral axis, samples NPONTOS + 1 levels
 * from top to bottom, and closes each profile at zero at both ends.
 */
#include "TensaoDeformacao.h"

#include "motor/Leis.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

PerfisTensaoDeformacao TensaoDeformacao(const EstadoAnalise& e, double ANGATUAL)
{
    return TensaoDeformacao(e, e.deformacao, ANGATUAL);
}

PerfisTensaoDeformacao TensaoDeformacao(const EstadoAnalise& e, const EstadoDeformacao& d, double ANGATUAL)
{
    PerfisTensaoDeformacao p;
    const auto& s = e.modelo;
    const int n = e.parametros.NPONTOS;
    // Any failed check returns p with valido still false and both profiles empty.
    if (n < 1 || !(d.K > 0) || !std::isfinite(d.K) || !std::isfinite(d.XH) || s.NSEC < 1 ||
        s.SECAOT.size() < 2 || s.SECAOT[0].size() < static_cast<std::size_t>(s.NSEC) ||
        s.SECAOT[1].size() < static_cast<std::size_t>(s.NSEC))
        return p;

    const double teta = ANGATUAL * 0.017453292519943295;
    const double c = std::cos(teta), sn = std::sin(teta);
    // With ANGATUAL = 0, y is just SECAOT[1], so AUXH is the polygon's vertical extent.
    double ymin = c * s.SECAOT[1][0] - sn * s.SECAOT[0][0], ymax = ymin;
    for (int i = 1; i < s.NSEC; ++i) {
        const double y = c * s.SECAOT[1][i] - sn * s.SECAOT[0][i];
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    const double AUXH = ymax - ymin;
    p.AUXH = AUXH;
    p.deformacao.reserve(static_cast<std::size_t>(n) + 3);
    p.tensao.reserve(static_cast<std::size_t>(n) + 3);
    p.deformacao.push_back({0, AUXH});
    p.tensao.push_back({0, AUXH});
    for (int j = n; j >= 0; --j) {
        const double y = j * AUXH / n;
        // The depth from the top is AUXH − y. At the top (j = n) the strain is −XH·K, and at depth
        // XH it is 0. A non-positive strain goes to the compression law with its sign turned
        // negative.
        const double def = (AUXH - y - d.XH) * d.K;
        const double sigma = def <= 0 ? -LeiConcretoCompressao(e, def) : LeiConcretoTracao(e, def);
        p.deformacao.push_back({def * 1000, y});
        p.tensao.push_back({sigma * 10, y});
    }
    p.deformacao.push_back({0, 0});
    p.tensao.push_back({0, 0});
    p.YMAX = 1.05 * AUXH;
    p.YMIN = -0.05 * AUXH;
    p.valido = true;
    return p;
}

} // namespace kodravin

#include "GeometriaBruta.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

int Vertices(const TMatriz& s, int nsec) { return ColunasValidas(s, nsec); }

} // namespace

double AnguloPrincipal(double ix, double iy, double ixy)
{
    // A rounding scale of its own: the gross angle is computed before any
    // analysis has copied the settings' tolerance.
    const double escala = 1e-9 * std::fabs(ix + iy) / 2;
    const double diferenca = ix - iy;
    // Equal moments in every direction (a square, a circle): no axis is preferred.
    if (!(std::hypot(diferenca / 2, ixy) > escala)) return 0;
    // The principal axis nearest the x axis, within ±45°, whichever of the two
    // moments is the larger.
    if (std::fabs(diferenca) > escala) return 0.5 * std::atan(-2 * ixy / diferenca) * GRAUS;
    return ixy > 0 ? -45.0 : 45.0;
}

double AnguloLinhaNeutra(double angulo, double ix, double iy, double ixy)
{
    const double t = 2 * angulo * RADIANOS;
    const double i1 = (ix + iy) / 2 + (ix - iy) / 2 * std::cos(t) - ixy * std::sin(t);
    const double i2 = (ix + iy) / 2 - (ix - iy) / 2 * std::cos(t) + ixy * std::sin(t);
    return angulo - std::atan(std::tan(angulo * RADIANOS) * i1 / i2) * GRAUS;
}

ResultadoGeometria GeometriaBruta(EstadoAnalise& estado)
{
    const TMatriz& s = estado.modelo.SECAOT;
    const int n = Vertices(s, estado.modelo.NSEC);
    if (n < 3) return ResultadoGeometria::Degenerada;

    double ymax = s[1][0], ymin = s[1][0], xmax = s[0][0], xmin = s[0][0];
    for (int i = 1; i < n; ++i) {
        ymax = std::max(ymax, s[1][i]);
        ymin = std::min(ymin, s[1][i]);
        xmax = std::max(xmax, s[0][i]);
        xmin = std::min(xmin, s[0][i]);
    }

    // Collinear vertices leave only rounding noise, far below any real area.
    // The moments' area is AREA's, the same sum of the same cross products.
    const MomentosCentroide m = MomentosCentroidais(s, n);
    const double area = m.area;
    const double lado = std::max(xmax - xmin, ymax - ymin);
    if (!(std::fabs(area) > 1e-12 * lado * lado)) return ResultadoGeometria::Degenerada;

    // A clockwise list flips the signs of the area and of the product; the
    // centroid and the second moments do not depend on the direction.
    const double sentido = area < 0 ? -1.0 : 1.0;
    PropriedadesBrutas b = estado.brutas;
    b.YMAX = ymax;
    b.YMIN = ymin;
    b.H = ymax - ymin;
    b.AB = sentido * area;
    b.XCGB = m.cgx;
    b.YCGB = m.cgy;
    b.IXB = sentido * m.ix;
    b.IYB = sentido * m.iy;
    b.IXYB = sentido * m.ixy;
    b.ANGB = AnguloPrincipal(b.IXB, b.IYB, b.IXYB);
    b.ANGLNB = AnguloLinhaNeutra(b.ANGB, b.IXB, b.IYB, b.IXYB);
    estado.brutas = b;
    return ResultadoGeometria::Valida;
}

} // namespace kodravin

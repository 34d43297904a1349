/*
 * Computes the section's properties from its outline and bars. PropriedadesGeometricas fills
 * e.brutas from the polygon SECAOT. RecalculaEstadioI reads those gross values and adds the bars,
 * each weighted by its modular ratio, to fill e.estadioI, so it must run after
 * PropriedadesGeometricas for the same orientation. Both finish through Angulos, which turns the
 * centroidal moments and product into the principal angle and the neutral-line inclination, in
 * degrees.
 */
#include "Geometria.h"

#include "Biblioteca.h"

#include <cmath>

namespace kodravin {

namespace {

constexpr double GRAU = 0.017453292519943295;
constexpr double RADIANO = 57.29577951308232;

// Principal angle of (Ix, Iy, Ixy) over the full quadrant, and the
// inclination of the neutral line under a moment about x.
void Angulos(double ix, double iy, double ixy, double& ang, double& angln)
{
    // Stays 0 with no product and Ix ≥ Iy. Otherwise half the atan2 angle, in (−90°, 90°]: for ixy
    // = 0 and Ix < Iy, atan2(0, negative) = 180°, so ang = 90°.
    ang = (ixy == 0 && ix >= iy) ? 0.0 : 0.5 * std::atan2(-2 * ixy, ix - iy) * RADIANO;
    const double t = 2 * ang * GRAU;
    // The moments about the rotated axes, by the rotation formulas at angle 2·ang.
    const double i1 = (ix + iy) / 2 + (ix - iy) / 2 * std::cos(t) - ixy * std::sin(t);
    const double i2 = (ix + iy) / 2 - (ix - iy) / 2 * std::cos(t) + ixy * std::sin(t);
    angln = ang - std::atan(std::tan(ang * GRAU) * i1 / i2) * RADIANO;
}

} // namespace

void PropriedadesGeometricas(EstadoAnalise& e)
{
    const auto& s = e.modelo;
    auto& b = e.brutas;
    const int n = s.NSEC;
    // Leaves e.brutas untouched when the matrix has fewer columns than NSEC or fewer than two
    // rows.
    if (n < 1 || s.SECAOT.size() < 2 || s.SECAOT[1].size() < static_cast<std::size_t>(n)) return;
    b.YMAX = b.YMIN = s.SECAOT[1][0];
    for (int i = 1; i < n; ++i) {
        if (s.SECAOT[1][i] > b.YMAX) b.YMAX = s.SECAOT[1][i];
        if (s.SECAOT[1][i] < b.YMIN) b.YMIN = s.SECAOT[1][i];
    }
    b.H = b.YMAX - b.YMIN;
    const double area = AREA(s.SECAOT, n);
    // The signed area gives the turning sense; multiplying by it keeps AB and the product
    // independent of the vertex order.
    const double sentido = area < 0 ? -1.0 : 1.0;
    b.AB = sentido * area;
    b.XCGB = CGX(s.SECAOT, n);
    b.YCGB = CGY(s.SECAOT, n);
    // Parallel-axis step: the moment about the global axis minus A·ȳ² gives the moment about the
    // centroid.
    b.IXB = INERCIAX(s.SECAOT, n) - b.YCGB * b.YCGB * b.AB;
    b.IYB = INERCIAY(s.SECAOT, n) - b.XCGB * b.XCGB * b.AB;
    b.IXYB = sentido * PRODUTOINERCIA(s.SECAOT, n) - b.AB * b.XCGB * b.YCGB;
    Angulos(b.IXB, b.IYB, b.IXYB, b.ANGB, b.ANGLNB);
}

void RecalculaEstadioI(EstadoAnalise& e)
{
    const auto& s = e.modelo;
    const auto& b = e.brutas;
    auto& I = e.estadioI;
    double aas = 0, aasx = 0, aasy = 0, aasx2 = 0, aasy2 = 0, aasxy = 0;
    // Sums α-weighted bar areas and their first and second moments about the origin.
    auto soma = [&](const TMatriz& m, int n, double alfa) {
        for (int i = 0; i < n; ++i) {
            const double a = alfa * m[ARM_AREA][i], x = m[ARM_X][i], y = m[ARM_Y][i];
            aas += a;
            aasx += a * x;
            aasy += a * y;
            aasx2 += a * x * x;
            aasy2 += a * y * y;
            aasxy += a * x * y;
        }
    };
    soma(s.PASSIVA, s.NPASSIVA, I.ALFAS);
    soma(s.ATIVA, s.NATIVA, I.ALFAP);
    I.AHI = b.AB + aas;
    I.XCGI = (b.AB * b.XCGB + aasx) / I.AHI;
    I.YCGI = (b.AB * b.YCGB + aasy) / I.AHI;
    // Concrete carried from its own centroid to the homogenized one, plus Σa(y−Yc)² expanded as
    // Σay² − 2YcΣay + Yc²Σa.
    I.IXI = (b.YCGB - I.YCGI) * (b.YCGB - I.YCGI) * b.AB + b.IXB + aasy2 - 2 * aasy * I.YCGI + aas * I.YCGI * I.YCGI;
    I.IYI = (b.XCGB - I.XCGI) * (b.XCGB - I.XCGI) * b.AB + b.IYB + aasx2 - 2 * aasx * I.XCGI + aas * I.XCGI * I.XCGI;
    I.IXYI = (b.YCGB - I.YCGI) * b.AB * (b.XCGB - I.XCGI) + b.IXYB + aas * I.XCGI * I.YCGI - aasy * I.XCGI -
             aasx * I.YCGI + aasxy;
    Angulos(I.IXI, I.IYI, I.IXYI, I.ANGI, I.ANGLNI);
}

} // namespace kodravin

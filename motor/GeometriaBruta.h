// Gross (concrete only) properties of the current section polygon.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

enum class ResultadoGeometria {
    Valida,
    Degenerada, // fewer than three vertices, or the vertices enclose no area
};

// Computes PropriedadesBrutas (AB, XCGB, YCGB, IXB, IYB, IXYB, ANGB, ANGLNB,
// YMAX, YMIN, H) from SECAOT/NSEC. A clockwise list gives the same properties as
// the counter-clockwise one. A degenerate polygon leaves every value as it was.
ResultadoGeometria GeometriaBruta(EstadoAnalise& estado);

// Inclination, in degrees within (−90, 90], of the principal axis of largest
// second moment, from centroidal Ix, Iy, Ixy. A section whose second moment is
// the same in every direction up to rounding (1e-9 of the mean) gets 0.
double AnguloPrincipal(double ix, double iy, double ixy);

// Inclination, in degrees, of the neutral line under a moment about x, for
// principal axes at angulo degrees.
double AnguloLinhaNeutra(double angulo, double ix, double iy, double ixy);

} // namespace kodravin

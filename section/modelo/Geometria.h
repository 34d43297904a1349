// Properties that follow the orientation of the section model: the gross
// properties of the polygon and the stage I homogenized properties.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// PropriedadesBrutas of the current SECAOT: area, centroid, centroidal second
// moments and product, principal and neutral-line angles, YMAX, YMIN, H. A
// clockwise list gives the same properties as the counter-clockwise one.
void PropriedadesGeometricas(EstadoAnalise& e);

// PropriedadesEstadioI of the current model with the modular ratios ALFAS and
// ALFAP already in the state (the homogenized-section window chooses them;
// they do not change when the model turns).
void RecalculaEstadioI(EstadoAnalise& e);

} // namespace kodravin

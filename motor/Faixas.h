// Concrete resultants of the current strain plane (XH, K, DEFC of the state),
// integrated over 20 strips of equal depth with the exact area and centroid of
// each strip of the section polygon and the trapezoid rule across the strip.
// Forces in kN, moments in kN·cm, in the current orientation.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// The two moments of a zone of concrete, kN·cm.
struct MomentosConcreto {
    double MU = 0, MV = 0;
};

// Resultant of the compressed concrete, ≥ 0.
double ForcaConcretoComprimido(const EstadoAnalise& e);
// Resultant of the stretched concrete, ≥ 0.
double ForcaConcretoTracionado(const EstadoAnalise& e);
// MU: moment of the compression about the neutral axis (positive above it);
// MV: its moment about the line x = 0.
[[nodiscard]] MomentosConcreto MomentoConcretoComprimido(const EstadoAnalise& e);
// MU: moment of the tension about the neutral axis (positive below it);
// MV: minus its moment about the line x = 0. Both 0 for a stretched zone
// thinner than the tolerance.
[[nodiscard]] MomentosConcreto MomentoConcretoTracionado(const EstadoAnalise& e);

// Both zones of the plane in one integration, their strip lines cut in one
// walk along the outline: the two resultants as the force functions give
// them and the moments as the moment functions give them, to the bit. A
// search integrates its last trial so when it will want the moments, instead
// of integrating the plane twice.
struct ConcretoPlano {
    double RCC = 0, RCT = 0;
    MomentosConcreto comprimido, tracionado;
};
[[nodiscard]] ConcretoPlano ConcretoComMomentos(const EstadoAnalise& e);
// The two resultants alone, in one walk along the outline (moments 0).
[[nodiscard]] ConcretoPlano ForcasConcreto(const EstadoAnalise& e);

} // namespace kodravin

// The stress-strain laws of concrete, passive steel and prestressing steel.
// Strains are plain ratios (tension positive), stresses kN/cm². They read the
// current material values and the concrete law choice at every evaluation.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// Compressive stress (≥ 0) of a concrete fibre; 0 for a stretched fibre.
double LeiConcretoCompressao(const EstadoAnalise& e, double def);
// Tensile stress (≥ 0) of a concrete fibre; 0 for a shortened fibre.
double LeiConcretoTracao(const EstadoAnalise& e, double def);
// Signed stress of a passive bar, elastic-perfectly plastic.
double LeiAcoPassivo(const EstadoAnalise& e, double def);
// Signed stress of a tendon at its total strain (concrete strain + prestrain).
double LeiAcoAtivo(const EstadoAnalise& e, double def);

} // namespace kodravin

// Axial forces and neutral-axis depths at the boundaries of the families of
// ultimate strain planes (the strain domains, the domain of pivot A split where
// the top fibre reaches EMAX) for the current orientation of the section.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// Fills LimitesDominios and leaves the plane of F4 in the strain state.
// TESTE: the state cannot be evaluated (see ConfereEstado) or a boundary force
// is not finite; the limits are then not to be used.
ResultadoEtapa Limites(EstadoAnalise& e);

} // namespace kodravin

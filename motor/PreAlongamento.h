// Prestrain of every tendon: the strain of its design prestressing force plus
// the elastic shortening that all tendons together impose on the uncracked
// homogenized section at its level.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// Sizes DEFS to NPASSIVA and DEFP, DEFPN to NATIVA and fills DEFPN from the
// stage I properties. A tendon without area or a stage I section without area
// or stiffness has no prestrain: TESTE is set and DEFPN is filled with NaN,
// which every engine evaluation refuses.
ResultadoEtapa PreAlongamento(EstadoAnalise& e);

} // namespace kodravin

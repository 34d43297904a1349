// The service strain state for the target normal force N and the imposed
// curvature K, with the neutral axis parallel to the current x axis.
#pragma once

#include "EstadoAnalise.h"
#include "RelatorioProcessamento.h"

namespace kodravin {

// Finds the top-fibre strain DEFC whose plane of slope K carries N: a march
// from a small stretching (towards compression or towards tension, as the
// residual calls for, in steps of DEFCMAX/NPONTOSAUX) until the residual
// changes sign, then regula falsi on the absolute residual. MU, MV as Flexao
// gives them (kN·cm about the gross centroid). TESTE: no state found (then
// MU = MV = 0), reported with the Equilibrio warning. K must be positive and
// finite; K is not changed.
void Equilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double& MU, double& MV, bool& TESTE);

} // namespace kodravin

// The neutral-axis angle of the service state for the normal force N and the
// imposed curvature K.
#pragma once

#include "EstadoAnalise.h"
#include "RelatorioProcessamento.h"

namespace kodravin {

// With |IXYI| < TOLERANCIA the neutral axis stays parallel to x. Otherwise,
// starting from the last ultimate state (KMAX, ANGMAX, DEFCMAX), the angle is
// marched in steps of 360/NPONTOSAUX degrees until the imposed curvature is
// attainable and the global-y moment changes sign, then refined by the secant
// rule. Returns the angle (degrees), MXX and MYY (kNm, global axes) and TESTE;
// K holds the imposed curvature on return and the model is always restored.
void AvaliaAnguloEquilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double& ANGATUAL, double& MXX,
                            double& MYY, bool& TESTE);

} // namespace kodravin

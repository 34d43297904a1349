// The neutral-axis angle of the ultimate state for the normal force N: the
// inclination at which the resisting moment has no component about the y axis
// of the model as it is at the call (the global axes below).
#pragma once

#include "EstadoAnalise.h"
#include "RelatorioProcessamento.h"

namespace kodravin {

// Moments about the global axes, kNm, from the moments MU, MV (kN·cm) of the
// model turned by a degrees.
double MomentoGlobalX(double MU, double MV, double a);
double MomentoGlobalY(double MU, double MV, double a);

// Fills MATMXMY (2·NPONTOSAUX + 1 entries): entry i is the global-y moment of
// the ultimate state of N with the model turned by −180 + i·360/(2·NPONTOSAUX)
// degrees, NaN where no ultimate state exists. The model is left as it was,
// with its domain limits recomputed.
void MatrizMxMyFlex(EstadoAnalise& e, RelatorioProcessamento& relatorio);

// Whether AvaliaAnguloFlexao searches the angle and so reads MATMXMY: not
// for |IXYI| < TOLERANCIA.
bool BuscaAnguloFlexao(const EstadoAnalise& e);

// With |IXYI| < TOLERANCIA the neutral axis stays parallel to x (ANGATUAL 0).
// Otherwise the angle is bracketed from MATMXMY (filled for the same N and
// orientation) and refined by regula falsi. Returns the angle (degrees), MXX
// and MYY (kNm, global axes); TESTE when no state was found. On success the
// strain state is that of the turned model, with XGC, YGC, XGT, YGT turned
// back into global coordinates, and the domain limits are those of the turned
// model; the model itself is always restored.
void AvaliaAnguloFlexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double& ANGATUAL, double& MXX,
                        double& MYY, bool& TESTE);

// The resultant points of the state of a model turned by a degrees, turned
// back into global coordinates (YGC, YGT become heights).
void PontosGlobais(EstadoAnalise& e, double a);

} // namespace kodravin

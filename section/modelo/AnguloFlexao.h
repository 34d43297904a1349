// The neutral-axis angle of the ultimate state for the normal force N: the
// inclination at which the resisting moment has no component about the y axis
// of the model as it is at the call (the global axes below).
#pragma once

#include "EstadoAnalise.h"
#include "Plano.h"
#include "RelatorioProcessamento.h"

namespace kodravin {

// How the neutral axis of an analysis is placed: inclined at the angle where
// the moment has no global-y component, or kept parallel to the x axis of the
// model ("Linha neutra fixa no eixo x"). A section whose stage I product of
// inertia is within the tolerance of 0 keeps it parallel in either mode.
enum class ModoLinhaNeutra { Inclinada, FixaEmX };

// What the angle searches return: the angle (degrees), the moments about the
// global axes (kNm) and TESTE, no state found.
struct ResultadoAngulo {
    double ANGATUAL = 0;
    double MXX = 0, MYY = 0;
    bool TESTE = true;
};

// True when the search keeps the neutral axis parallel to x.
bool LinhaNeutraParalela(const EstadoAnalise& e, ModoLinhaNeutra modo);

// The result of a plane of the untouched orientation (angle 0), moments in
// kNm, with the resultant points made global.
ResultadoAngulo AnguloZero(EstadoAnalise& e, const ResultadoPlano& f);

// Moments about the global axes, kNm, from the moments MU, MV (kN·cm) of the
// model turned by a degrees.
double MomentoGlobalX(double MU, double MV, double a);
double MomentoGlobalY(double MU, double MV, double a);

// Fills MATMXMY (2·NPONTOSAUX + 1 entries): entry i is the global-y moment of
// the ultimate state of N (kN) with the model turned by −180 + i·360/(2·NPONTOSAUX)
// degrees, NaN where no ultimate state exists. The model is left as it was,
// with its domain limits recomputed.
void MatrizMxMyFlex(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N);

// The ultimate state of N (kN). With the neutral axis kept parallel to x
// (LinhaNeutraParalela) the angle is 0. Otherwise the angle is bracketed from
// MATMXMY (filled for the same N and orientation) and refined by regula falsi.
// On success the strain state is that of the turned model, with XGC, YGC,
// XGT, YGT turned back into global coordinates, and the domain limits are
// those of the turned model; the model itself is always restored.
ResultadoAngulo AvaliaAnguloFlexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                   ModoLinhaNeutra modo = ModoLinhaNeutra::Inclinada);

// The resultant points of the state of a model turned by a degrees, turned
// back into global coordinates (YGC, YGT become heights).
void PontosGlobais(EstadoAnalise& e, double a);

} // namespace kodravin

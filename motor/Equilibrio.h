// The service strain state for the target normal force N and the imposed
// curvature K, with the neutral axis parallel to the current x axis.
#pragma once

#include "EstadoAnalise.h"
#include "Plano.h"
#include "RelatorioProcessamento.h"

#include <limits>

namespace kodravin {

// Finds the top-fibre strain DEFC whose plane of slope K (1/cm) carries the
// normal force N (kN): a march from a small stretching (towards compression or
// towards tension, as the residual calls for, in steps of |DEFCMAX|/NPONTOSAUX,
// DEFCMAX the top strain of the ultimate state of N given, |DEFCMAX| taken as
// at least |εc2| and NPONTOSAUX as at most 200; a step never shorter than
// 1/NITMAX of the way to the ultimate strain the march heads for)
// until the residual changes sign, then regula falsi on the absolute residual.
// Moments as Flexao gives them. TESTE: no state found, reported with the
// Equilibrio warning. K must be positive and finite.
// A finite, non-zero DEFCINICIAL (a neighbouring curvature's top strain, say)
// starts the march there instead, with a step of 5 % of it that doubles at
// each step; the state converges within the tolerance as from the cold start,
// not to the same last digits. A warm start that finds no plane, or brackets
// one where the force falls as the section shortens (past the peak of the
// concrete law), gives way to the cold start.
ResultadoPlano Equilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, double K,
                          const EstadoUltimo& ultimo, double DEFCINICIAL = std::numeric_limits<double>::quiet_NaN());

// The planes found lie within the ultimate strains (FaixaAdmissivel): a march
// that leaves them without a change of sign, or a root beyond them, is no
// state (TESTE). EquilibrioSemAviso is the same search without the warning,
// for the searches that try many orientations and report once.
ResultadoPlano EquilibrioSemAviso(EstadoAnalise& e, double N, double K, const EstadoUltimo& ultimo,
                                  double DEFCINICIAL = std::numeric_limits<double>::quiet_NaN());

} // namespace kodravin

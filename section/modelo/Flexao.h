// The ultimate strain plane of the section for the target normal force N, with
// the neutral axis parallel to the current x axis and compression on top, and
// the largest compression of the moment-normal diagram.
#pragma once

#include "EstadoAnalise.h"
#include "RelatorioProcessamento.h"

#include <string>

namespace kodravin {

// The variants of the non-convergence warning of the engine.
enum class VarianteAviso { Flexao, Equilibrio, Angulo };

// Appends the warning of the variant to the processing report and sets TESTE.
void AvisoEquilibrio(RelatorioProcessamento& relatorio, VarianteAviso variante, bool& TESTE);

// Searches the plane inside the domain that the limits give for N (Limites
// must have run for this orientation). MU, MV: resisting moments about the
// gross centroid, kN·cm (MU positive when it compresses the top fibre, MV
// positive when the compression lies on the side of larger x). TESTE: no plane
// found (N outside [FMIN, FRB], no convergence, or a non-finite value); then
// MU = MV = 0. Non-convergence is reported; an N out of range is not.
void Flexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double& MU, double& MV, bool& TESTE);

// Sets FMAX: FRB, or the force near it where MU changes sign. N is kept.
void ForcaMax(EstadoAnalise& e, RelatorioProcessamento& relatorio);

} // namespace kodravin

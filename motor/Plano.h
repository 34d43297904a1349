// What every strain-state routine does with one trial plane: the bar and tendon
// strains, the steel force and the internal axial force; and the check that the
// state can be evaluated at all.
#pragma once

#include "EstadoAnalise.h"
#include "Faixas.h"

namespace kodravin {

// What Flexao, Equilibrio and MomentosPlano return: the moments of the plane
// found about the gross centroid, kN·cm (MU positive when it compresses the
// top fibre, MV positive when the compression lies on the side of larger x),
// and its curvature, 1/cm. TESTE: no plane was found; then MU = MV = 0.
struct ResultadoPlano {
    double MU = 0, MV = 0;
    double K = 0;
    bool TESTE = true;
};

// True when the state holds a section the engine can evaluate: a closed
// polygon of positive depth and area, bar and tendon tables as large as their
// counts, and a finite prestrain for every tendon. DEFS and DEFP are scratch
// outputs and are resized to the counts here, and a model without tendons needs
// no prestrain; a missing or failed prestrain of a tendon is not guessed, the
// evaluation is refused.
bool ConfereEstado(EstadoAnalise& e);

// DEFS and DEFP of the plane K, XH: the strain K·(d − XH) at each depth d.
void DeformaArmaduras(EstadoAnalise& e);

// Σ As·σs + Σ Ap·σp at the current DEFS, DEFP + DEFPN, tension positive.
double ForcaAco(const EstadoAnalise& e);

// RCC and RCT of the current plane, and the internal axial force
// RCC − RCT − steel force (compression positive). DEFS and DEFP must hold
// the plane already.
double ForcaInterna(EstadoAnalise& e);
// The same force, integrated with the concrete's moments, which go to
// concreto: for the trial whose plane MomentosPlano is to take.
double ForcaInterna(EstadoAnalise& e, ConcretoPlano& concreto);

// Moments of the accepted plane about the gross centroid, kN·cm (MU positive
// when it compresses the top fibre, MV positive when the compression lies on
// the side of larger x), with its curvature K, and the resultant points XGC,
// YGC, XGT, YGT written to the state. Nint is the plane's own axial force.
// TESTE, with MU = MV = 0 and the points untouched, when a moment is not finite.
[[nodiscard]] ResultadoPlano MomentosPlano(EstadoAnalise& e, double Nint);
// The same, with the concrete of the current plane already integrated by ForcaInterna.
[[nodiscard]] ResultadoPlano MomentosPlano(EstadoAnalise& e, double Nint, const ConcretoPlano& concreto);

// True when the model has any bar or tendon: the families of planes that keep
// the deepest steel at 0.01 apply.
inline bool ComAco(const EstadoAnalise& e) { return e.modelo.NPASSIVA > 0 || e.modelo.NATIVA > 0; }

// The top strains of the planes of curvature K (1/cm, positive) that lie
// within the ultimate strains in the current orientation: the top no shorter
// than εcu, the depth about which the planes of domain 5 turn no shorter than
// εc2, and the deepest bar or tendon stretched no more than 0.01. The concrete
// law beyond those strains is no state of the section: its stress falls and
// turns, and far planes carry any force at all. Empty (min > max) for a
// curvature no plane of the section reaches.
struct DeformacoesAdmissiveis {
    double min = 0, max = 0;
};
[[nodiscard]] DeformacoesAdmissiveis FaixaAdmissivel(const EstadoAnalise& e, double K);

// True when the top strain DEFC lies in the range of FaixaAdmissivel, within
// a millionth of strain (the rounding of the searches that reach the ends).
[[nodiscard]] bool DeformacaoAdmissivel(const DeformacoesAdmissiveis& f, double DEFC);

// The plane of the strain state's DEFC and K checked once more in the model
// as it stands, its bar and tendon strains formed again and its force
// integrated again: true when it lies within the ultimate strains and carries
// N within the tolerance (TOLERANCIA kN, or a millionth of N). The strain
// state ends as that plane's.
[[nodiscard]] bool ConferePlano(EstadoAnalise& e, double N);

} // namespace kodravin

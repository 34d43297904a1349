// The ultimate strain plane of the section for the target normal force N, with
// the neutral axis parallel to the current x axis and compression on top, and
// the largest compression of the moment-normal diagram.
#pragma once

#include "EstadoAnalise.h"
#include "Plano.h"
#include "RelatorioProcessamento.h"

#include <string>

namespace kodravin {

// The variants of the non-convergence warning of the engine.
enum class VarianteAviso { Flexao, Equilibrio, Angulo };

// Appends the warning of the variant to the processing report and sets TESTE.
void AvisoEquilibrio(RelatorioProcessamento& relatorio, VarianteAviso variante, bool& TESTE);

// Searches the ultimate plane of the normal force N (kN) inside the domain
// that the limits give for it (Limites must have run for this orientation).
// TESTE: no plane found (N outside [FMIN, FRB], no convergence, or a
// non-finite value). Non-convergence is reported; an N out of range is not.
// The strain state is left as the last trial plane.
ResultadoPlano Flexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N);

// Where a search may start: the plane of a neighbouring search (a close
// orientation, or the same one) as its family, the family's bracket X1, X2
// there, its parameter p, and the slope of the force along the family (kN
// per width of the bracket). dominio 0: no start.
struct PartidaFlexao {
    int dominio = 0;
    double X1 = 0, X2 = 0, p = 0, inclinacao = 0;
};

// The same search started from partida when it lies in N's family (at the
// same place of the bracket), its plane written back to partida. The plane
// found is N's to the tolerance either way; the start only saves trials.
ResultadoPlano Flexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, PartidaFlexao& partida);

// The plane at partida's place in N's family, as the search above would try
// it first, integrated once with its moments; NPLANO its own force, near N
// when partida was well predicted. TESTE where partida is not in N's family,
// its place is not inside the bracket or the plane is not finite.
ResultadoPlano PlanoNaPartida(EstadoAnalise& e, double N, const PartidaFlexao& partida, double& NPLANO);

// Sets FMAX, the largest compression of the moment-normal diagram: FRB, or,
// where MU is negative at N0 = FMIN + NPONTOS·(FRB − FMIN)/(NPONTOS + 1), the
// nearest force below N0 where MU changes sign (bracketed, then narrowed to
// |MU| ≤ TOLERANCIA); FRB when it never does or an evaluation fails.
void ForcaMax(EstadoAnalise& e, RelatorioProcessamento& relatorio);

} // namespace kodravin

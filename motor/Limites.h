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

// The limits of the orientation at hand, computed once and put back after
// each search that turned the model, with the plane Limites leaves in the
// strain state: what another call of Limites would give while the model, the
// materials and the prestrains stay as they are. FMAX is left alone, as
// Limites leaves it.
class LimitesOrientacao {
public:
    // Limites(e), kept; Inicial() is its answer.
    explicit LimitesOrientacao(EstadoAnalise& e);
    ResultadoEtapa Inicial() const { return {falha_}; }
    // The kept limits and plane back; a state that could not be evaluated is
    // looked at again, with that call's answer.
    ResultadoEtapa Restaura();

private:
    EstadoAnalise& e_;
    bool falha_;
    LimitesDominios limites_;
    EstadoDeformacao plano_;
};

} // namespace kodravin

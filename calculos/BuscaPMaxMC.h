// Refinement of an ultimate state by a march in curvature at the same normal
// force: the service state of largest Mx up to the ultimate curvature.
#pragma once

#include "motor/AnguloFlexao.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <functional>

namespace kodravin {

struct CandidatoPMaxMC {
    bool escolhido = false; // false: no successful candidate had Mx > 0
    double K = 0;           // 1/cm
    double MXX = 0, MYY = 0; // kNm, axes of the model at the call
    double ANGATUAL = 0;     // degrees
};

// Candidates K = j·KMAX/NPONTOSAUX, j = 1 … NPONTOSAUX (the last exactly KMAX),
// each evaluated by AvaliaAnguloEquilibrio at N (kN) in the mode from the
// ultimate state given. Only a candidate whose evaluation succeeded counts;
// the chosen one is the first with the largest Mx, strictly above 0.
// aoEscolher, when given, sees the search's result (its plane) and the
// moments and angle of each candidate that becomes the chosen one. The
// section e is only read.
CandidatoPMaxMC BuscaPMaxMC(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N,
                            const EstadoUltimo& ultimo, ModoLinhaNeutra modo,
                            const std::function<void(const ResultadoAngulo&, const CandidatoPMaxMC&)>& aoEscolher = {});

} // namespace kodravin

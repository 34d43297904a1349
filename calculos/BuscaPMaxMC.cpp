/*
 * Steps the curvature up to the ultimate one at a fixed normal force and keeps the successful
 * evaluation with the largest positive Mx. The callback runs on every improvement, so only its
 * last call describes the returned candidate.
 */
#include "BuscaPMaxMC.h"

#include "motor/AnguloEquilibrio.h"

namespace kodravin {

CandidatoPMaxMC BuscaPMaxMC(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N,
                            const EstadoUltimo& ultimo, ModoLinhaNeutra modo,
                            const std::function<void(const ResultadoAngulo&, const CandidatoPMaxMC&)>& aoEscolher)
{
    CandidatoPMaxMC escolhido;
    // With NPONTOSAUX at or below zero the loop never runs and the default, unchosen candidate is
    // returned.
    const int n = e.parametros.NPONTOSAUX;
    const double KMAX = ultimo.KMAX;
    double MMAXC = 0;
    for (int j = 1; j <= n; ++j) {
        // The angle search starts from ANGMAX only for K equal to KMAX exactly.
        const double K = j == n ? KMAX : j * KMAX / n;
        const ResultadoAngulo a = AvaliaAnguloEquilibrio(e, espaco, relatorio, N, K, ultimo, modo);
        if (!a.TESTE && a.MXX > MMAXC) {
            MMAXC = a.MXX;
            escolhido = {true, K, a.MXX, a.MYY, a.ANGATUAL};
            if (aoEscolher) aoEscolher(a, escolhido);
        }
    }
    return escolhido;
}

} // namespace kodravin

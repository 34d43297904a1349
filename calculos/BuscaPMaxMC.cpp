#include "BuscaPMaxMC.h"

#include "motor/AnguloEquilibrio.h"
#include "motor/Limites.h"

namespace kodravin {

CandidatoPMaxMC BuscaPMaxMC(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                            const EstadoUltimo& ultimo, ModoLinhaNeutra modo,
                            const std::function<void(const EstadoAnalise&, const CandidatoPMaxMC&)>& aoEscolher)
{
    CandidatoPMaxMC escolhido;
    const int n = e.parametros.NPONTOSAUX;
    const double KMAX = ultimo.KMAX;
    double MMAXC = 0;
    // Each curvature's search may turn the model and comes back to this
    // orientation; the limits' own flags are not read, each curvature's
    // search says whether it found a plane.
    LimitesOrientacao limites(e);
    for (int j = 1; j <= n; ++j) {
        // The angle search starts from ANGMAX only for K equal to KMAX exactly.
        const double K = j == n ? KMAX : j * KMAX / n;
        const ResultadoAngulo a = AvaliaAnguloEquilibrio(e, relatorio, N, K, ultimo, modo);
        if (!a.TESTE && a.MXX > MMAXC) {
            MMAXC = a.MXX;
            escolhido = {true, K, a.MXX, a.MYY, a.ANGATUAL};
            if (aoEscolher) aoEscolher(e, escolhido);
        }
        (void)limites.Restaura();
        e.deformacao.K = K;
    }
    return escolhido;
}

} // namespace kodravin

#include "BuscaPMaxMC.h"

#include "section/modelo/AnguloEquilibrio.h"
#include "section/modelo/Limites.h"

namespace kodravin {

CandidatoPMaxMC BuscaPMaxMC(EstadoAnalise& e, RelatorioProcessamento& relatorio, bool linhaNeutraFixa,
                            const std::function<void(const EstadoAnalise&, const CandidatoPMaxMC&)>& aoEscolher)
{
    CandidatoPMaxMC escolhido;
    const int n = e.parametros.NPONTOSAUX;
    const double KMAX = e.ultimo.KMAX;
    double MMAXC = 0;
    bool TESTE;
    // Each curvature's search may turn the model and comes back to this orientation.
    LimitesOrientacao limites(e, TESTE);
    e.deformacao.K = 0;
    for (int j = 1; j <= n; ++j) {
        // The angle search starts from ANGMAX only for K equal to KMAX exactly.
        const double K = j == n ? KMAX : j * KMAX / n;
        e.deformacao.K = K;
        if (linhaNeutraFixa) e.estadioI.IXYI = 0;
        double ang = e.ANGATUAL, MXX = 0, MYY = 0;
        bool TESTE1 = true;
        AvaliaAnguloEquilibrio(e, relatorio, ang, MXX, MYY, TESTE1);
        e.ANGATUAL = ang;
        e.deformacao.K = K;
        if (!TESTE1 && MXX > MMAXC) {
            MMAXC = MXX;
            escolhido = {true, K, MXX, MYY, ang};
            if (aoEscolher) aoEscolher(e, escolhido);
        }
        limites.Restaura(TESTE);
        e.deformacao.K = K;
    }
    return escolhido;
}

} // namespace kodravin

#include "AnguloEquilibrio.h"

#include "AnguloFlexao.h"
#include "Equilibrio.h"
#include "Flexao.h"
#include "Rotacao.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kodravin {

namespace {

struct Busca {
    EstadoAnalise& e;
    RelatorioProcessamento& relatorio;
    ModeloGuardado& guardado;
    double N;
    double AUXK;

    // Ultimate curvature of N with the model turned by ang; −∞ where the
    // orientation has no ultimate state, so that it never counts as reached.
    double CurvaturaUltima(double ang)
    {
        bool TESTE;
        guardado.Orienta(ang, TESTE);
        if (TESTE) return -std::numeric_limits<double>::infinity();
        const ResultadoPlano f = Flexao(e, relatorio, N);
        if (f.TESTE || !std::isfinite(f.K)) return -std::numeric_limits<double>::infinity();
        return f.K;
    }

    // Service state of the imposed curvature at ang: its global moments.
    bool Servico(double ang, double& mx, double& my)
    {
        bool TESTE;
        guardado.Orienta(ang, TESTE);
        if (TESTE) return false;
        const ResultadoPlano f = Equilibrio(e, relatorio, N, AUXK);
        if (f.TESTE) return false;
        mx = MomentoGlobalX(f.MU, f.MV, ang);
        my = MomentoGlobalY(f.MU, f.MV, ang);
        return std::isfinite(mx) && std::isfinite(my);
    }

    // Marches ang by passo until the ultimate curvature reaches the imposed
    // one, or the march is back at parada; the sampled orientations repeat
    // after a turn, so nitmax steps bound it (false beyond).
    bool MarchaCurvatura(double& ang, double passo, int nitmax, std::optional<double> parada = std::nullopt)
    {
        double kult = CurvaturaUltima(ang);
        for (int CONT = 0; AUXK > kult && (!parada || ang != *parada); ++CONT) {
            if (CONT > nitmax) return false;
            // Never step over the ultimate orientation, which reaches any curvature up to KMAX.
            ang = parada && (*parada - ang) / passo > 0 && (*parada - ang) / passo < 1 ? *parada : ang + passo;
            kult = CurvaturaUltima(ang);
        }
        return true;
    }

    // Moves the second end until the global-y moments of both ends change
    // sign, away from the larger one; a march that ends without a sign change
    // is no failure, the refinement still follows.
    bool MarchaSinal(double MYYN0, double& ANG1, double& MXX1, double& MYYN1, double passo, int nitmax)
    {
        const double direcao = (std::fabs(MYYN0) > std::fabs(MYYN1) || MYYN0 * MYYN1 < 0) ? 1.0 : -1.0;
        for (int CONT = 0; MYYN0 * MYYN1 > 0 && CONT <= nitmax; ++CONT) {
            ANG1 += direcao * passo;
            if (!Servico(ANG1, MXX1, MYYN1)) return false;
        }
        return true;
    }

    // Regula falsi between the two ends until the global-y moment is within
    // tol; r holds the last trial. False when it fails or does not converge.
    bool Refina(double ANG0, double MYYN0, double ANG1, double MYYN1, double tol, int nitmax, ResultadoAngulo& r)
    {
        for (int CONT = 0;; ++CONT) {
            if (CONT > nitmax || ANG1 == ANG0) return false;
            const double inclinacao = (MYYN1 - MYYN0) / (ANG1 - ANG0);
            const double ang = -(MYYN0 - inclinacao * ANG0) / inclinacao;
            double mx, my;
            if (!std::isfinite(ang) || !Servico(ang, mx, my)) return false;
            r.ANGATUAL = ang;
            if (MYYN1 * my > 0) {
                ANG1 = ang;
                MYYN1 = my;
            } else {
                ANG0 = ang;
                MYYN0 = my;
            }
            r.MYY = my;
            r.MXX = mx;
            if (std::fabs(my) <= tol) return true;
        }
    }
};

// The first orientation tried: the ultimate state's, scaled to the imposed
// curvature when that is not the ultimate one.
double AnguloInicial(const EstadoUltimo& u, double K)
{
    if (K != u.KMAX && u.KMAX != 0 && std::isfinite(u.KMAX)) return K * u.ANGMAX / (2 * u.KMAX);
    return u.ANGMAX;
}

} // namespace

ResultadoAngulo AvaliaAnguloEquilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, double K,
                                       ModoLinhaNeutra modo, double DEFCINICIAL)
{
    ResultadoAngulo r;
    if (LinhaNeutraParalela(e, modo)) {
        r = AnguloZero(e, Equilibrio(e, relatorio, N, K, DEFCINICIAL));
        if (AnguloZeroResolve(e, modo, r)) return r;
    }
    double& ANGATUAL = r.ANGATUAL;
    double& MXX = r.MXX;
    double& MYY = r.MYY;
    bool& TESTE = r.TESTE;
    TESTE = false;
    const auto& p = e.parametros;
    const double tol = p.TOLERANCIA;

    const double AUXK = K;
    const auto& u = e.ultimo;
    bool falha = p.NPONTOSAUX <= 0 || !std::isfinite(u.ANGMAX) || !std::isfinite(AUXK);
    {
        ModeloGuardado guardado(e);
        Busca busca{e, relatorio, guardado, N, AUXK};
        // The step takes the sign of ANGMAX; an ultimate state at 0 degrees
        // marches counter-clockwise.
        const double s = falha ? 0.0 : (u.ANGMAX < 0 ? -360.0 : 360.0) / p.NPONTOSAUX;
        double ANG0 = AnguloInicial(u, AUXK);

        // The two ends: the first orientations whose ultimate curvature reaches the imposed one.
        double MXX0 = 0, MYYN0 = 0, MXX1 = 0, MYYN1 = 0, ANG1 = 0;
        if (!falha) falha = !busca.MarchaCurvatura(ANG0, s, p.NITMAX, u.ANGMAX);
        falha = falha || !busca.Servico(ANG0, MXX0, MYYN0);
        if (!falha) {
            ANG1 = ANG0 + s;
            falha = !busca.MarchaCurvatura(ANG1, s, p.NITMAX);
        }
        falha = falha || !busca.Servico(ANG1, MXX1, MYYN1);
        if (!falha) falha = !busca.MarchaSinal(MYYN0, ANG1, MXX1, MYYN1, s, p.NITMAX);

        ANGATUAL = ANG1;
        MXX = MXX1;
        MYY = MYYN1;
        if (!falha && !(std::fabs(MYYN0) <= tol && std::fabs(MYYN1) <= tol))
            falha = !busca.Refina(ANG0, MYYN0, ANG1, MYYN1, tol, p.NITMAX, r);
        if (!falha) PontosGlobais(e, ANGATUAL);
    }
    // The ultimate trials of the marches leave their own curvature.
    e.deformacao.K = AUXK;
    if (falha) AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
    return r;
}

} // namespace kodravin

#include "AnguloEquilibrio.h"

#include "AnguloFlexao.h"
#include "Equilibrio.h"
#include "Flexao.h"
#include "Rotacao.h"

#include <cmath>
#include <limits>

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
};

} // namespace

ResultadoAngulo AvaliaAnguloEquilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, double K,
                                       ModoLinhaNeutra modo)
{
    ResultadoAngulo r;
    double& ANGATUAL = r.ANGATUAL;
    double& MXX = r.MXX;
    double& MYY = r.MYY;
    bool& TESTE = r.TESTE;
    TESTE = false;
    const auto& p = e.parametros;
    const double tol = p.TOLERANCIA;
    if (LinhaNeutraParalela(e, modo)) {
        const ResultadoPlano f = Equilibrio(e, relatorio, N, K);
        MXX = f.MU / 100;
        MYY = f.MV / 100;
        TESTE = f.TESTE;
        if (!TESTE) PontosGlobais(e, 0);
        return r;
    }

    const double AUXK = K;
    const auto& u = e.ultimo;
    bool falha = p.NPONTOSAUX <= 0 || !std::isfinite(u.ANGMAX) || !std::isfinite(AUXK);
    {
        ModeloGuardado guardado(e);
        Busca busca{e, relatorio, guardado, N, AUXK};
        // The step takes the sign of ANGMAX; an ultimate state at 0 degrees
        // marches counter-clockwise.
        const double s = falha ? 0.0 : (u.ANGMAX < 0 ? -360.0 : 360.0) / p.NPONTOSAUX;
        double ANG0 = u.ANGMAX;
        if (AUXK != u.KMAX && u.KMAX != 0 && std::isfinite(u.KMAX)) ANG0 = AUXK * u.ANGMAX / (2 * u.KMAX);

        // Curvature marches: the first orientations whose ultimate curvature
        // reaches the imposed one; the sampled orientations repeat after a turn,
        // so NITMAX steps bound them.
        double MXX0 = 0, MYYN0 = 0, MXX1 = 0, MYYN1 = 0, ANG1 = 0;
        if (!falha) {
            double kult = busca.CurvaturaUltima(ANG0);
            for (int CONT = 0; AUXK > kult && ANG0 != u.ANGMAX; ++CONT) {
                if (CONT > p.NITMAX) {
                    falha = true;
                    break;
                }
                ANG0 += s;
                kult = busca.CurvaturaUltima(ANG0);
            }
        }
        falha = falha || !busca.Servico(ANG0, MXX0, MYYN0);
        if (!falha) {
            ANG1 = ANG0 + s;
            double kult = busca.CurvaturaUltima(ANG1);
            for (int CONT = 0; AUXK > kult; ++CONT) {
                if (CONT > p.NITMAX) {
                    falha = true;
                    break;
                }
                ANG1 += s;
                kult = busca.CurvaturaUltima(ANG1);
            }
        }
        falha = falha || !busca.Servico(ANG1, MXX1, MYYN1);

        // Bracket march of the second end; a march that ends without a sign
        // change still goes on into the refinement.
        if (!falha) {
            const double direcao = (std::fabs(MYYN0) > std::fabs(MYYN1) || MYYN0 * MYYN1 < 0) ? 1.0 : -1.0;
            for (int CONT = 0; MYYN0 * MYYN1 > 0 && CONT <= p.NITMAX && !falha; ++CONT) {
                ANG1 += direcao * s;
                falha = !busca.Servico(ANG1, MXX1, MYYN1);
            }
        }
        ANGATUAL = ANG1;
        MXX = MXX1;
        MYY = MYYN1;
        if (!falha && !(std::fabs(MYYN0) <= tol && std::fabs(MYYN1) <= tol)) {
            bool convergiu = false;
            for (int CONT = 0; !falha && !convergiu; ++CONT) {
                if (CONT > p.NITMAX || ANG1 == ANG0) {
                    falha = true;
                    break;
                }
                const double inclinacao = (MYYN1 - MYYN0) / (ANG1 - ANG0);
                const double ang = -(MYYN0 - inclinacao * ANG0) / inclinacao;
                double mx, my;
                if (!std::isfinite(ang) || !busca.Servico(ang, mx, my)) {
                    falha = true;
                    break;
                }
                ANGATUAL = ang;
                if (MYYN1 * my > 0) {
                    ANG1 = ang;
                    MYYN1 = my;
                } else {
                    ANG0 = ang;
                    MYYN0 = my;
                }
                MYY = my;
                MXX = mx;
                convergiu = std::fabs(my) <= tol;
            }
        }
        if (!falha) PontosGlobais(e, ANGATUAL);
    }
    // The ultimate trials of the marches leave their own curvature.
    e.deformacao.K = AUXK;
    if (falha) AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
    return r;
}

} // namespace kodravin

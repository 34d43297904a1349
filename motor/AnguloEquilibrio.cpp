#include "AnguloEquilibrio.h"

#include "AnguloFlexao.h"
#include "Equilibrio.h"
#include "Flexao.h"
#include "Raiz.h"
#include "Rotacao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kodravin {

namespace {

// The angle searches divide the turn in at most this many steps: a degree
// for the marches, half a degree for the face search. Their steps only
// bracket the roots of the cross moment, each trial a service state; finer
// divisions made a point cost thousands of states (a failing one a full turn
// of them). The narrow fan next to the ultimate curvature has steps of its own.
constexpr int DIVISOES_MAX = 360;

// The trials turn the section e into the scratch state t; e is only read.
struct Busca {
    const EstadoAnalise& e;
    EstadoAnalise& t;
    RelatorioProcessamento& relatorio;
    double N;
    double AUXK;
    const EstadoUltimo& ultimo;

    // Ultimate curvature of N with the model turned by ang; −∞ where the
    // orientation has no ultimate state, so that it never counts as reached.
    double CurvaturaUltima(double ang)
    {
        if (Orienta(e, t, ang).TESTE) return -std::numeric_limits<double>::infinity();
        const ResultadoPlano f = Flexao(t, relatorio, N);
        if (f.TESTE || !std::isfinite(f.K)) return -std::numeric_limits<double>::infinity();
        return f.K;
    }

    // Service state of the imposed curvature at ang: its global moments.
    bool Servico(double ang, double& mx, double& my) { return ServicoEm(ang, AUXK, mx, my); }

    // The same at the curvature k.
    bool ServicoEm(double ang, double k, double& mx, double& my)
    {
        if (Orienta(e, t, ang).TESTE) return false;
        const ResultadoPlano f = EquilibrioSemAviso(t, N, k, ultimo);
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
    // is no failure here: the refinement then has no bracket, and the face
    // search takes the point.
    bool MarchaSinal(double MYYN0, double& ANG1, double& MXX1, double& MYYN1, double passo, int nitmax)
    {
        const double direcao = (std::fabs(MYYN0) > std::fabs(MYYN1) || MYYN0 * MYYN1 < 0) ? 1.0 : -1.0;
        for (int CONT = 0; MYYN0 * MYYN1 > 0 && CONT <= nitmax; ++CONT) {
            ANG1 += direcao * passo;
            if (!Servico(ANG1, MXX1, MYYN1)) return false;
        }
        return true;
    }

    // The state r the search ended on, checked once more: its plane, the
    // strain state in the model as it stands, carries N within the ultimate
    // strains (ConferePlano), and its moments bend the section the asked way
    // (Mx > 0) with none about the global y axis (within 1 % of Mx, the most a
    // bracket closed on a jump of the tension law keeps).
    bool Confere(const ResultadoAngulo& r)
    {
        return ConferePlano(t, N) && r.MXX > 0 && std::fabs(r.MYY) <= 0.01 * r.MXX + e.parametros.TOLERANCIA;
    }

    // The root of the global-y moment on the face of the curve (Mx > 0) next
    // to the orientation partida: orientations at steps of 360/(2·n) degrees
    // (n at most DIVISOES_MAX) on either side of it, nearest first, until two
    // neighbours with Mx > 0 change the sign of My; that bracket is refined by
    // regula falsi with the Illinois step, which keeps it, and its root kept
    // when that orientation reaches the imposed curvature. A bracket whose
    // refinement fails gives way to the next one; none left over a full turn
    // is no state.
    bool NaFace(double partida, int n, double tol, int nitmax, ResultadoAngulo& r)
    {
        n = std::min(n, DIVISOES_MAX);
        const double passo = 360.0 / (2 * n);
        struct Amostra {
            double ang, mx, my;
            bool ok;
        };
        auto amostra = [&](double ang) {
            Amostra a{ang, 0, 0, false};
            a.ok = Servico(ang, a.mx, a.my) && a.mx > 0;
            return a;
        };
        auto raiz = [&](Amostra a, Amostra b) {
            if (std::fabs(a.my) <= tol || std::fabs(b.my) <= tol) {
                const Amostra& c = std::fabs(a.my) <= std::fabs(b.my) ? a : b;
                double mx, my;
                if (!Servico(c.ang, mx, my)) return false;
                r.ANGATUAL = c.ang;
                r.MXX = mx;
                r.MYY = my;
                return mx > 0;
            }
            // The kernel's trials, kept as the ends of the bracket they
            // narrow (by the sign of the cross moment, with its true value).
            bool servico = true;
            const RaizColchete z = RaizIllinois(
                [&](double ang, double& my) {
                    // The strips' laws make a jump of the tension law a jump
                    // of the moment: a bracket closed on it is left to the rule below.
                    if (std::fabs(b.ang - a.ang) <= 1e-9 * (1 + std::fabs(a.ang))) return false;
                    double mx;
                    if (!Servico(ang, mx, my)) return servico = false;
                    r.ANGATUAL = ang;
                    r.MXX = mx;
                    r.MYY = my;
                    (a.my * my > 0 ? a : b) = {ang, mx, my, true};
                    return true;
                },
                a.ang, a.my, b.ang, b.my, tol, nitmax + 1);
            if (z.achou) return r.MXX > 0;
            // A bracket closed on a jump keeps its smaller end when that lies
            // within 1 % of Mx of the plane.
            if (!servico || !(std::fabs(b.ang - a.ang) <= 1e-9 * (1 + std::fabs(a.ang)))) return false;
            const Amostra& c = std::fabs(a.my) <= std::fabs(b.my) ? a : b;
            if (!(std::fabs(c.my) <= 0.01 * c.mx) || !Servico(c.ang, r.MXX, r.MYY)) return false;
            r.ANGATUAL = c.ang;
            return r.MXX > 0;
        };
        // A root whose orientation cannot reach the curvature (its ultimate
        // curvature lies below, beyond a millionth) is a plane past the
        // ultimate strains, no state of the section; the service state is
        // evaluated once more after the ultimate one.
        auto refina = [&](const Amostra& a, const Amostra& b) {
            if (!raiz(a, b)) return false;
            const double ang = r.ANGATUAL;
            return CurvaturaUltima(ang) >= AUXK * (1 - 1e-6) && Servico(ang, r.MXX, r.MYY) && r.MXX > 0;
        };
        // Near the ultimate curvature Mx changes sign within a step: from an
        // end with Mx > 0 towards one without, halving until a point with
        // Mx > 0 and the other sign of My closes a bracket.
        auto estreita = [&](Amostra a, Amostra b) {
            for (int CONT = 0; CONT < 30; ++CONT) {
                const Amostra m = amostra((a.ang + b.ang) / 2);
                if (!m.ok) {
                    b = m;
                } else if (a.my * m.my <= 0) {
                    return refina(a, m);
                } else {
                    a = m;
                }
            }
            return false;
        };
        auto tenta = [&](const Amostra& a, const Amostra& b) {
            if (a.ok && b.ok) return a.my * b.my <= 0 && refina(a, b);
            if (a.ok != b.ok) return a.ok ? estreita(a, b) : estreita(b, a);
            return false;
        };
        const Amostra centro = amostra(partida);
        Amostra acima = centro, abaixo = centro;
        for (int k = 1; k <= n; ++k) {
            const Amostra a = amostra(partida + k * passo);
            if (tenta(acima, a)) return true;
            acima = a;
            if (k == n) break; // half a turn on either side meet there
            const Amostra b = amostra(partida - k * passo);
            if (tenta(abaixo, b)) return true;
            abaixo = b;
        }
        if (tenta(abaixo, acima)) return true;
        // Next to the ultimate curvature only a narrow fan of orientations
        // about the ultimate one reaches it, too narrow for the steps above:
        // it is searched from the ultimate orientation outwards, in steps
        // doubling from a hundredth of a degree.
        const Amostra u = amostra(ultimo.ANGMAX);
        if (!u.ok) return false;
        if (std::fabs(u.my) <= tol) return refina(u, u);
        bool lados[2] = {true, true};
        for (double d = 0.01; d <= passo && (lados[0] || lados[1]); d *= 2)
            for (int l = 0; l < 2; ++l) {
                if (!lados[l]) continue;
                const Amostra b = amostra(ultimo.ANGMAX + (l == 0 ? d : -d));
                if (b.ok && u.my * b.my <= 0) return refina(u, b);
                if (!b.ok && estreita(u, b)) return true;
                lados[l] = b.ok;
            }
        // At the ultimate curvature itself the fan closes on the ultimate
        // orientation, whose cross moment is that of the ultimate state.
        if (!(std::fabs(u.my) <= 1e-4 * u.mx + tol) || !Servico(u.ang, r.MXX, r.MYY)) return false;
        r.ANGATUAL = u.ang;
        return r.MXX > 0;
    }

    // The root that continues the curve from the previous point's plane, at
    // the curvature K0 and the angle ang0: the curvature is stepped from K0
    // to the imposed one and the root followed from step to step inside a
    // window about where its last two steps point (a degree on either side
    // at least), so that a root born elsewhere as the curvature grows is
    // never taken for it. A step whose window holds no bracket with Mx > 0
    // at both ends, or whose root would move more than SEGUE_PASSO, is
    // halved; the branch ends (false) where the step falls below 1/4096 of
    // the way: the root met another and both vanished, or left the face
    // (Mx ≤ 0), or its orientation no longer reaches the curvature.
    bool Segue(double K0, double ang0, double tol, int nitmax, ResultadoAngulo& r)
    {
        constexpr double SEGUE_PASSO = 3, SEGUE_JANELA = 1;
        constexpr int SEGUE_TENTATIVAS = 100;
        const double K1 = AUXK;
        if (!(K0 > 0 && K0 < K1) || !std::isfinite(ang0)) return false;
        const double hmin = (K1 - K0) / 4096;
        double k = K0, a = ang0, inclinacao = 0, h = (K1 - K0) / 4;
        double mx = 0, my = 0;
        for (int CONT = 0; CONT < SEGUE_TENTATIVAS; ++CONT) {
            const bool ultimoPasso = k + h >= K1;
            const double kn = ultimoPasso ? K1 : k + h;
            const double previsto = a + inclinacao * (kn - k);
            const double janela = std::max(SEGUE_JANELA, std::fabs(previsto - a));
            double mx0, my0, mx1, my1;
            bool achou = std::fabs(previsto - a) <= SEGUE_PASSO && ServicoEm(previsto - janela, kn, mx0, my0) &&
                         mx0 > 0 && ServicoEm(previsto + janela, kn, mx1, my1) && mx1 > 0;
            double x = previsto;
            if (achou) {
                // Short of the imposed curvature the root only guides the next step.
                const double tolPasso = ultimoPasso ? tol : std::max(tol, 1e-4 * std::min(mx0, mx1));
                const RaizColchete z = RaizIllinois(
                    [&](double ang, double& m) { return ServicoEm(ang, kn, mx, m) && mx > 0; }, previsto - janela,
                    my0, previsto + janela, my1, tolPasso, nitmax + 1);
                achou = z.achou;
                x = z.x;
                // A root on an end was not the last state evaluated.
                if (achou && z.avaliacoes == 0) achou = ServicoEm(x, kn, mx, my) && mx > 0;
                else my = z.fx;
            }
            if (!achou) {
                h /= 2;
                if (h < hmin) return false;
                continue;
            }
            if (ultimoPasso) {
                // The orientation must reach the curvature: a root beyond
                // its failure is no state (see NaFace).
                if (!(CurvaturaUltima(x) >= K1 * (1 - 1e-6)) || !Servico(x, mx, my) || !(mx > 0)) return false;
                r.ANGATUAL = x;
                r.MXX = mx;
                r.MYY = my;
                return true;
            }
            inclinacao = (x - a) / (kn - k);
            a = x;
            k = kn;
            h *= 2;
        }
        return false;
    }

    // The root of the global-y moment between the two ends, which must
    // bracket it (opposite signs, or one within tol); r holds its state.
    // False where they do not bracket it, or the refinement fails: the
    // caller then looks for the root over the face of the curve.
    bool Refina(double ANG0, double MYYN0, double ANG1, double MYYN1, double tol, int nitmax, ResultadoAngulo& r)
    {
        auto servico = [&](double ang, double& my) {
            double mx;
            if (!Servico(ang, mx, my)) return false;
            r.ANGATUAL = ang;
            r.MXX = mx;
            r.MYY = my;
            return true;
        };
        const RaizColchete z = RaizIllinois(servico, ANG0, MYYN0, ANG1, MYYN1, tol, nitmax + 1);
        if (!z.achou) return false;
        // A root on an end was not the last state evaluated.
        double my;
        return z.avaliacoes > 0 || servico(z.x, my);
    }
};

// How far the angle of a point may lie from the previous curvature's before
// the root continuing that plane is looked for, degrees.
constexpr double SALTO = 10;

// Two roots found by different searches within this are the same, degrees.
constexpr double MESMA_RAIZ = 0.1;

// |a − b| reduced to a half turn, degrees.
double DistanciaAngular(double a, double b)
{
    const double d = std::fabs(std::remainder(a - b, 360.0));
    return std::isfinite(d) ? d : std::numeric_limits<double>::infinity();
}

// An angle in (−180°, 180°]; one already there is kept to the last digit.
double AnguloReduzido(double a)
{
    if (!std::isfinite(a) || (a > -180 && a <= 180)) return a;
    double r = std::remainder(a, 360.0);
    if (r <= -180) r += 360;
    return r;
}

// The first orientation tried: the ultimate state's, scaled to the imposed
// curvature when that is not the ultimate one.
double AnguloInicial(const EstadoUltimo& u, double K)
{
    if (K != u.KMAX && u.KMAX != 0 && std::isfinite(u.KMAX)) return K * u.ANGMAX / (2 * u.KMAX);
    return u.ANGMAX;
}

} // namespace

ResultadoAngulo AvaliaAnguloEquilibrio(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio,
                                       double N, double K, const EstadoUltimo& ultimo, ModoLinhaNeutra modo,
                                       double DEFCINICIAL, double ANGANTERIOR, double KANTERIOR)
{
    ResultadoAngulo r;
    EstadoAnalise& t = espaco.trabalho;
    t = e;
    if (LinhaNeutraParalela(e, modo)) {
        const ResultadoPlano f = EquilibrioSemAviso(t, N, K, ultimo, DEFCINICIAL);
        // The plane found is checked once more; with the axis fixed by the
        // user's choice a plane that fails is refused, otherwise the inclined
        // search takes over (the outermost ultimate state, which sets KMAX, may
        // be an inclined one).
        ResultadoPlano c = f;
        if (!c.TESTE && !ConferePlano(t, N)) c = ResultadoPlano{};
        r = AnguloZero(t, c);
        if (modo == ModoLinhaNeutra::FixaEmX) {
            if (r.TESTE) AvisoEquilibrio(relatorio, VarianteAviso::Equilibrio, r.TESTE);
            return r;
        }
        if (!r.TESTE && r.MXX > 0 && AnguloZeroResolve(e, modo, r)) return r;
        r = ResultadoAngulo{};
    }
    double& ANGATUAL = r.ANGATUAL;
    double& MXX = r.MXX;
    double& MYY = r.MYY;
    bool& TESTE = r.TESTE;
    TESTE = false;
    const auto& p = e.parametros;
    const double tol = p.TOLERANCIA;

    const double AUXK = K;
    const EstadoUltimo& u = ultimo;
    bool falha = p.NPONTOSAUX <= 0 || !std::isfinite(u.ANGMAX) || !std::isfinite(AUXK);
    {
        Busca busca{e, t, relatorio, N, AUXK, ultimo};
        // The step takes the sign of ANGMAX; an ultimate state at 0 degrees
        // marches counter-clockwise.
        const double s = falha ? 0.0 : (u.ANGMAX < 0 ? -360.0 : 360.0) / std::min(p.NPONTOSAUX, DIVISOES_MAX);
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
        // The marches may end on the root about half a turn away, where the
        // section bends the other way (Mx < 0), on a state that fails its
        // check, or away from the previous curvature's plane: the face of the
        // curve is then searched over a full turn from that plane (or from the
        // first orientation tried), and where a root continuing the previous
        // plane exists the point takes it.
        falha = falha || !busca.Confere(r);
        const bool longe = std::isfinite(ANGANTERIOR) && DistanciaAngular(ANGATUAL, ANGANTERIOR) > SALTO;
        if (p.NPONTOSAUX > 0 && std::isfinite(AUXK) && (falha || longe)) {
            // The root that continues the previous point's plane, followed
            // over the curvatures between, is the point where it exists: the
            // root nearest the previous angle may be one born meanwhile.
            ResultadoAngulo segue = r;
            const bool continua = std::isfinite(ANGANTERIOR) && std::isfinite(KANTERIOR) &&
                                  busca.Segue(KANTERIOR, ANGANTERIOR, tol, p.NITMAX, segue) && busca.Confere(segue);
            const double partida = std::isfinite(ANGANTERIOR) ? ANGANTERIOR : AnguloInicial(u, AUXK);
            ResultadoAngulo face = r;
            const bool naFace = (!continua || falha || DistanciaAngular(segue.ANGATUAL, ANGATUAL) > MESMA_RAIZ) &&
                                busca.NaFace(partida, p.NPONTOSAUX, tol, p.NITMAX, face) && busca.Confere(face);
            // Another root is one more than a degree nearer; the same root
            // found again keeps the marches' (or the face search's) digits.
            const bool mesma = continua && !falha && DistanciaAngular(segue.ANGATUAL, ANGATUAL) <= MESMA_RAIZ;
            if (continua && !mesma) {
                r = naFace && DistanciaAngular(face.ANGATUAL, segue.ANGATUAL) <= MESMA_RAIZ ? face : segue;
                // Its plane is the strain state again.
                falha = !busca.Servico(ANGATUAL, MXX, MYY) || !busca.Confere(r);
            } else if (!continua && naFace &&
                       (falha || DistanciaAngular(face.ANGATUAL, ANGANTERIOR) <
                                     DistanciaAngular(ANGATUAL, ANGANTERIOR) - 1)) {
                r = face;
                falha = false;
            } else if (!falha) {
                // The marches' state stands: its plane is the strain state again.
                falha = !busca.Servico(ANGATUAL, MXX, MYY) || !busca.Confere(r);
            }
        }
        if (!falha) PontosGlobais(t.deformacao, t.brutas.YMAX, ANGATUAL);
    }
    if (!falha) ANGATUAL = AnguloReduzido(ANGATUAL);
    r.deformacao = t.deformacao;
    r.limites = t.limites;
    // The ultimate trials of the marches leave their own curvature.
    r.deformacao.K = AUXK;
    if (falha) AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
    return r;
}

} // namespace kodravin

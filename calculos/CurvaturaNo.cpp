// MOMTOCURV: the curvature that the section takes under a node's moment vector,
// from the section's own moment-curvature relation at the full normal force.
#include "Estabilidade.h"

#include "ColcheteCurvatura.h"

#include "motor/AnguloEquilibrio.h"
#include "motor/AnguloFlexao.h"
#include "motor/Flexao.h"
#include "motor/GeometriaBruta.h"
#include "motor/Limites.h"
#include "motor/Plano.h"
#include "motor/Rotacao.h"
#include "motor/UltimoExterno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kodravin {

namespace {

using curvatura::Avaliacoes;
using curvatura::Colchete;
using curvatura::PontoMK;

constexpr double GRAU = std::numbers::pi / 180;

// Strain at the gross centroid of the current plane of curvature k.
double DeformacaoCentro(const EstadoDeformacao& d, const PropriedadesBrutas& b, double k)
{
    return d.DEFC + k * (b.YMAX - b.YCGB);
}

// Angle in (−180, 180].
double Reduz(double a)
{
    a = std::fmod(a, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// The last two points a search evaluated: the one it ended at and the slope
// there (NaN before two distinct points).
struct Ultimos {
    double x0 = NAN, f0 = NAN, x1 = NAN, f1 = NAN;
    void Anota(double x, double f)
    {
        x0 = x1;
        f0 = f1;
        x1 = x;
        f1 = f;
    }
    double Inclinacao() const { return x1 != x0 ? (f1 - f0) / (x1 - x0) : NAN; }
};

// A root of f (|f| ≤ tol) from x0: a first step along the known slope
// (dx when none is known), secant steps, each at most passoMax long, until the
// sign changes, then regula falsi with the Illinois halving. f(x, fx) returns
// false where it cannot be evaluated.
template <class F>
bool Raiz(F&& f, double x0, double dx, double inclinacao, double passoMax, double tol, int nmax, double& x,
          double& fx)
{
    double a = x0, fa;
    if (!f(a, fa)) return false;
    if (std::fabs(fa) <= tol) {
        x = a;
        fx = fa;
        return true;
    }
    const double newton = -fa / inclinacao;
    double b = x0 + (std::isfinite(newton) && newton != 0 ? std::clamp(newton, -passoMax, passoMax) : dx), fb;
    if (!f(b, fb)) return false;
    bool colchete = fa * fb < 0;
    for (int i = 0; i < nmax; ++i) {
        if (std::fabs(fb) <= tol) {
            x = b;
            fx = fb;
            return true;
        }
        if (fb == fa) return false;
        double c;
        if (colchete) {
            c = (a * fb - b * fa) / (fb - fa);
        } else {
            const double passo = -fb * (b - a) / (fb - fa);
            c = b + std::clamp(passo, -passoMax, passoMax);
        }
        double fc;
        if (!std::isfinite(c) || !f(c, fc)) return false;
        if (colchete) {
            // (a, b) keeps the bracket with b the newest end.
            if (fc * fb < 0) {
                a = b;
                fa = fb;
            } else {
                fa *= 0.5;
            }
        } else {
            colchete = fc * fb < 0;
            a = b;
            fa = fb;
        }
        b = c;
        fb = fc;
    }
    return false;
}

// The searches of one call on the model turned by TETA, by the engine's
// operations or, with a node memory, from where the node's last call ended.
// The section e is only read; the turns go into the workspace's states.
class Busca {
public:
    Busca(const EstadoAnalise& e, EspacoCurvatura& espaco, RelatorioProcessamento& relatorio, double N, double TETA,
          double inclinacaoServico)
        : e_(e), espaco_(espaco), relatorio_(relatorio), N_(N), TETA_(TETA), tol_(e.parametros.TOLERANCIA),
          nmax_(std::max(1, static_cast<int>(e.parametros.NITMAX))), inclinacaoServico_(inclinacaoServico)
    {
        espaco_.girado = e;
        espaco_.plano = e;
    }

    // The section turned by TETA, with its stage I and domain limits; true
    // when the limits could be found.
    bool Orientada() { return !Orienta(e_, espaco_.girado, TETA_).TESTE; }
    const EstadoAnalise& Girado() const { return espaco_.girado; }

    double InclinacaoServico() const { return inclinacaoServico_; }

    // The state of curvature k whose moment lies about the turned x axis, by
    // AvaliaAnguloEquilibrio from the ultimate state u.
    bool ServicoMotor(double k, const PontoMK& u, double DEFCU, PontoMK& pt)
    {
        if (!Orientada()) return false;
        const ResultadoAngulo a =
            AvaliaAnguloEquilibrio(espaco_.girado, espaco_.angulo, relatorio_, N_, k, {u.k, u.ang, DEFCU});
        pt.ang = a.ANGATUAL;
        pt.k = k;
        pt.m = a.MXX;
        pt.e0 = DeformacaoCentro(a.deformacao, espaco_.girado.brutas, k);
        return !a.TESTE && std::isfinite(pt.m) && std::isfinite(pt.ang);
    }

    // The same state searched from a nearby point p (angle and centroid strain).
    bool ServicoPartida(double k, const PontoMK& p, PontoMK& pt)
    {
        double mx = 0, e0 = p.e0;
        Ultimos ultimos;
        auto f = [&](double ang, double& my) {
            if (!OrientaPlano(TETA_ + ang)) return false;
            const ResultadoPlano m = Equilibrio(k, e0);
            if (m.TESTE) return false;
            my = MomentoGlobalY(m.MU, m.MV, ang);
            mx = MomentoGlobalX(m.MU, m.MV, ang);
            e0 = DeformacaoCentro(espaco_.plano.deformacao, espaco_.plano.brutas, k);
            ultimos.Anota(ang, my);
            return std::isfinite(my) && std::isfinite(mx);
        };
        double ang, my;
        if (!Raiz(f, p.ang, 0.01, inclinacaoServico_, 5, tol_, nmax_, ang, my)) return false;
        if (ang != ultimos.x1 || !(mx > 0) || std::fabs(ang - p.ang) > 9) return false;
        if (std::isfinite(ultimos.Inclinacao())) inclinacaoServico_ = ultimos.Inclinacao();
        pt = {k, mx, ang, e0};
        return true;
    }

private:
    // The model turned by ang from the section's axes with what the strip
    // integration reads (gross properties and depths); stage I and the domain
    // limits, which a service state does not use, are left as they were.
    bool OrientaPlano(double ang)
    {
        EstadoAnalise& t = espaco_.plano;
        GiraCoordenadas(e_.modelo, t.modelo, ang);
        if (GeometriaBruta(t) != ResultadoGeometria::Valida) return false;
        MedeProfundidades(t.modelo, t.brutas.YMAX);
        return true;
    }

    // The top strain whose plane of curvature k carries N in the current
    // orientation, from the centroid strain e0: the residual of Equilibrio,
    // searched by secant and regula falsi from a nearby plane. The force must
    // rise with the shortening there, as it does at the state Equilibrio's march
    // from a stretched top finds; a root beyond the ultimate strains is refused.
    ResultadoPlano Equilibrio(double k, double e0)
    {
        EstadoAnalise& t = espaco_.plano;
        auto& d = t.deformacao;
        const auto& s = t.modelo;
        if (!ConfereEstado(t)) return {};
        double Nint = 0;
        Ultimos ultimos;
        auto r = [&](double defc, double& res) {
            d.K = k;
            d.DEFC = defc;
            d.XH = -defc / k;
            for (int i = 0; i < s.NPASSIVA; ++i) d.DEFS[i] = defc + k * s.PASSIVA[ARM_D][i];
            for (int j = 0; j < s.NATIVA; ++j) d.DEFP[j] = defc + k * s.ATIVA[ARM_D][j];
            Nint = ForcaInterna(t);
            res = Nint - N_;
            ultimos.Anota(defc, res);
            return std::isfinite(res);
        };
        const double defc0 = e0 - k * (t.brutas.YMAX - t.brutas.YCGB);
        double defc, res;
        if (!Raiz(r, defc0, 1e-6, inclinacaoForca_, 5e-4, tol_, nmax_, defc, res)) return {};
        const double inclinacao = ultimos.Inclinacao();
        if (defc != ultimos.x1 || inclinacao >= 0) return {};
        // A plane beyond the ultimate strains is past the failure of this orientation.
        if (!DeformacaoAdmissivel(FaixaAdmissivel(t, k), defc)) return {};
        if (std::isfinite(inclinacao)) inclinacaoForca_ = inclinacao;
        return MomentosPlano(t, Nint);
    }

    const EstadoAnalise& e_;
    EspacoCurvatura& espaco_;
    RelatorioProcessamento& relatorio_;
    double N_, TETA_, tol_;
    int nmax_;
    double inclinacaoServico_;
    double inclinacaoForca_ = NAN; // kN per unit of top strain, of the last state found
};

} // namespace

CurvaturaNo MOMTOCURV(const EstadoAnalise& e, EspacoCurvatura& espaco, RelatorioProcessamento& relatorio, double N,
                      double MX, double MY, PartidaNo* partida)
{
    CurvaturaNo r;
    if (!std::isfinite(MX) || !std::isfinite(MY)) return r;
    if (partida && partida->chamada && partida->MX == MX && partida->MY == MY) {
        // The same moment as the node's last call: the same state.
        r.KX = partida->KX;
        r.KY = partida->KY;
        r.TESTE = partida->TESTE;
        return r;
    }
    // The turn that puts the moment vector about the x axis of the model.
    double TETA;
    if (MX == 0)
        TETA = MY > 0 ? -90 : (MY < 0 ? 90 : 0);
    else if (MX > 0)
        TETA = -std::atan(MY / MX) / GRAU;
    else
        TETA = -(std::atan(MY / MX) / GRAU + 180);
    const double MRES = std::hypot(MX, MY);
    const auto& p = e.parametros;

    bool achou = false;
    PontoMK resultado;
    // Of every ultimate plane of N whose moment points along the vector, the
    // outermost; the nodes of a column ask many directions at one force, which
    // share one scan of every direction.
    const PlanoUltimo externo = PlanoUltimoExterno(e, N, -TETA, espaco.angulo.ultimo, EscopoVarredura::Volta);
    {
        Busca busca(e, espaco, relatorio, N, TETA, partida ? partida->inclinacaoServico : NAN);
        PontoMK ult;
        double DEFCU = 0;
        bool okUltimo = false, partidaUltimo = false;
        if (!externo.TESTE) {
            // The ultimate state in the turned axes: angle, moment along the
            // vector, curvature and the strain at the gross centroid.
            const EstadoDeformacao& d = externo.deformacao;
            const double k = -d.DEFC / d.XH;
            ult = {k, externo.M, Reduz(externo.ANGATUAL - TETA), d.DEFC + k * (externo.brutas.YMAX - externo.brutas.YCGB)};
            DEFCU = d.DEFC;
            okUltimo = std::isfinite(k) && k > 0;
        }
        if (okUltimo && partida && partida->temUltimo) {
            // A model symmetric about the turned axes keeps the engine's direct branch.
            partidaUltimo = busca.Orientada() && !LinhaNeutraParalela(busca.Girado(), ModoLinhaNeutra::Inclinada);
        }
        const double KULT = ult.k, MU = ult.m;
        if (okUltimo && std::isfinite(MU) && MRES <= MU && std::isfinite(KULT) && KULT > 0) {
            Avaliacoes avaliacoes;
            // The first evaluations of a node come from the engine's search;
            // the next ones start from the nearest point already found.
            const PontoMK* inicio = nullptr;
            PontoMK memoria;
            if (partida && partida->temServico) {
                memoria = {partida->KServico, 0, Reduz(partida->angServico - TETA), partida->e0Servico};
                inicio = &memoria;
            }
            auto avalia = [&](double k, PontoMK& pt) {
                return avaliacoes.Avalia(k, pt, [&](double kk, PontoMK& q) {
                    PontoMK v;
                    const bool temPartida = avaliacoes.Partida(kk, v) || (inicio && (v = *inicio, true));
                    if (temPartida && partidaUltimo && busca.ServicoPartida(kk, v, q)) return true;
                    return busca.ServicoMotor(kk, ult, DEFCU, q);
                });
            };
            Colchete c;
            if (!(partida && partida->temServico &&
                  curvatura::ColchetePredito(p, ult, MRES, partida->metades, partida->passo, avalia, c)))
                c = curvatura::ColcheteSequencial(p, ult, MRES, avalia);
            if (c.temInf) {
                resultado = c.sup;
                const double dm = c.sup.m - c.inf.m;
                if (dm != 0 && std::isfinite(dm)) {
                    const double f = (MRES - c.inf.m) / dm;
                    const double k = c.inf.k + f * (c.sup.k - c.inf.k);
                    const double ang = c.inf.ang + f * (c.sup.ang - c.inf.ang);
                    const double e0 = c.inf.e0 + f * (c.sup.e0 - c.inf.e0);
                    if (std::isfinite(k) && std::isfinite(ang)) resultado = {k, MRES, ang, e0};
                }
                achou = true;
                if (partida) {
                    if (partida->temUltimo) {
                        const double giro = Reduz(TETA - partida->tetaUltimo);
                        const double taxa = Reduz(ult.ang + TETA - partida->angUltimo) / giro;
                        // A rate from a turn lost in rounding is none.
                        partida->taxaUltimo = std::fabs(giro) > 1e-9 && std::fabs(taxa) < 10 ? taxa : NAN;
                    }
                    partida->temUltimo = true;
                    partida->angUltimo = ult.ang + TETA;
                    partida->tetaUltimo = TETA;
                    partida->temServico = true;
                    partida->KServico = resultado.k;
                    partida->angServico = resultado.ang + TETA;
                    partida->e0Servico = resultado.e0;
                    partida->metades = c.metades;
                    partida->passo = c.passo;
                    partida->inclinacaoServico = busca.InclinacaoServico();
                }
            }
        }
    }
    if (achou) {
        const double ANGATUAL = resultado.ang + TETA;
        r.KX = std::sin(-ANGATUAL * GRAU) * resultado.k * 100;
        r.KY = std::cos(-ANGATUAL * GRAU) * resultado.k * 100;
        r.TESTE = false;
    }
    if (partida) {
        partida->chamada = true;
        partida->MX = MX;
        partida->MY = MY;
        partida->KX = r.KX;
        partida->KY = r.KY;
        partida->TESTE = r.TESTE;
    }
    return r;
}

} // namespace kodravin

#include "Equilibrio.h"

#include "Flexao.h"
#include "Plano.h"
#include "Raiz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodravin {

namespace {

// The march only brackets the root of the force: steps finer than 1/200 of
// the reference strain (under 0.02 ‰) found the same plane at up to NITMAX
// trials each.
constexpr double DIVISOES_MAX = 200;

// Internal axial force of the plane of the current DEFC and K. Bar strains are
// formed as DEFC + K·d, which stays finite when DEFC = 0.
double FORCANORMAL(EstadoAnalise& e)
{
    auto& d = e.deformacao;
    const auto& s = e.modelo;
    d.XH = -d.DEFC / d.K;
    for (int i = 0; i < s.NPASSIVA; ++i) d.DEFS[i] = d.DEFC + d.K * s.PASSIVA[ARM_D][i];
    for (int j = 0; j < s.NATIVA; ++j) d.DEFP[j] = d.DEFC + d.K * s.ATIVA[ARM_D][j];
    return ForcaInterna(e);
}

bool PlanoDesde(EstadoAnalise& e, double N, double passo, double DEFCINICIAL, const DeformacoesAdmissiveis& faixa,
                ResultadoPlano& r);

} // namespace

ResultadoPlano Equilibrio(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, double K,
                          const EstadoUltimo& ultimo, double DEFCINICIAL)
{
    ResultadoPlano r = EquilibrioSemAviso(e, N, K, ultimo, DEFCINICIAL);
    bool TESTE = false;
    if (r.TESTE) AvisoEquilibrio(relatorio, VarianteAviso::Equilibrio, TESTE);
    return r;
}

ResultadoPlano EquilibrioSemAviso(EstadoAnalise& e, double N, double K, const EstadoUltimo& ultimo,
                                  double DEFCINICIAL)
{
    ResultadoPlano r;
    r.K = K;
    if (!ConfereEstado(e)) return r;
    auto& d = e.deformacao;
    d.K = K;
    const auto& p = e.parametros;
    // Only the size of the step comes from the ultimate state: its top strain
    // is a stretching when that state lies in domain 1, and there it may lie
    // near 0 (a plane through the top fibre), so it is taken as at least εc2,
    // the least top strain of domains 2 to 5, lest the march end short. A 0
    // is no ultimate state at all and still cannot march.
    const double DEFCMAX = ultimo.DEFCMAX;
    const double referencia = DEFCMAX == 0 ? 0.0 : std::max(std::fabs(DEFCMAX), std::fabs(e.materiais.EMAX));
    const double divisoes = std::min(std::fabs(static_cast<double>(p.NPONTOSAUX)), DIVISOES_MAX);
    const double passo = p.NPONTOSAUX != 0 ? referencia / divisoes : 0.0;
    // A plane without curvature has no neutral axis, and a march without a
    // step never brackets anything.
    if (!(d.K > 0) || !std::isfinite(d.K) || !(passo != 0) || !std::isfinite(passo)) return r;
    const DeformacoesAdmissiveis faixa = FaixaAdmissivel(e, d.K);
    if (!(faixa.min <= faixa.max)) return r;
    // A neighbour's strain that gives no plane, or a plane where the force
    // falls as the section shortens (past the peak of the concrete law, a
    // root the march from an unstrained top never reaches), is put aside for
    // the march from the unstrained top.
    if (std::isfinite(DEFCINICIAL) && DEFCINICIAL != 0 && PlanoDesde(e, N, passo, DEFCINICIAL, faixa, r)) return r;
    PlanoDesde(e, N, passo, std::numeric_limits<double>::quiet_NaN(), faixa, r);
    return r;
}

namespace {

// The march and regula falsi of Equilibrio from DEFCINICIAL (NaN: from an
// unstrained top fibre). False when the start gives no plane: r.TESTE for a
// cold start, and for a warm one also a bracket on the falling branch.
bool PlanoDesde(EstadoAnalise& e, double N, double passo, double DEFCINICIAL, const DeformacoesAdmissiveis& faixa,
                ResultadoPlano& r)
{
    auto& d = e.deformacao;
    const auto& p = e.parametros;
    const double tol = p.TOLERANCIA;
    r.TESTE = true;
    r.MU = r.MV = 0;
    const bool vizinho = std::isfinite(DEFCINICIAL) && DEFCINICIAL != 0;
    double DEFC1 = vizinho ? DEFCINICIAL : tol;
    d.DEFC = DEFC1;
    double Nint = FORCANORMAL(e);
    double N1 = Nint - N;
    if (!std::isfinite(N1)) return false;
    double DEFC2 = DEFC1, N2 = N1;
    if (N1 != 0) {
        // More shortening raises the internal force: a force still too low
        // (negative residual) calls for shortening, a force too high for stretching.
        double direcao = N1 < 0 ? -passo : passo;
        // Fine divisions with few iterations would stop the march short of
        // planes within the ultimate strains: the step then covers them within
        // NITMAX steps.
        const double alcance = N1 < 0 ? DEFC1 - faixa.min : faixa.max - DEFC1;
        if (!vizinho && std::isfinite(alcance) && alcance > 0)
            direcao = std::copysign(std::max(passo, alcance / std::max(p.NITMAX, 1)), direcao);
        // From a neighbour's strain the plane is near: small steps, doubled
        // until the residual changes sign, the bracket kept to the last step.
        if (vizinho) direcao = std::copysign(std::min(passo, 0.05 * std::fabs(DEFCINICIAL)), direcao);
        int CONT = 0;
        while (N1 * N2 > 0) {
            if (vizinho && CONT > 0) {
                DEFC1 = DEFC2;
                N1 = N2;
                direcao *= 2;
            }
            DEFC2 += direcao;
            d.DEFC = DEFC2;
            Nint = FORCANORMAL(e);
            N2 = Nint - N;
            if (!std::isfinite(N2) || CONT > p.NITMAX) return false;
            // A march that leaves the ultimate strains without a change of
            // sign has no plane of the section ahead: beyond them the concrete
            // law carries any force on planes no section reaches.
            if (N1 * N2 > 0 && !DeformacaoAdmissivel(faixa, DEFC2) &&
                (direcao < 0 ? DEFC2 < faixa.min : DEFC2 > faixa.max))
                return false;
            ++CONT;
        }
        // More shortening must raise the force across the bracket.
        if (vizinho && (N2 - N1) * (DEFC2 - DEFC1) > 0) return false;
        if (N2 == 0) {
            DEFC1 = DEFC2;
            N1 = 0;
        }
    }

    // The root on the bracket; a bracket end already in equilibrium is the
    // state. The kernel's last trial is its root, so the state is that plane.
    const RaizColchete raiz = RaizIllinois(
        [&](double DEFC, double& residuo) {
            d.DEFC = DEFC;
            Nint = FORCANORMAL(e);
            residuo = Nint - N;
            return std::isfinite(residuo);
        },
        DEFC1, N1, DEFC2, N2, tol, p.NITMAX + 2);
    if (!raiz.achou) return false;
    if (raiz.avaliacoes == 0) {
        d.DEFC = raiz.x;
        Nint = FORCANORMAL(e);
    }
    // A root beyond the ultimate strains is refused.
    if (!DeformacaoAdmissivel(faixa, d.DEFC)) return false;
    r = MomentosPlano(e, Nint);
    return !r.TESTE;
}

} // namespace

} // namespace kodravin

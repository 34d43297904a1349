/*
 * Shared steps of the strain-plane searches, all reading and writing the plane held in the state's
 * deformacao. ConfereEstado checks table sizes and gross values and sizes the strain vectors; it
 * must pass before any step indexes them. DeformaArmaduras or ConferePlano writes bar and tendon
 * strains from the plane, after which ForcaAco and ForcaInterna sum the forces and MomentosPlano
 * carries the moments to the centroid.
 */
#include "Plano.h"

#include "Biblioteca.h"
#include "Faixas.h"
#include "Leis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodravin {

namespace {

// True when m has at least linhas rows, each with at least colunas entries; a zero count needs no
// rows and a negative one is refused.
bool Tabela(const TMatriz& m, std::size_t linhas, int colunas)
{
    if (colunas < 0) return false;
    if (colunas == 0) return true;
    if (m.size() < linhas) return false;
    for (std::size_t i = 0; i < linhas; ++i)
        if (m[i].size() < static_cast<std::size_t>(colunas)) return false;
    return true;
}

} // namespace

bool ConfereEstado(EstadoAnalise& e)
{
    const auto& s = e.modelo;
    if (s.NSEC < 4 || !Tabela(s.SECAOT, 2, s.NSEC)) return false;
    if (!Tabela(s.PASSIVA, 5, s.NPASSIVA) || !Tabela(s.ATIVA, 6, s.NATIVA)) return false;
    const auto& b = e.brutas;
    if (!(b.H > 0) || !(b.AB > 0) || !std::isfinite(b.H) || !std::isfinite(b.AB) || !std::isfinite(b.YMAX))
        return false;
    auto& d = e.deformacao;
    d.DEFS.resize(static_cast<std::size_t>(s.NPASSIVA));
    d.DEFP.resize(static_cast<std::size_t>(s.NATIVA));
    // Without tendons, stale prestrains are dropped so they cannot fail the size check; with
    // tendons, a DEFPN of the wrong size refuses the state.
    if (s.NATIVA == 0) d.DEFPN.clear();
    if (d.DEFPN.size() != static_cast<std::size_t>(s.NATIVA)) return false;
    for (double v : d.DEFPN)
        if (!std::isfinite(v)) return false;
    return true;
}

void DeformaArmaduras(EstadoAnalise& e)
{
    auto& d = e.deformacao;
    const auto& s = e.modelo;
    // Strain is zero at depth XH and grows linearly with depth at rate K.
    for (int i = 0; i < s.NPASSIVA; ++i) d.DEFS[i] = d.K * (s.PASSIVA[ARM_D][i] - d.XH);
    for (int j = 0; j < s.NATIVA; ++j) d.DEFP[j] = d.K * (s.ATIVA[ARM_D][j] - d.XH);
}

double ForcaAco(const EstadoAnalise& e)
{
    const auto& d = e.deformacao;
    const auto& s = e.modelo;
    double f = 0;
    for (int i = 0; i < s.NPASSIVA; ++i) f += s.PASSIVA[ARM_AREA][i] * LeiAcoPassivo(e, d.DEFS[i]);
    for (int j = 0; j < s.NATIVA; ++j) f += s.ATIVA[ARM_AREA][j] * LeiAcoAtivo(e, d.DEFP[j] + d.DEFPN[j]);
    return f;
}

double ForcaInterna(EstadoAnalise& e)
{
    auto& d = e.deformacao;
    const ConcretoPlano concreto = ForcasConcreto(e);
    d.RCC = concreto.RCC;
    d.RCT = concreto.RCT;
    return d.RCC - d.RCT - ForcaAco(e);
}

double ForcaInterna(EstadoAnalise& e, ConcretoPlano& concreto)
{
    auto& d = e.deformacao;
    concreto = ConcretoComMomentos(e);
    d.RCC = concreto.RCC;
    d.RCT = concreto.RCT;
    return d.RCC - d.RCT - ForcaAco(e);
}

DeformacoesAdmissiveis FaixaAdmissivel(const EstadoAnalise& e, double K)
{
    const auto& s = e.modelo;
    const auto& m = e.materiais;
    const double H = e.brutas.H;
    DeformacoesAdmissiveis f;
    // The planes of domain 5 turn about the depth where εc2 meets the plane of
    // εcu at the top and 0 at the bottom.
    const double pivo = m.EU != 0 ? (1 - m.EMAX / m.EU) * H : 0;
    // Lowest top strain: εcu, or the plane whose strain at the pivot depth is εc2. For example, EU
    // −0.0035, EMAX −0.002 and H 50 give pivo ≈ 21.4 cm.
    f.min = std::max(m.EU, m.EMAX - K * pivo);
    f.max = std::numeric_limits<double>::infinity();
    if (ComAco(e)) {
        double DMAX = 0;
        for (int i = 0; i < s.NPASSIVA; ++i) DMAX = std::max(DMAX, s.PASSIVA[ARM_D][i]);
        for (int j = 0; j < s.NATIVA; ++j) DMAX = std::max(DMAX, s.ATIVA[ARM_D][j]);
        if (DMAX == 0) DMAX = H;
        // With steel, the deepest bar or tendon may stretch at most 0.01; without steel the
        // stretched side has no limit.
        f.max = 0.01 - K * DMAX;
    }
    return f;
}

bool DeformacaoAdmissivel(const DeformacoesAdmissiveis& f, double DEFC)
{
    // The 1e-6 margin lets planes that lie exactly on a boundary pass despite rounding.
    constexpr double folga = 1e-6;
    return DEFC >= f.min - folga && DEFC <= f.max + folga;
}

bool ConferePlano(EstadoAnalise& e, double N)
{
    if (!ConfereEstado(e)) return false;
    auto& d = e.deformacao;
    const auto& s = e.modelo;
    if (!(d.K > 0) || !std::isfinite(d.K) || !std::isfinite(d.DEFC)) return false;
    if (!DeformacaoAdmissivel(FaixaAdmissivel(e, d.K), d.DEFC)) return false;
    // XH follows from the top strain and the curvature; the steel strains are then taken from DEFC
    // directly.
    d.XH = -d.DEFC / d.K;
    for (int i = 0; i < s.NPASSIVA; ++i) d.DEFS[i] = d.DEFC + d.K * s.PASSIVA[ARM_D][i];
    for (int j = 0; j < s.NATIVA; ++j) d.DEFP[j] = d.DEFC + d.K * s.ATIVA[ARM_D][j];
    const double Nint = ForcaInterna(e);
    // Accepted within the tolerance, or within 1e-6 of N relative to N when that is larger.
    return std::fabs(Nint - N) <= std::max(e.parametros.TOLERANCIA, 1e-6 * std::fabs(N));
}

ResultadoPlano MomentosPlano(EstadoAnalise& e, double Nint)
{
    return MomentosPlano(e, Nint, ConcretoComMomentos(e));
}

ResultadoPlano MomentosPlano(EstadoAnalise& e, double Nint, const ConcretoPlano& concreto)
{
    auto& d = e.deformacao;
    ResultadoPlano r;
    r.K = d.K;
    const auto [MCCX, MCCY] = concreto.comprimido;
    const auto [MCTX, MCTY] = concreto.tracionado;
    const auto& s = e.modelo;
    const auto [xG, yG] = CentroidePoligono(s.SECAOT, s.NSEC);
    // The plane's own internal force carries the moments from the neutral
    // axis to the centroid: with the target force the residual times a lever
    // of up to 1e10 cm would enter the moment.
    double mu = MCCX + MCTX + Nint * (e.brutas.YMAX - yG - d.XH);
    double mv = MCCY + MCTY - Nint * xG;
    for (int i = 0; i < s.NPASSIVA; ++i) {
        const double fs = s.PASSIVA[ARM_AREA][i] * LeiAcoPassivo(e, d.DEFS[i]);
        mu += fs * (s.PASSIVA[ARM_D][i] - d.XH);
        mv -= fs * s.PASSIVA[ARM_X][i];
    }
    for (int j = 0; j < s.NATIVA; ++j) {
        const double fs = s.ATIVA[ARM_AREA][j] * LeiAcoAtivo(e, d.DEFP[j] + d.DEFPN[j]);
        mu += fs * (s.ATIVA[ARM_D][j] - d.XH);
        mv -= fs * s.ATIVA[ARM_X][j];
    }
    // A non-finite moment returns without setting TESTE false and without touching the centroids.
    if (!std::isfinite(mu) || !std::isfinite(mv)) return r;
    // Centroids of the compressed and stretched concrete forces, zero when the force vanishes; the
    // stretched x uses MCTY negated.
    d.XGC = d.RCC != 0 ? MCCY / d.RCC : 0;
    d.YGC = d.RCC != 0 ? MCCX / d.RCC : 0;
    d.XGT = d.RCT != 0 ? -MCTY / d.RCT : 0;
    d.YGT = d.RCT != 0 ? MCTX / d.RCT : 0;
    r.MU = mu;
    r.MV = mv;
    r.TESTE = false;
    return r;
}

} // namespace kodravin

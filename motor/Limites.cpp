#include "Limites.h"

#include "Faixas.h"
#include "Leis.h"
#include "Plano.h"

#include <cmath>

namespace kodravin {

namespace {

// Force of the plane of uniform strain def over the whole section: every fibre,
// bar and tendon at def (tendons plus their prestrain).
double ForcaUniforme(EstadoAnalise& e, double def)
{
    const auto& s = e.modelo;
    const auto& d = e.deformacao;
    const double concreto = e.brutas.AB * (LeiConcretoCompressao(e, def) - LeiConcretoTracao(e, def));
    double aco = 0;
    for (int i = 0; i < s.NPASSIVA; ++i) aco += s.PASSIVA[ARM_AREA][i] * LeiAcoPassivo(e, def);
    for (int j = 0; j < s.NATIVA; ++j) aco += s.ATIVA[ARM_AREA][j] * LeiAcoAtivo(e, def + d.DEFPN[j]);
    return concreto - aco;
}

} // namespace

ResultadoEtapa Limites(EstadoAnalise& e)
{
    ResultadoEtapa r;
    if (!ConfereEstado(e)) return r;
    const auto& s = e.modelo;
    const auto& m = e.materiais;
    const double H = e.brutas.H;
    auto& L = e.limites;
    auto& d = e.deformacao;
    const bool aco = ComAco(e);

    L.DMAX = 0;
    for (int i = 0; i < s.NPASSIVA; ++i)
        if (s.PASSIVA[ARM_D][i] > L.DMAX) L.DMAX = s.PASSIVA[ARM_D][i];
    for (int j = 0; j < s.NATIVA; ++j)
        if (s.ATIVA[ARM_D][j] > L.DMAX) L.DMAX = s.ATIVA[ARM_D][j];
    if (L.DMAX == 0) L.DMAX = H;
    // Strain at depth DMAX of the planes of pivot A.
    const double defInferior = aco ? 0.01 : m.EUT;

    // Neutral axis at the top fibre.
    d.XH = 0;
    d.DEFC = 0;
    d.K = defInferior / L.DMAX;
    DeformaArmaduras(e);
    d.RCC = 0;
    d.RCT = ForcaConcretoTracionado(e);
    L.XH1 = 0;
    L.F1 = -ForcaAco(e) - d.RCT;

    // Top fibre at EMAX, then at EU, the pivot A strain at DMAX.
    auto pivoA = [&](double defc, double& F, double& XHlim) {
        d.DEFC = defc;
        d.XH = defc * L.DMAX / (defc - defInferior);
        d.K = -d.DEFC / d.XH;
        DeformaArmaduras(e);
        F = ForcaInterna(e);
        XHlim = d.XH;
    };
    pivoA(m.EMAX, L.F2, L.XH2);
    pivoA(m.EU, L.F3, L.XH3);

    // Top fibre at EU, neutral axis at the bottom fibre.
    d.DEFC = m.EU;
    d.XH = H;
    d.K = -d.DEFC / d.XH;
    DeformaArmaduras(e);
    L.F4 = ForcaInterna(e);
    L.XH4 = H;

    // The ends of the range are the forces of the two uniform planes at which
    // the families of domains 1 and 5 end, so that every force between them has
    // a plane. Without steel the stretched end is the tensile peak EYT.
    if (aco) {
        L.FMIN = ForcaUniforme(e, 0.01);
        if (L.FMIN > L.F1) L.FMIN = L.F1;
    } else {
        L.FMIN = -m.ALFA * m.FCTD * e.brutas.AB;
    }
    L.FRB = ForcaUniforme(e, m.EMAX);

    r.TESTE = false;
    for (double v : {L.FMIN, L.F1, L.F2, L.F3, L.F4, L.FRB, L.XH2, L.XH3, L.DMAX})
        if (!std::isfinite(v)) r.TESTE = true;
    return r;
}

} // namespace kodravin

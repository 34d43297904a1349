/*
 * Evaluates the single-fibre laws: each concrete call builds a LeiCompressaoPronta or
 * LeiTracaoPronta from the state, and the steel laws read the materials directly.
 */
#include "Leis.h"

#include <cmath>

namespace kodravin {

double LeiConcretoCompressao(const EstadoAnalise& e, double def) { return LeiCompressaoPronta(e)(def); }

double LeiConcretoTracao(const EstadoAnalise& e, double def) { return LeiTracaoPronta(e)(def); }

double LeiAcoPassivo(const EstadoAnalise& e, double def)
{
    const auto& m = e.materiais;
    if (def >= m.EYD) return m.FYD;
    if (def <= -m.EYD) return -m.FYD;
    return m.ES * def;
}

double LeiAcoAtivo(const EstadoAnalise& e, double def)
{
    const auto& m = e.materiais;
    // Slope of the hardening branch, from FPYD at EPYD up to FPTD at EPUD, applied with mirrored
    // sign to shortening.
    const double inclinacao = (m.FPTD - m.FPYD) / (m.EPUD - m.EPYD);
    if (def >= m.EPYD) return m.FPYD + inclinacao * (def - m.EPYD);
    if (def <= -m.EPYD) return -(m.FPYD + inclinacao * (std::fabs(def) - m.EPYD));
    return m.EP * def;
}

} // namespace kodravin

#include "Leis.h"

#include <cmath>

namespace kodravin {

double LeiConcretoCompressao(const EstadoAnalise& e, double def)
{
    if (def > 0) return 0;
    const auto& m = e.materiais;
    const double pico = m.ALFA * m.FCD;
    const double c1 = 2 * pico / m.EMAX;
    const double c2 = -pico / (m.EMAX * m.EMAX);
    const double parabola = c2 * def * def + c1 * def;
    double sigma = parabola;
    switch (e.leis.compressao) {
    case LeiCompressao::ParabolaUnica:
        break;
    case LeiCompressao::ParabolaDupla:
        // With εc2 = εcu the second parabola has no length: the first one ends the law.
        if (def < m.EMAX && m.EU < m.EMAX) {
            const double c3 = (m.BETA - m.ALFA) * m.FCD / ((m.EU - m.EMAX) * (m.EU - m.EMAX));
            const double c4 = -2 * c3 * m.EMAX;
            const double c5 = c3 * m.EMAX * m.EMAX + pico;
            sigma = c3 * def * def + c4 * def + c5;
        }
        break;
    case LeiCompressao::ParabolaRetangulo:
        if (def < m.EMAX) sigma = pico;
        break;
    case LeiCompressao::Eurocodigo2: {
        const double k = 1.1 * m.ECS * std::fabs(m.EMAX) / m.FCD;
        const double eta = def / m.EMAX;
        sigma = pico * (k * eta - eta * eta) / (1 + (k - 2) * eta);
        break;
    }
    }
    // Far beyond the ultimate strain the curves turn down through zero;
    // concrete in compression never pulls.
    return sigma > 0 ? sigma : 0;
}

double LeiConcretoTracao(const EstadoAnalise& e, double def)
{
    const auto& m = e.materiais;
    if (def < 0 || def > m.EUT) return 0;
    if (def < m.EYT) return m.ECI * def;
    // No softening branch when the ultimate strain does not lie beyond the peak
    // (tension switched off gives EYT = 0 and, often, EUT = 0).
    if (m.EUT <= m.EYT) return 0;
    // pow(r, 1) is r and 1 − 0·r is 1 exactly: only the power law calls pow.
    const double r = (def - m.EYT) / (m.EUT - m.EYT);
    double queda = 0;
    switch (e.leis.tracao) {
    case LeiTracao::Linear: queda = r; break;
    case LeiTracao::Potencial: queda = std::pow(r, 0.31); break;
    case LeiTracao::ElastoPlastico: break;
    }
    return m.ALFA * m.FCTD * (1 - queda);
}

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
    const double inclinacao = (m.FPTD - m.FPYD) / (m.EPUD - m.EPYD);
    if (def >= m.EPYD) return m.FPYD + inclinacao * (def - m.EPYD);
    if (def <= -m.EPYD) return -(m.FPYD + inclinacao * (std::fabs(def) - m.EPYD));
    return m.EP * def;
}

} // namespace kodravin

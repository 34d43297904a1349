// The stress-strain laws of concrete, passive steel and prestressing steel.
// Strains are plain ratios (tension positive), stresses kN/cm². They read the
// current material values and the concrete law choice at every evaluation.
#pragma once

#include "EstadoAnalise.h"

#include <cmath>

namespace kodravin {

// Compressive stress (≥ 0) of a concrete fibre; 0 for a stretched fibre.
double LeiConcretoCompressao(const EstadoAnalise& e, double def);
// Tensile stress (≥ 0) of a concrete fibre; 0 for a shortened fibre.
double LeiConcretoTracao(const EstadoAnalise& e, double def);
// Signed stress of a passive bar, elastic-perfectly plastic.
double LeiAcoPassivo(const EstadoAnalise& e, double def);
// Signed stress of a tendon at its total strain (concrete strain + prestrain).
double LeiAcoAtivo(const EstadoAnalise& e, double def);

// The two concrete laws with their constants taken from the state once, for
// the many fibres of one plane (the state's materials and law choice must not
// change meanwhile). The functions above are these, made for one fibre.
class LeiCompressaoPronta {
public:
    explicit LeiCompressaoPronta(const EstadoAnalise& e)
        : lei_(e.leis.compressao), emax_(e.materiais.EMAX), pico_(e.materiais.ALFA * e.materiais.FCD)
    {
        const auto& m = e.materiais;
        c1_ = 2 * pico_ / m.EMAX;
        c2_ = -pico_ / (m.EMAX * m.EMAX);
        // With εc2 = εcu the second parabola has no length: the first one ends the law.
        segunda_ = m.EU < m.EMAX;
        if (lei_ == LeiCompressao::ParabolaDupla && segunda_) {
            c3_ = (m.BETA - m.ALFA) * m.FCD / ((m.EU - m.EMAX) * (m.EU - m.EMAX));
            c4_ = -2 * c3_ * m.EMAX;
            c5_ = c3_ * m.EMAX * m.EMAX + pico_;
        }
        if (lei_ == LeiCompressao::Eurocodigo2) {
            k_ = 1.1 * m.ECS * std::fabs(m.EMAX) / m.FCD;
            km2_ = k_ - 2;
        }
    }

    double operator()(double def) const
    {
        if (def > 0) return 0;
        double sigma = c2_ * def * def + c1_ * def;
        switch (lei_) {
        case LeiCompressao::ParabolaUnica:
            break;
        case LeiCompressao::ParabolaDupla:
            if (def < emax_ && segunda_) sigma = c3_ * def * def + c4_ * def + c5_;
            break;
        case LeiCompressao::ParabolaRetangulo:
            if (def < emax_) sigma = pico_;
            break;
        case LeiCompressao::Eurocodigo2: {
            const double eta = def / emax_;
            sigma = pico_ * (k_ * eta - eta * eta) / (1 + km2_ * eta);
            break;
        }
        }
        // Far beyond the ultimate strain the curves turn down through zero;
        // concrete in compression never pulls.
        return sigma > 0 ? sigma : 0;
    }

private:
    LeiCompressao lei_;
    bool segunda_ = false;
    double emax_, pico_, c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0, c5_ = 0, k_ = 0, km2_ = 0;
};

class LeiTracaoPronta {
public:
    explicit LeiTracaoPronta(const EstadoAnalise& e)
        : lei_(e.leis.tracao), eut_(e.materiais.EUT), eyt_(e.materiais.EYT), eci_(e.materiais.ECI),
          faixa_(e.materiais.EUT - e.materiais.EYT), resistencia_(e.materiais.ALFA * e.materiais.FCTD)
    {
    }

    double operator()(double def) const
    {
        if (def < 0 || def > eut_) return 0;
        if (def < eyt_) return eci_ * def;
        // No softening branch when the ultimate strain does not lie beyond the peak
        // (tension switched off gives EYT = 0 and, often, EUT = 0).
        if (eut_ <= eyt_) return 0;
        // pow(r, 1) is r and 1 − 0·r is 1 exactly: only the power law calls pow.
        const double r = (def - eyt_) / faixa_;
        double queda = 0;
        switch (lei_) {
        case LeiTracao::Linear: queda = r; break;
        case LeiTracao::Potencial: queda = std::pow(r, 0.31); break;
        case LeiTracao::ElastoPlastico: break;
        }
        return resistencia_ * (1 - queda);
    }

private:
    LeiTracao lei_;
    double eut_, eyt_, eci_, faixa_, resistencia_;
};

} // namespace kodravin

// The homogenized section: bars and tendons turned into equivalent concrete,
// uncracked (stage I) and cracked (stage II).
#pragma once

#include "EstadoAnalise.h"

#include <string>

namespace kodravin {

// The modular ratios offered to the user.
enum class RelacaoModulos {
    Modulos, // ALFAS = ES/ECS, ALFAP = EP/ECS
    Alfa10,  // both 10
    Alfa15,  // both 15
};

// Writes ALFAS and ALFAP for the chosen ratio.
void RelacoesModulares(EstadoAnalise& estado, RelacaoModulos relacao);

// The weighted steel sums Σ α·A, Σ α·A·x, Σ α·A·y, Σ α·A·x², Σ α·A·y², Σ α·A·x·y
// of the bars (ALFAS) and tendons (ALFAP), with x and y taken from the point
// (xr, yr). The whole α·A is added: the concrete a bar displaces is not deducted.
struct SomasAco {
    double AAS = 0, AASX = 0, AASY = 0, AASX2 = 0, AASY2 = 0, AASXY = 0;
};
SomasAco HOMOGENEIZACAO(const EstadoAnalise& estado, const TMatriz& passiva, const TMatriz& ativa, double xr = 0,
                        double yr = 0);

// Stage I: PropriedadesEstadioI from the gross properties and the steel sums.
void EstadioI(EstadoAnalise& estado, RelacaoModulos relacao);
// Stage I with the modular ratios ALFAS and ALFAP already in the state: what a
// turn of the model recomputes, the ratios being the same in every orientation.
void EstadioIAtual(EstadoAnalise& estado);

// Working copies of the model turned by the angle search of stage II. The
// polygon copy runs counter-clockwise whatever the order of SECAOT, so the
// areas of its parts above a line come out positive.
struct CopiasEstadioII {
    TMatriz SECAOTAUX, PASSIVAAUX, ATIVAAUX;
    int NSEC = 0;
    bool inverte = false; // SECAOT is clockwise: the copy takes it backwards
    // The copies hold coordinates from this point (the gross centroid), so
    // that a section far from the origin keeps its precision.
    double xr = 0, yr = 0;
};
CopiasEstadioII CopiasModelo(const EstadoAnalise& estado);

// Writes into the copies the model turned by ANG degrees about the copies'
// reference point (always from the untouched SECAOT, PASSIVA and ATIVA) and
// sets YMAX to the top of the turned polygon. Depths are left alone.
void GIRO(EstadoAnalise& estado, CopiasEstadioII& copias, double ANG);

// Finds the depth below YMAX at which the first moment of the concrete above
// it and of all the weighted steel vanishes, and writes AHII, XCGII, YCGII,
// IXII, IYII, IXYII of the copies about their centroid. False when the search
// stopped without reaching the tolerance or met a depth that is no number; the
// values are then those of the best depth found.
bool MOMENTOESTATICO(EstadoAnalise& estado, const CopiasEstadioII& copias, const SomasAco& somas);

// The warning box of the homogenized-section window.
inline const std::string TITULO_AVISO_HOMOGENEIZADA = "ATENÇÃO";
inline const std::string TEXTO_SEM_EQUILIBRIO = "Não atingiu o equilíbrio!!!";

struct ResultadoEstadioII {
    bool equilibrio = true; // false: the window shows the box below, once
    std::string titulo;
    std::string mensagem;
};

// Stage II: PropriedadesEstadioII, with the principal direction of the cracked
// section found by turning the copies. YMAX is the top of SECAOT again on
// return, also when an error is thrown.
ResultadoEstadioII EstadioII(EstadoAnalise& estado, RelacaoModulos relacao);

} // namespace kodravin

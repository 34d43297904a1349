// The strain and concrete-stress profiles over the height of the section, in
// the direction perpendicular to the neutral axis of the plane in e.
#pragma once

#include "Exportacao.h"
#include "motor/EstadoAnalise.h"

#include <vector>

namespace kodravin {

struct PerfisTensaoDeformacao {
    bool valido = false;             // false: NPONTOS < 1, no positive finite K, or no polygon
    std::vector<PontoXY> deformacao; // (strain ‰, height cm)
    std::vector<PontoXY> tensao;     // (concrete stress MPa, height cm): compression negative
    double AUXH = 0;                 // height of the section across the neutral axis, cm
    double YMIN = 0, YMAX = 0;       // vertical bounds of both charts, cm
};

// Reads SECAOT, XH, K, NPONTOS and the concrete laws; ANGATUAL is the plane's
// neutral-axis angle, degrees. Each profile: (0, AUXH), the levels
// j·AUXH/NPONTOS for j = NPONTOS … 0 with the strain (AUXH − y − XH)·K, then
// (0, 0).
PerfisTensaoDeformacao TensaoDeformacao(const EstadoAnalise& e, double ANGATUAL);
// The same of the plane d (XH, K) in place of the state's.
PerfisTensaoDeformacao TensaoDeformacao(const EstadoAnalise& e, const EstadoDeformacao& d, double ANGATUAL);

} // namespace kodravin

// The resistance of the section along one direction of moment: of every
// ultimate plane of N whose moment points that way, the outermost.
#pragma once

#include "EstadoAnalise.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kodravin {

// The plane found: the turn of the neutral axis from the axes of the section
// (degrees: the plane is Flexao's of the model turned by ANGATUAL), its
// moments about the section's axes and along the direction (kNm), the strain
// state of the turned model with XGC, YGC, XGT, YGT in the section's axes
// (YGC, YGT as heights), and the domain limits and gross properties of the
// turned model. TESTE: no ultimate plane of N has its moment along the
// direction; nothing else is then to be read.
struct PlanoUltimo {
    bool TESTE = true;
    double ANGATUAL = 0;
    double MX = 0, MY = 0;
    double M = 0;
    EstadoDeformacao deformacao;
    LimitesDominios limites;
    PropriedadesBrutas brutas;
};

// What the search keeps between calls for one prepared section: the model
// turned to each orientation of the scan with its gross properties and domain
// limits (they depend on the turned section and the materials only, not on
// N), and the scan of the ultimate planes of the last forces asked (a new
// force's samples start from the nearest one's planes). A call on another
// section, other materials, laws, settings or prestrains starts it afresh;
// its answers never depend on what it held before.
class EspacoUltimo {
public:
    EspacoUltimo();
    ~EspacoUltimo();
    EspacoUltimo(const EspacoUltimo&) = delete;
    EspacoUltimo& operator=(const EspacoUltimo&) = delete;

    struct Dados;
    std::unique_ptr<Dados> d;
};

// What one scan serves: the asked direction only (its intervals refined only
// where the moment may point along it), or every direction of the turn (the
// Mx-My curve, whose directions then share the scan of N). The plane found is
// the same either way, to the last bit.
enum class EscopoVarredura { Direcao, Volta };

// The outermost ultimate plane of N (kN) whose moment points along DIRECAO
// (degrees from the section's x axis, counter-clockwise: 0 is Mx > 0, My = 0).
// Every root of the cross moment over the full turn of the neutral axis is
// bracketed (a coarse scan, refined where the moment's direction turns fast
// or turns back, to a few thousandths of a degree) and taken from the fine
// grid of keys (15°/2048): the key where |cross moment| ≤ TOLERANCIA kNm, or
// the refinement between the two adjacent keys that bracket it, so that the
// plane does not depend on the samples that found it. Of the roots whose
// moment along DIRECAO is positive, the largest. The state e is only read.
PlanoUltimo PlanoUltimoExterno(const EstadoAnalise& e, double N, double DIRECAO, EspacoUltimo& espaco,
                               EscopoVarredura escopo = EscopoVarredura::Direcao);

} // namespace kodravin

// The bar and tendon tables of the section model, read from the texts of the
// two reinforcement entry grids.
#pragma once

#include "EstadoAnalise.h"

#include <string>
#include <vector>

namespace kodravin {

// Cell texts of an entry grid, [row][column]: row 0 the titles, one item per
// following row, the last row empty, so the item count is rows − 2.
using GradeTextos = std::vector<std::vector<std::string>>;

// The diameter text of a bar or tendon entered by its area alone.
inline const std::string TEXTO_AREA_INFORMADA = "A.Q.";

// Fills PASSIVA/NPASSIVA from the bar grid (Ø, As, d, X, Y) and ATIVA/NATIVA
// from the tendon grid (Ø, Ap, d, X, Y, Pinf); "A.Q." as diameter gives 0.
// The depth d of every item is YMAX − y of the current polygon, whatever the
// grid holds. Every cell is converted before anything is written: a text that
// is no number raises ErroConversao and leaves the model as it was.
void LeituraArmaduras(EstadoAnalise& estado, const GradeTextos& gridAs, const GradeTextos& gridAp);

} // namespace kodravin

// The permanent turn of the project's section: new grid texts for the
// vertices, bars and tendons, as the entry windows would hold them after
// re-entering every item.
#pragma once

#include "ArquivoProjeto.h"

#include <string>
#include <vector>

namespace kodravin {

// The diameter lists of the bar and tendon windows; the last item of each is
// "A.Q." (a bar or tendon given by its area).
inline const std::vector<std::string> ItensDiametroAs{"  4.2", "  5.0", "  6.3", "  8.0", "10.0", "12.5",
                                                      "16.0",  "20.0",  "25.0",  "32.0",  "40.0", "A.Q."};
inline const std::vector<std::string> ItensDiametroAp{"  4.0", "  5.0", "  6.0", "  6.5", "  7.0",
                                                      "  7.6", "  8.0", "  8.8", "  9.0", "  9.5",
                                                      "  9.6", "11.1",  "12.7",  "15.2",  "A.Q."};

// The index of the first list item before the last whose text or number equals
// the diameter text ("4,2" and "4.2" both find "  4.2"); the last item when none
// does. -1 for an empty list.
int ItemDiametro(const std::string& texto, const std::vector<std::string>& itens);

// The project turned by anguloGraus: the axes turn counter-clockwise, so
// (x, y) becomes (x·cos a + y·sin a, −x·sin a + y·cos a), unrounded; the polygon
// is closed when its last vertex differs from its first; each bar and tendon is
// re-entered alone with the list item of its diameter (ItemDiametro), its area
// and force re-formatted and its depth d measured from the new top fibre. The
// title rows and the material texts are kept. Every cell is converted before
// anything is built: a cell that is no number in the user's form throws
// ErroConversao and nothing is returned.
DadosProjeto RotacionaProjeto(const DadosProjeto& dados, double anguloGraus,
                              const std::vector<std::string>& itensAs = ItensDiametroAs,
                              const std::vector<std::string>& itensAp = ItensDiametroAp);

} // namespace kodravin

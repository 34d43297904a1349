// The channel of an Mx-My curve with directions left out: at 3600 kN no
// ultimate plane has its moment along 0°, 18°, 36° or from 180° on. The file
// as the program writes it (CRLF).
#pragma once

#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <string>
#include <vector>

namespace kodravin::teste {

// A channel 80 × 40 with a 50 × 25 notch, four Ø20 and two Ø10, C30.
inline const std::string CANAL =
    "11\r\n"
    "*  X (cm)                *  Y (cm)\r\n"
    "*0                *0\r\n"
    "*80                *0\r\n"
    "*80                *40\r\n"
    "*65                *40\r\n"
    "*65                *15\r\n"
    "*15                *15\r\n"
    "*15                *40\r\n"
    "*0                *40\r\n"
    "*0                *0\r\n"
    "8\r\n"
    "*  Ø (mm)                * As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)\r\n"
    "*20.0                *3.1416                *4                *4                *36\r\n"
    "*20.0                *3.1416                *20                *4                *20\r\n"
    "*20.0                *3.1416                *36                *4                *4\r\n"
    "*20.0                *3.1416                *36                *40                *4\r\n"
    "*10.0                *0.7854                *4                *76                *36\r\n"
    "*10.0                *0.7854                *36                *76                *4\r\n"
    "2\r\n"
    "*Ø (mm)                *As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)                *Pinf (kN)\r\n"
    "*30                *2                *3.5                *2.07                *1.4                *0.85\r\n"
    "*500                *210000                *1.15\r\n"
    "*1710                *200000                *1900                *35                *1.15\r\n";

// The project turned a quarter clockwise in its grids ((x, y) → (y, −x) for
// the outline and the bars): its curve at 3600 kN then spans direction 0, and
// the directions without a plane lie inside the sweep.
inline void GiraQuarto(DadosProjeto& d)
{
    auto gira = [](std::vector<std::string>& linha, std::size_t cx) {
        if (linha.size() < cx + 2 || linha[cx].empty()) return;
        const double x = StrToFloat(linha[cx]), y = StrToFloat(linha[cx + 1]);
        linha[cx] = FormatoGeral(y);
        linha[cx + 1] = FormatoGeral(0.0 - x); // never "-0"
    };
    for (std::size_t i = 1; i < d.GridSecao.size(); ++i) gira(d.GridSecao[i], 0);
    for (std::size_t i = 1; i < d.GridAs.size(); ++i) gira(d.GridAs[i], 3);
}

} // namespace kodravin::teste

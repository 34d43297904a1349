// The calculation settings as the analysis buttons copy them from the
// settings window's texts, checked before any analysis starts.
#pragma once

#include "EstadoAnalise.h"

#include <string>

namespace kodravin {

struct TextosParametros {
    std::string tolerancia, npontos, npontosaux, nitmax;

    bool operator==(const TextosParametros&) const = default;
};

// Largest tolerance accepted: a looser one lets the iterations stop on planes
// that are far from equilibrium (the default is 1e-5).
constexpr double MAX_TOLERANCIA = 0.01;

// Largest counts accepted: beyond them a run would not end in any useful time.
constexpr int MAX_NPONTOS = 10000;
constexpr int MAX_NPONTOSAUX = 10000;
constexpr int MAX_NITMAX = 1000000;

// Converts the texts (the tolerance with either decimal mark, the counts as
// integers; an unreadable text raises ErroConversao naming the setting). A value out of range
// returns false with the warning text and leaves the settings unchanged.
bool CopiaParametros(const TextosParametros& textos, ParametrosCalculo& parametros, std::string& aviso,
                     bool soTolerancia = false);

} // namespace kodravin

// The Mx-My curve offered to the stability methods as their interaction-curve
// service: computed on a copy of the prepared state, so the caller's state
// (and the project) stay as they were.
#pragma once

#include "CurvaMxMy.h"
#include "Estabilidade.h"

namespace kodravin {

ServicoCurvaInteracao ServicoMxMy(const OpcoesMxMy& opcoes);

} // namespace kodravin

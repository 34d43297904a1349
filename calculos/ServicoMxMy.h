// The Mx-My curve offered to the stability methods as their interaction-curve
// service: the curve reads the prepared state and changes nothing of it.
#pragma once

#include "CurvaMxMy.h"
#include "Estabilidade.h"

namespace kodravin {

ServicoCurvaInteracao ServicoMxMy(const OpcoesMxMy& opcoes);

} // namespace kodravin

// Helpers of the stability tests: prepared sections and synthetic
// interaction curves.
#pragma once

#include "Estabilidade.h"
#include "GeometriaBruta.h"
#include "Homogeneizacao.h"
#include "Limites.h"
#include "SecaoTeste.h"

#include <cmath>
#include <numbers>

namespace kodravin::teste {

// An ellipse of semi-axes ax (Mx) and ay (My) in kNm, 72 points, closed.
inline ServicoCurvaInteracao Elipse(double ax, double ay)
{
    return [ax, ay](const EstadoAnalise&, double, RelatorioProcessamento&) {
        CurvaInteracao c;
        c.obtida = true;
        for (int i = 0; i <= 72; ++i) {
            const double t = i * 2 * std::numbers::pi / 72;
            c.pontos.push_back({ax * std::cos(t), ay * std::sin(t)});
        }
        return c;
    };
}

inline ServicoCurvaInteracao CurvaFalha()
{
    return [](const EstadoAnalise&, double, RelatorioProcessamento&) {
        CurvaInteracao c;
        c.mensagem = "sem estado último";
        return c;
    };
}

} // namespace kodravin::teste

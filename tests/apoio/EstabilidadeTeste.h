// Helpers of the stability tests: prepared sections and synthetic
// interaction curves.
#pragma once

#include "calculos/Estabilidade.h"
#include "SecaoTeste.h"
#include "motor/GeometriaBruta.h"
#include "motor/Homogeneizacao.h"
#include "motor/Limites.h"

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

// A 100 × 100 plain-concrete square (C30, single parabola, no tension) with
// four bars of 0.01 cm², loaded so lightly that every fibre stays within a few
// millionths of strain: the section is then elastic with the tangent modulus
// of the parabola at the mean strain, whose peak is α·fcd.
inline EstadoAnalise Elastica(double alfa = 0.85)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    e.materiais.ALFA = alfa;
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 100, 100);
    for (auto [x, y] : {std::pair{5.0, 5.0}, {95.0, 5.0}, {95.0, 95.0}, {5.0, 95.0}}) teste::Barra(e, 0.01, x, y);
    return teste::Preparada(e);
}

// EI in kN·m² at the axial force N (kN) of that section. σ = fc·(2u − u²),
// u = ε/εc2, fc = α·fcd: u0 = 1 − √(1 − N/(A·fc)); tangent E = 2·fc/εc2·(1 − u0).
// The bars add Es·ΣAs·y² (y = 45 cm), about 1e-4 of the whole.
inline double RigidezElastica(double N, double alfa = 0.85)
{
    const double fc = alfa * 3.0 / 1.4, A = 1e4, I = 1e8 / 12;
    const double u0 = 1 - std::sqrt(1 - N / (A * fc));
    const double Et = 2 * fc / 0.002 * (1 - u0);
    return (Et * I + 21000 * 4 * 0.01 * 45 * 45) / 1e4;
}

// Length (m) of a pinned column whose Euler load π²·EI/L² is N/razao.
inline double Comprimento(double N, double razao, double alfa = 0.85)
{
    return std::numbers::pi * std::sqrt(RigidezElastica(N, alfa) * razao / N);
}

// 50 cm along x, 20 cm along y: the depth of the moments about x is 20 cm.
// C30 (fcd = 3.0/1.4 = 2.142857 kN/cm²), CA-50, bars at 4 cm from the faces.
inline EstadoAnalise Pilar50x20(double inclinacao = 0)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    const double a = inclinacao * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    auto gira = [&](double x, double y) { return std::pair{x * c - y * s, x * s + y * c}; };
    e.modelo.SECAOT.assign(2, {});
    for (auto [x, y] : {std::pair{0.0, 0.0}, {50.0, 0.0}, {50.0, 20.0}, {0.0, 20.0}, {0.0, 0.0}}) {
        const auto [gx, gy] = gira(x, y);
        e.modelo.SECAOT[0].push_back(gx);
        e.modelo.SECAOT[1].push_back(gy);
    }
    e.modelo.NSEC = 5;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 16.0}, {4.0, 16.0}}) {
        const auto [gx, gy] = gira(x, y);
        teste::Barra(e, 3.14, gx, gy);
    }
    return teste::Preparada(e);
}

} // namespace kodravin::teste

// Prepared sections for the diagram tests: the state as the analysis
// preparation leaves it (gross and stage I properties, depths, strain vectors,
// domain limits), and the comparison of two models.
#pragma once

#include "SecaoTeste.h"
#include "motor/EstadoAnalise.h"
#include "motor/GeometriaBruta.h"
#include "motor/Homogeneizacao.h"
#include "motor/Limites.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kodravin::teste {

// A 36-gon of radius 20 with 36 bars of 0.5 cm² on a circle of radius 15.
inline EstadoAnalise Circulo36()
{
    EstadoAnalise c;
    MateriaisC30CA50(c, false);
    ParametrosPadrao(c);
    c.modelo.SECAOT.assign(2, {});
    for (int i = 0; i <= 36; ++i) {
        c.modelo.SECAOT[0].push_back(20 * std::cos(i * M_PI / 18));
        c.modelo.SECAOT[1].push_back(20 * std::sin(i * M_PI / 18));
    }
    c.modelo.NSEC = 37;
    GeometriaBruta(c);
    for (int i = 0; i < 36; ++i) Barra(c, 0.5, 15 * std::cos(i * M_PI / 18), 15 * std::sin(i * M_PI / 18));
    return Preparada(c);
}

// Equal-leg L: legs 15 cm thick and 50 cm long, six bars of 2 cm².
inline EstadoAnalise SecaoL()
{
    EstadoAnalise e;
    MateriaisC30CA50(e, false);
    ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 50, 50, 15, 15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        Barra(e, 2.0, x, y);
    return Preparada(e);
}

// T of C30/CA-50 (the runner corpus's): web 20 × 48, flange 60 × 12 on top,
// symmetric about x = 10; eight bars of 2.01 cm².
inline EstadoAnalise SecaoT()
{
    EstadoAnalise e;
    MateriaisC30CA50(e, false);
    ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 20, 20, 40, 40, -20, -20, 0, 0}, {0, 0, 48, 48, 60, 60, 48, 48, 0}};
    e.modelo.NSEC = 9;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {16.0, 4.0}, {4.0, 10.0}, {16.0, 10.0}, {-16.0, 56.0}, {36.0, 56.0},
                        {4.0, 56.0}, {16.0, 56.0}})
        Barra(e, 2.01, x, y);
    return Preparada(e);
}

inline void MesmoModelo(const EstadoAnalise& antes, const EstadoAnalise& depois)
{
    EXPECT_EQ(depois.modelo.NSEC, antes.modelo.NSEC);
    EXPECT_EQ(depois.modelo.SECAOT, antes.modelo.SECAOT);
    EXPECT_EQ(depois.modelo.NPASSIVA, antes.modelo.NPASSIVA);
    EXPECT_EQ(depois.modelo.PASSIVA, antes.modelo.PASSIVA);
    EXPECT_EQ(depois.modelo.NATIVA, antes.modelo.NATIVA);
    EXPECT_EQ(depois.modelo.ATIVA, antes.modelo.ATIVA);
    EXPECT_EQ(depois.brutas.YMAX, antes.brutas.YMAX);
    EXPECT_EQ(depois.brutas.IXYB, antes.brutas.IXYB);
}

} // namespace kodravin::teste

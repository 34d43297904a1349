// Test sections built by hand: the design values of NBR 6118 materials, a
// rectangle with its gross properties, bars and tendons, and the settings'
// defaults. Engine tests start from these instead of the entry windows.
#pragma once

#include "motor/EstadoAnalise.h"
#include "motor/GeometriaBruta.h"
#include "motor/Homogeneizacao.h"
#include "motor/Limites.h"

#include <cmath>
#include <stdexcept>

namespace kodravin::teste {

// Concrete C30 (γc 1.4, α 0.85, β 0.37, granite aggregate), CA-50 (γs 1.15)
// and CP-190 RB (γs 1.15, εpud 35 ‰, γp 0.9 / 1.2), all in kN/cm².
inline void MateriaisC30CA50(EstadoAnalise& e, bool concretoTracionado = true)
{
    auto& m = e.materiais;
    m.GAMAC = 1.4;
    m.FCD = 3.0 / 1.4;
    m.ALFA = 0.85;
    m.BETA = 0.37;
    m.EMAX = -0.002;
    m.EU = -0.0035;
    m.ECI = 5600 * std::sqrt(30.0) / 10;  // αE = 1
    m.ECS = (0.8 + 0.2 * 30 / 80) * m.ECI;
    m.FCTM = 0.3 * std::pow(30.0, 2.0 / 3.0) / 10;
    m.FCTKINF = 0.7 * m.FCTM;
    m.FCTD = concretoTracionado ? m.FCTKINF / m.GAMAC : 0;
    m.EYT = m.ALFA * m.FCTD / m.ECI;
    m.EUT = 0.00207;
    m.ES = 21000;
    m.GAMAS = 1.15;
    m.FYD = 50 / 1.15;
    m.EYD = m.FYD / m.ES;
    m.EP = 20000;
    m.GAMASP = 1.15;
    m.FPYD = 171 / 1.15;
    m.FPTD = 190 / 1.15;
    m.EPYD = m.FPYD / m.EP;
    m.EPUD = 0.035;
    m.GAMAPF = 0.9;
    m.GAMAPD = 1.2;
}

// The settings window's defaults.
inline void ParametrosPadrao(EstadoAnalise& e)
{
    e.parametros.TOLERANCIA = 0.00001;
    e.parametros.NPONTOS = 20;
    e.parametros.NPONTOSAUX = 20;
    e.parametros.NITMAX = 1000;
}

// A b × h rectangle with its lower left corner at (x0, y0), entered
// counter-clockwise, and its gross properties.
inline void Retangulo(EstadoAnalise& e, double b, double h, double x0 = 0, double y0 = 0)
{
    auto& s = e.modelo;
    s.SECAOT = {{x0, x0 + b, x0 + b, x0, x0}, {y0, y0, y0 + h, y0 + h, y0}};
    s.NSEC = 5;
    auto& g = e.brutas;
    g.AB = b * h;
    g.XCGB = x0 + b / 2;
    g.YCGB = y0 + h / 2;
    g.IXB = b * h * h * h / 12;
    g.IYB = h * b * b * b / 12;
    g.IXYB = 0;
    g.YMAX = y0 + h;
    g.YMIN = y0;
    g.H = h;
}

// Appends a bar (area cm², position cm) with its depth below the top fibre.
inline void Barra(EstadoAnalise& e, double area, double x, double y)
{
    auto& s = e.modelo;
    if (s.PASSIVA.size() < 5) s.PASSIVA.assign(5, {});
    const double coluna[5] = {0, area, e.brutas.YMAX - y, x, y};
    for (int i = 0; i < 5; ++i) s.PASSIVA[i].push_back(coluna[i]);
    ++s.NPASSIVA;
}

// Appends a tendon (area cm², position cm, force after losses kN).
inline void Cabo(EstadoAnalise& e, double area, double x, double y, double pinf)
{
    auto& s = e.modelo;
    if (s.ATIVA.size() < 6) s.ATIVA.assign(6, {});
    const double coluna[6] = {0, area, e.brutas.YMAX - y, x, y, pinf};
    for (int i = 0; i < 6; ++i) s.ATIVA[i].push_back(coluna[i]);
    ++s.NATIVA;
}

// Strain vectors of a model without tendons, as the prestrain routine leaves them.
inline void VetoresSemCabos(EstadoAnalise& e)
{
    e.deformacao.DEFS.assign(static_cast<std::size_t>(e.modelo.NPASSIVA), 0.0);
    e.deformacao.DEFP.clear();
    e.deformacao.DEFPN.clear();
}

// 20 × 50 column of C30 and CA-50 with four bars of 1.25 cm² at 4 cm from
// the top and four at 4 cm from the bottom.
inline EstadoAnalise Pilar20x50(bool concretoTracionado = false)
{
    EstadoAnalise e;
    MateriaisC30CA50(e, concretoTracionado);
    ParametrosPadrao(e);
    Retangulo(e, 20, 50);
    for (double x : {4.0, 8.0, 12.0, 16.0}) Barra(e, 1.25, x, 46);
    for (double x : {4.0, 8.0, 12.0, 16.0}) Barra(e, 1.25, x, 4);
    VetoresSemCabos(e);
    return e;
}

// What the analysis preparation leaves for a section without tendons: gross
// and stage I properties, depths of the current polygon, strain vectors and
// domain limits.
inline EstadoAnalise Preparada(EstadoAnalise e)
{
    GeometriaBruta(e);
    for (int i = 0; i < e.modelo.NPASSIVA; ++i)
        e.modelo.PASSIVA[ARM_D][i] = e.brutas.YMAX - e.modelo.PASSIVA[ARM_Y][i];
    e.estadioI.ALFAS = e.materiais.ES / e.materiais.ECS;
    EstadioIAtual(e);
    VetoresSemCabos(e);
    bool TESTE = Limites(e).TESTE;
    if (TESTE) throw std::runtime_error("domain limits of the test section failed");
    return e;
}

} // namespace kodravin::teste

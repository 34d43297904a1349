// The sections of the benchmarks, prepared as an analysis button leaves them.
#pragma once

#include "SecaoTeste.h"
#include "motor/EstadoAnalise.h"
#include "motor/GeometriaBruta.h"
#include "motor/PreparaProjeto.h"
#include "motor/RelatorioProcessamento.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace kodravin::bench {

// A report that keeps nothing: the benchmarks time the computation only.
class RelatorioNulo : public RelatorioProcessamento {
public:
    void EscreveAviso(const std::string&) override {}

protected:
    int Linhas() const override { return linhas_; }
    void Acrescenta(const std::string&) override { ++linhas_; }

private:
    int linhas_ = 0;
};

inline void Prepara(EstadoAnalise& e)
{
    if (GeometriaBruta(e) != ResultadoGeometria::Valida) throw std::logic_error("seção degenerada");
    // The bar depths follow the top fibre just computed.
    for (int i = 0; i < e.modelo.NPASSIVA; ++i) e.modelo.PASSIVA[ARM_D][i] = e.brutas.YMAX - e.modelo.PASSIVA[ARM_Y][i];
    for (int i = 0; i < e.modelo.NATIVA; ++i) e.modelo.ATIVA[ARM_D][i] = e.brutas.YMAX - e.modelo.ATIVA[ARM_Y][i];
    if (const std::string aviso = EtapasAnalise(e, RelacaoModulos::Modulos); !aviso.empty())
        throw std::logic_error(aviso);
}

// A state of C30 and CA-50 at the default settings, without a section yet.
inline EstadoAnalise C30CA50()
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    teste::ParametrosPadrao(e);
    return e;
}

// A regular polygon of n vertices of radius r around (0, 0), counter-clockwise and closed.
inline void Poligono(EstadoAnalise& e, int n, double r)
{
    e.modelo.SECAOT.assign(2, {});
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        e.modelo.SECAOT[0].push_back(r * std::cos(a));
        e.modelo.SECAOT[1].push_back(r * std::sin(a));
    }
    e.modelo.NSEC = n + 1;
    GeometriaBruta(e);
}

// m bars of area a on a circle of radius r.
inline void BarrasEmCirculo(EstadoAnalise& e, int m, double r, double a)
{
    for (int i = 0; i < m; ++i) {
        const double ang = 2 * M_PI * (i + 0.5) / m;
        teste::Barra(e, a, r * std::cos(ang), r * std::sin(ang));
    }
}

inline EstadoAnalise Circular(int vertices, int barras)
{
    EstadoAnalise e = C30CA50();
    Poligono(e, vertices, 25);
    BarrasEmCirculo(e, barras, 20, 12.0 / barras);
    Prepara(e);
    return e;
}

// A regular polygon of n vertices with the area of a circle of radius 25 cm
// (1963.5 cm²), whatever n, and eight bars of 2 cm² on a circle of radius 20:
// the series shows the cost of the vertices alone.
inline EstadoAnalise PoligonoAreaIgual(int vertices)
{
    EstadoAnalise e = C30CA50();
    const double area = M_PI * 25 * 25;
    Poligono(e, vertices, std::sqrt(2 * area / (vertices * std::sin(2 * M_PI / vertices))));
    BarrasEmCirculo(e, 8, 20, 2.0);
    Prepara(e);
    return e;
}

// Equal-leg L: legs 15 cm thick and 50 cm long, six bars of 2 cm². Its
// principal axes are inclined, so the neutral-axis angle is searched.
inline EstadoAnalise SecaoL()
{
    EstadoAnalise e = C30CA50();
    e.modelo.SECAOT = {{0, 50, 50, 15, 15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, x, y);
    Prepara(e);
    return e;
}

// An I of 60 cm: flanges 40 × 10, web 12 × 40; two bars and two tendons in each flange.
inline EstadoAnalise SecaoIProtendida()
{
    EstadoAnalise e = C30CA50();
    e.modelo.SECAOT = {{-20, 20, 20, 6, 6, 20, 20, -20, -20, -6, -6, -20, -20},
                       {0, 0, 10, 10, 50, 50, 60, 60, 50, 50, 10, 10, 0}};
    e.modelo.NSEC = 13;
    GeometriaBruta(e);
    for (double x : {-16.0, 16.0}) {
        teste::Barra(e, 1.25, x, 56);
        teste::Barra(e, 2.0, x, 4);
    }
    for (double x : {-8.0, 8.0}) {
        teste::Cabo(e, 0.987, x, 5, 110);
        teste::Cabo(e, 0.987, x, 55, 40);
    }
    Prepara(e);
    return e;
}

} // namespace kodravin::bench

#include "Faixas.h"

#include "Biblioteca.h"
#include "Leis.h"
#include "Recorte.h"

namespace kodravin {

namespace {

constexpr int NFAIXAS = 20;

// Area and first moments (area × centroid) of a cumulative part, the centroid
// taken from the reference point (x of the first vertex, the top fibre):
// strips far from the origin would otherwise be differences of moments of
// 1e9. Working with first moments lets a strip be the difference of two parts
// without dividing by its own area, which may be zero.
struct Parte {
    double area = 0, sx = 0, sy = 0;
};

double ReferenciaX(const EstadoAnalise& e) { return e.modelo.SECAOT[0][0]; }

Parte Inteira(const EstadoAnalise& e, bool comCentroide)
{
    const auto& s = e.modelo;
    const double a = e.brutas.AB;
    if (!comCentroide) return {a, 0, 0};
    return {a, a * (CGX(s.SECAOT, s.NSEC) - ReferenciaX(e)), a * (CGY(s.SECAOT, s.NSEC) - e.brutas.YMAX)};
}

// +1 for a counter-clockwise polygon, −1 for a clockwise one: the cut parts
// keep the polygon's orientation and so the sign of its area.
double Sentido(const EstadoAnalise& e) { return AREA(e.modelo.SECAOT, e.modelo.NSEC) < 0 ? -1.0 : 1.0; }

// The part on or above the line at depth z below the top.
Parte Acima(const EstadoAnalise& e, const CortesPoligono& cortes, double z, double sentido, bool comCentroide)
{
    if (!(z < e.brutas.H)) return Inteira(e, comCentroide);
    if (!comCentroide) return {sentido * cortes.Parte(Lado::ACIMA, z).area};
    const auto p = cortes.Parte(Lado::ACIMA, z);
    const double a = sentido * p.area;
    return {a, a * (p.cgx - ReferenciaX(e)), a * (p.cgy - e.brutas.YMAX)};
}

// The part within height h of the bottom fibre.
Parte Abaixo(const EstadoAnalise& e, const CortesPoligono& cortes, double h, double sentido, bool comCentroide)
{
    const double H = e.brutas.H;
    if (!(h < H)) return Inteira(e, comCentroide);
    Parte r;
    r.area = e.brutas.AB - sentido * cortes.Parte(Lado::ACIMA, H - h).area;
    if (comCentroide) {
        const auto p = cortes.Parte(Lado::ABAIXO, H - h);
        r.sx = r.area * (p.cgx - ReferenciaX(e));
        r.sy = r.area * (p.cgy - e.brutas.YMAX);
    }
    return r;
}

// The resultant of a zone and, when asked for, its two moments.
struct Zona {
    double F = 0, MU = 0, MV = 0;
};

// Compressed zone: strips from the top down to min(XH, H).
Zona Comprimido(const EstadoAnalise& e, bool comMomentos)
{
    const auto& d = e.deformacao;
    const double H = e.brutas.H;
    if (d.XH <= 0) return {};
    const double c = d.XH < H ? d.XH : H;
    const double sentido = Sentido(e);
    const CortesPoligono cortes(e.modelo.SECAOT, e.modelo.NSEC);
    double C = 0, MU = 0, MV = 0;
    double sigmaAnterior = LeiConcretoCompressao(e, d.DEFC);
    Parte anterior;
    for (int i = 1; i <= NFAIXAS; ++i) {
        const double z = i == NFAIXAS ? c : i * c / NFAIXAS;
        const double sigma = LeiConcretoCompressao(e, d.K * (z - d.XH));
        const double media = 0.5 * (sigmaAnterior + sigma);
        sigmaAnterior = sigma;
        const Parte atual = Acima(e, cortes, z, sentido, comMomentos);
        const double dA = atual.area - anterior.area;
        if (dA != 0) {
            C += dA * media;
            if (comMomentos) {
                // F·(XH − (YMAX − ȳ)) and F·x̄ of the strip, ȳ and x̄ its centroid
                // from the reference point.
                MU += media * (d.XH * dA + (atual.sy - anterior.sy));
                MV += media * (atual.sx - anterior.sx);
            }
        }
        anterior = atual;
    }
    if (comMomentos) MV += ReferenciaX(e) * C;
    return {C, MU, MV};
}

// Stretched zone: strips from the bottom up to the neutral axis or the top.
Zona Tracionado(const EstadoAnalise& e, bool comMomentos)
{
    const auto& d = e.deformacao;
    const double H = e.brutas.H;
    if (d.XH >= H) return {};
    if (comMomentos && !(H - d.XH > e.parametros.TOLERANCIA)) return {};
    const double t = d.XH > 0 ? H - d.XH : H;
    const double sentido = Sentido(e);
    const CortesPoligono cortes(e.modelo.SECAOT, e.modelo.NSEC);
    double T = 0, MU = 0, MV = 0;
    double sigmaAnterior = LeiConcretoTracao(e, d.K * (H - d.XH));
    Parte anterior;
    for (int i = 1; i <= NFAIXAS; ++i) {
        const double h = i == NFAIXAS ? t : i * t / NFAIXAS;
        const double sigma = LeiConcretoTracao(e, d.K * (H - d.XH - h));
        const double media = 0.5 * (sigmaAnterior + sigma);
        sigmaAnterior = sigma;
        const Parte atual = Abaixo(e, cortes, h, sentido, comMomentos);
        const double dA = atual.area - anterior.area;
        if (dA != 0) {
            T += dA * media;
            if (comMomentos) {
                // F·((YMAX − XH) − ȳ) and −F·x̄ of the strip.
                MU += media * (-d.XH * dA - (atual.sy - anterior.sy));
                MV -= media * (atual.sx - anterior.sx);
            }
        }
        anterior = atual;
    }
    if (comMomentos) MV -= ReferenciaX(e) * T;
    return {T, MU, MV};
}

} // namespace

double ForcaConcretoComprimido(const EstadoAnalise& e) { return Comprimido(e, false).F; }

double ForcaConcretoTracionado(const EstadoAnalise& e) { return Tracionado(e, false).F; }

MomentosConcreto MomentoConcretoComprimido(const EstadoAnalise& e)
{
    const Zona z = Comprimido(e, true);
    return {z.MU, z.MV};
}

MomentosConcreto MomentoConcretoTracionado(const EstadoAnalise& e)
{
    const Zona z = Tracionado(e, true);
    return {z.MU, z.MV};
}

} // namespace kodravin

#include "Faixas.h"

#include "Biblioteca.h"
#include "Leis.h"

namespace kodravin {

namespace {

constexpr int NFAIXAS = 20;

// Area and first moments (area × centroid) of a cumulative part, the centroid
// taken from the reference point (x of the first vertex, the top fibre):
// strips far from the origin would otherwise be differences of moments of
// 1e9. Working with first moments lets a strip be the difference of two parts
// without dividing by its own area, which may be zero.
struct Parte {
    double area, sx, sy;
};

double ReferenciaX(const EstadoAnalise& e) { return e.modelo.SECAOT[0][0]; }

// The whole section as a part. Its centroid is summed over every edge: a zone
// whose lines lie at or beyond the far fibre asks for it once, however many
// strips take the whole section.
class Inteira {
public:
    Inteira(const EstadoAnalise& e, bool comCentroide) : e_(e), comCentroide_(comCentroide) {}

    const Parte& operator()()
    {
        if (!pronta_) {
            const auto& s = e_.modelo;
            const double a = e_.brutas.AB;
            parte_ = {a, 0, 0};
            if (comCentroide_) {
                const Centroide g = CentroidePoligono(s.SECAOT, s.NSEC);
                parte_ = {a, a * (g.x - ReferenciaX(e_)), a * (g.y - e_.brutas.YMAX)};
            }
            pronta_ = true;
        }
        return parte_;
    }

private:
    const EstadoAnalise& e_;
    bool comCentroide_;
    bool pronta_ = false;
    Parte parte_{};
};

// The outline cut by the strip lines of one plane. By Green's theorem the
// area and first moments of a part are ∮x dy, ∮x²/2 dy and ∮xy dy over its
// boundary, where the cutting line adds nothing (dy = 0): each edge is clipped
// on its own and no polygon is built. Coordinates are taken from the
// reference point, and the closing edge is added (zero when the list closes).
class Contorno {
public:
    explicit Contorno(const EstadoAnalise& e)
    {
        const auto& s = e.modelo;
        n_ = ColunasValidas(s.SECAOT, s.NSEC);
        if (n_ < 2) {
            n_ = 0;
            return;
        }
        X_ = s.SECAOT[0].data();
        Y_ = s.SECAOT[1].data();
        x0_ = X_[0];
        topo_ = Y_[0];
        for (int i = 1; i < n_; ++i)
            if (Y_[i] > topo_) topo_ = Y_[i];
        // The part's moments are taken from (x0, topo): the top is YMAX.
        dy0_ = topo_ - e.brutas.YMAX;
    }

    // The parts on the chosen side (on or above the line when acima, else on
    // or below it; on the line counts as both) of the lines at the depths z[0],
    // z[1], … (nz ≤ NFAIXAS of them, increasing when acima, else decreasing):
    // all at once. Along the list an edge first lies wholly off the side, then
    // is cut by a few lines, then lies wholly on it: it is clipped only by the
    // lines that cross it, and its whole integrals enter once.
    template <bool acima, bool comCentroide>
    void Cortes(const double* z, int nz, Parte* partes) const
    {
        // Only the nz sums in use are cleared: the lines of a plane are often few.
        double yl[NFAIXAS];
        Soma cortadas[NFAIXAS], inteiras[NFAIXAS];
        for (int k = 0; k < nz; ++k) {
            yl[k] = -z[k];
            cortadas[k] = {};
            inteiras[k] = {};
        }
        double dobro = 0; // twice the signed area: its sign is the orientation's
        int primeira = 0;
        // Each vertex is read and moved to the reference once: an edge's end is the next one's start.
        double xa = 0, ya = 0;
        if (n_ > 0) {
            xa = X_[0] - x0_;
            ya = Y_[0] - topo_;
        }
        for (int i = 0; i < n_; ++i) {
            const int j = i + 1 == n_ ? 0 : i + 1;
            const double xb = X_[j] - x0_, yb = Y_[j] - topo_;
            dobro += (yb - ya) * (xa + xb);
            const double perto = acima ? (ya < yb ? yb : ya) : (ya < yb ? ya : yb);
            const double longe = acima ? (ya < yb ? ya : yb) : (ya < yb ? yb : ya);
            auto alcanca = [&](double y, int k) { return acima ? yl[k] <= y : y <= yl[k]; };
            // The first line the edge reaches, walked to from the last edge's
            // (the two share a vertex): alcanca holds from some k on.
            while (primeira > 0 && alcanca(perto, primeira - 1)) --primeira;
            while (primeira < nz && !alcanca(perto, primeira)) ++primeira;
            int k = primeira;
            for (; k < nz && !alcanca(longe, k); ++k)
                cortadas[k].template Cortada<comCentroide>(xa, ya, xb, yb, yl[k], acima ? ya >= yl[k] : ya <= yl[k]);
            if (k < nz) inteiras[k].template Aresta<comCentroide>(xa, ya, xb, yb);
            xa = xb;
            ya = yb;
        }
        const double sentido = dobro < 0 ? -1.0 : 1.0;
        Soma acumulada{};
        for (int k = 0; k < nz; ++k) {
            acumulada.a += inteiras[k].a;
            if constexpr (comCentroide) {
                acumulada.sx += inteiras[k].sx;
                acumulada.sy += inteiras[k].sy;
            }
            Soma s = acumulada;
            s.a += cortadas[k].a;
            if constexpr (comCentroide) {
                s.sx += cortadas[k].sx;
                s.sy += cortadas[k].sy;
            }
            partes[k] = Final<comCentroide>(s, sentido);
        }
    }

private:
    // Twice the area, six times the first moments, with the orientation's sign.
    struct Soma {
        double a, sx, sy;
        template <bool comCentroide>
        void Aresta(double xp, double yp, double xq, double yq)
        {
            const double dy = yq - yp;
            a += dy * (xp + xq);
            if constexpr (comCentroide) {
                sx += dy * (xp * xp + xp * xq + xq * xq);
                sy += dy * (xp * (2 * yp + yq) + xq * (yp + 2 * yq));
            }
        }
        // The piece of the edge on the side of the line yl where its start
        // lies when inicio is set, else where its end lies.
        template <bool comCentroide>
        void Cortada(double xa, double ya, double xb, double yb, double yl, bool inicio)
        {
            const double xc = (xa == xb) ? xb : xa + (yl - ya) * (xb - xa) / (yb - ya);
            if (inicio)
                Aresta<comCentroide>(xa, ya, xc, yl);
            else
                Aresta<comCentroide>(xc, yl, xb, yb);
        }
    };

    template <bool comCentroide>
    Parte Final(const Soma& s, double sentido) const
    {
        Parte r{sentido * s.a / 2, 0, 0};
        if constexpr (comCentroide) {
            r.sx = sentido * s.sx / 6;
            r.sy = sentido * s.sy / 6 + r.area * dy0_;
        }
        return r;
    }

    const double* X_ = nullptr;
    const double* Y_ = nullptr;
    int n_ = 0;
    double x0_ = 0, topo_ = 0, dy0_ = 0;
};

// The resultant of a zone and, when asked for, its two moments.
struct Zona {
    double F = 0, MU = 0, MV = 0;
};

// Compressed zone: strips from the top down to min(XH, H).
template <bool comMomentos>
Zona Comprimido(const EstadoAnalise& e)
{
    const auto& d = e.deformacao;
    const double H = e.brutas.H;
    if (d.XH <= 0) return {};
    const double c = d.XH < H ? d.XH : H;
    // The lines above the bottom are cut; one at or below it takes the whole section.
    double z[NFAIXAS];
    int cortadas = 0;
    for (int i = 1; i <= NFAIXAS; ++i) {
        z[i - 1] = i == NFAIXAS ? c : i * c / NFAIXAS;
        if (z[i - 1] < H) cortadas = i;
    }
    Parte partes[NFAIXAS];
    Contorno(e).Cortes<true, comMomentos>(z, cortadas, partes);
    Inteira inteira(e, comMomentos);
    double C = 0, MU = 0, MV = 0;
    const LeiCompressaoPronta lei(e);
    double sigmaAnterior = lei(d.DEFC);
    Parte anterior{};
    for (int i = 1; i <= NFAIXAS; ++i) {
        const double sigma = lei(d.K * (z[i - 1] - d.XH));
        const double media = 0.5 * (sigmaAnterior + sigma);
        sigmaAnterior = sigma;
        const Parte atual = i <= cortadas ? partes[i - 1] : inteira();
        const double dA = atual.area - anterior.area;
        if (dA != 0) {
            C += dA * media;
            if constexpr (comMomentos) {
                // F·(XH − (YMAX − ȳ)) and F·x̄ of the strip, ȳ and x̄ its centroid
                // from the reference point.
                MU += media * (d.XH * dA + (atual.sy - anterior.sy));
                MV += media * (atual.sx - anterior.sx);
            }
        }
        anterior = atual;
    }
    if constexpr (comMomentos) MV += ReferenciaX(e) * C;
    return {C, MU, MV};
}

// Stretched zone: strips from the bottom up to the neutral axis or the top.
template <bool comMomentos>
Zona Tracionado(const EstadoAnalise& e)
{
    const auto& d = e.deformacao;
    const double H = e.brutas.H;
    if (d.XH >= H) return {};
    // A stretched zone thinner than the tolerance has a force but no lever to speak of.
    if (comMomentos && !(H - d.XH > e.parametros.TOLERANCIA)) return {Tracionado<false>(e).F, 0, 0};
    const double t = d.XH > 0 ? H - d.XH : H;
    double h[NFAIXAS + 1], sigma[NFAIXAS + 1];
    h[0] = 0;
    const LeiTracaoPronta lei(e);
    sigma[0] = lei(d.K * (H - d.XH));
    for (int i = 1; i <= NFAIXAS; ++i) {
        h[i] = i == NFAIXAS ? t : i * t / NFAIXAS;
        sigma[i] = lei(d.K * (H - d.XH - h[i]));
    }
    // The stretched law vanishes beyond εut, often in every strip but the
    // neutral axis's: a strip without stress adds exactly nothing, and the
    // outline is cut only at the lines of the strips that carry some (the
    // line at the bottom bounds nothing; one at or above the top takes the
    // whole section).
    double media[NFAIXAS + 2];
    for (int i = 1; i <= NFAIXAS; ++i) media[i] = 0.5 * (sigma[i - 1] + sigma[i]);
    media[NFAIXAS + 1] = 0;
    bool usada[NFAIXAS + 1];
    double z[NFAIXAS];
    int linha[NFAIXAS + 1], nz = 0;
    for (int i = 1; i <= NFAIXAS; ++i) {
        usada[i] = media[i] != 0 || media[i + 1] != 0;
        linha[i] = -1;
        if (h[i] < H && usada[i]) {
            linha[i] = nz;
            z[nz++] = H - h[i];
        }
    }
    Parte partes[NFAIXAS];
    if (nz > 0) Contorno(e).Cortes<false, comMomentos>(z, nz, partes);
    Inteira inteira(e, comMomentos);
    double T = 0, MU = 0, MV = 0;
    Parte anterior{};
    for (int i = 1; i <= NFAIXAS; ++i) {
        const double m = media[i];
        Parte atual{};
        if (linha[i] >= 0)
            atual = partes[linha[i]];
        else if (!(h[i] < H) && usada[i])
            atual = inteira();
        if (m != 0) {
            const double dA = atual.area - anterior.area;
            if (dA != 0) {
                T += dA * m;
                if constexpr (comMomentos) {
                    // F·((YMAX − XH) − ȳ) and −F·x̄ of the strip.
                    MU += m * (-d.XH * dA - (atual.sy - anterior.sy));
                    MV -= m * (atual.sx - anterior.sx);
                }
            }
        }
        anterior = atual;
    }
    if constexpr (comMomentos) MV -= ReferenciaX(e) * T;
    return {T, MU, MV};
}

} // namespace

double ForcaConcretoComprimido(const EstadoAnalise& e) { return Comprimido<false>(e).F; }

double ForcaConcretoTracionado(const EstadoAnalise& e) { return Tracionado<false>(e).F; }

MomentosConcreto MomentoConcretoComprimido(const EstadoAnalise& e)
{
    const Zona z = Comprimido<true>(e);
    return {z.MU, z.MV};
}

MomentosConcreto MomentoConcretoTracionado(const EstadoAnalise& e)
{
    const Zona z = Tracionado<true>(e);
    return {z.MU, z.MV};
}

ConcretoPlano ConcretoComMomentos(const EstadoAnalise& e)
{
    const Zona c = Comprimido<true>(e);
    const Zona t = Tracionado<true>(e);
    return {c.F, t.F, {c.MU, c.MV}, {t.MU, t.MV}};
}

} // namespace kodravin

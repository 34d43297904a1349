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
        Lado<acima, comCentroide> lado(z, nz);
        const double sentido = Percorre([&](double xa, double ya, double xb, double yb, double menor, double maior) {
            lado.Aresta(xa, ya, xb, yb, menor, maior);
        });
        lado.Partes(partes, sentido, dy0_);
    }

    // Both zones of one plane in one walk along the outline: the parts above
    // the lines zc (ncz of them) and below the lines zt (nzt), as Cortes gives them.
    template <bool comCentroide>
    void Cortes(const double* zc, int nzc, Parte* partesc, const double* zt, int nzt, Parte* partest) const
    {
        Lado<true, comCentroide> acima(zc, nzc);
        Lado<false, comCentroide> abaixo(zt, nzt);
        const double sentido = Percorre([&](double xa, double ya, double xb, double yb, double menor, double maior) {
            acima.Aresta(xa, ya, xb, yb, menor, maior);
            abaixo.Aresta(xa, ya, xb, yb, menor, maior);
        });
        acima.Partes(partesc, sentido, dy0_);
        abaixo.Partes(partest, sentido, dy0_);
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

    // The sums of one side's lines along the walk.
    template <bool acima, bool comCentroide>
    struct Lado {
        double yl[NFAIXAS];
        Soma cortadas[NFAIXAS], inteiras[NFAIXAS];
        int nz;
        int primeira = 0;

        Lado(const double* z, int n) : nz(n)
        {
            // Only the nz sums in use are cleared: the lines of a plane are often few.
            for (int k = 0; k < nz; ++k) {
                yl[k] = -z[k];
                cortadas[k] = {};
                inteiras[k] = {};
            }
        }

        void Aresta(double xa, double ya, double xb, double yb, double menor, double maior)
        {
            const double perto = acima ? maior : menor;
            const double longe = acima ? menor : maior;
            auto alcanca = [&](double y, int k) { return acima ? yl[k] <= y : y <= yl[k]; };
            // The first line the edge reaches, walked to from the last edge's
            // (the two share a vertex): alcanca holds from some k on.
            while (primeira > 0 && alcanca(perto, primeira - 1)) --primeira;
            while (primeira < nz && !alcanca(perto, primeira)) ++primeira;
            int k = primeira;
            for (; k < nz && !alcanca(longe, k); ++k)
                cortadas[k].template Cortada<comCentroide>(xa, ya, xb, yb, yl[k], acima ? ya >= yl[k] : ya <= yl[k]);
            if (k < nz) inteiras[k].template Aresta<comCentroide>(xa, ya, xb, yb);
        }

        void Partes(Parte* partes, double sentido, double dy0) const
        {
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
                Parte r{sentido * s.a / 2, 0, 0};
                if constexpr (comCentroide) {
                    r.sx = sentido * s.sx / 6;
                    r.sy = sentido * s.sy / 6 + r.area * dy0;
                }
                partes[k] = r;
            }
        }
    };

    // Calls aresta for every edge, from the reference, with its lower and
    // upper y; returns the orientation's sign, from twice the signed area.
    template <class F>
    double Percorre(F&& aresta) const
    {
        double dobro = 0;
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
            aresta(xa, ya, xb, yb, ya < yb ? ya : yb, ya < yb ? yb : ya);
            xa = xb;
            ya = yb;
        }
        return dobro < 0 ? -1.0 : 1.0;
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

template <bool comMomentos>
Zona Tracionado(const EstadoAnalise& e);

// Compressed zone: strips from the top down to min(XH, H). Its lines are
// set first, the outline gives their parts, and the strips are summed.
template <bool comMomentos>
class Comprimida {
public:
    explicit Comprimida(const EstadoAnalise& e) : e_(e)
    {
        const auto& d = e.deformacao;
        const double H = e.brutas.H;
        vazia_ = d.XH <= 0;
        if (vazia_) return;
        const double c = d.XH < H ? d.XH : H;
        // The lines above the bottom are cut; one at or below it takes the whole section.
        for (int i = 1; i <= NFAIXAS; ++i) {
            z_[i - 1] = i == NFAIXAS ? c : i * c / NFAIXAS;
            if (z_[i - 1] < H) cortadas_ = i;
        }
    }

    const double* Linhas() const { return z_; }
    int NumeroLinhas() const { return vazia_ ? 0 : cortadas_; }
    Parte* Partes() { return partes_; }

    Zona Soma() const
    {
        if (vazia_) return {};
        const auto& d = e_.deformacao;
        Inteira inteira(e_, comMomentos);
        double C = 0, MU = 0, MV = 0;
        const LeiCompressaoPronta lei(e_);
        double sigmaAnterior = lei(d.DEFC);
        Parte anterior{};
        for (int i = 1; i <= NFAIXAS; ++i) {
            const double sigma = lei(d.K * (z_[i - 1] - d.XH));
            const double media = 0.5 * (sigmaAnterior + sigma);
            sigmaAnterior = sigma;
            const Parte atual = i <= cortadas_ ? partes_[i - 1] : inteira();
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
        if constexpr (comMomentos) MV += ReferenciaX(e_) * C;
        return {C, MU, MV};
    }

private:
    const EstadoAnalise& e_;
    bool vazia_ = false;
    double z_[NFAIXAS];
    int cortadas_ = 0;
    Parte partes_[NFAIXAS];
};

// Stretched zone: strips from the bottom up to the neutral axis or the top.
template <bool comMomentos>
class Tracionada {
public:
    explicit Tracionada(const EstadoAnalise& e) : e_(e)
    {
        const auto& d = e.deformacao;
        const double H = e.brutas.H;
        vazia_ = d.XH >= H;
        if (vazia_) return;
        // A stretched zone thinner than the tolerance has a force but no lever to speak of.
        fina_ = comMomentos && !(H - d.XH > e.parametros.TOLERANCIA);
        if (fina_) return;
        const double t = d.XH > 0 ? H - d.XH : H;
        h_[0] = 0;
        const LeiTracaoPronta lei(e);
        double sigma[NFAIXAS + 1];
        sigma[0] = lei(d.K * (H - d.XH));
        for (int i = 1; i <= NFAIXAS; ++i) {
            h_[i] = i == NFAIXAS ? t : i * t / NFAIXAS;
            sigma[i] = lei(d.K * (H - d.XH - h_[i]));
        }
        // The stretched law vanishes beyond εut, often in every strip but the
        // neutral axis's: a strip without stress adds exactly nothing, and the
        // outline is cut only at the lines of the strips that carry some (the
        // line at the bottom bounds nothing; one at or above the top takes the
        // whole section).
        for (int i = 1; i <= NFAIXAS; ++i) media_[i] = 0.5 * (sigma[i - 1] + sigma[i]);
        media_[NFAIXAS + 1] = 0;
        for (int i = 1; i <= NFAIXAS; ++i) {
            usada_[i] = media_[i] != 0 || media_[i + 1] != 0;
            linha_[i] = -1;
            if (h_[i] < H && usada_[i]) {
                linha_[i] = nz_;
                z_[nz_++] = H - h_[i];
            }
        }
    }

    const double* Linhas() const { return z_; }
    int NumeroLinhas() const { return nz_; }
    Parte* Partes() { return partes_; }

    Zona Soma() const
    {
        if (vazia_) return {};
        if (fina_) return {Tracionado<false>(e_).F, 0, 0};
        const auto& d = e_.deformacao;
        const double H = e_.brutas.H;
        Inteira inteira(e_, comMomentos);
        double T = 0, MU = 0, MV = 0;
        Parte anterior{};
        for (int i = 1; i <= NFAIXAS; ++i) {
            const double m = media_[i];
            Parte atual{};
            if (linha_[i] >= 0)
                atual = partes_[linha_[i]];
            else if (!(h_[i] < H) && usada_[i])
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
        if constexpr (comMomentos) MV -= ReferenciaX(e_) * T;
        return {T, MU, MV};
    }

private:
    const EstadoAnalise& e_;
    bool vazia_ = false, fina_ = false;
    double h_[NFAIXAS + 1], media_[NFAIXAS + 2], z_[NFAIXAS];
    bool usada_[NFAIXAS + 1];
    int linha_[NFAIXAS + 1], nz_ = 0;
    Parte partes_[NFAIXAS];
};

template <bool comMomentos>
Zona Comprimido(const EstadoAnalise& e)
{
    Comprimida<comMomentos> c(e);
    if (c.NumeroLinhas() > 0) Contorno(e).Cortes<true, comMomentos>(c.Linhas(), c.NumeroLinhas(), c.Partes());
    return c.Soma();
}

template <bool comMomentos>
Zona Tracionado(const EstadoAnalise& e)
{
    Tracionada<comMomentos> t(e);
    if (t.NumeroLinhas() > 0) Contorno(e).Cortes<false, comMomentos>(t.Linhas(), t.NumeroLinhas(), t.Partes());
    return t.Soma();
}

// Both zones of the plane, their lines cut in one walk along the outline.
template <bool comMomentos>
ConcretoPlano Ambas(const EstadoAnalise& e)
{
    Comprimida<comMomentos> c(e);
    Tracionada<comMomentos> t(e);
    const int nc = c.NumeroLinhas(), nt = t.NumeroLinhas();
    if (nc > 0 && nt > 0)
        Contorno(e).Cortes<comMomentos>(c.Linhas(), nc, c.Partes(), t.Linhas(), nt, t.Partes());
    else if (nc > 0)
        Contorno(e).Cortes<true, comMomentos>(c.Linhas(), nc, c.Partes());
    else if (nt > 0)
        Contorno(e).Cortes<false, comMomentos>(t.Linhas(), nt, t.Partes());
    const Zona zc = c.Soma(), zt = t.Soma();
    return {zc.F, zt.F, {zc.MU, zc.MV}, {zt.MU, zt.MV}};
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

ConcretoPlano ForcasConcreto(const EstadoAnalise& e) { return Ambas<false>(e); }

ConcretoPlano ConcretoComMomentos(const EstadoAnalise& e) { return Ambas<true>(e); }

} // namespace kodravin

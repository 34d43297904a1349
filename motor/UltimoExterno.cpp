#include "UltimoExterno.h"

#include "Raiz.h"
#include "VarreduraUltima.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kodravin {

using namespace varredura;

namespace {

// The width (keys) down to which the intervals beside a root on the grid are halved: 15°/32.
constexpr int RAIZ_VIZINHA = FINO / 32;
// The samples' searches start from their neighbours' planes and reach the
// tolerance by another road than a search from the whole bracket: their cross
// moments differ by far less than this part of the moment.
constexpr double RUIDO = 1e-4;
// Below this many tolerances a moment may leave two keys side by side within
// the tolerance of the cross moment.
constexpr double PLANO_DE_CHAVES = 1e4;
// Two planes whose moments along the direction differ by less than this part resist alike.
constexpr double IGUAIS = 1e-6;
// A sample whose moment points within half a degree of the ray, nearer it
// than both its neighbours on the same side, may lie beside an extremum of
// the direction that passes the ray: a kink of the direction (a bar reaching
// its yield, a strip line crossing a vertex) hides from the samples a peak
// up to a few tenths of a degree beyond them.
const double TOQUE = std::sin(0.5 * RADIANOS);
constexpr double AUREA = 0.6180339887498949;

// Regula falsi with the Illinois halving on the integer keys of a bracket
// [lo, hi] of the cross moment: the halved values only steer the next key.
struct FalsaPosicaoChaves {
    int lo, hi;
    double plo, phi;
    int mantido = 0;
    bool Aberto() const { return hi - lo > 1; }
    int Proxima() const
    {
        return std::clamp(static_cast<int>(std::lround((lo * phi - hi * plo) / (phi - plo))), lo + 1, hi - 1);
    }
    // The key m, its cross moment fm, replaces an end: true where it is the low one.
    bool Toma(int m, double fm)
    {
        if (fm * plo > 0) {
            lo = m;
            plo = fm;
            if (mantido == 1) phi /= 2;
            mantido = 1;
            return true;
        }
        hi = m;
        phi = fm;
        if (mantido == -1) plo /= 2;
        mantido = -1;
        return false;
    }
};

} // namespace

PlanoUltimo PlanoUltimoExterno(const EstadoAnalise& e, double N, double DIRECAO, EspacoUltimo& espaco,
                               EscopoVarredura escopo)
{
    auto& d = *espaco.d;
    d.Confere(e);
    PlanoUltimo melhor;
    const int nmax = std::max(1, static_cast<int>(e.parametros.NITMAX));
    const double tol = e.parametros.TOLERANCIA;
    Tabela& t =
        d.Varre(N, escopo == EscopoVarredura::Volta ? std::numeric_limits<double>::quiet_NaN() : DIRECAO);
    const auto& A = t.amostras;
    const std::size_t n = A.size();

    if (n == 0) return melhor;
    const double s = std::sin(DIRECAO * RADIANOS), c = std::cos(DIRECAO * RADIANOS);
    auto transversal = [&](double MX, double MY) { return -MX * s + MY * c; };
    auto ao_longo = [&](double MX, double MY) { return MX * c + MY * s; };

    // The plane of the scratch model at ang, taken when it resists more along
    // the direction than the best so far. Planes that resist alike (the
    // tilted pair ±θ of a symmetric section) leave the first in the turn:
    // which one rounding makes larger would otherwise decide.
    auto toma = [&](double ang, double MX, double MY) {
        const double M = ao_longo(MX, MY);
        if (!(M > 0) || (!melhor.TESTE && !(M > melhor.M * (1 + IGUAIS)))) return;
        melhor.TESTE = false;
        melhor.ANGATUAL = ang;
        melhor.MX = MX;
        melhor.MY = MY;
        melhor.M = M;
        melhor.deformacao = d.trabalho.deformacao;
        melhor.limites = d.trabalho.limites;
        melhor.brutas = d.trabalho.brutas;
    };
    double MXu = 0, MYu = 0;
    // The trials of a root and the planes taken search from the whole
    // bracket: the cross moment is then one function of the angle, whose
    // rounding does not depend on the trial before.
    auto f = [&](double ang, double& fx) {
        PartidaFlexao fria;
        if (!d.Orienta(ang) || !d.Plano(N, ang, MXu, MYu, fria)) return false;
        fx = transversal(MXu, MYu);
        return true;
    };
    // The same at a key of the grid, its turned section made once.
    auto g = [&](int chave, double& fx) {
        const Amostra a = d.AvaliaFria(N, chave);
        if (!a.ok) return false;
        MXu = a.MX;
        MYu = a.MY;
        fx = transversal(MXu, MYu);
        return true;
    };

    // A root, wherever the scan met it, is taken from the fine grid's keys
    // around it, each read by the trials' search: on the key where
    // |cross moment| ≤ TOLERANCIA, else refined between the two adjacent keys
    // whose cross moments have opposite signs. Any road to the root ends in
    // the same plane, to the last bit: the moment shown depends on the
    // section and N only, not on the samples a scan happened to take.
    auto naChave = [&](int k) {
        // Two keys side by side within the tolerance need a moment below
        // PLANO_DE_CHAVES tolerances: then the key of the run nearest zero
        // (the lowest of equals), which is the plane of symmetry where there is one.
        if (std::hypot(MXu, MYu) < PLANO_DE_CHAVES * tol) {
            double gr = 0, melhorG = 0;
            if (!g(k, melhorG)) return false;
            int r = k;
            for (int lado : {-1, 1})
                for (int j = 1; j <= 4 && g(k + lado * j, gr) && std::fabs(gr) <= tol; ++j)
                    if (std::fabs(gr) < std::fabs(melhorG) || (std::fabs(gr) == std::fabs(melhorG) && k + lado * j < r)) {
                        r = k + lado * j;
                        melhorG = gr;
                    }
            k = r;
            if (!g(k, gr)) return false;
        }
        toma(AnguloDaChave(NaVolta(k)), MXu, MYu);
        return true;
    };
    // k: a key near the root (a few hundred keys at most).
    auto canonica = [&](int k) {
        double gk = 0, gj = 0;
        if (!g(k, gk)) return false;
        if (std::fabs(gk) <= tol) return naChave(k);
        int j = k + 1;
        if (!g(j, gj)) return false;
        // Secant steps on the keys until the sign changes.
        for (int passo = 0; !(gk * gj < 0); ++passo) {
            if (std::fabs(gj) <= tol) return naChave(j);
            if (passo == 8) return false;
            const double x = j - gj * (j - k) / (gj - gk);
            long salto = std::isfinite(x) ? std::lround(x) - j : 0;
            const long rumo = std::fabs(gj) < std::fabs(gk) ? (j > k ? 1 : -1) : (j > k ? -1 : 1);
            if (salto == 0 || (salto > 0) != (rumo > 0)) salto = rumo;
            salto = std::clamp<long>(salto, -FINO, FINO);
            if (j + salto == k) salto += rumo;
            k = j;
            gk = gj;
            j += static_cast<int>(salto);
            if (!g(j, gj)) return false;
        }
        if (std::fabs(gj) <= tol) return naChave(j);
        // Regula falsi with the Illinois halving down to adjacent keys; the
        // halved values only steer, the keys' own are kept for the end.
        double flo = k < j ? gk : gj, fhi = k < j ? gj : gk;
        FalsaPosicaoChaves c{std::min(k, j), std::max(k, j), flo, fhi};
        while (c.Aberto()) {
            const int m = c.Proxima();
            double fm = 0;
            if (!g(m, fm)) return false;
            if (std::fabs(fm) <= tol) return naChave(m);
            (c.Toma(m, fm) ? flo : fhi) = fm;
        }
        const double a = AnguloDaChave(NaVolta(c.lo));
        const RaizColchete r = RaizIllinois(f, a, flo, a + PASSO_FINO, fhi, tol, nmax);
        if (r.achou) toma(r.x, MXu, MYu);
        return r.achou;
    };
    // The samples' searches started from their neighbours', their rounding
    // not that of the root trials: a sample whose cross moment lies within
    // RUIDO of its moment from zero (and not within the tolerance: a root on
    // the sample is taken from the keys anyway) has its sign taken from the
    // search the trials make, so that no bracket of a root near a sample is
    // misread.
    auto Fiel = [&](const Amostra& x) {
        const double fx = std::fabs(transversal(x.MX, x.MY));
        if (!x.ok || fx <= tol || !(fx <= std::max(RUIDO * x.modulo, 2 * x.incerteza))) return x;
        Amostra c = d.AvaliaFria(N, x.chave);
        c.plano = x.plano;
        return c;
    };
    // The root between two samples whose cross moments have opposite signs:
    // regula falsi with the Illinois halving on the keys between them (each
    // search started from the nearer sample's plane), down to two adjacent keys.
    // ladoA, ladoB: the last samples on either side of the root (both the
    // sample on the root where one lies within the tolerance).
    auto raizEntre = [&](const Amostra& A, const Amostra& B, Amostra& ladoA, Amostra& ladoB) {
        ladoA = A;
        ladoB = B;
        FalsaPosicaoChaves c{A.chave, B.chave, transversal(A.MX, A.MY), transversal(B.MX, B.MY)};
        PartidaFlexao pa = A.plano, pb = B.plano;
        for (int it = 0; c.Aberto() && it < nmax; ++it) {
            const int k = c.Proxima();
            const Amostra m = Fiel(d.AvaliaChave(N, k, k - c.lo < c.hi - k ? pa : pb));
            t.Guarda(m);
            if (!m.ok) break;
            const double fm = transversal(m.MX, m.MY);
            if (std::fabs(fm) <= tol) {
                ladoA = ladoB = m;
                return canonica(k);
            }
            if (c.Toma(k, fm)) {
                pa = m.plano;
                ladoA = m;
            } else {
                pb = m.plano;
                ladoB = m;
            }
        }
        return c.hi - c.lo == 1 && canonica(c.lo);
    };

    // A sample on the ray of the direction: the root beside its key.
    auto raizNaAmostra = [&](const Amostra& a) {
        if (ao_longo(a.MX, a.MY) > 0) canonica(a.chave);
    };
    // The interval between two samples: a sign change of the cross moment is
    // refined. Without one, the curve of the moments may still cross the ray
    // twice between them where it bulges towards the ray by more than its
    // ends lie off it: such an interval is halved for this direction alone
    // (the table stays as the scan made it), the bulge of each half taken
    // from the distance of the new sample off the chord. At first the bulge
    // is bounded by half the chord.
    // aposRaiz: the interval runs from a root found inside a larger one, which
    // may hold three roots as one without a sign change may hold two.
    auto examina = [&](auto&& self, const Amostra& a, const Amostra& b, double bojo, bool aposRaiz) -> void {
        if (!a.ok || !b.ok) return;
        const double fa = transversal(a.MX, a.MY), fb = transversal(b.MX, b.MY);
        const double ga = ao_longo(a.MX, a.MY), gb = ao_longo(b.MX, b.MY);
        if (!(ga > 0 || gb > 0)) return;
        const bool raizA = std::fabs(fa) <= tol, raizB = std::fabs(fb) <= tol;
        if (fa * fb < 0 && !raizA && !raizB) {
            Amostra la, lb;
            if (!raizEntre(a, b, la, lb)) return;
            if (la.chave > a.chave) self(self, a, la, -1.0, true);
            if (lb.chave < b.chave) self(self, lb, b, -1.0, true);
            return;
        }
        if (b.chave - a.chave < 2 || (raizA && raizB)) return;
        // Beside a root on the grid another may lie closer than any bulge
        // shows (the tilted pair next to the parallel plane of a symmetric
        // section): the next key on the interval's side tells the sign with
        // which the cross moment leaves the root, and the interval from it
        // is examined as any other. Where that key is within the tolerance
        // too (a moment of a fraction of a kNm), the interval is halved down
        // to RAIZ_VIZINHA keys instead.
        if (raizA || raizB) {
            const Amostra& r = raizA ? a : b;
            // Its cross moment is a small part of the moment: read cold at once.
            const Amostra v = d.AvaliaFria(N, r.chave + (raizA ? 1 : -1));
            if (v.ok && !(std::fabs(transversal(v.MX, v.MY)) <= tol)) {
                if (raizA)
                    self(self, v, b, bojo, aposRaiz);
                else
                    self(self, a, v, bojo, aposRaiz);
                return;
            }
        }
        const double corda = std::hypot(b.MX - a.MX, b.MY - a.MY);
        if (!(bojo >= 0)) bojo = corda / 2;
        const bool vizinha = (raizA || raizB) && b.chave - a.chave > RAIZ_VIZINHA;
        // A curve through both ends off its chord by at most bojo in the
        // middle (by 4·bojo·s·(1 − s) at s along it) reaches the ray, whose
        // distance runs from A at one end to B at the other, only where
        // √A + √B < 2·√bojo. An end on the ray is a root's neighbour, whose
        // pair the extremum's refinement finds: the bulge asks both ends
        // within bojo there.
        const double A = raizA ? 0 : std::fabs(fa), B = raizB ? 0 : std::fabs(fb);
        const bool naReta = !aposRaiz && std::min(A, B) <= RUIDO * std::max(a.modulo, b.modulo);
        const bool alcanca = naReta ? std::max(A, B) < bojo : std::sqrt(A) + std::sqrt(B) < 2 * std::sqrt(bojo);
        if (!vizinha && !alcanca) return;
        const Amostra m = Fiel(d.AvaliaChave(N, a.chave + (b.chave - a.chave) / 2, Entre(a, b)));
        t.Guarda(m);
        if (!m.ok) return;
        if (std::fabs(transversal(m.MX, m.MY)) <= tol) raizNaAmostra(m);
        const double desvio =
            corda > 0 ? std::fabs((b.MX - a.MX) * (m.MY - a.MY) - (b.MY - a.MY) * (m.MX - a.MX)) / corda : 0;
        self(self, a, m, desvio, aposRaiz);
        self(self, m, b, desvio, aposRaiz);
    };
    // Where the direction turns back just short of the ray or just past it,
    // between two samples on one side, the pair of planes may lie a few
    // hundredths of a degree apart, beside a sample that comes near the ray:
    // the extremum of the cross moment between the sample's neighbours is
    // searched by golden section on the keys, and a key past the ray
    // brackets a root on each side.
    auto toque = [&](const Amostra& p, const Amostra& x, const Amostra& q) {
        const double fx = transversal(x.MX, x.MY), fp = transversal(p.MX, p.MY), fq = transversal(q.MX, q.MY);
        if (!p.ok || !x.ok || !q.ok || std::fabs(fx) <= tol || !(ao_longo(x.MX, x.MY) > 0)) return;
        if (!(fx * fp > 0 && fx * fq > 0 && std::fabs(fx) < std::fabs(fp) && std::fabs(fx) < std::fabs(fq))) return;
        if (!(std::fabs(fx) <= TOQUE * x.modulo)) return;
        const double sinal = fx > 0 ? 1 : -1;
        // The samples read, in increasing key; the lowest of the search is kept.
        Amostra lo = p, hi = q, melhorX = x;
        auto le = [&](int k) { return Fiel(d.AvaliaChave(N, k, melhorX.plano)); };
        auto valor = [&](const Amostra& m) { return sinal * transversal(m.MX, m.MY); };
        int c1 = lo.chave + static_cast<int>(std::lround((1 - AUREA) * (hi.chave - lo.chave)));
        int c2 = lo.chave + static_cast<int>(std::lround(AUREA * (hi.chave - lo.chave)));
        Amostra m1 = c1 == x.chave ? x : le(c1), m2 = c2 == x.chave ? x : le(c2);
        for (int it = 0; it < 64 && hi.chave - lo.chave > 2 && c1 < c2; ++it) {
            if (!m1.ok || !m2.ok) return;
            for (const Amostra* m : {&m1, &m2}) {
                if (!(valor(*m) < 0)) continue;
                // Past the ray: a root on each side of it.
                const Amostra passou = *m;
                Amostra la, lb;
                raizEntre(lo, passou, la, lb);
                raizEntre(passou, hi, la, lb);
                return;
            }
            if (valor(m1) < valor(m2)) {
                hi = m2;
                m2 = m1;
                c2 = c1;
                c1 = lo.chave + static_cast<int>(std::lround((1 - AUREA) * (hi.chave - lo.chave)));
                if (c1 >= c2) break;
                m1 = le(c1);
            } else {
                lo = m1;
                m1 = m2;
                c1 = c2;
                c2 = lo.chave + static_cast<int>(std::lround(AUREA * (hi.chave - lo.chave)));
                if (c2 <= c1) break;
                m2 = le(c2);
            }
        }
    };

    // Each sample read once, as the trials' search would see it.
    std::vector<Amostra> F(n);
    for (std::size_t i = 0; i < n; ++i) F[i] = Fiel(A[i]);
    for (std::size_t i = 0; i < n; ++i) {
        const Amostra& a = F[i];
        if (a.ok && std::fabs(transversal(a.MX, a.MY)) <= tol) raizNaAmostra(a);
        Amostra b = F[(i + 1) % n];
        if (i + 1 == n) b.chave += CHAVES;
        examina(examina, a, b, -1.0, false);
    }
    // The keys of the neighbours around the sample, past the end of the turn where needed.
    for (std::size_t i = 0; i < n && n >= 3; ++i) {
        Amostra p = F[(i + n - 1) % n], x = F[i], q = F[(i + 1) % n];
        if (i == 0) {
            x.chave += CHAVES;
            q.chave += CHAVES;
        } else if (i + 1 == n) {
            q.chave += CHAVES;
        }
        toque(p, x, q);
    }
    if (melhor.TESTE) return melhor;
    // The resultant points into the section's axes; YGC, YGT become heights.
    auto& p = melhor.deformacao;
    const double topo = melhor.brutas.YMAX - p.XH;
    const PontoPlano cc = GiraPonto(-melhor.ANGATUAL, p.XGC, topo + p.YGC);
    const PontoPlano ct = GiraPonto(-melhor.ANGATUAL, p.XGT, topo - p.YGT);
    p.XGC = cc.x;
    p.YGC = cc.y;
    p.XGT = ct.x;
    p.YGT = ct.y;
    return melhor;
}

} // namespace kodravin

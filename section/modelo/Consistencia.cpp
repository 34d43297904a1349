/*
 * Checks the section polygon and the reinforcement tables. Each check returns an empty string when
 * it passes, or the first problem it finds as a padded Portuguese warning. Vertices reduces the
 * grid to distinct vertices measured from the first one and gives the section's size, which
 * Geometria turns into tolerances for its orientation and on-edge tests. VerificaPoligono tests
 * every pair of edges for crossing, overlap or folding back. VerificaArmaduras checks each bar's
 * and tendon's values, and VerificaArmadurasNaSecao requires each of them to lie inside or on the
 * polygon. CelulasGrupo builds the cells of a group inserted along a row.
 */
#include "Consistencia.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

// The grid number is kept so that warnings still name the typed point after duplicates are
// dropped.
struct Ponto {
    double x, y;
    int numero; // from 1, as the grid shows it
};

// Orientation tests are made relative to the section's size, so that a point
// within rounding of an edge counts as on it whatever the units or the origin.
class Geometria {
public:
    // The orientation value is an area, so its tolerance scales with the size squared: a size of
    // 100 gives 1e-8 for orientations and 1e-10 for lengths.
    explicit Geometria(double tamanho) : eps_(1e-12 * tamanho * tamanho), epsLado_(1e-12 * tamanho) {}

    int Lado(const Ponto& a, const Ponto& b, const Ponto& c) const
    {
        // o is twice the signed area of the triangle, positive when c lies to the left of a→b.
        const double o = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return o > eps_ ? 1 : o < -eps_ ? -1 : 0;
    }
    // p, already known in line with a–b, lies between them.
    bool Entre(const Ponto& a, const Ponto& b, const Ponto& p) const
    {
        // This is a bounding-box test, which only means "on the segment" once the three points are
        // known to be in line.
        return p.x >= std::min(a.x, b.x) - epsLado_ && p.x <= std::max(a.x, b.x) + epsLado_ &&
               p.y >= std::min(a.y, b.y) - epsLado_ && p.y <= std::max(a.y, b.y) + epsLado_;
    }
    bool SobreAresta(const Ponto& a, const Ponto& b, const Ponto& p) const { return Lado(a, b, p) == 0 && Entre(a, b, p); }
    // The segments a–b and c–d have a point in common.
    bool Tocam(const Ponto& a, const Ponto& b, const Ponto& c, const Ponto& d) const
    {
        const int d1 = Lado(c, d, a), d2 = Lado(c, d, b), d3 = Lado(a, b, c), d4 = Lado(a, b, d);
        // In a proper crossing, each segment's ends lie strictly on opposite sides of the other
        // segment.
        if (d1 * d2 < 0 && d3 * d4 < 0) return true;
        // Otherwise the segments touch only if an end of one lies on the other, which also covers
        // collinear overlaps.
        return (d1 == 0 && Entre(c, d, a)) || (d2 == 0 && Entre(c, d, b)) || (d3 == 0 && Entre(a, b, c)) ||
               (d4 == 0 && Entre(a, b, d));
    }

private:
    double eps_, epsLado_;
};

// The polygon's distinct vertices in order, coordinates taken from the first
// one; the closing repeat and vertices typed twice in a row are left out.
std::vector<Ponto> Vertices(const TMatriz& s, int nsec, double& tamanho)
{
    std::vector<Ponto> v;
    const int n = ColunasValidas(s, nsec);
    tamanho = 0;
    if (n == 0) return v;
    // Measuring from the first vertex makes the tolerances independent of where the origin lies.
    const double x0 = s[0][0], y0 = s[1][0];
    for (int i = 0; i < n; ++i) {
        const Ponto p{s[0][i] - x0, s[1][i] - y0, i + 1};
        // Only exact repeats in a row are dropped, so nearly equal points stay as separate
        // vertices.
        if (!v.empty() && p.x == v.back().x && p.y == v.back().y) continue;
        v.push_back(p);
        tamanho = std::max({tamanho, std::fabs(p.x), std::fabs(p.y)});
    }
    while (v.size() > 1 && v.back().x == v.front().x && v.back().y == v.front().y) v.pop_back();
    return v;
}

std::string Aviso(const std::string& texto) { return "   " + texto + "   "; }

std::string Aresta(const std::vector<Ponto>& v, std::size_t k)
{
    // Edge k runs to the next vertex and wraps to the first one after the last.
    return "do ponto " + std::to_string(v[k].numero) + " ao ponto " + std::to_string(v[(k + 1) % v.size()].numero);
}

struct Tabela {
    const TMatriz* m;
    int n;
    int linhas;
    const char* item; // "a barra", "a armadura ativa"
};

std::string Nome(const Tabela& t, int i) { return std::string(t.item) + " " + std::to_string(i + 1); }

// "A barra 3" with its first letter as the start of a sentence.
std::string Inicio(const Tabela& t, int i)
{
    std::string s = Nome(t, i);
    // Both items begin with a lowercase "a", which becomes the capital here.
    s[0] = 'A';
    return s;
}

} // namespace

std::string VerificaPoligono(const TMatriz& secao, int nsec)
{
    // Every coordinate is checked before Vertices, which compares the coordinates and scales the
    // tolerances by them.
    const int n = ColunasValidas(secao, nsec);
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(secao[0][i]) || !std::isfinite(secao[1][i]))
            return Aviso("As coordenadas do ponto " + std::to_string(i + 1) + " da seção não são números finitos!");
    double tamanho = 0;
    const std::vector<Ponto> v = Vertices(secao, nsec, tamanho);
    const std::size_t m = v.size();
    // Fewer than three distinct vertices pass this check.
    if (m < 3) return {};
    const Geometria g(tamanho);
    // Vertices all in one line enclose nothing: the area check says so.
    if (std::all_of(v.begin(), v.end(), [&](const Ponto& p) { return g.Lado(v[0], v[1], p) == 0; })) return {};
    // Each unordered pair of edges is tested once: four edges make six pairs.
    for (std::size_t k = 0; k < m; ++k) {
        const Ponto& a = v[k];
        const Ponto& b = v[(k + 1) % m];
        for (std::size_t l = k + 1; l < m; ++l) {
            const Ponto& c = v[l];
            const Ponto& d = v[(l + 1) % m];
            bool falha = false;
            // Take a = (0,0), b = (2,0) and d = (1,0): d is in line with a and b and on a's side
            // of b (dot product 2 > 0), so the second edge runs back along the first.
            if (l == k + 1) {
                // Neighbours share b: they fail only by folding back over each other.
                falha = g.Lado(a, b, d) == 0 && (a.x - b.x) * (d.x - b.x) + (a.y - b.y) * (d.y - b.y) > 0;
            } else if (k == 0 && l == m - 1) {
                // The last edge c→a and the first edge a→b share a, so they are tested in the same
                // way as other neighbours, with a as the shared vertex.
                falha = g.Lado(c, a, b) == 0 && (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y) > 0;
            } else {
                // Edges that are not neighbours may share no point at all.
                falha = g.Tocam(a, b, c, d);
            }
            if (falha)
                return Aviso("As arestas " + Aresta(v, k) + " e " + Aresta(v, l) +
                             " da seção se cruzam ou se sobrepõem: confira a ordem dos pontos (sentido "
                             "anti-horário, sem repetir pontos)!");
        }
    }
    return {};
}

std::string VerificaArmaduras(const ModeloSecao& m)
{
    // Only the tendon table has the sixth row, P∞; the row count limits the finiteness test to the
    // rows that exist.
    const Tabela tabelas[] = {{&m.PASSIVA, m.NPASSIVA, 5, "a barra"}, {&m.ATIVA, m.NATIVA, 6, "a armadura ativa"}};
    for (const Tabela& t : tabelas) {
        const TMatriz& a = *t.m;
        for (int i = 0; i < t.n; ++i) {
            const auto c = static_cast<std::size_t>(i);
            for (int r = 0; r < t.linhas; ++r)
                if (!std::isfinite(a[static_cast<std::size_t>(r)][c]))
                    return Aviso("Os valores d" + Nome(t, i) + " devem ser números finitos!");
            if (!(a[ARM_DIAMETRO][c] >= 0)) return Aviso("O diâmetro d" + Nome(t, i) + " não pode ser negativo!");
            if (!(a[ARM_AREA][c] > 0)) return Aviso("A área d" + Nome(t, i) + " deve ser maior que 0!");
            // Only the tendon table reaches ARM_PINF.
            if (t.linhas > ARM_PINF && !(a[ARM_PINF][c] >= 0))
                return Aviso("A força P∞ d" + Nome(t, i) + " não pode ser negativa!");
        }
    }
    return {};
}

std::string VerificaArmadurasNaSecao(const ModeloSecao& m)
{
    double tamanho = 0;
    const std::vector<Ponto> v = Vertices(m.SECAOT, m.NSEC, tamanho);
    if (v.size() < 3) return {};
    // Bars are shifted by the same first vertex as the polygon, so both are in the same frame.
    const double x0 = m.SECAOT[0][0], y0 = m.SECAOT[1][0];
    const Geometria g(tamanho);
    const auto dentro = [&](const Ponto& p) {
        bool dentro = false;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const Ponto& a = v[k];
            const Ponto& b = v[(k + 1) % v.size()];
            // A point on an edge counts as inside, whatever the parity says.
            if (g.SobreAresta(a, b, p)) return true;
            // Edges are counted by a ray cast toward +x. A horizontal edge never passes the first
            // test, so it never divides by zero; for the square from 0 to 10 and p = (5,5), only
            // the edge at x = 10 is crossed, so p is inside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) dentro = !dentro;
        }
        return dentro;
    };
    const Tabela tabelas[] = {{&m.PASSIVA, m.NPASSIVA, 5, "a barra"}, {&m.ATIVA, m.NATIVA, 6, "a armadura ativa"}};
    for (const Tabela& t : tabelas) {
        const TMatriz& a = *t.m;
        for (int i = 0; i < t.n; ++i) {
            const auto c = static_cast<std::size_t>(i);
            // The point number is unused in this test.
            if (!dentro({a[ARM_X][c] - x0, a[ARM_Y][c] - y0, 0}))
                return Aviso(Inicio(t, i) + " (X = " + FormatoGeral(a[ARM_X][c]) + ", Y = " +
                             FormatoGeral(a[ARM_Y][c]) +
                             ") está fora da seção de concreto: confira as coordenadas. A análise não foi iniciada.");
        }
    }
    return {};
}

std::vector<std::vector<double>> CelulasGrupo(int n, double x0, double y, double s, double area, double ymax,
                                              const double* pinf, std::string& erro)
{
    std::vector<std::vector<double>> itens;
    // When n is zero or less, the result is an empty list and erro is left untouched.
    for (int j = 0; j < n; ++j) {
        // The area, and P∞ on the line below, are shared equally; n = 3, x0 = 5, s = 10 and area 6
        // give x = 5, 15 and 25 with area 2 each. The depth is measured down from ymax.
        std::vector<double> c{area / n, ymax - y, x0 + j * s, y};
        if (pinf) c.push_back(*pinf / n);
        if (!std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); })) {
            erro = Aviso("O grupo não foi inserido: a área, a profundidade, a posição ou a força de um item não "
                         "seria um número finito (confira X, Y, s e o número de barras)!");
            // One non-finite value discards the whole group, so nothing is half inserted.
            return {};
        }
        itens.push_back(std::move(c));
    }
    return itens;
}

} // namespace kodravin

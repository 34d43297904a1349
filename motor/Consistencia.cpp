#include "Consistencia.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kodravin {

namespace {

struct Ponto {
    double x, y;
    int numero; // from 1, as the grid shows it
};

// What two edges of the outline that are not neighbours have in common.
enum class Contato {
    Nenhum,
    Ponto,        // one point, where the outline may pass once or twice
    Cruzamento,   // their insides cross
    Sobreposicao, // a length, both running the same way
    Corte,        // a length run once each way: the two sides of a zero-width cut
};

// Orientation tests are made relative to the section's size, so that a point
// within rounding of an edge counts as on it whatever the units or the origin.
// The rounding is a distance, so that two short edges that cross are seen to
// cross however far off another vertex lies.
class Geometria {
public:
    explicit Geometria(double tamanho) : eps_(1e-12 * tamanho) {}

    // c lies to the left of the line a→b (1), to its right (−1) or within rounding of it (0).
    int Lado(const Ponto& a, const Ponto& b, const Ponto& c) const
    {
        const double o = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const double tolerancia = eps_ * std::hypot(b.x - a.x, b.y - a.y);
        return o > tolerancia ? 1 : o < -tolerancia ? -1 : 0;
    }
    // p, already known in line with a–b, lies between them.
    bool Entre(const Ponto& a, const Ponto& b, const Ponto& p) const
    {
        return p.x >= std::min(a.x, b.x) - eps_ && p.x <= std::max(a.x, b.x) + eps_ &&
               p.y >= std::min(a.y, b.y) - eps_ && p.y <= std::max(a.y, b.y) + eps_;
    }
    bool SobreAresta(const Ponto& a, const Ponto& b, const Ponto& p) const { return Lado(a, b, p) == 0 && Entre(a, b, p); }
    bool Coincidem(const Ponto& p, const Ponto& q) const
    {
        return std::fabs(p.x - q.x) <= eps_ && std::fabs(p.y - q.y) <= eps_;
    }
    // What the segments a–b and c–d, not neighbours in the outline, have in common.
    Contato Encontro(const Ponto& a, const Ponto& b, const Ponto& c, const Ponto& d) const
    {
        const int d1 = Lado(c, d, a), d2 = Lado(c, d, b), d3 = Lado(a, b, c), d4 = Lado(a, b, d);
        if (d1 * d2 < 0 && d3 * d4 < 0) return Contato::Cruzamento;
        if ((d1 == 0 && d2 == 0) || (d3 == 0 && d4 == 0)) {
            // In one line: the length they share, measured along the longer one.
            const bool abMaior = std::hypot(b.x - a.x, b.y - a.y) >= std::hypot(d.x - c.x, d.y - c.y);
            const Ponto& p = abMaior ? a : c;
            const Ponto& q = abMaior ? b : d;
            const Ponto& r = abMaior ? c : a;
            const Ponto& t = abMaior ? d : b;
            const double ux = q.x - p.x, uy = q.y - p.y, comprimento = std::hypot(ux, uy);
            const auto abscissa = [&](const Ponto& w) { return ((w.x - p.x) * ux + (w.y - p.y) * uy) / comprimento; };
            const double tr = abscissa(r), tt = abscissa(t);
            const double comum = std::min(comprimento, std::max(tr, tt)) - std::max(0.0, std::min(tr, tt));
            if (comum > eps_)
                return (b.x - a.x) * (d.x - c.x) + (b.y - a.y) * (d.y - c.y) > 0 ? Contato::Sobreposicao
                                                                                 : Contato::Corte;
            return comum >= -eps_ ? Contato::Ponto : Contato::Nenhum;
        }
        const bool toca = (d1 == 0 && Entre(c, d, a)) || (d2 == 0 && Entre(c, d, b)) || (d3 == 0 && Entre(a, b, c)) ||
                          (d4 == 0 && Entre(a, b, d));
        return toca ? Contato::Ponto : Contato::Nenhum;
    }

    // The distance within which points count as on a line or as one.
    double Folga() const { return eps_; }

private:
    double eps_;
};

// The outline as the stretches between every pair of successive points that lie
// on it, with each stretch run once forward and once backward (the zero-width
// cut that joins a hole to the outer outline) taken out. What is left must
// pass through every point at most once, in loops that do not touch.
class Contorno {
public:
    Contorno(const std::vector<Ponto>& v, const Geometria& g) : v_(v)
    {
        // The same place typed twice is one point.
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::size_t p = 0;
            while (p < pontos_.size() && !g.Coincidem(v[pontos_[p]], v[i])) ++p;
            if (p == pontos_.size()) pontos_.push_back(i);
            ponto_.push_back(p);
        }
        const std::size_t np = pontos_.size();
        entram_.assign(np, 0);
        saem_.assign(np, 0);
        std::vector<std::pair<double, std::size_t>> sobre;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const std::size_t ia = ponto_[k], ib = ponto_[(k + 1) % v.size()];
            const Ponto& a = v[k];
            const Ponto& b = v[(k + 1) % v.size()];
            sobre.clear();
            for (std::size_t p = 0; p < np; ++p) {
                const Ponto& w = v[pontos_[p]];
                if (p != ia && p != ib && g.SobreAresta(a, b, w))
                    sobre.emplace_back((w.x - a.x) * (b.x - a.x) + (w.y - a.y) * (b.y - a.y), p);
            }
            std::sort(sobre.begin(), sobre.end());
            std::size_t de = ia;
            for (const auto& [t, p] : sobre) {
                Acrescenta(de, p);
                de = p;
            }
            Acrescenta(de, ib);
        }
        for (const auto& [par, vezes] : trechos_) {
            if (vezes == 0) continue;
            const auto [de, para] = vezes > 0 ? par : std::pair{par.second, par.first};
            saem_[de] += std::abs(vezes);
            entram_[para] += std::abs(vezes);
            proximo_[de] = para;
        }
    }

    // The outline passes once through the points where the edges k and l meet.
    bool PassaUmaVez(std::size_t k, std::size_t l, const Geometria& g) const
    {
        const std::size_t m = v_.size();
        const std::size_t extremos[2][2] = {{k, (k + 1) % m}, {l, (l + 1) % m}};
        for (int lado = 0; lado < 2; ++lado) {
            const auto& outra = extremos[1 - lado];
            for (std::size_t i : extremos[lado]) {
                if (!g.SobreAresta(v_[outra[0]], v_[outra[1]], v_[i])) continue;
                const std::size_t p = ponto_[i];
                if (entram_[p] > 1 || saem_[p] > 1) return false;
            }
        }
        return true;
    }

    // The number (from 1) of a point of a loop that covers a region twice or
    // the wrong way round, or 0 when every region lies inside once: each loop
    // must turn like the whole outline when no other loop surrounds it, and the
    // other way when it is a hole in one.
    int LacoInvertido() const
    {
        std::vector<std::vector<std::size_t>> lacos;
        std::vector<bool> visto(pontos_.size(), false);
        for (std::size_t p = 0; p < pontos_.size(); ++p) {
            if (entram_[p] > 1 || saem_[p] > 1) return v_[pontos_[p]].numero;
            if (visto[p] || saem_[p] == 0) continue;
            std::vector<std::size_t> laco;
            for (std::size_t q = p; !visto[q]; q = proximo_.at(q)) {
                visto[q] = true;
                laco.push_back(q);
            }
            lacos.push_back(std::move(laco));
        }
        std::vector<double> areas;
        double total = 0;
        for (const auto& laco : lacos) {
            double a = 0;
            for (std::size_t i = 0; i < laco.size(); ++i) {
                const Ponto& p = v_[pontos_[laco[i]]];
                const Ponto& q = v_[pontos_[laco[(i + 1) % laco.size()]]];
                a += p.x * q.y - q.x * p.y;
            }
            areas.push_back(a / 2);
            total += a / 2;
        }
        const int sentido = total > 0 ? 1 : total < 0 ? -1 : 0;
        if (sentido == 0) return 0;
        for (std::size_t l = 0; l < lacos.size(); ++l) {
            const int proprio = areas[l] > 0 ? 1 : areas[l] < 0 ? -1 : 0;
            if (proprio == 0) continue;
            const Ponto& p = v_[pontos_[lacos[l][0]]];
            int envolve = 0;
            for (std::size_t o = 0; o < lacos.size(); ++o)
                if (o != l) envolve += Voltas(lacos[o], p);
            if (envolve != (proprio == sentido ? 0 : sentido)) return p.numero;
        }
        return 0;
    }

private:
    void Acrescenta(std::size_t de, std::size_t para)
    {
        if (de == para) return;
        if (de < para)
            ++trechos_[{de, para}];
        else
            --trechos_[{para, de}];
    }
    // Winding number of a loop about a point not on it.
    int Voltas(const std::vector<std::size_t>& laco, const Ponto& p) const
    {
        int w = 0;
        for (std::size_t i = 0; i < laco.size(); ++i) {
            const Ponto& a = v_[pontos_[laco[i]]];
            const Ponto& b = v_[pontos_[laco[(i + 1) % laco.size()]]];
            const double lado = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && lado > 0) ++w;
            if (b.y <= p.y && a.y > p.y && lado < 0) --w;
        }
        return w;
    }

    const std::vector<Ponto>& v_;
    std::vector<std::size_t> pontos_; // the first vertex of each distinct point
    std::vector<std::size_t> ponto_;  // the point of each vertex
    std::map<std::pair<std::size_t, std::size_t>, int> trechos_; // runs from the lower point to the higher, less back
    std::vector<int> entram_, saem_;
    std::map<std::size_t, std::size_t> proximo_;
};

// The polygon's distinct vertices in order, coordinates taken from the first
// one; the closing repeat and vertices typed twice in a row are left out.
std::vector<Ponto> Vertices(const TMatriz& s, int nsec, double& tamanho)
{
    std::vector<Ponto> v;
    const int n = ColunasValidas(s, nsec);
    tamanho = 0;
    if (n == 0) return v;
    const double x0 = s[0][0], y0 = s[1][0];
    for (int i = 0; i < n; ++i) {
        const Ponto p{s[0][i] - x0, s[1][i] - y0, i + 1};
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
    s[0] = 'A';
    return s;
}

std::string VerificaContorno(const TMatriz& secao, int nsec)
{
    const int n = ColunasValidas(secao, nsec);
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(secao[0][i]) || !std::isfinite(secao[1][i]))
            return Aviso("As coordenadas do ponto " + std::to_string(i + 1) + " da seção não são números finitos!");
    double tamanho = 0;
    const std::vector<Ponto> v = Vertices(secao, nsec, tamanho);
    const std::size_t m = v.size();
    if (m < 3) return {};
    const Geometria g(tamanho);
    // Vertices all in one line enclose nothing: the area check says so.
    if (std::all_of(v.begin(), v.end(), [&](const Ponto& p) { return g.Lado(v[0], v[1], p) == 0; })) return {};
    const Contorno contorno(v, g);

    // The first faulty pair in the order of the list, so that the message
    // names the first place the user should look at. Edges that are not
    // neighbours can only meet where their boxes, widened by the rounding,
    // overlap: the edges sorted by their left end, each is tried against
    // those that start before it ends.
    constexpr std::size_t NENHUM = static_cast<std::size_t>(-1);
    std::size_t pk = NENHUM, pl = NENHUM;
    auto anota = [&](std::size_t k, std::size_t l) {
        if (pk == NENHUM || k < pk || (k == pk && l < pl)) {
            pk = k;
            pl = l;
        }
    };
    auto falhaVizinhas = [&](std::size_t k, std::size_t l) {
        const Ponto &a = v[k], &b = v[(k + 1) % m], &c = v[l], &d = v[(l + 1) % m];
        // Neighbours share a point: they fail only by folding back over each other.
        if (l == k + 1) return g.Lado(a, b, d) == 0 && (a.x - b.x) * (d.x - b.x) + (a.y - b.y) * (d.y - b.y) > 0;
        return g.Lado(c, a, b) == 0 && (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y) > 0;
    };
    for (std::size_t k = 0; k + 1 < m; ++k)
        if (falhaVizinhas(k, k + 1)) anota(k, k + 1);
    if (falhaVizinhas(0, m - 1)) anota(0, m - 1);
    const double folga = 2 * g.Folga();
    struct Caixa {
        double x0, x1, y0, y1;
    };
    std::vector<Caixa> caixas(m);
    std::vector<std::size_t> ordem(m);
    for (std::size_t k = 0; k < m; ++k) {
        const Ponto &a = v[k], &b = v[(k + 1) % m];
        caixas[k] = {std::min(a.x, b.x) - folga, std::max(a.x, b.x) + folga, std::min(a.y, b.y) - folga,
                     std::max(a.y, b.y) + folga};
        ordem[k] = k;
    }
    std::sort(ordem.begin(), ordem.end(), [&](std::size_t i, std::size_t j) {
        return caixas[i].x0 < caixas[j].x0 || (caixas[i].x0 == caixas[j].x0 && i < j);
    });
    for (std::size_t i = 0; i < m; ++i) {
        const Caixa& ci = caixas[ordem[i]];
        for (std::size_t j = i + 1; j < m && caixas[ordem[j]].x0 <= ci.x1; ++j) {
            const Caixa& cj = caixas[ordem[j]];
            if (cj.y0 > ci.y1 || cj.y1 < ci.y0) continue;
            const std::size_t k = std::min(ordem[i], ordem[j]), l = std::max(ordem[i], ordem[j]);
            if (l == k + 1 || (k == 0 && l == m - 1)) continue;
            if (pk != NENHUM && (k > pk || (k == pk && l > pl))) continue;
            const Ponto &a = v[k], &b = v[(k + 1) % m], &c = v[l], &d = v[(l + 1) % m];
            bool falha = false;
            switch (g.Encontro(a, b, c, d)) {
            case Contato::Nenhum:
            case Contato::Corte: break;
            case Contato::Cruzamento:
            case Contato::Sobreposicao: falha = true; break;
            case Contato::Ponto: falha = !contorno.PassaUmaVez(k, l, g); break;
            }
            if (falha) anota(k, l);
        }
    }
    if (pk != NENHUM)
        return Aviso("As arestas " + Aresta(v, pk) + " e " + Aresta(v, pl) +
                     " da seção se cruzam ou se sobrepõem: confira a ordem dos pontos (sentido "
                     "anti-horário, sem repetir pontos)!");
    if (const int ponto = contorno.LacoInvertido(); ponto > 0)
        return Aviso("O trecho do contorno que passa pelo ponto " + std::to_string(ponto) +
                     " cobre uma região duas vezes ou com o sentido trocado: um furo, ligado ao contorno externo por "
                     "um corte de largura zero, deve ficar dentro dele e ser percorrido no sentido contrário!");
    return {};
}

// The last outline of this thread found sound: opening a project and
// preparing its analysis check the same outline two or three times, and for a
// polygon of a thousand vertices the check costs more than a diagram. The
// answer depends on the vertices alone, so a repeat is answered by comparing them.
struct ContornoAceito {
    std::vector<double> x, y;

    bool Mesmo(const TMatriz& secao, int n) const
    {
        return static_cast<int>(x.size()) == n && std::equal(x.begin(), x.end(), secao[0].begin()) &&
               std::equal(y.begin(), y.end(), secao[1].begin());
    }
    void Guarda(const TMatriz& secao, int n)
    {
        x.assign(secao[0].begin(), secao[0].begin() + n);
        y.assign(secao[1].begin(), secao[1].begin() + n);
    }
};

ContornoAceito& UltimoAceito()
{
    thread_local ContornoAceito aceito;
    return aceito;
}

} // namespace

std::string VerificaPoligono(const TMatriz& secao, int nsec)
{
    const int n = ColunasValidas(secao, nsec);
    if (n > 0 && UltimoAceito().Mesmo(secao, n)) return {};
    if (std::string erro = VerificaContorno(secao, nsec); !erro.empty()) return erro;
    for (int i = 0; i < n; ++i)
        for (const auto& [eixo, valor] : {std::pair{"X", secao[0][i]}, std::pair{"Y", secao[1][i]}})
            if (std::fabs(valor) > DISTANCIA_MAXIMA_ORIGEM)
                return Aviso("O ponto " + std::to_string(i + 1) + " da seção está longe demais da origem (" + eixo +
                             " = " + FormatoGeral(valor) + " cm): nenhum pilar fica a mais de " +
                             FormatoGeral(DISTANCIA_MAXIMA_ORIGEM) +
                             " cm (1000 km) da origem dos eixos. Confira o ponto, ou aproxime a seção da origem!");
    for (int eixo = 0; eixo < 2 && n > 0; ++eixo) {
        const std::vector<double>& c = secao[static_cast<std::size_t>(eixo)];
        const auto [menor, maior] = std::minmax_element(c.begin(), c.begin() + n);
        if (*maior - *menor <= TAMANHO_MAXIMO_SECAO) continue;
        // The vertex farthest from the median of all is the one typed wrong.
        std::vector<double> ordem(c.begin(), c.begin() + n);
        std::nth_element(ordem.begin(), ordem.begin() + n / 2, ordem.end());
        const double mediana = ordem[static_cast<std::size_t>(n / 2)];
        int longe = 0;
        for (int i = 1; i < n; ++i)
            if (std::fabs(c[i] - mediana) > std::fabs(c[longe] - mediana)) longe = i;
        const auto l = static_cast<std::size_t>(longe);
        return Aviso("Com o ponto " + std::to_string(longe + 1) + " (X = " + FormatoGeral(secao[0][l]) + " cm, Y = " +
                     FormatoGeral(secao[1][l]) + " cm), a seção mede " + FormatoGeral(*maior - *menor) + " cm em " +
                     (eixo == 0 ? "X" : "Y") + ": nenhum pilar passa de " + FormatoGeral(TAMANHO_MAXIMO_SECAO) +
                     " cm (1 km). Confira o ponto!");
    }
    if (n > 0) UltimoAceito().Guarda(secao, n);
    return {};
}

std::string VerificaMomentos(const PropriedadesBrutas& b)
{
    if (b.IXB > 0 && b.IYB > 0 && b.IXB * b.IYB - b.IXYB * b.IXYB > 0) return {};
    return Aviso("Os momentos de inércia da seção em relação ao centroide não são todos positivos (Ix = " +
                 FormatoGeral(b.IXB) + " cm⁴, Iy = " + FormatoGeral(b.IYB) + " cm⁴, Ixy = " + FormatoGeral(b.IXYB) +
                 " cm⁴): o contorno se cruza ou tem pontos muito distantes. Confira os pontos da seção!");
}

std::string VerificaArmaduras(const ModeloSecao& m)
{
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
    const double x0 = m.SECAOT[0][0], y0 = m.SECAOT[1][0];
    const Geometria g(tamanho);
    const auto dentro = [&](const Ponto& p) {
        bool dentro = false;
        for (std::size_t k = 0; k < v.size(); ++k) {
            const Ponto& a = v[k];
            const Ponto& b = v[(k + 1) % v.size()];
            if (g.SobreAresta(a, b, p)) return true;
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) dentro = !dentro;
        }
        return dentro;
    };
    const Tabela tabelas[] = {{&m.PASSIVA, m.NPASSIVA, 5, "a barra"}, {&m.ATIVA, m.NATIVA, 6, "a armadura ativa"}};
    for (const Tabela& t : tabelas) {
        const TMatriz& a = *t.m;
        for (int i = 0; i < t.n; ++i) {
            const auto c = static_cast<std::size_t>(i);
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
    for (int j = 0; j < n; ++j) {
        std::vector<double> c{area / n, ymax - y, x0 + j * s, y};
        if (pinf) c.push_back(*pinf / n);
        if (!std::all_of(c.begin(), c.end(), [](double x) { return std::isfinite(x); })) {
            erro = Aviso("O grupo não foi inserido: a área, a profundidade, a posição ou a força de um item não "
                         "seria um número finito (confira X, Y, s e o número de barras)!");
            return {};
        }
        itens.push_back(std::move(c));
    }
    return itens;
}

} // namespace kodravin

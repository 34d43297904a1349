#include "VarreduraUltima.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace kodravin {

namespace varredura {

// A start for the search between two samples: the middle of their planes
// when they lie in one family, else the plane of either.
PartidaFlexao Entre(const Amostra& a, const Amostra& b)
{
    if (!a.ok) return b.ok ? b.plano : PartidaFlexao{};
    if (!b.ok || a.plano.dominio != b.plano.dominio) return a.plano;
    const PartidaFlexao &pa = a.plano, &pb = b.plano;
    const double ta = (pa.p - pa.X1) / (pa.X2 - pa.X1), tb = (pb.p - pb.X1) / (pb.X2 - pb.X1);
    PartidaFlexao m = pa;
    m.p = pa.X1 + (ta + tb) / 2 * (pa.X2 - pa.X1);
    m.inclinacao = (pa.inclinacao + pb.inclinacao) / 2;
    return m;
}

void Tabela::Guarda(const Amostra& a)
{
    const int k = a.chave % CHAVES;
    const auto it = std::lower_bound(extras.begin(), extras.end(), k, [](const Amostra& x, int c) { return x.chave < c; });
    if (it != extras.end() && it->chave == k) return;
    Amostra b = a;
    b.chave = k;
    extras.insert(it, b);
}

} // namespace varredura

using namespace varredura;

namespace {

bool MesmoModelo(const ModeloSecao& a, const ModeloSecao& b)
{
    return a.NSEC == b.NSEC && a.NPASSIVA == b.NPASSIVA && a.NATIVA == b.NATIVA && a.SECAOT == b.SECAOT &&
           a.PASSIVA == b.PASSIVA && a.ATIVA == b.ATIVA;
}

bool MesmosParametros(const ParametrosCalculo& a, const ParametrosCalculo& b)
{
    return a.TOLERANCIA == b.TOLERANCIA && a.NPONTOS == b.NPONTOS && a.NPONTOSAUX == b.NPONTOSAUX &&
           a.NITMAX == b.NITMAX;
}

} // namespace

namespace {

// A hull edge shorter than this part of the section's size makes a kink too
// slight to hide a fold.
constexpr double QUINA_MINIMA = 0.1;
// The samples beside a kink, on either side, keys from it (about 0.94°).
constexpr int LADO_QUINA = FINO / 16;

double Cruz(double ox, double oy, double ax, double ay, double bx, double by)
{
    return (ax - ox) * (by - oy) - (ay - oy) * (bx - ox);
}

// The convex hull of the points, counter-clockwise (monotone chain).
std::vector<std::pair<double, double>> Casco(std::vector<std::pair<double, double>> p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<std::pair<double, double>> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cruz(h[k - 2].first, h[k - 2].second, h[k - 1].first, h[k - 1].second, p[i].first,
                              p[i].second) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cruz(h[k - 2].first, h[k - 2].second, h[k - 1].first, h[k - 1].second, p[i - 1].first,
                              p[i - 1].second) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

} // namespace

std::vector<int> varredura::Quinas(const ModeloSecao& m)
{
    std::vector<std::pair<double, double>> contorno, barras;
    const int n = ColunasValidas(m.SECAOT, m.NSEC);
    for (int i = 0; i < n; ++i) contorno.emplace_back(m.SECAOT[0][i], m.SECAOT[1][i]);
    for (int i = 0; i < m.NPASSIVA; ++i) barras.emplace_back(m.PASSIVA[ARM_X][i], m.PASSIVA[ARM_Y][i]);
    for (int j = 0; j < m.NATIVA; ++j) barras.emplace_back(m.ATIVA[ARM_X][j], m.ATIVA[ARM_Y][j]);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (std::size_t i = 0; i < contorno.size(); ++i) {
        const auto [x, y] = contorno[i];
        if (i == 0 || x < xmin) xmin = x;
        if (i == 0 || x > xmax) xmax = x;
        if (i == 0 || y < ymin) ymin = y;
        if (i == 0 || y > ymax) ymax = y;
    }
    const double minima = QUINA_MINIMA * std::hypot(xmax - xmin, ymax - ymin);
    std::vector<int> q;
    for (const auto& pontos : {contorno, barras}) {
        const auto h = Casco(pontos);
        if (h.size() < 2) continue;
        for (std::size_t i = 0; i < h.size(); ++i) {
            const auto& a = h[i];
            const auto& b = h[(i + 1) % h.size()];
            const double dx = b.first - a.first, dy = b.second - a.second;
            if (!(std::hypot(dx, dy) >= minima)) continue;
            // The section is turned by −ang: the edge lies level at ang = its own angle, and half a turn on.
            const double phi = std::atan2(dy, dx) * GRAUS;
            for (double ang : {phi, phi + 180})
                q.push_back(NaVolta(static_cast<int>(std::lround((ang + 180) / PASSO_FINO))));
        }
    }
    std::sort(q.begin(), q.end());
    q.erase(std::unique(q.begin(), q.end()), q.end());
    return q;
}

void EspacoUltimo::Dados::Confere(const EstadoAnalise& e)
{
    if (preparado && MesmoModelo(modelo, e.modelo) &&
        std::memcmp(&materiais, &e.materiais, sizeof materiais) == 0 && leis.compressao == e.leis.compressao &&
        leis.tracao == e.leis.tracao && MesmosParametros(parametros, e.parametros) &&
        DEFPN == e.deformacao.DEFPN)
        return;
    preparado = true;
    modelo = e.modelo;
    materiais = e.materiais;
    leis = e.leis;
    parametros = e.parametros;
    DEFPN = e.deformacao.DEFPN;
    trabalho = e;
    emprestada = -1;
    orientacoes.clear();
    semente = nullptr;
    tabelas.clear();
    quinas = Quinas(modelo);
}

const Amostra* EspacoUltimo::Dados::DaSemente(int chave) const
{
    if (!semente) return nullptr;
    const auto& A = semente->amostras;
    const int k = chave % CHAVES;
    auto util = [](const Amostra& a) { return a.ok && a.plano.dominio != 0; };
    const auto it = std::lower_bound(A.begin(), A.end(), k, [](const Amostra& x, int c) { return x.chave < c; });
    if (it != A.end() && it->chave == k) return util(*it) ? &*it : nullptr;
    const auto& E = semente->extras;
    const auto e = std::lower_bound(E.begin(), E.end(), k, [](const Amostra& x, int c) { return x.chave < c; });
    return e != E.end() && e->chave == k && util(*e) ? &*e : nullptr;
}

PartidaFlexao EspacoUltimo::Dados::Partida(double N, int chave, const PartidaFlexao& partida) const
{
    const Amostra* s = DaSemente(chave);
    if (!s) return partida;
    PartidaFlexao q = s->plano;
    const double largura = q.X2 - q.X1;
    if (std::isfinite(q.inclinacao) && q.inclinacao != 0) {
        const double p = q.p + (N - semente->N) * largura / q.inclinacao;
        if (std::isfinite(p) && p > std::min(q.X1, q.X2) && p < std::max(q.X1, q.X2)) q.p = p;
    }
    return q;
}

namespace {

// A sample from one integration lands within this many tolerances of N and
// this part of the way back to the seed's force, or a search makes it.
constexpr double ESTIMA_PERTO = 1e4;
constexpr double ESTIMA_PASSO = 0.1;

} // namespace

// The planes of one key change little from one force of the diagram to the
// next: the plane predicted from the seed's (a.plano) is integrated once, and
// its moments are carried to N along the secant through the seed's plane.
// The scan only reads a sample's direction and the sign of its cross moment,
// and a root is always found again by a full search; incerteza bounds the
// carried part, so that a sign it could flip is read by a search. Where the
// plane lands farther, the secant's step starts the search instead.
bool EspacoUltimo::Dados::Estima(double N, double ang, const Amostra& s, Amostra& a)
{
    double N1 = 0;
    const ResultadoPlano r = PlanoNaPartida(trabalho, N, a.plano, N1);
    if (r.TESTE) return false;
    const double MX1 = MomentoGlobalX(r.MU, r.MV, ang), MY1 = MomentoGlobalY(r.MU, r.MV, ang);
    const double dN = N1 - semente->N, dp = a.plano.p - s.plano.p;
    if (!std::isfinite(MX1) || !std::isfinite(MY1) || !(dN != 0) || !(dp != 0)) return false;
    const double t = (N - N1) / dN;
    PartidaFlexao q = a.plano;
    q.p += t * dp;
    q.inclinacao = dN / dp * (q.X2 - q.X1);
    if (!(std::isfinite(q.p) && q.p > std::min(q.X1, q.X2) && q.p < std::max(q.X1, q.X2))) return false;
    a.plano = q;
    if (!(std::fabs(N1 - N) <= ESTIMA_PERTO * parametros.TOLERANCIA * std::fabs(N)) || !(std::fabs(t) <= ESTIMA_PASSO))
        return false;
    a.MX = MX1 + t * (MX1 - s.MX);
    a.MY = MY1 + t * (MY1 - s.MY);
    a.incerteza = std::fabs(t) * (std::hypot(MX1 - s.MX, MY1 - s.MY) + s.incerteza);
    a.ok = true;
    return true;
}

EspacoUltimo::EspacoUltimo() : d(std::make_unique<Dados>()) {}
EspacoUltimo::~EspacoUltimo() = default;

namespace {

// Whether the moment, turning by giro from the direction inicio across an
// interval, may pass the direction D there: D lies on the arc it turns
// through, widened on each side by the turn itself (and by GIRO_RAPIDO at
// least); a turn near half a revolution may have gone either way.
bool Alcanca(double inicio, double giro, double D)
{
    if (std::fabs(giro) > 90) return true;
    const double margem = std::max(std::fabs(giro), GIRO_RAPIDO);
    const double t = std::remainder(D - inicio, 360.0);
    return giro >= 0 ? (t >= -margem && t <= giro + margem) : (t >= giro - margem && t <= margem);
}

// Whether D lies on the shorter arc from the direction inicio to fim, or
// within FOLGA_QUINA of it: where a fold beside a kink may bring the moment.
constexpr double FOLGA_QUINA = 10;
bool PertoDoArco(double inicio, double fim, double D)
{
    const double giro = std::remainder(fim - inicio, 360.0), t = std::remainder(D - inicio, 360.0);
    return giro >= 0 ? (t >= -FOLGA_QUINA && t <= giro + FOLGA_QUINA) : (t >= giro - FOLGA_QUINA && t <= FOLGA_QUINA);
}

// Whether the moment's turn across the coarse intervals changes at the kink
// q by more than QUEBRA degrees (from the interval before it to the one after
// it, or from the interval holding it to the mean of its neighbours): a kink
// on an axis of symmetry turns alike on both sides, and hides nothing the
// root beside the axis does not show.
constexpr double QUEBRA = 5;
bool Quebra(const std::vector<Amostra>& grossa, int q)
{
    auto giro = [&](int i) {
        i = ((i % GROSSO) + GROSSO) % GROSSO;
        const Amostra &a = grossa[i], &b = grossa[i + 1];
        return a.ok && b.ok ? std::remainder(b.Direcao() - a.Direcao(), 360.0)
                            : std::numeric_limits<double>::quiet_NaN();
    };
    const int i = q / FINO;
    const double d = q % FINO == 0 ? giro(i) - giro(i - 1) : giro(i) - (giro(i - 1) + giro(i + 1)) / 2;
    return !(std::fabs(d) <= QUEBRA);
}

// Halves [a, b] (keys) where the direction of the
// moment calls for it, appending the new samples in order.
class Refinamento {
public:
    Refinamento(EspacoUltimo::Dados& d, double N, double direcao, double sentido, double tol,
                std::vector<Amostra>& saida)
        : d_(d), N_(N), direcao_(direcao), sentido_(sentido), semDirecao_(MOMENTO_SEM_DIRECAO * tol), saida_(saida)
    {
    }

    void Intervalo(const Amostra& a, const Amostra& b)
    {
        if (b.chave - a.chave < 2 || saida_.size() >= AMOSTRAS_MAX || !Precisa(a, b)) return;
        const Amostra m = d_.AvaliaChave(N_, a.chave + (b.chave - a.chave) / 2, Entre(a, b));
        Intervalo(a, m);
        saida_.push_back(m);
        Intervalo(m, b);
    }

private:
    bool Precisa(const Amostra& a, const Amostra& b) const
    {
        // The edge of the orientations that carry N is found to the grid's step.
        if (a.ok != b.ok) return true;
        if (!a.ok) return false;
        if (a.modulo <= semDirecao_ && b.modulo <= semDirecao_) return false;
        const double giro = std::remainder(b.Direcao() - a.Direcao(), 360.0);
        if (!(std::fabs(giro) > GIRO_RAPIDO || giro * sentido_ < -RECUO)) return false;
        return std::isnan(direcao_) || Alcanca(a.Direcao(), giro, direcao_);
    }

    EspacoUltimo::Dados& d_;
    double N_, direcao_, sentido_, semDirecao_;
    std::vector<Amostra>& saida_;
};

// Where the moment's direction turns back it passes a direction twice in a
// short turn of the neutral axis, the two planes perhaps a tenth of a degree
// apart: the two intervals beside each sample where the direction has an
// extremum are halved, pass after pass, until the direction changes by less
// than PRECISAO_EXTREMO across one of them.
constexpr double PRECISAO_EXTREMO = 0.05;
constexpr double BANDA_EXTREMO = 45;
constexpr double DISTANCIA_EXTREMO = 10;

void RefinaExtremos(EspacoUltimo::Dados& d, double N, double direcao, double tol, std::vector<Amostra>& A)
{
    const double semDirecao = MOMENTO_SEM_DIRECAO * tol;
    auto comDirecao = [&](const Amostra& a) { return a.ok && a.modulo > semDirecao; };
    std::vector<char> divide;
    std::vector<Amostra> novas;
    for (int passo = 0; passo < 2 * PROFUNDIDADE + 2 && A.size() < AMOSTRAS_MAX; ++passo) {
        const std::size_t n = A.size();
        if (n < 3) return;
        divide.assign(n, 0); // interval i runs from sample i to sample i + 1
        for (std::size_t i = 0; i < n; ++i) {
            const Amostra &a = A[(i + n - 1) % n], &b = A[i], &c = A[(i + 1) % n];
            if (!comDirecao(a) || !comDirecao(b) || !comDirecao(c)) continue;
            const double d1 = std::remainder(b.Direcao() - a.Direcao(), 360.0);
            const double d2 = std::remainder(c.Direcao() - b.Direcao(), 360.0);
            // Both sides must turn: a side that barely moves has the extremum
            // resolved, and alternating steps of rounding size are no extremum.
            // For one direction an extremum more than BANDA_EXTREMO from
            // it is resolved only to a part of the distance beyond: between
            // samples that wobble by a degree the direction may swing by ten
            // (stretched sections whose bars all yield), but a swing of
            // BANDA_EXTREMO shows itself in steeper turns beside it.
            const double longe = std::isnan(direcao)
                                     ? 0
                                     : std::fabs(std::remainder(direcao - b.Direcao(), 360.0)) - BANDA_EXTREMO;
            const double precisao = std::max(PRECISAO_EXTREMO, longe / DISTANCIA_EXTREMO);
            if (d1 * d2 < 0 && std::min(std::fabs(d1), std::fabs(d2)) > precisao) {
                divide[(i + n - 1) % n] = 1;
                divide[i] = 1;
            }
        }
        novas.clear();
        bool mudou = false;
        for (std::size_t i = 0; i < n; ++i) {
            novas.push_back(A[i]);
            const int fim = i + 1 < n ? A[i + 1].chave : A[0].chave + CHAVES;
            if (!divide[i] || fim - A[i].chave < 2) continue;
            novas.push_back(d.AvaliaChave(N, A[i].chave + (fim - A[i].chave) / 2, Entre(A[i], A[(i + 1) % n])));
            mudou = true;
        }
        if (!mudou) return;
        // The sample past the end of the turn goes back to its start.
        for (auto& a : novas) a.chave %= CHAVES;
        std::sort(novas.begin(), novas.end(), [](const Amostra& x, const Amostra& y) { return x.chave < y.chave; });
        A.swap(novas);
    }
}

} // namespace

Tabela& EspacoUltimo::Dados::Varre(double N, double direcao)
{
    semente = nullptr;
    for (auto it = tabelas.begin(); it != tabelas.end(); ++it)
        if (it->Para(N, direcao)) return *it;
    if (tabelas.size() >= TABELAS_MAX) tabelas.erase(tabelas.begin());
    // The samples start from the planes of the nearest force's scan (the
    // moment-normal diagram asks force after force); the refinement still
    // decides from this force's own samples where to halve.
    for (const auto& t : tabelas)
        if (!semente || std::fabs(t.N - N) < std::fabs(semente->N - N)) semente = &t;

    std::vector<Amostra> grossa;
    grossa.reserve(GROSSO + 1);
    // Each coarse search starts from the plane of the one before it.
    for (int k = 0; k < GROSSO; ++k)
        grossa.push_back(AvaliaChave(N, k * FINO, k > 0 ? grossa.back().plano : PartidaFlexao{}));
    Amostra fecho = grossa.front();
    fecho.chave = CHAVES;
    grossa.push_back(fecho);
    // The sense in which the moment turns with the neutral axis, from the coarse samples.
    double giro = 0;
    for (int k = 0; k < GROSSO; ++k)
        if (grossa[k].ok && grossa[k + 1].ok)
            giro += std::remainder(grossa[k + 1].Direcao() - grossa[k].Direcao(), 360.0);
    const double sentido = giro > 180 ? 1 : (giro < -180 ? -1 : 0);

    // Beside a kink the direction may turn back within a degree or two, a
    // fold the coarse samples cannot see: a sample on either side of each
    // kink lets the refinement see both slopes. For one direction only the
    // kinks whose coarse interval may reach it.
    std::vector<Amostra> base;
    base.reserve(GROSSO + 1 + 2 * quinas.size());
    std::vector<int> lados;
    for (int q : quinas)
        for (int lado : {-LADO_QUINA, LADO_QUINA}) {
            const int k = NaVolta(q + lado);
            if (k % FINO == 0) continue;
            if (!Quebra(grossa, q)) continue;
            const Amostra &a = grossa[k / FINO], &b = grossa[k / FINO + 1];
            if (!std::isnan(direcao) && a.ok && b.ok && !PertoDoArco(a.Direcao(), b.Direcao(), direcao)) continue;
            lados.push_back(k);
        }
    std::sort(lados.begin(), lados.end());
    lados.erase(std::unique(lados.begin(), lados.end()), lados.end());
    std::size_t j = 0;
    for (int k = 0; k <= GROSSO; ++k) {
        base.push_back(grossa[k]);
        for (; j < lados.size() && (k == GROSSO ? false : lados[j] < (k + 1) * FINO); ++j)
            base.push_back(AvaliaChave(N, lados[j], base.back().plano));
    }

    Tabela t;
    t.N = N;
    t.direcao = direcao;
    t.amostras.reserve(4 * GROSSO + base.size());
    Refinamento refina(*this, N, direcao, sentido, parametros.TOLERANCIA, t.amostras);
    for (std::size_t k = 0; k + 1 < base.size(); ++k) {
        t.amostras.push_back(base[k]);
        refina.Intervalo(base[k], base[k + 1]);
    }
    RefinaExtremos(*this, N, direcao, parametros.TOLERANCIA, t.amostras);
    tabelas.push_back(std::move(t));
    return tabelas.back();
}

} // namespace kodravin

#include "UltimoExterno.h"

#include "AnguloFlexao.h"
#include "Flexao.h"
#include "GeometriaBruta.h"
#include "Limites.h"
#include "Raiz.h"
#include "Rotacao.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace kodravin {

namespace {

// The scan's orientations lie on a fixed grid: GROSSO coarse ones over the
// turn, each interval halved at most PROFUNDIDADE times, so that the same
// orientation is always the same key and its turned section is made once.
constexpr int GROSSO = 24;
constexpr int PROFUNDIDADE = 11;
constexpr int FINO = 1 << PROFUNDIDADE;
constexpr int CHAVES = GROSSO * FINO;
constexpr double PASSO_FINO = 360.0 / CHAVES; // 15°/2048, exact in binary

// An interval is halved while the moment's direction turns by more than
// GIRO_RAPIDO degrees across it, or turns back (against the turn of the
// neutral axis) by more than RECUO degrees: between two samples that differ
// less, the cross moment of any direction changes sign at most once.
constexpr double GIRO_RAPIDO = 20;
constexpr double RECUO = 0.5;
// Below this many tolerances the moment has no direction worth following.
constexpr double MOMENTO_SEM_DIRECAO = 100;
// A bound on the samples of one scan, far above what any section needs.
constexpr std::size_t AMOSTRAS_MAX = 8192;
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
// How many forces keep their scan, and how many orientations their section.
constexpr std::size_t TABELAS_MAX = 16;
constexpr std::size_t ORIENTACOES_MAX = 8192;

double AnguloDaChave(int chave) { return -180 + chave * PASSO_FINO; }

// The trials of the scan are checks of planes: their failures only leave a
// plane out, and the search itself says when it finds none.
class RelatorioMudo : public RelatorioProcessamento {
public:
    void EscreveAviso(const std::string&) override {}

protected:
    int Linhas() const override { return 0; }
    void Acrescenta(const std::string&) override {}
};

struct Orientacao {
    bool ok = false;
    ModeloSecao modelo;
    PropriedadesBrutas brutas;
    LimitesDominios limites;
};

struct Amostra {
    int chave = 0; // may pass CHAVES on the interval that closes the turn
    bool ok = false;
    double MX = 0, MY = 0;
    PartidaFlexao plano; // where the search of this plane ended
    double Direcao() const { return std::atan2(MY, MX) * GRAUS; }
};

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

struct Tabela {
    double N = 0;
    double direcao = 0; // NaN: every direction
    bool Para(double n, double dir) const
    {
        return N == n && (direcao == dir || (std::isnan(direcao) && std::isnan(dir)));
    }
    std::vector<Amostra> amostras; // in increasing key over one turn
};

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

struct EspacoUltimo::Dados {
    bool preparado = false;
    // The data the answers depend on, as they were when the workspace was filled.
    ModeloSecao modelo;
    PropriedadesMateriais materiais;
    EscolhaLeis leis;
    ParametrosCalculo parametros;
    TVetorE DEFPN;
    // The scratch state the trials turn and evaluate.
    EstadoAnalise trabalho;
    std::unordered_map<int, Orientacao> orientacoes;
    std::vector<Tabela> tabelas;
    RelatorioMudo mudo;

    void Confere(const EstadoAnalise& e)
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
        orientacoes.clear();
        tabelas.clear();
    }

    // The scratch model turned by ang from the section's axes, with what an
    // ultimate plane reads: gross properties, depths and domain limits.
    bool Orienta(double ang)
    {
        auto& s = trabalho.modelo;
        const auto& o = modelo;
        s.SECAOT = o.SECAOT;
        s.PASSIVA = o.PASSIVA;
        s.ATIVA = o.ATIVA;
        GiraCoordenadas(o, s, ang);
        (void)GeometriaBruta(trabalho);
        MedeProfundidades(s, trabalho.brutas.YMAX);
        return !Limites(trabalho).TESTE;
    }

    // The scratch model at the grid's orientation, turned once per section.
    bool OrientaChave(int chave)
    {
        chave %= CHAVES;
        auto it = orientacoes.find(chave);
        if (it == orientacoes.end()) {
            if (orientacoes.size() >= ORIENTACOES_MAX) orientacoes.clear();
            Orientacao o;
            o.ok = Orienta(AnguloDaChave(chave));
            o.modelo = trabalho.modelo;
            o.brutas = trabalho.brutas;
            o.limites = trabalho.limites;
            orientacoes.emplace(chave, std::move(o));
            return orientacoes[chave].ok;
        }
        const Orientacao& o = it->second;
        trabalho.modelo.SECAOT = o.modelo.SECAOT;
        trabalho.modelo.PASSIVA = o.modelo.PASSIVA;
        trabalho.modelo.ATIVA = o.modelo.ATIVA;
        trabalho.brutas = o.brutas;
        trabalho.limites = o.limites;
        return o.ok;
    }

    // The ultimate plane of N in the scratch model as it stands, its moments
    // about the section's axes for a model turned by ang.
    bool Plano(double N, double ang, double& MX, double& MY, PartidaFlexao& partida)
    {
        const ResultadoPlano f = Flexao(trabalho, mudo, N, partida);
        if (f.TESTE) return false;
        MX = MomentoGlobalX(f.MU, f.MV, ang);
        MY = MomentoGlobalY(f.MU, f.MV, ang);
        return std::isfinite(MX) && std::isfinite(MY);
    }

    // The sample of the key, its search started from partida.
    // The scan of the nearest force asked before, while a new one is made.
    const Tabela* semente = nullptr;

    // Where the search of the key's plane starts: the plane of the same key
    // at the seed's force, moved along its family by the force's change over
    // its slope, else partida.
    PartidaFlexao Partida(double N, int chave, const PartidaFlexao& partida) const
    {
        if (!semente) return partida;
        const auto& A = semente->amostras;
        const int k = chave % CHAVES;
        const auto it = std::lower_bound(A.begin(), A.end(), k, [](const Amostra& x, int c) { return x.chave < c; });
        if (it == A.end() || it->chave != k || !it->ok || it->plano.dominio == 0) return partida;
        PartidaFlexao q = it->plano;
        const double largura = q.X2 - q.X1;
        if (std::isfinite(q.inclinacao) && q.inclinacao != 0) {
            const double p = q.p + (N - semente->N) * largura / q.inclinacao;
            if (std::isfinite(p) && p > std::min(q.X1, q.X2) && p < std::max(q.X1, q.X2)) q.p = p;
        }
        return q;
    }

    Amostra AvaliaChave(double N, int chave, const PartidaFlexao& partida)
    {
        Amostra a;
        a.chave = chave;
        a.plano = Partida(N, chave, partida);
        a.ok = OrientaChave(chave) && Plano(N, AnguloDaChave(chave % CHAVES), a.MX, a.MY, a.plano);
        return a;
    }

    const Tabela& Varre(double N, double direcao);
};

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

// Halves [a, b] (keys, width a power of two) where the direction of the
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
        if (std::hypot(a.MX, a.MY) <= semDirecao_ && std::hypot(b.MX, b.MY) <= semDirecao_) return false;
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
    auto comDirecao = [&](const Amostra& a) { return a.ok && std::hypot(a.MX, a.MY) > semDirecao; };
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

const Tabela& EspacoUltimo::Dados::Varre(double N, double direcao)
{
    for (auto it = tabelas.begin(); it != tabelas.end(); ++it)
        if (it->Para(N, direcao)) return *it;
    if (tabelas.size() >= TABELAS_MAX) tabelas.erase(tabelas.begin());
    // The samples start from the planes of the nearest force's scan (the
    // moment-normal diagram asks force after force); the refinement still
    // decides from this force's own samples where to halve.
    semente = nullptr;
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

    Tabela t;
    t.N = N;
    t.direcao = direcao;
    t.amostras.reserve(4 * GROSSO);
    Refinamento refina(*this, N, direcao, sentido, parametros.TOLERANCIA, t.amostras);
    for (int k = 0; k < GROSSO; ++k) {
        t.amostras.push_back(grossa[k]);
        refina.Intervalo(grossa[k], grossa[k + 1]);
    }
    RefinaExtremos(*this, N, direcao, parametros.TOLERANCIA, t.amostras);
    semente = nullptr;
    tabelas.push_back(std::move(t));
    return tabelas.back();
}

PlanoUltimo PlanoUltimoExterno(const EstadoAnalise& e, double N, double DIRECAO, EspacoUltimo& espaco,
                               EscopoVarredura escopo)
{
    auto& d = *espaco.d;
    d.Confere(e);
    PlanoUltimo melhor;
    const int nmax = std::max(1, static_cast<int>(e.parametros.NITMAX));
    const double tol = e.parametros.TOLERANCIA;
    const Tabela& t =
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
        PartidaFlexao fria;
        chave = ((chave % CHAVES) + CHAVES) % CHAVES;
        if (!d.OrientaChave(chave) || !d.Plano(N, AnguloDaChave(chave), MXu, MYu, fria)) return false;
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
        toma(AnguloDaChave(((k % CHAVES) + CHAVES) % CHAVES), MXu, MYu);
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
        int lo = std::min(k, j), hi = std::max(k, j);
        double flo = lo == k ? gk : gj, fhi = lo == k ? gj : gk, plo = flo, phi = fhi;
        int mantido = 0;
        while (hi - lo > 1) {
            const double x = (lo * phi - hi * plo) / (phi - plo);
            const int m = std::clamp(static_cast<int>(std::lround(x)), lo + 1, hi - 1);
            double fm = 0;
            if (!g(m, fm)) return false;
            if (std::fabs(fm) <= tol) return naChave(m);
            if (fm * flo > 0) {
                lo = m;
                flo = plo = fm;
                if (mantido == 1) phi /= 2;
                mantido = 1;
            } else {
                hi = m;
                fhi = phi = fm;
                if (mantido == -1) plo /= 2;
                mantido = -1;
            }
        }
        const double a = AnguloDaChave(((lo % CHAVES) + CHAVES) % CHAVES);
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
        if (!x.ok || fx <= tol || !(fx <= RUIDO * std::hypot(x.MX, x.MY))) return x;
        Amostra c = x;
        PartidaFlexao fria;
        c.ok = d.OrientaChave(x.chave % CHAVES) && d.Plano(N, AnguloDaChave(x.chave % CHAVES), c.MX, c.MY, fria);
        return c;
    };
    // The root between two samples whose cross moments have opposite signs:
    // regula falsi with the Illinois halving on the keys between them (each
    // search started from the nearer sample's plane), down to two adjacent keys.
    auto raizEntre = [&](const Amostra& A, const Amostra& B) {
        int a = A.chave, b = B.chave;
        double fa = transversal(A.MX, A.MY), fb = transversal(B.MX, B.MY);
        PartidaFlexao pa = A.plano, pb = B.plano;
        int mantido = 0;
        for (int it = 0; b - a > 1 && it < nmax; ++it) {
            const double x = (a * fb - b * fa) / (fb - fa);
            const int k = std::clamp(static_cast<int>(std::lround(x)), a + 1, b - 1);
            const Amostra m = Fiel(d.AvaliaChave(N, k, k - a < b - k ? pa : pb));
            if (!m.ok) break;
            const double fm = transversal(m.MX, m.MY);
            if (std::fabs(fm) <= tol) return canonica(k);
            if (fm * fa > 0) {
                a = k;
                fa = fm;
                pa = m.plano;
                if (mantido == 1) fb /= 2;
                mantido = 1;
            } else {
                b = k;
                fb = fm;
                pb = m.plano;
                if (mantido == -1) fa /= 2;
                mantido = -1;
            }
        }
        return b - a == 1 && canonica(a);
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
    auto examina = [&](auto&& self, const Amostra& a, const Amostra& b, double bojo) -> void {
        if (!a.ok || !b.ok) return;
        const double fa = transversal(a.MX, a.MY), fb = transversal(b.MX, b.MY);
        const double ga = ao_longo(a.MX, a.MY), gb = ao_longo(b.MX, b.MY);
        if (!(ga > 0 || gb > 0)) return;
        const bool raizA = std::fabs(fa) <= tol, raizB = std::fabs(fb) <= tol;
        if (fa * fb < 0 && !raizA && !raizB) {
            raizEntre(a, b);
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
            Amostra v;
            v.chave = r.chave + (raizA ? 1 : -1);
            PartidaFlexao fria;
            v.ok = d.OrientaChave(v.chave % CHAVES) &&
                   d.Plano(N, AnguloDaChave(v.chave % CHAVES), v.MX, v.MY, fria);
            v.plano = fria;
            if (v.ok && !(std::fabs(transversal(v.MX, v.MY)) <= tol)) {
                if (raizA)
                    self(self, v, b, bojo);
                else
                    self(self, a, v, bojo);
                return;
            }
        }
        const double corda = std::hypot(b.MX - a.MX, b.MY - a.MY);
        if (!(bojo >= 0)) bojo = corda / 2;
        const bool vizinha = (raizA || raizB) && b.chave - a.chave > RAIZ_VIZINHA;
        if (!vizinha && ((!raizA && !(std::fabs(fa) < bojo)) || (!raizB && !(std::fabs(fb) < bojo)))) return;
        const Amostra m = Fiel(d.AvaliaChave(N, a.chave + (b.chave - a.chave) / 2, Entre(a, b)));
        if (!m.ok) return;
        if (std::fabs(transversal(m.MX, m.MY)) <= tol) raizNaAmostra(m);
        const double desvio =
            corda > 0 ? std::fabs((b.MX - a.MX) * (m.MY - a.MY) - (b.MY - a.MY) * (m.MX - a.MX)) / corda : 0;
        self(self, a, m, desvio);
        self(self, m, b, desvio);
    };
    // Each sample read once, as the trials' search would see it.
    const Amostra primeira = Fiel(A[0]);
    Amostra a = primeira;
    for (std::size_t i = 0; i < n; ++i) {
        if (a.ok && std::fabs(transversal(a.MX, a.MY)) <= tol) raizNaAmostra(a);
        Amostra b = i + 1 < n ? Fiel(A[i + 1]) : primeira;
        if (i + 1 == n) b.chave += CHAVES;
        examina(examina, a, b, -1.0);
        a = b;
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

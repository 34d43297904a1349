// The scan of the ultimate planes of one force over the turn of the neutral
// axis, kept between calls for one prepared section: samples on a fixed grid
// of keys, refined where the moment's direction turns fast or turns back.
// The outermost-plane search reads it.
#pragma once

#include "AnguloFlexao.h"
#include "EstadoAnalise.h"
#include "Flexao.h"
#include "GeometriaBruta.h"
#include "Limites.h"
#include "RelatorioProcessamento.h"
#include "Rotacao.h"
#include "UltimoExterno.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kodravin {

namespace varredura {

// The scan's orientations lie on a fixed grid: GROSSO coarse ones over the
// turn, each interval halved at most PROFUNDIDADE times, so that the same
// orientation is always the same key and its turned section is made once.
inline constexpr int GROSSO = 24;
inline constexpr int PROFUNDIDADE = 11;
inline constexpr int FINO = 1 << PROFUNDIDADE;
inline constexpr int CHAVES = GROSSO * FINO;
inline constexpr double PASSO_FINO = 360.0 / CHAVES; // 15°/2048, exact in binary

// An interval is halved while the moment's direction turns by more than
// GIRO_RAPIDO degrees across it, or turns back (against the turn of the
// neutral axis) by more than RECUO degrees: between two samples that differ
// less, the cross moment of any direction changes sign at most once.
inline constexpr double GIRO_RAPIDO = 20;
inline constexpr double RECUO = 0.5;
// Below this many tolerances the moment has no direction worth following.
inline constexpr double MOMENTO_SEM_DIRECAO = 100;
// A bound on the samples of one scan, far above what any section needs.
inline constexpr std::size_t AMOSTRAS_MAX = 8192;
// How many forces keep their scan, and how many orientations their section.
inline constexpr std::size_t TABELAS_MAX = 16;
inline constexpr std::size_t ORIENTACOES_MAX = 8192;

inline double AnguloDaChave(int chave) { return -180 + chave * PASSO_FINO; }
// Any key, past either end of the turn, as the key of the same orientation.
inline int NaVolta(int chave) { return ((chave % CHAVES) + CHAVES) % CHAVES; }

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
    // The moment's size and direction (degrees), read many times by the refinement.
    double modulo = 0, direcao = 0;
    // A bound on how far MX, MY may lie from the plane's own moments: 0 where
    // a search found the plane, else the size of the step that carried the
    // moments of a nearby plane to N.
    double incerteza = 0;
    PartidaFlexao plano; // where the search of this plane ended
    double Direcao() const { return direcao; }
    void Mede()
    {
        modulo = std::hypot(MX, MY);
        direcao = std::atan2(MY, MX) * GRAUS;
    }
};

// A start for the search between two samples: the middle of their planes
// when they lie in one family, else the plane of either.
PartidaFlexao Entre(const Amostra& a, const Amostra& b);

// The keys where an edge of the convex hull of the outline, or of the bars,
// longer than a tenth of the section's size lies level, in increasing order.
std::vector<int> Quinas(const ModeloSecao& m);

struct Tabela {
    double N = 0;
    double direcao = 0; // NaN: every direction
    bool Para(double n, double dir) const
    {
        return N == n && (direcao == dir || (std::isnan(direcao) && std::isnan(dir)));
    }
    std::vector<Amostra> amostras; // in increasing key over one turn
    // The samples a search for one direction took beside the scan's: with
    // the scan's, where the next force's samples start.
    std::vector<Amostra> extras; // in increasing key, each once
    void Guarda(const Amostra& a);
};

} // namespace varredura

struct EspacoUltimo::Dados {
    using Amostra = varredura::Amostra;
    using Orientacao = varredura::Orientacao;
    using Tabela = varredura::Tabela;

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
    std::deque<Tabela> tabelas; // a scan stays where it is while others come and go
    // The keys where an edge of the outline's or the bars' convex hull lies
    // parallel to the neutral axis: the top fibre, the depth or the deepest
    // bar passes from one vertex to the next there, and the moment turns
    // with a kink (see Varre).
    std::vector<int> quinas;
    varredura::RelatorioMudo mudo;

    // Starts afresh on another section, other materials, laws, settings or prestrains.
    void Confere(const EstadoAnalise& e);

    // The scratch model turned by ang from the section's axes, with what an
    // ultimate plane reads: gross properties, depths and domain limits.
    bool Orienta(double ang)
    {
        Devolve();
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
    // Its turned outline and bars are lent to the scratch model (swapped,
    // not copied) until another orientation is asked for.
    bool OrientaChave(int chave)
    {
        chave %= varredura::CHAVES;
        if (chave == emprestada) return orientacoes.find(chave)->second.ok;
        Devolve();
        auto it = orientacoes.find(chave);
        if (it == orientacoes.end()) {
            if (orientacoes.size() >= varredura::ORIENTACOES_MAX) orientacoes.clear();
            Orientacao o;
            o.ok = Orienta(varredura::AnguloDaChave(chave));
            o.modelo = trabalho.modelo;
            o.brutas = trabalho.brutas;
            o.limites = trabalho.limites;
            return orientacoes.emplace(chave, std::move(o)).first->second.ok;
        }
        Orientacao& o = it->second;
        Troca(o.modelo);
        emprestada = chave;
        trabalho.brutas = o.brutas;
        trabalho.limites = o.limites;
        return o.ok;
    }

    // The key whose turned section the scratch model holds, -1: none.
    int emprestada = -1;
    void Troca(ModeloSecao& m)
    {
        std::swap(trabalho.modelo.SECAOT, m.SECAOT);
        std::swap(trabalho.modelo.PASSIVA, m.PASSIVA);
        std::swap(trabalho.modelo.ATIVA, m.ATIVA);
    }
    void Devolve()
    {
        if (emprestada < 0) return;
        Troca(orientacoes.find(emprestada)->second.modelo);
        emprestada = -1;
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

    // The scan of the nearest force asked before, while a new one is made
    // and searched.
    const Tabela* semente = nullptr;

    // Where the search of the key's plane starts: the plane of the same key
    // at the seed's force, moved along its family by the force's change over
    // its slope, else partida.
    PartidaFlexao Partida(double N, int chave, const PartidaFlexao& partida) const;

    // The seed's sample of the key, when it found a plane.
    const Amostra* DaSemente(int chave) const;

    // The sample of the key from one integration, where the seed has it: see the definition.
    bool Estima(double N, double ang, const Amostra& s, Amostra& a);

    // The sample of the key, its search started from partida.
    Amostra AvaliaChave(double N, int chave, const PartidaFlexao& partida)
    {
        Amostra a;
        a.chave = chave;
        a.plano = Partida(N, chave, partida);
        const double ang = varredura::AnguloDaChave(chave % varredura::CHAVES);
        if (!OrientaChave(chave)) return a;
        const Amostra* s = DaSemente(chave);
        if (!(s && Estima(N, ang, *s, a))) a.ok = Plano(N, ang, a.MX, a.MY, a.plano);
        a.Mede();
        return a;
    }

    // The same searched from the whole bracket, as a root's trials search:
    // its rounding depends on the key and N only.
    Amostra AvaliaFria(double N, int chave)
    {
        Amostra a;
        a.chave = chave;
        const int k = varredura::NaVolta(chave);
        a.ok = OrientaChave(k) && Plano(N, varredura::AnguloDaChave(k), a.MX, a.MY, a.plano);
        a.Mede();
        return a;
    }

    Tabela& Varre(double N, double direcao);
};

} // namespace kodravin

// kodravin-lote: the analyses of the program without windows, for scripts,
// benchmarks and end-to-end checks. A project is opened as "Abrir" opens it,
// prepared as an analysis button prepares it, and one analysis runs with the
// windows' defaults; its export text goes to the output stream and the
// processing report to the error stream.
#pragma once

#include "motor/ArquivoProjeto.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kodravin::lote {

// A bad argument; the runner prints its message and ends with status 2.
class ErroArgumento : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key=value arguments after the subcommand.
class Argumentos {
public:
    // Refuses an argument without "=", an empty key, a key given twice, or a
    // key outside validas.
    Argumentos(const std::vector<std::string>& textos, const std::set<std::string>& validas);

    std::string Texto(const std::string& chave, const std::string& padrao) const;
    int Inteiro(const std::string& chave, int padrao) const;
    // Either decimal separator, as the windows' edits read; an empty value is padrao.
    double Real(const std::string& chave, double padrao) const;
    bool Booleano(const std::string& chave, bool padrao) const; // "0" or "1"
    // One of the named values.
    template <typename T>
    T Escolha(const std::string& chave, const std::map<std::string, T>& opcoes, T padrao) const
    {
        const auto v = valores_.find(chave);
        if (v == valores_.end()) return padrao;
        const auto o = opcoes.find(v->second);
        if (o == opcoes.end()) throw ErroArgumento(ValorInvalido(chave, v->second, Nomes(opcoes)));
        return o->second;
    }

private:
    template <typename T>
    static std::string Nomes(const std::map<std::string, T>& opcoes)
    {
        std::string s;
        for (const auto& [nome, valor] : opcoes) s += (s.empty() ? "" : ", ") + nome;
        return s;
    }
    static std::string ValorInvalido(const std::string& chave, const std::string& valor, const std::string& aceitos);
    std::map<std::string, std::string> valores_;
};

// The report of a run, line by line to a stream.
class RelatorioFluxo : public RelatorioProcessamento {
public:
    explicit RelatorioFluxo(std::ostream& fluxo) : fluxo_(fluxo) {}
    void EscreveAviso(const std::string& linha) override { fluxo_ << linha << '\n'; }

protected:
    int Linhas() const override { return linhas_; }
    void Acrescenta(const std::string& linha) override
    {
        fluxo_ << linha << '\n';
        ++linhas_;
    }

private:
    std::ostream& fluxo_;
    int linhas_ = 0;
};

// What a subcommand gets: the prepared state, the project as the windows hold
// it after opening, its arguments and the two streams.
struct Contexto {
    EstadoAnalise& estado;
    const DadosProjeto& dados;
    const Argumentos& argumentos;
    std::ostream& saida;
    RelatorioProcessamento& relatorio;
};

struct Subcomando {
    std::string nome;
    std::string resumo;
    // Its own keys with their help lines, beyond those of the preparation.
    std::vector<std::pair<std::string, std::string>> chaves;
    int (*executa)(Contexto& contexto);
};

// Every subcommand; a new analysis adds its entry here.
const std::vector<Subcomando>& Subcomandos();

// The keys of the settings and of the choices the project file does not store.
const std::vector<std::pair<std::string, std::string>>& ChavesPreparacao();

std::string Uso();

// The whole run: argv[1] the project, argv[2] the subcommand, then key=value.
// 0 on success, 1 when the analysis found no result for the force asked (its
// message on the error stream), 2 with a message for a bad argument.
int ExecutaLote(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros);

// The warning of a diagram of which no point was obtained.
inline const std::string AVISO_SEM_PONTOS = "Nenhum ponto do diagrama foi obtido.";

// The subcommand "mn": the moment-normal diagram; 1 when no point of it was
// obtained (the header alone is printed).
int ComandoMN(Contexto& contexto);
// "mxmy": the Mx-My interaction curve; 1 when a direction failed (the points
// found before it are printed) or no point was obtained.
int ComandoMxMy(Contexto& contexto);
// "mk": the moment-curvature diagram; 1 when the ultimate state of the force
// is not found or no point was obtained (the header alone is printed).
int ComandoMK(Contexto& contexto);
// "geral" and "pilarpadrao": the local stability of a column by the general
// method or the standard-column method; 1 when the run did not reach its end.
int ComandoGeral(Contexto& contexto);
int ComandoPilarPadrao(Contexto& contexto);

} // namespace kodravin::lote

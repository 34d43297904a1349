// What the program hands the windows that compute, instead of itself: the
// analysis state, the processing report, the busy guard, the refinement
// setting and the bar and tendon texts the last preparation read, which the
// result grids tabulate. What a window draws of an evaluation comes with the
// evaluation's result.
#pragma once

#include "Avisos.h"
#include "Execucao.h"
#include "motor/Armaduras.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <string>

class Contexto {
public:
    explicit Contexto(Ocupacao& ocupacao) : ocupacao_(ocupacao) {}
    virtual ~Contexto() = default;
    Contexto(const Contexto&) = delete;
    Contexto& operator=(const Contexto&) = delete;

    virtual kodravin::EstadoAnalise& Estado() = 0;
    // The processing log of the report window, and the window itself brought up.
    virtual kodravin::RelatorioProcessamento& Relatorio() = 0;
    virtual void MostraRelatorio() = 0;
    // The mark of a computation that lets events run, and the windows it blocks.
    Ocupacao& Execucao() { return ocupacao_; }
    bool EmExecucao() const { return ocupacao_.emExecucao; }
    // The settings' choice of the refined search for the largest moment.
    virtual bool Refinamento() const = 0;
    // The cells of the bar and tendon entry grids as the last analysis button
    // read them for its preparation, not as the grids hold them now: an edit
    // made after the preparation is not seen until the next one.
    virtual kodravin::GradeTextos TextosBarras() const = 0;
    virtual kodravin::GradeTextos TextosCabos() const = 0;

    // False from a refused preparation until an analysis button's preparation
    // succeeds: the state then no longer describes the data on screen, and no
    // analysis window evaluates anything on it.
    bool EstadoPreparado() const { return preparado_; }
    void DefineEstadoPreparado(bool preparado) { preparado_ = preparado; }
    // False once an entry window has written the state since the last
    // preparation ("Calcular Seção", a material's derivation): it then mixes
    // the new polygon or design values with the domain limits, prestrains and
    // stage I worked out for the old ones.
    virtual bool EstadoComoPreparado() const { return true; }
    // The preparation of an analysis button made again from the data on
    // screen, its messages shown; false when it is refused.
    virtual bool PreparaDeNovo() { return true; }
    // What an evaluation asks first: false, after one warning, while the state
    // is not prepared. A state written since the last preparation is prepared
    // again first, as the analysis button does, so that nothing is evaluated
    // on limits of other data. Edits that wrote nothing wait for the button.
    bool ConfereEstadoPreparado()
    {
        if (!preparado_) {
            Atencao("   Os dados foram alterados e a última preparação da análise foi recusada: corrija os dados "
                    "e pressione de novo o botão da análise.   ");
            return false;
        }
        return EstadoComoPreparado() || PreparaDeNovo();
    }

    // The token of the prepared state: it changes with every preparation
    // that read other data than the one before. A window keeps the token of
    // the preparation its results came from; a different one means they are
    // of other data, and the window runs its analysis again before it
    // evaluates anything on them. 0 is no preparation.
    unsigned long Geracao() const { return geracao_; }

    // The report's line for results a window dropped because the data they
    // came from changed.
    void ResultadosApagados(const std::string& janela, const std::string& motivo)
    {
        Relatorio().Escreve("     " + janela + ": os resultados foram apagados porque " + motivo +
                            "; o próximo cálculo da janela usa os dados atuais.");
    }

protected:
    void NovaGeracao() { ++geracao_; }

private:
    Ocupacao& ocupacao_;
    bool preparado_ = true;
    unsigned long geracao_ = 1;
};

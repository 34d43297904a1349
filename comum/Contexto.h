// What the program hands the windows that compute, instead of itself: the
// analysis state, the processing report, the busy guard, the refinement
// setting and the bar and tendon texts the last preparation read, which the
// result grids tabulate. What a window draws of an evaluation comes with the
// evaluation's result.
#pragma once

#include "Avisos.h"
#include "Execucao.h"
#include "section/modelo/Armaduras.h"
#include "section/modelo/EstadoAnalise.h"
#include "section/modelo/RelatorioProcessamento.h"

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
    // What an evaluation asks first: false, after one warning, while the state
    // is not prepared.
    bool ConfereEstadoPreparado() const
    {
        if (!preparado_)
            Atencao("   Os dados foram alterados e a última preparação da análise foi recusada: corrija os dados "
                    "e pressione de novo o botão da análise.   ");
        return preparado_;
    }

private:
    Ocupacao& ocupacao_;
    bool preparado_ = true;
};

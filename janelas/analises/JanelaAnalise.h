// What the four analysis windows share about the results they show: the
// token of the preparation those results came from, and the road by which
// they go when the data change under them.
#pragma once

#include "comum/Contexto.h"
#include "comum/Janela.h"

#include <string>

class JanelaAnalise : public Janela {
    Q_OBJECT
public:
    JanelaAnalise(const QString& nome, const QString& titulo, Contexto& contexto)
        : Janela(nome, titulo), contexto(contexto)
    {
    }

    // The token (Contexto::Geracao) of the preparation the results on view
    // came from; 0 while the window shows none.
    unsigned long GeracaoMostrada() const { return geracao_; }
    // The data the results on view came from changed: they go, and the
    // report says why. A window that shows nothing writes nothing.
    void DadosAlterados(const std::string& motivo);

protected:
    // Empties every curve, panel, grid and picture of results.
    virtual void Apaga() = 0;
    // The results just shown came from the state as prepared now.
    void Mostrados() { geracao_ = contexto.Geracao(); }
    // The results on view came from another preparation than the current
    // one (or there are none): an evaluation runs the analysis again first.
    bool DeOutrosDados() const { return geracao_ != contexto.Geracao(); }
    void Apagados() { geracao_ = 0; }

    Contexto& contexto;

private:
    unsigned long geracao_ = 0;
};

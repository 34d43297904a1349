// The processing report: the log of the runs above, their warnings below.
#pragma once

#include "comum/Janela.h"
#include "motor/RelatorioProcessamento.h"

#include <QElapsedTimer>

class QLabel;
class QPlainTextEdit;

class TForm9 : public Janela, public kodravin::RelatorioProcessamento {
    Q_OBJECT
public:
    TForm9();

    QLabel* lblTitulo;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QPlainTextEdit* Memo2;

    void EscreveAviso(const std::string& linha) override;
    // Lets pending events run once every IntervaloEventos milliseconds of
    // work: the memo repaints and input is taken while a long run goes on,
    // and a short run costs one repaint, when control goes back to the
    // event loop at its end. Every line is in the memo at once.
    void ProcessaEventos() override;
    int IntervaloEventos = 30;
    // Empties both memos.
    void Limpa();
    // Shown by a run: it comes up beside the window the user works in
    // without taking its keyboard.
    void MostraSemFoco();

protected:
    int Linhas() const override;
    void Acrescenta(const std::string& linha) override;

private:
    // Work began when a line was written with the event loop last seen idle.
    void ComecaTrabalho();
    QElapsedTimer trabalho_;
    bool voltaAgendada_ = false;
};

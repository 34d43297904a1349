// The processing report: the log of the runs above, their warnings below.
#pragma once

#include "comum/Janela.h"
#include "section/modelo/RelatorioProcessamento.h"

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
    void ProcessaEventos() override;
    // Empties both memos.
    void Limpa();

protected:
    int Linhas() const override;
    void Acrescenta(const std::string& linha) override;
};

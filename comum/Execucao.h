// A computation that lets pending events run must not be interleaved with
// another one, nor see the state it works on changed or freed under it: while
// it runs, every window but the processing report takes no input and cannot
// be closed; the report keeps repainting and scrolling. The busy cursor shows
// for as long as it runs. A run that never lets events run (most presses)
// leaves the windows enabled: greying and restoring them would repaint every
// window twice for nothing the user could have done meanwhile.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// The program's busy mark and the windows a running computation blocks.
struct Ocupacao {
    // A computation is running and letting events run (BloqueioExecucao):
    // handlers that would start another one or change the state do nothing.
    bool emExecucao = false;
    std::vector<QPointer<QWidget>> bloqueaveis;
};

class BloqueioExecucao : public QObject {
public:
    // Only the outermost block of nested ones blocks and releases.
    explicit BloqueioExecucao(Ocupacao& ocupacao);
    ~BloqueioExecucao() override;
    BloqueioExecucao(const BloqueioExecucao&) = delete;
    BloqueioExecucao& operator=(const BloqueioExecucao&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Greys the windows, once, before the first event of the run is delivered.
    void Desabilita();

    Ocupacao& ocupacao_;
    bool ativo_ = false;
    bool desabilitadas_ = false;
    struct Bloqueada {
        QPointer<QWidget> janela;
        bool habilitada = true;
    };
    std::vector<Bloqueada> janelas_;
};

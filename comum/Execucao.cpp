#include "Execucao.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

BloqueioExecucao::BloqueioExecucao(Ocupacao& ocupacao) : ocupacao_(ocupacao)
{
    if (ocupacao_.emExecucao) return;
    ativo_ = true;
    ocupacao_.emExecucao = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* janela : ocupacao_.bloqueaveis) {
        if (!janela) continue;
        janelas_.push_back({janela, true});
        janela->installEventFilter(this);
    }
    // Every event pump, the report's or a message box's loop, wakes the
    // dispatcher before it delivers anything: the user's input meets greyed windows.
    if (auto* despachante = QAbstractEventDispatcher::instance()) {
        connect(despachante, &QAbstractEventDispatcher::awake, this, &BloqueioExecucao::Desabilita);
        connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, &BloqueioExecucao::Desabilita);
    }
}

void BloqueioExecucao::Desabilita()
{
    if (desabilitadas_) return;
    desabilitadas_ = true;
    for (Bloqueada& b : janelas_) {
        if (!b.janela) continue;
        b.habilitada = b.janela->isEnabled();
        b.janela->setEnabled(false);
    }
}

BloqueioExecucao::~BloqueioExecucao()
{
    if (!ativo_) return;
    for (const Bloqueada& b : janelas_) {
        if (!b.janela) continue;
        b.janela->removeEventFilter(this);
        if (desabilitadas_) b.janela->setEnabled(b.habilitada);
    }
    ocupacao_.emExecucao = false;
    QApplication::restoreOverrideCursor();
}

bool BloqueioExecucao::eventFilter(QObject* objeto, QEvent* evento)
{
    // Closing the main window would end the program under the computation.
    if (evento->type() == QEvent::Close) {
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

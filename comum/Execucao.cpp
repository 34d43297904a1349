#include "Execucao.h"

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
        janelas_.push_back({janela, janela->isEnabled()});
        janela->setEnabled(false);
        janela->installEventFilter(this);
    }
}

BloqueioExecucao::~BloqueioExecucao()
{
    if (!ativo_) return;
    for (const Bloqueada& b : janelas_) {
        if (!b.janela) continue;
        b.janela->removeEventFilter(this);
        b.janela->setEnabled(b.habilitada);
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

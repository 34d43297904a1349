/*
 * A guard object that, while a computation runs, shows the wait cursor, disables the listed
 * windows and blocks their closing, then restores all of it when destroyed. Only the first of
 * nested guards acts: a later one finds emExecucao set and does nothing, in construction or
 * destruction.
 */
#include "Execucao.h"

#include "app/Janelas.h"
#include "app/Programa.h"

#include <QApplication>
#include <QEvent>

BloqueioExecucao::BloqueioExecucao(Programa& programa) : programa_(programa)
{
    if (programa_.emExecucao) return;
    ativo_ = true;
    programa_.emExecucao = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::initializer_list<QWidget*> janelas{
        programa_.Form1,  programa_.Form2,  programa_.Form3,  programa_.Form4,  programa_.Form5,
        programa_.Form6,  programa_.Form7,  programa_.Form8,  programa_.Form10, programa_.Form11,
        programa_.Form12, programa_.Form13};
    for (QWidget* janela : janelas) {
        if (!janela) continue;
        // The prior state is kept, so a window disabled before the run stays disabled after it.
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
    programa_.emExecucao = false;
    QApplication::restoreOverrideCursor();
}

bool BloqueioExecucao::eventFilter(QObject* objeto, QEvent* evento)
{
    // Closing the main window would end the program under the computation.
    if (evento->type() == QEvent::Close) {
        // Ignoring the event and returning true keeps the window open.
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

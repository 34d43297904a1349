#include "Janela.h"

#include <QShowEvent>

Janela::Janela(Programa& p, const QString& nome, const QString& titulo) : QWidget(nullptr, Qt::Window), programa(p)
{
    setObjectName(nome);
    setWindowTitle(titulo);
}

void Janela::Mostra()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void Janela::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A window restored from minimised arrives spontaneously; only a show by
    // the program counts as becoming visible.
    if (!evento->spontaneous()) Inicio();
}

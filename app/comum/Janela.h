// What every window of the program shares: "show" that runs the show handler
// only when a hidden window becomes visible, and "close" that only hides.
#pragma once

#include <QWidget>

class Programa;

class Janela : public QWidget {
    Q_OBJECT
public:
    Janela(Programa& programa, const QString& nome, const QString& titulo);

    // A hidden window becomes visible and runs Inicio; a visible one comes to the front.
    void Mostra();
    // Hides the window and keeps its contents.
    void Fecha() { hide(); }

protected:
    // The show handler; windows that compute on show override it.
    virtual void Inicio() {}
    void showEvent(QShowEvent* evento) override;

    Programa& programa;
};

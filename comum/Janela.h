// What every window of the program shares: "show" that runs the show handler
// only when a hidden window becomes visible, and "close" that only hides.
#pragma once

#include <QSize>
#include <QWidget>

class QScrollArea;

// Places a window's frame in the middle of the available area of its screen
// (below the top edge when it is taller than that area).
void CentraNaTela(QWidget* janela);

class Janela : public QWidget {
    Q_OBJECT
public:
    Janela(const QString& nome, const QString& titulo);

    // A hidden window becomes visible and runs Inicio; a visible one comes to the front.
    void Mostra();
    // Shows the window; one already open runs its show handler again and
    // comes to the front.
    void Recalcula();
    // Hides the window and keeps its contents.
    void Fecha() { hide(); }

    // The area that scrolls when the window is smaller than its layout; null
    // for a window of fixed size.
    QScrollArea* Rolagem() const { return rolagem_; }

protected:
    // The size the window's layout was drawn for: the window opens at that
    // size where the screen has room, smaller where it has not, can be
    // resized, and scrolls what does not fit.
    void DefineTamanho(int largura, int altura);

    // The show handler; windows that compute on show override it.
    virtual void Inicio() {}
    void showEvent(QShowEvent* evento) override;

private:
    // At the first show: the controls go into the scrolling area, the window
    // takes its default size and the middle of the screen.
    void Prepara();

    QSize tamanho_;
    QScrollArea* rolagem_ = nullptr;
    bool preparada_ = false;
};

// The section view of the analysis windows: the section chart without axes,
// with the neutral line of the state on display and its legend entry.
#pragma once

#include "comum/GraficoSecao.h"

class Contexto;
class QTableWidget;

class VistaSecao : public GraficoSecao {
    Q_OBJECT
public:
    VistaSecao(const QString& nome, QWidget* pai, int lado);

    QLineSeries* LinhaNeutra() const { return linhaNeutra_; }

    // The polygon as the section grid holds it, in a square extent, and the
    // neutral line of the state (ANGATUAL, XH) across it.
    void DesenhoSecao(Contexto& contexto);
    // The same for a state kept by the window after the engine moved on.
    void DesenhoSecao(Contexto& contexto, double ANGATUAL, double XH);
    void DesenhoAPassiva(Contexto& contexto);
    void DesenhoAAtiva(Contexto& contexto);
    // Removes the neutral line; the section stays drawn.
    void ApagaLinhaNeutra();
    // Removes everything: the section, its bars and tendons, the neutral line.
    void Apaga();

protected:
    // The polygon is painted over the series; the neutral line goes over it.
    void drawForeground(QPainter* pintor, const QRectF& area) override;

private:
    QLineSeries* linhaNeutra_;
};

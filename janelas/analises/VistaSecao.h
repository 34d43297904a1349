// The section view of the analysis windows: the section chart without axes,
// with the neutral line of the evaluation on display and its legend entry.
#pragma once

#include "calculos/Diagramas.h"
#include "comum/GraficoSecao.h"

class VistaSecao : public GraficoSecao {
    Q_OBJECT
public:
    VistaSecao(const QString& nome, QWidget* pai, int lado);

    QLineSeries* LinhaNeutra() const { return linhaNeutra_; }

    // The polygon of the section an evaluation was made on, in a square
    // extent, and the neutral line of its plane (ANGATUAL, XH) across it.
    void DesenhoSecao(const kodravin::SecaoAvaliada& secao, double ANGATUAL, double XH);
    // Its bars and its tendons.
    void DesenhoAPassiva(const kodravin::SecaoAvaliada& secao);
    void DesenhoAAtiva(const kodravin::SecaoAvaliada& secao);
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

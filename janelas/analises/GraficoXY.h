// A chart of line series over two titled value axes whose extent follows the
// points it shows, ticked and labelled as every chart is (DefineEixo).
#pragma once

#include "calculos/Exportacao.h"

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <vector>

class GraficoXY : public QChartView {
    Q_OBJECT
public:
    GraficoXY(const QString& nome, const QString& titulo, const QString& tituloX, const QString& tituloY,
              QWidget* pai = nullptr);

    // A series named as the windows name it; pontos shows circle pointers.
    QLineSeries* NovaSerie(const QString& nome, const QColor& cor, bool pontos);
    QValueAxis* EixoX() const { return eixoX_; }
    QValueAxis* EixoY() const { return eixoY_; }

    // Replaces the points of a series and fits the extent to every series.
    void Define(QLineSeries* serie, const std::vector<kodravin::PontoXY>& pontos);
    // Empties every series; the chart takes its empty extent.
    void Limpa();
    // The extent that holds every point shown, a little beyond them; the
    // empty extent when no series holds a point.
    void AjustaExtensao();
    // The extent of the chart with nothing to show (−1 to 1 unless set).
    void DefineExtensaoVazia(double xmin, double xmax, double ymin, double ymax);

private:
    QValueAxis* eixoX_;
    QValueAxis* eixoY_;
    std::vector<QLineSeries*> series_;
    double vazia_[4] = {-1, 1, -1, 1};
};

// The points of a series, as the export reads them.
std::vector<kodravin::PontoXY> PontosDe(const QXYSeries* serie);

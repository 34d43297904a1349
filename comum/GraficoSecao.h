// A chart of a cross-section: the polygon filled in silver with a 2-pixel
// contour, the passive bars as blue circles and the tendons as red circles of
// their real diameter, in data units, over a fixed extent.
#pragma once

#include "motor/Armaduras.h"

#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <vector>

struct Bolha {
    double x = 0, y = 0, raio = 0; // cm
};

class QChart;
class QTableWidget;

// Tick labels in the user's decimal form, without group separators, as the
// panels and grids beside the charts write their numbers.
void LocalizaGrafico(QChart* grafico);

// The circles of a bar or tendon entry grid: columns 3 and 4 the centre, the
// radius half the diameter of column 0 (mm), 0.5 cm for "A.Q.".
std::vector<Bolha> BolhasGrade(const kodravin::GradeTextos& grade);
std::vector<Bolha> BolhasGrade(const QTableWidget* grade);

class GraficoSecao : public QChartView {
    Q_OBJECT
public:
    explicit GraficoSecao(const QString& nome, QWidget* pai = nullptr);

    // Series by the names the windows use: Secao (the contour), AsPassiva and AsAtiva (the centres).
    QLineSeries* Secao() const { return secao_; }
    QScatterSeries* AsPassiva() const { return asPassiva_; }
    QScatterSeries* AsAtiva() const { return asAtiva_; }

    void DefinePoligono(const std::vector<QPointF>& pontos);
    void DefineBolhas(QScatterSeries* serie, const std::vector<Bolha>& bolhas);
    const std::vector<Bolha>& Bolhas(QScatterSeries* serie) const;
    // Empties the three series; the extent stays.
    void Limpa();

    void DefineExtensao(double xmin, double xmax, double ymin, double ymax);
    double XMin() const { return eixoX_->min(); }
    double XMax() const { return eixoX_->max(); }
    double YMin() const { return eixoY_->min(); }
    double YMax() const { return eixoY_->max(); }
    QValueAxis* EixoX() const { return eixoX_; }
    QValueAxis* EixoY() const { return eixoY_; }

protected:
    void drawForeground(QPainter* pintor, const QRectF& area) override;

private:
    QLineSeries* secao_;
    QScatterSeries* asPassiva_;
    QScatterSeries* asAtiva_;
    QValueAxis* eixoX_;
    QValueAxis* eixoY_;
    std::vector<Bolha> bolhasPassiva_, bolhasAtiva_;
};

/*
 * Draws a cross-section chart. A line series holds the contour and two scatter series hold the
 * centres of bars and tendons, all on two value axes. Each scatter series is paired with a vector
 * of circles, and drawForeground paints the filled polygon and the circles from them. Each radius
 * is converted from data units to pixels.
 */
#include "GraficoSecao.h"

#include "Eixos.h"

#include "GradeEntrada.h"
#include "motor/Armaduras.h"
#include "motor/Biblioteca.h"

#include <QChart>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

std::vector<Bolha> BolhasGrade(const kodravin::GradeTextos& grade)
{
    std::vector<Bolha> bolhas;
    // Row 0 holds the titles and the last row is the empty one.
    for (std::size_t i = 1; i + 1 < grade.size(); ++i) {
        const std::string& diametro = grade[i][0];
        // Millimetres over 20 give the radius in centimetres: a 20 mm bar has a 1 cm radius.
        const double raio = diametro == kodravin::TEXTO_AREA_INFORMADA ? 0.5 : kodravin::VERIFICAFORMATO(diametro) / 20;
        bolhas.push_back({kodravin::VERIFICAFORMATO(grade[i][3]), kodravin::VERIFICAFORMATO(grade[i][4]), raio});
    }
    return bolhas;
}

std::vector<Bolha> BolhasGrade(const QTableWidget* grade) { return BolhasGrade(TextosGrade(grade)); }

void LocalizaGrafico(QChart* grafico)
{
    QLocale local;
    // Without group separators 1000 is labelled with no thousands mark.
    local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
    grafico->setLocale(local);
    grafico->setLocalizeNumbers(true);
}

GraficoSecao::GraficoSecao(const QString& nome, QWidget* pai) : QChartView(pai)
{
    setObjectName(nome);
    auto* grafico = new QChart;
    grafico->legend()->hide();
    LocalizaGrafico(grafico);
    setChart(grafico);
    setRenderHint(QPainter::Antialiasing);

    secao_ = new QLineSeries;
    secao_->setObjectName("Secao");
    secao_->setPen(QPen(Qt::black, 2));
    asPassiva_ = new QScatterSeries;
    asPassiva_->setObjectName("AsPassiva");
    asAtiva_ = new QScatterSeries;
    asAtiva_->setObjectName("AsAtiva");
    for (auto* s : {asPassiva_, asAtiva_}) {
        // The centres only hold the data; the circles are painted to scale in the foreground.
        s->setMarkerSize(1);
        s->setPen(Qt::NoPen);
        s->setBrush(Qt::NoBrush);
    }
    grafico->addSeries(secao_);
    grafico->addSeries(asPassiva_);
    grafico->addSeries(asAtiva_);

    eixoX_ = new QValueAxis;
    eixoX_->setObjectName("EixoX");
    eixoY_ = new QValueAxis;
    eixoY_->setObjectName("EixoY");
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    // Each series is attached after both it and the axes belong to the chart.
    for (auto* s : std::initializer_list<QXYSeries*>{secao_, asPassiva_, asAtiva_}) {
        s->attachAxis(eixoX_);
        s->attachAxis(eixoY_);
    }
    DefineExtensao(-10, 10, -10, 10);
}

void GraficoSecao::DefinePoligono(const std::vector<QPointF>& pontos)
{
    QList<QPointF> lista(pontos.begin(), pontos.end());
    secao_->replace(lista);
    viewport()->update();
}

void GraficoSecao::DefineBolhas(QScatterSeries* serie, const std::vector<Bolha>& bolhas)
{
    QList<QPointF> centros;
    for (const auto& b : bolhas) centros.append(QPointF(b.x, b.y));
    serie->replace(centros);
    (serie == asPassiva_ ? bolhasPassiva_ : bolhasAtiva_) = bolhas;
    viewport()->update();
}

const std::vector<Bolha>& GraficoSecao::Bolhas(QScatterSeries* serie) const
{
    return serie == asPassiva_ ? bolhasPassiva_ : bolhasAtiva_;
}

void GraficoSecao::Limpa()
{
    // clear() does not repaint; the DefineBolhas calls that follow do.
    secao_->clear();
    DefineBolhas(asPassiva_, {});
    DefineBolhas(asAtiva_, {});
}

void GraficoSecao::DefineExtensao(double xmin, double xmax, double ymin, double ymax)
{
    // A pair that is not a finite, ordered span keeps the bounds shown.
    if (std::isfinite(ymin) && std::isfinite(ymax) && ymin < ymax) DefineEixo(eixoY_, ymin, ymax, 5);
    // Each axis is checked alone, so a bad x pair still lets a good y pair apply.
    if (std::isfinite(xmin) && std::isfinite(xmax) && xmin < xmax) DefineEixo(eixoX_, xmin, xmax, 5);
    viewport()->update();
}

void GraficoSecao::drawForeground(QPainter* pintor, const QRectF& area)
{
    // Painting after the base puts the polygon and circles above the series, and the clip keeps
    // them off the axes.
    QChartView::drawForeground(pintor, area);
    QChart* g = chart();
    pintor->save();
    pintor->setClipRect(g->plotArea());
    pintor->setRenderHint(QPainter::Antialiasing);
    const auto pontos = secao_->points();
    // A contour needs two points; drawPolygon closes it without repeating the first.
    if (pontos.size() >= 2) {
        QPolygonF poligono;
        for (const auto& p : pontos) poligono << g->mapToPosition(p, secao_);
        QColor prata(192, 192, 192);
        pintor->setBrush(prata);
        pintor->setPen(QPen(Qt::black, 2));
        pintor->drawPolygon(poligono);
    }
    const auto desenha = [&](const std::vector<Bolha>& bolhas, const QColor& cor, QScatterSeries* serie) {
        pintor->setPen(QPen(cor.darker(), 2));
        pintor->setBrush(cor);
        for (const auto& b : bolhas) {
            const QPointF c = g->mapToPosition(QPointF(b.x, b.y), serie);
            const QPointF borda = g->mapToPosition(QPointF(b.x + b.raio, b.y), serie);
            // Pixels per centimetre come from the x scale only: with 20 cm over 400 pixels, a 1 cm
            // radius is 20 pixels. The 2-pixel floor keeps small bars visible.
            const double r = std::max(2.0, std::abs(borda.x() - c.x()));
            pintor->drawEllipse(c, r, r);
        }
    };
    // Tendons are painted last, over any bar they overlap.
    desenha(bolhasPassiva_, QColor(0, 0, 255), asPassiva_);
    desenha(bolhasAtiva_, QColor(255, 0, 0), asAtiva_);
    pintor->restore();
}

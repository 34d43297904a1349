/*
 * Draws a section in a square chart with its neutral line on top, for the analysis windows. The
 * constructor adds a red neutral-line series to the inherited chart, hides both axes and every
 * legend entry but that line's, and fixes a square plot area with the legend below it.
 * DesenhoSecao sets the polygon, a square extent and the line's two ends in that extent. The bar
 * and tendon methods turn the section's circles into bubbles, and drawForeground paints the line
 * last.
 */
#include "VistaSecao.h"

#include "calculos/PainelResultados.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>

VistaSecao::VistaSecao(const QString& nome, QWidget* pai, int lado) : GraficoSecao(nome, pai)
{
    QChart* g = chart();
    linhaNeutra_ = new QLineSeries;
    linhaNeutra_->setObjectName("LinhaNeutra");
    linhaNeutra_->setName("Linha Neutra");
    linhaNeutra_->setPen(QPen(Qt::red, 2));
    g->addSeries(linhaNeutra_);
    linhaNeutra_->attachAxis(EixoX());
    linhaNeutra_->attachAxis(EixoY());
    EixoX()->setVisible(false);
    EixoY()->setVisible(false);
    g->legend()->show();
    // Only the neutral line keeps its legend entry; the series the chart already holds are hidden
    // from the legend.
    for (QLegendMarker* m : g->legend()->markers())
        if (m->series() != linhaNeutra_) m->setVisible(false);
    // The view only shows: no zoom, no selection, no mouse.
    setInteractive(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A square plot area over a square extent keeps both scales equal.
    setFixedSize(lado, lado + 34);
    g->setMargins(QMargins(0, 0, 0, 0));
    // The chart keeps a fixed plot area; its own background would not follow the view's size.
    g->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    // With lado 340 the view is 340 by 374: the plot square runs from 10 to 330, and the legend,
    // 140 wide from x 100, runs from y 336 to 368.
    g->setPlotArea(QRectF(10, 10, lado - 20, lado - 20));
    // Laid out freely, the legend would take the square's room: it sits below it, centred.
    g->legend()->detachFromChart();
    g->legend()->setGeometry(QRectF(lado / 2.0 - 70, lado - 4, 140, 32));
}

namespace {

std::vector<Bolha> BolhasDe(const std::vector<kodravin::CirculoSecao>& circulos)
{
    std::vector<Bolha> b;
    for (const auto& c : circulos) b.push_back({c.x, c.y, c.raio});
    return b;
}

} // namespace

void VistaSecao::DesenhoSecao(const kodravin::SecaoAvaliada& secao, double ANGATUAL, double XH)
{
    std::vector<QPointF> pontos;
    for (const auto& p : secao.poligono) pontos.emplace_back(p.x, p.y);
    DefinePoligono(pontos);
    kodravin::ExtensaoVista ext = kodravin::ExtensaoQuadrada(secao.poligono, {XMin(), XMax(), YMin(), YMax()});
    // The line is computed for the same square extent the axes get on the next line, so its two
    // ends fall in the coordinates shown.
    const auto linha = kodravin::LinhaNeutraVista(secao.poligono, ANGATUAL, XH, ext);
    DefineExtensao(ext.xmin, ext.xmax, ext.ymin, ext.ymax);
    linhaNeutra_->replace(QList<QPointF>{QPointF(linha[0].x, linha[0].y), QPointF(linha[1].x, linha[1].y)});
}

void VistaSecao::DesenhoAPassiva(const kodravin::SecaoAvaliada& secao)
{
    DefineBolhas(AsPassiva(), BolhasDe(secao.barras));
}

void VistaSecao::DesenhoAAtiva(const kodravin::SecaoAvaliada& secao) { DefineBolhas(AsAtiva(), BolhasDe(secao.cabos)); }

void VistaSecao::ApagaLinhaNeutra()
{
    linhaNeutra_->clear();
    viewport()->update();
}

void VistaSecao::Apaga()
{
    Limpa();
    ApagaLinhaNeutra();
}

void VistaSecao::drawForeground(QPainter* pintor, const QRectF& area)
{
    GraficoSecao::drawForeground(pintor, area);
    // Fewer than two points, as after ApagaLinhaNeutra, paint nothing.
    if (linhaNeutra_->count() < 2) return;
    QChart* g = chart();
    pintor->save();
    // The clip keeps a line that runs past the extent inside the plot square.
    pintor->setClipRect(g->plotArea());
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(linhaNeutra_->pen());
    pintor->drawLine(g->mapToPosition(linhaNeutra_->at(0), linhaNeutra_),
                     g->mapToPosition(linhaNeutra_->at(1), linhaNeutra_));
    pintor->restore();
}

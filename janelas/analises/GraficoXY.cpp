#include "GraficoXY.h"

#include "comum/Eixos.h"
#include "comum/GraficoSecao.h"

#include <QChart>

#include <algorithm>
#include <cmath>
#include <limits>

GraficoXY::GraficoXY(const QString& nome, const QString& titulo, const QString& tituloX, const QString& tituloY,
                     QWidget* pai)
    : QChartView(pai)
{
    setObjectName(nome);
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setTitle(titulo);
    grafico->setMargins(QMargins(4, 4, 8, 4));
    LocalizaGrafico(grafico);
    setChart(grafico);
    setRenderHint(QPainter::Antialiasing);
    eixoX_ = new QValueAxis;
    eixoX_->setObjectName("EixoX");
    eixoX_->setTitleText(tituloX);
    eixoY_ = new QValueAxis;
    eixoY_->setObjectName("EixoY");
    eixoY_->setTitleText(tituloY);
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    DefineEixo(eixoY_, -1, 1);
    DefineEixo(eixoX_, -1, 1);
}

QLineSeries* GraficoXY::NovaSerie(const QString& nome, const QColor& cor, bool pontos)
{
    auto* s = new QLineSeries;
    s->setObjectName(nome);
    s->setName(nome);
    s->setPen(QPen(cor, 2));
    if (pontos) {
        s->setPointsVisible(true);
        s->setMarkerSize(6);
    }
    chart()->addSeries(s);
    s->attachAxis(eixoX_);
    s->attachAxis(eixoY_);
    series_.push_back(s);
    return s;
}

void GraficoXY::Define(QLineSeries* serie, const std::vector<kodravin::PontoXY>& pontos)
{
    QList<QPointF> lista;
    lista.reserve(static_cast<qsizetype>(pontos.size()));
    for (const auto& p : pontos)
        // A value that is not finite cannot be drawn; it stays in the results.
        if (std::isfinite(p.x) && std::isfinite(p.y)) lista.append(QPointF(p.x, p.y));
    serie->replace(lista);
    AjustaExtensao();
}

void GraficoXY::Limpa()
{
    for (auto* s : series_) s->clear();
    AjustaExtensao();
}

void GraficoXY::DefineExtensaoVazia(double xmin, double xmax, double ymin, double ymax)
{
    vazia_[0] = xmin;
    vazia_[1] = xmax;
    vazia_[2] = ymin;
    vazia_[3] = ymax;
    AjustaExtensao();
}

void GraficoXY::AjustaExtensao()
{
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const auto* s : series_)
        for (const QPointF& p : s->points()) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    if (x0 > x1) {
        // Nothing drawn: no extent of points that are gone.
        DefineEixo(eixoY_, vazia_[2], vazia_[3]);
        DefineEixo(eixoX_, vazia_[0], vazia_[1]);
        return;
    }
    auto abre = [](double& a, double& b) {
        // A single value or a flat curve still needs an extent around it.
        const double folga = b > a ? 0.05 * (b - a) : std::max(1.0, 0.05 * std::fabs(a));
        a -= folga;
        b += folga;
    };
    abre(x0, x1);
    abre(y0, y1);
    // Values beyond what a double spans from end to end keep the extent shown.
    if (!std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return;
    // The vertical axis first: the width of its labels leaves the bottom one its room.
    DefineEixo(eixoY_, y0, y1);
    DefineEixo(eixoX_, x0, x1);
}

std::vector<kodravin::PontoXY> PontosDe(const QXYSeries* serie)
{
    std::vector<kodravin::PontoXY> p;
    for (const QPointF& q : serie->points()) p.push_back({q.x(), q.y()});
    return p;
}

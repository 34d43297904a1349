#include "GraficoXY.h"

#include "comum/GraficoSecao.h"

#include <QChart>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Widens [a, b] to ten intervals of a round step (1, 2, 2.5 or 5 times a power
// of ten), so that the ticks of the bottom axis carry short labels.
void DezIntervalos(double& a, double& b)
{
    const double bruto = (b - a) / 10;
    double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        for (double f : {1.0, 2.0, 2.5, 5.0}) {
            const double passo = f * potencia;
            if (passo < bruto) continue;
            // The spare room is shared by both ends, so a curve round the origin stays centred.
            for (double inicio : {std::round(((a + b) / 2 - 5 * passo) / passo) * passo, std::floor(a / passo) * passo}) {
                if (inicio <= a && inicio + 10 * passo >= b) {
                    a = inicio;
                    b = inicio + 10 * passo;
                    return;
                }
            }
        }
        potencia *= 10;
    }
}

} // namespace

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
    eixoX_->setTickCount(11);
    eixoX_->setLabelFormat("%.3g");
    eixoY_ = new QValueAxis;
    eixoY_->setObjectName("EixoY");
    eixoY_->setTitleText(tituloY);
    eixoY_->setLabelFormat("%.4g");
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    eixoX_->setRange(-1, 1);
    eixoY_->setRange(-1, 1);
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
        eixoX_->setRange(vazia_[0], vazia_[1]);
        eixoY_->setRange(vazia_[2], vazia_[3]);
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
    DezIntervalos(x0, x1);
    eixoX_->setRange(x0, x1);
    // Qt's nice numbers start from the count of ticks shown: from the same
    // five every time, the ticks follow the curve, not the runs before it,
    // whose counts would otherwise grow run after run.
    eixoY_->setTickCount(5);
    eixoY_->setRange(y0, y1);
    // They also count the ticks in an int from the ends over the step: a span
    // tiny beside its magnitude would overflow it. Such a span keeps the five.
    if ((y1 - y0) * 1e6 > std::max(std::fabs(y0), std::fabs(y1))) eixoY_->applyNiceNumbers();
}

std::vector<kodravin::PontoXY> PontosDe(const QXYSeries* serie)
{
    std::vector<kodravin::PontoXY> p;
    for (const QPointF& q : serie->points()) p.push_back({q.x(), q.y()});
    return p;
}

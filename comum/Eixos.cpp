#include "Eixos.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QChart* GraficoDe(const QValueAxis* eixo)
{
    for (QObject* o = eixo->parent(); o; o = o->parent())
        if (auto* g = qobject_cast<QChart*>(o)) return g;
    return nullptr;
}

QLocale LocalDe(const QChart* g) { return g && g->localizeNumbers() ? g->locale() : QLocale::c(); }

// The widest label a vertical axis shows now, from the values at its ends in its format.
double LarguraRotulos(const QValueAxis* eixo, const QLocale& local)
{
    const QString formato = eixo->labelFormat();
    const QFontMetricsF medida(eixo->labelsFont());
    double largura = 0;
    for (double v : {eixo->min(), eixo->max()}) {
        const QString texto = formato.endsWith('f') ? local.toString(v, 'f', formato.mid(2).chopped(1).toInt())
                                                     : local.toString(v, 'g', 6);
        largura = std::max(largura, medida.horizontalAdvance(texto));
    }
    return largura;
}

// The pixels along the axis. The chart's plot area is laid out only when it
// is painted; its view's size, less the room the titles and the vertical
// axis's labels take around the plot, is known as soon as the window is
// built. The vertical axis is given its range first.
double Comprimento(const QValueAxis* eixo)
{
    const bool horizontal = eixo->orientation() == Qt::Horizontal;
    const QChart* g = GraficoDe(eixo);
    QSizeF tamanho(600, 600);
    if (g && g->scene() && !g->scene()->views().isEmpty()) tamanho = g->scene()->views().front()->size();
    else if (g && g->size().width() >= 1) tamanho = g->size();
    // Margins, the axis titles and the half label past each end of the plot.
    constexpr double AO_LADO = 110, ACIMA_ABAIXO = 100;
    double rotulos = 40;
    if (g && horizontal) {
        rotulos = 0;
        for (const QAbstractAxis* a : g->axes(Qt::Vertical))
            if (const auto* v = qobject_cast<const QValueAxis*>(a); v && v->isVisible())
                rotulos = std::max(rotulos, LarguraRotulos(v, LocalDe(g)));
    }
    return std::max(40.0, horizontal ? tamanho.width() - AO_LADO - rotulos : tamanho.height() - ACIMA_ABAIXO);
}

int Casas(double passo)
{
    // Decimals of the step, with a little slack for its binary form (0.1 is 0.1000…0055).
    int casas = 0;
    while (casas < 10 && std::fabs(passo * std::pow(10.0, casas) - std::round(passo * std::pow(10.0, casas))) >
                             1e-9 * passo * std::pow(10.0, casas))
        ++casas;
    return casas;
}

// Whether the labels of the ticks at passo through 0 fit side by side along the axis.
bool Cabem(const QValueAxis* eixo, double minimo, double maximo, double passo)
{
    const double primeiro = std::ceil(minimo / passo - 1e-9), ultimo = std::floor(maximo / passo + 1e-9);
    const double marcas = ultimo - primeiro + 1;
    if (marcas <= 1) return true;
    const QFontMetricsF medida(eixo->labelsFont());
    // Qt gives each label the length over the count of ticks, less its
    // padding and the text item's margins; neighbours lie a step apart.
    const double comprimento = Comprimento(eixo);
    const double espaco = comprimento / marcas, vizinhos = comprimento * passo / (maximo - minimo);
    if (eixo->orientation() == Qt::Vertical) return medida.height() + 10 <= std::min(espaco, vizinhos);
    const QChart* g = GraficoDe(eixo);
    const QLocale local = LocalDe(g);
    const int casas = Casas(passo);
    double largura = 0;
    for (double k = primeiro; k <= ultimo; ++k)
        largura = std::max(largura, medida.horizontalAdvance(local.toString(k * passo, 'f', casas)));
    return largura + 10 <= espaco && largura + 6 <= vizinhos;
}

} // namespace

double PassoRedondo(double amplitude, int n)
{
    const double bruto = std::fabs(amplitude) / n;
    if (!(bruto > 0) || !std::isfinite(bruto)) return 1;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    const double r = bruto / potencia;
    const double fator = r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10;
    return fator * potencia;
}

QString FormatoRotulos(double passo)
{
    if (!(passo > 0) || !std::isfinite(passo)) return "%g";
    return QString("%.%1f").arg(Casas(passo));
}

void DefineEixo(QValueAxis* eixo, double minimo, double maximo, int n)
{
    // An empty or undefined span would leave the axis without a range.
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) minimo = -1, maximo = 1;
    if (minimo > maximo) std::swap(minimo, maximo);
    if (minimo == maximo) {
        // A flat curve far from 0 still needs a span its doubles can tell apart.
        const double folga = std::max(1.0, 1e-6 * std::fabs(minimo));
        minimo -= folga;
        maximo += folga;
    }
    n = std::max(n, 1);
    const double amplitude = maximo - minimo;
    double passo = PassoRedondo(amplitude, n);
    const double grandeza = std::max(std::fabs(minimo), std::fabs(maximo));
    // Qt lays out a tick at every step from the anchor through the range as
    // soon as either changes. While the range and the step change the axis
    // keeps a fixed count of ticks, so no intermediate pair (a large new range
    // over the small old step) lays out thousands of ticks and their labels.
    eixo->setTickType(QValueAxis::TicksFixed);
    if (eixo->tickCount() > n + 1) eixo->setTickCount(n + 1);
    eixo->setRange(minimo, maximo);
    const bool passoValido = std::isfinite(amplitude) && passo > 0 && std::isfinite(passo) &&
                             amplitude / passo <= 2.0 * n && passo > 1e-12 * grandeza;
    if (!passoValido) {
        // A span too wide for a double or too narrow for its magnitude: evenly
        // spaced ticks, written in full.
        eixo->setTickCount(n + 1);
        eixo->setLabelFormat("%.6g");
        return;
    }
    // Long labels (a pier's kN, a millimetre's tenth-thousandths) take a
    // longer step rather than be cut.
    for (int k = n - 1; k >= 1 && !Cabem(eixo, minimo, maximo, passo); --k) passo = PassoRedondo(amplitude, k);
    // Qt may leave out a tick that falls on an end.
    if (std::floor(maximo / passo - 1e-6) - std::ceil(minimo / passo + 1e-6) < 1) {
        // Room for one round tick at most: the two ends, with the decimals
        // that tell them apart, give the scale instead.
        eixo->setTickCount(2);
        eixo->setLabelFormat(FormatoRotulos(PassoRedondo(amplitude, 10)));
        return;
    }
    // Qt reaches each tick by adding the step to the first: zero would come out
    // a hair below it and read "-0,00". An anchor a hair above zero keeps
    // every tick where it is to the eye and on its side of zero, but drops a
    // tick on the upper end (the 10 of an empty chart). Whole steps add up
    // exactly, and a range from zero starts at zero itself: those anchor at 0.
    const bool exato = minimo == 0 || (passo == std::round(passo) && grandeza < 0x1p52);
    eixo->setTickAnchor(exato ? 0 : 1e-9 * passo);
    eixo->setTickInterval(passo);
    eixo->setLabelFormat(FormatoRotulos(passo));
    eixo->setTickType(QValueAxis::TicksDynamic);
}

/*
 * Paints schematic stress–strain diagrams of the material laws: each law type maps to a Figura,
 * which is a curve over a unit box plus marks that name its characteristic points. paintEvent
 * scales the unit box into the widget, samples the curve, breaks the line wherever the curve gives
 * NaN, and then draws dashed guides and labels for the marks. The shapes are fixed illustrations
 * and do not depend on any typed values.
 */
#include "DesenhoLei.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct Marca {
    double x, y;        // in the unit box: x strain, y stress
    QString texto;
    bool noEixoX;       // the name goes under the strain axis, else left of the stress axis
};

struct Figura {
    std::function<double(double)> curva; // unit strain 0 … 1 → unit stress, NaN: no point
    std::vector<Marca> marcas;
    QString eixoX, eixoY;
};

Figura FiguraDe(DesenhoLei::Tipo tipo)
{
    using T = DesenhoLei::Tipo;
    const double e2 = 0.55; // εc2 as a fraction of the drawn strain range
    // The parabola reaches 1 at x = e2 with zero slope. For example, x = 0.275 gives n = 0.5 and a
    // stress of 1 - 0.25 = 0.75.
    const auto parabola = [e2](double x) {
        const double n = x / e2;
        return 2 * n - n * n;
    };
    switch (tipo) {
    case T::Parabola:
        return {parabola,
                {{e2, 1, "εc2", true}, {e2, 1, "α·fcd", false}}, "εc", "σc"};
    case T::ParabolaDupla:
        // Past the peak, the curve falls quadratically to 1 - 0.45 = 0.55 at x = 1, which is the
        // height of the εcu and β·fcd marks.
        return {[=](double x) {
                    if (x <= e2) return parabola(x);
                    const double t = (x - e2) / (1 - e2);
                    return 1 - 0.45 * t * t;
                },
                {{e2, 1, "εc2", true}, {1, 0.55, "εcu", true}, {e2, 1, "α·fcd", false}, {1, 0.55, "β·fcd", false}},
                "εc", "σc"};
    case T::ParabolaRetangulo:
        return {[=](double x) { return x <= e2 ? parabola(x) : 1.0; },
                {{e2, 1, "εc2", true}, {1, 1, "εcu", true}, {e2, 1, "α·fcd", false}}, "εc", "σc"};
    case T::Eurocodigo2:
        // With k = 2.2, the curve peaks at 1 when n = 1. At x = 1 (n ≈ 1.818) it has fallen to
        // about 0.51, and the εcu mark sits on the axis at y 0.
        return {[=](double x) {
                    const double k = 2.2, n = x / e2;
                    return (k * n - n * n) / (1 + (k - 2) * n);
                },
                {{e2, 1, "εc2", true}, {1, 0, "εcu", true}, {e2, 1, "α·fcd", false}}, "εc", "σc"};
    case T::TracaoLinear:
    case T::TracaoPotencial:
    case T::TracaoElastoPlastica: {
        const double ey = 0.25;
        const double p = tipo == T::TracaoLinear ? 1.0 : 0.31;
        const bool plastico = tipo == T::TracaoElastoPlastica;
        // The curve rises linearly to 1 at ey and then falls to 0 at 0.95. With p = 1 the fall is
        // a straight line; with p = 0.31, x = 0.6 gives 1 - 0.5^0.31 ≈ 0.19. The elasto-plastic
        // law stays at 1 instead. Past 0.95 every tension curve returns NaN, so its line stops
        // there.
        return {[=](double x) {
                    if (x <= ey) return x / ey;
                    if (x > 0.95) return std::nan("");
                    return plastico ? 1.0 : 1 - std::pow((x - ey) / (0.95 - ey), p);
                },
                {{ey, 1, "εyt", true}, {0.95, 0, "εut", true}, {ey, 1, "α·fctd", false}}, "εt", "σt"};
    }
    case T::AcoPassivo:
        return {[](double x) { return x <= 0.3 ? x / 0.3 : 1.0; },
                {{0.3, 1, "εyd", true}, {0.3, 1, "fyd", false}}, "εs", "σs"};
    case T::AcoAtivo:
        // The curve climbs to 0.75 at x = 0.3, then follows a second straight line up to 1 at x =
        // 1.
        return {[](double x) { return x <= 0.3 ? 0.75 * x / 0.3 : 0.75 + 0.25 * (x - 0.3) / 0.7; },
                {{0.3, 0.75, "εpyd", true}, {1, 1, "εpud", true}, {0.3, 0.75, "fpyd", false}, {1, 1, "fptd", false}},
                "εp", "σp"};
    }
    return {};
}

} // namespace

DesenhoLei::DesenhoLei(Tipo tipo, const QString& nome, QWidget* pai) : QWidget(pai), tipo_(tipo)
{
    setObjectName(nome);
}

void DesenhoLei::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const Figura f = FiguraDe(tipo_);
    QFont fonte = font();
    fonte.setPointSizeF(fonte.pointSizeF() * 0.85);
    p.setFont(fonte);
    const QFontMetrics m(fonte);
    // Room for the stress names on the left and the strain names below.
    const double esquerda = m.horizontalAdvance("α·fctd") + 10, direita = 6, topo = 6, base = m.height() + 12;
    // The axes run a little beyond the unit box, to 1.08 and 1.12.
    const double largura = (width() - esquerda - direita) / 1.08, altura = (height() - topo - base) / 1.12;
    // Y is flipped, so stress 0 lands at the bottom of the plot and 1.12 at the top margin.
    const auto ponto = [&](double x, double y) { return QPointF(esquerda + x * largura, topo + (1.12 - y) * altura); };

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(ponto(0, 0), ponto(1.08, 0));
    p.drawLine(ponto(0, 0), ponto(0, 1.12));
    p.drawText(ponto(1.08, 0) + QPointF(-m.horizontalAdvance(f.eixoX), -4), f.eixoX);
    p.drawText(ponto(0, 1.12) + QPointF(4, m.ascent() / 2.0), f.eixoY);

    QPainterPath caminho;
    bool aberto = false;
    // 201 samples cover 0 to 1. A NaN ends the current subpath, and the next valid sample starts a
    // new one with moveTo.
    for (int i = 0; i <= 200; ++i) {
        const double x = i / 200.0, y = f.curva(x);
        if (std::isnan(y)) {
            aberto = false;
            continue;
        }
        if (aberto) caminho.lineTo(ponto(x, y));
        else caminho.moveTo(ponto(x, y));
        aberto = true;
    }
    p.setPen(QPen(QColor(0, 0, 170), 2));
    p.drawPath(caminho);

    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    for (const Marca& marca : f.marcas) {
        // Strain marks drop a guide to the axis only when they are above it, so points on the
        // axis, such as Eurocode 2's εcu, get no line. Stress marks draw a guide across to the
        // stress axis.
        if (marca.noEixoX && marca.y > 0) p.drawLine(ponto(marca.x, marca.y), ponto(marca.x, 0));
        if (!marca.noEixoX) p.drawLine(ponto(marca.x, marca.y), ponto(0, marca.y));
    }
    p.setPen(Qt::black);
    for (const Marca& marca : f.marcas) {
        if (marca.noEixoX) {
            const double w = m.horizontalAdvance(marca.texto);
            // Strain names are centred under their point; stress names end 4 pixels left of the
            // stress axis.
            p.drawText(ponto(marca.x, 0) + QPointF(-w / 2, m.height() + 2), marca.texto);
        } else {
            const double w = m.horizontalAdvance(marca.texto);
            p.drawText(ponto(0, marca.y) + QPointF(-w - 4, m.ascent() / 2.0 - 1), marca.texto);
        }
    }
}

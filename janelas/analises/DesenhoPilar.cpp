/*
 * Paints a schematic column on a white widget, scaled from the widget's current size on each
 * paint. A bottom pin with a roller at the head, or a clamped foot, is chosen by the end condition
 * given at construction. The load arrow, the length dimension and the first-order moment trapezoid
 * are drawn in the same way for both.
 */
#include "DesenhoPilar.h"

#include <QPainter>
#include <QPainterPath>

DesenhoPilar::DesenhoPilar(const QString& nome, kodravin::CondicaoContorno contorno, QWidget* pai)
    : QWidget(pai), contorno_(contorno)
{
    setObjectName(nome);
}

namespace {

void Seta(QPainter& p, QPointF de, QPointF ate)
{
    p.drawLine(de, ate);
    // d is the unit direction of the stroke and n its normal. The arrowhead reaches 9 px back from
    // the tip and 4 px to each side.
    const QPointF d = (ate - de) / std::hypot(ate.x() - de.x(), ate.y() - de.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath ponta;
    ponta.moveTo(ate);
    ponta.lineTo(ate - 9 * d + 4 * n);
    ponta.lineTo(ate - 9 * d - 4 * n);
    ponta.closeSubpath();
    p.fillPath(ponta, p.pen().color());
}

// A pin: a triangle under (or over) the point with a hatched ground line.
void Apoio(QPainter& p, QPointF ponto, int sentido)
{
    // sentido 1 draws the pin below the point and -1 draws it above. The hatch makes six strokes,
    // at i = -16, -10, ..., 14.
    const double a = 14 * sentido;
    QPolygonF t{ponto, ponto + QPointF(-10, a), ponto + QPointF(10, a)};
    p.drawPolygon(t);
    const double y = ponto.y() + a;
    p.drawLine(QPointF(ponto.x() - 16, y), QPointF(ponto.x() + 16, y));
    for (int i = -16; i < 16; i += 6) p.drawLine(QPointF(ponto.x() + i, y), QPointF(ponto.x() + i + 5, y + 5 * sentido));
}

} // namespace

void DesenhoPilar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double w = width(), h = height();
    // Example: a 300 × 400 widget puts the column's axis at x = 114 and runs it from y = 44 to y =
    // 366.
    const double xc = w * 0.38, topo = 44, base = h - 34;
    QFont fonte = font();
    fonte.setBold(true);
    p.setFont(fonte);

    // The column.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(xc - 6, topo, 12, base - topo));
    p.setBrush(Qt::NoBrush);

    // Any other condition gets the clamped foot, and nothing is drawn at the head.
    if (contorno_ == kodravin::CondicaoContorno::BiApoiado) {
        Apoio(p, QPointF(xc, base), 1);
        // The head is held sideways only: a roller beside it.
        p.drawLine(QPointF(xc + 6, topo + 8), QPointF(xc + 22, topo + 8));
        p.drawEllipse(QPointF(xc + 26, topo + 8), 4, 4);
        p.drawLine(QPointF(xc + 30, topo - 4), QPointF(xc + 30, topo + 20));
    } else {
        // Clamped foot: a hatched block.
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(xc - 24, base, 48, 10));
        p.setBrush(Qt::NoBrush);
        for (int i = -24; i < 24; i += 6)
            p.drawLine(QPointF(xc + i, base + 10), QPointF(xc + i + 6, base + 18));
    }

    // The normal force on the head.
    p.setPen(QPen(Qt::red, 2));
    Seta(p, QPointF(xc, 6), QPointF(xc, topo - 2));
    p.drawText(QPointF(xc + 8, 20), "N");

    // The length beside the column.
    p.setPen(QPen(Qt::darkGray, 1));
    const double xl = xc - 34;
    // Two arrows from the midpoint, one to each end, form the dimension line.
    Seta(p, QPointF(xl, (topo + base) / 2), QPointF(xl, topo));
    Seta(p, QPointF(xl, (topo + base) / 2), QPointF(xl, base));
    p.setPen(Qt::black);
    p.drawText(QPointF(xl - 16, (topo + base) / 2 + 5), "L");

    // The first-order moments, linear from M0 at the foot to Mn at the head.
    const double xm = w * 0.56, mn = 0.26 * w, m0 = 0.16 * w;
    QPolygonF diagrama{QPointF(xm, base), QPointF(xm + m0, base), QPointF(xm + mn, topo), QPointF(xm, topo)};
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(QColor(170, 200, 255, 160));
    p.drawPolygon(diagrama);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(QPointF(xm + m0 + 4, base - 2), "M0");
    p.drawText(QPointF(xm + mn + 4, topo + 12), "Mn");
}

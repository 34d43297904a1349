/*
 * Places small symbol labels beside captions, on the same parent, measured with the caption's own
 * font. A symbol goes over a caption's leading spaces, and an exponent goes after a given start of
 * a caption's text.
 */
#include "Simbolos.h"

#include <QFontMetrics>

QLabel* SimboloSobreBrancos(QLabel* rotulo, const QString& nome, const QString& simbolo)
{
    QWidget* pai = rotulo->parentWidget();
    auto* s = new QLabel(simbolo, pai);
    s->setObjectName(nome);
    const QFontMetrics m(rotulo->font());
    const QString texto = rotulo->text();
    int brancos = 0;
    while (brancos < texto.size() && texto[brancos] == ' ') ++brancos;
    // Example: if the leading spaces are 6 px wide and the symbol is 9 px (10 with its 1 px gap),
    // d is 4. The caption moves 4 px right and narrows by 4, and the symbol takes the caption's
    // old x.
    const int espaco = m.horizontalAdvance(QString(brancos, ' '));
    const int largura = m.horizontalAdvance(simbolo) + 1;
    if (largura > espaco) {
        const int d = largura - espaco;
        rotulo->setGeometry(rotulo->x() + d, rotulo->y(), rotulo->width() - d, rotulo->height());
        s->setGeometry(rotulo->x() - d, rotulo->y(), largura, rotulo->height());
    } else {
        s->setGeometry(rotulo->x(), rotulo->y(), largura, rotulo->height());
    }
    // A label created at this point starts hidden, so it copies whether the caption shows within
    // its parent.
    s->setVisible(rotulo->isVisibleTo(pai));
    return s;
}

QLabel* ExpoenteNoRotulo(QLabel* rotulo, const QString& nome, const QString& inicio, const QString& expoente)
{
    auto* e = new QLabel(expoente, rotulo->parentWidget());
    e->setObjectName(nome);
    QFont fonte = rotulo->font();
    // The exponent uses three quarters of the caption's point size.
    fonte.setPointSizeF(fonte.pointSizeF() * 0.75);
    e->setFont(fonte);
    const QFontMetrics m(rotulo->font());
    // The start is measured in the caption's full-size font, since that is the font the caption
    // draws it in.
    const int x = rotulo->x() + m.horizontalAdvance(inicio) + 1;
    // The caption is centred vertically; the exponent sits at its cap height.
    const int y = rotulo->y() + (rotulo->height() - m.height()) / 2 - 2;
    e->setGeometry(x, y, QFontMetrics(fonte).horizontalAdvance(expoente) + 2, QFontMetrics(fonte).height());
    return e;
}

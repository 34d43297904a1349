/*
 * Builds the About window: a raised panel filling the fixed-size window holds a vertical column
 * with the name, the version, an emblem drawn in code and the credit lines. Emblema paints on a
 * transparent square pixmap of any size, and the constructor draws it large and scales it down
 * into the image label.
 */
#include "Sobre.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QPixmap Emblema(int lado)
{
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is on a 100 × 100 grid scaled by u; at lado 874, u is 8.74, so the outline
    // starts at 157.32 px.
    const double u = lado / 100.0;
    p.setPen(QPen(QColor(40, 40, 40), 3 * u));
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(18 * u, 8 * u, 64 * u, 84 * u), 2 * u, 2 * u);
    // The compressed zone above the neutral line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    // Inset 1.5u from the outline, half its 3u pen, so the fill sits inside the stroke: 18 + 1.5 =
    // 19.5 and 64 − 3 = 61.
    p.drawRect(QRectF(19.5 * u, 9.5 * u, 61 * u, 30 * u));
    p.setPen(QPen(QColor(200, 0, 0), 2.5 * u, Qt::DashLine));
    p.drawLine(QPointF(8 * u, 40 * u), QPointF(92 * u, 40 * u));
    p.setPen(QPen(QColor(0, 0, 120), 1.5 * u));
    p.setBrush(QColor(0, 0, 255));
    // Two rows of three, six circles in all.
    for (double x : {28.0, 50.0, 72.0})
        for (double y : {18.0, 82.0}) p.drawEllipse(QPointF(x * u, y * u), 5 * u, 5 * u);
    p.setPen(QPen(QColor(120, 0, 0), 1.5 * u));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(50 * u, 66 * u), 4 * u, 4 * u);
    return imagem;
}

TForm13::TForm13() : Janela("Form13", "Sobre")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(309, 448);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(0, 0, 309, 448);
    auto* coluna = new QVBoxLayout(Panel1);
    coluna->setSpacing(4);

    ProductName = new QLabel("KODRAVIN", Panel1);
    ProductName->setObjectName("ProductName");
    QFont grande = font();
    grande.setBold(true);
    grande.setPointSize(20);
    ProductName->setFont(grande);
    Label4 = new QLabel("Versão 16", Panel1);
    Label4->setObjectName("Label4");
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(239, 121);
    // Drawn at 874 px and smoothed down: keeping the square's aspect inside 239 × 121 gives 121 ×
    // 121, centred by the alignment below.
    Image1->setPixmap(Emblema(874).scaled(239, 121, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (QLabel* l : {ProductName, Label4, Image1}) {
        l->setAlignment(Qt::AlignCenter);
        coluna->addWidget(l, 0, Qt::AlignHCenter);
    }
    const char* creditos[] = {
        "Análise de seções transversais",
        "de concreto armado e protendido",
        "sob flexão oblíqua composta",
        "segundo a NBR 6118:2014",
        "",
        "Desenvolvido pela equipe KODRAVIN",
        "Uso em engenharia e ensino",
    };
    // The labels are named Credito1 to Credito7, and the empty entry still gets a label, which
    // leaves a blank line.
    int i = 1;
    for (const char* c : creditos) {
        auto* l = new QLabel(c, Panel1);
        l->setObjectName(QString("Credito%1").arg(i++));
        l->setAlignment(Qt::AlignCenter);
        coluna->addWidget(l);
    }
    coluna->addStretch();
}

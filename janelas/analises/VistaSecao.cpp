#include "VistaSecao.h"

#include "analyses/modelo/PainelResultados.h"
#include "comum/Contexto.h"
#include "comum/GradeEntrada.h"
#include "section/modelo/Biblioteca.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QTableWidget>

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
    g->setPlotArea(QRectF(10, 10, lado - 20, lado - 20));
    // Laid out freely, the legend would take the square's room: it sits below it, centred.
    g->legend()->detachFromChart();
    g->legend()->setGeometry(QRectF(lado / 2.0 - 70, lado - 4, 140, 32));
}

void VistaSecao::DesenhoSecao(Contexto& contexto)
{
    const kodravin::EstadoAnalise& e = contexto.Estado();
    DesenhoSecao(contexto, e.ANGATUAL, e.deformacao.XH);
}

void VistaSecao::DesenhoSecao(Contexto& contexto, double ANGATUAL, double XH)
{
    const kodravin::GradeTextos grade = contexto.TextosSecao();
    std::vector<QPointF> pontos;
    std::vector<kodravin::PontoXY> vertices;
    for (std::size_t i = 1; i + 1 < grade.size(); ++i) {
        const double x = kodravin::VERIFICAFORMATO(grade[i][0]);
        const double y = kodravin::VERIFICAFORMATO(grade[i][1]);
        pontos.emplace_back(x, y);
        vertices.push_back({x, y});
    }
    DefinePoligono(pontos);
    kodravin::ExtensaoVista ext = kodravin::ExtensaoQuadrada(vertices, {XMin(), XMax(), YMin(), YMax()});
    const kodravin::EstadoAnalise& e = contexto.Estado();
    const auto linha = kodravin::LinhaNeutraVista(e.modelo.SECAOT, e.modelo.NSEC, ANGATUAL, XH, ext);
    DefineExtensao(ext.xmin, ext.xmax, ext.ymin, ext.ymax);
    linhaNeutra_->replace(QList<QPointF>{QPointF(linha[0].x, linha[0].y), QPointF(linha[1].x, linha[1].y)});
}

void VistaSecao::DesenhoAPassiva(Contexto& contexto) { DefineBolhas(AsPassiva(), BolhasGrade(contexto.TextosBarras())); }

void VistaSecao::DesenhoAAtiva(Contexto& contexto) { DefineBolhas(AsAtiva(), BolhasGrade(contexto.TextosCabos())); }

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
    if (linhaNeutra_->count() < 2) return;
    QChart* g = chart();
    pintor->save();
    pintor->setClipRect(g->plotArea());
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(linhaNeutra_->pen());
    pintor->drawLine(g->mapToPosition(linhaNeutra_->at(0), linhaNeutra_),
                     g->mapToPosition(linhaNeutra_->at(1), linhaNeutra_));
    pintor->restore();
}

/*
 * Runs the moment-normal window. The constructor lays out the diagram, the section view, the force
 * entry, the list and the result labels, and routes the button and the list to the handlers.
 * Inicio and a new variable draw the curve of the chosen quantity against the normal force and
 * record the token. txtNormalChange then evaluates the force in txtNormal, and MostraPonto, called
 * back from that evaluation, fills the panel, grids and section view and keeps the result in
 * ponto_. txtNormalChange has no run-in-progress check, so it runs inside its callers'
 * BloqueioExecucao.
 */
#include "MomentoNormal.h"

#include "ComumDiagramas.h"

#include "calculos/DiagramaMN.h"
#include "calculos/PainelResultados.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/Execucao.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"
#include "VistaSecao.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <cmath>

using diagramas::EscreveGrade;
using diagramas::Lista;
using diagramas::NovaSerie;

TForm8::TForm8(Contexto& c)
    : JanelaAnalise("Form8", "Diagrama Momento x Normal", c), estado(c.Estado())
{
    // What fits a laptop's screen: the diagram on the left; beside it the
    // section, the entries, the panel and the export above the bar results.
    DefineTamanho(1340, 668);
    GroupBox7 = new QGroupBox(this);
    GroupBox7->setObjectName("GroupBox7");
    GroupBox7->setGeometry(2, 2, 1336, 664);

    ChartMN = diagramas::NovaVista(GroupBox7, "ChartMN", QRect(8, 10, 640, 640));
    QChart* grafico = diagramas::NovoGrafico(ChartMN, "Diagrama Momento x Normal");
    Serie1 = NovaSerie(grafico, "Serie1", Qt::blue);
    Serie2 = NovaSerie(grafico, "Serie2", Qt::red);
    Serie3 = NovaSerie(grafico, "Serie3", QColor(0, 255, 0));
    EixoX = new QValueAxis;
    EixoX->setObjectName("EixoX");
    EixoX->setTitleText(QString::fromStdString(kodravin::TITULO_NORMAL));
    EixoY = new QValueAxis;
    EixoY->setObjectName("EixoY");
    EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavel(kodravin::VAR_MX)));
    grafico->addAxis(EixoX, Qt::AlignBottom);
    grafico->addAxis(EixoY, Qt::AlignLeft);
    for (QLineSeries* s : {Serie1, Serie2, Serie3}) {
        s->attachAxis(EixoX);
        s->attachAxis(EixoY);
    }
    DefineExtensaoDiagrama(-10, 10, -10, 10);

    Chart1 = new VistaSecao("Chart1", GroupBox7, 340);
    Chart1->move(652, 10);

    // A local panel: only its widgets are kept, through the pointers copied below.
    diagramas::PainelDiagrama painel;
    painel.CriaForca(GroupBox7, "btMomentoNormal", 996, 10);
    painel.CriaVariavel(GroupBox7, "txtAngulo1", QRect(996, 46, 100, 26), QRect(1096, 46, 236, 26),
                        Lista(kodravin::ItensVariavelFixos));
    painel.CriaLinhaNeutra(GroupBox7, 996, 82);
    txtNormal = painel.txtNormal;
    btMomentoNormal = painel.btNormal;
    txtAngulo1 = painel.rotuloVariavel;
    cmbVariavel = painel.cmbVariavel;
    rbtPlanoFlexao = painel.rbtPlanoFlexao;
    rbtLinhaNeutra = painel.rbtLinhaNeutra;

    CriaAbas(GroupBox7, 652, 392, 4, 5, 264, 680);

    diagramas::CriaRotulosPainel(GroupBox7, {}, 1000, 140, 2, 168);
    const struct {
        QLabel** rotulo;
        const char* nome;
    } rotulos[] = {
        {&txtM, "txtM"},     {&txtMx, "txtMx"},     {&txtMy, "txtMy"},     {&txtkx, "txtkx"},
        {&txtky, "txtky"},   {&txtRcc, "txtRcc"},   {&txtRct, "txtRct"},   {&txtXgcc, "txtXgcc"},
        {&txtXgct, "txtXgct"}, {&txtYgcc, "txtYgcc"}, {&txtYgct, "txtYgct"}, {&txtHLN, "txtHLN"},
        {&txtAngulo, "txtAngulo"}, {&txtDefc, "txtDefc"},
    };
    // findChild returns null for a name that no label carries, which leaves that pointer null.
    for (const auto& r : rotulos) *r.rotulo = GroupBox7->findChild<QLabel*>(r.nome);
    // Shows the panel legends and empty grids from the start, and resets ponto_ so the Desenho
    // methods draw nothing.
    LimpaResultados();
    CriaSimbolo(GroupBox7);
    CriaExportar(this, GroupBox7, 996, 342);

    connect(btMomentoNormal, &QPushButton::clicked, this, Protegido([this] { txtNormalChange(); }));
    // Typed text that names no item selects none and changes nothing.
    connect(cmbVariavel, &QComboBox::currentIndexChanged, this, Protegido([this] { cmbVariavelChange(); }));
    connect(rbtLinhaNeutra, &QRadioButton::toggled, this, Protegido([this] { cmbVariavelChange(); }));
    connect(btExportar, &QPushButton::clicked, this, Protegido([this] { btExportarClick(); }));
}

// Built afresh for each run from the list and the radio button.
kodravin::OpcoesDiagrama TForm8::Opcoes() const
{
    kodravin::OpcoesDiagrama o;
    o.variavel = cmbVariavel->currentIndex();
    o.linhaNeutra = rbtLinhaNeutra->isChecked();
    // Read at the time of the search, as the settings stand then.
    o.refinamento = [this] { return contexto.Refinamento(); };
    return o;
}

// Always overwrites txtNormal with TOLERANCIA, unlike the moment-curvature window. The report is
// shown through the callback given to ProcessaDiagramaMN, and the force is evaluated inside this
// BloqueioExecucao.
void TForm8::Inicio()
{
    if (contexto.EmExecucao()) return;
    const BloqueioExecucao bloqueio(contexto.Execucao());
    EscreveTitulos(GridDefAcoP, Lista(kodravin::TitulosDefAcoP));
    EscreveTitulos(GridDefAcoA, Lista(kodravin::TitulosDefAcoA));
    for (QTableWidget* g : {GridDefAcoP, GridDefAcoA}) diagramas::AjustaColunas(g);
    {
        // The list is rebuilt for this state; its changes are no user's choice.
        const QSignalBlocker bloqueiaLista(cmbVariavel);
        cmbVariavel->clear();
        cmbVariavel->addItems(Lista(kodravin::ItensVariavel(estado)));
        cmbVariavel->setCurrentIndex(0);
    }
    EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavel(kodravin::VAR_MX)));
    txtNormal->setText(QString::fromStdString(kodravin::FormatoDecimal(estado.parametros.TOLERANCIA)));
    const kodravin::ResultadoDiagrama r = kodravin::ProcessaDiagramaMN(estado, contexto.Relatorio(), Opcoes(),
                                                                       [this] { contexto.MostraRelatorio(); });
    // Serie2 holds the earlier run's force marker; Serie1 is replaced below.
    Serie2->clear();
    curva_ = r.pontos;
    diagramas::DefinePontos(Serie1, curva_);
    DefineExtensaoDiagrama(r.xmin, r.xmax, r.ymin, r.ymax);
    Mostrados();
    txtNormalChange();
}

void TForm8::cmbVariavelChange()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    const BloqueioExecucao bloqueio(contexto.Execucao());
    EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavel(cmbVariavel->currentIndex())));
    // The curve is drawn for the new variable, then the force in the field is evaluated on it.
    MomentoNormal();
    txtNormalChange();
}

// Clears the curve and the force marker, runs the diagram with the current options, fits the axes
// to its extent and records the token; the panel of the earlier force is not cleared here.
void TForm8::MomentoNormal()
{
    const BloqueioExecucao bloqueio(contexto.Execucao());
    Serie1->clear();
    curva_.clear();
    Serie2->clear();
    const kodravin::ResultadoDiagrama r = kodravin::MomentoNormal(estado, contexto.Relatorio(), Opcoes());
    curva_ = r.pontos;
    diagramas::DefinePontos(Serie1, curva_);
    DefineExtensaoDiagrama(r.xmin, r.xmax, r.ymin, r.ymax);
    Mostrados();
}

// The force is read before any redraw, so a text that is no number leaves the diagram untouched.
// After a failure the displays are cleared and the warning quotes r.N, the force the result
// reports.
void TForm8::txtNormalChange()
{
    if (!contexto.ConfereEstadoPreparado()) return;
    // The user's locale, strictly: a text that is no number stops here, before anything is logged.
    const double N = NumeroDoCampo(txtNormal, [](const std::string& t) { return kodravin::StrToFloat(t); });
    // The point goes on the diagram of the data it is evaluated on: one of
    // other data is drawn again first, as the window's button does.
    if (DeOutrosDados()) MomentoNormal();
    kodravin::ResultadoPontoMN r;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        // MostraPonto runs from inside the evaluation, under the BloqueioExecucao.
        r = kodravin::PontoMomentoNormal(estado, contexto.Relatorio(), N, Opcoes(),
                                         [this](const kodravin::ResultadoPontoMN& ponto) { MostraPonto(ponto); });
    }
    if (!r.sucesso) {
        LimpaResultados();
        Atencao(QString::fromStdString(kodravin::AvisoFalhaNormal(r.N)));
    }
}

void TForm8::MostraPonto(const kodravin::ResultadoPontoMN& ponto)
{
    // Kept so the Desenho methods can draw this result again on their own.
    ponto_ = ponto;
    diagramas::MostraRotulos(GroupBox7, kodravin::PainelResultados(ponto.painel));
    EscreveGrade(GridDefAcoP, kodravin::GradeDefAcoP(ponto.armaduras, contexto.TextosBarras()));
    EscreveGrade(GridDefAcoA, kodravin::GradeDefAcoA(ponto.armaduras, contexto.TextosCabos()));
    DesenhoSecao();
    DesenhoAPassiva();
    DesenhoAAtiva();
    // The marker spans the axis range set before the point: N=500 on an axis from -200 to 300
    // gives (500, -200) to (500, 300).
    Serie2->replace(QList<QPointF>{QPointF(ponto.N, EixoY->min()), QPointF(ponto.N, EixoY->max())});
}

// Resets ponto_, so the Desenho methods draw nothing until a force succeeds, and writes each
// legend into the label of its name.
void TForm8::LimpaResultados()
{
    ponto_ = {};
    for (const auto& r : kodravin::LegendasPainel())
        if (auto* rotulo = GroupBox7->findChild<QLabel*>(QString::fromStdString(r.nome)))
            rotulo->setText(QString::fromStdString(r.texto));
    // Row 0 of each grid is kept; every other cell is emptied.
    for (QTableWidget* g : {GridDefAcoP, GridDefAcoA}) {
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) DefineCelula(g, r, c, QString());
    }
    Chart1->ApagaLinhaNeutra();
    Serie2->clear();
}

// The report already says why.
void TForm8::PreparoRecusado()
{
    // With the token at 0, a later DadosAlterados writes nothing, and the next force is drawn on a
    // new curve first unless the context's token is 0 as well.
    Apaga();
    Apagados();
}

// The axes return to the constructor's extent of -10 to 10; the token is left to the callers.
void TForm8::Apaga()
{
    Serie1->clear();
    curva_.clear();
    LimpaResultados();
    Chart1->Apaga();
    DefineExtensaoDiagrama(-10, 10, -10, 10);
}

// Nothing is on display before a force succeeds, nor after one fails.
void TForm8::DesenhoSecao()
{
    if (ponto_.sucesso) Chart1->DesenhoSecao(ponto_.secao, ponto_.ANGATUAL, ponto_.estado.XH);
}
void TForm8::DesenhoAPassiva()
{
    if (ponto_.sucesso) Chart1->DesenhoAPassiva(ponto_.secao);
}
void TForm8::DesenhoAAtiva()
{
    if (ponto_.sucesso) Chart1->DesenhoAAtiva(ponto_.secao);
}

void TForm8::DefineExtensaoDiagrama(double xmin, double xmax, double ymin, double ymax)
{
    // The vertical axis first: the width of its labels leaves the bottom one its room.
    DefineEixo(EixoY, ymin, ymax);
    DefineEixo(EixoX, xmin, xmax);
}

void TForm8::btExportarClick()
{
    if (contexto.EmExecucao()) return;
    // Never a curve of other data than the window's evaluation would take.
    if (!contexto.EstadoComoPreparado() || DeOutrosDados()) DadosAlterados("os dados mudaram desde o cálculo");
    // After DadosAlterados has cleared the window, curva_ is empty and the export gets it that
    // way.
    diagramas::GravaExportacao(
        contexto, EscolheArquivo,
        kodravin::ExportacaoDiagrama(EixoX->titleText().toStdString(), EixoY->titleText().toStdString(), curva_));
}

/*
 * Drives the moment–normal force window: it lays out a chart of the interaction curve, a section
 * view, reinforcement strain grids and a result panel, then hands the work to the kodravin engine.
 * Inicio rebuilds the variable list and draws the full curve. cmbVariavelChange redraws the curve
 * for another variable or neutral-axis mode. txtNormalChange evaluates one point, and MostraPonto
 * spreads its results over the labels, grids, drawings and a vertical marker. Every engine call
 * runs under a BloqueioExecucao, the entry points return early while programa.emExecucao is set,
 * and Opcoes gathers the current choices for each call.
 */
#include "MomentoNormal.h"

#include "ComumDiagramas.h"

#include "analyses/modelo/DiagramaMN.h"
#include "analyses/modelo/PainelResultados.h"
#include "app/comum/Avisos.h"
#include "app/comum/Controles.h"
#include "app/comum/Execucao.h"
#include "app/comum/GradeEntrada.h"
#include "app/comum/Simbolos.h"
#include "app/Configuracoes.h"
#include "app/Programa.h"
#include "app/Relatorio.h"
#include "section/janelas/AAtiva.h"
#include "section/janelas/APassiva.h"
#include "section/modelo/Arquivos.h"
#include "section/modelo/Biblioteca.h"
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
using diagramas::PassoRedondo;

TForm8::TForm8(Programa& p) : Janela(p, "Form8", "Diagrama Momento x Normal")
{
    DefineTamanho(1020, 894);
    GroupBox7 = new QGroupBox(this);
    GroupBox7->setObjectName("GroupBox7");
    GroupBox7->setGeometry(4, 2, 1012, 888);

    ChartMN = new QChartView(GroupBox7);
    ChartMN->setObjectName("ChartMN");
    ChartMN->setGeometry(8, 10, 640, 640);
    // Serie1 carries the computed curve and Serie2 the vertical marker at the chosen normal force;
    // the three series are attached to the same two axes below, so one range setting moves them
    // together.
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
    // A placeholder range; Inicio and MomentoNormal replace it with the extent the engine returns.
    DefineExtensaoDiagrama(-10, 10, -10, 10);

    Chart1 = new VistaSecao("Chart1", GroupBox7, 340);
    Chart1->move(662, 10);

    txtNormal = CriaEditRotulado(GroupBox7, "txtNormal", "Força Normal", "0", 662, 392, 100, 150);
    btMomentoNormal = new QPushButton(">>", GroupBox7);
    btMomentoNormal->setObjectName("btMomentoNormal");
    btMomentoNormal->setGeometry(918, 392, 80, 26);
    txtAngulo1 = CriaRotulo(GroupBox7, "txtAngulo1", "Variável:", 662, 428, 100, 26);
    cmbVariavel = new QComboBox(GroupBox7);
    cmbVariavel->setObjectName("cmbVariavel");
    cmbVariavel->setEditable(true);
    // Typing is allowed, but NoInsert keeps typed text from ever adding an item to the list.
    cmbVariavel->setInsertPolicy(QComboBox::NoInsert);
    cmbVariavel->addItems(Lista(kodravin::ItensVariavelFixos));
    cmbVariavel->setGeometry(762, 428, 236, 26);
    txtAngulo1->setBuddy(cmbVariavel);
    rbtPlanoFlexao = new QRadioButton("Plano de flexão fixo no eixo x", GroupBox7);
    rbtPlanoFlexao->setObjectName("rbtPlanoFlexao");
    rbtPlanoFlexao->setGeometry(662, 464, 336, 24);
    // Both radio buttons share GroupBox7 as parent, so Qt keeps exactly one of them checked; while
    // this one is checked, Opcoes reports linhaNeutra as false.
    rbtPlanoFlexao->setChecked(true);
    rbtLinhaNeutra = new QRadioButton("Linha neutra fixa no eixo x", GroupBox7);
    rbtLinhaNeutra->setObjectName("rbtLinhaNeutra");
    rbtLinhaNeutra->setGeometry(662, 490, 336, 24);

    // Only the pointers to the tab widget, its two pages, panels and grids are kept here; the
    // helper builds the layout.
    const diagramas::AbasArmaduras abas = diagramas::CriaAbasArmaduras(GroupBox7, 662, 526, 4, 5, 352);
    PageControl1 = abas.PageControl1;
    TabSheet1 = abas.TabSheet1;
    TabSheet2 = abas.TabSheet2;
    Panel1 = abas.Panel1;
    Panel2 = abas.Panel2;
    GridDefAcoP = abas.GridDefAcoP;
    GridDefAcoA = abas.GridDefAcoA;

    // The panel labels are created with object names and then found again by the same names below;
    // a name the helper did not create leaves its pointer null.
    diagramas::CriaRotulosPainel(GroupBox7, {}, 16, 664);
    const struct {
        QLabel** rotulo;
        const char* nome;
    } rotulos[] = {
        {&txtM, "txtM"},     {&txtMx, "txtMx"},     {&txtMy, "txtMy"},     {&txtkx, "txtkx"},
        {&txtky, "txtky"},   {&txtRcc, "txtRcc"},   {&txtRct, "txtRct"},   {&txtXgcc, "txtXgcc"},
        {&txtXgct, "txtXgct"}, {&txtYgcc, "txtYgcc"}, {&txtYgct, "txtYgct"}, {&txtHLN, "txtHLN"},
        {&txtAngulo, "txtAngulo"}, {&txtDefc, "txtDefc"},
    };
    for (const auto& r : rotulos) *r.rotulo = GroupBox7->findChild<QLabel*>(r.nome);
    // Runs only once the labels and grids exist, so the panel starts with its legends and the
    // grids start without values.
    LimpaResultados();
    Label9 = SimboloSobreBrancos(txtDefc, "Label9", "ε");

    btExportar = new QPushButton("Exportar", GroupBox7);
    btExportar->setObjectName("btExportar");
    btExportar->setGeometry(16, 820, 160, 34);

    SaveDialog = diagramas::CriaSaveDialog(this);
    EscolheArquivo = diagramas::EscolheComDialogo(SaveDialog);

    connect(btMomentoNormal, &QPushButton::clicked, this, Protegido([this] { txtNormalChange(); }));
    // Typed text that names no item selects none and changes nothing.
    connect(cmbVariavel, &QComboBox::currentIndexChanged, this, Protegido([this] { cmbVariavelChange(); }));
    // toggled fires both when rbtLinhaNeutra is checked and when it is unchecked, so a switch
    // either way recomputes the curve once.
    connect(rbtLinhaNeutra, &QRadioButton::toggled, this, Protegido([this] { cmbVariavelChange(); }));
    connect(btExportar, &QPushButton::clicked, this, Protegido([this] { btExportarClick(); }));
}

kodravin::OpcoesDiagrama TForm8::Opcoes() const
{
    kodravin::OpcoesDiagrama o;
    o.variavel = cmbVariavel->currentIndex();
    o.linhaNeutra = rbtLinhaNeutra->isChecked();
    const QCheckBox* pmaxmc = programa.Form7->chkPMaxMC;
    // The lambda reads the settings check box each time the engine calls it, not when Opcoes is
    // built; it holds a raw pointer into Form7, so that window must outlive the options.
    o.refinamento = [pmaxmc] { return pmaxmc->isChecked(); };
    return o;
}

void TForm8::Inicio()
{
    // A run already in progress makes this a no-op; otherwise the BloqueioExecucao is held until
    // the method returns, which includes the final txtNormalChange.
    if (programa.emExecucao) return;
    const BloqueioExecucao bloqueio(programa);
    EscreveTitulos(GridDefAcoP, Lista(kodravin::TitulosDefAcoP));
    EscreveTitulos(GridDefAcoA, Lista(kodravin::TitulosDefAcoA));
    {
        // The list is rebuilt for this state; its changes are no user's choice.
        const QSignalBlocker bloqueiaLista(cmbVariavel);
        cmbVariavel->clear();
        cmbVariavel->addItems(Lista(kodravin::ItensVariavel(programa.estado)));
        // The Y axis title is reset to the Mx title below, because the blocked signal keeps
        // cmbVariavelChange from running for this index.
        cmbVariavel->setCurrentIndex(0);
    }
    EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavel(kodravin::VAR_MX)));
    // The first point is evaluated with the configured tolerance as the normal force.
    txtNormal->setText(QString::fromStdString(kodravin::FormatoGeral(programa.estado.parametros.TOLERANCIA)));
    // The callback lets the engine bring up the processing report window while it works.
    const kodravin::ResultadoDiagrama r = kodravin::ProcessaDiagramaMN(programa.estado, programa.Relatorio(), Opcoes(),
                                                                       [this] { programa.Form9->Mostra(); });
    Serie2->clear();
    QList<QPointF> pontos;
    for (const auto& p : r.pontos) pontos.append(QPointF(p.x, p.y));
    Serie1->replace(pontos);
    DefineExtensaoDiagrama(r.xmin, r.xmax, r.ymin, r.ymax);
    // The point is evaluated only after the axis range is set, so the marker line spans the new Y
    // range.
    txtNormalChange();
}

void TForm8::cmbVariavelChange()
{
    if (programa.emExecucao) return;
    const BloqueioExecucao bloqueio(programa);
    EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavel(cmbVariavel->currentIndex())));
    // The curve and its range come first, so that txtNormalChange then draws the marker against
    // the new axes.
    MomentoNormal();
    txtNormalChange();
}

void TForm8::MomentoNormal()
{
    // There is no emExecucao check here; each caller checks it first. Both series are cleared so
    // that a failed run leaves no stale curve or marker.
    const BloqueioExecucao bloqueio(programa);
    Serie1->clear();
    Serie2->clear();
    const kodravin::ResultadoDiagrama r = kodravin::MomentoNormal(programa.estado, programa.Relatorio(), Opcoes());
    QList<QPointF> pontos;
    for (const auto& p : r.pontos) pontos.append(QPointF(p.x, p.y));
    Serie1->replace(pontos);
    DefineExtensaoDiagrama(r.xmin, r.xmax, r.ymin, r.ymax);
}

void TForm8::txtNormalChange()
{
    // The user's locale, strictly: a text that is no number stops here, before anything is logged.
    const double N = NumeroDoCampo(txtNormal, [](const std::string& t) { return kodravin::StrToFloat(t); });
    kodravin::ResultadoPontoMN r;
    {
        // The lock is released at the end of this block, before any warning dialog opens.
        const BloqueioExecucao bloqueio(programa);
        r = kodravin::PontoMomentoNormal(programa.estado, programa.Relatorio(), N, Opcoes(),
                                         [this](const kodravin::ResultadoPontoMN& ponto) { MostraPonto(ponto); });
    }
    // On failure the panel, the grids and the marker are wiped, and the warning names the force
    // that the engine reports in r.N.
    if (!r.sucesso) {
        LimpaResultados();
        Atencao(QString::fromStdString(kodravin::AvisoFalhaNormal(r.N)));
    }
}

void TForm8::MostraPonto(const kodravin::ResultadoPontoMN& ponto)
{
    // Labels are matched by object name; entries that name no child label are skipped.
    for (const auto& r : kodravin::PainelResultados(programa.estado, ponto.MXX, ponto.MYY))
        if (auto* rotulo = GroupBox7->findChild<QLabel*>(QString::fromStdString(r.nome)))
            rotulo->setText(QString::fromStdString(r.texto));
    // The passive grid is filled from the texts of Form3's GridAs, and the active grid from the
    // texts of Form4's GridAp.
    EscreveGrade(GridDefAcoP, kodravin::GradeDefAcoP(programa.estado, TextosGrade(programa.Form3->GridAs)));
    EscreveGrade(GridDefAcoA, kodravin::GradeDefAcoA(programa.estado, TextosGrade(programa.Form4->GridAp)));
    DesenhoSecao();
    DesenhoAPassiva();
    DesenhoAAtiva();
    // The marker is drawn last, from the Y axis range as it stands at this moment; a later change
    // of range does not stretch the line.
    Serie2->replace(QList<QPointF>{QPointF(ponto.N, EixoY->min()), QPointF(ponto.N, EixoY->max())});
}

void TForm8::LimpaResultados()
{
    for (const auto& r : kodravin::LegendasPainel())
        if (auto* rotulo = GroupBox7->findChild<QLabel*>(QString::fromStdString(r.nome)))
            rotulo->setText(QString::fromStdString(r.texto));
    for (QTableWidget* g : {GridDefAcoP, GridDefAcoA}) {
        // Row 0 holds the titles written by EscreveTitulos, so clearing starts at row 1.
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) DefineCelula(g, r, c, QString());
    }
    Chart1->ApagaLinhaNeutra();
    Serie2->clear();
}

void TForm8::DesenhoSecao() { Chart1->DesenhoSecao(programa); }
void TForm8::DesenhoAPassiva() { Chart1->DesenhoAPassiva(programa); }
void TForm8::DesenhoAAtiva() { Chart1->DesenhoAAtiva(programa); }

void TForm8::DefineExtensaoDiagrama(double xmin, double xmax, double ymin, double ymax)
{
    diagramas::DefineEixo(EixoX, xmin, xmax);
    diagramas::DefineEixo(EixoY, ymin, ymax);
}

void TForm8::btExportarClick()
{
    // Nothing is exported while a run is in progress.
    if (programa.emExecucao) return;
    std::vector<kodravin::PontoXY> pontos;
    // The export takes the points Serie1 holds now, with the axis titles on screen as column
    // headers.
    for (const QPointF& p : Serie1->points()) pontos.push_back({p.x(), p.y()});
    diagramas::GravaExportacao(
        programa, EscolheArquivo,
        kodravin::ExportacaoDiagrama(EixoX->titleText().toStdString(), EixoY->titleText().toStdString(), pontos));
}

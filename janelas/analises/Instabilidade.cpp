/*
 * Builds the widgets of the local stability window and wires its handlers. The constructor
 * installs the interaction-curve service and the export dialog, then creates three areas left to
 * right: data, options and results. Only after that does it connect the buttons, radios, lists and
 * node edit, because every connect dereferences a member those creators set. Inicio empties the
 * report values and the four charts and drops both methods' last results. Apaga also redraws the
 * general method's charts from an empty result. txtNnExit refills the node lists from the node
 * count, falling back to the last accepted count when a new one is refused.
 */
#include "Instabilidade.h"

#include "calculos/ServicoMxMy.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "DesenhoPilar.h"
#include "GraficoXY.h"

#include "motor/Biblioteca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

// The data column's width is shared by its boxes, the figure and the general method's button. The
// options start at 8 + 270 + 8 = 286 and the results at 286 + 280 + 8 = 574.
constexpr int LARGURA_DADOS = 270;
constexpr int LARGURA_OPCOES = 280;

// Every control is given its object name so it can be found by it; the height is fixed at 24 and
// the button starts unchecked.
QRadioButton* Radio(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    r->setGeometry(x, y, largura, 24);
    return r;
}

// Unlike the radios, a check box starts checked, so every envelope and the loads are drawn on a
// first run.
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setGeometry(x, y, largura, 24);
    c->setChecked(true);
    return c;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, QRect r)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(r);
    return b;
}

} // namespace

TForm12::TForm12(Contexto& c)
    : JanelaAnalise("Form12", "Estabilidade Local", c), estado(c.Estado())
{
    DefineTamanho(1200, 684);
    // The interaction curve of the Mx-My computation, refined as the settings ask at the time of the run.
    servicoCurva = [this](const kodravin::EstadoAnalise& e, double N, kodravin::RelatorioProcessamento& relatorio) {
        kodravin::OpcoesMxMy opcoes;
        opcoes.refinamento = contexto.Refinamento();
        return kodravin::ServicoMxMy(opcoes)(e, N, relatorio);
    };
    // The dialog lives on the stack and is modal; btExportarClick stops on the empty string it
    // returns.
    DialogoExportacao = [](QWidget* pai) {
        QFileDialog dialogo(pai);
        dialogo.setObjectName("SaveDialog");
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter("(*.txt) Arquivo de texto (*.txt)");
        dialogo.setDefaultSuffix("txt");
        // A dialog that is accepted with no selected file counts as cancelled too.
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
        return dialogo.selectedFiles().front();
    };

    btExportar = Botao(this, "btExportar", "Exportar", QRect(1086, 6, 106, 30));
    GroupBox7 = new QGroupBox(this);
    GroupBox7->setObjectName("GroupBox7");
    GroupBox7->setGeometry(6, 40, 1188, 640);

    // GroupBox7 must exist before these, since it is their parent. The connects below must come
    // after them.
    CriaDados();
    CriaOpcoes();
    CriaResultados();

    connect(btMetodoGeral, &QPushButton::clicked, this, Protegido([this] { btMetodoGeralClick(); }));
    connect(btMetodoPilarPadrao, &QPushButton::clicked, this, Protegido([this] { btMetodoPilarPadraoClick(); }));
    connect(btExportar, &QPushButton::clicked, this, Protegido([this] { btExportarClick(); }));
    // Toggling the method radios also calls CondicoesContorno; it reads only the two boundary
    // buttons.
    for (QRadioButton* r : {rbtBiApoiado, rbtBalanco, rbtRigidez, rbtCurvatura})
        connect(r, &QRadioButton::toggled, this, Protegido([this] { CondicoesContorno(); }));
    for (QRadioButton* r : {rbtX1, rbtY1, rbtX2, rbtY2, rbtX3, rbtY3})
        // Both buttons of a pair report the change; one redraw is enough.
        connect(r, &QRadioButton::toggled, this, Protegido([this](bool ligado) {
                    if (ligado) rbtXYChange();
                }));
    // A new node or increment selection redraws the general method's charts. PreencheLista blocks
    // this signal while it refills a list.
    for (QComboBox* c : {cmbNo1, cmbNo2, cmbIncremento})
        connect(c, &QComboBox::currentIndexChanged, this, Protegido([this] { rbtXYChange(); }));
    connect(txtNn, &QLineEdit::editingFinished, this, Protegido([this] { txtNnExit(); }));
    // The default text is "10", so a first refused count falls back to ten nodes.
    nosAceitos_ = txtNn->text();
}

void TForm12::CriaDados()
{
    GBProcedimentos7 = new QGroupBox(" Dados ", GroupBox7);
    GBProcedimentos7->setObjectName("GBProcedimentos7");
    GBProcedimentos7->setGeometry(8, 14, LARGURA_DADOS, 286);
    // Each row gives the member to set, its object name, its caption and its default text. Rows
    // are 32 apart from y = 26, so the eighth sits at 26 + 7·32 = 250, inside the box's height of
    // 286.
    const struct {
        QLineEdit** edit;
        const char* nome;
        const char* rotulo;
        const char* texto;
    } dados[] = {
        {&txtNIncr, "txtNIncr", "Nº de Incrementos:", "1"},
        {&txtNn, "txtNn", "Nº de nós:             ", "10"},
        {&txtNormal, "txtNormal", "Força Normal (kN):", "100"},
        {&txtL, "txtL", "Comprimento (cm):", "280"},
        {&txtM0x, "txtM0x", "M0x (kNm):          ", "20"},
        {&txtMnx, "txtMnx", "Mnx (kNm):          ", "30"},
        {&txtM0y, "txtM0y", "M0y (kNm):          ", "20"},
        {&txtMny, "txtMny", "Mny (kNm):          ", "30"},
    };
    int y = 26;
    for (const auto& d : dados) {
        *d.edit = CriaEditRotulado(GBProcedimentos7, d.nome, d.rotulo, d.texto, 14, y, 140, 100);
        y += 32;
    }

    GroupBox2 = new QGroupBox(" Condições de Contorno ", GroupBox7);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(8, 306, LARGURA_DADOS, 58);
    rbtBiApoiado = Radio(GroupBox2, "rbtBiApoiado", "Bi-apoiado", 14, 24, 120);
    rbtBalanco = Radio(GroupBox2, "rbtBalanco", "Balanço", 144, 24, 110);
    rbtBiApoiado->setChecked(true);

    // Both drawings take the same rectangle and only one is visible. The cantilever starts hidden
    // because rbtBiApoiado starts checked.
    const QRect figura(8, 372, LARGURA_DADOS, 206);
    ImgBalanco = new DesenhoPilar("ImgBalanco", kodravin::CondicaoContorno::Balanco, GroupBox7);
    ImgBalanco->setGeometry(figura);
    ImgBalanco->hide();
    ImgBiApoiado = new DesenhoPilar("ImgBiApoiado", kodravin::CondicaoContorno::BiApoiado, GroupBox7);
    ImgBiApoiado->setGeometry(figura);
    btMetodoGeral = Botao(GroupBox7, "btMetodoGeral", "Método Geral", QRect(8, 586, LARGURA_DADOS, 40));
}

void TForm12::CriaOpcoes()
{
    GroupBox3 = new QGroupBox(" ABNT NBR 6118:2014 ", GroupBox7);
    GroupBox3->setObjectName("GroupBox3");
    GroupBox3->setGeometry(286, 14, LARGURA_OPCOES, 612);
    // This leaves a margin of 14 on each side: 280 − 28 = 252.
    const int w = LARGURA_OPCOES - 28;
    chkEnvMin1 = Caixa(GroupBox3, "chkEnvMin1", "Envoltória mínima de 1ª ordem", 14, 30, w);
    GroupBox4 = new QGroupBox(GroupBox3);
    GroupBox4->setObjectName("GroupBox4");
    GroupBox4->setGeometry(30, 58, w - 16, 84);
    rbtEnvMin1SS = Radio(GroupBox4, "rbtEnvMin1SS", "Sem simplificação", 10, 8, 200);
    rbtEnvMin1CS = Radio(GroupBox4, "rbtEnvMin1CS", "Com simplificação", 10, 34, 200);
    rbtEnvMin1CS->setChecked(true);
    Label36 = CriaRotulo(GroupBox4, "Label36", "(equação da elipse)", 32, 58, 180);
    chkEnvMin2 = Caixa(GroupBox3, "chkEnvMin2", "Envoltória mínima com 2ª ordem", 14, 160, w);
    chkEnvoltoriaRes = Caixa(GroupBox3, "chkEnvoltoriaRes", "Envoltória Resistente", 14, 200, w);
    // The exponent of the resistant envelope, captioned with the Greek alpha.
    txtalfa = CriaEditRotulado(GroupBox3, "txtalfa", "α:  ", "1.2", 40, 230, 30, 70);
    chkSolicitacoes = Caixa(GroupBox3, "chkSolicitacoes", "Solicitações", 14, 280, w);
    Label35 = CriaRotulo(GroupBox3, "Label35", "(Base - Inter. - Topo)", 40, 306, w - 30);
    Label1 = CriaRotulo(GroupBox3, "Label1", "Método:", 14, 352, 100);
    QFont sublinhada = Label1->font();
    sublinhada.setUnderline(true);
    Label1->setFont(sublinhada);
    rbtRigidez = Radio(GroupBox3, "rbtRigidez", " Rigidez aproximada", 24, 380, w - 10);
    rbtCurvatura = Radio(GroupBox3, "rbtCurvatura", " Curvatura aproximada", 24, 408, w - 10);
    rbtRigidez->setChecked(true);
    // The methods' box also holds the box of the simplification: Qt's own
    // exclusivity looks through nested boxes and would join the four radios.
    for (const auto& [a, b] : {std::pair{rbtRigidez, rbtCurvatura}, std::pair{rbtEnvMin1SS, rbtEnvMin1CS}}) {
        auto* par = new QButtonGroup(GroupBox3);
        par->addButton(a);
        par->addButton(b);
    }
    btMetodoPilarPadrao =
        Botao(GroupBox3, "btMetodoPilarPadrao", "Método do Pilar-padrão", QRect(14, 558, w, 40));
}

QWidget* TForm12::CriaAbaGeral(QWidget*& aba, const QString& nome, GraficoXY*& grafico, const QString& tituloY,
                               const QString& tituloX, QRadioButton*& x, QRadioButton*& y, QLabel*& rotulo,
                               const QString& nomeRotulo, const QString& textoRotulo, QComboBox*& lista,
                               const QString& nomeLista)
{
    aba = new QWidget;
    aba->setObjectName(nome);
    // The digit follows the list's name, "1" for cmbNo1, "3" for cmbNo2 and "2" otherwise. The
    // radios' object names thus match the members the caller passes: rbtX1/rbtY1, rbtX3/rbtY3 and
    // rbtX2/rbtY2.
    const QString n = nomeLista == "cmbNo1" ? "1" : nomeLista == "cmbNo2" ? "3" : "2";
    // The X and Y buttons of a tab have only that tab as parent, so Qt's automatic exclusivity
    // pairs them within the tab.
    x = Radio(aba, ("rbtX" + n).toLatin1().constData(), "X", 10, 8, 50);
    y = Radio(aba, ("rbtY" + n).toLatin1().constData(), "Y", 66, 8, 50);
    x->setChecked(true);
    rotulo = CriaRotulo(aba, nomeRotulo, textoRotulo, 130, 8, 110, 24);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lista = new QComboBox(aba);
    lista->setObjectName(nomeLista);
    lista->setGeometry(244, 6, 90, 26);
    rotulo->setBuddy(lista);
    // Ten entries, 0 to 9, match the default ten nodes. A general run refills the lists from its
    // result, and the increment list from 1.
    PreencheLista(lista, 0, 9);
    // The chart is created without a name or title; the caller names it afterwards.
    grafico = new GraficoXY("", "", tituloX, tituloY, aba);
    grafico->setGeometry(0, 38, 600, 540);
    return aba;
}

void TForm12::CriaResultados()
{
    PageControl1 = new QTabWidget(GroupBox7);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(574, 14, 606, 612);

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    ChartMM = new GraficoXY("ChartMM", "Diagrama de interação Mx x My", "Momento Fletor em X (kNm)",
                            "Momento Fletor em Y (kNm)", TabSheet3);
    ChartMM->setGeometry(0, 0, 600, 578);
    // Mx grows to the left, as the Mx-My diagram is drawn.
    ChartMM->EixoX()->setReverse(true);
    // The interaction chart copies the Mx-My window's, whose empty extent is 0 to 10.
    ChartMM->DefineExtensaoVazia(0, 10, 0, 10);
    Serie3 = ChartMM->NovaSerie("Serie3", Qt::blue, true);
    Serie4 = ChartMM->NovaSerie("Serie4", Qt::red, false);
    Serie5 = ChartMM->NovaSerie("Serie5", Qt::black, false);
    EnvMom1 = ChartMM->NovaSerie("EnvMom1", QColor(0, 255, 0), false);
    EnvMom2 = ChartMM->NovaSerie("EnvMom2", QColor(255, 0, 255), false);
    Solic = ChartMM->NovaSerie("Solic", QColor(0, 200, 200), true);
    EnvRes = ChartMM->NovaSerie("EnvRes", QColor(0, 128, 0), false);
    PageControl1->addTab(TabSheet3, "Diagrama de Interação");

    // The Y title comes before the X title in CriaAbaGeral's parameters. Here normal force is on
    // the vertical axis and displacement on the horizontal.
    PageControl1->addTab(CriaAbaGeral(TabSheet1, "TabSheet1", ChartFd, "Força Normal (kN)", "Deslocamento X (mm)",
                                      rbtX1, rbtY1, Label31, "Label31", "Nó: ", cmbNo1, "cmbNo1"),
                         "Deslocamentos");
    ChartFd->setObjectName("ChartFd");
    Serie1 = ChartFd->NovaSerie("Serie1", Qt::blue, true);
    PageControl1->addTab(CriaAbaGeral(TabSheet4, "TabSheet4", ChartM2, "Força Normal (kN)",
                                      "Momento de 2ª ordem em X (kNm)", rbtX3, rbtY3, Label33, "Label33", "Nó: ",
                                      cmbNo2, "cmbNo2"),
                         "Momentos");
    ChartM2->setObjectName("ChartM2");
    Serie6 = ChartM2->NovaSerie("Serie6", Qt::blue, true);
    // The column's length runs vertically and the displacement horizontally.
    PageControl1->addTab(CriaAbaGeral(TabSheet2, "TabSheet2", ChartCd, "Comprimento (m)", "Deslocamento X (mm)",
                                      rbtX2, rbtY2, Label32, "Label32", "Incremento: ", cmbIncremento,
                                      "cmbIncremento"),
                         "Deformada");
    ChartCd->setObjectName("ChartCd");
    Serie2 = ChartCd->NovaSerie("Serie2", Qt::blue, true);

    TabSheet5 = new QWidget;
    TabSheet5->setObjectName("TabSheet5");
    // Every cell gets an item up front. QTableWidget::item returns null for an empty cell, and
    // Inicio and MostraDiagrama call item(r, c) unchecked.
    GridRelatorio = new QTableWidget(kodravin::LINHAS_RELATORIO_ESTABILIDADE, 2, TabSheet5);
    GridRelatorio->setObjectName("GridRelatorio");
    GridRelatorio->setGeometry(0, 0, 600, 578);
    GridRelatorio->horizontalHeader()->hide();
    GridRelatorio->verticalHeader()->hide();
    GridRelatorio->verticalHeader()->setDefaultSectionSize(28);
    GridRelatorio->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRelatorio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRelatorio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int r = 0; r < kodravin::LINHAS_RELATORIO_ESTABILIDADE; ++r)
        for (int c = 0; c < 2; ++c) GridRelatorio->setItem(r, c, new QTableWidgetItem);
    PageControl1->addTab(TabSheet5, "Relatório");
    PageControl1->setCurrentIndex(0);
}

void TForm12::Inicio()
{
    for (int r = 0; r < kodravin::LINHAS_RELATORIO_ESTABILIDADE; ++r) GridRelatorio->item(r, 1)->setText("");
    GridRelatorio->setColumnWidth(0, 450);
    GridRelatorio->setColumnWidth(1, 100);
    // ROTULOS_RELATORIO_ESTABILIDADE is indexed up to LINHAS_RELATORIO_ESTABILIDADE − 1.
    for (int r = 0; r < kodravin::LINHAS_RELATORIO_ESTABILIDADE; ++r)
        GridRelatorio->item(r, 0)->setText(QString::fromStdString(kodravin::ROTULOS_RELATORIO_ESTABILIDADE[r]));
    // Each chart takes its empty extent: 0 to 10 for ChartMM, −1 to 1 for the other three.
    for (GraficoXY* g : {ChartMM, ChartFd, ChartM2, ChartCd}) g->Limpa();
    // The window is shown after the analysis was prepared again, perhaps for
    // another section: what the last runs found no longer belongs to it.
    geral_.reset();
    padrao_.reset();
    Apagados();
}

void TForm12::Apaga()
{
    Inicio();
    // With geral_ reset, this draws the three node and increment charts from an empty result.
    rbtXYChange();
}

// The report already says why.
void TForm12::PreparoRecusado() { Apaga(); }

void TForm12::CondicoesContorno()
{
    // The two tests are independent. If neither button is checked, the drawings stay as they were.
    if (rbtBiApoiado->isChecked()) {
        ImgBiApoiado->show();
        ImgBalanco->hide();
    }
    if (rbtBalanco->isChecked()) {
        ImgBiApoiado->hide();
        ImgBalanco->show();
    }
}

void TForm12::PreencheLista(QComboBox* lista, int primeiro, int ultimo)
{
    // The blocker holds until the function returns, so clearing and refilling the list emit no
    // index change and cause no redraw.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (int i = primeiro; i <= ultimo; ++i) lista->addItem(QString::number(i));
    // An empty range, where ultimo is less than primeiro (for example 0 to −1 for a count of
    // zero), leaves the list empty with no current index.
    lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}

int TForm12::Selecao(const QComboBox* lista)
{
    bool ok = false;
    const int v = lista->currentText().toInt(&ok);
    // An empty list has an empty current text, which gives −1.
    return ok ? v : -1;
}

void TForm12::txtNnExit()
{
    // These clears run without a blocker. Each may emit an index change and redraw the charts with
    // no selected node.
    cmbNo1->clear();
    cmbNo2->clear();
    int lido = 0;
    try {
        lido = InteiroDoCampo(txtNn);
    } catch (...) {
        // The count refused goes back to the last one taken, with its lists,
        // so that the method's button finds no second mistake in it.
        txtNn->setText(nosAceitos_);
        // m is the count in the restored text, capped at MAX_NOS_PILAR, or 0 when it holds no
        // count, which leaves both lists empty.
        const auto n = ContagemDe(txtNn);
        const int m = n ? std::min(*n, kodravin::MAX_NOS_PILAR) : 0;
        PreencheLista(cmbNo1, 0, m - 1);
        PreencheLista(cmbNo2, 0, m - 1);
        // The refusal goes on to the handler that was connected through Protegido.
        throw;
    }
    nosAceitos_ = txtNn->text();
    // More nodes than a run accepts would never be drawn.
    const int n = std::min(lido, kodravin::MAX_NOS_PILAR);
    PreencheLista(cmbNo1, 0, n - 1);
    PreencheLista(cmbNo2, 0, n - 1);
    // The refills above were silent, so the charts are redrawn once here for the new first node.
    rbtXYChange();
}

/*
 * Builds the main window: a section chart, five analysis buttons, a rotation entry and the menus
 * that open the input and tool windows. Every button and menu action runs through Protegido. The
 * analysis controls start disabled, as do the passive and active reinforcement menus, until
 * HabilitaArmaduras and HabilitaAnalise turn them on.
 */
#include "Main.h"

#include "comum/Avisos.h"
#include "comum/GraficoSecao.h"
#include "Janelas.h"
#include "Programa.h"

#include <QChart>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

TForm1::TForm1(Programa& p) : QMainWindow(nullptr), programa(p)
{
    setObjectName("Form1");
    setWindowTitle("Novo");
    setFixedSize(881, 638);

    auto* centro = new QWidget(this);
    setCentralWidget(centro);

    Chart1 = new GraficoSecao("Chart1", centro);
    Chart1->setGeometry(4, 4, 640, 600);
    QChart* g = Chart1->chart();
    QFont fonteTitulo = g->titleFont();
    fonteTitulo.setBold(true);
    fonteTitulo.setUnderline(true);
    fonteTitulo.setPointSize(11);
    g->setTitleFont(fonteTitulo);
    g->setTitle("Seção Transversal");
    Chart1->EixoY()->setTitleText("Y (cm)");
    Chart1->EixoX()->setTitleText("X (cm)");

    // One row per analysis button: where its pointer is stored, its object name, its caption, and
    // the member function its click calls.
    const struct {
        QPushButton** botao;
        const char* nome;
        const char* texto;
        void (TForm1::*acao)();
    } botoes[] = {
        {&btCalcularSecaoH, "btCalcularSecaoH", "Seção Homogeneizada", &TForm1::btCalcularSecaoHClick},
        {&btMomentoNormal, "btMomentoNormal", "Diagrama Momento x Normal", &TForm1::btMomentoNormalClick},
        {&btMomentoXMomentoY, "btMomentoXMomentoY", "Diagrama de Interação Mx x My",
         &TForm1::btMomentoXMomentoYClick},
        {&btMomentoCurvatura, "btMomentoCurvatura", "Diagrama Momento x Curvatura",
         &TForm1::btMomentoCurvaturaClick},
        {&btEstabilidadeLocal, "btEstabilidadeLocal", "Estabilidade Local", &TForm1::btEstabilidadeLocalClick},
    };
    // Buttons stack from y 40 in steps of 60, so the fifth sits at 280 and ends at 324, well above
    // the rotation row at 540.
    int y = 40;
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(b.texto, centro);
        botao->setObjectName(b.nome);
        botao->setGeometry(654, y, 218, 44);
        botao->setEnabled(false);
        // The member pointer is copied into the lambda by value, because the loop variable b does
        // not outlive the loop.
        const auto acao = b.acao;
        connect(botao, &QPushButton::clicked, this, Protegido([this, acao] { (this->*acao)(); }));
        *b.botao = botao;
        y += 60;
    }

    lblGiro = new QLabel("Rotacionar Seção: ", centro);
    lblGiro->setObjectName("lblGiro");
    lblGiro->setGeometry(654, 540, 120, 26);
    txtGiro = new QLineEdit("0", centro);
    txtGiro->setObjectName("txtGiro");
    txtGiro->setGeometry(774, 540, 56, 26);
    txtGiro->setEnabled(false);
    lblGiro->setBuddy(txtGiro);
    btRotacao = new QPushButton("OK", centro);
    btRotacao->setObjectName("btRotacao");
    btRotacao->setGeometry(834, 540, 38, 26);
    btRotacao->setEnabled(false);
    connect(btRotacao, &QPushButton::clicked, this, Protegido([this] { btRotacaoClick(); }));

    // These helpers add a menu or an action with its object name, and each action's handler goes
    // through Protegido, like the buttons.
    auto menu = [&](QMenu*& m, const char* nome, const char* titulo) {
        m = menuBar()->addMenu(titulo);
        m->setObjectName(nome);
    };
    auto item = [&](QMenu* m, QAction*& a, const char* nome, const char* texto, auto acao) {
        a = m->addAction(texto);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, Protegido(acao));
    };
    menu(MenuItem1, "MenuItem1", "Arquivo");
    item(MenuItem1, Novo, "Novo", "Novo", [this] { NovoClick(); });
    item(MenuItem1, Abrir, "Abrir", "Abrir", [this] { AbrirClick(); });
    item(MenuItem1, Salvar, "Salvar", "Salvar", [this] { SalvarClick(); });
    item(MenuItem1, SalvarComo, "SalvarComo", "Salvar Como", [this] { SalvarComoClick(); });
    menu(MenuItem2, "MenuItem2", "Dados de Entrada");
    item(MenuItem2, MenuItem3, "MenuItem3", "Geometria da seção", [this] { programa.Form2->Mostra(); });
    item(MenuItem2, MenuPassiva, "MenuPassiva", "Armaduras Passivas", [this] { programa.Form3->Mostra(); });
    item(MenuItem2, MenuAtiva, "MenuAtiva", "Armaduras Ativas", [this] { programa.Form4->Mostra(); });
    item(MenuItem2, MenuItem6, "MenuItem6", "Propriedades do Concreto", [this] { programa.Form5->Mostra(); });
    menu(MenuItem5, "MenuItem5", "Ferramentas");
    item(MenuItem5, MenuItem7, "MenuItem7", "Configurações", [this] { programa.Form7->Mostra(); });
    item(MenuItem5, MenuItem4, "MenuItem4", "Relatório de Processamento", [this] { programa.Form9->Mostra(); });
    menu(MenuItem8, "MenuItem8", "Ajuda");
    item(MenuItem8, MenuItem10, "MenuItem10", "Sobre", [this] { programa.Form13->Mostra(); });
    // Reinforcement input stays off until HabilitaArmaduras is called.
    MenuPassiva->setEnabled(false);
    MenuAtiva->setEnabled(false);
}

void TForm1::HabilitaArmaduras()
{
    // Turns on the reinforcement menus and only the homogenized section button; the other analysis
    // buttons and the rotation controls wait for HabilitaAnalise.
    MenuPassiva->setEnabled(true);
    MenuAtiva->setEnabled(true);
    btCalcularSecaoH->setEnabled(true);
}

void TForm1::HabilitaAnalise(bool habilita)
{
    // Passing false also turns the reinforcement menus off again, along with every analysis button
    // and the rotation entry and button.
    for (QAction* a : {MenuPassiva, MenuAtiva}) a->setEnabled(habilita);
    for (QWidget* w : std::initializer_list<QWidget*>{btCalcularSecaoH, btMomentoNormal, btMomentoXMomentoY,
                                                       btMomentoCurvatura, btEstabilidadeLocal, txtGiro, btRotacao})
        w->setEnabled(habilita);
}

// Every window as the program lays it out at start-up, control by control:
// each named control exists under its name, with its caption or default
// text, the label of each labelled edit, the items of each list and the
// titles of the groups, so that nothing a user expects to find is missing.
// Numbers in default texts and list items are written with the desktop's
// decimal separator (D("1.4") is "1,4" on a comma desktop).
#include "Usuario.h"

#include "janelas/analises/MomentoCurvatura.h"
#include "janelas/analises/MxMy.h"
#include "janelas/analises/VistaSecao.h"
#include "comum/Controles.h"

#include <deque>

#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A control and its text; a null text only asks that the control exist.
struct Controle {
    const char* nome;
    const char* texto;
};
// A labelled edit: its default text and the text of its label.
struct Editado {
    const char* nome;
    QString texto;
    const char* rotulo;
};
struct Lista {
    const char* nome;
    QStringList itens;
    int selecionado;
};
struct Tabela {
    QString titulo;
    std::vector<Controle> controles;
    std::vector<Editado> edits = {};
    std::vector<Lista> listas = {};
    QStringList grupos = {};
};

// Returns the text a check compares for each kind of control the tables name. The seven types are
// separate branches of Qt's class tree, so each object matches at most one cast. Any other type,
// such as a chart view or a grid, gives an empty string, so such a control can only be listed with
// a null text or with "".
QString TextoDe(QObject* o)
{
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* m = qobject_cast<QPlainTextEdit*>(o)) return m->toPlainText();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    return {};
}

// Checks one window against a table. Each ASSERT_NE returns from this helper, not from the test,
// so a missing control stops the rest of this table but lets the calling test go on. findChild
// searches every descendant by object name, so a control nested in a group box, a tab or a menu is
// still found.
void Confere(QWidget* janela, const Tabela& t)
{
    EXPECT_EQ(janela->windowTitle(), t.titulo);
    for (const Controle& c : t.controles) {
        // Asking for QObject rather than QWidget lets the same lookup reach actions and menus as
        // well as widgets.
        QObject* o = janela->findChild<QObject*>(c.nome);
        ASSERT_NE(o, nullptr) << c.nome;
        // A null text in the table means the control only has to exist; its text is not read.
        if (c.texto) {
            EXPECT_EQ(TextoDe(o), QString(c.texto)) << c.nome;
        }
    }
    for (const Editado& e : t.edits) {
        auto* edit = janela->findChild<QLineEdit*>(e.nome);
        ASSERT_NE(edit, nullptr) << e.nome;
        EXPECT_EQ(edit->text(), e.texto) << e.nome;
        // The label is the one RotuloDe gives for this edit. The check fails if there is none,
        // even when the table's label text is "".
        QLabel* rotulo = RotuloDe(edit);
        ASSERT_NE(rotulo, nullptr) << e.nome;
        EXPECT_EQ(rotulo->text(), QString(e.rotulo)) << e.nome;
    }
    for (const Lista& l : t.listas) {
        auto* lista = janela->findChild<QComboBox*>(l.nome);
        ASSERT_NE(lista, nullptr) << l.nome;
        QStringList itens;
        // The combo box's items are gathered in order and compared as a whole list, so an added,
        // missing or reordered item fails, as does a change in padding or in the decimal
        // separator.
        for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
        EXPECT_EQ(itens, l.itens) << l.nome;
        EXPECT_EQ(lista->currentIndex(), l.selecionado) << l.nome;
    }
    // Group titles are compared for membership only. Extra group boxes and their order do not
    // matter, but each title must match exactly, including its leading and trailing spaces.
    QStringList grupos;
    for (const QGroupBox* g : janela->findChildren<QGroupBox*>()) grupos << g->title();
    for (const QString& g : t.grupos) EXPECT_TRUE(grupos.contains(g)) << g.toStdString();
}

// Adds nothing to ProgramaTest; the tests use the programa it holds, with every window already
// built.
class ControlesJanelas : public ProgramaTest {};

TEST_F(ControlesJanelas, MainWindow)
{
    // The main window's title is "Novo", the same as the text of its "Novo" action. Menu titles
    // and action texts are read through the QMenu and QAction branches of TextoDe.
    Confere(programa.Form1,
            {"Novo",
             {{"Chart1", nullptr},
              {"btCalcularSecaoH", "Seção Homogeneizada"},
              {"btMomentoNormal", "Diagrama Momento x Normal"},
              {"btMomentoXMomentoY", "Diagrama de Interação Mx x My"},
              {"btMomentoCurvatura", "Diagrama Momento x Curvatura"},
              {"btEstabilidadeLocal", "Estabilidade Local"},
              {"txtGiro", "0"},
              {"lblGiro", "Rotacionar Seção: "},
              {"btRotacao", "OK"},
              {"MenuItem1", "Arquivo"},
              {"Novo", "Novo"},
              {"Abrir", "Abrir"},
              {"Salvar", "Salvar"},
              {"SalvarComo", "Salvar Como"},
              {"MenuItem2", "Dados de Entrada"},
              {"MenuItem3", "Geometria da seção"},
              {"MenuPassiva", "Armaduras Passivas"},
              {"MenuAtiva", "Armaduras Ativas"},
              {"MenuItem6", "Propriedades do Concreto"},
              {"MenuItem5", "Ferramentas"},
              {"MenuItem7", "Configurações"},
              {"MenuItem4", "Relatório de Processamento"},
              {"MenuItem8", "Ajuda"},
              {"MenuItem10", "Sobre"}}});
}

TEST_F(ControlesJanelas, SectionWindow)
{
    // Every result edit starts empty and only the point edits start at "0". The group titles are
    // passed as the fourth member, so the list member is left as {}.
    Confere(programa.Form2,
            {"Seção Transversal",
             {{"GridSecao", nullptr},
              {"btInserir", "Inserir"},
              {"btRemover", "Remover"},
              {"Memo1", "Obs.: Os pontos devem ser \ninseridos no sentido anti-horário!!!"},
              {"btCalcularSecao", "Calcular Seção"}},
             {{"txtPontoX", "0", "X"},
              {"txtPontoY", "0", "Y"},
              {"txtAb", "", "Área (cm²): "},
              {"txtXcgb", "", "Xcg (cm): "},
              {"txtYcgb", "", "Ycg (cm): "},
              {"txtIxb", "", "Momento de Inércia em X (cm  ): "},
              {"txtIyb", "", "Momento de Inércia em Y (cm  ): "},
              {"txtIxyb", "", "Produto de Inércia (cm  ):"},
              {"txtAngulob", "", "Inclinação do Eixo P. Inércia (º):"},
              {"txtAnguloLNb", "", "Inclinação da LN (º):"}},
             {},
             {" Pontos da Seção ", " Seção Bruta "}});
}

TEST_F(ControlesJanelas, PassiveReinforcementWindow)
{
    // The default derived texts follow from the others: fyd = 500/1.15 = 434.78 MPa, and εyd =
    // 434.78/210000 = 0.00207, shown as 2.07 ‰. The diameters keep their leading spaces inside D,
    // so only the separator changes. "A.Q." has no number and is written as it is.
    Confere(programa.Form3,
            {"Armaduras Passivas",
             {{"GridAs", nullptr},
              {"Panel2", nullptr},
              {"Panel3", nullptr},
              {"Image3", nullptr},
              {"btInserirArmadura", "Inserir"},
              {"btRemoverArmadura", "Remover"}},
             {{"txtNbPassiva", "1", "Nº de barras"},
              {"txtAs", D("0.1385"), "As (cm²)"},
              {"txtSAs", "", "s (cm)"},
              {"txtPontoXAs", "", "X (cm)"},
              {"txtPontoYAs", "", "Y (cm)"},
              {"txtFyk", "500", "fyk (MPa)"},
              {"txtEs", "210000", "Es (MPa)"},
              {"txtGamas", D("1.15"), "   s"},
              {"txtFyd", D("434.78"), "fyd (MPa)"},
              {"txtEyd", D("2.07"), "   yd (‰)"}},
             {{"cmbDiametroAs",
               {D("  4.2"), D("  5.0"), D("  6.3"), D("  8.0"), D("10.0"), D("12.5"), D("16.0"), D("20.0"),
                D("25.0"), D("32.0"), D("40.0"), "A.Q."},
               0}}});
}

TEST_F(ControlesJanelas, ActiveReinforcementWindow)
{
    // Each design value is the characteristic value divided by 1.15: fpyd = 1710/1.15 = 1486.96
    // and fptd = 1900/1.15 = 1652.17. Then εpyd = 1486.96/200000 = 0.00743, shown as 7.43 ‰. Whole
    // numbers such as "35" and "1900" carry no separator, so they skip D.
    Confere(programa.Form4,
            {"Armaduras Ativas",
             {{"GridAp", nullptr},
              {"Panel1", nullptr},
              {"Panel4", nullptr},
              {"Panel5", nullptr},
              {"Image1", nullptr},
              {"btInserirArmaduraA", "Inserir"},
              {"btRemoverArmaduraA", "Remover"}},
             {{"txtNbAtiva", "1", "Nº de barras"},
              {"txtAp", D("0.123"), "Ap (cm²)"},
              {"txtSAp", "", "s (cm)"},
              {"txtPontoXAp", "", "X (cm)"},
              {"txtPontoYAp", "", "Y (cm)"},
              {"txtPinf", "", "P    (kN)"},
              {"txtFptk", "1900", "fptk (MPa)"},
              {"txtEp", "200000", "Ep (MPa)"},
              {"txtGamasp", D("1.15"), "   s"},
              {"txtFpyk", "1710", "fpyk (MPa)"},
              {"txtEpud", "35", "  pud (‰)"},
              {"txtGamapF", D("0.9"), "  p fav."},
              {"txtGamapD", D("1.2"), "  p desfav."},
              {"txtFpyd", D("1486.96"), "fpyd (MPa)"},
              {"txtFptd", D("1652.17"), "fptd (MPa)"},
              {"txtEpyd", D("7.43"), "  pyd (‰)"}},
             {{"cmbDiametroAp",
               {D("  4.0"), D("  5.0"), D("  6.0"), D("  6.5"), D("  7.0"), D("  7.6"), D("  8.0"), D("  8.8"),
                D("  9.0"), D("  9.5"), D("  9.6"), D("11.1"), D("12.7"), D("15.2"), "A.Q."},
               0}}});
}

TEST_F(ControlesJanelas, ConcreteWindow)
{
    // The concrete window starts from fck 35. This gives fcd = 35/1.4 = 25 and fctm = 0.3·35^(2/3)
    // = 3.21. The Eci text of 33130.05 is 5600·√35, and the Ecs text of 28160.54 is 0.85 of it.
    // Labels and edits without a caption are listed with "" so that their label's text must be
    // empty.
    Confere(programa.Form5,
            {"Propriedades do Concreto",
             {{"chkNBR6118", " Considerar Propriedades de acordo com a ABNT NBR 6118:2014"},
              {"rbtP", "Parábola Única"},
              {"rbtPD", "Parábola Dupla"},
              {"rbtPR", "Parábola Retângulo"},
              {"rbtEC2", "Eurocódigo 2"},
              {"lblEpson1", nullptr},
              {"lblEpson2", nullptr},
              {"ImgParabola", nullptr},
              {"ImgParabolaD", nullptr},
              {"ImgParabolaRetangulo", nullptr},
              {"ImgEC2", nullptr},
              {"rbtLin", "Linear"},
              {"rbtExp", "Potencial"},
              {"rbtEPlastico", "Elasto-Plástico"},
              {"ImgTrLinear", nullptr},
              {"ImgTrExp", nullptr},
              {"ImgTrEPlastico", nullptr},
              {"chkConcT", " Considerar concreto tracionado"},
              {"rbtBasalto", "basalto e diabásio"},
              {"rbtGranito", "granito e gnaisse"},
              {"rbtCalcario", "calcário"},
              {"rbtArenito", "arenito"}},
             {{"txtFck", "35", "fck (MPa)"},
              {"txtFcd", "25", "fcd (MPa)"},
              {"txtEmax", "2", "  máx (‰)"},
              {"txtEu", D("3.5"), "  ult (‰)"},
              {"txtFctm", D("3.21"), "fctm (MPa)"},
              {"txtFctd", D("1.60"), "fctd (MPa)"},
              {"txtEyt", D("0.048"), "  yt (‰)"},
              {"txtEut", D("2.07"), "  ut (‰)"},
              {"txtEci", D("33130.05"), "Eci (MPa)"},
              {"txtEcs", D("28160.54"), "Ecs (MPa)"},
              {"txtGamac", D("1.4"), "  c"},
              {"txtAlfa", D("0.85"), ""},
              {"txtBeta", D("0.37"), ""}},
             {},
             {" Compressão ", " Tração ", " Módulo de Elasticidade ", " Coeficientes "}});
    // The states the concrete's default design starts from.
    const TForm5& c = *programa.Form5;
    // Each pointer is cast to QAbstractButton so that the braced list has a single element type;
    // check boxes and radio buttons are different classes.
    for (const QAbstractButton* b : {static_cast<QAbstractButton*>(c.chkNBR6118), static_cast<QAbstractButton*>(c.rbtP),
                                     static_cast<QAbstractButton*>(c.rbtLin), static_cast<QAbstractButton*>(c.chkConcT),
                                     static_cast<QAbstractButton*>(c.rbtBasalto)})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    // The strain εc2 cannot be typed while "NBR 6118" is ticked. β's edit is hidden under the
    // default single-parabola law.
    EXPECT_FALSE(c.txtEmax->isEnabled());
    // isHidden reports a widget hidden on its own. isVisible would be false for every control here
    // if the window had not been shown, so it could not tell the two cases apart.
    EXPECT_TRUE(c.txtBeta->isHidden());
}

TEST_F(ControlesJanelas, HomogenizedSectionWindow)
{
    // The table keeps raw pointers from c_str(). A deque never moves its existing elements when
    // one is pushed at the end, so earlier pointers stay valid. A vector could reallocate and
    // leave them dangling.
    std::deque<std::string> nomes; // the composed names, alive while the table is read
    // The title and fixed controls are written here; the edits and numbered labels are appended
    // below before the check.
    Tabela t{"Propriedades da Seção Homogeneizada",
             {{"GroupBox2", " Relação entre Módulos "},
              {"lblAlfas", nullptr},
              {"lblAlfap", nullptr},
              {"rbtAlfa", ""},
              {"rbtAlfa10", "alfa = 10"},
              {"rbtAlfa15", "alfa = 15"},
              {"GBProcedimentos10", " Estádio I "},
              {"GBProcedimentos11", " Estádio II "}}};
    // The same eight edits exist once for each stage, with the stage appended to the name: "txtAh"
    // becomes "txtAhI" and "txtAhII". That gives 16 empty edits, each with its label.
    for (const char* estadio : {"I", "II"}) {
        const std::pair<const char*, const char*> edits[] = {
            {"txtAh", "Área (cm²): "},
            {"txtXcg", "Xcg (cm): "},
            {"txtYcg", "Ycg (cm): "},
            {"txtIx", "Momento de Inércia em X (cm  ): "},
            {"txtIy", "Momento de Inércia em Y (cm  ): "},
            {"txtIxy", "Produto de Inércia (cm  ):"},
            {"txtAngulo", "Inclinação do Eixo P. Inércia (º):"},
            {"txtAnguloLN", "Inclinação da LN (º):"},
        };
        for (const auto& [nome, rotulo] : edits) {
            nomes.push_back(std::string(nome) + estadio);
            t.edits.push_back({nomes.back().c_str(), "", rotulo});
        }
    }
    // Label7 through Label12 are six labels whose expected text is "4".
    for (int i = 7; i <= 12; ++i) {
        nomes.push_back("Label" + std::to_string(i));
        t.controles.push_back({nomes.back().c_str(), "4"});
    }
    Confere(programa.Form6, t);
    // Only the first eight characters are compared, so whatever value follows "alfas = " or "alfap
    // = " is not checked.
    EXPECT_EQ(programa.Form6->lblAlfas->text().left(8), "alfas = ");
    EXPECT_EQ(programa.Form6->lblAlfap->text().left(8), "alfap = ");
    EXPECT_TRUE(programa.Form6->rbtAlfa->isChecked());
}

TEST_F(ControlesJanelas, SettingsWindow)
{
    // Label texts include their trailing spaces, and each must match exactly. The tolerance passes
    // through D because of its separator, while the whole counts do not.
    Confere(programa.Form7,
            {"Configurações",
             {{"GroupBox1", ""},
              {"chkPMaxMC", "Diagramas"},
              {"Label2", "Mx x My"},
              {"Label4", "e"},
              {"Label3", "M x N"},
              {"Label5", "definidos pelo pto Máx. do"},
              {"Label6", "Diagrama Momento x Curvatura "}},
             {{"txtNPontos", "20", "Nº de pontos dos diagramas             "},
              {"txtTolerancia", D("0.00001"), "Tolerância para os cálculos               "},
              {"txtNPontosAux", "20", "Nº de divisões auxiliares                   "},
              {"txtNITMax", "1000", "Nº máx. de iterações                       "}}});
    // The option to take the diagrams from the moment-curvature maximum starts unticked.
    EXPECT_FALSE(programa.Form7->chkPMaxMC->isChecked());
}

TEST_F(ControlesJanelas, ReportAndAboutWindows)
{
    // The two memos must start empty, which QPlainTextEdit reports through toPlainText.
    Confere(programa.Form9,
            {"Relatório",
             {{"lblTitulo", "RELATÓRIO DE PROCESSAMENTO"}, {"Memo1", ""}, {"Label1", "AVISOS!!!!"}, {"Memo2", ""}}});
    Confere(programa.Form13,
            {"Sobre", {{"Panel1", nullptr}, {"ProductName", "KODRAVIN"}, {"Label4", "Versão 16"}, {"Image1", nullptr}}});
}

// The result panel that the three diagram windows share, with the angle label
// each names and captions its own way, and the text of the ε label (null: it
// need only exist).
std::vector<Controle> Painel(const char* nomeAngulo, const char* rotuloAngulo = "Ângulo (º):",
                             const char* epsilon = "ε")
{
    // Thirteen result labels are named and captioned the same way in all three diagram windows.
    // The last two entries vary by window: the angle label's name and caption, and the ε label's
    // text, which may be null so that only its existence is checked.
    return {{"txtM", "M (kNm):"},       {"txtMx", "Mx (kNm):"},     {"txtMy", "My (kNm):"},
            {"txtkx", "kx (1/km):"},    {"txtky", "ky (1/km):"},    {"txtXgcc", "Xgcc (cm):"},
            {"txtXgct", "Xgct (cm):"},  {"txtYgcc", "Ygcc (cm):"},  {"txtYgct", "Ygct (cm):"},
            {"txtRcc", "Rcc (kN):"},    {"txtRct", "Rct (kN):"},    {"txtHLN", "HLN (cm):"},
            {"txtDefc", "  cc (‰):"},   {nomeAngulo, rotuloAngulo}, {"Label9", epsilon}};
}

TEST_F(ControlesJanelas, MomentNormalWindow)
{
    // The control named txtAngulo1 is expected to read "Variável:". The variable list has nine
    // entries, and the first is selected.
    Tabela t{"Diagrama Momento x Normal",
             {{"GroupBox7", nullptr},
              {"ChartMN", nullptr},
              {"Chart1", nullptr},
              {"btMomentoNormal", ">>"},
              {"txtAngulo1", "Variável:"},
              {"rbtPlanoFlexao", "Plano de flexão fixo no eixo x"},
              {"rbtLinhaNeutra", "Linha neutra fixa no eixo x"},
              {"PageControl1", nullptr},
              {"TabSheet1", nullptr},
              {"TabSheet2", nullptr},
              {"Panel1", nullptr},
              {"Panel2", nullptr},
              {"GridDefAcoP", nullptr},
              {"GridDefAcoA", nullptr},
              {"btExportar", "Exportar"}},
             {{"txtNormal", "0", "Força Normal"}},
             {{"cmbVariavel", {"Mx", "My", "kx", "ky", "Ângulo", "HLN", "Rcc", "Rct", "Def. no concreto"}, 0}}};
    // This window captions its angle "Ângulo LN (º):" and passes a null ε text, so Label9 need
    // only exist here.
    for (const Controle& c : Painel("txtAngulo", "Ângulo LN (º):", nullptr)) t.controles.push_back(c);
    Confere(programa.Form8, t);
    EXPECT_TRUE(programa.Form8->rbtPlanoFlexao->isChecked());
    // Tab captions are not object names, so they are read from the tab widget by index.
    EXPECT_EQ(programa.Form8->PageControl1->tabText(0), "Passiva");
    EXPECT_EQ(programa.Form8->PageControl1->tabText(1), "Ativa");
}

TEST_F(ControlesJanelas, LocalStabilityWindow)
{
    // Each of the three number lists runs from "0" to "9" with "0" selected.
    Confere(programa.Form12,
            {"Estabilidade Local",
             {{"GroupBox7", nullptr},
              {"GBProcedimentos7", " Dados "},
              {"GroupBox2", " Condições de Contorno "},
              {"rbtBiApoiado", "Bi-apoiado"},
              {"rbtBalanco", "Balanço"},
              {"ImgBiApoiado", nullptr},
              {"ImgBalanco", nullptr},
              {"GroupBox3", " ABNT NBR 6118:2014 "},
              {"chkEnvMin1", "Envoltória mínima de 1ª ordem"},
              {"GroupBox4", ""},
              {"rbtEnvMin1SS", "Sem simplificação"},
              {"rbtEnvMin1CS", "Com simplificação"},
              {"Label36", "(equação da elipse)"},
              {"chkEnvMin2", "Envoltória mínima com 2ª ordem"},
              {"chkEnvoltoriaRes", "Envoltória Resistente"},
              {"chkSolicitacoes", "Solicitações"},
              {"Label35", "(Base - Inter. - Topo)"},
              {"Label1", "Método:"},
              {"rbtRigidez", " Rigidez aproximada"},
              {"rbtCurvatura", " Curvatura aproximada"},
              {"btMetodoPilarPadrao", "Método do Pilar-padrão"},
              {"btMetodoGeral", "Método Geral"},
              {"btExportar", "Exportar"},
              {"PageControl1", nullptr},
              {"TabSheet3", nullptr},
              {"ChartMM", nullptr},
              {"TabSheet1", nullptr},
              {"ChartFd", nullptr},
              {"rbtX1", "X"},
              {"rbtY1", "Y"},
              {"Label31", "Nó: "},
              {"TabSheet4", nullptr},
              {"ChartM2", nullptr},
              {"rbtX3", "X"},
              {"rbtY3", "Y"},
              {"Label33", "Nó: "},
              {"TabSheet2", nullptr},
              {"ChartCd", nullptr},
              {"rbtX2", "X"},
              {"rbtY2", "Y"},
              {"Label32", "Incremento: "},
              {"TabSheet5", nullptr},
              {"GridRelatorio", nullptr}},
             {{"txtNIncr", "1", "Nº de Incrementos:"},
              {"txtNn", "10", "Nº de nós:             "},
              {"txtNormal", "100", "Força Normal (kN):"},
              {"txtL", "280", "Comprimento (cm):"},
              {"txtM0x", "20", "M0x (kNm):          "},
              {"txtMnx", "30", "Mnx (kNm):          "},
              {"txtM0y", "20", "M0y (kNm):          "},
              {"txtMny", "30", "Mny (kNm):          "},
              // The Symbol-font "a" shown as the Greek letter it stands for.
              {"txtalfa", D("1.2"), "α:  "}},
             {{"cmbNo1", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0},
              {"cmbNo2", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0},
              {"cmbIncremento", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0}}});
    // The tab captions are compared in this order, and the first tab must be the current one at
    // start-up.
    const TForm12& f = *programa.Form12;
    const QStringList abas = {"Diagrama de Interação", "Deslocamentos", "Momentos", "Deformada", "Relatório"};
    for (int i = 0; i < abas.size(); ++i) EXPECT_EQ(f.PageControl1->tabText(i), abas[i]);
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    // The braced list names its element type explicitly because it mixes check boxes and radio
    // buttons. Each button listed must start checked.
    for (const QAbstractButton* b :
         std::initializer_list<const QAbstractButton*>{f.rbtBiApoiado, f.chkEnvMin1, f.rbtEnvMin1CS, f.chkEnvMin2,
                                                       f.chkEnvoltoriaRes, f.chkSolicitacoes, f.rbtRigidez, f.rbtX1,
                                                       f.rbtX2, f.rbtX3})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
}

// What the two windows' charts, series and grids are set to before any run.
struct Grafico {
    // The chart view holding the chart, with the chart title expected.
    QChartView* vista;
    QString titulo;
    // The axis whose title and alignment are compared, with the title text expected.
    QValueAxis* x;
    QString tituloX;
    QValueAxis* y;
    QString tituloY;
};
// Every message carries the view's object name, so a failure tells which of a window's charts it
// came from. Expecting bottom and left alignment means the axes must be attached at those sides of
// the chart.
void ConfereGrafico(const Grafico& g)
{
    ASSERT_NE(g.vista, nullptr);
    EXPECT_EQ(g.vista->chart()->title(), g.titulo) << g.vista->objectName().toStdString();
    EXPECT_EQ(g.x->titleText(), g.tituloX) << g.vista->objectName().toStdString();
    EXPECT_EQ(g.y->titleText(), g.tituloY) << g.vista->objectName().toStdString();
    EXPECT_EQ(g.x->alignment(), Qt::AlignBottom);
    EXPECT_EQ(g.y->alignment(), Qt::AlignLeft);
}
// A series of a window with its object name and the colour expected for it.
struct Serie {
    QAbstractSeries* serie;
    const char* nome;
    QColor cor;
};
// Line series are checked by pen colour, a pen width of 2 and an empty point list. Area series are
// checked by brush colour and pen width. Any other kind of series is checked by name only.
void ConfereSerie(const Serie& s)
{
    ASSERT_NE(s.serie, nullptr) << s.nome;
    EXPECT_EQ(s.serie->objectName(), s.nome);
    if (auto* l = qobject_cast<QLineSeries*>(s.serie)) {
        EXPECT_EQ(l->pen().color(), s.cor) << s.nome;
        EXPECT_EQ(l->pen().width(), 2) << s.nome;
        EXPECT_EQ(l->count(), 0) << s.nome;
    } else if (auto* a = qobject_cast<QAreaSeries*>(s.serie)) {
        EXPECT_EQ(a->brush().color(), s.cor) << s.nome;
        EXPECT_EQ(a->pen().width(), 2) << s.nome;
    }
}
// Checks the two-tab strain grids shared by the diagram windows. Each grid must lie inside its own
// tab, the passive grid under tab 0 and the active grid under tab 1. Each has the given column
// count and two rows, and selects whole rows.
void ConfereGrades(QWidget* janela, int colunasP, int colunasA)
{
    auto* abas = janela->findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(abas, nullptr);
    ASSERT_EQ(abas->count(), 2);
    EXPECT_EQ(abas->tabText(0), "Passiva");
    EXPECT_EQ(abas->tabText(1), "Ativa");
    // The first element is spelled as std::tuple so that the braced list deduces tuple<const
    // char*, int, int>, and the later elements convert to it.
    for (const auto& [nome, colunas, aba] : {std::tuple{"GridDefAcoP", colunasP, 0}, {"GridDefAcoA", colunasA, 1}}) {
        auto* grade = janela->findChild<QTableWidget*>(nome);
        ASSERT_NE(grade, nullptr) << nome;
        EXPECT_TRUE(abas->widget(aba)->isAncestorOf(grade)) << nome;
        EXPECT_EQ(grade->columnCount(), colunas) << nome;
        EXPECT_EQ(grade->rowCount(), 2) << nome;
        EXPECT_EQ(grade->selectionBehavior(), QAbstractItemView::SelectRows) << nome;
    }
}

// Form10 uses the shared panel with its default "Ângulo (º):" caption and the ε label's "ε".
TEST_F(ControlesJanelas, InteractionDiagramWindow)
{
    TForm10& f = *programa.Form10;
    Tabela t{"Diagrama de Interação Mx x My",
             {{"GroupBox1", nullptr},
              {"ChartMM", nullptr},
              {"Chart1", nullptr},
              {"btMomentoNormal", ">>"},
              {"btMxMy", ">>"},
              {"PageControl1", nullptr},
              {"TabSheet1", nullptr},
              {"TabSheet2", nullptr},
              {"GridDefAcoP", nullptr},
              {"GridDefAcoA", nullptr},
              {"btExportar", "Exportar"},
              {"SaveDialog", nullptr}},
             {{"txtNormal", "0", "Força Normal"}, {"txtAngulo", "0", "Ângulo"}}};
    for (const Controle& c : Painel("txtAnguloLN")) t.controles.push_back(c);
    Confere(&f, t);
    // The bold total moment next to the plain Mx shows that the font of each label is set on its
    // own.
    EXPECT_TRUE(f.findChild<QLabel*>("txtM")->font().bold());
    EXPECT_FALSE(f.findChild<QLabel*>("txtMx")->font().bold());
    // Every named control lies inside the one group box.
    for (const char* nome : {"ChartMM", "txtNormal", "btMxMy", "PageControl1", "txtM", "btExportar"})
        EXPECT_TRUE(f.GroupBox1->isAncestorOf(f.findChild<QWidget*>(nome))) << nome;
    ConfereGrafico({f.ChartMM, "Diagrama de interação Mx x My", f.EixoX, "Momento Fletor em X (kNm)", f.EixoY,
                    "Momento Fletor em Y (kNm)"});
    // Only the x axis runs reversed. Both axes start at 0 to 10, before any diagram resizes them.
    EXPECT_TRUE(f.EixoX->isReverse());
    EXPECT_FALSE(f.EixoY->isReverse());
    for (QValueAxis* eixo : {f.EixoX, f.EixoY}) {
        EXPECT_EQ(eixo->min(), 0);
        EXPECT_EQ(eixo->max(), 10);
    }
    // Both series must start with no points, in their own colours.
    ConfereSerie({f.Serie1, "Serie1", Qt::blue});
    ConfereSerie({f.Serie2, "Serie2", Qt::red});
    EXPECT_TRUE(f.Serie1->pointsVisible());
    // In this window the passive grid has 3 columns and the active grid 4.
    ConfereGrades(&f, 3, 4);
}

// This window's variable list has seven entries; it does not have the kx and ky that Form8 lists.
TEST_F(ControlesJanelas, MomentCurvatureWindow)
{
    TForm11& f = *programa.Form11;
    Tabela t{"Diagrama Momento x Curvatura",
             {{"GroupBox1", nullptr},
              {"ChartMK", nullptr},
              {"ChartD", nullptr},
              {"ChartT", nullptr},
              {"Chart1", nullptr},
              {"btNormal", ">>"},
              {"btCurvatura", ">>"},
              {"Label1", "Variável:"},
              {"rbtPlanoFlexao", "Plano de flexão fixo no eixo x"},
              {"rbtLinhaNeutra", "Linha neutra fixa no eixo x"},
              {"PageControl1", nullptr},
              {"TabSheet1", nullptr},
              {"TabSheet2", nullptr},
              {"GridDefAcoP", nullptr},
              {"GridDefAcoA", nullptr},
              {"btExportar", "Exportar"},
              {"SaveDialog", nullptr}},
             {{"txtNormal", "0", "Força Normal"}, {"txtK", "0", "Curvatura"}},
             {{"cmbVariavel", {"Mx", "My", "Ângulo", "HLN", "Rcc", "Rct", "Def. no concreto"}, 0}}};
    for (const Controle& c : Painel("txtAngulo")) t.controles.push_back(c);
    Confere(&f, t);
    EXPECT_TRUE(f.findChild<QLabel*>("txtM")->font().bold());
    // The variable list accepts typed text, and Label1 is its buddy, so the label's mnemonic moves
    // focus to it.
    EXPECT_TRUE(f.cmbVariavel->isEditable());
    EXPECT_EQ(f.Label1->buddy(), f.cmbVariavel);
    EXPECT_TRUE(f.rbtPlanoFlexao->isChecked());
    EXPECT_FALSE(f.rbtLinhaNeutra->isChecked());
    // Every chart and entry listed must sit inside GroupBox1.
    for (const char* nome : {"ChartMK", "ChartD", "ChartT", "Chart1", "txtK", "cmbVariavel", "txtM", "btExportar"})
        EXPECT_TRUE(f.GroupBox1->isAncestorOf(f.findChild<QWidget*>(nome))) << nome;
    ConfereGrafico({f.ChartMK, "Diagrama Momento x Curvatura", f.EixoX, "Curvatura (1/km)", f.EixoY,
                    "Momento Fletor (kNm)"});
    // The strain and stress charts have no title, and both plot height on the vertical axis.
    ConfereGrafico({f.ChartD, "", f.EixoDX, "Deformação (‰)", f.EixoDY, "Altura (cm)"});
    ConfereGrafico({f.ChartT, "", f.EixoTX, "Tensão (MPa)", f.EixoTY, "Altura (cm)"});
    for (QValueAxis* eixo : {f.EixoX, f.EixoY}) {
        EXPECT_EQ(eixo->min(), 0);
        EXPECT_EQ(eixo->max(), 10);
    }
    ConfereSerie({f.Serie1, "Serie1", Qt::blue});
    ConfereSerie({f.Serie2, "Serie2", Qt::magenta});
    ConfereSerie({f.Serie3, "Serie3", Qt::red});
    // The strain and stress series are drawn in grey, RGB 192,192,192.
    ConfereSerie({f.GrafDeformacao, "GrafDeformacao", QColor(192, 192, 192)});
    ConfereSerie({f.GrafTensao, "GrafTensao", QColor(192, 192, 192)});
    EXPECT_TRUE(f.Serie1->pointsVisible());
    // The section view: its four series, only the neutral line in the legend, below the chart.
    QStringList series;
    // The section view's series are compared by object name and in insertion order.
    for (const QAbstractSeries* s : f.Chart1->chart()->series()) series << s->objectName();
    EXPECT_EQ(series, (QStringList{"Secao", "AsPassiva", "AsAtiva", "LinhaNeutra"}));
    // Only the neutral line has a display name; the other three series are kept out of the shown
    // legend.
    EXPECT_EQ(f.Chart1->LinhaNeutra()->name(), "Linha Neutra");
    EXPECT_TRUE(f.Chart1->chart()->legend()->isVisible());
    // Here the grids have one column more than in Form10: 4 passive and 5 active.
    ConfereGrades(&f, 4, 5);
}

} // namespace

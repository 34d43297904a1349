/*
 * Checks the program's start-up state and two shared helpers by building a Programa, creating its
 * windows and looking up widgets and actions by object name. The main window is expected to open
 * with a fixed size, its section tools disabled, its file actions enabled and the other forms
 * hidden. The settings form and the report memo are expected to start from set texts. A counting
 * Janela subclass shows which calls to Mostra run the show handler. The last two tests trace
 * report line numbering and the equilibrium warning, then swap the global error display to catch a
 * failure thrown inside a Protegido click handler.
 */
#include "app/Aplicacao.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GraficoSecao.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "motor/Biblioteca.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window whose show handler counts its runs.
class JanelaContada : public Janela {
public:
    JanelaContada() : Janela("Contada", "Contada") {}
    // Counts Inicio runs, so the test can tell a first show from a show that only brings the
    // window to the front.
    int inicios = 0;

protected:
    void Inicio() override { ++inicios; }
};

TEST(Inicio, MainWindowStartsEmptyWithAboutOnTop)
{
    Programa programa;
    programa.CriaJanelas();
    programa.Form1->show();
    TForm1& f = *programa.Form1;
    EXPECT_EQ(f.windowTitle(), "Novo");
    EXPECT_EQ(f.size(), QSize(881, 638));
    // Equal minimum and maximum sizes mean the main window cannot be resized.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_TRUE(programa.Form13->isVisible());
    EXPECT_TRUE(programa.Form13->windowFlags() & Qt::WindowStaysOnTopHint);
    // ASSERT stops the test on a missing object name, so a renamed control fails here rather than
    // crashing below.
    for (const char* nome : {"btCalcularSecaoH", "btMomentoNormal", "btMomentoXMomentoY", "btMomentoCurvatura",
                             "btEstabilidadeLocal", "txtGiro", "btRotacao"}) {
        auto* w = f.findChild<QWidget*>(nome);
        ASSERT_NE(w, nullptr) << nome;
        EXPECT_FALSE(w->isEnabled()) << nome;
    }
    EXPECT_FALSE(f.findChild<QAction*>("MenuPassiva")->isEnabled());
    EXPECT_FALSE(f.findChild<QAction*>("MenuAtiva")->isEnabled());
    for (const char* nome : {"Novo", "Abrir", "Salvar", "SalvarComo", "MenuItem3", "MenuItem6", "MenuItem7",
                             "MenuItem4", "MenuItem10"})
        EXPECT_TRUE(f.findChild<QAction*>(nome)->isEnabled()) << nome;
    EXPECT_EQ(f.txtGiro->text(), "0");
    EXPECT_EQ(f.Chart1->XMin(), -10);
    EXPECT_EQ(f.Chart1->XMax(), 10);
    EXPECT_EQ(f.Chart1->YMin(), -10);
    EXPECT_EQ(f.Chart1->YMax(), 10);
    // The object name in the failure message identifies which form was unexpectedly visible.
    for (QWidget* w : std::initializer_list<QWidget*>{programa.Form2, programa.Form3, programa.Form4, programa.Form5,
                                                       programa.Form6, programa.Form7, programa.Form8, programa.Form9,
                                                       programa.Form10, programa.Form11, programa.Form12})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // The state starts at zero.
    EXPECT_EQ(programa.estado.parametros.TOLERANCIA, 0);
    EXPECT_EQ(programa.estado.parametros.NPONTOS, 0);
}

TEST(Inicio, SettingsAndReportStartAsLaidOut)
{
    Programa programa;
    programa.CriaJanelas();
    TForm7& c = *programa.Form7;
    EXPECT_EQ(c.txtNPontos->text(), "20");
    // In the desktop's decimal form.
    EXPECT_EQ(c.txtTolerancia->text(), QString("0") + kodravin::LocalidadeAtual().decimal + "00001");
    EXPECT_EQ(c.txtNPontosAux->text(), "20");
    EXPECT_EQ(c.txtNITMax->text(), "1000");
    EXPECT_FALSE(c.chkPMaxMC->isChecked());
    // The label is compared with its trailing spaces, so any change to its padding fails this
    // check.
    EXPECT_EQ(RotuloDe(c.txtNITMax)->text(), "Nº máx. de iterações                       ");
    EXPECT_TRUE(programa.Form9->Memo1->toPlainText().isEmpty());
}

TEST(Inicio, MenuShowsAWindowAndASecondChoiceOnlyBringsItToTheFront)
{
    Programa programa;
    programa.CriaJanelas();
    JanelaContada janela;
    // The first Mostra on a hidden window runs Inicio (count 1). A second Mostra while visible
    // leaves it at 1. After Fecha, Mostra runs it again (count 2).
    janela.Mostra();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.inicios, 1);
    janela.Mostra();
    EXPECT_EQ(janela.inicios, 1);
    janela.Fecha();
    EXPECT_FALSE(janela.isVisible());
    janela.Mostra();
    EXPECT_EQ(janela.inicios, 2);

    // trigger() fires the menu action directly, so the menu itself never has to be opened.
    programa.Form1->findChild<QAction*>("MenuItem7")->trigger();
    EXPECT_TRUE(programa.Form7->isVisible());
    programa.Form1->findChild<QAction*>("MenuItem4")->trigger();
    EXPECT_TRUE(programa.Form9->isVisible());
}

TEST(Relatorio, LinesAreNumberedByTheMemosCountBeforeTheAppend)
{
    Programa programa;
    programa.CriaJanelas();
    kodravin::RelatorioProcessamento& r = programa.Relatorio();
    // Escreve returns the memo's line count before the append. That number also prefixes the line,
    // so two writes give 0 and 1, and the memo reads "0     primeira\n1     segunda".
    EXPECT_EQ(r.Escreve("     primeira"), 0);
    EXPECT_EQ(r.Escreve("     segunda"), 1);
    EXPECT_EQ(programa.Form9->Memo1->toPlainText(), "0     primeira\n1     segunda");
    bool teste = false;
    kodravin::AvisoEquilibrio(r, "     ATENÇÃO!!! Não atingiu o equilíbrio (Flexão)!!!",
                              "ATENÇÃO!!! Não atingiu o equilíbrio (Flexão)!!!", teste);
    EXPECT_TRUE(teste);
    EXPECT_EQ(programa.Form9->Memo2->toPlainText().toStdString(),
              "ATENÇÃO!!! Não atingiu o equilíbrio (Flexão)!!!\nLinha 2 do Relatório de Processamento\n" +
                  std::string(58, '-'));
    // After Limpa the count starts again, so the next write returns 0.
    programa.Form9->Limpa();
    EXPECT_EQ(r.Escreve("     de novo"), 0);
}

TEST(Erros, AnErrorInAHandlerReachesTheErrorDialogAndNotTheEventLoop)
{
    QStringList mostradas;
    // MostraErro is global. It is restored before the first ASSERT, so a failed assertion cannot
    // leave it pointing at the lambda that captures this test's local list.
    const auto anterior = Mensagens::MostraErro;
    Mensagens::MostraErro = [&](const QString& m) { mostradas << m; };
    QPushButton botao;
    int depois = 0;
    QObject::connect(&botao, &QPushButton::clicked, &botao,
                     Protegido([&] {
                         kodravin::VERIFICAFORMATO("abc");
                         ++depois;
                     }));
    botao.show();
    QTest::mouseClick(&botao, Qt::LeftButton);
    // The second click shows the connection still works after a caught error: two messages, no
    // increments.
    QTest::mouseClick(&botao, Qt::LeftButton);
    Mensagens::MostraErro = anterior;
    ASSERT_EQ(mostradas.size(), 2);
    EXPECT_EQ(mostradas[0], "\"abc\" não é um número válido");
    EXPECT_EQ(depois, 0);
}

} // namespace

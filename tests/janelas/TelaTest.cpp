// Windows a user can reach and read on a laptop screen: radio pairs that
// exclude each other, a section view with one scale, windows that fit and open
// centred, the main window that ends the program, chart labels in the user's
// decimal form. Run once more on a 1366 × 768 offscreen screen (CMakeLists).
#include "CurvasJanela.h"

#include "janelas/analises/ComumDiagramas.h"
#include "comum/Execucao.h"
#include "comum/Janela.h"
#include "janelas/analises/VistaSecao.h"

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>

#include <cstdlib>
#include <functional>

namespace {

class Tela : public CurvasJanela {
protected:
    void SetUp() override
    {
        CurvasJanela::SetUp();
        QDir().mkpath("capturas");
    }
    // The picture a user sees: the charts lay out their ticks on the next pass of the event loop.
    static void Captura(QWidget* janela, const QString& nome)
    {
        QTest::qWait(50);
        janela->grab().save("capturas/" + nome + ".png");
    }
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    void Pressiona(QPushButton* botao)
    {
        ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
        QTest::mouseClick(botao, Qt::LeftButton);
    }
};

// The screen the run was given, when it was given one: without it the checks
// below would hold on any large screen and prove nothing about a laptop.
TEST_F(Tela, TheVirtualScreenIsTheOneAsked)
{
    const char* pedida = std::getenv("KODRAVIN_TELA");
    if (!pedida) GTEST_SKIP() << "no screen size asked";
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(QString("%1x%2").arg(g.width()).arg(g.height()), QString(pedida));
}

TEST_F(Tela, RadioPairsAreExclusiveOnTheirOwn)
{
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& f = *programa.Form12;
    ASSERT_TRUE(f.isVisible());
    const std::pair<QRadioButton*, QRadioButton*> pares[] = {
        {f.rbtRigidez, f.rbtCurvatura},
        {f.rbtEnvMin1CS, f.rbtEnvMin1SS},
        {f.rbtBiApoiado, f.rbtBalanco},
        {programa.Form8->rbtPlanoFlexao, programa.Form8->rbtLinhaNeutra},
        {programa.Form11->rbtPlanoFlexao, programa.Form11->rbtLinhaNeutra},
    };
    for (const auto& [a, b] : pares) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_TRUE(a->isChecked());
        a->setEnabled(true);
        b->setEnabled(true);
        std::vector<bool> outros;
        for (const auto& [c, d] : pares)
            if (c != a) outros.insert(outros.end(), {c->isChecked(), d->isChecked()});
        b->click();
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(a->isChecked()) << "the other button of the pair went off";
        a->click();
        EXPECT_TRUE(a->isChecked()) << "the first can be chosen again";
        EXPECT_FALSE(b->isChecked());
        std::vector<bool> depois;
        for (const auto& [c, d] : pares)
            if (c != a) depois.insert(depois.end(), {c->isChecked(), d->isChecked()});
        EXPECT_EQ(depois, outros) << "no other pair changed";
    }
}

// The pixels per centimetre along x and along y of a section view.
std::pair<double, double> Escalas(const VistaSecao* vista)
{
    QChart* g = vista->chart();
    const QPointF o = g->mapToPosition(QPointF(0, 0), vista->Secao());
    const QPointF x = g->mapToPosition(QPointF(100, 0), vista->Secao());
    const QPointF y = g->mapToPosition(QPointF(0, 100), vista->Secao());
    return {std::abs(x.x() - o.x()), std::abs(y.y() - o.y())};
}

// The 20 × 50 at N 500 and 30° drew 2.5 times wider than tall.
TEST_F(Tela, TheSectionViewKeepsOneScaleWhateverTheNeutralLine)
{
    Pressiona(programa.Form1->btMomentoXMomentoY);
    TForm10& f = *programa.Form10;
    Digita(f.txtNormal, "500");
    QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
    for (const char* angulo : {"0", "30", "60", "90", "135"}) {
        SCOPED_TRACE(angulo);
        Digita(f.txtAngulo, angulo);
        QTest::mouseClick(f.btMxMy, Qt::LeftButton);
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
        ASSERT_EQ(f.Chart1->LinhaNeutra()->count(), 2);
        const auto [porX, porY] = Escalas(f.Chart1);
        // 100 cm in pixels along each axis, equal within a pixel.
        EXPECT_NEAR(porX, porY, 1.0);
        EXPECT_GT(porX, 1.0);
    }
    Captura(&f, "Form10_30graus");
}

TEST_F(Tela, WindowsFitTheScreenOpenCentredAndScrollToEveryControl)
{
    // The analysis windows through their buttons, as a user opens them.
    Pressiona(programa.Form1->btMomentoNormal);
    Pressiona(programa.Form1->btMomentoXMomentoY);
    Pressiona(programa.Form1->btMomentoCurvatura);
    Pressiona(programa.Form1->btEstabilidadeLocal);
    Pressiona(programa.Form1->btCalcularSecaoH);
    for (Janela* j : std::initializer_list<Janela*>{programa.Form2, programa.Form3, programa.Form4, programa.Form5,
                                                     programa.Form7, programa.Form9})
        j->Mostra();
    const struct {
        Janela* janela;
        QSize tamanho; // the layout's size
        const char* ultimo; // the control farthest down and right
    } janelas[] = {
        {programa.Form8, {1340, 668}, "txtDefc"},      {programa.Form10, {1340, 668}, "txtDefc"},
        {programa.Form11, {1340, 668}, "PageControl1"}, {programa.Form12, {1200, 684}, "PageControl1"},
        {programa.Form2, {620, 400}, nullptr},         {programa.Form3, {690, 470}, nullptr},
        {programa.Form4, {740, 500}, nullptr},         {programa.Form5, {780, 490}, nullptr},
        {programa.Form7, {385, 306}, nullptr},         {programa.Form9, {601, 596}, nullptr},
        {programa.Form6, {}, nullptr},
    };
    const QRect area = Area();
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.janela->objectName().toStdString());
        ASSERT_TRUE(j.janela->isVisible());
        const QRect g = j.janela->frameGeometry();
        EXPECT_TRUE(area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "×" << g.height();
        // Centred, with room left for a title bar.
        EXPECT_LE(std::abs(g.center().x() - area.center().x()), 10);
        EXPECT_LE(std::abs(g.center().y() - area.center().y()), 22);
        EXPECT_LT(j.janela->minimumWidth(), j.janela->maximumWidth()) << "resizable";
        QScrollArea* rolagem = j.janela->Rolagem();
        ASSERT_NE(rolagem, nullptr);
        if (j.tamanho.isValid()) {
            EXPECT_EQ(rolagem->widget()->size(), j.tamanho);
            // The layout's size where the screen has room, with the frame's room left.
            const int maxL = area.width() - 16, maxA = area.height() - 40;
            EXPECT_LE(j.janela->width(), maxL);
            EXPECT_LE(j.janela->height(), maxA);
            EXPECT_GE(j.janela->width(), std::min(j.tamanho.width(), maxL));
            EXPECT_GE(j.janela->height(), std::min(j.tamanho.height(), maxA));
            // A layout as wide as the screen allows scrolls only up and down.
            if (j.tamanho.width() + 30 <= maxL) {
                EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0);
            }
        }
        if (j.ultimo) {
            auto* controle = j.janela->findChild<QWidget*>(j.ultimo);
            ASSERT_NE(controle, nullptr);
            rolagem->ensureWidgetVisible(controle);
            const QPoint canto = controle->mapTo(j.janela, QPoint(controle->width() - 1, controle->height() - 1));
            EXPECT_TRUE(j.janela->rect().contains(canto)) << "reached by scrolling";
        }
        Captura(j.janela, "tela_" + j.janela->objectName());
    }
    // The main window keeps its fixed size: it fits a laptop's screen.
    if (area.width() >= 881 + 16 && area.height() >= 638 + 40) {
        CentraNaTela(programa.Form1);
        EXPECT_TRUE(area.contains(programa.Form1->frameGeometry()));
    }
}

// A laptop of 1366 × 768 with a taskbar of 40 pixels: what its window manager
// leaves a window, frame included.
const QSize AREA_LAPTOP(1366, 728);

// Every control of a window inside its layout, the layout inside the room a
// window has on the laptop: each one is on screen without scrolling.
void ConfereCabeNoLaptop(Janela* janela)
{
    SCOPED_TRACE(janela->objectName().toStdString());
    QScrollArea* rolagem = janela->Rolagem();
    ASSERT_NE(rolagem, nullptr);
    QWidget* conteudo = rolagem->widget();
    // The room Janela keeps for a title bar and borders.
    EXPECT_LE(conteudo->width(), AREA_LAPTOP.width() - 16);
    EXPECT_LE(conteudo->height(), AREA_LAPTOP.height() - 40);
    for (QWidget* w : conteudo->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(conteudo) || w->isWindow()) continue;
        const QRect r(w->mapTo(conteudo, QPoint(0, 0)), w->size());
        EXPECT_TRUE(conteudo->rect().contains(r))
            << w->objectName().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width() << "×"
            << r.height();
    }
    // On a screen as large, the window opens whole.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.width() >= AREA_LAPTOP.width() && area.height() >= AREA_LAPTOP.height()) {
        EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(rolagem->verticalScrollBar()->maximum(), 0);
    }
}

// Every column of a result grid in view and every text whole.
void ConfereGrade(const QTableWidget* grade)
{
    SCOPED_TRACE(grade->objectName().toStdString());
    EXPECT_EQ(grade->horizontalScrollBar()->maximum(), 0) << "a column is out of view";
    int soma = 0;
    for (int c = 0; c < grade->columnCount(); ++c) {
        soma += grade->columnWidth(c);
        for (int r = 0; r < grade->rowCount(); ++r) {
            const QTableWidgetItem* item = grade->item(r, c);
            if (!item) continue;
            EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()) + 6, grade->columnWidth(c))
                << "row " << r << " column " << c << ": \"" << item->text().toStdString() << "\" is cut";
        }
    }
    EXPECT_LE(soma, grade->viewport()->width());
}

class TelaPilar : public Tela {
protected:
    void SetUp() override
    {
        Tela::SetUp();
        Abre(Grava("pilar300.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar300x300())));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    }
};

// The 300 × 300 pier with its 36 bars on the diagram windows and the stability
// window: everything is on the laptop's screen at once, and the grids show
// every column of every bar whole ("Rst (kN)" read "Rs").
TEST_F(TelaPilar, AnalysisWindowsFitALaptopWithATaskbar)
{
    Pressiona(programa.Form1->btMomentoNormal);
    Digita(programa.Form8->txtNormal, "50000");
    Pressiona(programa.Form8->btMomentoNormal);
    Pressiona(programa.Form1->btMomentoXMomentoY);
    Digita(programa.Form11->txtNormal, "50000");
    Pressiona(programa.Form1->btMomentoCurvatura);
    Pressiona(programa.Form1->btEstabilidadeLocal);
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    const QString local = Sep() == "," ? "br" : "us";
    for (Janela* j : std::initializer_list<Janela*>{programa.Form8, programa.Form10, programa.Form11, programa.Form12}) {
        ConfereCabeNoLaptop(j);
        Captura(j, "pilar_" + local + "_" + j->objectName());
    }
    for (auto* f : std::initializer_list<QWidget*>{programa.Form8, programa.Form10, programa.Form11})
        for (const char* nome : {"GridDefAcoP", "GridDefAcoA"}) {
            const QTableWidget* grade = f->findChild<QTableWidget*>(nome);
            ASSERT_NE(grade, nullptr);
            ConfereGrade(grade);
        }
    // 36 bars and the title row: the grid has their rows.
    EXPECT_EQ(programa.Form10->GridDefAcoP->rowCount(), 38);
    EXPECT_EQ(Celula(programa.Form10->GridDefAcoP, 0, 0), "  d (cm)");
}

// The report comes up with a run and leaves the keyboard where the user works:
// a value typed after the run goes into α, not into the report.
TEST_F(Tela, TheReportOfARunLeavesTheKeyboardToTheWindow)
{
    Pressiona(programa.Form1->btMomentoNormal);
    QTest::qWait(20);
    // Without a window manager no window is made active by being shown; with
    // one, the diagram is. Either way the report never takes the keyboard.
    EXPECT_NE(QApplication::activeWindow(), programa.Form9) << "the diagram, not its report";
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& f = *programa.Form12;
    for (QPushButton* metodo : {f.btMetodoPilarPadrao, f.btMetodoGeral, f.btMetodoPilarPadrao}) {
        SCOPED_TRACE(metodo->objectName().toStdString());
        // Once with the report hidden, then with it open behind.
        if (metodo == f.btMetodoGeral) programa.Form9->hide();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const QString relatorio = programa.Form9->Memo1->toPlainText();
        Pressiona(metodo);
        QTest::qWait(20);
        EXPECT_TRUE(programa.Form9->isVisible());
        EXPECT_NE(programa.Form9->Memo1->toPlainText(), relatorio) << "the run wrote its lines";
        EXPECT_EQ(QApplication::activeWindow(), &f) << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        QTest::mouseClick(f.txtalfa, Qt::LeftButton);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        const QString relatorioDepois = programa.Form9->Memo1->toPlainText();
        QTest::keyClick(foco, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(foco, "1" + Sep() + "4");
        EXPECT_EQ(f.txtalfa->text(), "1" + Sep() + "4");
        EXPECT_EQ(programa.Form9->Memo1->toPlainText(), relatorioDepois);
    }
}

// A press costs its work and one repaint: the report takes every line at once
// but lets events run at most once every 30 ms of work, and still does while
// a long run goes on, so the program stays responsive.
TEST_F(Tela, TheReportLetsEventsRunEvery30msOfWork)
{
    // A timer of no interval fires at every pass of the event loop.
    int passagens = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&passagens] { ++passagens; });
    const auto roda = [&](QPushButton* botao) {
        QTest::qWait(5);
        vigia.start(0);
        QTest::qWait(5);
        passagens = 0;
        QElapsedTimer relogio;
        relogio.start();
        Pressiona(botao);
        const std::pair<int, qint64> r{passagens, relogio.elapsed()};
        vigia.stop();
        return r;
    };
    const auto linhas = [this] { return programa.Form9->Memo1->document()->blockCount(); };
    TForm9& relatorio = *programa.Form9;

    // Every line lets events run, as a reference for the lines written.
    relatorio.IntervaloEventos = 0;
    Pressiona(programa.Form1->btMomentoNormal);
    relatorio.Limpa();
    const auto [cada, _] = roda(programa.Form1->btMomentoNormal);
    const int todas = linhas();
    EXPECT_GE(cada, 5);
    relatorio.IntervaloEventos = 30;
    relatorio.Limpa();
    const auto [curta, ms] = roda(programa.Form1->btMomentoNormal);
    EXPECT_EQ(linhas(), todas) << "every line is in the report";
    EXPECT_LE(curta, ms / 30 + 1) << ms << " ms";

    // A long run: the stability window's general method on 40 increments.
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& f = *programa.Form12;
    Digita(f.txtNIncr, "40");
    Digita(f.txtNormal, "1200");
    const auto [longa, msLonga] = roda(f.btMetodoGeral);
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_LE(longa, msLonga / 30 + 1) << msLonga << " ms";
    if (msLonga > 150) {
        EXPECT_GE(longa, 1) << "no event ran in " << msLonga << " ms";
    }
}

TEST_F(Tela, ClosingTheMainWindowEndsTheProgram)
{
    programa.Form1->show();
    programa.Form2->Mostra();
    ASSERT_TRUE(programa.Form13->isVisible()) << "About opens at start-up";
    {
        // While a computation runs, the main window stays.
        const BloqueioExecucao bloqueio(programa);
        EXPECT_FALSE(programa.Form1->close());
        EXPECT_TRUE(programa.Form1->isVisible());
    }
    // The event loop as the program runs it: closing the main window ends it,
    // though About and the section window are still open.
    QSignalSpy fim(qApp, &QGuiApplication::lastWindowClosed);
    bool esgotado = false;
    QTimer::singleShot(0, programa.Form1, [this] { programa.Form1->close(); });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&esgotado] {
        esgotado = true;
        QCoreApplication::exit(7);
    });
    limite.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(esgotado) << "the program kept running";
    EXPECT_EQ(fim.count(), 1);
}

// A run that lets no event run leaves the windows as they are (greying and
// restoring them would repaint them all); once events run, the user's input
// meets greyed windows, whichever loop runs them, and a window greyed before
// the run stays so after it.
TEST_F(Tela, ARunGreysTheWindowsOnlyOnceEventsRun)
{
    programa.Form1->show();
    programa.Form2->Mostra();
    programa.Form3->show();
    programa.Form3->setEnabled(false);
    const struct {
        const char* caso;
        std::function<void()> eventos;
        bool cinzas;
    } casos[] = {
        {"no event pump", [] {}, false},
        {"the report's pump", [] { QCoreApplication::processEvents(); }, true},
        {"a loop that waits, as a message box's", [] {
             QEventLoop laco;
             QTimer::singleShot(0, &laco, &QEventLoop::quit);
             laco.exec();
         }, true},
    };
    for (const auto& c : casos) {
        bool habilitadaNoEvento = true;
        {
            const BloqueioExecucao bloqueio(programa);
            EXPECT_TRUE(programa.emExecucao) << c.caso;
            QTimer::singleShot(0, programa.Form9, [&] { habilitadaNoEvento = programa.Form1->isEnabled(); });
            c.eventos();
            EXPECT_EQ(programa.Form1->isEnabled(), !c.cinzas) << c.caso;
            EXPECT_EQ(programa.Form2->isEnabled(), !c.cinzas) << c.caso;
            EXPECT_FALSE(programa.Form1->close()) << c.caso;
        }
        if (c.cinzas) {
            EXPECT_FALSE(habilitadaNoEvento) << c.caso;
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(programa.emExecucao) << c.caso;
        EXPECT_TRUE(programa.Form1->isEnabled()) << c.caso;
        EXPECT_TRUE(programa.Form2->isEnabled()) << c.caso;
        EXPECT_FALSE(programa.Form3->isEnabled()) << c.caso;
    }
}

TEST(FormatoRotulos, AsManyDecimalsAsTheStepHas)
{
    const struct {
        double passo;
        const char* formato;
    } casos[] = {
        {250, "%.0f"}, {1000, "%.0f"}, {5, "%.0f"}, {2.5, "%.1f"}, {0.5, "%.1f"},
        {0.25, "%.2f"}, {0.1, "%.1f"}, {0.05, "%.2f"}, {1e-5, "%.5f"}, {0.00025, "%.5f"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoRotulos(c.passo), c.formato) << c.passo;
}

// The charts made on a comma desktop label their ticks with the comma.
class TelaBrasil : public Tela {
protected:
    LocalidadeBrasil local; // before the windows are made
};

TEST_F(TelaBrasil, ChartsFollowTheUsersLocale)
{
    Pressiona(programa.Form1->btMomentoNormal);
    const TForm8& f = *programa.Form8;
    QChart* g = f.ChartMN->chart();
    EXPECT_TRUE(g->localizeNumbers());
    EXPECT_EQ(g->locale().decimalPoint(), ",");
    EXPECT_TRUE(f.Chart1->chart()->localizeNumbers());
    // Steps of whole kN and kNm: no ".0" on any tick.
    EXPECT_GE(f.EixoX->tickInterval(), 1);
    EXPECT_EQ(f.EixoX->labelFormat(), "%.0f");
    EXPECT_EQ(f.EixoY->labelFormat(), FormatoRotulos(f.EixoY->tickInterval()));
    Captura(programa.Form8, "br_Form8");
    Pressiona(programa.Form1->btMomentoCurvatura);
    Captura(programa.Form11, "br_Form11");
    Pressiona(programa.Form1->btEstabilidadeLocal);
    QTest::mouseClick(programa.Form12->btMetodoGeral, Qt::LeftButton);
    Captura(programa.Form12, "br_Form12");
    Captura(programa.Form1, "br_Form1");
}

} // namespace

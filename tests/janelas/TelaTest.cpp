// Windows a user can reach and read on a laptop screen: radio pairs that
// exclude each other, a section view with one scale, windows that fit and open
// centred, the main window that ends the program, chart labels in the user's
// decimal form. Run once more on a 1366 × 768 offscreen screen (CMakeLists).
#include "CurvasJanela.h"

#include "janelas/analises/ComumDiagramas.h"
#include "comum/Execucao.h"
#include "comum/Janela.h"
#include "janelas/analises/VistaSecao.h"

#include <QChart>
#include <QDir>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QValueAxis>

#include <cstdlib>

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
        {programa.Form8, {1020, 894}, "btExportar"},   {programa.Form10, {1020, 894}, "btExportar"},
        {programa.Form11, {1356, 880}, "btExportar"},  {programa.Form12, {1200, 744}, "btMetodoPilarPadrao"},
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

TEST(FormatoRotulos, AsManyDecimalsAsTheStepHas)
{
    const struct {
        double passo;
        const char* formato;
    } casos[] = {
        {250, "%.0f"}, {1000, "%.0f"}, {5, "%.0f"}, {2.5, "%.1f"}, {0.5, "%.1f"},
        {0.25, "%.2f"}, {0.1, "%.1f"}, {0.05, "%.2f"}, {1e-5, "%.5f"}, {0.00025, "%.5f"},
    };
    for (const auto& c : casos) EXPECT_EQ(diagramas::FormatoRotulos(c.passo), c.formato) << c.passo;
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
    EXPECT_EQ(f.EixoY->labelFormat(), diagramas::FormatoRotulos(f.EixoY->tickInterval()));
    Captura(programa.Form8, "br_Form8");
    Pressiona(programa.Form1->btMomentoCurvatura);
    Captura(programa.Form11, "br_Form11");
    Pressiona(programa.Form1->btEstabilidadeLocal);
    QTest::mouseClick(programa.Form12->btMetodoGeral, Qt::LeftButton);
    Captura(programa.Form12, "br_Form12");
    Captura(programa.Form1, "br_Form1");
}

} // namespace

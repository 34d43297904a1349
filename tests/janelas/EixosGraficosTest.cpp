// The axes of every chart on a large column: at no moment does an axis ask Qt
// for more than a few dozen ticks, however far its new extent lies from the
// one it shows (Qt lays out every tick of a range at each change of range,
// step or count, and a step left from a small extent over a pier's range
// freezes the program). And the report's line numbers after many runs.
#include "Usuario.h"

#include "janelas/analises/ComumDiagramas.h"
#include "janelas/analises/Instabilidade.h"
#include "app/Main.h"
#include "comum/GraficoSecao.h"
#include "janelas/analises/GraficoXY.h"
#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTabWidget>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// More ticks than a chart of 640 pixels can show with readable labels.
constexpr double MARCAS_MAXIMAS = 50;

// The ticks Qt lays out for the axis as it stands.
double Marcas(const QValueAxis* eixo)
{
    if (eixo->tickType() == QValueAxis::TicksFixed) return eixo->tickCount();
    const double passo = eixo->tickInterval();
    if (!(passo > 0)) return std::numeric_limits<double>::infinity();
    return (eixo->max() - eixo->min()) / passo + 1;
}

// Watches axes at every change Qt lays out, keeping the most ticks each asked for.
class VigiaEixos {
public:
    void Vigia(QValueAxis* eixo, const QString& nome)
    {
        auto confere = [this, eixo, nome] {
            double& m = maximo_[nome];
            m = std::max(m, Marcas(eixo));
        };
        confere();
        QObject::connect(eixo, &QValueAxis::rangeChanged, confere);
        QObject::connect(eixo, &QValueAxis::tickIntervalChanged, confere);
        QObject::connect(eixo, &QValueAxis::tickAnchorChanged, confere);
        QObject::connect(eixo, &QValueAxis::tickTypeChanged, confere);
        QObject::connect(eixo, &QValueAxis::tickCountChanged, confere);
    }
    // Every value axis of every chart under the window, named by chart and axis.
    void VigiaJanela(QWidget* janela)
    {
        for (QChartView* vista : janela->findChildren<QChartView*>())
            for (QAbstractAxis* a : vista->chart()->axes())
                if (auto* eixo = qobject_cast<QValueAxis*>(a))
                    Vigia(eixo, janela->objectName() + "." + vista->objectName() + "." + eixo->objectName());
    }
    const std::map<QString, double>& Maximos() const { return maximo_; }

private:
    std::map<QString, double> maximo_;
};

class EixosGraficos : public ProgramaTest {
protected:
    void VigiaTudo()
    {
        for (QWidget* janela : std::initializer_list<QWidget*>{programa.Form1, programa.Form8, programa.Form10,
                                                              programa.Form11, programa.Form12})
            vigia.VigiaJanela(janela);
    }
    static void Pressiona(QPushButton* botao)
    {
        ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // Every diagram button of the program, as a user tries them one after another.
    void TodosOsDiagramas(const QString& normalCurvatura)
    {
        Pressiona(programa.Form1->btMomentoNormal);
        Pressiona(programa.Form1->btMomentoXMomentoY);
        Digita(programa.Form11->txtNormal, normalCurvatura);
        Pressiona(programa.Form1->btMomentoCurvatura);
        // A curvature below the ultimate one draws both profiles.
        Digita(programa.Form11->txtK, "0.1");
        Pressiona(programa.Form11->btCurvatura);
        Pressiona(programa.Form1->btEstabilidadeLocal);
        Pressiona(programa.Form12->btMetodoGeral);
        Pressiona(programa.Form12->btMetodoPilarPadrao);
    }

    VigiaEixos vigia;
};

struct CasoSecao {
    const char* nome;
    kodravin::DadosProjeto (*projeto)();
    const char* normalCurvatura;  // kN, inside the section's range of forces
};

void PrintTo(const CasoSecao& caso, std::ostream* os) { *os << caso.nome; }

class EixosSecao : public EixosGraficos, public testing::WithParamInterface<CasoSecao> {};

TEST_P(EixosSecao, EveryAxisOfEveryChartAsksForAFewDozenTicksAtMost)
{
    Carrega(GetParam().projeto());
    ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    VigiaTudo();
    TodosOsDiagramas(GetParam().normalCurvatura);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    // The windows drew something on the section's scale.
    EXPECT_GT(programa.Form8->EixoX->max() - programa.Form8->EixoX->min(),
              GetParam().projeto == kodravin::teste::ProjetoPilar300x300 ? 100000 : 1000);
    // The charts of the five windows, all watched.
    EXPECT_GE(vigia.Maximos().size(), 16u);
    for (const auto& [nome, marcas] : vigia.Maximos()) EXPECT_LE(marcas, MARCAS_MAXIMAS) << nome.toStdString();
    // Again from the large extents now shown: the way back is no longer.
    TodosOsDiagramas(GetParam().normalCurvatura);
    for (const auto& [nome, marcas] : vigia.Maximos()) EXPECT_LE(marcas, MARCAS_MAXIMAS) << nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Secoes, EixosSecao,
                         testing::Values(CasoSecao{"Pilar20x50", kodravin::teste::ProjetoPilar20x50, "500"},
                                         CasoSecao{"Pilar300x300", kodravin::teste::ProjetoPilar300x300, "50000"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The helper on extents no section gives but a curve might: the axis keeps a
// range that holds them, and never asks for many ticks on the way.
TEST(EixoDiagrama, ExtremeExtentsKeepAFewTicks)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double minimo, maximo;
        bool contem;  // the range holds both ends
    } casos[] = {
        {-10, 10, true},       {-1e6, 2e6, true},      {0, 1e-300, true},     {1e10, 1e10 + 1e-6, true},
        {-1e308, 1e308, true}, {5, 5, true},           {1e20, 1e20, true},    {3, -3, true},
        {0, 4e-320, true},     {nan, 1, false},        {-inf, inf, false},    {0, nan, false},
    };
    for (const auto& c : casos) {
        for (const auto& [antes0, antes1] : {std::pair{-10.0, 10.0}, std::pair{-5e5, 5e5}, std::pair{1e-9, 2e-9}}) {
            QValueAxis eixo;
            DefineEixo(&eixo, antes0, antes1);
            VigiaEixos vigia;
            vigia.Vigia(&eixo, "eixo");
            DefineEixo(&eixo, c.minimo, c.maximo);
            const std::string caso = std::to_string(c.minimo) + " a " + std::to_string(c.maximo) + " depois de " +
                                     std::to_string(antes0) + " a " + std::to_string(antes1);
            EXPECT_LE(vigia.Maximos().at("eixo"), MARCAS_MAXIMAS) << caso;
            EXPECT_TRUE(std::isfinite(eixo.min()) && std::isfinite(eixo.max()) && eixo.min() < eixo.max()) << caso;
            if (c.contem) {
                EXPECT_LE(eixo.min(), std::min(c.minimo, c.maximo)) << caso;
                EXPECT_GE(eixo.max(), std::max(c.minimo, c.maximo)) << caso;
            }
        }
    }
    // A span of the section sizes: round steps through 0, ten intervals.
    QValueAxis eixo;
    DefineEixo(&eixo, -3120.4, 87312.9);
    EXPECT_EQ(eixo.tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(eixo.tickInterval(), 10000);
    // Through 0: whole steps add up exactly, so at 0 itself.
    EXPECT_EQ(eixo.tickAnchor(), 0);
    EXPECT_EQ(eixo.labelFormat(), "%.0f");
    // Fractions of one do not: held a hair above 0 so that Qt's sums never read "-0,0".
    DefineEixo(&eixo, -0.312, 0.873);
    EXPECT_LT(eixo.tickInterval(), 1);
    EXPECT_GT(eixo.tickAnchor(), 0);
    EXPECT_LT(eixo.tickAnchor(), 1e-6 * eixo.tickInterval());
    EXPECT_NE(eixo.labelFormat(), "%.0f");
}

// The stability charts fit their axes to the points: from curves of any scale,
// one after another, the left axis keeps a few ticks.
TEST(GraficoXYEixos, CurvesOfAnyScaleKeepAFewTicks)
{
    GraficoXY grafico("Chart", "", "x", "y");
    VigiaEixos vigia;
    vigia.Vigia(grafico.EixoX(), "x");
    vigia.Vigia(grafico.EixoY(), "y");
    QLineSeries* serie = grafico.NovaSerie("Serie", QColor(Qt::blue), false);
    const std::vector<std::vector<kodravin::PontoXY>> curvas = {
        {{0, 0}, {1, 1}},           {{0, 1e10}, {1, 1e10 + 1e-3}}, {{-1e300, -1e300}, {1e300, 1e300}},
        {{0, -3}, {2, 7}},          {{0, 0}, {1e-300, 1e-300}},    {{0, 5}, {1, 5}},
        {{0, 1}, {0.5, 1.7}, {1, 2.3}},
    };
    // The same curve twice in a row draws the same ticks.
    for (int vez = 0; vez < 3; ++vez)
        for (const auto& c : curvas) {
            grafico.Define(serie, c);
            for (const auto& [nome, marcas] : vigia.Maximos()) EXPECT_LE(marcas, MARCAS_MAXIMAS) << nome.toStdString();
        }
    const int marcasY = grafico.EixoY()->tickCount();
    grafico.Define(serie, curvas.back());
    EXPECT_EQ(grafico.EixoY()->tickCount(), marcasY);
}

// A tick label as the chart draws it.
struct RotuloDesenhado {
    QString texto;
    QRectF caixa;
};

// The chart laid out and painted, as a user sees it: its labels are set only then.
void Desenha(QChartView* vista)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        vista->grab();
    }
}

// The labels the chart shows along an axis: the visible text items beside its
// plot area that are no title.
std::vector<RotuloDesenhado> Rotulos(QChartView* vista, const QValueAxis* eixo)
{
    QChart* g = vista->chart();
    QStringList titulos{g->title()};
    for (QAbstractAxis* a : g->axes()) titulos << a->titleText();
    const QRectF area = g->plotArea();
    std::vector<RotuloDesenhado> r;
    for (QGraphicsItem* item : vista->scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (!t || !t->isVisible()) continue;
        const QString texto = t->toPlainText();
        if (texto.isEmpty() || titulos.contains(texto)) continue;
        const QRectF c = t->sceneBoundingRect();
        const bool aqui = eixo->orientation() == Qt::Horizontal
                              ? c.top() >= area.bottom() - 2 && c.top() <= area.bottom() + 12
                              : c.right() <= area.left() + 2 && c.right() >= area.left() - 16 &&
                                    c.center().y() >= area.top() - c.height() && c.center().y() <= area.bottom() + c.height();
        if (aqui) r.push_back({texto, c});
    }
    std::sort(r.begin(), r.end(), [&eixo](const RotuloDesenhado& a, const RotuloDesenhado& b) {
        return eixo->orientation() == Qt::Horizontal ? a.caixa.left() < b.caixa.left() : a.caixa.top() < b.caixa.top();
    });
    return r;
}

// The values of the ticks the axis asks for: those inside its range, and
// those within a hair of its ends, which Qt may or may not draw.
struct MarcasEixo {
    std::vector<double> dentro, nasPontas;
};
MarcasEixo ValoresMarcas(const QValueAxis* eixo)
{
    MarcasEixo m;
    const auto poe = [&m, eixo](double v, double folga) {
        if (v > eixo->min() + folga && v < eixo->max() - folga) m.dentro.push_back(v);
        else m.nasPontas.push_back(v);
    };
    if (eixo->tickType() == QValueAxis::TicksDynamic) {
        const double passo = eixo->tickInterval(), ancora = eixo->tickAnchor();
        const double folga = 1e-6 * passo;
        for (double k = std::ceil((eixo->min() - folga - ancora) / passo); ancora + k * passo <= eixo->max() + folga; ++k)
            poe(ancora + k * passo, folga);
    } else {
        for (int k = 0; k < eixo->tickCount(); ++k)
            poe(eixo->min() + k * (eixo->max() - eixo->min()) / (eixo->tickCount() - 1), 0);
    }
    return m;
}

// Every tick of the axis has its label, whole, inside the chart, apart from
// the others, reading back as its value in the user's decimal form.
void ConfereRotulos(QChartView* vista, const QValueAxis* eixo, const std::string& caso)
{
    SCOPED_TRACE(caso + " " + vista->objectName().toStdString() + "." + eixo->objectName().toStdString() + " " +
                 std::to_string(eixo->min()) + " a " + std::to_string(eixo->max()));
    const std::vector<RotuloDesenhado> rotulos = Rotulos(vista, eixo);
    const MarcasEixo marcas = ValoresMarcas(eixo);
    QStringList textos;
    for (const auto& r : rotulos) textos << r.texto;
    const std::string lidos = textos.join(" | ").toStdString();
    EXPECT_GE(rotulos.size(), 2u) << "an axis reads at least two ticks: " << lidos;
    const QLocale local = vista->chart()->locale();
    const QRectF grafico = vista->chart()->geometry().adjusted(-1, -1, 1, 1);
    std::vector<double> valores;
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        const QString& t = rotulos[i].texto;
        EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026))) << "cut: " << t.toStdString();
        EXPECT_FALSE(t.contains('e') || t.contains('E')) << "exponent: " << t.toStdString();
        EXPECT_FALSE(t.contains(local.decimalPoint() == "," ? '.' : ',')) << "other separator: " << t.toStdString();
        bool ok = false;
        const double valor = local.toDouble(t, &ok);
        EXPECT_TRUE(ok) << t.toStdString();
        if (valor == 0) {
            EXPECT_FALSE(t.startsWith('-')) << t.toStdString();
        }
        const qsizetype virgula = t.indexOf(local.decimalPoint());
        const int casas = virgula < 0 ? 0 : static_cast<int>(t.size() - virgula - 1);
        // The label is its tick written with the step's decimals.
        const auto perto = [&](double v) {
            return std::fabs(valor - v) <= 0.5 * std::pow(10.0, -casas) + 1e-9 * std::fabs(v);
        };
        const bool deMarca = std::any_of(marcas.dentro.begin(), marcas.dentro.end(), perto) ||
                             std::any_of(marcas.nasPontas.begin(), marcas.nasPontas.end(), perto);
        EXPECT_TRUE(deMarca) << t.toStdString() << " is no tick: " << lidos;
        valores.push_back(valor);
        EXPECT_TRUE(grafico.contains(rotulos[i].caixa)) << t.toStdString() << " leaves the chart";
        if (i > 0) {
            const QRectF& a = rotulos[i - 1].caixa;
            const QRectF& b = rotulos[i].caixa;
            EXPECT_FALSE(a.intersects(b)) << rotulos[i - 1].texto.toStdString() << " over " << t.toStdString();
        }
    }
    // No tick inside the range goes without its label.
    for (double v : marcas.dentro)
        EXPECT_TRUE(std::any_of(valores.begin(), valores.end(),
                                [v, eixo](double lido) { return std::fabs(lido - v) < 1e-3 * (eixo->max() - eixo->min()); }))
            << "no label for " << v << ": " << lidos;
}

void ConfereGrafico(QChartView* vista, const std::string& caso)
{
    Desenha(vista);
    for (QAbstractAxis* a : vista->chart()->axes())
        if (auto* eixo = qobject_cast<QValueAxis*>(a); eixo && eixo->isVisible()) ConfereRotulos(vista, eixo, caso);
}

// The spans a column's charts meet: displacements of hundredths of a
// millimetre, a pier's 10⁵ kN and kNm, spans wholly below zero, a narrow span
// far from zero.
const std::pair<double, double> EXTENSOES[] = {
    {-7.5e-5, 2.5e-5}, {0, 3e-6},    {-1.2e-6, -1e-7}, {-0.0121, 0.0043}, {-1.2e5, 1.1e5}, {0, 1.8e5},
    {-2e6, 8e6},       {9.5e6, 1e7}, {-450, -12},      {-3120.4, 87312.9}, {-0.9, -0.1},   {0, 1},
    {-10, 10},         {1000.25, 1000.75},
};

class RotulosEixos : public EixosGraficos {
protected:
    void SetUp() override
    {
        EixosGraficos::SetUp();
        Carrega(kodravin::teste::ProjetoPilar20x50());
        Pressiona(programa.Form1->btMomentoNormal);
        Pressiona(programa.Form1->btMomentoXMomentoY);
        Pressiona(programa.Form1->btMomentoCurvatura);
        Pressiona(programa.Form1->btEstabilidadeLocal);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    }
    // Every chart that shows axes, and the window and tab that hold it; the
    // vertical axis takes its range first, as the windows give it.
    struct Grafico {
        QChartView* vista;
        QWidget* aba;  // the tab to bring forward, or null
        std::vector<std::pair<QValueAxis*, int>> eixos;  // with the intervals its window asks for
        GraficoXY* xy;  // fitted to its points, or null
    };
    std::vector<Grafico> Graficos()
    {
        const TForm8& mn = *programa.Form8;
        const TForm10& mm = *programa.Form10;
        const TForm11& mk = *programa.Form11;
        TForm12& e = *programa.Form12;
        return {
            {mn.ChartMN, nullptr, {{mn.EixoY, 10}, {mn.EixoX, 10}}, nullptr},
            {mm.ChartMM, nullptr, {{mm.EixoY, 10}, {mm.EixoX, 10}}, nullptr},
            {mk.ChartMK, nullptr, {{mk.EixoY, 10}, {mk.EixoX, 10}}, nullptr},
            {mk.ChartD, nullptr, {{mk.EixoDY, 5}, {mk.EixoDX, 5}}, nullptr},
            {mk.ChartT, nullptr, {{mk.EixoTY, 5}, {mk.EixoTX, 5}}, nullptr},
            {programa.Form1->Chart1, nullptr, {{programa.Form1->Chart1->EixoY(), 5}, {programa.Form1->Chart1->EixoX(), 5}}, nullptr},
            {e.ChartMM, e.TabSheet3, {}, e.ChartMM},
            {e.ChartFd, e.TabSheet1, {}, e.ChartFd},
            {e.ChartM2, e.TabSheet4, {}, e.ChartM2},
            {e.ChartCd, e.TabSheet2, {}, e.ChartCd},
        };
    }
};

// Every axis of every chart over the table of spans: each tick has its label,
// complete and reading back as its value.
TEST_F(RotulosEixos, EveryTickOfEveryChartReadsInFull)
{
    programa.Form1->show();
    for (const Grafico& g : Graficos()) {
        if (g.aba) programa.Form12->PageControl1->setCurrentWidget(g.aba);
        for (const auto& [a, b] : EXTENSOES) {
            const std::string caso = std::to_string(a) + " a " + std::to_string(b);
            if (g.xy) {
                auto* serie = qobject_cast<QLineSeries*>(g.xy->chart()->series().front());
                g.xy->Define(serie, {{a, a}, {b, b}});
            } else {
                for (const auto& [eixo, n] : g.eixos) DefineEixo(eixo, a, b, n);
            }
            ConfereGrafico(g.vista, caso);
        }
    }
}

// An end of the range that is a tick, as on the empty charts' 0 to 10, has
// its label, as every tick between.
TEST_F(RotulosEixos, ARangeEndingOnTicksReadsBothEnds)
{
    programa.Form1->show();
    const std::pair<double, double> PONTAS[] = {{0, 10}, {-10, 10}, {-20, 0}, {0, 180000}, {-4000, 12000}};
    int pontasEmMarcas = 0;
    for (const Grafico& g : Graficos()) {
        if (g.aba) programa.Form12->PageControl1->setCurrentWidget(g.aba);
        for (const auto& [a, b] : PONTAS) {
            const std::string caso = std::to_string(a) + " a " + std::to_string(b);
            if (g.xy) {
                g.xy->Limpa();
                g.xy->DefineExtensaoVazia(a, b, a, b);
            } else {
                for (const auto& [eixo, n] : g.eixos) DefineEixo(eixo, a, b, n);
            }
            ConfereGrafico(g.vista, caso);
            const QLocale local = g.vista->chart()->locale();
            for (QAbstractAxis* e : g.vista->chart()->axes()) {
                auto* eixo = qobject_cast<QValueAxis*>(e);
                if (!eixo || !eixo->isVisible()) continue;
                QStringList textos;
                std::vector<double> valores;
                for (const auto& r : Rotulos(g.vista, eixo)) {
                    textos << r.texto;
                    valores.push_back(local.toDouble(r.texto));
                }
                for (double ponta : {a, b}) {
                    // The step the labels' width leaves may pass over an end.
                    const double passos = ponta / eixo->tickInterval();
                    if (eixo->tickType() != QValueAxis::TicksDynamic || std::fabs(passos - std::round(passos)) > 1e-9)
                        continue;
                    ++pontasEmMarcas;
                    EXPECT_TRUE(std::find(valores.begin(), valores.end(), ponta) != valores.end())
                        << caso << " " << g.vista->objectName().toStdString() << "."
                        << eixo->objectName().toStdString() << ": no label for " << ponta << ": "
                        << textos.join(" | ").toStdString();
                }
            }
        }
    }
    // Every chart's empty 0 to 10 at least.
    EXPECT_GE(pontasEmMarcas, 2 * 2 * static_cast<int>(Graficos().size()));
}

// The pier of the steps on every chart of every window: the diagrams
// at 50 000 kN, the general method with 5 increments.
TEST_F(EixosGraficos, ThePierReadsInFullOnEveryChart)
{
    Carrega(kodravin::teste::ProjetoPilar300x300());
    Pressiona(programa.Form1->btMomentoNormal);
    Pressiona(programa.Form1->btMomentoXMomentoY);
    Digita(programa.Form11->txtNormal, "50000");
    Pressiona(programa.Form1->btMomentoCurvatura);
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& e = *programa.Form12;
    Digita(e.txtNormal, "50000");
    Digita(e.txtNIncr, "5");
    Pressiona(e.btMetodoGeral);
    Pressiona(e.btMetodoPilarPadrao);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    ASSERT_GT(e.Serie1->count(), 0) << "the general method ran";
    for (QWidget* janela : std::initializer_list<QWidget*>{programa.Form8, programa.Form10, programa.Form11})
        for (QChartView* vista : janela->findChildren<QChartView*>())
            if (vista->isVisible()) ConfereGrafico(vista, "pilar");
    for (QWidget* aba : {e.TabSheet3, e.TabSheet1, e.TabSheet4, e.TabSheet2}) {
        e.PageControl1->setCurrentWidget(aba);
        for (QChartView* vista : aba->findChildren<QChartView*>()) ConfereGrafico(vista, "pilar");
    }
}

// The number before each report line is the count of lines above it, after
// many runs and whatever the runs wrote.
TEST_F(EixosGraficos, TheReportNumbersItsLinesAfterManyRuns)
{
    Carrega(kodravin::teste::ProjetoPilar20x50());
    for (int i = 0; i < 25; ++i) Pressiona(programa.Form1->btMomentoNormal);
    Pressiona(programa.Form1->btMomentoXMomentoY);
    const QStringList linhas = programa.Form9->Memo1->toPlainText().split('\n');
    ASSERT_GT(linhas.size(), 25 * 3);
    const QRegularExpression numero("^(\\d+)");
    for (int i = 0; i < linhas.size(); ++i) {
        const auto m = numero.match(linhas[i]);
        ASSERT_TRUE(m.hasMatch()) << i << ": " << linhas[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i) << linhas[i].toStdString();
    }
    // A line typed into the memo by hand counts as well.
    programa.Form9->Memo1->appendPlainText("nota");
    Pressiona(programa.Form1->btMomentoNormal);
    const QStringList depois = programa.Form9->Memo1->toPlainText().split('\n');
    const int primeira = static_cast<int>(linhas.size()) + 1;
    EXPECT_TRUE(depois.value(primeira).startsWith(QString::number(primeira))) << depois.value(primeira).toStdString();
    programa.Form9->Limpa();
    Pressiona(programa.Form1->btMomentoNormal);
    EXPECT_TRUE(programa.Form9->Memo1->toPlainText().startsWith("0")) << programa.Form9->Memo1->toPlainText().toStdString();
}

} // namespace

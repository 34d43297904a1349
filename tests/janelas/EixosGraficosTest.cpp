// The axes of every chart on a large column: at no moment does an axis ask Qt
// for more than a few dozen ticks, however far its new extent lies from the
// one it shows (Qt lays out every tick of a range at each change of range,
// step or count, and a step left from a small extent over a pier's range
// freezes the program). And the report's line numbers after many runs.
#include "Usuario.h"

#include "janelas/analises/ComumDiagramas.h"
#include "janelas/analises/GraficoXY.h"
#include "ProjetoTeste.h"
#include "section/modelo/ArquivoProjeto.h"

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QValueAxis>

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
            diagramas::DefineEixo(&eixo, antes0, antes1);
            VigiaEixos vigia;
            vigia.Vigia(&eixo, "eixo");
            diagramas::DefineEixo(&eixo, c.minimo, c.maximo);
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
    diagramas::DefineEixo(&eixo, -3120.4, 87312.9);
    EXPECT_EQ(eixo.tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(eixo.tickInterval(), 10000);
    EXPECT_EQ(eixo.tickAnchor(), 0);
    EXPECT_EQ(eixo.labelFormat(), "%.0f");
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

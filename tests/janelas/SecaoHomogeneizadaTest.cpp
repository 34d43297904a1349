// The homogenized-section window against closed forms of a reinforced and
// prestressed rectangle, for each choice of modular ratio.
#include "app/Aplicacao.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "motor/Biblioteca.h"
#include "motor/GeometriaBruta.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

// A 20 × 50 rectangle, three bars of 2 cm² at y = 5 (d = 45) symmetric about
// x = 10 and one tendon of 1 cm² at (10, 10) (d = 40); Es = 210 GPa, Ep = 195 GPa,
// Ecs = 24 GPa, in kN/cm².
void Retangulo(EstadoAnalise& e)
{
    // Only the tolerance and the three moduli are set here, so each ratio follows from them: αs =
    // 21000/2400 = 8.75 and αp = 19500/2400 = 8.125.
    e.parametros.TOLERANCIA = 1e-5;
    e.materiais.ES = 21000;
    e.materiais.EP = 19500;
    e.materiais.ECS = 2400;
    // SECAOT holds x in its first row and y in its second; the closing vertex repeats the first
    // one, so NSEC counts five vertices for a four-sided rectangle.
    e.modelo.SECAOT = {{0, 20, 20, 0, 0}, {0, 0, 50, 50, 0}};
    e.modelo.NSEC = 5;
    // The gross geometry must be valid before the reinforcement is added; it also sets brutas,
    // whose YMAX of 50 the tests check later.
    ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
    // One column per bar; the ARM_ rows index diameter, area, depth and the coordinates.
    e.modelo.PASSIVA = NovaMatriz(5, 3);
    for (int i = 0; i < 3; ++i) {
        e.modelo.PASSIVA[ARM_DIAMETRO][i] = 16;
        e.modelo.PASSIVA[ARM_AREA][i] = 2;
        e.modelo.PASSIVA[ARM_D][i] = 45;
        // Bars sit at x = 5, 10 and 15, so the middle one lies on the axis x = 10 and the other
        // two lie 5 cm from it.
        e.modelo.PASSIVA[ARM_X][i] = 5 + 5 * i;
        e.modelo.PASSIVA[ARM_Y][i] = 5;
    }
    e.modelo.NPASSIVA = 3;
    // Six rows and one column give one tendon; its area is 1 and its depth is 40, measured from
    // the top fibre at y = 50.
    e.modelo.ATIVA = {{12.7}, {1}, {40}, {10}, {10}, {100}};
    e.modelo.NATIVA = 1;
}

// The edit's object name and the value that edit should show.
struct Esperado {
    const char* edit;
    double valor;
};

// Stage I by the parallel-axis theorem; stage II from the neutral axis of zero
// first moment, b·x²/2 = Σ α·A·(d − x), with I_II = b·x³/3 + Σ α·A·(d − x)².
// The whole α·A is weighted (the displaced concrete is not deducted).
std::vector<Esperado> FormasFechadas(double as, double ap)
{
    const double b = 20, h = 50, A = b * h;
    const double ahi = A + 6 * as + 1 * ap;
    // First moment about y = 0, divided by the homogenized area; with α = 10 it gives 25400/1070 =
    // 23.738.
    const double ycgi = (A * 25 + 6 * as * 5 + ap * 10) / ahi;
    const double ixi = b * h * h * h / 12 + A * std::pow(25 - ycgi, 2) + 6 * as * std::pow(ycgi - 5, 2) +
                       ap * std::pow(ycgi - 10, 2);
    // Bars at x = 5, 10, 15: two of them 5 cm from the centroid.
    const double iyi = h * b * b * b / 12 + 2 * as * 50;
    // s = Σ αA and t = Σ αA·d turn the neutral-axis condition into b·x²/2 + s·x − t = 0. With α =
    // 10: s = 70 and t = 3100, so x = (−70 + √128900)/20 ≈ 14.45.
    const double s = 6 * as + ap, t = 6 * as * 45 + ap * 40;
    const double x = (-s + std::sqrt(s * s + 2 * b * t)) / b;
    const double ixii = b * x * x * x / 3 + 6 * as * std::pow(45 - x, 2) + ap * std::pow(40 - x, 2);
    // Only the compressed block of depth x contributes concrete about the vertical axis.
    const double iyii = x * b * b * b / 12 + 2 * as * 50;
    // The compressed zone starts at the top fibre, so the stage II centroid is taken at h − x.
    // Symmetry keeps Xcg at 10 and the product of inertia and both angles at zero.
    return {
        {"txtAhI", ahi},        {"txtXcgI", 10},      {"txtYcgI", ycgi}, {"txtIxI", ixi},
        {"txtIyI", iyi},        {"txtIxyI", 0},       {"txtAnguloI", 0}, {"txtAnguloLNI", 0},
        {"txtAhII", b * x + s}, {"txtXcgII", 10},     {"txtYcgII", h - x}, {"txtIxII", ixii},
        {"txtIyII", iyii},      {"txtIxyII", 0},      {"txtAnguloII", 0}, {"txtAnguloLNII", 0},
    };
}

class JanelaHomogeneizada : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current locale is saved here and restored in TearDown, so the point separator set
        // for these tests never reaches other tests.
        localAnterior = LocalidadeAtual();
        DefineLocalidade({'.', ','});
        avisoAnterior = Mensagens::MostraAviso;
        // Warning boxes are recorded as "title|message" instead of being shown, which lets the
        // tests count them.
        Mensagens::MostraAviso = [this](const QString& t, const QString& m) { avisos << t + "|" + m; };
        programa.CriaJanelas();
        Retangulo(programa.estado);
    }
    void TearDown() override
    {
        Mensagens::MostraAviso = avisoAnterior;
        DefineLocalidade(localAnterior);
    }

    QString Texto(const char* nome) { return programa.Form6->findChild<QLineEdit*>(nome)->text(); }

    void Confere(const std::vector<Esperado>& esperados)
    {
        for (const Esperado& e : esperados) {
            const QString texto = Texto(e.edit);
            bool ok = false;
            const double lido = texto.toDouble(&ok);
            ASSERT_TRUE(ok) << e.edit << " = " << texto.toStdString();
            // Shown to two decimals.
            EXPECT_NEAR(lido, e.valor, 0.005 + 1e-7 * std::fabs(e.valor)) << e.edit;
        }
    }

    // Clicking 8 px from the left edge lands on the indicator; rbtAlfa has no text to click on.
    static void Clica(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2)); }

    Programa programa;
    QStringList avisos;
    Localidade localAnterior;
    std::function<void(const QString&, const QString&)> avisoAnterior;
};

TEST_F(JanelaHomogeneizada, ControlsAsLaidOut)
{
    TForm6& f = *programa.Form6;
    EXPECT_EQ(f.windowTitle(), "Propriedades da Seção Homogeneizada");
    EXPECT_EQ(f.GroupBox2->title(), " Relação entre Módulos ");
    EXPECT_EQ(f.GBProcedimentos10->title(), " Estádio I ");
    EXPECT_EQ(f.GBProcedimentos11->title(), " Estádio II ");
    EXPECT_EQ(f.lblAlfas->text(), "alfas = 6,34");
    EXPECT_EQ(f.lblAlfap->text(), "alfap = 6,04");
    EXPECT_TRUE(f.rbtAlfa->text().isEmpty());
    EXPECT_TRUE(f.rbtAlfa->isChecked());
    EXPECT_EQ(f.rbtAlfa10->text(), "alfa = 10");
    EXPECT_FALSE(f.rbtAlfa10->isChecked());
    EXPECT_EQ(f.rbtAlfa15->text(), "alfa = 15");
    EXPECT_FALSE(f.rbtAlfa15->isChecked());
    const std::pair<const char*, const char*> rotulos[] = {
        {"txtAh", "Área (cm²): "},
        {"txtXcg", "Xcg (cm): "},
        {"txtYcg", "Ycg (cm): "},
        {"txtIx", "Momento de Inércia em X (cm  ): "},
        {"txtIy", "Momento de Inércia em Y (cm  ): "},
        {"txtIxy", "Produto de Inércia (cm  ):"},
        {"txtAngulo", "Inclinação do Eixo P. Inércia (º):"},
        {"txtAnguloLN", "Inclinação da LN (º):"},
    };
    for (const auto& [nome, rotulo] : rotulos)
        for (const char* estadio : {"I", "II"}) {
            const QString n = QString(nome) + estadio;
            auto* edit = f.findChild<QLineEdit*>(n);
            ASSERT_NE(edit, nullptr) << n.toStdString();
            EXPECT_EQ(RotuloDe(edit)->text(), QString(rotulo)) << n.toStdString();
            EXPECT_TRUE(edit->text().isEmpty()) << n.toStdString();
        }
    for (int i = 7; i <= 12; ++i) {
        auto* quatro = f.findChild<QLabel*>(QString("Label%1").arg(i));
        ASSERT_NE(quatro, nullptr) << i;
        EXPECT_EQ(quatro->text(), "4");
    }
}

TEST_F(JanelaHomogeneizada, ShowingComputesBothStagesWithTheModuli)
{
    // The moduli-ratio choice is the one checked by default, so the expected values use 8.75 and
    // 8.125.
    programa.Form6->Mostra();
    Confere(FormasFechadas(21000.0 / 2400, 19500.0 / 2400));
    EXPECT_EQ(Texto("txtIxyI"), "0");
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_DOUBLE_EQ(programa.estado.brutas.YMAX, 50);
    // The screenshot is saved only when a "capturas" folder exists in the working directory.
    if (QDir("capturas").exists()) programa.Form6->grab().save("capturas/Form6Resultados.png");
}

TEST_F(JanelaHomogeneizada, EachRatioChoiceComputesAgain)
{
    TForm6& f = *programa.Form6;
    f.Mostra();
    struct Caso {
        QRadioButton* radio;
        double as, ap;
        const char* area;
    };
    // 1000 + 6·α + 1·α; with the moduli 1000 + 52.5 + 8.125 = 1060.625, a tie
    // that rounds to the even 1060.62.
    const Caso casos[] = {{f.rbtAlfa10, 10, 10, "1070"},
                          {f.rbtAlfa15, 15, 15, "1105"},
                          {f.rbtAlfa, 21000.0 / 2400, 19500.0 / 2400, "1060.62"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.area);
        Clica(c.radio);
        ASSERT_TRUE(c.radio->isChecked());
        EXPECT_EQ(Texto("txtAhI"), c.area);
        Confere(FormasFechadas(c.as, c.ap));
        // The ratios the window last used are read back to confirm that the click recomputed.
        EXPECT_DOUBLE_EQ(f.MostradoI().ALFAS, c.as);
        EXPECT_DOUBLE_EQ(f.MostradoI().ALFAP, c.ap);
    }
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(JanelaHomogeneizada, NumbersUseTheUsersDecimalSeparator)
{
    // The locale is changed after SetUp and before showing the window, so the comma is used when
    // the results are formatted.
    DefineLocalidade({',', '.'});
    programa.Form6->rbtAlfa10->setChecked(true);
    programa.Form6->Mostra();
    // (1000·25 + 60·5 + 10·10)/1070 = 23.738…
    EXPECT_EQ(Texto("txtYcgI"), "23,74");
    EXPECT_EQ(Texto("txtAhI"), "1070");
}

TEST_F(JanelaHomogeneizada, NoEquilibriumWarnsOncePerComputationAndStillShows)
{
    // A zero tolerance can never be met.
    programa.estado.parametros.TOLERANCIA = 0;
    TForm6& f = *programa.Form6;
    f.Mostra();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].toStdString(), "ATENÇÃO|Não atingiu o equilíbrio!!!");
    EXPECT_DOUBLE_EQ(programa.estado.brutas.YMAX, 50);
    // Even without equilibrium, the shown results still match the closed forms.
    Confere(FormasFechadas(21000.0 / 2400, 19500.0 / 2400));
    // One choice, one computation, one box.
    Clica(f.rbtAlfa15);
    // The radio click recomputes, which adds exactly one more warning.
    EXPECT_EQ(avisos.size(), 2);
    EXPECT_EQ(Texto("txtAhI"), "1105");
}

TEST_F(JanelaHomogeneizada, ShowingAgainComputesFromTheCurrentState)
{
    TForm6& f = *programa.Form6;
    f.rbtAlfa10->setChecked(true);
    f.Mostra();
    EXPECT_EQ(Texto("txtAhI"), "1070");
    // The window is closed before the tendon is removed, so the next Mostra must read the state
    // afresh to drop from 1070 to 1060.
    f.Fecha();
    // Without the tendon: 1000 + 6·10.
    programa.estado.modelo.NATIVA = 0;
    // Six rows and zero columns keep the matrix shape consistent with NATIVA = 0.
    programa.estado.modelo.ATIVA = NovaMatriz(6, 0);
    f.Mostra();
    EXPECT_EQ(Texto("txtAhI"), "1060");
}

TEST_F(JanelaHomogeneizada, ANewProjectEmptiesTheSixteenResults)
{
    TForm6& f = *programa.Form6;
    f.Mostra();
    f.LimpaResultados();
    const auto edits = f.findChildren<QLineEdit*>();
    // Eight result names times two stages give exactly sixteen edits.
    EXPECT_EQ(edits.size(), 16);
    for (QLineEdit* e : edits) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

} // namespace

namespace {

// The reported unsymmetric square (30 × 30, bars 3.1416 cm² at (25, 5), 2.01
// at (5, 5), 1.2272 at (25, 25), Ecs = 0.875 · 1.2 · 5600 · √30 MPa): the
// window once showed the "Não atingiu o equilíbrio!!!" box and 188.19 cm² at
// −28.02°. Its cracked principal direction is +40.55° with AHII 199.14 cm²,
// as a separate clipping integration gives (the model's homogenization test).
TEST_F(JanelaHomogeneizada, UnsymmetricSquareFindsItsCrackedPrincipalDirection)
{
    EstadoAnalise& e = programa.estado;
    // Dividing by 10 turns MPa into kN/cm², about 3220.6 here.
    e.materiais.ECS = 0.875 * 1.2 * 5600 * std::sqrt(30.0) / 10;
    e.modelo.SECAOT = {{0, 30, 30, 0, 0}, {0, 0, 30, 30, 0}};
    e.modelo.NSEC = 5;
    ASSERT_EQ(GeometriaBruta(e), ResultadoGeometria::Valida);
    const double barras[3][3] = {{3.1416, 25, 5}, {2.01, 5, 5}, {1.2272, 25, 25}};
    e.modelo.PASSIVA = NovaMatriz(5, 3);
    for (int i = 0; i < 3; ++i) {
        e.modelo.PASSIVA[ARM_DIAMETRO][i] = 16;
        e.modelo.PASSIVA[ARM_AREA][i] = barras[i][0];
        // The depth d is measured from the top fibre at y = 30.
        e.modelo.PASSIVA[ARM_D][i] = 30 - barras[i][2];
        e.modelo.PASSIVA[ARM_X][i] = barras[i][1];
        e.modelo.PASSIVA[ARM_Y][i] = barras[i][2];
    }
    e.modelo.NPASSIVA = 3;
    e.modelo.ATIVA = NovaMatriz(6, 0);
    e.modelo.NATIVA = 0;
    programa.Form6->Mostra();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    // Only the cracked principal angle and the stage II area are checked against the clipping
    // integration.
    Confere({{"txtAnguloII", 40.55}, {"txtAhII", 199.14}});
}

} // namespace

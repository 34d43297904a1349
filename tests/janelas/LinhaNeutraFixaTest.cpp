// The neutral-axis mode chosen in one analysis window belongs to that run
// only: on the L-section, "Linha neutra fixa no eixo x" then "Plano de flexão
// fixo no eixo x" again gives the inclined axis back in the moment-normal and
// moment-curvature windows, and the Mx-My curve and the standard-column
// method's symmetry warning are as they were before.
#include "ProjetoUsuario.h"

#include "ProjetoTeste.h"

#include "calculos/Estabilidade.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>

#include <cmath>

namespace {

// Equal-leg L, legs 15 cm thick and 50 cm long, five bars of Ø16, with the
// materials of the 20 × 50 column's project.
kodravin::DadosProjeto ProjetoL()
{
    using namespace kodravin;
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"50", "0"}, {"50", "15"}, {"15", "15"},
                   {"15", "50"}, {"0", "50"},  {"", ""}};
    d.GridAs = {TitulosAs};
    for (auto [x, y] : {std::pair{"4", "4"}, {"46", "4"}, {"46", "11"}, {"4", "46"}, {"11", "46"}})
        d.GridAs.push_back({"16", "2.01", "0", x, y});
    d.GridAs.emplace_back(5);
    return d;
}

class LinhaNeutraFixa : public ProjetoTest {
protected:
    void SetUp() override
    {
        ProjetoTest::SetUp();
        Abre(Grava("L.KODR", kodravin::EscreveProjeto(ProjetoL())));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    }
    static double Numero(const QWidget* janela, const char* nome)
    {
        const QString t = janela->findChild<QLabel*>(nome)->text();
        return kodravin::StrToFloat(t.mid(t.indexOf(':') + 1).trimmed().toStdString());
    }
    struct Ponto {
        double angulo, mx, my;
    };
    Ponto Painel(const QWidget* janela) const
    {
        return {Numero(janela, "txtAngulo"), Numero(janela, "txtMx"), Numero(janela, "txtMy")};
    }
    static void Igual(const Ponto& a, const Ponto& b)
    {
        EXPECT_EQ(a.angulo, b.angulo);
        EXPECT_EQ(a.mx, b.mx);
        EXPECT_EQ(a.my, b.my);
    }
};

TEST_F(LinhaNeutraFixa, TheModeDoesNotStickToTheSection)
{
    // The moment-normal window at its first force (the tolerance): inclined,
    // fixed, inclined again.
    QTest::mouseClick(programa.Form1->btMomentoNormal, Qt::LeftButton);
    TForm8& mn = *programa.Form8;
    ASSERT_TRUE(mn.isVisible());
    QTest::mouseClick(mn.btMomentoNormal, Qt::LeftButton);
    const Ponto livre = Painel(&mn);
    EXPECT_GT(std::fabs(livre.angulo), 1);
    EXPECT_EQ(livre.my, 0);
    Clica(mn.rbtLinhaNeutra);
    QTest::mouseClick(mn.btMomentoNormal, Qt::LeftButton);
    const Ponto fixa = Painel(&mn);
    EXPECT_EQ(fixa.angulo, 0);
    EXPECT_NE(fixa.my, 0);
    Clica(mn.rbtPlanoFlexao);
    QTest::mouseClick(mn.btMomentoNormal, Qt::LeftButton);
    Igual(Painel(&mn), livre);

    // The moment-curvature diagram at the same force, before and after a fixed-axis run.
    QTest::mouseClick(programa.Form1->btMomentoCurvatura, Qt::LeftButton);
    TForm11& mk = *programa.Form11;
    ASSERT_TRUE(mk.isVisible());
    Digita(mk.txtNormal, "300");
    QTest::mouseClick(mk.btNormal, Qt::LeftButton);
    const QList<QPointF> curva = mk.Serie2->points();
    ASSERT_FALSE(curva.isEmpty());
    Clica(mk.rbtLinhaNeutra);
    QTest::mouseClick(mk.btNormal, Qt::LeftButton);
    EXPECT_NE(mk.Serie2->points(), curva);
    Clica(mk.rbtPlanoFlexao);
    QTest::mouseClick(mk.btNormal, Qt::LeftButton);
    EXPECT_EQ(mk.Serie2->points(), curva);

    // The Mx-My curve closes on its first point after a full turn.
    QTest::mouseClick(programa.Form1->btMomentoXMomentoY, Qt::LeftButton);
    TForm10& mm = *programa.Form10;
    ASSERT_TRUE(mm.isVisible());
    Digita(mm.txtNormal, "300");
    QTest::mouseClick(mm.btMomentoNormal, Qt::LeftButton);
    const QList<QPointF> mxmy = mm.Serie1->points();
    ASSERT_GT(mxmy.size(), 2);
    EXPECT_NEAR(mxmy.back().x(), mxmy.front().x(), 1e-6 * std::fabs(mxmy.front().x()));
    EXPECT_NEAR(mxmy.back().y(), mxmy.front().y(), 1e-6 * std::fabs(mxmy.front().x()));

    // The standard-column method still finds the section unsymmetric.
    avisos.clear();
    QTest::mouseClick(programa.Form1->btEstabilidadeLocal, Qt::LeftButton);
    TForm12& pilar = *programa.Form12;
    ASSERT_TRUE(pilar.isVisible());
    Digita(pilar.findChild<QLineEdit*>("txtNormal"), "300");
    QTest::mouseClick(pilar.btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_TRUE(avisos.contains(QString::fromStdString(kodravin::TEXTO_SECAO_NAO_SIMETRICA)))
        << avisos.join('|').toStdString();
}

} // namespace

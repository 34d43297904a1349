// The Mx-My window through the main window's button: the curve of the doubly
// symmetric column, one direction in the panel, a force without a curve, a
// curve with directions left out, and the export against the runner.
#include "Canal.h"
#include "CurvasJanela.h"

#include "janelas/analises/VistaSecao.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

namespace {

class MxMyJanela : public CurvasJanela {
protected:
    void Pressiona()
    {
        ASSERT_TRUE(programa.Form1->btMomentoXMomentoY->isEnabled());
        QTest::mouseClick(programa.Form1->btMomentoXMomentoY, Qt::LeftButton);
        ASSERT_TRUE(programa.Form10->isVisible());
    }
    void Normal(const QString& texto)
    {
        Digita(programa.Form10->txtNormal, texto);
        QTest::mouseClick(programa.Form10->btMomentoNormal, Qt::LeftButton);
    }
    void Angulo(const QString& texto)
    {
        Digita(programa.Form10->txtAngulo, texto);
        QTest::mouseClick(programa.Form10->btMxMy, Qt::LeftButton);
    }
};

TEST_F(MxMyJanela, TheButtonDrawsACurveSymmetricAboutBothAxes)
{
    Pressiona();
    const TForm10& f = *programa.Form10;
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_TRUE(programa.Form9->isVisible());
    EXPECT_EQ(f.txtNormal->text(), D("0.00001")); // the tolerance, written plainly
    EXPECT_TRUE(f.EixoX->isReverse());
    EXPECT_EQ(f.EixoX->titleText(), "Momento Fletor em X (kNm)");
    EXPECT_EQ(f.EixoY->titleText(), "Momento Fletor em Y (kNm)");

    // 0°, 18°, …, 360°: the last closes the curve on the first.
    const QList<QPointF> p = f.Serie1->points();
    ASSERT_EQ(p.size(), 21);
    const double mx = p[0].x();
    EXPECT_GT(mx, 0);
    EXPECT_EQ(p[0].y(), 0);
    for (int j = 0; j <= 20; ++j) {
        SCOPED_TRACE(j);
        // a and −a mirror about the Mx axis, a and 180° − a about the My axis.
        EXPECT_NEAR(p[20 - j].x(), p[j].x(), 1e-4 * mx);
        EXPECT_NEAR(p[20 - j].y(), -p[j].y(), 1e-4 * mx);
        if (j <= 10) {
            EXPECT_NEAR(p[10 - j].x(), -p[j].x(), 1e-4 * mx);
            EXPECT_NEAR(p[10 - j].y(), p[j].y(), 1e-4 * mx);
        }
        EXPECT_GE(p[j].x(), f.EixoX->min());
        EXPECT_LE(p[j].x(), f.EixoX->max());
        EXPECT_GE(p[j].y(), f.EixoY->min());
        EXPECT_LE(p[j].y(), f.EixoY->max());
    }
    // The narrow side carries less: the curve is wider along Mx.
    EXPECT_LT(-p[5].y(), mx);

    // Direction 0 is on the panel and the radius runs to the first point.
    EXPECT_NEAR(ValorRotulo(&f, "txtMx", "Mx (kNm): "), mx, 0.006);
    ASSERT_EQ(f.Serie2->count(), 2);
    EXPECT_EQ(f.Serie2->at(0), QPointF(0, 0));
    EXPECT_NEAR(f.Serie2->at(1).x(), mx, 1e-9 * mx);
    programa.Form10->grab().save("capturas/Form10_diagrama.png");
}

TEST_F(MxMyJanela, ADirectionFillsPanelGridsSectionAndRadius)
{
    Pressiona();
    TForm10& f = *programa.Form10;
    const QStringList antes = Relatorio();
    Normal("500");
    const QStringList r = Relatorio();
    EXPECT_EQ(r.value(antes.size() + 1), QString::number(antes.size() + 1) + "     Normal: 500 kN");
    const double M = MomentoUltimo(500);
    EXPECT_NEAR(f.Serie1->at(0).x(), M, 0.001 * M);
    EXPECT_NEAR(ValorRotulo(&f, "txtMx", "Mx (kNm): "), M, 0.001 * M);
    EXPECT_NEAR(ValorRotulo(&f, "txtHLN", "HLN (cm): "), ProfundidadeUltima(500), 0.01 * ProfundidadeUltima(500));

    // 90°: the point of the curve at −90° from Mx, bending about the section's y axis.
    const QPointF q = f.Serie1->at(5);
    Angulo("90");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_NEAR(ValorRotulo(&f, "txtMx", "Mx (kNm): "), 0, 0.01);
    EXPECT_NEAR(ValorRotulo(&f, "txtMy", "My (kNm): "), q.y(), 0.006);
    EXPECT_NEAR(ValorRotulo(&f, "txtM", "M (kNm): "), -q.y(), 0.006);
    EXPECT_EQ(Texto(&f, "txtDefc"), "  cc (‰): " + D("-3.5"));
    EXPECT_TRUE(Texto(&f, "txtAnguloLN").startsWith("Ângulo (º): "));
    ASSERT_EQ(f.Serie2->count(), 2);
    EXPECT_NEAR(f.Serie2->at(1).x(), q.x(), 1e-6 * M);
    EXPECT_NEAR(f.Serie2->at(1).y(), q.y(), 1e-6 * M);
    const QStringList fim = Relatorio();
    EXPECT_TRUE(fim.last().contains("     Fim do Processamento  do Ângulo de Inclinação do Momento: 90 º   ("))
        << fim.last().toStdString();

    // No name column; the d of every bar, the top and bottom layers in tension and compression alike.
    EXPECT_EQ(Linha(f.GridDefAcoP, 0), (QStringList{"  d (cm)", "Def. (‰)", " Rst (kN)"}));
    ASSERT_EQ(f.GridDefAcoP->rowCount(), 10);
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(0), "4");
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(2), Linha(f.GridDefAcoP, 5).value(2));
    EXPECT_EQ(Linha(f.GridDefAcoA, 0), (QStringList{"  d (cm)", "Def. (‰)", "Defpn. (‰)", " Rpt (kN)"}));

    // The neutral line stands across the section: turned by about 90°.
    ASSERT_EQ(f.Chart1->LinhaNeutra()->count(), 2);
    const QPointF a = f.Chart1->LinhaNeutra()->at(0), b = f.Chart1->LinhaNeutra()->at(1);
    EXPECT_LT(std::fabs(a.x() - b.x()), 0.01 * std::fabs(a.y() - b.y()));
    programa.Form10->grab().save("capturas/Form10_angulo.png");
}

TEST_F(MxMyJanela, AForceWithoutCurveSaysSoAndKeepsTheForce)
{
    Pressiona();
    TForm10& f = *programa.Form10;
    Normal("5000");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0],
              "   Não foi possível calcular o diagrama de interação Mx x My para a força normal de 5000 kN!!!   ");
    EXPECT_EQ(f.txtNormal->text(), "5000");
    EXPECT_EQ(f.Serie1->count(), 0);
    EXPECT_EQ(f.Serie2->count(), 0);
    EXPECT_EQ(Texto(&f, "txtMx"), "Mx (kNm):");
    EXPECT_EQ(Texto(&f, "txtAnguloLN"), "Ângulo (º):");
    EXPECT_EQ(f.Chart1->LinhaNeutra()->count(), 0);
    EXPECT_EQ(Relatorio().filter("Normal: 0 kN").size(), 0);

    Normal("abc");
    EXPECT_EQ(erros.size(), 1);
}

// The turned channel at 3800 kN under the parabola-rectangle law: some
// directions have no plane, among them some inside the sweep. No line is drawn across them: the curve is drawn in
// pieces, each joining only neighbouring directions; the pieces in order are
// the points the export and the runner write.
TEST_F(MxMyJanela, ACurveWithDirectionsLeftOutIsDrawnInPieces)
{
    kodravin::DadosProjeto d = kodravin::LeProjeto(kodravin::teste::CANAL);
    kodravin::teste::GiraQuarto(d);
    caminho = Grava("canal.KODR", kodravin::EscreveProjeto(d));
    Abre(caminho);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    Pressiona();
    TForm10& f = *programa.Form10;
    auto pedacos = [&] {
        QList<QList<QPointF>> p;
        for (QAbstractSeries* s : f.ChartMM->chart()->series())
            if (s->objectName() == "Serie1" || s->objectName() == "Serie1Trecho")
                p.append(static_cast<QLineSeries*>(s)->points());
        return p;
    };
    // The turn from the direction of q to that of r, degrees in [0, 360): the
    // point of direction a lies at −a from Mx.
    auto passo = [](const QPointF& q, const QPointF& r) {
        const double d = (std::atan2(q.y(), q.x()) - std::atan2(r.y(), r.x())) * 180 / M_PI;
        return std::fmod(d + 720, 360.0);
    };

    Normal("3800");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    const QList<QList<QPointF>> p = pedacos();
    ASSERT_GE(p.size(), 2);
    std::string pontos = "Momento Fletor em X (kNm)    Momento Fletor em Y (kNm)\n";
    int n = 0;
    for (int k = 0; k < p.size(); ++k) {
        ASSERT_FALSE(p[k].isEmpty());
        for (int i = 0; i < p[k].size(); ++i) {
            pontos += "*" + kodravin::Numero24(p[k][i].x()) + " *" + kodravin::Numero24(p[k][i].y()) + "\n";
            ++n;
            // Neighbours within a piece are one step of 18° apart (the cross
            // moment leaves a point within a hair of its direction).
            if (i > 0) {
                EXPECT_NEAR(passo(p[k][i - 1], p[k][i]), 18, 0.01) << k << " " << i;
            }
        }
        // Between pieces at least one direction is left out.
        if (k > 0) {
            EXPECT_GT(passo(p[k - 1].back(), p[k][0]), 18 + 1) << k;
        }
    }
    EXPECT_LT(n, 21);
    EXPECT_EQ(Lote({"mxmy", "normal=3800"}), pontos);
    const QString destino = Caminho("canal");
    f.EscolheArquivo = [&] { return destino; };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    EXPECT_EQ(Conteudo(destino + ".txt"), pontos);

    // A force with a plane along every direction: one piece again, closed.
    Normal("1500");
    const QList<QList<QPointF>> q = pedacos();
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].size(), 21);
}

TEST_F(MxMyJanela, ExportWritesTheCurveAndTheRunnerPrintsTheSame)
{
    Pressiona();
    TForm10& f = *programa.Form10;
    const QString destino = Caminho("mxmy");
    f.EscolheArquivo = [&] { return destino; };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    const std::string texto = Conteudo(destino + ".txt");
    const auto linhas = Linhas(texto);
    ASSERT_EQ(linhas.size(), 22u);
    EXPECT_EQ(linhas[0], "Momento Fletor em X (kNm)    Momento Fletor em Y (kNm)");
    for (std::size_t i = 1; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), 51u) << linhas[i];
    EXPECT_EQ(Lote({"mxmy"}), texto);

    Normal("500");
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    const std::string texto500 = Conteudo(destino + ".txt");
    EXPECT_NE(texto500, texto);
    EXPECT_EQ(Lote({"mxmy", "normal=500"}), texto500);

    // The runner's failure: the message apart, status 1, the header alone.
    int status = 0;
    const std::string falha = Lote({"mxmy", "normal=5000"}, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(falha, "Momento Fletor em X (kNm)    Momento Fletor em Y (kNm)\n");
}

} // namespace

// The moment-curvature window through the main window's button: the diagram
// of the column at a compressive force, one curvature with its profiles, the
// checks of the curvature typed, its own force against other windows, and the
// export against the runner.
#include "CurvasJanela.h"

#include "analyses/janelas/VistaSecao.h"

#include <QAreaSeries>
#include <QComboBox>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

namespace {

class MomentoCurvaturaJanela : public CurvasJanela {
protected:
    // The force typed before the first show stays for the diagram.
    void Pressiona(const QString& normal = "500")
    {
        Digita(programa.Form11->txtNormal, normal);
        ASSERT_TRUE(programa.Form1->btMomentoCurvatura->isEnabled());
        QTest::mouseClick(programa.Form1->btMomentoCurvatura, Qt::LeftButton);
        ASSERT_TRUE(programa.Form11->isVisible());
    }
    void Curvatura(const QString& texto)
    {
        Digita(programa.Form11->txtK, texto);
        QTest::mouseClick(programa.Form11->btCurvatura, Qt::LeftButton);
    }
    double K() const { return Valor(programa.Form11->txtK); }
    QString Texto(const char* nome) const { return CurvasJanela::Texto(programa.Form11, nome); }
};

TEST_F(MomentoCurvaturaJanela, TheDiagramEndsAtTheUltimateStateOfTheForce)
{
    Pressiona();
    const TForm11& f = *programa.Form11;
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_EQ(f.cmbVariavel->count(), 7 + 8);
    EXPECT_EQ(f.cmbVariavel->itemText(14), "Def. na barra P8");
    EXPECT_EQ(f.EixoX->titleText(), "Curvatura (1/km)");
    EXPECT_EQ(f.EixoY->titleText(), "Momento Fletor (kNm)");
    ASSERT_EQ(f.Serie1->count(), 20);
    ASSERT_EQ(f.Serie2->count(), 20);

    // Domain 3 at 500 kN: εcu = 3.5 ‰ at the top, x from the rectangular block,
    // so KMAX = 3.5 ‰ / x 1/cm, 100000 times that in 1/km; the edit shows it
    // rounded down to 5 decimals.
    const double x = ProfundidadeUltima(500), kmax = 0.0035 / x * 100000;
    EXPECT_NEAR(K(), kmax, 0.01 * kmax);
    // Bending about x: kx is 0 and ky carries the curvature, up to 0.99·KMAX.
    EXPECT_NEAR(f.Serie2->at(19).x(), 0.99 * K(), 1e-4 * kmax);
    EXPECT_NEAR(f.Serie1->at(19).x(), 0, 1e-9);
    EXPECT_NEAR(f.Serie2->at(0).x(), 0.0495 * K(), 1e-4 * kmax);
    // The last moment lies next to the ultimate one, the curve rises to it.
    const double M = MomentoUltimo(500);
    EXPECT_NEAR(f.Serie2->at(19).y(), M, 0.02 * M);
    for (int i = 1; i < 20; ++i) EXPECT_GT(f.Serie2->at(i).y(), f.Serie2->at(i - 1).y()) << i;

    // The evaluated curvature is the ultimate one: the panel shows its moment.
    EXPECT_NEAR(ValorRotulo(&f, "txtMx", "Mx (kNm): "), M, 0.002 * M);
    EXPECT_EQ(Texto("txtAngulo"), "Ângulo LN (º): 0");
    EXPECT_NEAR(ValorRotulo(&f, "txtky", "ky (1/km): "), K(), 0.006);
    EXPECT_EQ(Linha(f.GridDefAcoP, 0), (QStringList{"   Nome", "  d (cm)", " Def. (‰)", " Rst (kN)"}));
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(0), "P1");
    // The marker: two vertical lines at kx and ky far beyond the extent.
    ASSERT_EQ(f.Serie3->count(), 4);
    EXPECT_NEAR(f.Serie3->at(0).x(), 0, 1e-9);
    EXPECT_NEAR(f.Serie3->at(2).x(), K(), 1e-4);
    EXPECT_LT(f.Serie3->at(0).y(), f.EixoY->min());
    EXPECT_GT(f.Serie3->at(1).y(), f.EixoY->max());
}

TEST_F(MomentoCurvaturaJanela, ACurvatureShowsLinearStrainsAndTheLawsStresses)
{
    Pressiona();
    TForm11& f = *programa.Form11;
    const double k = 0.5 * K();
    Curvatura(QString::fromStdString(kodravin::FormatoGeral(kodravin::Arredonda(k, 5))));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    const double XH = ValorRotulo(&f, "txtHLN", "HLN (cm): ");
    const double kappa = K() / 100000; // 1/cm

    const QList<QPointF> d = f.GrafDeformacao->upperSeries()->points();
    const QList<QPointF> t = f.GrafTensao->upperSeries()->points();
    ASSERT_EQ(d.size(), 23);
    ASSERT_EQ(t.size(), 23);
    EXPECT_EQ(d.first(), QPointF(0, 50));
    EXPECT_EQ(d.last(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(f.EixoDY->min(), -2.5);
    EXPECT_DOUBLE_EQ(f.EixoDY->max(), 52.5);
    const double fcd = 3.0 / 1.4 * 10; // MPa
    for (int j = 1; j <= 21; ++j) {
        SCOPED_TRACE(j);
        const double y = 50 - (j - 1) * 2.5;
        EXPECT_DOUBLE_EQ(d[j].y(), y);
        // Plane sections: the strain is zero at the neutral axis, XH below the top.
        const double eps = (50 - y - XH) * kappa * 1000;
        EXPECT_NEAR(d[j].x(), eps, 0.01 * 3.5);
        // Parabola-rectangle, no stretched concrete.
        const double e = d[j].x();
        const double sigma = e >= 0 ? 0 : e <= -2 ? -0.85 * fcd : -0.85 * fcd * (1 - std::pow(1 + e / 2, 2));
        EXPECT_NEAR(t[j].x(), sigma, 0.01) << e;
    }
    EXPECT_NEAR(d[1].x(), ValorRotulo(&f, "txtDefc", "  cc (‰): "), 0.006);
    programa.Form11->grab().save("capturas/Form11_curvatura.png");
}

TEST_F(MomentoCurvaturaJanela, TheCurvatureTypedIsCheckedAndCorrected)
{
    Pressiona();
    const double kmax = K(); // the ultimate curvature, rounded down
    const struct {
        const char* texto;
        const char* aviso;
        double esperada;
    } casos[] = {
        {"0", "   A curvatura deve ser maior que zero!!!   ", kmax / 21},
        {"-3", "   A curvatura deve ser maior que zero!!!   ", kmax / 21},
        {"99999", "   Curvatura maior que a curvatura máxima da seção!!!   ", kmax},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        avisos.clear();
        const int antes = static_cast<int>(Relatorio().size());
        Curvatura(c.texto);
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos[0], c.aviso);
        EXPECT_NEAR(K(), c.esperada, 1e-5);
        EXPECT_LE(K(), kmax);
        // The corrected curvature is evaluated.
        EXPECT_EQ(Relatorio().size(), antes + 2);
        EXPECT_NEAR(ValorRotulo(programa.Form11, "txtky", "ky (1/km): "), K(), 0.006);
    }
    avisos.clear();
    Curvatura("abc");
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(MomentoCurvaturaJanela, TheWindowKeepsItsForceWhenAnotherAnalysisRuns)
{
    Pressiona();
    Curvatura("1");
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    const QString mx = Texto("txtMx");
    QTest::mouseClick(programa.Form1->btMomentoNormal, Qt::LeftButton);
    ASSERT_TRUE(programa.Form8->isVisible());
    QTest::mouseClick(programa.Form11->btCurvatura, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_EQ(Texto("txtMx"), mx);
}

TEST_F(MomentoCurvaturaJanela, ATypedVariableNamingNoItemIsIgnored)
{
    Pressiona();
    TForm11& f = *programa.Form11;
    const QList<QPointF> antes = f.Serie1->points();
    const int linhas = static_cast<int>(Relatorio().size());
    f.cmbVariavel->lineEdit()->selectAll();
    QTest::keyClicks(f.cmbVariavel->lineEdit(), "xyz");
    QTest::keyClick(f.cmbVariavel->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.Serie1->points(), antes);
    EXPECT_EQ(Relatorio().size(), linhas);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();

    f.cmbVariavel->setCurrentIndex(3);
    EXPECT_EQ(f.EixoY->titleText(), "Posição da Linha Neutra (cm)");
    ASSERT_EQ(f.Serie2->count(), 20);
    // The neutral axis rises towards the top as the curvature grows.
    EXPECT_GT(f.Serie2->at(0).y(), f.Serie2->at(19).y());
}

// A tensile force whose ultimate state stretches the top fibre (domain 1:
// −300 kN takes the four bottom bars' 4·1.25·43.48 = 217 kN and 83 kN more
// from the top ones): every curvature below the ultimate one has its service
// state, with no box, where the march once ran the wrong way.
TEST_F(MomentoCurvaturaJanela, ATensileForceInDomainOneGivesTheWholeDiagram)
{
    Pressiona("-300");
    const TForm11& f = *programa.Form11;
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    ASSERT_EQ(f.Serie2->count(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_GT(f.Serie2->at(i).y(), 0) << i;
}

TEST_F(MomentoCurvaturaJanela, AForceWithoutUltimateStateSaysSoAndEvaluatesNothing)
{
    Pressiona();
    TForm11& f = *programa.Form11;
    Digita(f.txtNormal, "5000");
    QTest::mouseClick(f.btNormal, Qt::LeftButton);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   Não foi possível obter o estado último da seção para a força normal de 5000 kN!!!   ");
    EXPECT_EQ(f.txtNormal->text(), "5000");
    EXPECT_EQ(f.Serie1->count(), 0);
    EXPECT_EQ(f.Serie3->count(), 0);
    EXPECT_EQ(Texto("txtMx"), "Mx (kNm):");
    EXPECT_EQ(f.Chart1->LinhaNeutra()->count(), 0);

    avisos.clear();
    QTest::mouseClick(f.btCurvatura, Qt::LeftButton);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   Não há curvatura máxima válida da seção para a força normal de 5000 kN!!!   ");
    EXPECT_EQ(Texto("txtMx"), "Mx (kNm):");
}

TEST_F(MomentoCurvaturaJanela, ExportWritesBothComponentsAndTheRunnerPrintsTheSame)
{
    Pressiona();
    TForm11& f = *programa.Form11;
    const QString destino = Caminho("mk.txt");
    f.EscolheArquivo = [&] { return destino; };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    const std::string texto = Conteudo(destino);
    const auto linhas = Linhas(texto);
    ASSERT_EQ(linhas.size(), 21u);
    EXPECT_EQ(linhas[0], "Curvatura (1/km) - X  Curvatura (1/km) - Y  Momento Fletor (kNm)");
    for (std::size_t i = 1; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), 77u) << linhas[i];
    EXPECT_EQ(Lote({"mk", "normal=500"}), texto);

    f.cmbVariavel->setCurrentIndex(6);
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    const std::string defc = Conteudo(destino);
    EXPECT_TRUE(defc.starts_with("Curvatura (1/km) - X  Curvatura (1/km) - Y  Deformação no concreto (‰)\n"));
    EXPECT_EQ(Lote({"mk", "normal=500", "variavel=6"}), defc);

    int status = 0;
    EXPECT_EQ(Lote({"mk", "normal=5000"}, &status),
              "Curvatura (1/km) - X  Curvatura (1/km) - Y  Momento Fletor (kNm)\n");
    EXPECT_EQ(status, 1);
}

} // namespace

// The moment-curvature window through the main window's button: the diagram
// of the column at a compressive force, one curvature with its profiles, the
// checks of the curvature typed, its own force against other windows, the
// export against the runner, and each curve as one component of the curvature.
#include "CurvasJanela.h"

#include "janelas/analises/VistaSecao.h"

#include <QAreaSeries>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <cmath>
#include <sstream>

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

// The two curves of the moment-curvature window against the strain plane they
// stand for: each point's kx and ky are the components of the curvature
// imposed at that step, and the evaluated curvature's bar strains give them
// back through the gradient of the plane. On the 20 × 50 column bent about x
// the blue kx curve lies on the vertical axis and ky carries the curvature; on
// the L the neutral axis is inclined and both are non-zero. The runner's
// export of the same project lists the same points.

using kodravin::DadosProjeto;

// The 20 × 50 column with 4 + 4 bars of Ø16 (2.01 cm²) at y = 4 and 46 cm.
DadosProjeto Retangulo()
{
    DadosProjeto d = kodravin::teste::ProjetoPilar20x50();
    for (std::size_t i = 1; i + 1 < d.GridAs.size(); ++i) {
        d.GridAs[i][0] = "16";
        d.GridAs[i][1] = "2.01";
    }
    return d;
}

// The L of the library tests: legs 15 cm thick and 50 cm long, six bars of 2 cm².
DadosProjeto SecaoL()
{
    DadosProjeto d = kodravin::teste::ProjetoPilar20x50();
    d.GridSecao = {kodravin::TitulosSecao, {"0", "0"},  {"50", "0"}, {"50", "15"}, {"15", "15"},
                   {"15", "50"},           {"0", "50"}, {"", ""}};
    d.GridAs = {kodravin::TitulosAs};
    for (auto [x, y] : {std::pair{"4", "4"}, {"46", "4"}, {"46", "11"}, {"4", "46"}, {"11", "46"}, {"11", "11"}})
        d.GridAs.push_back({"16", "2", "0", x, y});
    d.GridAs.emplace_back(5);
    return d;
}

struct Caso {
    const char* nome;
    DadosProjeto (*projeto)();
    bool simetrica; // bent about x with a section symmetric about its vertical axis
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class ComponentesCurvatura : public ProjetoTest, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        ProjetoTest::SetUp();
        caminho = Grava("secao.KODR", kodravin::EscreveProjeto(GetParam().projeto()));
        Abre(caminho);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
        Digita(programa.Form11->txtNormal, "500");
        QTest::mouseClick(programa.Form1->btMomentoCurvatura, Qt::LeftButton);
        ASSERT_TRUE(programa.Form11->isVisible());
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    }

    // The runner's export, as the three numbers of each line.
    std::vector<std::array<double, 3>> Exportacao()
    {
        std::ostringstream saida, erro;
        EXPECT_EQ(kodravin::lote::ExecutaLote({"kodravin-lote", caminho.toStdString(), "mk", "normal=500"}, saida, erro),
                  0)
            << erro.str();
        std::istringstream linhas(saida.str());
        std::string linha;
        std::getline(linhas, linha);
        std::vector<std::array<double, 3>> pontos;
        while (std::getline(linhas, linha)) {
            std::array<double, 3> p{};
            std::istringstream campos(linha);
            char asterisco = 0;
            for (double& v : p) campos >> asterisco >> v;
            pontos.push_back(p);
        }
        return pontos;
    }

    // The gradient (‰/cm) of the plane through the bar strains of the result
    // grid, by least squares over the bars at their project coordinates.
    std::pair<double, double> GradienteBarras() const
    {
        const DadosProjeto d = GetParam().projeto();
        double sx = 0, sy = 0, se = 0, sxx = 0, syy = 0, sxy = 0, sxe = 0, sye = 0;
        int n = 0;
        for (std::size_t i = 1; i < d.GridAs.size() && !d.GridAs[i][3].empty(); ++i, ++n) {
            const double x = std::stod(d.GridAs[i][3]), y = std::stod(d.GridAs[i][4]);
            const QStringList l = Linha(programa.Form11->GridDefAcoP, static_cast<int>(i));
            EXPECT_EQ(l.value(0), "P" + QString::number(i));
            const double e = kodravin::StrToFloat(l.value(2).toStdString());
            sx += x, sy += y, se += e, sxx += x * x, syy += y * y, sxy += x * y, sxe += x * e, sye += y * e;
        }
        // Centred normal equations of ε = a + gx·x + gy·y.
        const double cxx = sxx - sx * sx / n, cyy = syy - sy * sy / n, cxy = sxy - sx * sy / n;
        const double cxe = sxe - sx * se / n, cye = sye - sy * se / n;
        const double det = cxx * cyy - cxy * cxy;
        return {(cxe * cyy - cye * cxy) / det, (cye * cxx - cxe * cxy) / det};
    }

    QString caminho;
};

TEST_P(ComponentesCurvatura, EachCurveIsOneComponentOfTheImposedCurvature)
{
    TForm11& f = *programa.Form11;
    QDir().mkpath("capturas");
    // The charts lay out their axes on the next events.
    QTest::qWait(20);
    EXPECT_TRUE(f.GroupBox1->grab().save(QString("capturas/Form11_componentes_%1.png").arg(GetParam().nome)));
    ASSERT_EQ(f.Serie1->count(), 20);
    ASSERT_EQ(f.Serie2->count(), 20);
    EXPECT_EQ(f.EixoX->titleText(), "Curvatura (1/km)");

    // The j-th curvature is j·0.99·KMAX/20; the edit holds KMAX in 1/km
    // rounded down to 5 decimals.
    const double kmax = kodravin::StrToFloat(f.txtK->text().toStdString());
    const auto exportados = Exportacao();
    ASSERT_EQ(exportados.size(), 20u);
    for (int j = 0; j < 20; ++j) {
        SCOPED_TRACE(j);
        const QPointF a = f.Serie1->at(j), b = f.Serie2->at(j);
        EXPECT_EQ(a.y(), b.y());
        EXPECT_NEAR(std::hypot(a.x(), b.x()), (j + 1) * 0.99 * kmax / 20, 1e-5);
        EXPECT_DOUBLE_EQ(a.x(), exportados[j][0]);
        EXPECT_DOUBLE_EQ(b.x(), exportados[j][1]);
        EXPECT_DOUBLE_EQ(a.y(), exportados[j][2]);
        if (GetParam().simetrica) {
            // No moment about y and a section symmetric about x = 10: the
            // neutral axis stays horizontal, kx is zero.
            EXPECT_EQ(a.x(), 0);
            EXPECT_NEAR(b.x(), (j + 1) * 0.99 * kmax / 20, 1e-5);
        }
        EXPECT_GE(a.x(), f.EixoX->min());
        EXPECT_LE(b.x(), f.EixoX->max());
    }
    if (!GetParam().simetrica) {
        EXPECT_GT(std::fabs(f.Serie1->at(19).x()), 0.1 * std::fabs(f.Serie2->at(19).x()));
    }

    // The last point evaluated: its bar strains lie on a plane whose gradient,
    // tension positive, points away from the compressed corner; kx and ky are
    // minus that gradient (‰/cm → 1/km: ×100).
    const double K19 = std::hypot(f.Serie1->at(19).x(), f.Serie2->at(19).x());
    Digita(programa.Form11->txtK, QString::fromStdString(kodravin::FormatoGeral(kodravin::Arredonda(K19, 5))));
    QTest::mouseClick(programa.Form11->btCurvatura, Qt::LeftButton);
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    const auto [gx, gy] = GradienteBarras();
    // The grid rounds each strain to 0.01 ‰ over bars some 40 cm apart.
    const double tolerancia = 0.01 * K19;
    EXPECT_NEAR(f.Serie1->at(19).x(), -gx * 100, tolerancia);
    EXPECT_NEAR(f.Serie2->at(19).x(), -gy * 100, tolerancia);
    // The panel shows them too, to 2 decimals.
    for (auto [nome, ponto] : {std::pair{"txtkx", f.Serie1->at(19)}, {"txtky", f.Serie2->at(19)}}) {
        const QString t = f.findChild<QLabel*>(nome)->text();
        EXPECT_NEAR(kodravin::StrToFloat(t.mid(t.indexOf(':') + 1).trimmed().toStdString()), ponto.x(), 0.006) << nome;
    }
    // The marker stands at the same two components.
    ASSERT_EQ(f.Serie3->count(), 4);
    EXPECT_NEAR(f.Serie3->at(0).x(), f.Serie1->at(19).x(), 1e-4);
    EXPECT_NEAR(f.Serie3->at(2).x(), f.Serie2->at(19).x(), 1e-4);
    EXPECT_TRUE(f.GroupBox1->grab().save(QString("capturas/Form11_componentes_%1_ultimo.png").arg(GetParam().nome)));
}

INSTANTIATE_TEST_SUITE_P(Secoes, ComponentesCurvatura,
                         testing::Values(Caso{"retangulo", Retangulo, true}, Caso{"L", SecaoL, false}),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace

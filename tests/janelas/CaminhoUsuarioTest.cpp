// The road a new user takes, in one piece: start the program, close About,
// type a 25 × 60 column section with six bars and two tendons, set the
// materials, look at the homogenized section, run the moment-normal diagram
// and one force of it, export it, run the Mx-My and moment-curvature
// diagrams with one direction and one curvature each and export them, run
// both stability methods for a pinned column, save, start anew, open again, turn the section by 90° and run the
// diagram once more. Every step reads what the user sees; the numbers are
// checked against the hand values of CalculoManual.h.
#include "ProjetoUsuario.h"

#include "janelas/analises/MomentoCurvatura.h"
#include "janelas/analises/MxMy.h"
#include "janelas/analises/VistaSecao.h"
#include "comum/Controles.h"
#include "CalculoManual.h"

#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QRegularExpression>
#include <QValueAxis>

#include <cmath>

namespace {

// The section as it is typed: bars 16 mm, three at the bottom and three at
// the top 4 cm from the faces; two 12.7 mm strands 20 cm above the bottom.
const double AREA_16 = 6.0319 / 3; // three 16 mm bars: 3 · 3.14159 · 1.6² / 4, shown to 4 decimals
const double AREA_127 = 0.987;
std::vector<manual::Aco> AcoOriginal()
{
    std::vector<manual::Aco> a;
    for (double y : {4.0, 56.0})
        for (double x : {4.0, 12.5, 21.0}) a.push_back({x, y, AREA_16});
    for (double x : {8.5, 16.5}) a.push_back({x, 20, AREA_127, true, 100});
    return a;
}
// The same turned by 90°: (x, y) → (y, −x).
std::vector<manual::Aco> AcoGirado()
{
    std::vector<manual::Aco> a = AcoOriginal();
    for (manual::Aco& s : a) s = {s.y, -s.x, s.area, s.ativo, s.pinf};
    return a;
}

// Moduli of fck 30 with basalt: Eci = 1.2 · 5600 · √30, Ecs = (0.8 + 0.2 · 30/80) · Eci.
const double ECS = (0.8 + 0.2 * 30.0 / 80) * 1.2 * 5600 * std::sqrt(30.0);
const double ALFAS = 210000 / ECS, ALFAP = 200000 / ECS;

class CaminhoUsuario : public ProjetoTest {
protected:
    static double NumeroDe(const QString& texto)
    {
        return kodravin::VERIFICAFORMATO(texto.trimmed().toStdString());
    }
    // The number a result label shows after its caption.
    double Rotulo(QWidget* janela, const char* nome, const QString& legenda)
    {
        const QString t = janela->findChild<QLabel*>(nome)->text();
        EXPECT_TRUE(t.startsWith(legenda)) << t.toStdString();
        return NumeroDe(t.mid(legenda.size()));
    }
    QStringList Memo() const { return programa.Form9->Memo1->toPlainText().split('\n'); }
    // The normal forces of the diagram's step lines, in order.
    QList<double> ForcasDoDiagrama() const
    {
        static const QRegularExpression passo("^\\d+     \\d+\\) Normal: (\\S+) kN   $");
        QList<double> f;
        for (const QString& l : Memo())
            if (const auto m = passo.match(l); m.hasMatch()) f << NumeroDe(m.captured(1));
        return f;
    }
    void Gira(const QString& angulo)
    {
        Digita(programa.Form1->txtGiro, angulo);
        Clica(programa.Form1->btRotacao);
    }
    void Captura(const QString& prefixo)
    {
        QDir().mkpath("capturas");
        const std::pair<const char*, QWidget*> janelas[] = {
            {"Form1", programa.Form1},   {"Form2", programa.Form2},   {"Form3", programa.Form3},
            {"Form4", programa.Form4},   {"Form5", programa.Form5},   {"Form6", programa.Form6},
            {"Form7", programa.Form7},   {"Form8", programa.Form8},   {"Form9", programa.Form9},
            {"Form10", programa.Form10}, {"Form11", programa.Form11}, {"Form12", programa.Form12},
            {"Form13", programa.Form13},
        };
        for (const auto& [nome, janela] : janelas)
            EXPECT_TRUE(janela->grab().save(QString("capturas/%1_%2.png").arg(prefixo, nome))) << nome;
    }

    // "Diagrama de Interação Mx x My" at the moment-normal step's 800 kN, one
    // direction on the panel, the curve exported.
    void InteracaoMxMy(const std::vector<manual::Aco>& aco, const manual::Ultimo& u1, double mxNormal)
    {
        Clica(programa.Form1->btMomentoXMomentoY);
        TForm10& f = *programa.Form10;
        ASSERT_TRUE(f.isVisible());
        // Every show computes the curve at the tolerance of the calculations.
        EXPECT_EQ(f.txtNormal->text(), D("0.00001")); // the tolerance, written plainly
        EXPECT_EQ(f.Serie1->count(), 21);
        Digita(f.txtNormal, "800");
        Clica(f.btMomentoNormal);
        EXPECT_EQ(f.txtNormal->text(), "800");
        const QList<QPointF> p = f.Serie1->points();
        ASSERT_EQ(p.size(), 21); // 0°, 18°, …, 360°
        // Direction 0 bends about x as the moment-normal window does at the same force.
        EXPECT_NEAR(p[0].x(), mxNormal, 0.006);
        EXPECT_NEAR(p[0].x(), u1.momento, 0.002 * u1.momento);
        EXPECT_EQ(p[0].y(), 0);
        EXPECT_NEAR(p[20].x(), p[0].x(), 1e-6 * u1.momento);
        // The section is its own mirror image across x = 12.5: My changes sign,
        // Mx stays, so the directions a and −a (360° − a) mirror about the Mx axis.
        for (int j = 1; j < 10; ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(p[20 - j].x(), p[j].x(), 1e-4 * u1.momento);
            EXPECT_NEAR(p[20 - j].y(), -p[j].y(), 1e-4 * u1.momento);
            EXPECT_LT(p[j].y(), 0); // the point of direction a lies at −a from Mx
        }
        // 90°: the section turned by 90° has no product of inertia, but its
        // neutral axis parallel to the turned x axis, here the section's y
        // axis, leaves a cross moment: in the section turned by hand
        // (x, y) → (y, −x), 60 wide, 25 deep, top fibre at 0, the concrete and
        // the bar pairs at y = 4 and 56 strain alike and give no Mx, the two
        // strands, 10 cm below the centroid, their forces times 10 cm. The
        // point inclines the axis until that moment is gone, and resists a
        // little less than that plane about the asked axis.
        std::vector<manual::Aco> girado = aco;
        for (manual::Aco& s : girado) s = {s.y, -s.x, s.area, s.ativo, s.pinf, s.prealongamento};
        const manual::Ultimo u90 = manual::Flexao(60, 25, 0, 12.5, girado, 800);
        ASSERT_LT(u90.deformacaoMaisFunda, 0.01);
        const manual::Materiais mat;
        double mx90 = 0;
        for (const manual::Aco& s : girado)
            if (s.ativo) mx90 += s.area * mat.Ativa(0.0035 * (-s.y - u90.x) / u90.x + s.prealongamento) * 10 / 100;
        ASSERT_GT(mx90, 0.1 * u90.momento);
        EXPECT_NEAR(p[5].x(), 0, 1e-5 * u90.momento);
        EXPECT_LT(-p[5].y(), u90.momento);
        EXPECT_GT(-p[5].y(), 0.95 * u90.momento);
        // The strands lie below the centroid, so the section is no mirror image
        // across y = 30: bent the other way, the bottom at εcu, it resists
        // the moment of the section turned upside down (y → 60 − y).
        std::vector<manual::Aco> invertido = aco;
        for (manual::Aco& s : invertido) s.y = 60 - s.y;
        const manual::Ultimo u180 = manual::Flexao(25, 60, 60, 30, invertido, 800);
        ASSERT_LT(u180.deformacaoMaisFunda, 0.01); // domain 3 as well
        EXPECT_NEAR(p[10].x(), -u180.momento, 0.002 * u180.momento);
        EXPECT_NEAR(p[10].y(), 0, 1e-3 * u180.momento);
        // The extent: the curve's ranges with 5 % on each side.
        double xmin = p[0].x(), xmax = xmin, ymin = 0, ymax = 0;
        for (const QPointF& q : p) {
            xmin = std::min(xmin, q.x()), xmax = std::max(xmax, q.x());
            ymin = std::min(ymin, q.y()), ymax = std::max(ymax, q.y());
        }
        EXPECT_NEAR(f.EixoX->min(), xmin - 0.05 * (xmax - xmin), 1e-9 * u1.momento);
        EXPECT_NEAR(f.EixoX->max(), xmax + 0.05 * (xmax - xmin), 1e-9 * u1.momento);
        EXPECT_NEAR(f.EixoY->min(), ymin - 0.05 * (ymax - ymin), 1e-9 * u1.momento);
        EXPECT_NEAR(f.EixoY->max(), ymax + 0.05 * (ymax - ymin), 1e-9 * u1.momento);
        EXPECT_TRUE(f.EixoX->isReverse());
        // Ticks at round steps through 0: about a tenth of the 720 and 242 kNm spans.
        EXPECT_EQ(f.EixoX->tickType(), QValueAxis::TicksDynamic);
        EXPECT_NEAR(f.EixoX->tickAnchor(), 0, 1e-6 * f.EixoX->tickInterval());
        EXPECT_EQ(f.EixoX->tickInterval(), 100);
        EXPECT_EQ(f.EixoY->tickInterval(), 25);

        // The direction 180: the bottom face is compressed, the panel in the section's axes.
        Digita(f.txtAngulo, "180");
        Clica(f.btMxMy);
        EXPECT_NEAR(Rotulo(&f, "txtMx", "Mx (kNm): "), -u180.momento, 0.002 * u180.momento);
        EXPECT_NEAR(Rotulo(&f, "txtMy", "My (kNm): "), 0, 0.01);
        EXPECT_NEAR(Rotulo(&f, "txtM", "M (kNm): "), u180.momento, 0.002 * u180.momento);
        EXPECT_NEAR(Rotulo(&f, "txtHLN", "HLN (cm): "), u180.x, 0.01 * u180.x);
        EXPECT_EQ(Rotulo(&f, "txtDefc", "  cc (‰): "), -3.5);
        EXPECT_EQ(std::fabs(Rotulo(&f, "txtAnguloLN", "Ângulo (º): ")), 180);
        // κ = 3.5 ‰ / x 1/cm about x (100000 times that in 1/km), none about y.
        EXPECT_NEAR(std::fabs(Rotulo(&f, "txtky", "ky (1/km): ")), 350 / u180.x, 0.01 * 350 / u180.x);
        EXPECT_NEAR(Rotulo(&f, "txtkx", "kx (1/km): "), 0, 0.006);
        // The bars by plane sections from the bottom: ε = 3.5 ‰ · (x − depth) / x, shortening negative.
        ASSERT_EQ(f.GridDefAcoP->rowCount(), 8);
        EXPECT_EQ(Linha(f.GridDefAcoP, 0), (QStringList{"  d (cm)", "Def. (‰)", " Rst (kN)"}));
        EXPECT_EQ(Celula(f.GridDefAcoP, 1, 0), "56"); // the bottom bars, y = 4
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoP, 1, 1)), -3.5 * (u180.x - 4) / u180.x, 0.02);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoP, 4, 1)), 3.5 * (56 - u180.x) / u180.x, 0.02);
        ASSERT_EQ(f.GridDefAcoA->rowCount(), 4);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoA, 1, 1)), 3.5 * (20 - u180.x) / u180.x, 0.02);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoA, 1, 2)), aco[6].prealongamento * 1000, 0.006);
        // The radius runs to the curve's point of 180°.
        ASSERT_EQ(f.Serie2->count(), 2);
        EXPECT_EQ(f.Serie2->at(0), QPointF(0, 0));
        EXPECT_NEAR(f.Serie2->at(1).x(), p[10].x(), 1e-6 * u1.momento);
        // The neutral line across the section, horizontal, x above the bottom.
        ASSERT_EQ(f.Chart1->LinhaNeutra()->count(), 2);
        EXPECT_NEAR(f.Chart1->LinhaNeutra()->at(0).y(), u180.x, 0.01 * u180.x);
        EXPECT_NEAR(f.Chart1->LinhaNeutra()->at(1).y(), u180.x, 0.01 * u180.x);

        const QString exportado = Caminho("mxmy");
        f.EscolheArquivo = [exportado] { return exportado; };
        Clica(f.btExportar);
        const std::string texto = Conteudo(exportado + ".txt");
        EXPECT_TRUE(texto.starts_with("Momento Fletor em X (kNm)    Momento Fletor em Y (kNm)\n")) << texto.substr(0, 60);
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 22);
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    }

    // "Diagrama Momento x Curvatura" at 800 kN, one curvature on the panel and
    // the profiles, the diagram exported.
    void MomentoCurvatura(const std::vector<manual::Aco>& aco, const manual::Ultimo& u1)
    {
        Clica(programa.Form1->btMomentoCurvatura);
        TForm11& f = *programa.Form11;
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtNormal->text(), "0"); // the first show keeps the form's text
        EXPECT_EQ(f.cmbVariavel->count(), 7 + 6 + 2);
        EXPECT_EQ(f.cmbVariavel->itemText(7), "Def. na barra P1");
        EXPECT_EQ(f.cmbVariavel->itemText(14), "Def. na barra A2");
        EXPECT_EQ(f.Serie1->count(), 20);
        const double kSemNormal = Valor(f.txtK);

        // At 800 kN the ultimate state is domain 3: KMAX = 3.5 ‰ / x, smaller
        // than the curvature the program left in the edit, which the new
        // ultimate one replaces without a message: no box about the
        // program's own value.
        const double kmax = 350 / u1.x; // 1/km: 0.0035 / x 1/cm × 100000
        ASSERT_GT(kSemNormal, kmax);
        Digita(f.txtNormal, "800");
        Clica(f.btNormal);
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
        EXPECT_NEAR(Valor(f.txtK), kmax, 0.01 * kmax);
        // The ultimate curvature evaluated is the ultimate state of the moment-normal step.
        EXPECT_NEAR(Rotulo(&f, "txtMx", "Mx (kNm): "), u1.momento, 0.002 * u1.momento);
        EXPECT_NEAR(Rotulo(&f, "txtHLN", "HLN (cm): "), u1.x, 0.01 * u1.x);
        EXPECT_NEAR(Rotulo(&f, "txtDefc", "  cc (‰): "), -3.5, 0.01);

        // The diagram: bending about x, so kx is 0 and ky runs in 20 equal steps to 0.99 · KMAX.
        ASSERT_EQ(f.Serie1->count(), 20);
        ASSERT_EQ(f.Serie2->count(), 20);
        EXPECT_EQ(f.EixoY->titleText(), "Momento Fletor (kNm)");
        for (int j = 0; j < 20; ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(f.Serie1->at(j).x(), 0, 1e-9);
            EXPECT_NEAR(f.Serie2->at(j).x(), (j + 1) * 0.99 * Valor(f.txtK) / 20, 1e-4 * kmax);
            EXPECT_EQ(f.Serie1->at(j).y(), f.Serie2->at(j).y());
        }
        // Its last moment is that of the hand state at 0.99 · KMAX, within 2 % of the ultimate one.
        const QPointF ultimo = f.Serie2->at(19);
        const manual::Ultimo quase = manual::Curvatura(25, 60, 60, 30, aco, 800, ultimo.x() / 100000);
        EXPECT_NEAR(ultimo.y(), quase.momento, 0.003 * quase.momento);
        EXPECT_NEAR(ultimo.y(), u1.momento, 0.02 * u1.momento);
        EXPECT_LE(ultimo.x(), Valor(f.txtK));
        EXPECT_LE(f.EixoX->max(), 1.05 * kmax);

        // A curvature of 10 1/km typed by the user: K = 0.0001 1/cm, so a
        // strain of K · (depth − x) reads 0.1 · (depth − x) ‰.
        ASSERT_LT(10, kmax);
        const manual::Ultimo e1 = manual::Curvatura(25, 60, 60, 30, aco, 800, 0.0001);
        Digita(f.txtK, "10");
        Clica(f.btCurvatura);
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        EXPECT_EQ(f.txtK->text(), "10");
        EXPECT_NEAR(Rotulo(&f, "txtMx", "Mx (kNm): "), e1.momento, 0.003 * e1.momento);
        EXPECT_NEAR(Rotulo(&f, "txtM", "M (kNm): "), e1.momento, 0.003 * e1.momento);
        EXPECT_EQ(Rotulo(&f, "txtMy", "My (kNm): "), 0);
        EXPECT_NEAR(Rotulo(&f, "txtHLN", "HLN (cm): "), e1.x, 0.01 * e1.x);
        EXPECT_NEAR(Rotulo(&f, "txtky", "ky (1/km): "), 10, 0.006);
        EXPECT_EQ(Rotulo(&f, "txtkx", "kx (1/km): "), 0);
        EXPECT_EQ(Rotulo(&f, "txtAngulo", "Ângulo LN (º): "), 0);
        EXPECT_NEAR(Rotulo(&f, "txtDefc", "  cc (‰): "), -0.1 * e1.x, 0.006);
        ASSERT_EQ(f.GridDefAcoP->rowCount(), 8);
        EXPECT_EQ(Celula(f.GridDefAcoP, 1, 0), "P1");
        EXPECT_EQ(Celula(f.GridDefAcoP, 1, 1), "56");
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoP, 1, 2)), 0.1 * (56 - e1.x), 0.006);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoP, 4, 2)), 0.1 * (4 - e1.x), 0.006);
        ASSERT_EQ(f.GridDefAcoA->rowCount(), 4);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoA, 2, 2)), 0.1 * (40 - e1.x), 0.006);
        EXPECT_NEAR(NumeroDe(Celula(f.GridDefAcoA, 2, 3)), aco[7].prealongamento * 1000, 0.006);
        // The marker stands at kx = 0 and ky = 10.
        ASSERT_EQ(f.Serie3->count(), 4);
        EXPECT_EQ(f.Serie3->at(0).x(), 0);
        EXPECT_NEAR(f.Serie3->at(2).x(), 10, 1e-9);

        // The profiles over the 60 cm height, 21 levels 3 cm apart between the zero-line ends.
        const QList<QPointF> d = f.GrafDeformacao->upperSeries()->points();
        const QList<QPointF> t = f.GrafTensao->upperSeries()->points();
        ASSERT_EQ(d.size(), 23);
        ASSERT_EQ(t.size(), 23);
        EXPECT_EQ(d.first(), QPointF(0, 60));
        EXPECT_EQ(d.last(), QPointF(0, 0));
        EXPECT_EQ(t.first(), QPointF(0, 60));
        EXPECT_EQ(t.last(), QPointF(0, 0));
        EXPECT_DOUBLE_EQ(f.EixoDY->min(), -3);
        EXPECT_DOUBLE_EQ(f.EixoDY->max(), 63);
        EXPECT_DOUBLE_EQ(f.EixoTY->min(), -3);
        EXPECT_DOUBLE_EQ(f.EixoTY->max(), 63);
        const double sigmacd = 0.85 * 30 / 1.4; // MPa
        for (int j = 1; j <= 21; ++j) {
            SCOPED_TRACE(j);
            const double y = 60 - 3 * (j - 1);
            EXPECT_NEAR(d[j].y(), y, 1e-9);
            EXPECT_NEAR(t[j].y(), y, 1e-9);
            // Plane sections: (60 − y − x) · K, in ‰.
            const double e = 0.1 * (60 - y - e1.x);
            EXPECT_NEAR(d[j].x(), e, 1e-3 * e1.x);
            // Parabola-rectangle in compression at the strain drawn, negative; no stretched concrete.
            const double c = -d[j].x() / 1000; // shortening
            const double sigma = c <= 0 ? 0 : c >= 0.002 ? sigmacd : sigmacd * (1 - std::pow(1 - c / 0.002, 2));
            EXPECT_NEAR(t[j].x(), -sigma, 1e-6) << e;
        }
        EXPECT_GE(f.EixoDX->max(), d[21].x());
        EXPECT_LE(f.EixoDX->min(), d[1].x());
        EXPECT_LE(f.EixoTX->min(), t[1].x());

        const QString exportado = Caminho("momento-curvatura");
        f.EscolheArquivo = [exportado] { return exportado; };
        Clica(f.btExportar);
        const std::string texto = Conteudo(exportado + ".txt");
        EXPECT_TRUE(texto.starts_with("Curvatura (1/km) - X  Curvatura (1/km) - Y  Momento Fletor (kNm)\n"))
            << texto.substr(0, 70);
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 21);
    }

    void EntraSecao()
    {
        TForm1& m = *programa.Form1;
        m.MenuItem3->trigger(); // "Geometria da seção"
        TForm2& s = *programa.Form2;
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(Linha(s.GridSecao, 0), (QStringList{"  X (cm)", "  Y (cm)"}));
        // Whole numbers typed as decimals, with either separator, whatever the desktop's.
        for (const auto& [x, y] : {std::pair{"0", "0"}, {"25,0", "0"}, {"25.0", "60,0"}, {"0", "60.0"}}) {
            // The analyses wait for three vertices.
            EXPECT_EQ(m.btMomentoNormal->isEnabled(), NumeroItens(s.GridSecao) >= 3);
            Digita(s.txtPontoX, x);
            Digita(s.txtPontoY, y);
            Clica(s.btInserir);
        }
        ASSERT_EQ(s.GridSecao->rowCount(), 6);
        EXPECT_EQ(Linha(s.GridSecao, 3), (QStringList{"25", "60"}));
        EXPECT_TRUE(m.btMomentoNormal->isEnabled());
        EXPECT_TRUE(s.btCalcularSecao->isEnabled());
        Clica(s.btCalcularSecao);
        // "Calcular Seção" closes the polygon with a repeat of the first vertex.
        EXPECT_EQ(Linha(s.GridSecao, 5), (QStringList{"0", "0"}));
        // b·h = 1500, centroid (12.5, 30), b·h³/12 = 450000, h·b³/12 = 78125, no product.
        const std::pair<QLineEdit*, double> brutas[] = {
            {s.txtAb, 1500}, {s.txtXcgb, 12.5}, {s.txtYcgb, 30}, {s.txtIxb, 450000}, {s.txtIyb, 78125},
            {s.txtIxyb, 0},  {s.txtAngulob, 0}, {s.txtAnguloLNb, 0},
        };
        for (const auto& [edit, valor] : brutas) EXPECT_NEAR(Valor(edit), valor, 0.006) << edit->objectName().toStdString();
        // The chart: a square extent of side 60 around the polygon.
        EXPECT_EQ(m.Chart1->XMin(), -17.5);
        EXPECT_EQ(m.Chart1->XMax(), 42.5);
        EXPECT_EQ(m.Chart1->Secao()->count(), 5);
        EXPECT_TRUE(m.MenuPassiva->isEnabled());
        EXPECT_TRUE(m.MenuAtiva->isEnabled());
    }

    void EntraArmaduras()
    {
        programa.Form1->MenuPassiva->trigger();
        TForm3& p = *programa.Form3;
        ASSERT_TRUE(p.isVisible());
        p.cmbDiametroAs->setCurrentIndex(6);
        ASSERT_EQ(p.cmbDiametroAs->currentText(), D("16.0"));
        Digita(p.txtNbPassiva, "3");
        EXPECT_EQ(Valor(p.txtAs), 6.0319);
        // The spacing 8.5 typed with a point in one row, with a comma in the other.
        for (const auto& [y, espaco] : {std::pair{"4", "8.5"}, {"56", "8,5"}}) {
            Digita(p.txtPontoXAs, "4");
            Digita(p.txtSAs, espaco);
            Digita(p.txtPontoYAs, y);
            Clica(p.btInserirArmadura);
        }
        ASSERT_EQ(p.GridAs->rowCount(), 8);
        // d = 60 − y, x from 4 in steps of 8.5.
        EXPECT_EQ(Celula(p.GridAs, 1, 0), D("16.0"));
        EXPECT_EQ(TextoCelula(p.GridAs, 1, 0), "16.0") << "the list's own item, which the file keeps";
        EXPECT_NEAR(NumeroDe(Celula(p.GridAs, 1, 1)), AREA_16, 1e-12);
        EXPECT_EQ(NumeroDe(Celula(p.GridAs, 1, 2)), 56);
        EXPECT_EQ(Celula(p.GridAs, 3, 3), "21");
        EXPECT_EQ(Celula(p.GridAs, 5, 3), D("12.5"));
        EXPECT_EQ(NumeroDe(Celula(p.GridAs, 4, 2)), 4);
        EXPECT_EQ(programa.Form1->Chart1->Bolhas(programa.Form1->Chart1->AsPassiva()).size(), 6u);
        DigitaESai(p.txtFyk, "500"); // CA-50
        EXPECT_NEAR(Valor(p.txtFyd), 434.78, 1e-9);

        programa.Form1->MenuAtiva->trigger();
        TForm4& a = *programa.Form4;
        ASSERT_TRUE(a.isVisible());
        Digita(a.txtNbAtiva, "2");
        a.cmbDiametroAp->setCurrentIndex(12);
        ASSERT_EQ(a.cmbDiametroAp->currentText(), D("12.7"));
        EXPECT_NEAR(Valor(a.txtAp), 1.974, 1e-12);
        // The estimate 0.75 · fpyd · Ap = 0.75 · 148.696 · 1.974, before the user's own force.
        EXPECT_NEAR(Valor(a.txtPinf), 220.14, 1e-9);
        Digita(a.txtPinf, "200");
        Digita(a.txtPontoXAp, D("8.5"));
        Digita(a.txtSAp, "8");
        Digita(a.txtPontoYAp, "20");
        Clica(a.btInserirArmaduraA);
        ASSERT_EQ(a.GridAp->rowCount(), 4);
        EXPECT_EQ(Linha(a.GridAp, 2), (QStringList{D("12.7"), TextoGeral(0.987), "40", TextoGeral(16.5), "20", "100"}));
        EXPECT_EQ(programa.Form1->Chart1->Bolhas(programa.Form1->Chart1->AsAtiva()).size(), 2u);
    }

    void EntraConcreto()
    {
        programa.Form1->MenuItem6->trigger();
        TForm5& c = *programa.Form5;
        ASSERT_TRUE(c.isVisible());
        DigitaESai(c.txtFck, "30");
        // fcd = 30 / 1.4; Eci and Ecs of basalt; fctm = 0.3 · 30^(2/3).
        EXPECT_NEAR(Valor(c.txtFcd), 21.43, 1e-9);
        EXPECT_NEAR(Valor(c.txtEcs), ECS, 0.006);
        EXPECT_NEAR(Valor(c.txtFctm), 0.3 * std::pow(30.0, 2.0 / 3), 0.006);
        // The hand values assume the parabola-rectangle and no stretched concrete.
        Clica(c.rbtPR);
        EXPECT_TRUE(c.rbtPR->isChecked());
        Clica(c.chkConcT);
        EXPECT_FALSE(c.chkConcT->isChecked());
        EXPECT_EQ(Valor(c.txtFctd), 0);
    }
};

TEST_F(CaminhoUsuario, FromAnEmptyProgramToATurnedSection)
{
    // Start-up: the main window with About on top of it.
    TForm1& m = *programa.Form1;
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_EQ(m.windowTitle(), "Novo");
    ASSERT_TRUE(programa.Form13->isVisible());
    EXPECT_TRUE(programa.Form13->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(programa.Form13->ProductName->text(), "KODRAVIN");
    EXPECT_FALSE(m.btMomentoNormal->isEnabled());
    programa.Form13->close();
    EXPECT_FALSE(programa.Form13->isVisible());

    EntraSecao();
    EntraArmaduras();
    EntraConcreto();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

    // The homogenized section: stage I by the parallel-axis theorem.
    std::vector<manual::Aco> aco = AcoOriginal();
    const manual::EstadioI e1 = manual::Homogeneiza(0, 0, 25, 60, aco, ALFAS, ALFAP);
    Clica(m.btCalcularSecaoH);
    TForm6& h = *programa.Form6;
    ASSERT_TRUE(h.isVisible());
    EXPECT_EQ(h.lblAlfas->text(), "alfas = " + TextoArredondado(ALFAS, 2));
    EXPECT_EQ(h.lblAlfap->text(), "alfap = " + TextoArredondado(ALFAP, 2));
    const std::pair<QLineEdit*, double> estadioI[] = {
        {h.txtAhI, e1.area}, {h.txtXcgI, e1.xc}, {h.txtYcgI, e1.yc},    {h.txtIxI, e1.ix},
        {h.txtIyI, e1.iy},   {h.txtIxyI, 0},     {h.txtAnguloI, 0},     {h.txtAnguloLNI, 0},
    };
    for (const auto& [edit, valor] : estadioI) EXPECT_NEAR(Valor(edit), valor, 0.006) << edit->objectName().toStdString();
    EXPECT_LT(Valor(h.txtAhII), e1.area); // cracked: only the concrete above the neutral axis

    // The moment-normal diagram.
    Clica(m.btMomentoNormal);
    TForm8& mn = *programa.Form8;
    ASSERT_TRUE(mn.isVisible());
    EXPECT_EQ(mn.Serie1->count(), 21);
    QStringList r = Memo();
    EXPECT_TRUE(QRegularExpression("^0     Início do Processamento do Diagrama Momento-Normal: \\d\\d:\\d\\d:\\d\\d$")
                    .match(r.value(0))
                    .hasMatch())
        << r.value(0).toStdString();
    // The sweep starts at 0.99 · FMIN, the force of the uniform stretching by
    // 1 %: every bar at fyd, every strand at 1 % plus its prestrain.
    const manual::Materiais mat;
    manual::PreAlongamentos(aco, e1, ALFAP, mat.ep);
    const QList<double> forcas = ForcasDoDiagrama();
    ASSERT_EQ(forcas.size(), 21);
    EXPECT_NEAR(forcas[0], 0.99 * manual::Estiramento(aco), 0.006);
    EXPECT_EQ(mn.cmbVariavel->count(), 9 + 6 + 2);
    EXPECT_EQ(mn.cmbVariavel->itemText(16), "Def. na barra A2");

    // One force: N = 800 kN.
    const manual::Ultimo u1 = manual::Flexao(25, 60, 60, 30, aco, 800);
    ASSERT_LT(u1.deformacaoMaisFunda, 0.01); // domain 3: the top at εcu
    Digita(mn.txtNormal, "800");
    Clica(mn.btMomentoNormal);
    EXPECT_NEAR(Rotulo(&mn, "txtMx", "Mx (kNm): "), u1.momento, 0.002 * u1.momento);
    EXPECT_NEAR(Rotulo(&mn, "txtHLN", "HLN (cm): "), u1.x, 0.01 * u1.x);
    EXPECT_EQ(Rotulo(&mn, "txtMy", "My (kNm): "), 0);
    EXPECT_EQ(Rotulo(&mn, "txtAngulo", "Ângulo LN (º): "), 0);
    EXPECT_EQ(Rotulo(&mn, "txtDefc", "  cc (‰): "), -3.5);
    ASSERT_EQ(mn.GridDefAcoP->rowCount(), 8);
    ASSERT_EQ(mn.GridDefAcoA->rowCount(), 4);
    EXPECT_EQ(Celula(mn.GridDefAcoA, 2, 0), "A2");
    EXPECT_EQ(Celula(mn.GridDefAcoA, 2, 1), "40");
    EXPECT_NEAR(NumeroDe(Celula(mn.GridDefAcoA, 2, 3)), aco[7].prealongamento * 1000, 0.006);
    ASSERT_EQ(mn.Serie2->count(), 2);
    EXPECT_EQ(mn.Serie2->at(0).x(), 800);
    EXPECT_EQ(Memo().last().left(Memo().last().indexOf('(')),
              QString::number(Memo().size() - 1) + "     Fim do Processamento da Normal: 800 kN   ");

    // Its export: a header and the 21 points.
    const QString exportado = Caminho("diagrama");
    mn.EscolheArquivo = [&] { return exportado + ".txt"; };
    Clica(mn.btExportar);
    const std::string texto = Conteudo(exportado + ".txt");
    EXPECT_TRUE(texto.starts_with("Força Normal (kN)    Momento Fletor (kNm)\n")) << texto.substr(0, 60);
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 22);

    InteracaoMxMy(aco, u1, Rotulo(&mn, "txtMx", "Mx (kNm): "));
    MomentoCurvatura(aco, u1);

    // Local stability of a pinned column 280 cm long, 100 kN, end moments 20 and 30 kNm.
    QString exportadoPilar;
    Clica(m.btEstabilidadeLocal);
    TForm12& est = *programa.Form12;
    ASSERT_TRUE(est.isVisible());
    EXPECT_TRUE(est.rbtBiApoiado->isChecked());
    Clica(est.btMetodoPilarPadrao);
    auto linha = [&](int r) { return NumeroDe(Celula(est.GridRelatorio, r, 1)); };
    // λ = le / √(I/A): 280/√300 and 280/√(78125/1500).
    EXPECT_NEAR(linha(0), 280 / std::sqrt(300.0), 0.006);
    EXPECT_NEAR(linha(1), 280 / std::sqrt(78125 / 1500.0), 0.006);
    // M1d,min = (0.015 + 0.03 · h) · N with h in m: 3.3 and 2.25 kNm; λ1 of both raised to 35.
    EXPECT_NEAR(linha(25), 3.3, 1e-9);
    EXPECT_NEAR(linha(26), 2.25, 1e-9);
    EXPECT_NEAR(linha(21), 35, 1e-9);
    EXPECT_NEAR(linha(22), 35, 1e-9);
    EXPECT_NEAR(linha(27), 3.3, 1e-9); // λx 16.2 below 35: no second order
    // λy 38.8 above 35: approximate stiffness, 5h·M² + (h²N − N·le²/320 − 5h·M1)·M − N·h²·M1 = 0.
    const double a = 5 * 25, b = 625 * 100 - 100 * 280.0 * 280 / 320 - 5 * 25 * 225, c = -100 * 625 * 225.0;
    EXPECT_NEAR(linha(28), (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a) / 100, 0.006);
    // αb = 0.6 + 0.4 · 20/30 in both directions.
    EXPECT_NEAR(linha(29), 0.87, 1e-9);
    EXPECT_NEAR(linha(30), 0.87, 1e-9);
    EXPECT_GT(est.Serie3->count(), 0); // the interaction curve
    EXPECT_EQ(est.Solic->count(), 3);
    Clica(est.btMetodoGeral);
    EXPECT_NEAR(linha(0), 280 / std::sqrt(300.0), 0.006);
    EXPECT_NEAR(linha(2), 100, 1e-9); // the whole force reached
    EXPECT_GT(est.Serie1->count(), 0);
    exportadoPilar = Caminho("pilar.txt");
    est.DialogoExportacao = [&](QWidget*) { return exportadoPilar; };
    Clica(est.btExportar);
    EXPECT_TRUE(Conteudo(exportadoPilar).starts_with("--- Diagrama de Interação ---\n"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();

    // Save, New, open.
    const Tela antes = Agora();
    SalvaComo(Caminho("pilar25x60"));
    const QString arquivo = Caminho("pilar25x60.KODR");
    EXPECT_EQ(Titulo(), arquivo);
    m.Novo->trigger();
    EXPECT_EQ(Titulo(), "Novo");
    EXPECT_EQ(programa.Form2->GridSecao->rowCount(), 2);
    EXPECT_EQ(programa.Form3->GridAs->rowCount(), 2);
    EXPECT_FALSE(m.btMomentoNormal->isEnabled());
    EXPECT_FALSE(mn.isVisible());
    EXPECT_FALSE(est.isVisible());
    Abre(arquivo);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    const Tela depois = Agora();
    EXPECT_EQ(depois.titulo, arquivo);
    EXPECT_EQ(depois.secao, antes.secao);
    EXPECT_EQ(depois.brutas, antes.brutas);
    // The file keeps numbers: the material texts come back in the user's form
    // (the default "1.4" is "1,4" on a comma desktop), the diameter "16.0"
    // as "16", the list item "12.7" as a number in the user's form; the areas
    // are kept as written.
    QStringList materiais;
    for (const QString& t : antes.materiais) materiais << D(t);
    EXPECT_EQ(depois.materiais, materiais);
    QList<QStringList> barras = antes.barras, cabos = antes.cabos;
    for (int r = 1; r < barras.size() - 1; ++r) barras[r][0] = "16";
    for (int r = 1; r < cabos.size() - 1; ++r) cabos[r][0] = D(cabos[r][0]);
    EXPECT_EQ(depois.barras, barras);
    EXPECT_EQ(depois.cabos, cabos);
    EXPECT_EQ(depois.bolhasPassiva, 6);
    EXPECT_EQ(depois.bolhasAtiva, 2);
    EXPECT_TRUE(depois.relatorio == "|");
    EXPECT_TRUE(m.btMomentoNormal->isEnabled());

    // Saved once more here, as it was opened, to set beside the same project saved on the other desktop.
    SalvaComo(Caminho("pilar25x60-aqui"));
    // The same file opened on the other kind of desktop: the same numbers,
    // written with that desktop's separator, and the same gross properties.
    {
        const bool virgula = Sep() == ".";
        const LocalidadeUsuario outroDesktop(virgula);
        ASSERT_EQ(Sep(), virgula ? "," : ".");
        Abre(arquivo);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        const Tela la = Agora();
        const auto mesmosNumeros = [](const QList<QStringList>& a, const QList<QStringList>& b) {
            ASSERT_EQ(a.size(), b.size());
            for (int r = 1; r < a.size() - 1; ++r)
                for (int c = 0; c < a[r].size(); ++c) {
                    if (a[r][c] == "A.Q.") continue;
                    EXPECT_EQ(NumeroDe(a[r][c]), NumeroDe(b[r][c])) << r << " " << c;
                }
        };
        mesmosNumeros(la.secao, depois.secao);
        mesmosNumeros(la.barras, depois.barras);
        mesmosNumeros(la.cabos, depois.cabos);
        for (int i = 0; i < la.materiais.size(); ++i) EXPECT_EQ(NumeroDe(la.materiais[i]), NumeroDe(depois.materiais[i]));
        for (int i = 0; i < la.brutas.size(); ++i) EXPECT_EQ(NumeroDe(la.brutas[i]), NumeroDe(depois.brutas[i]));
        EXPECT_EQ(la.cabos[1][0], D("12.7"));
        EXPECT_EQ(la.materiais[4], D("1.4"));
        // Saved there, the file differs from the one saved here only in the
        // separator of the numbers the program wrote; the areas are as written.
        SalvaComo(Caminho("pilar25x60-la"));
        const std::string la_ = Conteudo(Caminho("pilar25x60-la.KODR")), aqui = Conteudo(Caminho("pilar25x60-aqui.KODR"));
        ASSERT_EQ(la_.size(), aqui.size());
        int separadores = 0;
        for (std::size_t i = 0; i < aqui.size(); ++i) {
            if (la_[i] == aqui[i]) continue;
            ++separadores;
            EXPECT_EQ(std::string{la_[i]} + aqui[i], virgula ? ",." : ".,") << "at byte " << i;
        }
        // Twelve numbers carry a separator: the x of 12.5 of two bars, the
        // strands' diameter 12.7 twice and their x of 8.5 and 16.5, and the
        // material texts 3.5, 2.07, 1.4, 0.85, 1.15 and 1.15. The areas are
        // kept as the file had them, the same on both sides.
        EXPECT_EQ(separadores, 12);
    }
    Abre(arquivo);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Agora(), depois);

    // Turned by 90°: the 60 wide, 25 deep section, top fibre at y = 0.
    Gira("90");
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    TForm2& s = *programa.Form2;
    EXPECT_NEAR(Valor(s.txtIxb), 78125, 0.006);
    EXPECT_NEAR(Valor(s.txtIyb), 450000, 0.006);
    EXPECT_NEAR(Valor(s.txtAb), 1500, 0.006);
    EXPECT_NEAR(NumeroDe(Celula(s.GridSecao, 3, 0)), 60, 1e-9);
    EXPECT_NEAR(NumeroDe(Celula(s.GridSecao, 3, 1)), -25, 1e-9);

    Clica(m.btMomentoNormal);
    ASSERT_TRUE(mn.isVisible());
    // The strands lie at x = ±10 from the centroid now (the 90° direction
    // above): near both ends of the range their yielded forces leave a moment
    // about y that no neutral-axis angle cancels, so the first and last of the
    // 21 forces get no point, as on an L.
    EXPECT_EQ(mn.Serie1->count(), 19);
    // The strands now lie one above and one below the centroid: their
    // prestrains, and with them the uniform stretching, differ from before.
    std::vector<manual::Aco> acoGirado = AcoGirado();
    const manual::EstadioI e2 = manual::Homogeneiza(0, -25, 60, 25, acoGirado, ALFAS, ALFAP);
    manual::PreAlongamentos(acoGirado, e2, ALFAP, mat.ep);
    const QList<double> girado = ForcasDoDiagrama();
    ASSERT_EQ(girado.size(), 21);
    EXPECT_NEAR(girado[0], 0.99 * manual::Estiramento(acoGirado), 0.006);
    // About its new x axis the section bends as the original about y: with the
    // neutral axis held horizontal the layers lie at depths 4, 8.5, 12.5, 16.5, 21.
    Clica(mn.rbtLinhaNeutra);
    ASSERT_TRUE(mn.rbtLinhaNeutra->isChecked());
    EXPECT_EQ(mn.Serie1->count(), 21);
    const manual::Ultimo u2 = manual::Flexao(60, 25, 0, 12.5, acoGirado, 800);
    ASSERT_LT(u2.deformacaoMaisFunda, 0.01);
    Digita(mn.txtNormal, "800");
    Clica(mn.btMomentoNormal);
    EXPECT_NEAR(Rotulo(&mn, "txtMx", "Mx (kNm): "), u2.momento, 0.002 * u2.momento);
    EXPECT_NEAR(Rotulo(&mn, "txtHLN", "HLN (cm): "), u2.x, 0.01 * u2.x);
    EXPECT_EQ(Rotulo(&mn, "txtAngulo", "Ângulo LN (º): "), 0);
    EXPECT_LT(u2.momento, u1.momento);
    // The neutral line shows across the section, over the painted polygon.
    {
        const VistaSecao& v = *mn.Chart1;
        const QImage imagem = mn.Chart1->grab().toImage();
        const QPoint meio = v.chart()->mapToPosition(QPointF(30, -u2.x), v.LinhaNeutra()).toPoint();
        const QColor cor = imagem.pixelColor(meio);
        EXPECT_TRUE(cor.red() > 200 && cor.green() < 80 && cor.blue() < 80) << cor.name().toStdString();
    }
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

    Captura("caminho");
}

} // namespace

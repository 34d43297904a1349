// The local stability window as a user drives it: entries typed, a method's
// button clicked, the report table, the charts and the export file read back.
// The interaction curve is a synthetic ellipse; the sections are the worked
// columns of the library's tests.
#include "Usuario.h"

#include "EstabilidadeTeste.h"

#include "janelas/analises/DesenhoPilar.h"
#include "janelas/analises/GraficoXY.h"
#include "calculos/ExportacaoEstabilidade.h"
#include "comum/Controles.h"
#include "motor/Arquivos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

using namespace kodravin;

namespace {

using Linha = LinhaRelatorio;

// Fixture for Form12. It forces '.' as the decimal point and installs a counting ellipse curve
// service. TearDown restores the previous locale, so later tests see the desktop's own setting.
class JanelaEstabilidade : public ProgramaTest {
protected:
    void SetUp() override
    {
        ProgramaTest::SetUp();
        localAnterior_ = LocalidadeAtual();
        // Typed inputs such as "2.5" and expected cells such as "48.5" then read the same on any
        // desktop. Texts the windows filled in before this call keep the old separator, which
        // DaJanela accounts for.
        DefineLocalidade({'.', ','});
        f = programa.Form12;
        // Default curve with half-axes 50 and 50. Tests on the 50 × 20 section install Elipse(300,
        // 500) before Abre.
        UsaCurva(teste::Elipse(50, 50));
    }
    void TearDown() override
    {
        DefineLocalidade(localAnterior_);
        ProgramaTest::TearDown();
    }

    // The curve service, counting its calls.
    void UsaCurva(ServicoCurvaInteracao servico)
    {
        // servico is captured by value. Each call increments chamadasCurva before delegating, and
        // tests use the count to show that a refused input never reached the curve.
        f->servicoCurva = [this, servico](const EstadoAnalise& e, double N, RelatorioProcessamento& r) {
            ++chamadasCurva;
            return servico(e, N, r);
        };
    }
    void Abre(const EstadoAnalise& e)
    {
        // The whole analysis state is replaced before the window is shown.
        // TheProjectIsNeverChanged later compares programa.estado with its own copy.
        programa.estado = e;
        f->Mostra();
    }
    QLineEdit* Edit(const char* nome) { return f->findChild<QLineEdit*>(nome); }
    void Entra(std::initializer_list<std::pair<const char*, QString>> entradas)
    {
        // Each text is typed into the edit of that name, in the order listed.
        for (const auto& [nome, texto] : entradas) Digita(Edit(nome), texto);
    }
    // Column 0 holds the row label and column 1 the value.
    QString Valor(int linha) { return Celula(f->GridRelatorio, linha, 1); }
    double Numero(int linha)
    {
        bool ok = false;
        const double v = Valor(linha).toDouble(&ok);
        EXPECT_TRUE(ok) << "linha " << linha << ": \"" << Valor(linha).toStdString() << "\"";
        return v;
    }
    void ConfereVazias(std::initializer_list<int> linhas)
    {
        for (int r : linhas) EXPECT_EQ(Valor(r), "") << "linha " << r;
    }
    QString Memo() { return programa.Form9->Memo1->toPlainText(); }
    // A number text in the separator of the desktop the windows were made on.
    QString DaJanela(QString texto) const { return texto.replace('.', localAnterior_.decimal); }

    // The elastic 100 × 100 column whose Euler load is N/razao (m).
    static QString Comprimento(double N, double razao, double divisor = 1)
    {
        // teste::Comprimento gives metres and ×100 gives the centimetres typed into txtL, as the
        // default 280 for 2.80 m suggests. A divisor of 2 gives a cantilever half that length.
        // Twelve significant digits keep the N/Ne ratio close to the one intended.
        return QString::number(teste::Comprimento(N, razao) * 100 / divisor, 'g', 12);
    }

    TForm12* f = nullptr;
    int chamadasCurva = 0;

private:
    Localidade localAnterior_;
};

TEST_F(JanelaEstabilidade, ShowingPreparesTheTableAndChartsOnly)
{
    Abre(teste::Elastica());
    EXPECT_EQ(f->windowTitle(), "Estabilidade Local");
    // 31 rows of label plus value. The loop below checks every label against
    // ROTULOS_RELATORIO_ESTABILIDADE and every value as empty.
    ASSERT_EQ(f->GridRelatorio->rowCount(), 31);
    ASSERT_EQ(f->GridRelatorio->columnCount(), 2);
    for (int r = 0; r < Linha::LINHAS; ++r) {
        EXPECT_EQ(Celula(f->GridRelatorio, r, 0).toStdString(), ROTULOS_RELATORIO_ESTABILIDADE[r]);
        EXPECT_EQ(Valor(r), "");
    }
    // Row 22's label is pinned word for word.
    EXPECT_EQ(Celula(f->GridRelatorio, 22, 0), "Esbeltez Limite em Y (MOmento Mínimo)");
    EXPECT_EQ(f->GridRelatorio->columnWidth(0), 450);
    EXPECT_EQ(f->GridRelatorio->columnWidth(1), 100);
    // Showing the window alone must neither compute the curve nor write to the report.
    EXPECT_EQ(chamadasCurva, 0);
    EXPECT_EQ(Memo(), "");
    const std::pair<const char*, QString> padroes[] = {
        {"txtNIncr", "1"}, {"txtNn", "10"}, {"txtNormal", "100"}, {"txtL", "280"},
        {"txtM0x", "20"},  {"txtMnx", "30"}, {"txtM0y", "20"},    {"txtMny", "30"}, {"txtalfa", DaJanela("1.2")},
    };
    for (const auto& [nome, texto] : padroes) EXPECT_EQ(Edit(nome)->text(), texto) << nome;
    EXPECT_EQ(RotuloDe(Edit("txtNormal"))->text(), "Força Normal (kN):");
    EXPECT_TRUE(f->rbtBiApoiado->isChecked());
    EXPECT_TRUE(f->rbtEnvMin1CS->isChecked());
    EXPECT_TRUE(f->rbtRigidez->isChecked());
    EXPECT_EQ(f->cmbNo1->count(), 10);
    EXPECT_EQ(f->PageControl1->tabText(0), "Diagrama de Interação");
    EXPECT_EQ(f->PageControl1->tabText(4), "Relatório");
    EXPECT_TRUE(f->ChartMM->EixoX()->isReverse());
    // Ten intervals over the empty extent.
    const QValueAxis* x = f->ChartMM->EixoX();
    EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic);
    EXPECT_DOUBLE_EQ((x->max() - x->min()) / x->tickInterval(), 10);
}

TEST_F(JanelaEstabilidade, PinnedColumnByBothMethods)
{
    // Equal end moments on an elastic pinned column at N/Ne = 0.2: the largest
    // total moment is M·sec(π/2·√0.2) at mid-length and the mid-length
    // deflection (M/N)·(sec − 1).
    Abre(teste::Elastica());
    // Worked: √0.2 ≈ 0.447, and π/2 of that is ≈ 0.703, so sec ≈ 1/0.763 ≈ 1.31. Mmax ≈ 2·1.31 =
    // 2.62 kNm, and the deflection ≈ 0.02 m·0.31 ≈ 6.2 mm.
    const double N = 100, M = 2, Lm = teste::Comprimento(N, 0.2);
    const double sec = 1 / std::cos(std::numbers::pi / 2 * std::sqrt(0.2));
    // 21 nodes put node 10 at mid-length. Two increments load the column at 50 and then 100 kN.
    Entra({{"txtNormal", "100"}, {"txtL", Comprimento(N, 0.2)}, {"txtNn", "21"}, {"txtNIncr", "2"},
           {"txtM0x", "2"}, {"txtMnx", "2"}, {"txtM0y", "0"}, {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("|").toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("|").toStdString();

    // λ = le/i, with le in cm (Lm·100) and i = h/√12 ≈ 28.87 cm for the 100 cm square.
    const double lambda = Lm * 100 / (100 / std::sqrt(12.0));
    EXPECT_NEAR(Numero(Linha::ESBELTEZ_X), lambda, 0.006);
    EXPECT_NEAR(Numero(Linha::ESBELTEZ_Y), lambda, 0.006);
    EXPECT_EQ(Valor(Linha::NORMAL_MAXIMA), "100");
    EXPECT_EQ(Valor(Linha::M1_MAX_X), "2");
    EXPECT_EQ(Valor(Linha::M1_MAX_Y), "0");
    // The allowance is 0.5 % plus 0.005 kNm, for the discretised solution and the rounded cell
    // text.
    EXPECT_NEAR(Numero(Linha::MT_MAX_X), M * sec, 0.005 * M * sec + 0.005);
    EXPECT_NEAR(Numero(Linha::MT_MAX_X_POSICAO), Lm / 2, 0.006);
    EXPECT_NEAR(Numero(Linha::MT_MAX_X_POSICAO_RELATIVA), 50, 0.006);
    // Only the size is checked, because the sign follows the direction convention. ×1000 turns
    // metres into millimetres, and 3 % covers the 21-node discretisation.
    EXPECT_NEAR(std::fabs(Numero(Linha::DESLOCAMENTO_MAX_Y)), 1000 * M / N * (sec - 1),
                0.03 * 1000 * M / N * (sec - 1));
    // A general-method run leaves the standard-column rows empty.
    ConfereVazias({Linha::ESBELTEZ_LIMITE_X_MINIMO, Linha::ESBELTEZ_LIMITE_Y_MINIMO,
                   Linha::ESBELTEZ_LIMITE_X_SOLICITANTE, Linha::ESBELTEZ_LIMITE_Y_SOLICITANTE, Linha::M1_MINIMO_X,
                   Linha::M1_MINIMO_Y, Linha::M2_MINIMO_X, Linha::M2_MINIMO_Y, Linha::ALFAB_X, Linha::ALFAB_Y});

    // Lists of this run: 21 nodes, increments 1 and 2.
    EXPECT_EQ(f->cmbNo1->count(), 21);
    EXPECT_EQ(f->cmbNo2->count(), 21);
    ASSERT_EQ(f->cmbIncremento->count(), 2);
    EXPECT_EQ(f->cmbIncremento->itemText(0), "1");
    // 73 points on the interaction diagram, the same count the export writes for the resistant
    // envelope. 21 points on Serie4, one per node.
    EXPECT_EQ(f->Serie3->count(), 73);
    EXPECT_EQ(f->Serie4->count(), 21);
    // Node 0 sits on a support: it does not move at either force.
    ASSERT_EQ(f->Serie1->count(), 2);
    EXPECT_EQ(f->Serie1->at(1).x(), 0);
    // Index 10 of 21 is mid-length. With no moment about y there is no displacement in x.
    f->cmbNo1->setCurrentIndex(10);
    ASSERT_EQ(f->Serie1->count(), 2);
    EXPECT_EQ(f->Serie1->at(1).x(), 0); // no sideways load: nothing in x
    EXPECT_DOUBLE_EQ(f->Serie1->at(1).y(), 100);
    // Switching to the Y component shows the mid-length deflection at the last increment.
    Clica(f->rbtY1);
    EXPECT_NEAR(std::fabs(f->Serie1->at(1).x()), 1000 * M / N * (sec - 1), 0.03 * 1000 * M / N * (sec - 1));
    // The first point sits at 100/2 = 50 kN, the first of two increments.
    EXPECT_DOUBLE_EQ(f->Serie1->at(0).y(), 50);
    // The deformed shape of the first increment, foot to head.
    ASSERT_EQ(f->Serie2->count(), 21);
    // The deformed shape has one point per node. y is the height, so the head sits at Lm.
    EXPECT_NEAR(f->Serie2->at(20).y(), Lm, 1e-9);
    Clica(f->rbtY2);
    EXPECT_EQ(f->ChartCd->EixoX()->titleText(), "Deslocamento Y (mm)");
    // The pinned foot does not move, while mid-length moves by several millimetres.
    EXPECT_NEAR(f->Serie2->at(0).x(), 0, 1e-12);
    EXPECT_GT(std::fabs(f->Serie2->at(10).x()), 1);
    EXPECT_TRUE(Memo().contains("MÉTODO GERAL: "));
    EXPECT_TRUE(Memo().contains("Fim do Processamento de Estabilidade Local: "));

    // The standard-column method on the same column: λ ≈ 598 > 90 in both
    // directions, so neither the second-order envelope nor the acting moments;
    // M1d,min = 100·(0.015 + 0.03·1.00) = 4.50 kNm about both axes.
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    // One slenderness warning per direction, X first.
    EXPECT_EQ(avisos, (QStringList{QString::fromStdString(TEXTO_ESBELTEZ_X), QString::fromStdString(TEXTO_ESBELTEZ_Y)}));
    EXPECT_NEAR(Numero(Linha::ESBELTEZ_X), lambda, 0.006);
    EXPECT_EQ(Valor(Linha::M1_MINIMO_X), "4.5");
    EXPECT_EQ(Valor(Linha::M1_MINIMO_Y), "4.5");
    ConfereVazias({Linha::ESBELTEZ_LIMITE_X_MINIMO, Linha::ESBELTEZ_LIMITE_Y_MINIMO,
                   Linha::ESBELTEZ_LIMITE_X_SOLICITANTE, Linha::ESBELTEZ_LIMITE_Y_SOLICITANTE, Linha::M2_MINIMO_X,
                   Linha::M2_MINIMO_Y, Linha::ALFAB_X, Linha::ALFAB_Y});
    EXPECT_NEAR(Numero(Linha::MT_MAX_X), M * sec, 0.005 * M * sec + 0.005); // the general method's rows stay
    // 81 points starting on the x axis at the 4.5 kNm minimum. The second-order envelope and the
    // acting moments stay empty because λ > 90.
    EXPECT_EQ(f->EnvMom1->count(), 81);
    EXPECT_NEAR(f->EnvMom1->at(0).x(), 4.5, 1e-9);
    EXPECT_EQ(f->EnvMom2->count(), 0);
    EXPECT_EQ(f->Solic->count(), 0);
    // The resistant envelope meets the axes where the ellipse does.
    ASSERT_EQ(f->EnvRes->count(), 81);
    // 80 intervals make index 20 a quarter turn, so points 0 and 20 meet the two axes at the
    // ellipse's half-axes of 50.
    EXPECT_NEAR(f->EnvRes->at(0).x(), 50, 1e-9);
    EXPECT_NEAR(f->EnvRes->at(20).y(), 50, 1e-9);
    // One curve call per method run.
    EXPECT_EQ(chamadasCurva, 2);

    // Shown again, the window holds nothing of these runs.
    f->Fecha();
    f->Mostra();
    ConfereVazias({Linha::ESBELTEZ_X, Linha::NORMAL_MAXIMA, Linha::MT_MAX_X, Linha::M1_MINIMO_X});
    for (QLineSeries* s : {f->Serie1, f->Serie2, f->Serie3, f->Serie4, f->EnvMom1, f->EnvRes}) EXPECT_EQ(s->count(), 0);
    Clica(f->rbtX2);
    EXPECT_EQ(f->Serie2->count(), 0);
}

// NBR 6118 pinned 50 × 20 column, le = 2.80 m, Nd = 1200 kN, MA = 30, MB = 15
// kNm about x (worked by hand in the library's test): λx = 48.50, λy = 19.40,
// M1d,min = 25.20 and 36.00 kNm, λ1 = 35, αb = 0.80; the second-order minimum
// moment about x and the critical section by each approximation.
struct CasoPadrao {
    // curvatura clicks rbtCurvatura; otherwise the default rbtRigidez approximation is used.
    // Mmin2x is the expected second-order minimum moment text, and Mtotx and Mtoty give the
    // expected critical-section point.
    bool curvatura;
    const char* Mmin2x;
    double Mtotx, Mtoty;
};

class PilarPadraoJanela : public JanelaEstabilidade, public ::testing::WithParamInterface<CasoPadrao> {};

TEST_P(PilarPadraoJanela, ReportRowsAndActingMoments)
{
    const auto caso = GetParam();
    UsaCurva(teste::Elipse(300, 500));
    Abre(teste::Pilar50x20());
    Entra({{"txtNormal", "1200"}, {"txtL", "280"}, {"txtM0x", "30"}, {"txtMnx", "15"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    // rbtRigidez is checked when the window is shown, so only the curvature case needs a click.
    if (caso.curvatura) Clica(f->rbtCurvatura);
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("|").toStdString();
    // Worked: λx = 280·√12/20 ≈ 48.5 and λy = 280·√12/50 ≈ 19.4. M1d,min,x = 1200·(0.015 +
    // 0.03·0.20) = 25.2 and M1d,min,y = 1200·(0.015 + 0.03·0.50) = 36. αb,x = 0.60 + 0.40·15/30 =
    // 0.80; with no moments about y, αb,y is 1.
    const std::pair<int, const char*> esperados[] = {
        {Linha::ESBELTEZ_X, "48.5"},
        {Linha::ESBELTEZ_Y, "19.4"},
        {Linha::ESBELTEZ_LIMITE_X_MINIMO, "35"},
        {Linha::ESBELTEZ_LIMITE_Y_MINIMO, "35"},
        {Linha::ESBELTEZ_LIMITE_X_SOLICITANTE, "35"},
        {Linha::ESBELTEZ_LIMITE_Y_SOLICITANTE, "35"},
        {Linha::M1_MINIMO_X, "25.2"},
        {Linha::M1_MINIMO_Y, "36"},
        {Linha::M2_MINIMO_X, caso.Mmin2x},
        {Linha::M2_MINIMO_Y, "36"},
        {Linha::ALFAB_X, "0.8"},
        {Linha::ALFAB_Y, "1"},
    };
    for (const auto& [linha, texto] : esperados) EXPECT_EQ(Valor(linha), texto) << "linha " << linha;
    // The general method's rows stay empty after a standard-column run.
    ConfereVazias({Linha::NORMAL_MAXIMA, Linha::M1_MAX_X, Linha::MT_MAX_X, Linha::DESLOCAMENTO_MAX_Y});
    // Three points: the 30 kNm end, the critical section, then the 15 kNm end.
    ASSERT_EQ(f->Solic->count(), 3);
    EXPECT_NEAR(f->Solic->at(0).x(), 30, 1e-12);
    EXPECT_NEAR(f->Solic->at(1).x(), caso.Mtotx, 1e-4);
    EXPECT_NEAR(f->Solic->at(1).y(), caso.Mtoty, 1e-4);
    EXPECT_NEAR(f->Solic->at(2).x(), 15, 1e-12);
    // λx = 48.5 is within 90, so the second-order envelope is drawn here, unlike the pinned test.
    EXPECT_EQ(f->EnvMom2->count(), 81);
    EXPECT_TRUE(Memo().contains("MÉTODO DO PILAR-PADRÃO: "));
}

INSTANTIATE_TEST_SUITE_P(Aproximacoes, PilarPadraoJanela,
                         ::testing::Values(CasoPadrao{false, "38.24", 36.7483, 0},
                                           CasoPadrao{true, "47.39", 46.1887, 0}));

TEST_F(JanelaEstabilidade, CantileverClampedAtTheFootOfM0)
{
    Abre(teste::Elastica());
    Clica(f->rbtBalanco);
    EXPECT_TRUE(f->ImgBalanco->isVisible());
    EXPECT_FALSE(f->ImgBiApoiado->isVisible());
    // A cantilever of half the length has the Euler load of the pinned column
    // and, under a constant moment, the same factor at its clamped foot.
    const double N = 100, M = 2, Lm = teste::Comprimento(N, 0.5) / 2;
    // Worked: √0.5 ≈ 0.707, and π/2 of that is ≈ 1.111, so sec ≈ 1/0.444 ≈ 2.25.
    const double sec = 1 / std::cos(std::numbers::pi / 2 * std::sqrt(0.5));
    Entra({{"txtL", Comprimento(N, 0.5, 2)}, {"txtNn", "21"}, {"txtM0x", "2"}, {"txtMnx", "2"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("|").toStdString();
    EXPECT_NEAR(Numero(Linha::MT_MAX_X), M * sec, 0.005 * M * sec + 0.005);
    // The largest moment sits at position 0, the clamped foot.
    EXPECT_EQ(Valor(Linha::MT_MAX_X_POSICAO), "0");
    // le = 2·L.
    EXPECT_NEAR(Numero(Linha::ESBELTEZ_X), 2 * Lm * 100 * std::sqrt(12.0) / 100, 0.006);
    // The deformed shape rises from the clamped foot (height 0) to the free head.
    Clica(f->rbtY2);
    ASSERT_EQ(f->Serie2->count(), 21);
    // Foot at height 0 with no displacement. The free head moves by the pinned column's mid-length
    // deflection.
    EXPECT_EQ(f->Serie2->at(0).y(), 0);
    EXPECT_EQ(f->Serie2->at(0).x(), 0);
    EXPECT_NEAR(std::fabs(f->Serie2->at(20).x()), 1000 * M / N * (sec - 1), 0.03 * 1000 * M / N * (sec - 1));
    Clica(f->rbtBiApoiado);
    EXPECT_TRUE(f->ImgBiApoiado->isVisible());
    EXPECT_FALSE(f->ImgBalanco->isVisible());
}

TEST_F(JanelaEstabilidade, CantileverAlphaBFromTheClampAndMidLength)
{
    // 15.8.2: αb = 0.80 + 0.20·MC/MA with MA = 40 at the clamped foot and MC =
    // (40 + 20)/2 = 30: 0.95; curvature: Md,tot = 0.95·40 + 22.19 = 60.19 kNm.
    UsaCurva(teste::Elipse(300, 500));
    Abre(teste::Pilar50x20());
    Clica(f->rbtBalanco);
    Clica(f->rbtCurvatura);
    // A 140 cm cantilever has le = 280 cm, so λx is again 48.5.
    Entra({{"txtNormal", "1200"}, {"txtL", "140"}, {"txtM0x", "40"}, {"txtMnx", "20"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_EQ(Valor(Linha::ESBELTEZ_X), "48.5");
    EXPECT_EQ(Valor(Linha::ALFAB_X), "0.95");
    ASSERT_EQ(f->Solic->count(), 3);
    EXPECT_NEAR(f->Solic->at(0).x(), 40, 1e-12);
    // 0.95·40 + 22.19 ≈ 60.19 kNm, the curvature result from the comment above.
    EXPECT_NEAR(f->Solic->at(1).x(), 60.18868, 1e-4);
}

// Edit name, text typed, which method's button is clicked (true for the general method), and the
// single warning expected.
struct CasoEntrada {
    const char* edit;
    const char* texto;
    bool metodoGeral;
    const char* mensagem;
};

class EntradaRecusada : public JanelaEstabilidade, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(EntradaRecusada, MessageAndNothingRuns)
{
    const auto caso = GetParam();
    Abre(teste::Elastica());
    Digita(Edit(caso.edit), caso.texto);
    QTest::mouseClick(caso.metodoGeral ? f->btMetodoGeral : f->btMetodoPilarPadrao, Qt::LeftButton);
    // The expected warning must match exactly, including its three spaces on each side. The checks
    // below also require that the curve was never called, the memo and table stayed empty and the
    // diagram has no points.
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8(caso.mensagem)});
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(chamadasCurva, 0);
    EXPECT_EQ(Memo(), "");
    for (int r = 0; r < Linha::LINHAS; ++r) EXPECT_EQ(Valor(r), "");
    EXPECT_EQ(f->Serie3->count(), 0);
}

// The cases cover non-numeric, empty and non-integer entries; zero and negative force; zero
// length; a node count below 2; increments of 0 and 100000 against the 1 to 1000 range; and alfa
// of zero or non-numeric. The standard-column cases show that M0y, L and alfa are checked by that
// method too.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaRecusada,
    ::testing::Values(
        CasoEntrada{"txtNormal", "abc", true, "   Força Normal (kN): \"abc\" não é um número!!!   "},
        CasoEntrada{"txtM0y", "", false, "   M0y (kNm): \"\" não é um número!!!   "},
        CasoEntrada{"txtNn", "2.5", true, "   Nº de nós: \"2.5\" não é um número inteiro!!!   "},
        CasoEntrada{"txtNormal", "0", true, "   A força normal deve ser maior que zero!!!   "},
        CasoEntrada{"txtNormal", "-100", false, "   A força normal deve ser maior que zero!!!   "},
        CasoEntrada{"txtL", "0", false, "   O comprimento deve ser maior que zero!!!   "},
        CasoEntrada{"txtNn", "1", true, "   O número de nós deve estar entre 2 e 1000!!!   "},
        CasoEntrada{"txtNIncr", "0", true, "   O número de incrementos deve estar entre 1 e 1000!!!   "},
        CasoEntrada{"txtNIncr", "100000", true, "   O número de incrementos deve estar entre 1 e 1000!!!   "},
        CasoEntrada{"txtalfa", "0", false, "   O expoente alfa deve ser maior que zero!!!   "},
        CasoEntrada{"txtalfa", "x", false, "   α: \"x\" não é um número!!!   "}));

TEST_F(JanelaEstabilidade, EntriesAMethodDoesNotReadDoNotStopIt)
{
    UsaCurva(teste::Elipse(300, 500));
    Abre(teste::Pilar50x20());
    Digita(Edit("txtNn"), "abc");
    // The resistant envelope starts on, since earlier tests draw it without this click. Clicking
    // turns it off, and with it off the bad alfa stops nothing; the bad node count belongs to the
    // general method only.
    Clica(f->chkEnvoltoriaRes);
    Digita(Edit("txtalfa"), "x");
    Entra({{"txtNormal", "1200"}});
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("|").toStdString();
    EXPECT_EQ(Valor(Linha::ESBELTEZ_X), "48.5");
    EXPECT_EQ(f->EnvRes->count(), 0);
}

TEST_F(JanelaEstabilidade, FailedCurveStopsWithItsForceAndLeavesNothingStale)
{
    Abre(teste::Elastica());
    Entra({{"txtL", Comprimento(100, 0.2)}, {"txtNn", "5"}, {"txtM0x", "2"}, {"txtMnx", "2"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    // Both methods run first, so that there is something for the failed runs to clear.
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    ASSERT_NE(Valor(Linha::MT_MAX_X), "");
    ASSERT_NE(Valor(Linha::M1_MINIMO_X), "");
    ASSERT_GT(f->Serie3->count(), 0);
    avisos.clear();

    UsaCurva(teste::CurvaFalha());
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    // The warning names the force at which the curve failed, here 100 kN.
    EXPECT_EQ(avisos, QStringList{QString::fromStdString(TextoCurvaNaoObtida(100))});
    EXPECT_TRUE(avisos.front().contains("100 kN"));
    ConfereVazias({Linha::NORMAL_MAXIMA, Linha::M1_MAX_X, Linha::MT_MAX_X, Linha::MT_MAX_X_POSICAO,
                   Linha::DESLOCAMENTO_MAX_X, Linha::DESLOCAMENTO_MAX_Y});
    EXPECT_EQ(f->Serie4->count(), 0);
    // Serie4 empty and the memo noting "sem estado último" after the failed general run.
    EXPECT_TRUE(Memo().contains("sem estado último"));

    avisos.clear();
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    ASSERT_FALSE(avisos.isEmpty());
    // After the standard-column run its warning comes last, and every row and series is empty.
    EXPECT_EQ(avisos.back().toStdString(), TextoCurvaNaoObtida(100));
    for (int r = 0; r < Linha::LINHAS; ++r) EXPECT_EQ(Valor(r), "") << "linha " << r;
    for (QLineSeries* s : {f->Serie3, f->Serie4, f->EnvMom1, f->EnvMom2, f->EnvRes, f->Solic})
        EXPECT_EQ(s->count(), 0) << s->objectName().toStdString();
}

// A standard-column run whose interaction curve fails leaves the chart empty,
// and an empty chart takes the empty extent of the Mx-My chart it copies (0
// to 10 both ways), not the extent of the curve that is gone.
TEST_F(JanelaEstabilidade, FailedStandardColumnRunLeavesTheEmptyExtent)
{
    UsaCurva(teste::Elipse(300, 500));
    Abre(teste::Pilar50x20());
    Entra({{"txtNormal", "1200"}});
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    ASSERT_GT(f->Serie3->count(), 0);
    // The ellipse's 300 kNm half-axis lies beyond 10 on the chart.
    ASSERT_GT(f->ChartMM->EixoX()->max(), 100);
    avisos.clear();

    UsaCurva(teste::CurvaFalha());
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    ASSERT_FALSE(avisos.isEmpty());
    for (QLineSeries* s : {f->Serie3, f->Serie4, f->EnvMom1, f->EnvMom2, f->EnvRes, f->Solic})
        ASSERT_EQ(s->count(), 0) << s->objectName().toStdString();
    EXPECT_EQ(f->ChartMM->EixoX()->min(), 0);
    EXPECT_EQ(f->ChartMM->EixoX()->max(), 10);
    EXPECT_EQ(f->ChartMM->EixoY()->min(), 0);
    EXPECT_EQ(f->ChartMM->EixoY()->max(), 10);
}

TEST_F(JanelaEstabilidade, LossOfEquilibriumWarnsAndShowsNoRows)
{
    Abre(teste::Elastica());
    // At N/Ne = 1.5 the column is loaded beyond its Euler load.
    Entra({{"txtL", Comprimento(100, 1.5)}, {"txtNn", "5"}, {"txtM0x", "2"}, {"txtMnx", "2"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    EXPECT_EQ(avisos, QStringList{QString::fromStdString(TEXTO_PERDA_EQUILIBRIO)});
    for (int r = 0; r < Linha::LINHAS; ++r) EXPECT_EQ(Valor(r), "") << "linha " << r;
    EXPECT_EQ(f->cmbIncremento->count(), 0);
    EXPECT_EQ(f->Serie3->count(), 0);
    // Equilibrium fails before the curve is ever asked for, so no curve call, no increment list
    // and no rows.
    EXPECT_EQ(chamadasCurva, 0);
}

TEST_F(JanelaEstabilidade, TheProjectIsNeverChanged)
{
    // A rectangle whose first edge is inclined by 30°: computed aligned, the
    // project's section and bars stay as they were.
    UsaCurva(teste::Elipse(300, 500));
    // A copy is kept so the state can be compared after both methods have run.
    const EstadoAnalise projeto = teste::Pilar50x20(30);
    Abre(projeto);
    Entra({{"txtNormal", "1200"}, {"txtNn", "3"}, {"txtM0x", "30"}, {"txtMnx", "15"}, {"txtM0y", "0"},
           {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("|").toStdString();
    EXPECT_EQ(Valor(Linha::ESBELTEZ_X), "48.5");
    EXPECT_EQ(Valor(Linha::ALFAB_X), "0.8");
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    const auto& e = programa.estado;
    EXPECT_EQ(e.modelo.SECAOT, projeto.modelo.SECAOT);
    EXPECT_EQ(e.modelo.PASSIVA, projeto.modelo.PASSIVA);
    EXPECT_EQ(e.brutas.IXB, projeto.brutas.IXB);
    EXPECT_EQ(e.brutas.H, projeto.brutas.H);
    // The main window's title stays "Novo" and Form12 stays open.
    EXPECT_EQ(programa.Form1->windowTitle(), "Novo");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(JanelaEstabilidade, ExportWritesWhatTheWindowShows)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QString pedido;
    int dialogos = 0;
    // The dialog is replaced by a lambda returning pedido. While pedido is empty, the export
    // writes nothing.
    f->DialogoExportacao = [&](QWidget*) {
        ++dialogos;
        return pedido;
    };
    Abre(teste::Elastica());
    // Cancelled: nothing is written.
    QTest::mouseClick(f->btExportar, Qt::LeftButton);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());

    Entra({{"txtL", Comprimento(100, 0.2)}, {"txtNn", "5"}, {"txtNIncr", "2"}, {"txtM0x", "2"}, {"txtMnx", "2"},
           {"txtM0y", "0"}, {"txtMny", "0"}});
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    Clica(f->chkEnvMin2);
    f->cmbNo1->setCurrentIndex(2);
    // Asked for "pilar", the file is read back as "pilar.txt".
    pedido = pasta.filePath("pilar");
    QTest::mouseClick(f->btExportar, Qt::LeftButton);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("|").toStdString();
    const std::string texto = LeArquivo(pasta.filePath("pilar.txt").toStdString());
    // rfind at position 0 checks that the file begins with the diagram header and its column line,
    // followed directly by the next section.
    EXPECT_EQ(texto.rfind("--- Diagrama de Interação ---\nMomento Fletor em X (kNm) Momento Fletor em Y (kNm)\n"
                          "--- Envoltoria Resistente ---\n",
                          0),
              0u);
    // Lines after a "--- titulo ---" header, up to an empty line, the next "--- " header or the
    // end. The skip is titulo.size() + 9: 4 for "--- " and 5 for " ---\n".
    auto secao = [&](const std::string& titulo) {
        const auto i = texto.find("--- " + titulo + " ---\n");
        if (i == std::string::npos) return std::vector<std::string>{};
        std::vector<std::string> linhas;
        std::size_t p = i + titulo.size() + 9;
        while (p < texto.size() && texto[p] != '\n' && texto.compare(p, 4, "--- ") != 0) {
            const auto fim = texto.find('\n', p);
            linhas.push_back(texto.substr(p, fim - p));
            p = fim + 1;
        }
        return linhas;
    };
    // 73 points from the curve, and 81 for each drawn envelope. chkEnvMin2 starts on, so its click
    // above turns the second-order envelope off and its section is left out.
    EXPECT_EQ(secao("Envoltoria Resistente").size(), 73u);
    EXPECT_EQ(secao("Envoltoria Resistente - NBR6118:2014").size(), 81u);
    EXPECT_EQ(secao("Envoltoria Mínima de 1ª ordem").size(), 81u);
    EXPECT_EQ(texto.find("--- Envoltoria Mínima de 2ª ordem ---"), std::string::npos);
    // Five lines for five nodes.
    EXPECT_EQ(secao("Solicitações - Método Geral").size(), 5u);
    const auto deslocamentos = secao("Deslocamentos");
    // A node line, a column header, then one row per increment. The first row starts at 50 kN,
    // half of 100 over two increments, for node 2 chosen through cmbNo1.
    ASSERT_EQ(deslocamentos.size(), 4u);
    EXPECT_EQ(deslocamentos[0], "Nó: 2");
    EXPECT_EQ(deslocamentos[1], "Força Normal (kN)     Deslocamento X (mm)     Deslocamento Y (mm)");
    EXPECT_EQ(deslocamentos[2].substr(0, 26), "* 5.0000000000000000E+001 ");
    // Two header lines plus one line per node.
    EXPECT_EQ(secao("Deformada").size(), 2u + 5u);
    // 18 is the length of "--- Relatorio ---\n". An empty αb in Y is written as "= " followed by a
    // newline.
    const auto relatorio = texto.substr(texto.find("--- Relatorio ---\n") + 18);
    EXPECT_NE(relatorio.find("Força Normal Máxima (kN) = 100\n"), std::string::npos);
    EXPECT_NE(relatorio.find("Momento Mínimo de 1ª ordem em X (kNm) = 4.5\n"), std::string::npos);
    EXPECT_NE(relatorio.find("Parâmetro de instabilidade alfa em Y = \n"), std::string::npos);
    EXPECT_EQ(relatorio.back(), '\n');
    // The charts are left on the Y components.
    EXPECT_TRUE(f->rbtY1->isChecked());
    EXPECT_TRUE(f->rbtY3->isChecked());
    EXPECT_TRUE(f->rbtY2->isChecked());
    EXPECT_EQ(f->ChartFd->EixoX()->titleText(), "Deslocamento Y (mm)");
}

TEST_F(JanelaEstabilidade, LeavingTheNodeCountRefillsTheNodeLists)
{
    Abre(teste::Elastica());
    // Leaving the edit refills both node lists with "0" to "3" and selects "0".
    DigitaESai(Edit("txtNn"), "4");
    ASSERT_EQ(f->cmbNo1->count(), 4);
    EXPECT_EQ(f->cmbNo2->itemText(3), "3");
    EXPECT_EQ(f->cmbNo1->currentText(), "0");
    // A count refused goes back to the last one taken, and the lists follow it.
    DigitaESai(Edit("txtNn"), "quatro");
    // One error, the edit reset to the last count taken, and lists of four.
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(Edit("txtNn")->text(), "4");
    EXPECT_EQ(f->cmbNo1->count(), 4);
}

TEST_F(JanelaEstabilidade, FailedWriteIsReported)
{
    // A path in a folder that does not exist must produce one error naming it.
    f->DialogoExportacao = [](QWidget*) { return QString("/nao/existe/pilar.txt"); };
    Abre(teste::Elastica());
    QTest::mouseClick(f->btExportar, Qt::LeftButton);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains("/nao/existe/pilar.txt"));
}

TEST_F(JanelaEstabilidade, CaptureAfterARun)
{
    Abre(teste::Elastica());
    Entra({{"txtL", Comprimento(100, 0.2)}, {"txtNn", "11"}, {"txtNIncr", "4"}, {"txtM0x", "2"}, {"txtMnx", "1"},
           {"txtM0y", "1"}, {"txtMny", "-1"}});
    QTest::mouseClick(f->btMetodoGeral, Qt::LeftButton);
    QTest::mouseClick(f->btMetodoPilarPadrao, Qt::LeftButton);
    // Node 5 of 11 is mid-length, and increment index 3 is the last of four.
    f->cmbNo1->setCurrentIndex(5);
    f->cmbNo2->setCurrentIndex(5);
    f->cmbIncremento->setCurrentIndex(3);
    // The images go to "capturas" under the working directory. Each save must succeed: first the
    // five tabs, then the cantilever view.
    QDir().mkpath("capturas");
    const char* nomes[] = {"Form12Diagrama", "Form12Deslocamentos", "Form12Momentos", "Form12Deformada",
                           "Form12Relatorio"};
    for (int i = 0; i < 5; ++i) {
        f->PageControl1->setCurrentIndex(i);
        EXPECT_TRUE(f->grab().save(QString("capturas/%1.png").arg(nomes[i])));
    }
    Clica(f->rbtBalanco);
    EXPECT_TRUE(f->grab().save("capturas/Form12Balanco.png"));
}

} // namespace

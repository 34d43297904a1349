/*
 * Drives the passive-bar window (Form3) and the tendon window (Form4) of a computed section
 * through typed keys and clicks, then reads back what the user would see: the grids, the area,
 * force and design-value texts, and the bubbles the section chart draws for each bar. The fixture
 * types a 20 × 40 rectangle and computes it before showing both windows, so every depth d is 40 −
 * y unless a test reshapes the section. Each check of a refused entry counts the messages left in
 * erros (conversion failures) and avisos (out-of-range values).
 */
#include "Usuario.h"

#include "comum/GraficoSecao.h"

#include <QComboBox>
#include <QFrame>

namespace {

class Armaduras : public ProgramaTest {
protected:
    void SetUp() override
    {
        // Runs before anything else here touches programa's windows.
        ProgramaTest::SetUp();
        // A computed 20 × 40 rectangle: the top fibre at 40.
        TForm2* s = programa.Form2;
        for (const auto& [x, y] : {std::pair{"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}}) {
            Digita(s->txtPontoX, x);
            Digita(s->txtPontoY, y);
            Clica(s->btInserir);
        }
        Clica(s->btCalcularSecao);
        p = programa.Form3;
        a = programa.Form4;
        p->Mostra();
        a->Mostra();
    }
    // The button lays n bars along a row from x in steps of s at height y: "3", "5", "10", "5"
    // gives bars at x = 5, 15 and 25.
    void InsereBarras(const char* n, const char* x, const char* s, const char* y)
    {
        Digita(p->txtNbPassiva, n);
        Digita(p->txtPontoXAs, x);
        Digita(p->txtSAs, s);
        Digita(p->txtPontoYAs, y);
        Clica(p->btInserirArmadura);
    }
    // Both pointers are set in SetUp and stay valid for the whole test.
    TForm3* p = nullptr;
    TForm4* a = nullptr;
};

TEST_F(Armaduras, AGroupOfBarsIsLaidOutAlongARowAndDrawn)
{
    EXPECT_EQ(p->txtAs->text(), D("0.1385")); // the window's own text, 3.14159·0.42²/4
    p->cmbDiametroAs->setCurrentIndex(4);   // "10.0"
    Digita(p->txtNbPassiva, "3");
    EXPECT_EQ(p->txtAs->text(), D("2.3562")); // 3·3.14159·1²/4
    // Each 10 mm bar gets a third of 2.3562, 0.7854, and d = 40 − 5 = 35. The grid keeps a header
    // row and an empty last row.
    InsereBarras("3", "5", "10", "5");
    EXPECT_EQ(Linhas(p->GridAs), (QList<QStringList>{{"  Ø (mm)", " As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)"},
                                                     {D("10.0"), D("0.7854"), "35", "5", "5"},
                                                     {D("10.0"), D("0.7854"), "35", "15", "5"},
                                                     {D("10.0"), D("0.7854"), "35", "25", "5"},
                                                     {"", "", "", "", ""}}));
    GraficoSecao* g = programa.Form1->Chart1;
    // Bubbles follow the grid's order. Each radius is the diameter in mm over 20, in cm: 10 → 0.5.
    const auto& bolhas = g->Bolhas(g->AsPassiva());
    ASSERT_EQ(bolhas.size(), 3u);
    EXPECT_DOUBLE_EQ(bolhas[2].x, 25);
    EXPECT_DOUBLE_EQ(bolhas[2].y, 5);
    EXPECT_DOUBLE_EQ(bolhas[2].raio, 0.5);

    // Two more with the second row selected: the first goes before it, the other at the end.
    ClicaLinha(p->GridAs, 2);
    p->cmbDiametroAs->setCurrentIndex(6); // "16.0"
    // With row 2 selected, the bar at x = 2 goes into row 2 and pushes the earlier rows down. The
    // one at x = 18 goes after the last filled row, row 5, and d = 40 − 35 = 5.
    InsereBarras("2", "2", "16", "35");
    ASSERT_EQ(NumeroItens(p->GridAs), 5);
    EXPECT_EQ(Linha(p->GridAs, 2), (QStringList{D("16.0"), D("2.0106"), "5", "2", "35"}));
    EXPECT_EQ(Linha(p->GridAs, 3)[3], "15");
    EXPECT_EQ(Linha(p->GridAs, 5), (QStringList{D("16.0"), D("2.0106"), "5", "18", "35"}));
    // Bubble 1 is the 16 mm bar now in grid row 2: 16/20 = 0.8.
    EXPECT_DOUBLE_EQ(g->Bolhas(g->AsPassiva())[1].raio, 0.8);

    ClicaLinha(p->GridAs, 1);
    // Removing a row also drops its bubble, so grid and chart stay at four.
    Clica(p->btRemoverArmadura);
    EXPECT_EQ(NumeroItens(p->GridAs), 4);
    EXPECT_EQ(g->Bolhas(g->AsPassiva()).size(), 4u);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(Armaduras, BarsByAreaAndTypingIntoTheList)
{
    // Index 11 is the by-area entry "A.Q.", which enables Panel2 for the typed total.
    p->cmbDiametroAs->setCurrentIndex(11);
    EXPECT_TRUE(p->Panel2->isEnabled());
    Digita(p->txtAs, "3");
    Digita(p->txtNbPassiva, "2");
    EXPECT_EQ(p->txtAs->text(), "3") << "the typed total is kept";
    InsereBarras("2", "4", "12", "4");
    // The typed total 3 is split over the two bars, 1.5 each, and d = 40 − 4 = 36.
    EXPECT_EQ(Linha(p->GridAs, 1), (QStringList{"A.Q.", D("1.5"), "36", "4", "4"}));
    GraficoSecao* g = programa.Form1->Chart1;
    EXPECT_DOUBLE_EQ(g->Bolhas(g->AsPassiva())[1].raio, 0.5);

    // Typing into the list takes the first item again.
    QTest::keyClicks(p->cmbDiametroAs->lineEdit(), "7");
    // The typed text matches no item, so the list falls back to index 0. The area is then
    // recomputed from that diameter and the count of 2.
    EXPECT_EQ(p->cmbDiametroAs->currentIndex(), 0);
    EXPECT_FALSE(p->Panel2->isEnabled());
    EXPECT_EQ(p->txtAs->text(), D("0.2771")); // 2·3.14159·0.42²/4 = 0.27708
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Armaduras, BadBarEntriesChangeNothing)
{
    // A single default bar at (5, 5), kept as the grid every refusal below must leave untouched.
    InsereBarras("1", "5", "0", "5");
    const auto grade = Linhas(p->GridAs);
    // Retyping the count passes through texts that are no number: no error, the area waits.
    Digita(p->txtNbPassiva, "");
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(p->txtAs->text(), D("0.1385"));

    struct Caso {
        const char *n, *x, *s, *y;
        bool conversao;
    };
    // Counts 0, −2 and 5000 are numbers out of range and raise one warning. "2.5", "abc" and "x"
    // fail conversion and raise one error instead.
    const Caso ruins[] = {
        {"0", "5", "0", "5", false},   {"-2", "5", "0", "5", false}, {"5000", "5", "0", "5", false},
        {"2.5", "5", "0", "5", true},  {"1", "abc", "0", "5", true}, {"1", "5", "x", "5", true},
    };
    for (const auto& c : ruins) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.x << " " << c.s);
        erros.clear();
        avisos.clear();
        InsereBarras(c.n, c.x, c.s, c.y);
        EXPECT_EQ(erros.size(), c.conversao ? 1 : 0);
        EXPECT_EQ(avisos.size(), c.conversao ? 0 : 1);
        EXPECT_EQ(Linhas(p->GridAs), grade);
    }
    // A bar by area with no area.
    avisos.clear();
    p->cmbDiametroAs->setCurrentIndex(11);
    // With a total of 0, a by-area bar has no area, and the insertion warns.
    Digita(p->txtAs, "0");
    InsereBarras("1", "5", "0", "5");
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(Linhas(p->GridAs), grade);
    // An empty coordinate inserts nothing, and the box names it.
    avisos.clear();
    InsereBarras("1", "", "0", "5");
    // The message names the field whose text is missing.
    EXPECT_EQ(avisos, QStringList{"   Falta o valor de X (cm): nenhuma armadura foi inserida.   "});
    EXPECT_EQ(Linhas(p->GridAs), grade);
}

// A count the insertion refuses goes back to the count the area (and force)
// on view belong to, in either window, and the grid stays as it was.
TEST_F(Armaduras, ARefusedCountGoesBackToTheCountOfItsArea)
{
    // Holds the same controls of both windows, so one loop runs the refusals on each. forca is
    // null for bars, which have no force edit.
    struct Janela {
        const char* nome;
        QLineEdit *n, *area, *x, *s, *y, *forca;
        QAbstractButton* inserir;
        QTableWidget* grade;
    };
    const Janela janelas[] = {
        {"bars", p->txtNbPassiva, p->txtAs, p->txtPontoXAs, p->txtSAs, p->txtPontoYAs, nullptr,
         p->btInserirArmadura, p->GridAs},
        {"tendons", a->txtNbAtiva, a->txtAp, a->txtPontoXAp, a->txtSAp, a->txtPontoYAp, a->txtPinf,
         a->btInserirArmaduraA, a->GridAp},
    };
    struct Caso {
        const char* n;
        bool conversao;
    };
    // Each typed key by key: no prefix of these is a count in range.
    const Caso ruins[] = {{"0", false}, {"-2", false}, {"2.5", true}, {"abc", true}};
    for (const Janela& j : janelas) {
        // A valid count of 2 typed first, so the area and force captured next belong to that
        // count.
        Digita(j.n, "2");
        Digita(j.x, "5");
        Digita(j.s, "5");
        Digita(j.y, "5");
        const QString area = j.area->text();
        const QString forca = j.forca ? j.forca->text() : QString();
        const auto grade = Linhas(j.grade);
        for (const Caso& c : ruins) {
            SCOPED_TRACE(testing::Message() << j.nome << " " << c.n);
            erros.clear();
            avisos.clear();
            Digita(j.n, c.n);
            Clica(j.inserir);
            EXPECT_EQ(erros.size(), c.conversao ? 1 : 0);
            EXPECT_EQ(avisos.size(), c.conversao ? 0 : 1);
            // After each refusal the count edit goes back to "2", the count the shown area was
            // computed from.
            EXPECT_EQ(j.n->text(), "2");
            EXPECT_EQ(j.area->text(), area);
            if (j.forca) {
                EXPECT_EQ(j.forca->text(), forca);
            }
            EXPECT_EQ(Linhas(j.grade), grade);
        }
    }
}

TEST_F(Armaduras, DepthsFollowTheTopFibreOfTheComputedSection)
{
    // The bar's depth against the original top fibre: 40 − 5 = 35.
    InsereBarras("1", "5", "0", "5");
    EXPECT_EQ(Celula(p->GridAs, 1, 2), "35");
    // The section grows to 20 × 60: the bar is now 55 below the top.
    TForm2* s = programa.Form2;
    // After computing, the grid holds the four corners plus a repeat of the first in row 5.
    // Removing rows 5, 3 and 3 drops that repeat, then (20, 40), then (0, 40), which has moved up
    // to row 3.
    ClicaLinha(s->GridSecao, 5);
    Clica(s->btRemover);
    ClicaLinha(s->GridSecao, 3);
    Clica(s->btRemover);
    ClicaLinha(s->GridSecao, 3);
    Clica(s->btRemover);
    for (const auto& [x, y] : {std::pair{"20", "60"}, {"0", "60"}}) {
        Digita(s->txtPontoX, x);
        Digita(s->txtPontoY, y);
        Clica(s->btInserir);
    }
    Clica(s->btCalcularSecao);
    ASSERT_EQ(programa.Form2->Brutas().YMAX, 60);
    // The bar's row now reads 60 − 5 without being entered again, so depths follow each new
    // computation of the section.
    EXPECT_EQ(Celula(p->GridAs, 1, 2), "55");
}

TEST_F(Armaduras, PassiveSteelDesignValuesAndRefusals)
{
    // Derivation from the default texts succeeds and fills fyd and εyd.
    ASSERT_TRUE(p->DerivaAcoPassivo());
    // 500/1.15 = 434.78; 434.78/210000 = 2.07 ‰
    EXPECT_EQ(p->txtFyd->text(), D("434.78"));
    EXPECT_EQ(p->txtEyd->text(), D("2.07"));
    // Leaving the edit triggers the derivation again, so fyd follows the new fyk.
    DigitaESai(p->txtFyk, "600");
    EXPECT_EQ(p->txtFyd->text(), D("521.74")); // 600/1.15
    const auto antes = p->Derivados();
    // γs = 0 is refused with a warning, and an unreadable Es with an error. Neither changes the
    // stored design values or the shown fyd.
    DigitaESai(p->txtGamas, "0");
    EXPECT_EQ(avisos.size(), 1);
    DigitaESai(p->txtEs, "abc");
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(p->Derivados().FYD, antes.FYD);
    EXPECT_EQ(p->Derivados().GAMAS, antes.GAMAS);
    EXPECT_EQ(p->txtFyd->text(), D("521.74"));
}

TEST_F(Armaduras, TendonGroupWithItsForceAfterLosses)
{
    // 0.75·(1486.96/10)·0.123 = 13.72 once the count is touched.
    EXPECT_TRUE(a->txtPinf->text().isEmpty());
    // The default diameter's area, 0.123 cm², and the estimated force appear only once the count
    // is edited.
    Digita(a->txtNbAtiva, "1");
    EXPECT_EQ(a->txtAp->text(), D("0.123"));
    EXPECT_EQ(a->txtPinf->text(), D("13.72"));
    a->cmbDiametroAp->setCurrentIndex(12); // "12.7", 0.987 cm² each
    Digita(a->txtNbAtiva, "2");
    EXPECT_EQ(a->txtAp->text(), D("1.974"));
    EXPECT_EQ(a->txtPinf->text(), D("220.14")); // 0.75·148.696·1.974
    Digita(a->txtPontoXAp, "5");
    Digita(a->txtSAp, "10");
    Digita(a->txtPontoYAp, "8");
    Clica(a->btInserirArmaduraA);
    // The group force 220.14 is shared between the two tendons, 110.07 each, and d = 40 − 8 = 32.
    EXPECT_EQ(Linhas(a->GridAp), (QList<QStringList>{{"Ø (mm)", "As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)", "Pinf (kN)"},
                                                     {D("12.7"), D("0.987"), "32", "5", "8", D("110.07")},
                                                     {D("12.7"), D("0.987"), "32", "15", "8", D("110.07")},
                                                     {"", "", "", "", "", ""}}));
    GraficoSecao* g = programa.Form1->Chart1;
    ASSERT_EQ(g->Bolhas(g->AsAtiva()).size(), 2u);
    EXPECT_DOUBLE_EQ(g->Bolhas(g->AsAtiva())[0].raio, 12.7 / 20);

    // A negative force is refused.
    Digita(a->txtPinf, "-10");
    // The refused group leaves the grid at its two tendons.
    Clica(a->btInserirArmaduraA);
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(NumeroItens(a->GridAp), 2);

    // By area: typing an area does not re-estimate; changing the count does.
    a->cmbDiametroAp->setCurrentIndex(14);
    EXPECT_TRUE(a->Panel1->isEnabled());
    Digita(a->txtAp, "2");
    EXPECT_EQ(a->txtPinf->text(), D("220.14"));
    // Changing the count re-estimates the force from the typed area of 2 cm², not from a diameter.
    Digita(a->txtNbAtiva, "1");
    EXPECT_EQ(a->txtPinf->text(), D("223.04")); // 0.75·148.696·2
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Armaduras, PrestressingSteelInTheDecimalCommaLocale)
{
    // While this object lives, numbers are shown with a decimal comma.
    const LocalidadeBrasil brasil;
    // The default fpyd text "1486.96" is read whatever the separator.
    Digita(a->txtNbAtiva, "2");
    EXPECT_EQ(a->txtPinf->text(), "27,43"); // 111.522·0.246 = 27.434
    ASSERT_TRUE(a->DerivaAcoAtivo());
    // 1710/1.15 = 1486.96; 1900/1.15 = 1652.17; 1486.96/200000 = 7.43 ‰
    EXPECT_EQ(a->txtFpyd->text(), "1486,96");
    EXPECT_EQ(a->txtFptd->text(), "1652,17");
    EXPECT_EQ(a->txtEpyd->text(), "7,43");
    const auto& m = a->Derivados();
    EXPECT_DOUBLE_EQ(m.EPUD, 0.035);
    EXPECT_EQ(m.GAMAPF, 0.9);
    EXPECT_EQ(m.GAMAPD, 1.2);
    Digita(a->txtNbAtiva, "3");
    EXPECT_EQ(a->txtPinf->text(), "41,15"); // 0.75·148.696·0.369
    DigitaESai(a->txtGamapF, "0,95");
    EXPECT_DOUBLE_EQ(m.GAMAPF, 0.95);

    // An empty prestress factor: the conversion error, nothing assigned, and
    // the edits back at the texts the design values beside them come from.
    const QString gamapD = a->txtGamapD->text();
    // Leaving an empty γpD raises a conversion error and puts the edit back at its former text.
    DigitaESai(a->txtGamapD, "");
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_EQ(a->txtGamapD->text(), gamapD);
    erros.clear();
    // Digita does not leave the edit, so the empty γpD and Ep = 190000 stay unread until
    // DerivaAcoAtivo is called explicitly. The conversion error then assigns nothing, and both
    // edits return to the texts of the values kept in m.
    Digita(a->txtGamapD, "");
    Digita(a->txtEp, "190000");
    const auto antes = m;
    ExecutaProtegido([&] { a->DerivaAcoAtivo(); });
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_EQ(m.EP, antes.EP);
    EXPECT_EQ(m.GAMAPD, antes.GAMAPD);
    EXPECT_EQ(a->txtEp->text(), "200000");
    EXPECT_EQ(a->txtGamapD->text(), gamapD);
    erros.clear();
    Digita(a->txtEp, "200000");
    DigitaESai(a->txtGamapD, "1,2");
    // A negative εpud is refused with a warning and EPUD stays at 0.035.
    DigitaESai(a->txtEpud, "-35");
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(m.EPUD, 0.035);
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace

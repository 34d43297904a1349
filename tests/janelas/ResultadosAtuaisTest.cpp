// Results that belong to the data on screen: an analysis button reruns an
// open window, the analyses use the polygon in the grid, the windows draw what
// was prepared, a failed run leaves nothing of an earlier one, and a refused
// entry leaves the edits agreeing with the design values beside them.
#include "CalculoManual.h"
#include "CurvasJanela.h"

#include "comum/Contexto.h"
#include "janelas/analises/VistaSecao.h"
#include "comum/GraficoSecao.h"

#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

class ResultadosAtuais : public CurvasJanela {
protected:
    // What a window shows of its last run: its curve, its panel and its grids.
    struct Vista {
        QList<QPointF> curva;
        QStringList painel;
        QList<QStringList> barras, cabos;
        bool operator==(const Vista&) const = default;
    };
    static Vista VistaDe(const QWidget* janela, const QLineSeries* curva)
    {
        Vista v;
        v.curva = curva->points();
        for (const char* nome : {"txtM", "txtMx", "txtMy", "txtRcc", "txtRct", "txtXgcc", "txtHLN", "txtDefc"})
            if (const auto* r = janela->findChild<QLabel*>(nome)) v.painel << r->text();
        v.barras = ProgramaTest::Linhas(janela->findChild<QTableWidget*>("GridDefAcoP"));
        v.cabos = ProgramaTest::Linhas(janela->findChild<QTableWidget*>("GridDefAcoA"));
        return v;
    }
    void Pressiona(QPushButton* botao)
    {
        ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
        QTest::mouseClick(botao, Qt::LeftButton);
    }
};

// With a diagram window open, fck 30 → 50 and its button again: the window
// shows what a fresh run on fck 50 shows (the window closed and opened anew).
TEST_F(ResultadosAtuais, AnAnalysisButtonRerunsItsOpenWindowOnTheCurrentData)
{
    const struct {
        const char* nome;
        QPushButton* botao;
        Janela* janela;
        QLineSeries* curva;
    } casos[] = {
        {"M-N", programa.Form1->btMomentoNormal, programa.Form8, programa.Form8->Serie1},
        {"Mx-My", programa.Form1->btMomentoXMomentoY, programa.Form10, programa.Form10->Serie1},
        {"M-k", programa.Form1->btMomentoCurvatura, programa.Form11, programa.Form11->Serie2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DigitaESai(programa.Form5->txtFck, "30");
        Pressiona(c.botao);
        ASSERT_TRUE(c.janela->isVisible());
        const Vista fck30 = VistaDe(c.janela, c.curva);

        DigitaESai(programa.Form5->txtFck, "50");
        Pressiona(c.botao);
        const Vista aberta = VistaDe(c.janela, c.curva);
        EXPECT_NE(aberta.curva, fck30.curva) << "the fck 30 curve stayed";

        c.janela->Fecha();
        Pressiona(c.botao);
        EXPECT_TRUE(VistaDe(c.janela, c.curva) == aberta);
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
        c.janela->Fecha();
    }
}

// After "Novo" and a new 30 × 60 typed in, without "Calcular Seção", the
// diagram is of that polygon; a grid of aligned points stops with its warning.
TEST_F(ResultadosAtuais, TheAnalysisIsOfThePolygonInTheGrid)
{
    Digita(programa.Form1->txtGiro, "30");
    Clica(programa.Form1->btRotacao);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    programa.Form1->Novo->trigger();
    TForm2* s = programa.Form2;
    EntraVertices({{"0", "0"}, {"30", "0"}, {"30", "60"}, {"0", "60"}});
    // Three bars at the bottom and three at the top, symmetric about x = 15.
    InsereBarras("3", "5", "10", "5");
    InsereBarras("3", "5", "10", "55");
    Pressiona(programa.Form1->btMomentoNormal);
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    ASSERT_TRUE(programa.Form8->isVisible());
    EXPECT_EQ(s->txtAb->text(), "1800"); // 30·60
    const kodravin::EstadoAnalise& e = programa.estado;
    EXPECT_DOUBLE_EQ(e.brutas.YMAX, 60);
    EXPECT_DOUBLE_EQ(e.brutas.AB, 1800);
    // The compressed block's centroid lies inside the new section: x = 15 by symmetry.
    const QString xgcc = programa.Form8->txtXgcc->text();
    EXPECT_NEAR(kodravin::VERIFICAFORMATO(xgcc.mid(xgcc.indexOf(':') + 1).trimmed().toStdString()), 15, 0.01);

    programa.Form8->Fecha();
    programa.Form1->Novo->trigger();
    EntraVertices({{"0", "0"}, {"10", "0"}, {"20", "0"}});
    avisos.clear();
    Pressiona(programa.Form1->btMomentoNormal);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   Os pontos da seção não delimitam uma área (pontos alinhados ou coincidentes)!   ");
    EXPECT_FALSE(programa.Form8->isVisible());
}

// A bar added and a vertex removed after the run do not reach the section view
// or the bar grid of the next single evaluation.
TEST_F(ResultadosAtuais, EditsAfterTheRunDoNotMixIntoItsPicture)
{
    Pressiona(programa.Form1->btMomentoNormal);
    TForm8& f = *programa.Form8;
    const int barras = NumeroItens(programa.Form3->GridAs);
    const auto vertices = f.Chart1->Secao()->points();
    const Vista antes = VistaDe(&f, f.Serie1);

    InsereBarras("1", "10", "0", "25");
    ASSERT_EQ(NumeroItens(programa.Form3->GridAs), barras + 1);
    programa.Form2->Mostra();
    Clica(programa.Form2->btRemover);
    QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);

    EXPECT_EQ(f.GridDefAcoP->rowCount(), barras + 2);
    EXPECT_EQ(f.Chart1->Bolhas(f.Chart1->AsPassiva()).size(), static_cast<std::size_t>(barras));
    EXPECT_EQ(f.Chart1->Secao()->points(), vertices);
    EXPECT_TRUE(VistaDe(&f, f.Serie1) == antes);
}

// "Calcular Seção" and a derivation write the state behind an open window:
// its next single evaluation prepares again from the data on screen, and
// does not take the new polygon or design values with the domain limits of
// the old ones (the 20 × 80 at 500 kN read 249.62 kNm that way, against
// 211.9 kNm for the section prepared anew).
TEST_F(ResultadosAtuais, AStateWrittenAfterTheRunIsPreparedAgainFirst)
{
    Pressiona(programa.Form1->btMomentoNormal);
    TForm8& f = *programa.Form8;
    std::vector<manual::Aco> aco;
    for (double y : {46.0, 4.0})
        for (double x : {4.0, 8.0, 12.0, 16.0}) aco.push_back({x, y, 1.25});
    const auto avalia = [&](double h, const manual::Materiais& m) {
        Digita(f.txtNormal, "500");
        QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
        EXPECT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
        // The hand value: the top at εcu under 500 kN, moment about mid-depth.
        const manual::Ultimo u = manual::Flexao(20, h, h, h / 2, aco, 500, m);
        EXPECT_NEAR(ValorRotulo(&f, "txtMx", "Mx (kNm): "), u.momento, 0.002 * u.momento) << h;
        EXPECT_NEAR(ValorRotulo(&f, "txtHLN", "HLN (cm): "), u.x, 0.002 * u.x) << h;
    };
    avalia(50, {});

    // The top face raised from y = 50 to y = 80, the bars where they were.
    TForm2* s = programa.Form2;
    s->Mostra();
    ClicaLinha(s->GridSecao, 3);
    Clica(s->btRemover);
    ClicaLinha(s->GridSecao, 3);
    Clica(s->btRemover);
    ClicaLinha(s->GridSecao, 3);
    Digita(s->txtPontoX, "20");
    Digita(s->txtPontoY, "80");
    Clica(s->btInserir);
    ClicaLinha(s->GridSecao, 4);
    Digita(s->txtPontoX, "0");
    Digita(s->txtPontoY, "80");
    Clica(s->btInserir);
    Clica(s->btCalcularSecao);
    avalia(80, {});
    EXPECT_DOUBLE_EQ(programa.estado.brutas.YMAX, 80);

    // fck 30 → 40 derived in its window: σcd = 0.85·40/1.4.
    DigitaESai(programa.Form5->txtFck, "40");
    manual::Materiais c40;
    c40.sigmacd = 0.85 * 40 / 1.4 / 10;
    avalia(80, c40);
}

// After each analysis button, on the open column raised to y = 60 without
// "Calcular Seção" (the polygon left open, the depths still measured from
// y = 50): the analyses are handed the grids' texts as the preparation left
// them, cell for cell, the closing row and the depths d = 60 − y included. A
// bar inserted afterwards reaches them only with the next button.
TEST_F(ResultadosAtuais, TheAnalysesTakeTheGridsAsThePreparationLeftThem)
{
    const Contexto& contexto = programa;
    const struct {
        const char* nome;
        QPushButton* botao;
        Janela* janela;
    } casos[] = {
        {"M-N", programa.Form1->btMomentoNormal, programa.Form8},
        {"Mx-My", programa.Form1->btMomentoXMomentoY, programa.Form10},
        {"M-k", programa.Form1->btMomentoCurvatura, programa.Form11},
        {"local stability", programa.Form1->btEstabilidadeLocal, programa.Form12},
    };
    TForm2* s = programa.Form2;
    const QTableWidget* barras = programa.Form3->GridAs;
    const QTableWidget* cabos = programa.Form4->GridAp;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Abre(caminho);
        InsereCaboDe127("10", "10", "150");
        s->Mostra();
        for (const int linha : {5, 4, 3}) {
            ClicaLinha(s->GridSecao, linha);
            Clica(s->btRemover);
        }
        EntraVertices({{"20", "60"}, {"0", "60"}});
        ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
        ASSERT_EQ(NumeroItens(s->GridSecao), 4) << "open";
        ASSERT_EQ(Celula(barras, 1, 2), "4");
        ASSERT_EQ(Celula(cabos, 1, 2), "40");

        Pressiona(c.botao);
        ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
        ASSERT_TRUE(c.janela->isVisible());
        ASSERT_EQ(NumeroItens(s->GridSecao), 5);
        EXPECT_EQ(Linha(s->GridSecao, 5), (QStringList{"0", "0"}));
        for (const QTableWidget* g : {barras, cabos}) {
            ASSERT_GT(NumeroItens(g), 0);
            for (int r = 1; r <= NumeroItens(g); ++r)
                EXPECT_DOUBLE_EQ(Valor(Celula(g, r, 2)), 60 - Valor(Celula(g, r, 4))) << g->objectName().toStdString();
        }
        EXPECT_EQ(programa.preparado.secao, TextosGrade(s->GridSecao));
        EXPECT_EQ(contexto.TextosBarras(), TextosGrade(barras));
        EXPECT_EQ(contexto.TextosCabos(), TextosGrade(cabos));

        const kodravin::GradeTextos preparadas = contexto.TextosBarras();
        programa.Form3->Mostra();
        InsereBarras("1", "10", "0", "30");
        ASSERT_EQ(TextosGrade(barras).size(), preparadas.size() + 1);
        EXPECT_EQ(contexto.TextosBarras(), preparadas);
        Pressiona(c.botao);
        EXPECT_EQ(contexto.TextosBarras(), TextosGrade(barras));
        c.janela->Fecha();
    }
}

// The general method at 100 kN, then the standard-column method at 5000 kN
// failing: what the window shows is what a fresh window shows after the same
// failing run, nothing of the 100 kN column.
TEST_F(ResultadosAtuais, AFailedRunLeavesNothingOfAnEarlierOne)
{
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& f = *programa.Form12;
    const auto linhas = [&f] {
        QStringList l;
        for (int r = 0; r < f.GridRelatorio->rowCount(); ++r) l << f.GridRelatorio->item(r, 1)->text();
        return l;
    };
    Digita(f.txtNormal, "100");
    QTest::mouseClick(f.btMetodoGeral, Qt::LeftButton);
    ASSERT_GT(f.Serie3->count(), 0);
    const QStringList geral = linhas();

    avisos.clear();
    Digita(f.txtNormal, "5000");
    QTest::mouseClick(f.btMetodoPilarPadrao, Qt::LeftButton);
    ASSERT_FALSE(avisos.isEmpty()) << "5000 kN is beyond the section";
    const QStringList depois = linhas();
    const int curva = f.Serie3->count();
    EXPECT_NE(depois, geral);

    Pressiona(programa.Form1->btEstabilidadeLocal);
    QTest::mouseClick(f.btMetodoPilarPadrao, Qt::LeftButton);
    EXPECT_EQ(linhas(), depois);
    EXPECT_EQ(f.Serie3->count(), curva);
}

// While the general method runs, events are processed between its increments,
// the inputs that change the state are blocked as during a diagram, and the
// busy cursor shows; afterwards all is as before.
TEST_F(ResultadosAtuais, TheGeneralMethodKeepsTheWindowsPaintedAndTheInputsBlocked)
{
    Pressiona(programa.Form1->btEstabilidadeLocal);
    TForm12& f = *programa.Form12;
    Digita(f.txtNIncr, "3");
    Digita(f.txtNn, "12");
    Digita(f.txtNormal, "300");
    // Events run after every line, however short the work between them.
    programa.Form9->IntervaloEventos = 0;
    int duranteExecucao = 0, bloqueadas = 0, ocupado = 0;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (!programa.emExecucao) return;
        ++duranteExecucao;
        if (!programa.Form1->isEnabled() && !f.isEnabled() && !programa.Form5->isEnabled()) ++bloqueadas;
        if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor) ++ocupado;
        // A second press meanwhile starts nothing.
        f.btMetodoGeralClick();
    });
    relogio.start();
    const int linhas = programa.Form9->Memo1->blockCount();
    QTest::mouseClick(f.btMetodoGeral, Qt::LeftButton);
    relogio.stop();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    // Events ran at least once per increment, and every time blocked and busy.
    EXPECT_GE(duranteExecucao, 3);
    EXPECT_EQ(bloqueadas, duranteExecucao);
    EXPECT_EQ(ocupado, duranteExecucao);
    // Each increment wrote its progress line, once.
    const QString relatorio = programa.Form9->Memo1->toPlainText();
    for (const char* passo : {"     1) Normal: 100 kN", "     2) Normal: 200 kN", "     3) Normal: 300 kN"})
        EXPECT_EQ(relatorio.count(passo), 1) << passo;
    EXPECT_GT(programa.Form9->Memo1->blockCount(), linhas);
    EXPECT_FALSE(programa.emExecucao);
    EXPECT_TRUE(programa.Form1->isEnabled());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ResultadosAtuais, ARefusedEntryLeavesTheEditsAgreeingWithTheDesignValues)
{
    TForm5& c = *programa.Form5;
    ASSERT_TRUE(c.DerivaConcreto());
    const QString fcd = c.txtFcd->text();
    DigitaESai(c.txtFck, "120");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(c.txtFck->text(), "30") << "the accepted fck is back beside its fcd";
    EXPECT_EQ(c.txtFcd->text(), fcd);
    DigitaESai(c.txtFck, "abc");
    EXPECT_EQ(c.txtFck->text(), "30");

    // A count below one shows no negative area or force before the insertion refuses it.
    TForm4& a = *programa.Form4;
    a.Mostra();
    a.cmbDiametroAp->setCurrentIndex(12); // 12.7
    Digita(a.txtNbAtiva, "2");
    const QString area = a.txtAp->text(), forca = a.txtPinf->text();
    Digita(a.txtNbAtiva, "-2");
    EXPECT_EQ(a.txtAp->text(), area);
    EXPECT_EQ(a.txtPinf->text(), forca);
    TForm3& p = *programa.Form3;
    Digita(p.txtNbPassiva, "-3");
    EXPECT_FALSE(p.txtAs->text().startsWith('-')) << p.txtAs->text().toStdString();
}

} // namespace

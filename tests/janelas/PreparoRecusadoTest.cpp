// What the windows show after an entry or a preparation is refused: the texts
// in force, no result of earlier data, one message per mistake; and the pairs
// of values that may be typed in either order.
#include "ProjetoUsuario.h"

#include "ProjetoTeste.h"
#include "janelas/analises/VistaSecao.h"
#include "janelas/secao/AAtiva.h"
#include "janelas/secao/APassiva.h"
#include "janelas/secao/Concreto.h"
#include "janelas/secao/SecaoHomogeneizada.h"
#include "janelas/secao/SecaoTransversal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>

#include <cmath>

namespace {

class PreparoRecusado : public ProjetoTest {
protected:
    void AbreBom()
    {
        Abre(Grava("bom.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50())));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    }
    // Every box shown so far, errors and warnings alike.
    QStringList Caixas() const { return erros + avisos; }
    QString Memo() const { return programa.Form9->Memo1->toPlainText(); }

    // The 20 × 50 rectangle of the open project, (0,0) (20,0) (20,50) (0,50)
    // closed by (0,0), made a bow-tie: (20,50) moved after (0,50), so that the
    // edges (20,0)–(0,50) and (20,50)–(0,0) cross.
    void GravataBorboleta()
    {
        TForm2* s = programa.Form2;
        s->Mostra();
        ClicaLinha(s->GridSecao, 3);
        Clica(s->btRemover);
        ClicaLinha(s->GridSecao, 4);
        Digita(s->txtPontoX, "20");
        Digita(s->txtPontoY, "50");
        Clica(s->btInserir);
    }
    void RetanguloDeNovo()
    {
        TForm2* s = programa.Form2;
        ClicaLinha(s->GridSecao, 4);
        Clica(s->btRemover);
        ClicaLinha(s->GridSecao, 3);
        Digita(s->txtPontoX, "20");
        Digita(s->txtPontoY, "50");
        Clica(s->btInserir);
    }
};

// A prestressing bar steel (fpyk 950, fptk 1050) typed fptk first, and the
// other pairs typed against the order: each value is taken on leaving its
// edit, the law once both are in order; the design values by hand.
TEST_F(PreparoRecusado, PairsTypedInEitherOrderAreTaken)
{
    AbreBom();
    TForm4* a = programa.Form4;
    // What the window derived; the analysis state is the preparation's.
    const kodravin::PropriedadesMateriais& m = a->Derivados();

    DigitaESai(a->txtFptk, "1050"); // below fpyk 1710 for now
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_EQ(a->txtFptk->text(), "1050");
    EXPECT_EQ(a->txtFptd->text(), D("913.04")); // 1050/1.15
    DigitaESai(a->txtFpyk, "950");
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(m.FPTD, 1050 / 1.15 / 10);
    EXPECT_DOUBLE_EQ(m.FPYD, 950 / 1.15 / 10);
    EXPECT_DOUBLE_EQ(m.EPYD, 950 / 1.15 / 200000); // 4.13 ‰
    EXPECT_EQ(a->txtFpyd->text(), D("826.09"));
    EXPECT_EQ(a->txtEpyd->text(), D("4.13"));

    // εpud 3 ‰ below εpyd 4.13 ‰, then Ep 400000 halves εpyd to 2.07 ‰.
    DigitaESai(a->txtEpud, "3");
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(m.EPUD, 0.035);
    DigitaESai(a->txtEp, "400000");
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(m.EPUD, 0.003);
    EXPECT_DOUBLE_EQ(m.EPYD, 950 / 1.15 / 400000);

    // The concrete by hand: εc2 4 ‰ beyond εcu 3.5 ‰, then εcu 5 ‰.
    TForm5* c = programa.Form5;
    Clica(c->chkNBR6118);
    ASSERT_FALSE(c->chkNBR6118->isChecked());
    DigitaESai(c->txtEmax, "4");
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    Digita(c->txtEu, "5");

    Clica(programa.Form1->btMomentoNormal);
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(programa.Form8->isVisible());
    const kodravin::PropriedadesMateriais& preparados = programa.estado.materiais;
    EXPECT_DOUBLE_EQ(preparados.EMAX, -0.004);
    EXPECT_DOUBLE_EQ(preparados.EU, -0.005);
    EXPECT_DOUBLE_EQ(preparados.FPYD, 950 / 1.15 / 10);
    EXPECT_DOUBLE_EQ(preparados.EPUD, 0.003);
}

// A pair still out of order never reaches an analysis nor a file: where both
// values are used it is refused once, with both fields named, and the texts
// typed stay for the user to mend.
TEST_F(PreparoRecusado, PairOutOfOrderIsRefusedWhereBothAreUsed)
{
    AbreBom();
    SalvaComo(Caminho("p.KODR"));
    const std::string salvo = Conteudo(Caminho("p.KODR"));
    const kodravin::PropriedadesMateriais antes = programa.estado.materiais;
    TForm4* a = programa.Form4;
    DigitaESai(a->txtFptk, "1500");
    ASSERT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();

    programa.Form1->Salvar->trigger();
    ASSERT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(avisos[0].contains("fptk") && avisos[0].contains("fpyk")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("não foi salvo")) << avisos[0].toStdString();
    EXPECT_EQ(Conteudo(Caminho("p.KODR")), salvo);
    EXPECT_EQ(a->txtFptk->text(), "1500");

    avisos.clear();
    Clica(programa.Form1->btMomentoNormal);
    ASSERT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(avisos[0].contains("fptk") && avisos[0].contains("fpyk")) << avisos[0].toStdString();
    EXPECT_FALSE(programa.Form8->isVisible());
    EXPECT_EQ(programa.estado.materiais.FPTD, antes.FPTD);
    EXPECT_EQ(a->txtFptk->text(), "1500");
}

// A refused group count shows again the count whose area stands beside it.
TEST_F(PreparoRecusado, RefusedCountShowsTheCountInForce)
{
    AbreBom();
    TForm3* p = programa.Form3;
    p->Mostra();
    p->cmbDiametroAs->setCurrentIndex(4); // "10.0"
    Digita(p->txtNbPassiva, "3");
    EXPECT_EQ(p->txtAs->text(), D("2.3562")); // 3·π·1²/4
    Digita(p->txtPontoXAs, "4");
    Digita(p->txtSAs, "6");
    Digita(p->txtPontoYAs, "25");
    const int itens = NumeroItens(p->GridAs);
    // Typed key by key, "2.5" passes through "2" and "1001" through "100":
    // the area beside the count is that of the last whole count typed.
    const struct {
        const char *ruim, *contagem, *area;
    } casos[] = {{"-2", "3", "2.3562"}, {"2.5", "2", "1.5708"}, {"1001", "100", "78.5398"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruim);
        Digita(p->txtNbPassiva, "3");
        erros.clear();
        avisos.clear();
        Digita(p->txtNbPassiva, c.ruim);
        Clica(p->btInserirArmadura);
        EXPECT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
        EXPECT_EQ(p->txtNbPassiva->text(), c.contagem);
        EXPECT_EQ(p->txtAs->text(), D(c.area));
        EXPECT_EQ(NumeroItens(p->GridAs), itens);
    }

    TForm4* a = programa.Form4;
    a->Mostra();
    a->cmbDiametroAp->setCurrentIndex(12); // "12.7", 0.987 cm² each
    Digita(a->txtNbAtiva, "2");
    EXPECT_EQ(a->txtAp->text(), D("1.974"));
    Digita(a->txtPontoXAp, "6");
    Digita(a->txtSAp, "8");
    Digita(a->txtPontoYAp, "25");
    Digita(a->txtPinf, "200");
    for (const char* ruim : {"0", "x"}) {
        SCOPED_TRACE(ruim);
        erros.clear();
        avisos.clear();
        Digita(a->txtNbAtiva, ruim);
        Digita(a->txtPinf, "200");
        Clica(a->btInserirArmaduraA);
        EXPECT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
        EXPECT_EQ(a->txtNbAtiva->text(), "2");
        EXPECT_EQ(a->txtAp->text(), D("1.974"));
        EXPECT_EQ(NumeroItens(a->GridAp), 0);
    }
}

// With the moment-normal and moment-curvature windows open, a section made a
// bow-tie: the refusal empties both windows, the report says why, and their
// evaluations run nothing until a preparation succeeds again.
TEST_F(PreparoRecusado, OpenAnalysisWindowsKeepNothingOfTheEarlierData)
{
    AbreBom();
    TForm8* mn = programa.Form8;
    TForm11* mk = programa.Form11;
    const QString legendaMx = mn->txtMx->text();
    Clica(programa.Form1->btMomentoNormal);
    Clica(programa.Form1->btMomentoCurvatura);
    ASSERT_TRUE(mn->isVisible() && mk->isVisible());
    ASSERT_GT(mn->Serie1->count(), 0);
    ASSERT_GT(mk->Serie1->count(), 0);
    ASSERT_NE(mn->txtMx->text(), legendaMx);
    ASSERT_NE(Celula(mn->GridDefAcoP, 1, 1), "");
    ASSERT_GT(mn->Chart1->Secao()->count(), 0);
    ASSERT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();

    GravataBorboleta();
    Clica(programa.Form1->btMomentoNormal);
    ASSERT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(avisos[0].contains("se cruzam")) << avisos[0].toStdString();
    for (const QLineSeries* s : {mn->Serie1, mn->Serie2, mk->Serie1, mk->Serie2, mk->Serie3})
        EXPECT_EQ(s->count(), 0) << s->objectName().toStdString();
    EXPECT_EQ(mn->txtMx->text(), legendaMx);
    EXPECT_EQ(Celula(mn->GridDefAcoP, 1, 1), "");
    EXPECT_EQ(Celula(mk->GridDefAcoP, 1, 1), "");
    for (const VistaSecao* v : {mn->Chart1, mk->Chart1}) {
        EXPECT_EQ(v->Secao()->count(), 0);
        EXPECT_EQ(v->LinhaNeutra()->count(), 0);
    }
    EXPECT_TRUE(Memo().contains("recusada")) << Memo().toStdString();
    EXPECT_TRUE(Memo().split('\n').last().contains("se cruzam")) << Memo().toStdString();

    // ">>" of each window: one warning, nothing computed or logged.
    const QString memo = Memo();
    avisos.clear();
    Clica(mn->btMomentoNormal);
    Digita(mk->txtK, "1");
    Clica(mk->btCurvatura);
    EXPECT_EQ(avisos.size(), 2) << avisos.join('\n').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Memo(), memo);
    EXPECT_EQ(mn->Serie2->count(), 0);
    EXPECT_EQ(mk->Serie3->count(), 0);
    EXPECT_EQ(mn->txtMx->text(), legendaMx);

    // The section mended: the next preparation runs the analysis again.
    avisos.clear();
    RetanguloDeNovo();
    Clica(programa.Form1->btMomentoNormal);
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_GT(mn->Serie1->count(), 0);
    Clica(mn->btMomentoNormal);
    EXPECT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();
    EXPECT_EQ(mn->Serie2->count(), 2);
    EXPECT_NE(mn->txtMx->text(), legendaMx);
}

// The homogenized section stays on view while what it shows is unchanged,
// and closes when a derivation changes a modulus of its ratios.
TEST_F(PreparoRecusado, HomogenizedSectionClosesOnlyWhenItsDataChange)
{
    AbreBom();
    TForm6* h = programa.Form6;
    Clica(programa.Form1->btCalcularSecaoH);
    ASSERT_TRUE(h->isVisible());
    const QString area = h->txtAhI->text();
    for (QPushButton* b : {programa.Form1->btMomentoNormal, programa.Form1->btCalcularSecaoH,
                           programa.Form1->btMomentoCurvatura}) {
        Clica(b);
        EXPECT_TRUE(h->isVisible()) << b->objectName().toStdString();
    }
    // fck left as it was, and γc, which no ratio reads.
    DigitaESai(programa.Form5->txtFck, "30");
    Digita(programa.Form5->txtGamac, "1.5");
    Clica(programa.Form1->btMomentoNormal);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->txtAhI->text(), area);
    ASSERT_TRUE(Caixas().isEmpty()) << Caixas().join('\n').toStdString();

    // Es 200000 instead of 210000: the ratio changes, the window goes.
    DigitaESai(programa.Form3->txtEs, "200000");
    EXPECT_FALSE(h->isVisible());
    Clica(programa.Form1->btCalcularSecaoH);
    ASSERT_TRUE(h->isVisible());
    DigitaESai(programa.Form5->txtFck, "40");
    EXPECT_FALSE(h->isVisible());
}

// One mistake, one box: fck "abc" then "Salvar", and the edit finished after
// it, as when the box takes the focus; a node count "10.5" left, then the
// general method's button.
TEST_F(PreparoRecusado, OneMistakeOneBox)
{
    AbreBom();
    TForm5* c = programa.Form5;
    escolhaSalvar = Caminho("p.KODR");
    Digita(c->txtFck, "abc");
    programa.Form1->Salvar->trigger();
    emit c->txtFck->editingFinished();
    ASSERT_EQ(Caixas().size(), 1) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(Caixas()[0].startsWith("fck (MPa): \"abc\"")) << Caixas()[0].toStdString();
    EXPECT_FALSE(QFile::exists(Caminho("p.KODR")));
    EXPECT_EQ(c->txtFck->text(), "30");

    erros.clear();
    avisos.clear();
    Clica(programa.Form1->btEstabilidadeLocal);
    TForm12* f = programa.Form12;
    ASSERT_TRUE(f->isVisible());
    QLineEdit* nos = f->findChild<QLineEdit*>("txtNn");
    DigitaESai(nos, "10.5");
    Clica(f->btMetodoGeral);
    QStringList sobreNos;
    for (const QString& caixa : Caixas())
        if (caixa.contains("nós")) sobreNos << caixa;
    ASSERT_EQ(sobreNos.size(), 1) << Caixas().join('\n').toStdString();
    EXPECT_TRUE(sobreNos[0].contains("Nº de nós")) << sobreNos[0].toStdString();
    EXPECT_EQ(nos->text(), "10");
}

} // namespace

// The bad entries of a project refused in the windows, as the user meets them:
// opening a file that holds one, or typing one. Each refusal is a warning box
// and leaves the screen and the analysis state as they were.
#include "ProjetoUsuario.h"

#include "EntradasRuins.h"
#include "ProjetoTeste.h"
#include "app/Configuracoes.h"
#include "janelas/secao/AAtiva.h"
#include "janelas/secao/APassiva.h"
#include "janelas/secao/Concreto.h"
#include "janelas/secao/SecaoTransversal.h"

#include <QRadioButton>

#include <array>
#include <cstring>

namespace {

using kodravin::teste::Etapa;

bool Iguais(const kodravin::PropriedadesMateriais& a, const kodravin::PropriedadesMateriais& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0; // doubles only
}

class EntradasRecusadas : public ProjetoTest {
public:
    // For the cases of the tables, which act through a reference to the fixture.
    using ProgramaTest::Clica;
    using ProgramaTest::ClicaLinha;
    using ProgramaTest::Digita;
    using ProgramaTest::DigitaESai;
    using ProgramaTest::programa;
    using ProjetoTest::Outro;
    using ProjetoTest::Sep;

    // Nº 2 from X 1e308 every 1e308 cm at Y 5, inserted.
    void Grupo(std::array<QLineEdit*, 4> edits, QPushButton* inserir)
    {
        const char* textos[] = {"2", "1e308", "1e308", "5"};
        for (std::size_t i = 0; i < edits.size(); ++i) Digita(edits[i], textos[i]);
        Clica(inserir);
    }

protected:
    void AbreBom()
    {
        Abre(Grava("bom.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50())));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    }
};

TEST_F(EntradasRecusadas, AFileWithABadEntryIsNotOpenedOrNotAnalysed)
{
    for (const kodravin::teste::EntradaRuim& c : kodravin::teste::EntradasRuins()) {
        SCOPED_TRACE(c.caso);
        AbreBom();
        const Tela antes = Agora();
        const kodravin::EstadoAnalise estado = programa.estado;
        kodravin::DadosProjeto d = kodravin::teste::ProjetoPilar20x50();
        c.muda(d);
        const QString ruim = Grava("ruim.KODR", kodravin::EscreveProjeto(d));
        Abre(ruim);
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        if (c.etapa == Etapa::Abertura) {
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos[0].contains(QString::fromStdString(c.mensagem))) << avisos[0].toStdString();
            EXPECT_TRUE(avisos[0].contains(ruim)) << avisos[0].toStdString();
            EXPECT_TRUE(Agora() == antes);
            EXPECT_EQ(programa.estado.modelo.SECAOT, estado.modelo.SECAOT);
            EXPECT_TRUE(Iguais(programa.estado.materiais, estado.materiais));
        } else {
            ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
            const kodravin::ModeloSecao modelo = programa.estado.modelo;
            for (QPushButton* b : {programa.Form1->btMomentoNormal, programa.Form1->btCalcularSecaoH}) {
                avisos.clear();
                Clica(b);
                ASSERT_EQ(avisos.size(), 1);
                EXPECT_TRUE(avisos[0].contains(QString::fromStdString(c.mensagem))) << avisos[0].toStdString();
                EXPECT_FALSE(programa.Form8->isVisible());
                EXPECT_FALSE(programa.Form6->isVisible());
                EXPECT_EQ(programa.estado.modelo.PASSIVA, modelo.PASSIVA);
                EXPECT_EQ(programa.estado.modelo.ATIVA, modelo.ATIVA);
            }
        }
        avisos.clear();
    }
}

// Typed entries: each is refused with its warning and changes neither the
// design values, nor the model, nor the grids.
TEST_F(EntradasRecusadas, TypedEntriesAreRefusedAndChangeNothing)
{
    const struct {
        const char* caso;
        void (*digita)(EntradasRecusadas&);
        QString mensagem;
    } casos[] = {
        // γc has no exit handler: the next derivation, an analysis button's, reads it.
        {"γc 1e-300",
         [](EntradasRecusadas& t) {
             t.Digita(t.programa.Form5->txtGamac, "1e-300");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         "O coeficiente γc deve estar entre 1 e 3!"},
        {"Es 2.1e11 MPa", [](EntradasRecusadas& t) { t.DigitaESai(t.programa.Form3->txtEs, "2.1e11"); },
         "O módulo Es deve estar entre 10000 e 1000000 MPa!"},
        // A pair is checked where both values are used: the analysis button.
        {"fptk below fpyk",
         [](EntradasRecusadas& t) {
             t.DigitaESai(t.programa.Form4->txtFptk, "1500");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         "A resistência fptk não pode ser menor que fpyk!"},
        // εpyd = 1710/1.15/200000 = 7.43 ‰
        {"εpud below εpyd",
         [](EntradasRecusadas& t) {
             t.DigitaESai(t.programa.Form4->txtEpud, "7");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         "A deformação εpud deve ser maior que εpyd = fpyd/Ep = " + D("7.43") + " ‰!"},
        {"β 1.5 of the double parabola",
         [](EntradasRecusadas& t) {
             t.Clica(t.programa.Form5->rbtPD);
             t.Digita(t.programa.Form5->txtBeta, "1" + t.Outro() + "5");
             t.DigitaESai(t.programa.Form5->txtFck, "30");
         },
         "O coeficiente β deve estar entre 0 e 1!"},
        // Nº 2, X 1e308, s 1e308: the second bar, or tendon, would stand at +Inf.
        {"a group reaching infinity",
         [](EntradasRecusadas& t) {
             TForm3* p = t.programa.Form3;
             t.Grupo({p->txtNbPassiva, p->txtPontoXAs, p->txtSAs, p->txtPontoYAs}, p->btInserirArmadura);
         },
         "não seria um número finito"},
        {"tendons reaching infinity",
         [](EntradasRecusadas& t) {
             TForm4* a = t.programa.Form4;
             t.Digita(a->txtPinf, "100");
             t.Grupo({a->txtNbAtiva, a->txtPontoXAp, a->txtSAp, a->txtPontoYAp}, a->btInserirArmaduraA);
         },
         "não seria um número finito"},
        // (0,25) typed before the third vertex of the closed 20 × 50 rectangle: it lies on the
        // left edge, so the edges (20,0)–(0,25) and (0,50)–(0,0) touch there.
        {"a vertex on another edge",
         [](EntradasRecusadas& t) {
             TForm2* s = t.programa.Form2;
             s->Mostra();
             t.ClicaLinha(s->GridSecao, 3);
             t.Digita(s->txtPontoX, "0");
             t.Digita(s->txtPontoY, "25");
             t.Clica(s->btInserir);
             t.Clica(s->btCalcularSecao);
         },
         "As arestas do ponto 2 ao ponto 3 e do ponto 5 ao ponto 1 da seção se cruzam"},
        {"tolerance 0.5",
         [](EntradasRecusadas& t) {
             t.Digita(t.programa.Form7->txtTolerancia, "0" + t.Sep() + "5");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         "A tolerância para os cálculos deve ser maior que 0 e no máximo " + D("0.01") + "."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbreBom();
        const kodravin::EstadoAnalise estado = programa.estado;
        const QList<QStringList> barras = Linhas(programa.Form3->GridAs), cabos = Linhas(programa.Form4->GridAp);
        c.digita(*this);
        ASSERT_EQ(avisos.size(), 1) << avisos.join('\n').toStdString();
        EXPECT_TRUE(avisos[0].contains(c.mensagem)) << avisos[0].toStdString();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_TRUE(Iguais(programa.estado.materiais, estado.materiais));
        EXPECT_EQ(programa.estado.modelo.SECAOT, estado.modelo.SECAOT);
        EXPECT_NE(programa.estado.parametros.TOLERANCIA, 0.5);
        EXPECT_EQ(programa.Form2->txtAb->text(), "1000");
        EXPECT_EQ(Linhas(programa.Form3->GridAs), barras);
        EXPECT_EQ(Linhas(programa.Form4->GridAp), cabos);
        EXPECT_FALSE(programa.Form8->isVisible());
        // Back to sound values for the next case.
        programa.Form5->txtGamac->setText("1.4");
        programa.Form3->txtEs->setText("210000");
        programa.Form4->txtFptk->setText("1900");
        programa.Form4->txtEpud->setText("35");
        programa.Form5->txtBeta->setText("0.37");
        programa.Form7->txtTolerancia->setText("0.00001");
        Clica(programa.Form5->rbtP);
        avisos.clear();
    }
}

// A number whose 15-digit text would not read back is refused as it is typed,
// quoting what was typed, and nothing goes into the grids: the largest double
// would be shown as 1.79769313486232E308, past it.
TEST_F(EntradasRecusadas, TypedNumbersThatWouldNotReadBackAreRefused)
{
    AbreBom();
    TForm2* s = programa.Form2;
    TForm3* p = programa.Form3;
    const QList<QStringList> secao = Linhas(s->GridSecao), barras = Linhas(p->GridAs);
    s->Mostra();
    Digita(s->txtPontoX, "1.7976931348623157e308");
    Digita(s->txtPontoY, "0");
    Clica(s->btInserir);
    p->Mostra();
    Digita(p->txtNbPassiva, "1");
    Digita(p->txtPontoXAs, "10");
    Digita(p->txtSAs, "0");
    Digita(p->txtPontoYAs, "-1" + Outro() + "7976931348623157E308");
    Clica(p->btInserirArmadura);
    ASSERT_EQ(erros.size(), 2) << erros.join('\n').toStdString();
    const QString resto = " é grande demais: com os 15 algarismos com que o programa mostra e grava os números, seria \"";
    // Each named by its field.
    EXPECT_TRUE(erros[0].startsWith("X: \"1.7976931348623157e308\"" + resto + D("1.79769313486232") + "E308\""))
        << erros[0].toStdString();
    EXPECT_TRUE(erros[1].startsWith("Y (cm): \"-1" + Outro() + "7976931348623157E308\"" + resto + "-" +
                                    D("1.79769313486232")))
        << erros[1].toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_EQ(Linhas(s->GridSecao), secao);
    EXPECT_EQ(Linhas(p->GridAs), barras);
}

// Every mistake is named in its box by the field the user reads beside the
// edit: an empty entry the action needs (a warning), a text that is no number
// (the error box). Nothing on screen or in the state changes, but the
// material edit left empty, which goes back to the text its design values
// came from.
TEST_F(EntradasRecusadas, EveryMistakeNamesItsField)
{
    using T = EntradasRecusadas;
    // Nº, X, s and Y of a group of bars, then "Inserir".
    static const auto barras = [](T& t, const char* n, const char* x, const char* s, const char* y) {
        TForm3* p = t.programa.Form3;
        t.Digita(p->txtNbPassiva, n);
        t.Digita(p->txtPontoXAs, x);
        t.Digita(p->txtSAs, s);
        t.Digita(p->txtPontoYAs, y);
        t.Clica(p->btInserirArmadura);
    };
    // One tendon at (10, 25) with the force typed after the count's estimate.
    static const auto cabo = [](T& t, const char* pinf) {
        TForm4* a = t.programa.Form4;
        t.Digita(a->txtNbAtiva, "1");
        t.Digita(a->txtPontoXAp, "10");
        t.Digita(a->txtSAp, "");
        t.Digita(a->txtPontoYAp, "25");
        t.Digita(a->txtPinf, pinf);
        t.Clica(a->btInserirArmaduraA);
    };
    static const auto ponto = [](T& t, const char* x, const char* y) {
        TForm2* s = t.programa.Form2;
        t.Digita(s->txtPontoX, x);
        t.Digita(s->txtPontoY, y);
        t.Clica(s->btInserir);
    };
    const QString nada = ": nenhuma armadura foi inserida.   ";
    const struct {
        const char* caso;
        void (*digita)(T&);
        bool conversao; // the error box, else a warning
        QString mensagem;
        // An edit whose text is checked afterwards, and that text.
        QLineEdit* (*edit)(T&) = nullptr;
        QString texto = {};
    } casos[] = {
        {"two bars without spacing", [](T& t) { barras(t, "2", "4", "", "30"); }, false,
         "   Falta o valor de s (cm)" + nada},
        {"a bar without its point", [](T& t) { barras(t, "1", "", "", ""); }, false,
         "   Faltam os valores de X (cm) e Y (cm)" + nada},
        {"bars without their count", [](T& t) { barras(t, "", "4", "5", "30"); }, false,
         "   Falta o valor de Nº de barras" + nada},
        {"a bar by area without its area",
         [](T& t) {
             t.programa.Form3->cmbDiametroAs->setCurrentIndex(11); // "A.Q."
             t.Digita(t.programa.Form3->txtAs, "");
             barras(t, "1", "4", "", "30");
         },
         false, "   Falta o valor de As (cm²)" + nada},
        {"spacing of letters", [](T& t) { barras(t, "2", "4", "abc", "30"); }, true,
         "s (cm): \"abc\" não é um número válido"},
        {"bar X with a letter O", [](T& t) { barras(t, "1", "1O", "", "30"); }, true,
         "X (cm): \"1O\" não é um número válido"},
        {"a tendon without its force", [](T& t) { cabo(t, ""); }, false, "   Falta o valor de P∞ (kN)" + nada},
        {"a force of letters", [](T& t) { cabo(t, "cem"); }, true, "P∞ (kN): \"cem\" não é um número válido"},
        {"vertex X with a letter O", [](T& t) { ponto(t, "1O", "5"); }, true, "X: \"1O\" não é um número válido"},
        {"a vertex without Y", [](T& t) { ponto(t, "5", ""); }, false,
         "   Falta o valor de Y: o ponto não foi inserido.   "},
        {"the angle of the rotation",
         [](T& t) {
             t.Digita(t.programa.Form1->txtGiro, "noventa");
             t.Clica(t.programa.Form1->btRotacao);
         },
         true, "Rotacionar Seção: \"noventa\" não é um número válido"},
        {"the number of points",
         [](T& t) {
             t.Digita(t.programa.Form7->txtNPontos, "vinte");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         true, "Nº de pontos dos diagramas: \"vinte\" não é um número inteiro válido"},
        // fcd stays 30/1.4 = 21.43 beside the fck it came from.
        {"fck left empty", [](T& t) { t.DigitaESai(t.programa.Form5->txtFck, ""); }, false,
         "   Falta o valor de fck (MPa): o valor anterior foi mantido.   ", [](T& t) { return t.programa.Form5->txtFck; },
         "30"},
        {"fyk left empty", [](T& t) { t.DigitaESai(t.programa.Form3->txtFyk, ""); }, false,
         "   Falta o valor de fyk (MPa): o valor anterior foi mantido.   ",
         [](T& t) { return t.programa.Form3->txtFyk; }, "500"},
        // γc has no exit handler: the analysis button meets it, and blames it alone.
        {"γc empty at the analysis button",
         [](T& t) {
             t.Digita(t.programa.Form5->txtGamac, "");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         false, "   Falta o valor de γc do concreto: a análise não foi iniciada.   ",
         [](T& t) { return t.programa.Form5->txtGamac; }, ""},
        {"fck of letters at the analysis button",
         [](T& t) {
             t.Digita(t.programa.Form5->txtFck, "abc");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         true, "fck (MPa): \"abc\" não é um número válido"},
        {"γc of letters at the analysis button",
         [](T& t) {
             t.Digita(t.programa.Form5->txtGamac, "1" + t.Sep() + "4x");
             t.Clica(t.programa.Form1->btMomentoNormal);
         },
         // the text as the last attempt read it, with its comma made a point
         true, "γc: \"1.4x\" não é um número válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbreBom();
        ASSERT_EQ(programa.Form5->txtFcd->text(), D("21.43"));
        const kodravin::EstadoAnalise estado = programa.estado;
        const QList<QList<QStringList>> grades = {Linhas(programa.Form2->GridSecao), Linhas(programa.Form3->GridAs),
                                                  Linhas(programa.Form4->GridAp)};
        c.digita(*this);
        EXPECT_EQ(c.conversao ? erros : avisos, QStringList{c.mensagem});
        EXPECT_TRUE((c.conversao ? avisos : erros).isEmpty()) << (c.conversao ? avisos : erros).join('|').toStdString();
        EXPECT_TRUE(Iguais(programa.estado.materiais, estado.materiais));
        EXPECT_EQ(programa.estado.modelo.SECAOT, estado.modelo.SECAOT);
        EXPECT_EQ((QList<QList<QStringList>>{Linhas(programa.Form2->GridSecao), Linhas(programa.Form3->GridAs),
                                             Linhas(programa.Form4->GridAp)}),
                  grades);
        EXPECT_EQ(programa.Form5->txtFcd->text(), D("21.43"));
        EXPECT_EQ(programa.Form3->txtFyd->text(), D("434.78"));
        EXPECT_FALSE(programa.Form8->isVisible());
        if (c.edit) {
            EXPECT_EQ(c.edit(*this)->text(), c.texto);
        }
        // Back to sound entries for the next case.
        programa.Form7->txtNPontos->setText("20");
        programa.Form1->txtGiro->setText("0");
        programa.Form3->cmbDiametroAs->setCurrentIndex(0);
        erros.clear();
        avisos.clear();
    }
}

// A single bar needs no spacing: Nº 1, Ø 4.2, X "12,5", Y "30" and s empty
// insert one bar, at d = 50 − 30 below the top of the 20 × 50.
TEST_F(EntradasRecusadas, ASingleBarNeedsNoSpacing)
{
    AbreBom();
    TForm3* p = programa.Form3;
    p->cmbDiametroAs->setCurrentIndex(0);
    Digita(p->txtNbPassiva, "1");
    Digita(p->txtPontoXAs, "12,5");
    Digita(p->txtSAs, "");
    Digita(p->txtPontoYAs, "30");
    Clica(p->btInserirArmadura);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    ASSERT_EQ(NumeroItens(p->GridAs), 9);
    // 3.14159·0.42²/4 = 0.13854 cm²
    EXPECT_EQ(Linha(p->GridAs, 9), (QStringList{D("  4.2"), D("0.1385"), "20", D("12.5"), "30"}));
    EXPECT_EQ(programa.Form1->Chart1->Bolhas(programa.Form1->Chart1->AsPassiva()).size(), 9u);
}

} // namespace

// The analysis state belongs to the preparation: what an entry window computes
// on its own (design values, gross properties, a law chosen) is shown by the
// window and never written into the state, and opening a project derives each
// window's values once.
#include "ProjetoUsuario.h"
#include "ProjetoTeste.h"
#include "janelas/secao/AAtiva.h"
#include "janelas/secao/APassiva.h"
#include "janelas/secao/Concreto.h"
#include "janelas/secao/DesenhoLei.h"
#include "janelas/secao/SecaoTransversal.h"

#include <QRadioButton>

#include <cstring>
#include <functional>

namespace {

template <class T> bool MesmosBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Everything of the state a window could have written.
void ConfereIntacto(const kodravin::EstadoAnalise& agora, const kodravin::EstadoAnalise& antes)
{
    EXPECT_EQ(agora.modelo.SECAOT, antes.modelo.SECAOT);
    EXPECT_EQ(agora.modelo.PASSIVA, antes.modelo.PASSIVA);
    EXPECT_EQ(agora.modelo.ATIVA, antes.modelo.ATIVA);
    EXPECT_TRUE(MesmosBytes(agora.brutas, antes.brutas));
    EXPECT_TRUE(MesmosBytes(agora.materiais, antes.materiais));
    EXPECT_TRUE(MesmosBytes(agora.estadioI, antes.estadioI));
    EXPECT_TRUE(MesmosBytes(agora.estadioII, antes.estadioII));
    EXPECT_EQ(agora.leis.compressao, antes.leis.compressao);
    EXPECT_EQ(agora.leis.tracao, antes.leis.tracao);
    EXPECT_EQ(agora.parametros.TOLERANCIA, antes.parametros.TOLERANCIA);
}

class DonoEstado : public ProjetoTest {
public:
    // For the cases of the table, which act through a reference to the fixture.
    using ProgramaTest::Clica;
    using ProgramaTest::ClicaLinha;
    using ProgramaTest::D;
    using ProgramaTest::Digita;
    using ProgramaTest::DigitaESai;
    using ProgramaTest::programa;

protected:
    // The 20 × 50 column with 8 Ø16 (C30, CA-50), opened and prepared by its M-N button.
    void AbrePreparado()
    {
        Abre(Grava("pilar.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50())));
        Clica(programa.Form1->btMomentoNormal);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        ASSERT_TRUE(programa.Form8->isVisible());
    }
};

// Each entry gesture shows its own values and leaves the state of the last
// preparation as it was; the next analysis button prepares the data on screen.
TEST_F(DonoEstado, EntryWindowsLeaveThePreparedStateAlone)
{
    using T = DonoEstado;
    const struct {
        const char* caso;
        std::function<void(T&)> gesto;
        // What the window shows of its own computation, checked by hand.
        std::function<void(T&)> mostra;
        // What the next preparation takes, checked by hand.
        std::function<void(const kodravin::EstadoAnalise&)> preparado;
    } casos[] = {
        {"fck 30 to 40, left with Enter",
         [](T& t) { t.DigitaESai(t.programa.Form5->txtFck, "40"); },
         [](T& t) { EXPECT_EQ(t.programa.Form5->txtFcd->text(), t.D("28.57")); }, // 40/1.4
         [](const kodravin::EstadoAnalise& e) { EXPECT_DOUBLE_EQ(e.materiais.FCD, 40 / 1.4 / 10); }},
        {"fck typed, not yet left",
         [](T& t) { t.Digita(t.programa.Form5->txtFck, "40"); },
         [](T& t) { EXPECT_EQ(t.programa.Form5->txtFcd->text(), t.D("21.43")); }, // still 30/1.4
         [](const kodravin::EstadoAnalise& e) { EXPECT_DOUBLE_EQ(e.materiais.FCD, 40 / 1.4 / 10); }},
        {"fyk 500 to 600",
         [](T& t) { t.DigitaESai(t.programa.Form3->txtFyk, "600"); },
         [](T& t) { EXPECT_EQ(t.programa.Form3->txtFyd->text(), t.D("521.74")); }, // 600/1.15
         [](const kodravin::EstadoAnalise& e) { EXPECT_DOUBLE_EQ(e.materiais.FYD, 600 / 1.15 / 10); }},
        {"γs of the tendons 1.15 to 1.25",
         [](T& t) { t.DigitaESai(t.programa.Form4->txtGamasp, t.D("1.25")); },
         [](T& t) { EXPECT_EQ(t.programa.Form4->txtFpyd->text(), t.D("1368")); }, // 1710/1.25
         [](const kodravin::EstadoAnalise& e) { EXPECT_DOUBLE_EQ(e.materiais.FPYD, 1710 / 1.25 / 10); }},
        {"the parabola-rectangle law",
         [](T& t) { t.Clica(t.programa.Form5->rbtPR); },
         [](T& t) { EXPECT_TRUE(t.programa.Form5->ImgParabolaRetangulo->isVisibleTo(t.programa.Form5)); },
         [](const kodravin::EstadoAnalise& e) {
             EXPECT_EQ(e.leis.compressao, kodravin::LeiCompressao::ParabolaRetangulo);
         }},
        {"the top raised to y = 80, \"Calcular Seção\"",
         [](T& t) {
             TForm2* s = t.programa.Form2;
             s->Mostra();
             for (int vez = 0; vez < 2; ++vez) {
                 t.ClicaLinha(s->GridSecao, 3);
                 t.Clica(s->btRemover);
             }
             for (int linha : {3, 4}) {
                 t.ClicaLinha(s->GridSecao, linha);
                 t.Digita(s->txtPontoX, linha == 3 ? "20" : "0");
                 t.Digita(s->txtPontoY, "80");
                 t.Clica(s->btInserir);
             }
             t.Clica(s->btCalcularSecao);
         },
         [](T& t) {
             EXPECT_EQ(t.programa.Form2->txtAb->text(), "1600"); // 20 × 80
             EXPECT_DOUBLE_EQ(t.programa.Form2->Brutas().YMAX, 80);
         },
         [](const kodravin::EstadoAnalise& e) {
             EXPECT_DOUBLE_EQ(e.brutas.YMAX, 80);
             EXPECT_DOUBLE_EQ(e.brutas.AB, 1600);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbrePreparado();
        const kodravin::EstadoAnalise antes = programa.estado;
        c.gesto(*this);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        c.mostra(*this);
        ConfereIntacto(programa.estado, antes);
        Clica(programa.Form1->btMomentoNormal);
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        c.preparado(programa.estado);
    }
}

// A preparation refused leaves the state of the last one that passed.
TEST_F(DonoEstado, ARefusedPreparationLeavesTheLastState)
{
    AbrePreparado();
    const kodravin::EstadoAnalise antes = programa.estado;
    Digita(programa.Form7->txtTolerancia, "0" + Sep() + "5");
    Clica(programa.Form1->btMomentoNormal);
    ASSERT_EQ(avisos.size(), 1);
    ConfereIntacto(programa.estado, antes);
}

// Opening shows what the opening derived: no window derives its values a
// second time, and the values are the project's, by hand.
TEST_F(DonoEstado, OpeningDerivesEachWindowsValuesOnce)
{
    const int concreto = programa.Form5->Derivacoes(), passiva = programa.Form3->Derivacoes(),
              ativa = programa.Form4->Derivacoes();
    const kodravin::EstadoAnalise antes = programa.estado;
    Abre(Grava("pilar.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50())));
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_EQ(programa.Form5->Derivacoes(), concreto);
    EXPECT_EQ(programa.Form3->Derivacoes(), passiva);
    EXPECT_EQ(programa.Form4->Derivacoes(), ativa);
    EXPECT_EQ(programa.Form5->txtFcd->text(), D("21.43")); // 30/1.4
    EXPECT_EQ(programa.Form3->txtFyd->text(), D("434.78")); // 500/1.15
    EXPECT_EQ(programa.Form2->txtAb->text(), "1000");        // 20 × 50
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().FCD, 30 / 1.4 / 10);
    ConfereIntacto(programa.estado, antes);
    // The window's own derivation still counts once per gesture.
    DigitaESai(programa.Form5->txtFck, "35");
    EXPECT_EQ(programa.Form5->Derivacoes(), concreto + 1);
}

} // namespace

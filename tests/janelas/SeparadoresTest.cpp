// The decimal separator on both kinds of desktop, the program made on each:
// the entries that take either separator, the one that takes only the
// user's, the default texts, and the numbers the program writes and quotes.
#include "ProjetoUsuario.h"

#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"

#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>

#include <optional>

namespace {

class Separadores : public ProjetoTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The windows are made on the desktop they run on.
        local_.emplace(GetParam());
        ProjetoTest::SetUp();
        Abre(Grava("pilar.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50())));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    }
    QStringList Relatorio() const { return programa.Form9->Memo1->toPlainText().split('\n'); }
    // The moment-normal window at one force typed by the user.
    void Normal(const QString& texto)
    {
        TForm8& f = *programa.Form8;
        Digita(f.txtNormal, texto);
        Clica(f.btMomentoNormal);
    }

private:
    std::optional<LocalidadeUsuario> local_;
};

// Every analysis runs from the windows' own default texts ("1.4", "0.00001",
// "0.85" …) whatever the desktop's separator.
TEST_P(Separadores, TheDefaultTextsRunEveryAnalysis)
{
    EXPECT_EQ(Sep(), GetParam() ? "," : ".");
    EXPECT_EQ(programa.Form7->txtTolerancia->text(), D("0.00001"));
    TForm1& m = *programa.Form1;
    Clica(m.btCalcularSecaoH);
    EXPECT_TRUE(programa.Form6->isVisible());
    // Stage I of 20 × 50 with 8 bars of 1.25 cm²: more than the 1000 cm² of concrete.
    EXPECT_GT(Valor(programa.Form6->txtAhI), 1000);
    Clica(m.btMomentoNormal);
    EXPECT_EQ(programa.Form8->Serie1->count(), 21);
    Clica(m.btMomentoXMomentoY);
    EXPECT_EQ(programa.Form10->Serie1->count(), 21);
    Clica(m.btMomentoCurvatura);
    EXPECT_GT(programa.Form11->Serie1->count(), 0);
    Clica(m.btEstabilidadeLocal);
    TForm12& est = *programa.Form12;
    ASSERT_TRUE(est.isVisible());
    Clica(est.btMetodoPilarPadrao);
    Clica(est.btMetodoGeral);
    EXPECT_GT(est.Serie1->count(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
}

// The force of the moment-normal window is read in the user's form only; the
// refusal is the conversion message and nothing is computed.
TEST_P(Separadores, TheNormalForceTakesOnlyTheUsersSeparator)
{
    Clica(programa.Form1->btMomentoNormal);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    const int antes = static_cast<int>(Relatorio().size());
    Normal("500" + Sep() + "5");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Relatorio().value(antes), QString::number(antes) + "     Início do Processamento da Normal: " + D("500.5") +
                                            " kN   ");
    ASSERT_EQ(programa.Form8->Serie2->count(), 2);
    EXPECT_EQ(programa.Form8->Serie2->at(0).x(), 500.5);

    const QStringList relatorio = Relatorio();
    const QString mx = programa.Form8->findChild<QLabel*>("txtMx")->text();
    Normal("500" + Outro() + "5");
    EXPECT_EQ(erros, QStringList{"Força Normal: \"500" + Outro() + "5\" não é um número válido"});
    EXPECT_EQ(Relatorio(), relatorio);
    EXPECT_EQ(programa.Form8->findChild<QLabel*>("txtMx")->text(), mx);
    EXPECT_EQ(programa.Form8->Serie2->at(0).x(), 500.5);
}

// The entries read with either separator: the same number from "1,4" and
// "1.4", in the settings, the materials, the angle and the curvature.
TEST_P(Separadores, EitherSeparatorInTheOtherEntries)
{
    TForm5& c = *programa.Form5;
    for (const char* gama : {"1,5", "1.5"}) {
        // The design values are derived on leaving fck.
        Digita(c.txtGamac, gama);
        DigitaESai(c.txtFck, "30");
        EXPECT_DOUBLE_EQ(programa.Form5->Derivados().FCD, 30.0 / 1.5 / 10) << gama;
    }
    for (const char* tolerancia : {"0,0001", "0.0001"}) {
        Digita(programa.Form7->txtTolerancia, tolerancia);
        Clica(programa.Form1->btMomentoNormal);
        EXPECT_DOUBLE_EQ(programa.estado.parametros.TOLERANCIA, 1e-4) << tolerancia;
        // The window starts at the tolerance, written in the user's form.
        EXPECT_EQ(programa.Form8->txtNormal->text(), D("0.0001"));
    }
    Clica(programa.Form1->btMomentoXMomentoY);
    TForm10& mm = *programa.Form10;
    for (const char* angulo : {"22,5", "22.5"}) {
        Digita(mm.txtAngulo, angulo);
        Clica(mm.btMxMy);
        EXPECT_TRUE(erros.isEmpty()) << angulo << erros.join('\n').toStdString();
        EXPECT_EQ(mm.Serie2->count(), 2) << angulo; // the radius to the direction's point
    }
    Clica(programa.Form1->btMomentoCurvatura);
    TForm11& mk = *programa.Form11;
    for (const char* k : {"2,5", "2.5"}) {
        Digita(mk.txtK, k);
        Clica(mk.btCurvatura);
        EXPECT_EQ(mk.txtK->text(), k) << "kept as typed";
        const QString ky = mk.findChild<QLabel*>("txtky")->text();
        EXPECT_EQ(ky, "ky (1/km): " + D("2.5"));
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
}

// A number quoted in a message is in the user's form.
TEST_P(Separadores, MessagesQuoteNumbersInTheUsersForm)
{
    Digita(programa.Form5->txtAlfa, "2");
    DigitaESai(programa.Form5->txtFck, "30");
    EXPECT_EQ(avisos, QStringList{"   O coeficiente α deve estar entre " + D("0.5") + " e " + D("1.1") + "!   "});
    avisos.clear();
    Digita(programa.Form7->txtTolerancia, "2");
    Clica(programa.Form1->btMomentoNormal);
    EXPECT_EQ(avisos, QStringList{"   A tolerância para os cálculos deve ser maior que 0 e no máximo " + D("0.01") + ".   "});
}

// The grids show every number with the user's separator, the list items and
// the areas kept as the file wrote them included, while the file keeps its
// texts: a diameter as its list item, an area as it was read, the numbers the
// program wrote with the user's separator.
TEST_P(Separadores, TheGridShowsTheUsersSeparatorAndTheFileKeepsItsTexts)
{
    TForm3& p = *programa.Form3;
    // The file's "12.5" is read as a number, its area "1.25" kept as written.
    EXPECT_EQ(Linha(p.GridAs, 1), (QStringList{D("12.5"), D("1.25"), "4", "4", "46"}));
    p.cmbDiametroAs->setCurrentIndex(6);
    EXPECT_EQ(p.cmbDiametroAs->currentText(), D("16.0"));
    Digita(p.txtNbPassiva, "1");
    Digita(p.txtPontoXAs, "10");
    Digita(p.txtSAs, "");
    Digita(p.txtPontoYAs, "25");
    Clica(p.btInserirArmadura);
    // 3.14159·1.6²/4 = 2.01062 cm², at d = 50 − 25.
    EXPECT_EQ(Linha(p.GridAs, 9), (QStringList{D("16.0"), D("2.0106"), "25", "10", "25"}));
    EXPECT_EQ(p.cmbDiametroAs->itemText(0), D("  4.2"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();

    const QString caminho = Caminho("salvo.KODR");
    SalvaComo(caminho);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    const std::string bytes = Conteudo(caminho);
    const std::string campos = std::string(16, ' ') + "*";
    const auto linha = [&](std::initializer_list<QString> c) {
        std::string l;
        for (const QString& t : c) l += (l.empty() ? "*" : campos) + t.toStdString();
        return "\r\n" + l + "\r\n";
    };
    EXPECT_NE(bytes.find(linha({D("12.5"), "1.25", "4", "4", "46"})), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(linha({"16.0", D("2.0106"), "25", "10", "25"})), std::string::npos) << bytes;
}

INSTANTIATE_TEST_SUITE_P(Desktops, Separadores, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Virgula" : "Ponto"; });

} // namespace

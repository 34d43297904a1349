#include "Usuario.h"

#include "janelas/secao/DesenhoLei.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

class Concreto : public ProgramaTest {
protected:
    void SetUp() override
    {
        ProgramaTest::SetUp();
        f = programa.Form5;
        f->Mostra();
    }
    TForm5* f = nullptr;
};

// Hand values from NBR 6118:2014 (8.2.5, 8.2.8, 8.2.10.1) with γc 1.4, α 0.85,
// shown rounded: Eci = αE·5600·√fck or 21500·αE·(fck/10 + 1.25)^(1/3);
// Ecs = (0.8 + 0.2·fck/80 ≤ 1)·Eci; fctm = 0.3·fck^(2/3) or 2.12·ln(1 + 0.11·fck);
// fctd = 0.7·fctm/1.4; εyt = 0.85·fctd/Eci.
struct CasoJanela {
    const char* fck;
    bool basalto;
    double eci, ecs, ec2, ecu, fctm, fcd, fctd, eyt;
};

const CasoJanela casos[] = {
    {"20", true, 30052.75, 25544.84, 2, 3.5, 2.21, 14.29, 1.11, 0.031},
    {"20", false, 25043.96, 21287.37, 2, 3.5, 2.21, 14.29, 1.11, 0.038},
    {"30", true, 36806.96, 32206.09, 2, 3.5, 2.9, 21.43, 1.45, 0.033},
    {"30", false, 30672.46, 26838.41, 2, 3.5, 2.9, 21.43, 1.45, 0.04},
    {"50", true, 47517.58, 43953.76, 2, 3.5, 4.07, 35.71, 2.04, 0.036},
    {"50", false, 39597.98, 36628.13, 2, 3.5, 4.07, 35.71, 2.04, 0.044},
    // 55: εc2 = 2 + 0.085·5^0.53 = 2.199; εcu = 2.6 + 35·0.35⁴ = 3.125
    {"55", true, 48758.94, 45711.51, 2.2, 3.13, 4.14, 39.29, 2.07, 0.036},
    {"55", false, 40632.45, 38092.93, 2.2, 3.13, 4.14, 39.29, 2.07, 0.043},
    // 90: αi = 1.025 is held at 1, so Ecs = Eci
    {"90", true, 56043.81, 56043.81, 2.6, 2.6, 5.06, 64.29, 2.53, 0.038},
    {"90", false, 46703.18, 46703.18, 2.6, 2.6, 5.06, 64.29, 2.53, 0.046},
};

TEST_F(Concreto, LeavingFckShowsTheStandardsValuesForEveryClassAndAggregate)
{
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "fck " << c.fck << (c.basalto ? " basalto" : " granito"));
        Clica(c.basalto ? f->rbtBasalto : f->rbtGranito);
        DigitaESai(f->txtFck, c.fck);
        // The modulus to 0.05 MPa: the program's exponent 0.333333 differs from 1/3.
        EXPECT_NEAR(Valor(f->txtEci), c.eci, 0.05);
        EXPECT_NEAR(Valor(f->txtEcs), c.ecs, 0.05);
        EXPECT_NEAR(Valor(f->txtEmax), c.ec2, 1e-9);
        EXPECT_NEAR(Valor(f->txtEu), c.ecu, 1e-9);
        EXPECT_NEAR(Valor(f->txtFctm), c.fctm, 1e-9);
        EXPECT_NEAR(Valor(f->txtFcd), c.fcd, 1e-9);
        EXPECT_NEAR(Valor(f->txtFctd), c.fctd, 1e-9);
        EXPECT_NEAR(Valor(f->txtEyt), c.eyt, 1e-9);
        EXPECT_NEAR(programa.Form5->Derivados().FCD * 14, Valor(f->txtFck), 1e-9);
    }
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(Concreto, DefaultsInTheDecimalCommaLocale)
{
    const LocalidadeBrasil brasil;
    ASSERT_TRUE(f->DerivaConcreto());
    // fck 35, basalt: 1.2·5600·√35 = 39756.06; αi = 0.8875 → 35283.5; fctm = 0.3·35^(2/3) = 3.21
    EXPECT_EQ(f->txtFcd->text(), "25");
    EXPECT_EQ(f->txtFctm->text(), "3,21");
    EXPECT_EQ(f->txtFctd->text(), "1,6");
    EXPECT_EQ(f->txtEyt->text(), "0,034");
    EXPECT_EQ(f->txtEci->text(), "39756,06");
    EXPECT_EQ(f->txtEcs->text(), "35283,5");
    EXPECT_EQ(f->txtEmax->text(), "2");
    EXPECT_EQ(f->txtEu->text(), "3,5");
    DigitaESai(f->txtFck, "40,5");
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().FCD, 40.5 / 1.4 / 10);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Concreto, ManualValuesTensionSwitchAndAggregateChange)
{
    // Granite: Eci = 5600·√35 = 33130.05; the aggregate alone refreshes the moduli.
    Clica(f->rbtGranito);
    EXPECT_EQ(f->txtEci->text(), D("33130.05"));
    EXPECT_NEAR(programa.Form5->Derivados().ECI, 3313.005, 1e-3);

    Clica(f->chkConcT);
    EXPECT_EQ(f->txtFctd->text(), "0");
    EXPECT_EQ(f->txtEyt->text(), "0");
    EXPECT_EQ(programa.Form5->Derivados().FCTD, 0);
    Clica(f->chkConcT);

    Clica(f->chkNBR6118);
    EXPECT_TRUE(f->txtFctm->isEnabled());
    EXPECT_FALSE(f->rbtBasalto->isEnabled());
    DigitaESai(f->txtFctm, "3.456");
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().FCTM, 0.3456);
    EXPECT_EQ(f->txtFctm->text(), "3.456") << "the user's value is not replaced by its rounded copy";
    DigitaESai(f->txtEmax, "2.5");
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().EMAX, -0.0025);

    // εc2 beyond εcu: leaving the edit checks εc2's own range only, so the
    // text stays for εcu to follow; the laws wait and nothing changes.
    const kodravin::PropriedadesMateriais antes = programa.Form5->Derivados();
    DigitaESai(f->txtEmax, "4");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_EQ(f->txtEmax->text(), "4");
    EXPECT_EQ(programa.Form5->Derivados().EMAX, antes.EMAX);
    EXPECT_EQ(programa.Form5->Derivados().FCTM, antes.FCTM);
    // Where both are used the pair is refused, once, naming both.
    EXPECT_FALSE(f->ConfereComPares(""));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("εc2") && avisos[0].contains("εcu")) << avisos[0].toStdString();
    EXPECT_EQ(programa.Form5->Derivados().EMAX, antes.EMAX);
    // A value out of its own range is refused on leaving and goes back.
    avisos.clear();
    DigitaESai(f->txtEmax, "-1");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(f->txtEmax->text(), "4");
}

TEST_F(Concreto, LawChoicesReachThePreparationAndBetaIsReadWhateverTheLaw)
{
    using kodravin::LeiCompressao;
    using kodravin::LeiTracao;
    // What the preparation takes of the window's choices.
    struct {
        const TForm5& f;
        kodravin::EscolhasProjeto Le() const
        {
            kodravin::EscolhasProjeto e;
            f.EscreveEscolhas(e);
            return e;
        }
        LeiCompressao Compressao() const { return Le().concreto.compressao; }
        LeiTracao Tracao() const { return Le().tracao; }
    } leis{*f};
    EXPECT_TRUE(f->ImgParabola->isVisible());
    EXPECT_FALSE(f->txtBeta->isVisible());
    Clica(f->rbtPD);
    EXPECT_EQ(leis.Compressao(), LeiCompressao::ParabolaDupla);
    EXPECT_TRUE(f->ImgParabolaD->isVisible());
    EXPECT_FALSE(f->ImgParabola->isVisible());
    EXPECT_TRUE(f->txtBeta->isVisible() && f->txtBeta->isEnabled());
    ASSERT_TRUE(f->DerivaConcreto());
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().BETA, 0.37);

    Clica(f->rbtEC2);
    EXPECT_EQ(leis.Compressao(), LeiCompressao::Eurocodigo2);
    EXPECT_EQ(f->txtBeta->text(), D("0.4"));
    EXPECT_FALSE(f->txtBeta->isEnabled());
    Clica(f->rbtPD);
    EXPECT_EQ(f->txtBeta->text(), D("0.4"));

    // β is read whether its edit shows or not, since a law chosen later takes
    // effect at once: a β left invalid and then hidden stops the derivation.
    Digita(f->txtBeta, "abc");
    Clica(f->rbtPR);
    EXPECT_EQ(leis.Compressao(), LeiCompressao::ParabolaRetangulo);
    EXPECT_FALSE(f->txtBeta->isVisible());
    try {
        f->DerivaConcreto();
        ADD_FAILURE() << "a β that is no number was taken";
    } catch (const std::runtime_error& e) {
        // The message names the field at fault.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("β: ")) << e.what();
    }
    f->txtBeta->setText("0.3");
    EXPECT_TRUE(f->DerivaConcreto());
    EXPECT_DOUBLE_EQ(programa.Form5->Derivados().BETA, 0.3);
    Clica(f->rbtP);
    EXPECT_EQ(leis.Compressao(), LeiCompressao::ParabolaUnica);

    Clica(f->rbtExp);
    EXPECT_EQ(leis.Tracao(), LeiTracao::Potencial);
    EXPECT_TRUE(f->ImgTrExp->isVisible());
    Clica(f->rbtEPlastico);
    EXPECT_EQ(leis.Tracao(), LeiTracao::ElastoPlastico);
    EXPECT_TRUE(f->ImgTrEPlastico->isVisible());
    EXPECT_FALSE(f->ImgTrLinear->isVisible());
}

TEST_F(Concreto, BadEntriesLeaveTheValuesAsTheyWere)
{
    ASSERT_TRUE(f->DerivaConcreto());
    const kodravin::PropriedadesMateriais antes = programa.Form5->Derivados();
    const QString fcd = f->txtFcd->text();
    struct Caso {
        QLineEdit* edit;
        const char* texto;
        bool conversao; // the conversion error dialog, else a warning
    };
    const Caso ruins[] = {
        {f->txtFck, "abc", true}, {f->txtFck, "-5", false}, {f->txtFck, "0", false},  {f->txtFck, "95", false},
        {f->txtEut, "x", true},   {f->txtEut, "-1", false},
    };
    for (const auto& c : ruins) {
        SCOPED_TRACE(c.texto);
        erros.clear();
        avisos.clear();
        const QString anterior = c.edit->text();
        DigitaESai(c.edit, c.texto);
        EXPECT_EQ(erros.size(), c.conversao ? 1 : 0);
        EXPECT_EQ(avisos.size(), c.conversao ? 0 : 1);
        EXPECT_EQ(programa.Form5->Derivados().FCD, antes.FCD);
        EXPECT_EQ(programa.Form5->Derivados().EUT, antes.EUT);
        EXPECT_EQ(programa.Form5->Derivados().ECI, antes.ECI);
        EXPECT_EQ(f->txtFcd->text(), fcd);
        Digita(c.edit, anterior);
    }
    // γc has no exit handler: a zero is refused at the next derivation.
    avisos.clear();
    Digita(f->txtGamac, "0");
    EXPECT_FALSE(f->DerivaConcreto());
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(programa.Form5->Derivados().GAMAC, antes.GAMAC);
    // An empty fck is named, and the window goes back to the fck its fcd
    // was derived from.
    avisos.clear();
    Digita(f->txtGamac, "1.4");
    const QString fck = f->txtFck->text();
    DigitaESai(f->txtFck, "");
    EXPECT_EQ(avisos, QStringList{"   Falta o valor de fck (MPa): o valor anterior foi mantido.   "});
    EXPECT_EQ(f->txtFck->text(), fck);
    EXPECT_EQ(f->txtFcd->text(), fcd);
    EXPECT_EQ(programa.Form5->Derivados().FCD, antes.FCD);
    avisos.clear();
    // A refused fck met by an aggregate change gives one message, not one per button.
    Digita(f->txtFck, "-5");
    Clica(f->rbtCalcario);
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(programa.Form5->Derivados().ECI, antes.ECI);
}

// α up to 1.1 (the 1.10·fcd of the second-order relation), the refusal naming
// the range; and the C90 of the standard, whose εc2 and εcu of 2.6 ‰ the window
// shows, taken as the user's own values once "NBR 6118" is unticked.
TEST_F(Concreto, AlphaUpToOnePointOneAndTheC90StrainsByHand)
{
    Digita(f->txtAlfa, "1.1");
    ASSERT_TRUE(f->DerivaConcreto());
    const auto& m = programa.Form5->Derivados();
    EXPECT_DOUBLE_EQ(m.ALFA, 1.1);
    // fck 35, basalt: εyt = 1.1·fctd/Eci = 1.1·1.60357/39756.06 = 0.0444 ‰.
    EXPECT_EQ(f->txtEyt->text(), D("0.044"));
    Digita(f->txtAlfa, "1.2");
    EXPECT_FALSE(f->DerivaConcreto());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   O coeficiente α deve estar entre " + D("0.5") + " e " + D("1.1") + "!   ");
    EXPECT_DOUBLE_EQ(m.ALFA, 1.1);
    Digita(f->txtAlfa, "0.85");

    DigitaESai(f->txtFck, "90");
    EXPECT_EQ(f->txtEmax->text(), D("2.6"));
    EXPECT_EQ(f->txtEu->text(), D("2.6"));
    EXPECT_EQ(m.EMAX, m.EU);
    Clica(f->chkNBR6118);
    ASSERT_TRUE(f->DerivaConcreto());
    EXPECT_DOUBLE_EQ(m.EMAX, -0.0026);
    EXPECT_DOUBLE_EQ(m.EU, -0.0026);
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace

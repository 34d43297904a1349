// The whole road of the moment-normal diagram: a project file loaded into the
// entry windows as "Abrir" loads it, the main window's button, the diagram, a
// single force, the export, and the headless runner on the same file.
#include "Usuario.h"

#include "janelas/analises/VistaSecao.h"
#include "lote/Lote.h"
#include "app/Main.h"
#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QValueAxis>

#include <sstream>

namespace {

class MomentoNormalJanela : public ProgramaTest {
protected:
    void SetUp() override
    {
        ProgramaTest::SetUp();
        kodravin::GravaArquivoAtomico(projeto.Caminho(), kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50()));
        Carrega(kodravin::LeProjeto(kodravin::LeArquivo(projeto.Caminho())));
    }

    // The parabola-rectangle law and no stretched concrete, for hand-worked values.
    void LeiRetangular()
    {
        Clica(programa.Form5->rbtPR);
        programa.Form5->chkConcT->setChecked(false);
    }

    void Pressiona()
    {
        ASSERT_TRUE(programa.Form1->btMomentoNormal->isEnabled());
        QTest::mouseClick(programa.Form1->btMomentoNormal, Qt::LeftButton);
    }

    QStringList Relatorio() const { return programa.Form9->Memo1->toPlainText().split('\n'); }
    QString Texto(const char* nome) const { return programa.Form8->findChild<QLabel*>(nome)->text(); }

    kodravin::teste::ArquivoTemporario projeto{"janela.KODR"};
};

TEST_F(MomentoNormalJanela, TheButtonDrawsTheDiagramAndEvaluatesTheTolerance)
{
    LeiRetangular();
    // Events run after every line, however short the work between them.
    programa.Form9->IntervaloEventos = 0;
    bool bloqueado = false;
    // Runs inside the first event pump of the diagram.
    QTimer::singleShot(0, [&] { bloqueado = programa.emExecucao && !programa.Form1->isEnabled() &&
                                             !programa.Form8->isEnabled() && programa.Form9->isEnabled(); });
    Pressiona();
    TForm8& f = *programa.Form8;
    ASSERT_TRUE(f.isVisible());
    EXPECT_TRUE(programa.Form9->isVisible());
    EXPECT_TRUE(bloqueado);
    EXPECT_TRUE(programa.Form1->isEnabled());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();

    const QStringList r = Relatorio();
    EXPECT_TRUE(QRegularExpression("^0     Início do Processamento do Diagrama Momento-Normal: \\d\\d:\\d\\d:\\d\\d$")
                    .match(r.value(0))
                    .hasMatch())
        << r.value(0).toStdString();
    EXPECT_EQ(f.Serie1->count(), 21);
    EXPECT_EQ(f.cmbVariavel->count(), 9 + 8);
    EXPECT_EQ(f.cmbVariavel->itemText(16), "Def. na barra P8");
    EXPECT_EQ(f.EixoY->titleText(), "Momento Fletor (kNm)");
    EXPECT_EQ(f.txtNormal->text(), D("0.00001")); // the tolerance, written plainly
    EXPECT_TRUE(r.last().startsWith(QString::number(r.size() - 1) + "     Fim do Processamento da Normal: 0 kN   ("));
    EXPECT_TRUE(Texto("txtMx").startsWith("Mx (kNm): ")) << Texto("txtMx").toStdString();
    EXPECT_NE(Texto("txtMx"), "Mx (kNm):");
    programa.Form8->grab().save("capturas/Form8_diagrama.png");
}

TEST_F(MomentoNormalJanela, OneForceFillsPanelGridsSectionAndMarker)
{
    LeiRetangular();
    Pressiona();
    TForm8& f = *programa.Form8;
    const int antes = static_cast<int>(Relatorio().size());
    Digita(f.txtNormal, "500");
    QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
    const QStringList r = Relatorio();
    EXPECT_EQ(r.value(antes), QString::number(antes) + "     Início do Processamento da Normal: 500 kN   ");
    // Domain 3 with both layers yielding: x = N / (0.80952 · σcd · b), Rcc at 0.41597 · x below the top.
    const double scd = 0.85 * 3.0 / 1.4, x = 500 / (0.809524 * scd * 20);
    const double M = (500 * (25 - 0.415966 * x) + 2 * 5 * 50 / 1.15 * 21) / 100;
    const double mx = Valor(Texto("txtMx").mid(QString("Mx (kNm): ").size()));
    EXPECT_NEAR(mx, M, 0.001 * M);
    EXPECT_EQ(Texto("txtAngulo"), "Ângulo LN (º): 0");
    EXPECT_NEAR(Valor(Texto("txtHLN").mid(QString("HLN (cm): ").size())), x, 0.01 * x);
    EXPECT_EQ(Texto("txtDefc"), "  cc (‰): " + D("-3.5"));

    // Top bars shortened beyond εyd, bottom ones stretched beyond it: ±1.25 · fyd.
    ASSERT_EQ(f.GridDefAcoP->rowCount(), 10);
    EXPECT_EQ(Linha(f.GridDefAcoP, 0), (QStringList{"   Nome", "  d (cm)", " Def. (‰)", " Rst (kN)"}));
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(0), "P1");
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(1), "4");
    EXPECT_EQ(Linha(f.GridDefAcoP, 1).value(3), D("-54.35"));
    EXPECT_EQ(Linha(f.GridDefAcoP, 8).value(3), D("54.35"));
    EXPECT_EQ(Linha(f.GridDefAcoP, 9), QStringList(4, QString()));
    EXPECT_EQ(f.GridDefAcoA->rowCount(), 2);

    // The section: a 20 × 50 polygon in a 50-wide square, the neutral line x below the top.
    const VistaSecao& v = *f.Chart1;
    EXPECT_EQ(v.XMin(), -15);
    EXPECT_EQ(v.XMax(), 35);
    ASSERT_EQ(v.LinhaNeutra()->count(), 2);
    EXPECT_NEAR(v.LinhaNeutra()->at(0).y(), 50 - x, 0.01 * x);
    EXPECT_EQ(v.Bolhas(v.AsPassiva()).size(), 8u);
    EXPECT_DOUBLE_EQ(v.Bolhas(v.AsPassiva())[0].raio, 0.625);

    ASSERT_EQ(f.Serie2->count(), 2);
    EXPECT_EQ(f.Serie2->at(0), QPointF(500, f.EixoY->min()));
    EXPECT_EQ(f.Serie2->at(1), QPointF(500, f.EixoY->max()));
}

TEST_F(MomentoNormalJanela, AForceWithoutStateSaysSoAndShowsNoOtherForce)
{
    Pressiona();
    TForm8& f = *programa.Form8;
    Digita(f.txtNormal, "5000");
    QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   Não foi encontrado um estado último com momento resistente para a força normal de 5000 kN.   ");
    EXPECT_EQ(f.txtNormal->text(), "5000");
    EXPECT_EQ(Texto("txtMx"), "Mx (kNm):");
    EXPECT_EQ(f.Serie2->count(), 0);
    EXPECT_EQ(f.Chart1->LinhaNeutra()->count(), 0);
    EXPECT_EQ(Relatorio().filter("Início do Processamento da Normal: 5000 kN").size(), 1);

    Digita(f.txtNormal, "abc");
    QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(MomentoNormalJanela, ExportWritesTheCurveAndTheRunnerPrintsTheSame)
{
    Pressiona();
    TForm8& f = *programa.Form8;
    f.cmbVariavel->setCurrentIndex(5); // HLN recomputes the diagram
    EXPECT_EQ(f.EixoY->titleText(), "Posição da Linha Neutra (cm)");
    kodravin::teste::ArquivoTemporario destino("exportado.txt");
    const std::string semExtensao = destino.Caminho().substr(0, destino.Caminho().size() - 4);
    f.EscolheArquivo = [&] { return QString::fromStdString(semExtensao); };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    const std::string texto = kodravin::LeArquivo(destino.Caminho());
    EXPECT_TRUE(texto.starts_with("Força Normal (kN)    Posição da Linha Neutra (cm)\n"));
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 22);

    std::ostringstream saida, erro;
    ASSERT_EQ(kodravin::lote::ExecutaLote({"kodravin-lote", projeto.Caminho(), "mn", "variavel=5"}, saida, erro), 0)
        << erro.str();
    EXPECT_EQ(saida.str(), texto);

    // A folder that does not exist: the error is shown and nothing is left behind.
    f.EscolheArquivo = [] { return QString("/nao/existe/diagrama.txt"); };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    EXPECT_EQ(erros.size(), 1);
    EXPECT_FALSE(std::filesystem::exists("/nao/existe/diagrama.txt"));

    // Through a link the file behind it gets the text and the link stays; that
    // file made read-only is refused, with the reason, and kept as it was.
    kodravin::teste::ArquivoTemporario alvo("alvo-exportado.txt"), ligacao("ligacao-exportado.txt");
    std::filesystem::create_symlink(alvo.Caminho(), ligacao.Caminho());
    f.EscolheArquivo = [&] { return QString::fromStdString(ligacao.Caminho()); };
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(ligacao.Caminho()));
    EXPECT_EQ(kodravin::LeArquivo(alvo.Caminho()), texto);
    kodravin::GravaArquivoAtomico(alvo.Caminho(), "exportação anterior");
    std::filesystem::permissions(alvo.Caminho(), std::filesystem::perms::owner_read);
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[1].endsWith("): o arquivo é somente leitura.")) << erros[1].toStdString();
    EXPECT_EQ(kodravin::LeArquivo(alvo.Caminho()), "exportação anterior");
    EXPECT_TRUE(std::filesystem::is_symlink(ligacao.Caminho()));

    // A cancelled dialog writes nothing.
    f.EscolheArquivo = [] { return QString(); };
    std::filesystem::remove(destino.Caminho());
    QTest::mouseClick(f.btExportar, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(destino.Caminho()));
}

TEST_F(MomentoNormalJanela, BadSettingsStopTheButtonBeforeAnyWindow)
{
    Digita(programa.Form7->txtNPontosAux, "0");
    Pressiona();
    EXPECT_FALSE(programa.Form8->isVisible());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], "   O nº de divisões auxiliares deve ser um inteiro de 1 a 10000.   ");
}

} // namespace

namespace {

// The double parabola chosen after the diagram, when its β edit first shows:
// the next ">>" must use that β (0.37), as a diagram prepared with the law
// chosen beforehand does, and not a β that no derivation has read.
TEST_F(MomentoNormalJanela, BetaOfALawChosenAfterTheDerivationIsUsed)
{
    Pressiona();
    TForm8& f = *programa.Form8;
    const auto mx = [&](const char* normal) {
        Digita(f.txtNormal, normal);
        QTest::mouseClick(f.btMomentoNormal, Qt::LeftButton);
        return Valor(Texto("txtMx").mid(QString("Mx (kNm): ").size()));
    };
    Clica(programa.Form5->rbtPD);
    ASSERT_EQ(programa.Form5->txtBeta->text(), D("0.37"));
    const double depois = mx("1000");
    f.Fecha();
    Pressiona();
    const double antes = mx("1000");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_NEAR(depois, antes, 1e-9 * antes);
    // A separate integration in 20000 layers (the plane through εcu at the top
    // whose force is 1000 kN, double parabola with β 0.37, stretched concrete
    // linear): 160.47 kNm. With β read as 0 the moment drops by about 13 %.
    EXPECT_NEAR(antes, 160.47, 0.005 * 160.47);
}

} // namespace

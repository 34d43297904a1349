#include "ProjetoUsuario.h"

#include "motor/RotacaoProjeto.h"

#include <QPlainTextEdit>

namespace {

// Columns compared as texts; every other cell is compared as a number, since
// a turned coordinate carries residues of the order of 1E-15.
struct Esperado {
    QList<QStringList> linhas;
    QList<int> textos;
};

void ComparaGrade(const QTableWidget* grade, const Esperado& e)
{
    ASSERT_EQ(grade->rowCount(), e.linhas.size() + 2) << grade->objectName().toStdString();
    for (int r = 1; r <= e.linhas.size(); ++r) {
        for (int c = 0; c < grade->columnCount(); ++c) {
            SCOPED_TRACE(testing::Message() << grade->objectName().toStdString() << " row " << r << " col " << c);
            const QString celula = Celula(grade, r, c);
            const QString esperado = e.linhas[r - 1][c];
            if (e.textos.contains(c))
                EXPECT_EQ(celula, esperado);
            else
                EXPECT_NEAR(kodravin::VERIFICAFORMATO(celula.toStdString()),
                            kodravin::VERIFICAFORMATO(esperado.toStdString()), 1e-9)
                    << celula.toStdString();
        }
    }
}

class Rotacao : public ProjetoTest {
protected:
    void Gira(const QString& angulo)
    {
        Digita(programa.Form1->txtGiro, angulo);
        Clica(programa.Form1->btRotacao);
    }
};

// A turn by 90° maps (x, y) to (y, −x): the 20 × 40 rectangle lies along x,
// its top fibre at y = 0, the depths measured from there. After an open the
// diameter cells read "10" or "12,7" and still find their list items.
TEST_F(Rotacao, NinetyDegreesAfterAnOpen)
{
    for (const bool brasil : {false, true}) {
        SCOPED_TRACE(brasil ? "decimal comma" : "decimal point");
        const LocalidadeUsuario local(brasil);
        programa.Form1->Novo->trigger();
        EntraProjeto();
        const QString ap = Celula(programa.Form4->GridAp, 1, 1);
        SalvaComo(Caminho("giro.KODR"));
        programa.Form1->Novo->trigger();
        Abre(Caminho("giro.KODR"));
        ASSERT_EQ(Celula(programa.Form3->GridAs, 1, 0), "10");
        programa.Form9->Memo1->appendPlainText("0     Início do Processamento");
        programa.Form6->Mostra();
        Digita(programa.Form7->txtTolerancia, D("0.001"));
        Digita(programa.Form7->txtNPontos, "30");
        const int auxiliares = programa.estado.parametros.NPONTOSAUX;
        const kodravin::EstadoAnalise antesDoGiro = programa.estado;

        Gira("90");
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
        ComparaGrade(programa.Form2->GridSecao, {{{"0", "0"}, {"0", "-20"}, {"40", "-20"}, {"40", "0"}, {"0", "0"}}, {}});
        ComparaGrade(programa.Form3->GridAs, {{{D("10.0"), D("0.7854"), "5", "5", "-5"},
                                               {D("10.0"), D("0.7854"), "15", "5", "-15"},
                                               {"A.Q.", D("1.5"), "10", "35", "-10"}},
                                              {0, 1}});
        ComparaGrade(programa.Form4->GridAp, {{{D("12.7"), ap, "10", "10", "-10", "150"}}, {0, 1, 5}});
        // The cells keep the list's own items, which the file holds.
        EXPECT_EQ(TextoCelula(programa.Form3->GridAs, 1, 0), "10.0");
        EXPECT_EQ(TextoCelula(programa.Form4->GridAp, 1, 0), "12.7");

        EXPECT_EQ(Titulo(), "Novo");
        EXPECT_TRUE(programa.Form9->Memo1->toPlainText().isEmpty());
        EXPECT_FALSE(programa.Form6->isVisible());
        EXPECT_EQ(programa.Form1->txtGiro->text(), "90");
        const TForm2& s = *programa.Form2;
        EXPECT_EQ(s.txtAb->text(), "800");
        EXPECT_EQ(s.txtIxb->text(), D("26666.67")); // 40·20³/12
        EXPECT_EQ(s.txtIyb->text(), D("106666.67")); // 20·40³/12

        // The rotation writes no state; the next preparation reads the turned grids.
        const kodravin::EstadoAnalise& e = programa.estado;
        EXPECT_EQ(e.modelo.SECAOT, antesDoGiro.modelo.SECAOT);
        EXPECT_EQ(e.parametros.TOLERANCIA, antesDoGiro.parametros.TOLERANCIA);
        EXPECT_EQ(e.parametros.NPONTOS, antesDoGiro.parametros.NPONTOS);
        EXPECT_EQ(e.parametros.NPONTOSAUX, auxiliares);
        ASSERT_TRUE(programa.PreparaDeNovo());
        EXPECT_DOUBLE_EQ(e.parametros.TOLERANCIA, 0.001);
        EXPECT_EQ(e.parametros.NPONTOS, 30);
        ASSERT_EQ(e.modelo.NPASSIVA, 3);
        EXPECT_EQ(e.modelo.PASSIVA[0], (kodravin::TVetorE{10, 10, 0}));
        EXPECT_NEAR(e.modelo.PASSIVA[1][2], 1.5, 1e-12);
        ASSERT_EQ(e.modelo.NATIVA, 1);
        EXPECT_DOUBLE_EQ(e.modelo.ATIVA[0][0], 12.7);
        EXPECT_NEAR(e.modelo.ATIVA[5][0], 150, 1e-12);
        // Stage I of the turned section: its centroid lies inside 0 ≤ x ≤ 40, −20 ≤ y ≤ 0.
        EXPECT_GT(e.estadioI.XCGI, 0);
        EXPECT_LT(e.estadioI.XCGI, 40);
        EXPECT_GT(e.estadioI.YCGI, -20);
        EXPECT_LT(e.estadioI.YCGI, 0);

        const GraficoSecao* g = programa.Form1->Chart1;
        EXPECT_EQ(g->Secao()->count(), 5);
        const auto& barras = g->Bolhas(g->AsPassiva());
        ASSERT_EQ(barras.size(), 3u);
        EXPECT_DOUBLE_EQ(barras[0].raio, 0.5); // 10 mm
        EXPECT_NEAR(barras[2].x, 35, 1e-9);
        ASSERT_EQ(g->Bolhas(g->AsAtiva()).size(), 1u);
        EXPECT_DOUBLE_EQ(g->Bolhas(g->AsAtiva())[0].raio, 0.635); // 12.7 mm

        // The entry edits show the last vertex, bar and tendon re-entered; the
        // last vertex is the closing one.
        EXPECT_NEAR(Valor(s.txtPontoX), 0, 1e-9);
        EXPECT_NEAR(Valor(s.txtPontoY), 0, 1e-9);
        const TForm3& p = *programa.Form3;
        EXPECT_EQ(p.cmbDiametroAs->currentText(), "A.Q.");
        EXPECT_EQ(p.txtAs->text(), D("1.5"));
        EXPECT_EQ(p.txtSAs->text(), "0");
        EXPECT_NEAR(Valor(p.txtPontoXAs), 35, 1e-9);
        EXPECT_NEAR(Valor(p.txtPontoYAs), -10, 1e-9);
        const TForm4& a = *programa.Form4;
        EXPECT_EQ(a.cmbDiametroAp->currentIndex(), 12); // "12.7"
        EXPECT_EQ(a.txtAp->text(), ap);
        EXPECT_EQ(a.txtPinf->text(), "150");
        EXPECT_NEAR(Valor(a.txtPontoYAp), -10, 1e-9);
    }
}

// A project saved on one desktop keeps its As and Ap texts with that desktop's
// separator, shown on the other in its own; opened there, it still turns, and
// the areas come back in the user's form.
TEST_F(Rotacao, AProjectFromTheOtherLocaleTurns)
{
    for (const bool salvoNoBrasil : {false, true}) {
        SCOPED_TRACE(salvoNoBrasil ? "saved with a comma, turned with a point" : "saved with a point, turned with a comma");
        programa.Form1->Novo->trigger();
        {
            const LocalidadeUsuario local(salvoNoBrasil);
            EntraProjeto();
            SalvaComo(Caminho("outro.KODR"));
        }
        const LocalidadeUsuario local(!salvoNoBrasil);
        Abre(Caminho("outro.KODR"));
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        // Kept as written, shown in the user's form.
        ASSERT_EQ(TextoCelula(programa.Form3->GridAs, 3, 1), salvoNoBrasil ? "1,5" : "1.5");
        ASSERT_EQ(Celula(programa.Form3->GridAs, 3, 1), D("1.5"));
        Gira("90");
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(Celula(programa.Form3->GridAs, 3, 1), D("1.5"));
        EXPECT_EQ(Celula(programa.Form3->GridAs, 1, 1), D("0.7854")); // π·1.0²/4
        ASSERT_TRUE(programa.PreparaDeNovo());
        ASSERT_EQ(programa.estado.modelo.NPASSIVA, 3);
        EXPECT_NEAR(programa.estado.modelo.PASSIVA[1][2], 1.5, 1e-12);
    }
}

TEST_F(Rotacao, AFullTurnGivesBackTheSameProject)
{
    EntraProjeto();
    const auto secao = Linhas(programa.Form2->GridSecao);
    const auto barras = Linhas(programa.Form3->GridAs);
    const auto cabos = Linhas(programa.Form4->GridAp);
    const QStringList materiais = Materiais();

    Gira("360");
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ComparaGrade(programa.Form2->GridSecao, {secao.mid(1, secao.size() - 2), {}});
    ComparaGrade(programa.Form3->GridAs, {barras.mid(1, barras.size() - 2), {0, 1}});
    ComparaGrade(programa.Form4->GridAp, {cabos.mid(1, cabos.size() - 2), {0, 1, 5}});
    EXPECT_EQ(Materiais(), materiais);
    EXPECT_EQ(programa.Form2->txtAb->text(), "800");
    EXPECT_EQ(programa.Form2->txtIxb->text(), D("106666.67")); // 20·40³/12
}

// The turned model's bars and tendons, as the next preparation reads them,
// are those the grids show: read again from the grids' texts they give the
// same tables, bit for bit; the grids hold the turned project cell for cell.
TEST_F(Rotacao, TheTurnedModelHoldsTheBarsTheGridsShow)
{
    EntraProjeto();
    const kodravin::DadosProjeto antes = DadosDasJanelas(programa);
    Gira("30");
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    const TForm3& p = *programa.Form3;
    const TForm4& a = *programa.Form4;
    const kodravin::DadosProjeto girado =
        kodravin::RotacionaProjeto(antes, 30, p.ItensDiametro(), a.ItensDiametro());
    EXPECT_EQ(TextosGrade(programa.Form2->GridSecao), girado.GridSecao);
    EXPECT_EQ(TextosGrade(p.GridAs), girado.GridAs);
    EXPECT_EQ(TextosGrade(a.GridAp), girado.GridAp);

    ASSERT_TRUE(programa.PreparaDeNovo());
    kodravin::EstadoAnalise lido = programa.estado;
    kodravin::LeituraArmaduras(lido, TextosGrade(p.GridAs), TextosGrade(a.GridAp));
    const kodravin::ModeloSecao& m = programa.estado.modelo;
    ASSERT_EQ(m.NPASSIVA, 3);
    ASSERT_EQ(m.NATIVA, 1);
    EXPECT_EQ(lido.modelo.PASSIVA, m.PASSIVA);
    EXPECT_EQ(lido.modelo.ATIVA, m.ATIVA);
}

// A rotation that cannot be carried out in full is not started: a bad
// setting or a bad angle.
TEST_F(Rotacao, RefusedRotationsLeaveTheProjectAsItWas)
{
    const struct {
        const char *nome, *tolerancia, *pontos, *angulo;
        bool aviso;
    } casos[] = {
        {"tolerance of 2", "2", "20", "90", true},
        {"no points", "0.00001", "0", "90", true},
        {"tolerance no number", "um", "20", "90", false},
        {"angle no number", "0.00001", "20", "noventa", false},
    };
    const QString arquivo = Grava("virgula.KODR", ProjetoEscrito);
    Abre(arquivo);
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_TRUE(programa.Form1->btRotacao->isEnabled());
    programa.Form9->Memo1->appendPlainText("0     Início do Processamento");
    const kodravin::ParametrosCalculo parametros = programa.estado.parametros;

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        avisos.clear();
        Digita(programa.Form7->txtTolerancia, c.tolerancia);
        Digita(programa.Form7->txtNPontos, c.pontos);
        Digita(programa.Form1->txtGiro, c.angulo);
        const Tela antes = Agora();
        Clica(programa.Form1->btRotacao);
        EXPECT_EQ(avisos.size(), c.aviso ? 1 : 0);
        EXPECT_EQ(erros.size(), c.aviso ? 0 : 1);
        EXPECT_TRUE(Agora() == antes);
        EXPECT_EQ(Titulo(), arquivo);
        EXPECT_EQ(programa.estado.parametros.TOLERANCIA, parametros.TOLERANCIA);
        EXPECT_EQ(programa.estado.parametros.NPONTOS, parametros.NPONTOS);
    }
}

} // namespace

namespace {

// After a turn by 30° the cells carry 15 significant digits: every column of
// the three grids is as wide as its widest text, so no number is cut short
// ("2,…"); the grids scroll sideways where the window is narrower.
TEST_F(Rotacao, TurnedNumbersFitTheirColumns)
{
    EntraProjeto();
    Gira("30");
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    for (const QTableWidget* g : {programa.Form2->GridSecao, programa.Form3->GridAs, programa.Form4->GridAp}) {
        bool longo = false;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                const QTableWidgetItem* item = g->item(r, c);
                if (!item) continue;
                longo = longo || item->text().size() >= 15;
                EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()) + 8, g->columnWidth(c))
                    << g->objectName().toStdString() << " (" << r << ", " << c << ") " << item->text().toStdString();
            }
        EXPECT_TRUE(longo) << g->objectName().toStdString() << " holds no long number to test";
    }
}

} // namespace

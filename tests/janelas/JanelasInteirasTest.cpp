// Whole windows: after a change a shown result depends on (the section
// calculated anew, fck, a law, a setting), every open analysis window shows
// and exports only results of the data now on screen, or nothing. For each
// window, change and action the window is compared with what a fresh run of
// the same steps on the current data shows (the window closed, its analysis
// button pressed, the same inputs typed), or found empty.
#include "CurvasJanela.h"

#include "janelas/analises/VistaSecao.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QRegularExpression>
#include <QXYSeries>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <functional>
#include <map>

namespace {

class JanelasInteiras : public CurvasJanela {
protected:
    // Everything a window shows of its results, and its export.
    struct Vista {
        std::map<QString, QList<QPointF>> series;
        QStringList textos;
        QList<QList<QStringList>> grades;
        bool vazia = false;
        std::string exportado;
        bool operator==(const Vista& o) const
        {
            return series == o.series && textos == o.textos && grades == o.grades && exportado == o.exportado;
        }
    };

    static bool SemNumeros(const QList<QStringList>& linhas)
    {
        for (int r = 1; r < linhas.size(); ++r)
            for (const QString& c : linhas[r])
                if (c.contains(QRegularExpression("[0-9]"))) return false;
        return true;
    }

    // Every series of the window, every panel label and edit that shows a
    // result, every result grid; empty when no series has a point and no
    // grid a number.
    static Vista VistaDe(QWidget* janela)
    {
        Vista v;
        bool pontos = false;
        for (const QChartView* vista : janela->findChildren<QChartView*>()) {
            const QList<QAbstractSeries*> todas = vista->chart()->series();
            for (int i = 0; i < todas.size(); ++i) {
                QList<QPointF> p;
                if (const auto* xy = qobject_cast<QXYSeries*>(todas[i])) p = xy->points();
                else if (const auto* area = qobject_cast<QAreaSeries*>(todas[i])) p = area->upperSeries()->points();
                pontos = pontos || !p.isEmpty();
                v.series[vista->objectName() + "/" + QString::number(i)] = p;
            }
        }
        for (const char* nome : {"txtM", "txtMx", "txtMy", "txtkx", "txtky", "txtXgcc", "txtXgct", "txtYgcc",
                                 "txtYgct", "txtRcc", "txtRct", "txtHLN", "txtDefc", "txtAngulo", "txtAnguloLN"})
            if (const auto* r = janela->findChild<QLabel*>(nome)) v.textos << r->text();
        if (const auto* k = janela->findChild<QLineEdit*>("txtK")) v.textos << k->text();
        bool numeros = false;
        for (const char* nome : {"GridDefAcoP", "GridDefAcoA", "GridRelatorio"})
            if (const auto* g = janela->findChild<QTableWidget*>(nome)) {
                QList<QStringList> linhas = ProgramaTest::Linhas(g);
                // The report's labels are no result.
                if (QString(nome) == "GridRelatorio") {
                    for (QStringList& l : linhas) l.removeFirst();
                    linhas.prepend({});
                }
                numeros = numeros || !SemNumeros(linhas);
                v.grades << linhas;
            }
        v.vazia = !pontos && !numeros;
        return v;
    }

    // The rows of an export: its lines that carry numbers.
    static int LinhasDeDados(const std::string& texto)
    {
        int n = 0;
        for (const std::string& l : Linhas(texto))
            if (!l.empty() && l[0] == '*') ++n;
        return n;
    }

    std::string Exporta(QWidget* janela)
    {
        const QString arquivo = Caminho("exportado.txt");
        QFile::remove(arquivo);
        if (auto* mn = qobject_cast<TForm8*>(janela)) {
            mn->EscolheArquivo = [arquivo] { return arquivo; };
            QTest::mouseClick(mn->btExportar, Qt::LeftButton);
        } else if (auto* mm = qobject_cast<TForm10*>(janela)) {
            mm->EscolheArquivo = [arquivo] { return arquivo; };
            QTest::mouseClick(mm->btExportar, Qt::LeftButton);
        } else if (auto* mk = qobject_cast<TForm11*>(janela)) {
            mk->EscolheArquivo = [arquivo] { return arquivo; };
            QTest::mouseClick(mk->btExportar, Qt::LeftButton);
        } else if (auto* est = qobject_cast<TForm12*>(janela)) {
            est->DialogoExportacao = [arquivo](QWidget*) { return arquivo; };
            QTest::mouseClick(est->btExportar, Qt::LeftButton);
        }
        return QFile::exists(arquivo) ? Conteudo(arquivo) : std::string();
    }

    struct CasoJanela {
        const char* nome;
        QPushButton* botaoAnalise;
        Janela* janela;
        // What the user does in the window once it is open: the force of
        // 500 kN and its evaluation.
        std::function<void()> avalia;
        // The window's own evaluation button.
        QPushButton* botaoAvaliacao;
        // What a fresh window is given before that button: the stability
        // window its entries only, so that the button's method is the only
        // run on view; a diagram window the same steps as before.
        std::function<void()> fresca;
    };
    struct Mudanca {
        const char* nome;
        std::function<void()> faz;
    };

    // The project as opened, the law and settings as the fixture leaves them.
    void Reinicia()
    {
        Abre(caminho);
        Clica(programa.Form5->rbtPR);
        DigitaESai(programa.Form7->txtNPontos, "8");
        DigitaESai(programa.Form7->txtNPontosAux, "8");
        if (programa.Form7->chkPMaxMC->isChecked()) Clica(programa.Form7->chkPMaxMC);
        ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
    }

    std::vector<CasoJanela> Janelas()
    {
        TForm10* mm = programa.Form10;
        TForm11* mk = programa.Form11;
        TForm12* est = programa.Form12;
        const auto entradas = [this, est] {
            Digita(est->txtNormal, "500");
            Digita(est->txtNIncr, "2");
        };
        const auto estabilidade = [entradas, est] {
            entradas();
            QTest::mouseClick(est->btMetodoGeral, Qt::LeftButton);
            QTest::mouseClick(est->btMetodoPilarPadrao, Qt::LeftButton);
        };
        TForm8* mn = programa.Form8;
        return {
            {"M-N", programa.Form1->btMomentoNormal, mn,
             [this, mn] {
                 Digita(mn->txtNormal, "500");
                 QTest::mouseClick(mn->btMomentoNormal, Qt::LeftButton);
             },
             mn->btMomentoNormal, {}},
            {"Mx-My", programa.Form1->btMomentoXMomentoY, mm,
             [this, mm] {
                 Digita(mm->txtNormal, "500");
                 Digita(mm->txtAngulo, "30");
                 QTest::mouseClick(mm->btMomentoNormal, Qt::LeftButton);
             },
             mm->btMxMy, {}},
            {"M-k", programa.Form1->btMomentoCurvatura, mk,
             [this, mk] {
                 Digita(mk->txtNormal, "500");
                 QTest::mouseClick(mk->btNormal, Qt::LeftButton);
             },
             mk->btCurvatura, {}},
            {"stability, general method", programa.Form1->btEstabilidadeLocal, est, estabilidade,
             est->btMetodoGeral, entradas},
            {"stability, standard column", programa.Form1->btEstabilidadeLocal, est, estabilidade,
             est->btMetodoPilarPadrao, entradas},
        };
    }

    std::vector<Mudanca> Mudancas()
    {
        return {
            {"vertex moved and Calcular Secao",
             [this] {
                 // The top face raised from y = 50 to y = 60.
                 TForm2* s = programa.Form2;
                 s->Mostra();
                 for (int i = 0; i < 2; ++i) {
                     ClicaLinha(s->GridSecao, 3);
                     Clica(s->btRemover);
                 }
                 ClicaLinha(s->GridSecao, 3);
                 Digita(s->txtPontoX, "20");
                 Digita(s->txtPontoY, "60");
                 Clica(s->btInserir);
                 ClicaLinha(s->GridSecao, 4);
                 Digita(s->txtPontoX, "0");
                 Digita(s->txtPontoY, "60");
                 Clica(s->btInserir);
                 Clica(s->btCalcularSecao);
             }},
            {"fck changed", [this] { DigitaESai(programa.Form5->txtFck, "40"); }},
            {"law toggled", [this] { Clica(programa.Form5->rbtP); }},
            {"setting changed",
             [this] {
                 programa.Form7->Mostra();
                 DigitaESai(programa.Form7->txtNPontos, "6");
             }},
        };
    }
};

TEST_F(JanelasInteiras, AfterAChangeEachWindowShowsTheCurrentDataOrNothing)
{
    for (const CasoJanela& j : Janelas()) {
        for (const Mudanca& m : Mudancas()) {
            for (const bool exporta : {false, true}) {
                SCOPED_TRACE(std::string(j.nome) + " / " + m.nome + " / " + (exporta ? "Exportar" : "evaluation"));
                Reinicia();
                QTest::mouseClick(j.botaoAnalise, Qt::LeftButton);
                ASSERT_TRUE(j.janela->isVisible());
                j.avalia();
                ASSERT_FALSE(VistaDe(j.janela).vazia);
                ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();

                m.faz();
                ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
                std::string exportado;
                if (exporta) exportado = Exporta(j.janela);
                else QTest::mouseClick(j.botaoAvaliacao, Qt::LeftButton);
                EXPECT_TRUE(erros.isEmpty() && avisos.isEmpty()) << (erros + avisos).join('|').toStdString();
                Vista atual = VistaDe(j.janela);
                atual.exportado = exportado;

                // The same steps on the current data in a window opened anew.
                j.janela->Fecha();
                QTest::mouseClick(j.botaoAnalise, Qt::LeftButton);
                if (j.fresca && !exporta) j.fresca();
                else j.avalia();
                if (!exporta) QTest::mouseClick(j.botaoAvaliacao, Qt::LeftButton);
                Vista nova = VistaDe(j.janela);
                if (exporta) nova.exportado = Exporta(j.janela);
                ASSERT_FALSE(nova.vazia);

                if (atual.vazia) {
                    // An empty window exports no result either.
                    EXPECT_EQ(LinhasDeDados(atual.exportado), 0);
                } else {
                    EXPECT_TRUE(atual.series == nova.series) << "curves";
                    EXPECT_EQ(atual.textos, nova.textos);
                    EXPECT_EQ(atual.grades, nova.grades);
                    EXPECT_EQ(atual.exportado, nova.exportado);
                }
                j.janela->Fecha();
                erros.clear();
                avisos.clear();
            }
        }
    }
}

} // namespace

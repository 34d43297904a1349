// An analysis window on nothing but a Contexto: a state the library prepared,
// a log in memory and entry texts written here; no program, no entry window.
// What it shows is checked against the hand-worked ultimate state of the
// rectangle (CalculoManual.h) and against the texts it was handed.
#include "CalculoManual.h"
#include "SecaoTeste.h"

#include "janelas/analises/MomentoNormal.h"
#include "janelas/analises/VistaSecao.h"
#include "comum/Contexto.h"
#include "section/modelo/ArquivoProjeto.h"
#include "section/modelo/Biblioteca.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using kodravin::GradeTextos;

// The 20 × 50 column of the library tests under the parabola-rectangle law,
// without concrete in tension, and its entry texts as the grids would hold
// them: titles, one row per item, the empty last row.
class ContextoMinimo : public Ocupacao, public Contexto {
public:
    ContextoMinimo() : Contexto(static_cast<Ocupacao&>(*this))
    {
        kodravin::EstadoAnalise e = kodravin::teste::Pilar20x50(false);
        e.leis.compressao = kodravin::LeiCompressao::ParabolaRetangulo;
        estado = kodravin::teste::Preparada(e);
        secao = {kodravin::TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}, {"", ""}};
        barras.push_back(kodravin::TitulosAs);
        const struct {
            const char *y, *d;
        } fiadas[] = {{"46", "4"}, {"4", "46"}};
        for (const auto& f : fiadas)
            for (const char* x : {"4", "8", "12", "16"})
                barras.push_back({kodravin::TEXTO_AREA_INFORMADA, "1.25", f.d, x, f.y});
        barras.push_back({"", "", "", "", ""});
        cabos = {kodravin::TitulosAp, {"", "", "", "", "", ""}};
    }

    kodravin::EstadoAnalise estado;
    kodravin::RelatorioMemoria relatorio;
    int relatoriosMostrados = 0;
    GradeTextos secao, barras, cabos;

    kodravin::EstadoAnalise& Estado() override { return estado; }
    kodravin::RelatorioProcessamento& Relatorio() override { return relatorio; }
    void MostraRelatorio() override { ++relatoriosMostrados; }
    bool Refinamento() const override { return false; }
    GradeTextos TextosSecao() const override { return secao; }
    GradeTextos TextosBarras() const override { return barras; }
    GradeTextos TextosCabos() const override { return cabos; }
};

double Rotulo(const QWidget& janela, const char* nome, const QString& legenda)
{
    const QString t = janela.findChild<QLabel*>(nome)->text();
    EXPECT_TRUE(t.startsWith(legenda)) << t.toStdString();
    return kodravin::StrToFloat(t.mid(legenda.size()).toStdString());
}

TEST(ContextoMinimo, MomentNormalWindowRunsOnAStubContext)
{
    ContextoMinimo contexto;
    TForm8 janela(contexto);
    janela.Mostra(); // as the program opens it: Inicio runs on show
    EXPECT_FALSE(contexto.EmExecucao());
    EXPECT_GT(janela.Serie1->count(), 2);
    EXPECT_FALSE(contexto.relatorio.linhas.empty());

    janela.txtNormal->setText("500");
    janela.btMomentoNormal->click();
    EXPECT_FALSE(contexto.EmExecucao());

    // Hand value: the rectangle with the top at εcu under 500 kN, the moment
    // about the gross centroid at mid-depth.
    std::vector<manual::Aco> aco;
    for (double y : {46.0, 4.0})
        for (double x : {4.0, 8.0, 12.0, 16.0}) aco.push_back({x, y, 1.25});
    const manual::Ultimo u = manual::Flexao(20, 50, 50, 25, aco, 500);
    EXPECT_NEAR(Rotulo(janela, "txtMx", "Mx (kNm): "), u.momento, 0.002 * u.momento);
    EXPECT_NEAR(Rotulo(janela, "txtHLN", "HLN (cm): "), u.x, 0.002 * u.x);

    // The section view and the bar grid draw the texts the context handed in.
    const QLineSeries* contorno = janela.Chart1->Secao();
    ASSERT_GE(contorno->count(), 4);
    for (const QPointF& p : {QPointF(0, 0), QPointF(20, 0), QPointF(20, 50), QPointF(0, 50)})
        EXPECT_TRUE(contorno->points().contains(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(janela.Chart1->Bolhas(janela.Chart1->AsPassiva()).size(), 8u);
    EXPECT_EQ(janela.GridDefAcoP->item(1, 1)->text(), "4");
    EXPECT_EQ(janela.GridDefAcoP->item(8, 1)->text(), "46");
}

} // namespace

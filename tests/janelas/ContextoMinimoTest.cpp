// An analysis window on nothing but a Contexto: a state the library prepared,
// a log in memory and bar and tendon texts written here; no program, no entry
// window. What it shows is checked against the hand-worked ultimate state of
// the rectangle (CalculoManual.h) and against the texts it was handed.
#include "CalculoManual.h"
#include "SecaoTeste.h"

#include "janelas/analises/MomentoNormal.h"
#include "janelas/analises/VistaSecao.h"
#include "comum/Contexto.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using kodravin::GradeTextos;

// The 20 × 50 column of the library tests under the parabola-rectangle law,
// without concrete in tension, and its bar and tendon texts as the grids
// would hold them: titles, one row per item, the empty last row.
class ContextoMinimo : public Ocupacao, public Contexto {
public:
    ContextoMinimo() : Contexto(static_cast<Ocupacao&>(*this))
    {
        kodravin::EstadoAnalise e = kodravin::teste::Pilar20x50(false);
        e.leis.compressao = kodravin::LeiCompressao::ParabolaRetangulo;
        estado = kodravin::teste::Preparada(e);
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
    GradeTextos barras, cabos;

    kodravin::EstadoAnalise& Estado() override { return estado; }
    kodravin::RelatorioProcessamento& Relatorio() override { return relatorio; }
    void MostraRelatorio() override { ++relatoriosMostrados; }
    bool Refinamento() const override { return false; }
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

    // The section view draws the section the force was evaluated on and its
    // plane: the rectangle, the bars entered by their area as circles of
    // 0.5 cm, the neutral line x below the top face (θ = 0 by symmetry). The
    // bar grid shows the texts the context handed in.
    const QLineSeries* contorno = janela.Chart1->Secao();
    ASSERT_GE(contorno->count(), 4);
    for (const QPointF& p : {QPointF(0, 0), QPointF(20, 0), QPointF(20, 50), QPointF(0, 50)})
        EXPECT_TRUE(contorno->points().contains(p)) << p.x() << ", " << p.y();
    const std::vector<Bolha> bolhas = janela.Chart1->Bolhas(janela.Chart1->AsPassiva());
    EXPECT_EQ(bolhas.size(), 8u);
    for (const Bolha& b : bolhas) EXPECT_EQ(b.raio, 0.5);
    const QLineSeries* linha = janela.Chart1->LinhaNeutra();
    ASSERT_EQ(linha->count(), 2);
    for (const QPointF& p : linha->points()) EXPECT_NEAR(p.y(), 50 - u.x, 0.002 * u.x);
    EXPECT_EQ(janela.GridDefAcoP->item(1, 1)->text(), "4");
    EXPECT_EQ(janela.GridDefAcoP->item(8, 1)->text(), "46");

    // The state moves on to another section and another plane; the window
    // draws its force again from the result it holds, as it was.
    const QList<QPointF> vertices = contorno->points(), neutra = linha->points();
    kodravin::EstadoAnalise& e = contexto.estado;
    for (double& x : e.modelo.SECAOT[0]) x += 100;
    for (double& x : e.modelo.PASSIVA[kodravin::ARM_X]) x += 100;
    e.modelo.PASSIVA[kodravin::ARM_DIAMETRO].assign(8, 20);
    e.deformacao.XH = 5;
    janela.DesenhoSecao();
    janela.DesenhoAPassiva();
    janela.DesenhoAAtiva();
    EXPECT_EQ(contorno->points(), vertices);
    EXPECT_EQ(linha->points(), neutra);
    const std::vector<Bolha> depois = janela.Chart1->Bolhas(janela.Chart1->AsPassiva());
    ASSERT_EQ(depois.size(), bolhas.size());
    for (std::size_t i = 0; i < bolhas.size(); ++i) {
        EXPECT_EQ(depois[i].x, bolhas[i].x) << i;
        EXPECT_EQ(depois[i].y, bolhas[i].y) << i;
        EXPECT_EQ(depois[i].raio, bolhas[i].raio) << i;
    }
}

} // namespace

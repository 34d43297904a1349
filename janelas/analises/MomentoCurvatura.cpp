/*
 * Runs the moment-curvature window. The constructor lays out the diagram, the two profile charts,
 * the section view, the entries and the panel, and routes the buttons and the list to the
 * handlers. Inicio, the force button and the list redraw the curve through MomentoCurvatura, which
 * keeps that run's force, ultimate state and generation token. txtKChange then checks the
 * curvature in txtK against that ultimate state and evaluates it, filling the panel, grids,
 * section view, marker lines and profiles. Every handler returns at once while the context reports
 * a run.
 */
#include "MomentoCurvatura.h"

#include "calculos/CurvaMomentoCurvatura.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/Execucao.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "ComumDiagramas.h"
#include "motor/Biblioteca.h"
#include "VistaSecao.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace diagramas;

namespace {

// The panel's angle label reads "Ângulo (º):" until a curvature is evaluated.
const kodravin::RotuloAngulo LEGENDA_ANGULO{"txtAngulo", "Ângulo (º): "};

// Labels show at most four significant digits (%.4g); the caller attaches series once the axis is
// on the chart.
QValueAxis* NovoEixo(QChart* grafico, const char* nome, const QString& titulo, Qt::Alignment lado)
{
    auto* eixo = new QValueAxis;
    eixo->setObjectName(nome);
    eixo->setTitleText(titulo);
    eixo->setLabelFormat("%.4g");
    grafico->addAxis(eixo, lado);
    return eixo;
}

// A profile: strain or stress against the height, filled to the zero line.
QAreaSeries* NovoPerfil(QChartView* vista, const char* nome, const char* nomeX, const QString& tituloX,
                        QValueAxis*& eixoX, QValueAxis*& eixoY)
{
    QChart* grafico = NovoGrafico(vista, QString());
    // DesenhaPerfil gives the upper series the profile and the lower one the zero line, so the
    // grey fill lies between them.
    auto* serie = new QAreaSeries(new QLineSeries, new QLineSeries);
    serie->setObjectName(nome);
    serie->setBrush(QColor(192, 192, 192));
    serie->setPen(QPen(Qt::black, 2));
    grafico->addSeries(serie);
    eixoX = NovoEixo(grafico, nomeX, tituloX, Qt::AlignBottom);
    // For example, "EixoDX" names its height axis "EixoDXAltura", which keeps the two charts' axis
    // names apart.
    eixoY = NovoEixo(grafico, (std::string(nomeX) + "Altura").c_str(), "Altura (cm)", Qt::AlignLeft);
    serie->attachAxis(eixoX);
    serie->attachAxis(eixoY);
    DefineEixo(eixoY, 0, 10, 5);
    DefineEixo(eixoX, -1, 1, 5);
    return serie;
}

} // namespace

TForm11::TForm11(Contexto& c)
    : JanelaAnalise("Form11", "Diagrama Momento x Curvatura", c), estado(c.Estado())
{
    // Three columns that fit a laptop's screen: the diagram over the bar
    // results; the two profiles over the export; the section with the
    // entries over the panel.
    DefineTamanho(1340, 668);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(2, 2, 1336, 664);

    ChartMK = diagramas::NovaVista(GroupBox1, "ChartMK", QRect(8, 10, 600, 400));
    QChart* grafico = NovoGrafico(ChartMK, "Diagrama Momento x Curvatura");
    // Serie1, with markers, holds the quantity against kx, Serie2 holds it against ky, and Serie3
    // holds the marker lines of an evaluated curvature.
    Serie1 = NovaSerie(grafico, "Serie1", Qt::blue);
    Serie1->setPointsVisible(true);
    Serie1->setMarkerSize(6);
    Serie2 = NovaSerie(grafico, "Serie2", Qt::magenta);
    Serie3 = NovaSerie(grafico, "Serie3", Qt::red);
    EixoX = NovoEixo(grafico, "EixoX", QString::fromStdString(kodravin::TITULO_CURVATURA), Qt::AlignBottom);
    EixoY = NovoEixo(grafico, "EixoY", QString::fromStdString(kodravin::TituloVariavelMomentoCurvatura(0)),
                     Qt::AlignLeft);
    for (QLineSeries* s : {Serie1, Serie2, Serie3}) {
        s->attachAxis(EixoX);
        s->attachAxis(EixoY);
    }
    DefineEixo(EixoY, 0, 10);
    DefineEixo(EixoX, 0, 10);

    ChartD = diagramas::NovaVista(GroupBox1, "ChartD", QRect(616, 10, 340, 300));
    GrafDeformacao = NovoPerfil(ChartD, "GrafDeformacao", "EixoDX", "Deformação (‰)", EixoDX, EixoDY);
    ChartT = diagramas::NovaVista(GroupBox1, "ChartT", QRect(616, 316, 340, 300));
    GrafTensao = NovoPerfil(ChartT, "GrafTensao", "EixoTX", "Tensão (MPa)", EixoTX, EixoTY);

    Chart1 = new VistaSecao("Chart1", GroupBox1, 240);
    Chart1->move(1028, 10);

    // painel_ is kept because LeNormal reads the force through it; the pointers below are copies
    // of its widgets.
    painel_.CriaForca(GroupBox1, "btNormal", 964, 292);
    txtNormal = painel_.txtNormal;
    btNormal = painel_.btNormal;
    txtK = CriaEditRotulado(GroupBox1, "txtK", "Curvatura", "0", 964, 326, 100, 150);
    btCurvatura = CriaBotao(GroupBox1, "btCurvatura", ">>", 1220, 326, 80, 26);
    painel_.CriaVariavel(GroupBox1, "Label1", QRect(964, 360, 200, 20), QRect(964, 380, 336, 26),
                         Lista(kodravin::ItensVariavelMomentoCurvatura(estado)));
    painel_.CriaLinhaNeutra(GroupBox1, 964, 412);
    Label1 = painel_.rotuloVariavel;
    cmbVariavel = painel_.cmbVariavel;
    rbtPlanoFlexao = painel_.rbtPlanoFlexao;
    rbtLinhaNeutra = painel_.rbtLinhaNeutra;

    CriaAbas(GroupBox1, 8, 418, 4, 5, 238, 600);
    CriaPainel(GroupBox1, LEGENDA_ANGULO, 968, 470, 2, 182, 26);
    CriaExportar(this, GroupBox1, 616, 622);

    // The curvature button only evaluates on the diagram already drawn, and redraws first only
    // when that diagram is of other data.
    connect(btNormal, &QPushButton::clicked, this, Protegido([this] { txtNormalChange(); }));
    connect(btCurvatura, &QPushButton::clicked, this, Protegido([this] { txtKChange(); }));
    // Typed text that names no item selects none and changes nothing.
    connect(cmbVariavel, &QComboBox::currentIndexChanged, this, Protegido([this] { cmbVariavelChange(); }));
    // One of the pair is enough: switching runs the handler once, not twice.
    connect(rbtLinhaNeutra, &QRadioButton::toggled, this, Protegido([this] { cmbVariavelChange(); }));
    connect(btExportar, &QPushButton::clicked, this, Protegido([this] { btExportarClick(); }));
}

// currentIndex is -1 when the list selects nothing; cmbVariavelChange screens that out before
// calling.
kodravin::OpcoesMomentoCurvatura TForm11::Opcoes() const
{
    kodravin::OpcoesMomentoCurvatura o;
    o.linhaNeutraFixa = rbtLinhaNeutra->isChecked();
    o.variavel = cmbVariavel->currentIndex();
    return o;
}

double TForm11::LeNormal() const { return painel_.LeNormal(); }

// Writes the grid titles, resets the list to item 0, gives an empty force field a default, then
// draws the diagram under the report's timing. On success the ultimate curvature goes into txtK as
// the program's own, and it is evaluated only after the block closes, outside this call's
// BloqueioExecucao.
void TForm11::Inicio()
{
    if (contexto.EmExecucao()) return;
    bool desenhado = false;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        EscreveTitulos(GridDefAcoP, Lista(kodravin::TitulosDefAcoP));
        EscreveTitulos(GridDefAcoA, Lista(kodravin::TitulosDefAcoA));
        for (QTableWidget* g : {GridDefAcoP, GridDefAcoA}) AjustaColunas(g);
        {
            // The list is rebuilt for this state; its changes are no user's choice.
            const QSignalBlocker bloqueiaLista(cmbVariavel);
            cmbVariavel->clear();
            cmbVariavel->addItems(Lista(kodravin::ItensVariavelMomentoCurvatura(estado)));
            cmbVariavel->setCurrentIndex(0);
        }
        EixoY->setTitleText(QString::fromStdString(kodravin::TituloVariavelMomentoCurvatura(0)));
        // A force already in the field is kept across calls of Inicio.
        if (txtNormal->text().isEmpty())
            txtNormal->setText(QString::fromStdString(kodravin::FormatoDecimal(estado.parametros.TOLERANCIA)));
        const kodravin::Cronometro cronometro =
            kodravin::InicioDiagrama(contexto.Relatorio(), kodravin::NOME_DIAGRAMA_MOMENTO_CURVATURA);
        contexto.MostraRelatorio();
        desenhado = MomentoCurvatura();
        kodravin::FimDiagrama(contexto.Relatorio(), kodravin::NOME_DIAGRAMA_MOMENTO_CURVATURA, cronometro);
        if (desenhado) CurvaturaDoPrograma(CurvaturaUltima());
    }
    if (desenhado) txtKChange();
}

// Remembering the text lets AtualizaCurvaturaDoPrograma tell the program's value from one the user
// typed.
void TForm11::CurvaturaDoPrograma(const QString& texto)
{
    txtK->setText(texto);
    kDoPrograma_ = texto;
}

// Rounded down, so that the curvature shown never exceeds the ultimate one.
QString TForm11::CurvaturaUltima() const
{
    // The field holds KMAX scaled by POR_KM, the same scale as the Kkm that txtKChange reads back
    // from it.
    return QString::fromStdString(
        kodravin::FormatoGeral(kodravin::ArredondaParaBaixo(ultimo_.KMAX * kodravin::POR_KM, 5)));
}

void TForm11::AtualizaCurvaturaDoPrograma()
{
    // Text is compared, not numbers: "0.010" retyped as "0.01" counts as the user's value and
    // stays.
    if (temDiagrama_ && txtK->text() == kDoPrograma_) CurvaturaDoPrograma(CurvaturaUltima());
}

void TForm11::cmbVariavelChange()
{
    // Index -1 comes with an empty list or with typed text that names no item.
    if (contexto.EmExecucao() || cmbVariavel->currentIndex() < 0 || !contexto.ConfereEstadoPreparado()) return;
    bool desenhado = false;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        EixoY->setTitleText(
            QString::fromStdString(kodravin::TituloVariavelMomentoCurvatura(cmbVariavel->currentIndex())));
        desenhado = MomentoCurvatura();
        AtualizaCurvaturaDoPrograma();
    }
    if (desenhado) txtKChange();
}

// Curves and marker lines are cleared before the run, so a failure shows no earlier curve. The
// result's points are still drawn and the axes fitted, and then the results of the earlier
// curvature are cleared too.
bool TForm11::MomentoCurvatura()
{
    const double N = LeNormal();
    kodravin::ResultadoMomentoCurvatura r;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        Serie1->clear();
        Serie2->clear();
        Serie3->clear();
        curvaKx_.clear();
        curvaKy_.clear();
        r = kodravin::CurvaMomentoCurvatura(estado, contexto.Relatorio(), N, Opcoes());
        // txtKChange later evaluates this force, the one the result reports, not the field's text.
        N_ = r.N;
        temDiagrama_ = r.sucesso;
        // The token is recorded on failure too, so a later >> on the same data goes to
        // ConfereCurvatura with the emptied ultimo_ instead of drawing again.
        Mostrados();
        // A failed ultimate state is no reference for a curvature.
        ultimo_ = r.sucesso ? r.ultimo : kodravin::EstadoUltimo{};
        for (const auto& p : r.pontos) {
            // Both curves share the ordinate: kx=0.002, ky=0.001, valor=50 give (0.002, 50) on
            // Serie1 and (0.001, 50) on Serie2.
            curvaKx_.push_back({p.kx, p.valor});
            curvaKy_.push_back({p.ky, p.valor});
        }
        DefinePontos(Serie1, curvaKx_);
        DefinePontos(Serie2, curvaKy_);
        // The vertical axis first: the width of its labels leaves the bottom one its room.
        DefineEixo(EixoY, r.extensao.ymin, r.extensao.ymax);
        DefineEixo(EixoX, r.extensao.xmin, r.extensao.xmax);
    }
    if (!r.sucesso) {
        LimpaResultados();
        if (!r.mensagem.empty()) Atencao(QString::fromStdString(r.mensagem));
    }
    return r.sucesso;
}

void TForm11::txtNormalChange()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    LeNormal(); // a text that is no number stops here, before anything is logged
    const bool desenhado = diagramas::ProcessaDiagrama(contexto, kodravin::NOME_DIAGRAMA_MOMENTO_CURVATURA, txtNormal->text(), [this] { return MomentoCurvatura(); });
    // A curvature the user typed is checked against the new ultimate one;
    // the program's own is replaced by it.
    AtualizaCurvaturaDoPrograma();
    // After a failed drawing temDiagrama_ is false, so txtK keeps its text and nothing is
    // evaluated.
    if (desenhado) txtKChange();
}

// Uses N_ and ultimo_, not the force field: a force typed but not applied with its button is not
// the one evaluated.
void TForm11::txtKChange()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    // The curvature is checked against, and evaluated on, the diagram of the
    // data it is evaluated on: one of other data is drawn again first, as the
    // force's button does.
    if (DeOutrosDados()) {
        // txtNormalChange records the new token and calls back here when the diagram is drawn;
        // DeOutrosDados is then false, so this branch is not taken again.
        txtNormalChange();
        return;
    }
    const double Kkm = NumeroDoCampo(txtK, kodravin::VERIFICAFORMATO);
    const kodravin::ConferenciaCurvatura c =
        kodravin::ConfereCurvatura(Kkm, ultimo_, estado.parametros.NPONTOS, N_);
    if (!c.mensagem.empty()) Atencao(QString::fromStdString(c.mensagem));
    if (!c.avaliar) return;
    // An adjusted value replaces the text and counts as the program's own, so the next diagram may
    // overwrite it.
    if (c.Kkm != Kkm) CurvaturaDoPrograma(QString::fromStdString(kodravin::FormatoGeral(c.Kkm)));

    const BloqueioExecucao bloqueio(contexto.Execucao());
    const kodravin::ResultadoCurvatura r =
        kodravin::AvaliaCurvatura(estado, contexto.Relatorio(), N_, ultimo_, c.Kkm, Opcoes());
    // A curvature that is not evaluated leaves every display as it was.
    if (!r.avaliado) return;
    if (!r.sucesso) {
        // What the displays held belongs to another curvature or force.
        LimpaResultados();
        return;
    }
    MostraRotulos(GroupBox1, kodravin::PainelResultados(r.painel));
    EscreveGrade(GridDefAcoP, kodravin::GradeDefAcoP(r.armaduras, contexto.TextosBarras()));
    EscreveGrade(GridDefAcoA, kodravin::GradeDefAcoA(r.armaduras, contexto.TextosCabos()));
    Chart1->DesenhoSecao(r.secao, r.ANGATUAL, r.estado.XH);
    Chart1->DesenhoAPassiva(r.secao);
    Chart1->DesenhoAAtiva(r.secao);

    // Ends far beyond the extent: two vertical lines through the whole diagram.
    const double ymin = 105 * EixoY->min(), ymax = 105 * std::fabs(EixoY->max());
    // For example, an axis from -20 to 80 gives ends at -2100 and 8400; one polyline goes up at
    // kx, across far above the view, and down at ky.
    Serie3->replace(QList<QPointF>{QPointF(r.marcadorKx, ymin), QPointF(r.marcadorKx, ymax),
                                   QPointF(r.marcadorKy, ymax), QPointF(r.marcadorKy, ymin)});

    const kodravin::PerfisTensaoDeformacao& perfis = r.perfis;
    if (perfis.valido) {
        DesenhaPerfil(GrafDeformacao, EixoDX, EixoDY, perfis.deformacao, perfis.AUXH, perfis.YMIN, perfis.YMAX);
        DesenhaPerfil(GrafTensao, EixoTX, EixoTY, perfis.tensao, perfis.AUXH, perfis.YMIN, perfis.YMAX);
    } else {
        GrafDeformacao->upperSeries()->clear();
        GrafTensao->upperSeries()->clear();
    }
}

// The horizontal range starts at 0 and widens over finite abscissas only, so the zero line stays
// in view. For example, strains from -3.5 to 2 give a margin of 0.275 and an axis from -3.775 to
// 2.275; an all-zero profile gives a margin of 0.
void TForm11::DesenhaPerfil(QAreaSeries* serie, QValueAxis* eixoX, QValueAxis* eixoY,
                            const std::vector<kodravin::PontoXY>& pontos, double AUXH, double ymin, double ymax)
{
    QList<QPointF> l;
    double xmin = 0, xmax = 0;
    for (const auto& p : pontos) {
        l.append(QPointF(p.x, p.y));
        if (std::isfinite(p.x)) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
        }
    }
    serie->upperSeries()->replace(l);
    // The closing edge along the zero line: the area lies between the profile and it.
    serie->lowerSeries()->replace(QList<QPointF>{QPointF(0, 0), QPointF(0, AUXH)});
    const double margem = 0.05 * (xmax - xmin);
    DefineEixo(eixoY, ymin, ymax, 5);
    DefineEixo(eixoX, xmin - margem, xmax + margem, 5);
}

// Clears one curvature's results but not the curves: the panel labels go back to their legends,
// and both grids, the section's neutral line, the marker lines and the profiles' upper series are
// emptied.
void TForm11::LimpaResultados()
{
    MostraRotulos(GroupBox1, kodravin::LegendasPainel(LEGENDA_ANGULO));
    LimpaGrade(GridDefAcoP);
    LimpaGrade(GridDefAcoA);
    Chart1->ApagaLinhaNeutra();
    Serie3->clear();
    GrafDeformacao->upperSeries()->clear();
    GrafTensao->upperSeries()->clear();
}

// The report already says why.
void TForm11::PreparoRecusado()
{
    // With the token at 0, a later DadosAlterados writes nothing, and the next evaluation draws
    // again first unless the context's token is 0 as well.
    Apaga();
    Apagados();
}

// The token, kDoPrograma_ and the axis ranges are left as they are; the callers shown reset the
// token themselves.
void TForm11::Apaga()
{
    for (QLineSeries* s : {Serie1, Serie2}) s->clear();
    curvaKx_.clear();
    curvaKy_.clear();
    temDiagrama_ = false;
    ultimo_ = kodravin::EstadoUltimo{};
    LimpaResultados();
    Chart1->Apaga();
}

void TForm11::btExportarClick()
{
    if (contexto.EmExecucao()) return;
    // Never a curve of other data than the window's evaluation would take.
    if (!contexto.EstadoComoPreparado() || DeOutrosDados()) DadosAlterados("os dados mudaram desde o cálculo");
    // Once DadosAlterados has cleared the window the curves are empty, and the export gets them
    // that way with the current axis titles.
    GravaExportacao(contexto, EscolheArquivo,
                    kodravin::ExportacaoMomentoCurvatura(EixoX->titleText().toStdString(),
                                                         EixoY->titleText().toStdString(), curvaKx_, curvaKy_));
}

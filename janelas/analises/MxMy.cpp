#include "MxMy.h"

#include "calculos/CurvaMxMy.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/Execucao.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "ComumDiagramas.h"
#include "motor/Biblioteca.h"
#include "VistaSecao.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <tuple>

using namespace diagramas;

TForm10::TForm10(Contexto& c)
    : JanelaAnalise("Form10", "Diagrama de Interação Mx x My", c), estado(c.Estado())
{
    // What fits a laptop's screen: the diagram on the left; beside it the
    // section, the entries, the panel and the export above the bar results.
    DefineTamanho(1340, 668);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(2, 2, 1336, 664);

    ChartMM = diagramas::NovaVista(GroupBox1, "ChartMM", QRect(8, 10, 640, 640));
    QChart* grafico = diagramas::NovoGrafico(ChartMM, "Diagrama de interação Mx x My");
    Serie1 = NovaSerie(grafico, "Serie1", Qt::blue);
    Serie1->setPointsVisible(true);
    Serie1->setMarkerSize(6);
    Serie2 = NovaSerie(grafico, "Serie2", Qt::red);
    EixoX = new QValueAxis;
    EixoX->setObjectName("EixoX");
    EixoX->setTitleText("Momento Fletor em X (kNm)");
    // Mx grows to the left, so the curve is seen as the section is bent.
    EixoX->setReverse(true);
    EixoY = new QValueAxis;
    EixoY->setObjectName("EixoY");
    EixoY->setTitleText("Momento Fletor em Y (kNm)");
    for (QValueAxis* eixo : {EixoX, EixoY}) {
        eixo->setTickType(QValueAxis::TicksFixed);
        eixo->setTickCount(11);
        eixo->setLabelFormat("%.1f");
        eixo->setRange(0, 10);
    }
    grafico->addAxis(EixoX, Qt::AlignBottom);
    grafico->addAxis(EixoY, Qt::AlignLeft);
    for (QLineSeries* s : {Serie1, Serie2}) {
        s->attachAxis(EixoX);
        s->attachAxis(EixoY);
    }

    Chart1 = new VistaSecao("Chart1", GroupBox1, 340);
    Chart1->move(652, 10);

    painel_.CriaForca(GroupBox1, "btMomentoNormal", 996, 10);
    txtNormal = painel_.txtNormal;
    btMomentoNormal = painel_.btNormal;
    txtAngulo = CriaEditRotulado(GroupBox1, "txtAngulo", "Ângulo", "0", 996, 46, 100, 150);
    btMxMy = CriaBotao(GroupBox1, "btMxMy", ">>", 1252, 46, 80, 26);

    CriaAbas(GroupBox1, 652, 392, 3, 4, 264, 680);
    CriaPainel(GroupBox1, kodravin::ANGULO_MXMY, 1000, 140, 2, 168);
    CriaExportar(this, GroupBox1, 996, 342);

    connect(btMomentoNormal, &QPushButton::clicked, this, Protegido([this] { txtNormalChange(); }));
    connect(btMxMy, &QPushButton::clicked, this, Protegido([this] { txtAnguloChange(); }));
    connect(btExportar, &QPushButton::clicked, this, Protegido([this] { btExportarClick(); }));
}

kodravin::OpcoesMxMy TForm10::Opcoes() const
{
    kodravin::OpcoesMxMy o;
    o.refinamento = contexto.Refinamento();
    return o;
}

double TForm10::LeNormal() const { return painel_.LeNormal(); }

void TForm10::Inicio()
{
    if (contexto.EmExecucao()) return;
    bool desenhada = false;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        EscreveTitulos(GridDefAcoP, Lista(kodravin::TitulosDefAcoPSemNome));
        EscreveTitulos(GridDefAcoA, Lista(kodravin::TitulosDefAcoASemNome));
        for (QTableWidget* g : {GridDefAcoP, GridDefAcoA}) AjustaColunas(g);
        txtNormal->setText(QString::fromStdString(kodravin::FormatoDecimal(estado.parametros.TOLERANCIA)));
        const kodravin::Cronometro cronometro =
            kodravin::InicioDiagrama(contexto.Relatorio(), kodravin::NOME_DIAGRAMA_MXMY);
        contexto.MostraRelatorio();
        desenhada = MomentoXMomentoY();
        kodravin::FimDiagrama(contexto.Relatorio(), kodravin::NOME_DIAGRAMA_MXMY, cronometro);
    }
    if (desenhada) txtAnguloChange();
}

bool TForm10::MomentoXMomentoY()
{
    const double N = LeNormal();
    kodravin::ResultadoCurvaMxMy r;
    {
        const BloqueioExecucao bloqueio(contexto.Execucao());
        Serie1->clear();
        ApagaTrechos();
        curva_.clear();
        Serie2->clear();
        r = kodravin::CurvaMxMy(estado, contexto.Relatorio(), N, Opcoes());
        curva_ = r.pontos;
        DesenhaTrechos(r.pontos, r.quebras);
        // The extent exactly as computed, the ticks at round steps through 0:
        // eleven fixed ticks over it would read 382.9, 310.9, …
        // The vertical axis first: the width of its labels leaves the bottom one its room.
        for (const auto& [eixo, minimo, maximo] : {std::tuple{EixoY, r.extensao.ymin, r.extensao.ymax},
                                                   std::tuple{EixoX, r.extensao.xmin, r.extensao.xmax}}) {
            DefineEixo(eixo, minimo, maximo);
        }
        if (r.sucesso) Serie2->replace(QList<QPointF>{QPointF(0, 0), QPointF(r.raio.x, r.raio.y)});
        Mostrados();
    }
    if (!r.sucesso) {
        LimpaResultados();
        Atencao(QString::fromStdString(r.mensagem));
    }
    return r.sucesso;
}

void TForm10::txtNormalChange()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    LeNormal(); // a text that is no number stops here, before anything is logged
    const bool desenhada = diagramas::ProcessaDiagrama(contexto, kodravin::NOME_DIAGRAMA_MXMY, txtNormal->text(), [this] { return MomentoXMomentoY(); });
    if (desenhada) txtAnguloChange();
}

void TForm10::txtAnguloChange()
{
    if (!contexto.ConfereEstadoPreparado()) return;
    // A direction goes on the curve of the data it is evaluated on: one of
    // other data is drawn again first, as the force's button does.
    if (DeOutrosDados()) {
        txtNormalChange();
        return;
    }
    const double N = LeNormal();
    NumeroDoCampo(txtAngulo, kodravin::VERIFICAFORMATO);
    const BloqueioExecucao bloqueio(contexto.Execucao());
    const kodravin::ResultadoDirecaoMxMy r = kodravin::AvaliaDirecaoMxMy(
        estado, contexto.Relatorio(), N, txtAngulo->text().toStdString(), Opcoes());
    if (!r.sucesso) {
        // What the panel held belongs to another direction or force.
        LimpaResultados();
        return;
    }
    MostraRotulos(GroupBox1, kodravin::PainelResultados(r.painel, kodravin::ANGULO_MXMY));
    const kodravin::GradeTextos barras = kodravin::GradeDefAcoP(r.armaduras, contexto.TextosBarras());
    const kodravin::GradeTextos cabos = kodravin::GradeDefAcoA(r.armaduras, contexto.TextosCabos());
    EscreveGrade(GridDefAcoP, kodravin::SemColunaNome(barras, kodravin::TitulosDefAcoPSemNome));
    EscreveGrade(GridDefAcoA, kodravin::SemColunaNome(cabos, kodravin::TitulosDefAcoASemNome));
    Chart1->DesenhoSecao(r.secao, r.ANGATUAL, r.estado.XH);
    Chart1->DesenhoAPassiva(r.secao);
    Chart1->DesenhoAAtiva(r.secao);
    Serie2->replace(QList<QPointF>{QPointF(0, 0), QPointF(r.raio.x, r.raio.y)});
}

// A line across a direction without a point would draw a resistance that
// was not found: the curve goes to Serie1 up to its first gap, each later
// piece to a series of its own drawn alike.
void TForm10::DesenhaTrechos(const std::vector<kodravin::PontoXY>& pontos, const std::vector<std::size_t>& quebras)
{
    std::size_t inicio = 0;
    for (std::size_t k = 0; k <= quebras.size(); ++k) {
        const std::size_t fim = k < quebras.size() ? quebras[k] : pontos.size();
        const std::vector<kodravin::PontoXY> trecho(pontos.begin() + static_cast<std::ptrdiff_t>(inicio),
                                                    pontos.begin() + static_cast<std::ptrdiff_t>(fim));
        QLineSeries* serie = Serie1;
        if (k > 0) {
            serie = NovaSerie(ChartMM->chart(), "Serie1Trecho", Qt::blue);
            serie->setPointsVisible(true);
            serie->setMarkerSize(Serie1->markerSize());
            serie->attachAxis(EixoX);
            serie->attachAxis(EixoY);
            trechos_.push_back(serie);
        }
        DefinePontos(serie, trecho);
        inicio = fim;
    }
}

void TForm10::ApagaTrechos()
{
    for (QLineSeries* s : trechos_) {
        ChartMM->chart()->removeSeries(s);
        delete s;
    }
    trechos_.clear();
}

void TForm10::LimpaResultados()
{
    MostraRotulos(GroupBox1, kodravin::LegendasPainel(kodravin::ANGULO_MXMY));
    LimpaGrade(GridDefAcoP);
    LimpaGrade(GridDefAcoA);
    Chart1->ApagaLinhaNeutra();
    Serie2->clear();
}

// The report already says why.
void TForm10::PreparoRecusado()
{
    Apaga();
    Apagados();
}

void TForm10::Apaga()
{
    Serie1->clear();
    ApagaTrechos();
    curva_.clear();
    LimpaResultados();
    Chart1->Apaga();
    for (QValueAxis* eixo : {EixoY, EixoX}) DefineEixo(eixo, 0, 10);
}

void TForm10::btExportarClick()
{
    if (contexto.EmExecucao()) return;
    // Never a curve of other data than the window's evaluation would take.
    if (!contexto.EstadoComoPreparado() || DeOutrosDados()) DadosAlterados("os dados mudaram desde o cálculo");
    GravaExportacao(contexto, EscolheArquivo,
                    kodravin::ExportacaoDiagrama(EixoX->titleText().toStdString(), EixoY->titleText().toStdString(),
                                                 curva_));
}

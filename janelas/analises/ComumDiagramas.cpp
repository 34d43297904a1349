#include "ComumDiagramas.h"

#include "analyses/modelo/Diagramas.h"

#include "comum/Execucao.h"

#include "comum/Contexto.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "section/modelo/Arquivos.h"
#include "section/modelo/Biblioteca.h"
#include "section/modelo/RelatorioProcessamento.h"

#include "comum/GraficoSecao.h"

#include <QChart>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace diagramas {

QStringList Lista(const std::vector<std::string>& textos)
{
    QStringList l;
    for (const auto& t : textos) l << QString::fromStdString(t);
    return l;
}

QChartView* NovaVista(QWidget* pai, const char* nome, const QRect& lugar)
{
    auto* vista = new QChartView(pai);
    vista->setObjectName(nome);
    vista->setGeometry(lugar);
    return vista;
}

QChart* NovoGrafico(QChartView* vista, const QString& titulo)
{
    vista->setRenderHint(QPainter::Antialiasing);
    auto* grafico = new QChart;
    if (!titulo.isEmpty()) {
        grafico->setTitle(titulo);
        QFont fonte = grafico->titleFont();
        fonte.setBold(true);
        fonte.setPointSize(11);
        grafico->setTitleFont(fonte);
    }
    grafico->legend()->hide();
    LocalizaGrafico(grafico);
    vista->setChart(grafico);
    return grafico;
}

QLineSeries* NovaSerie(QChart* grafico, const char* nome, const QColor& cor)
{
    auto* s = new QLineSeries;
    s->setObjectName(nome);
    s->setPen(QPen(cor, 2));
    grafico->addSeries(s);
    return s;
}

double PassoRedondo(double amplitude, int n)
{
    const double bruto = std::fabs(amplitude) / n;
    if (!(bruto > 0) || !std::isfinite(bruto)) return 1;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    const double r = bruto / potencia;
    const double fator = r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10;
    return fator * potencia;
}

QString FormatoRotulos(double passo)
{
    if (!(passo > 0) || !std::isfinite(passo)) return "%g";
    // Decimals of the step, with a little slack for its binary form (0.1 is 0.1000…0055).
    int casas = 0;
    while (casas < 10 && std::fabs(passo * std::pow(10.0, casas) - std::round(passo * std::pow(10.0, casas))) >
                             1e-9 * passo * std::pow(10.0, casas))
        ++casas;
    return QString("%.%1f").arg(casas);
}

void DefineEixo(QValueAxis* eixo, double minimo, double maximo, int n)
{
    // An empty or undefined span would leave the axis without a range.
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) minimo = -1, maximo = 1;
    if (minimo > maximo) std::swap(minimo, maximo);
    if (minimo == maximo) {
        // A flat curve far from 0 still needs a span its doubles can tell apart.
        const double folga = std::max(1.0, 1e-6 * std::fabs(minimo));
        minimo -= folga;
        maximo += folga;
    }
    const double amplitude = maximo - minimo;
    const double passo = PassoRedondo(amplitude, n);
    const double grandeza = std::max(std::fabs(minimo), std::fabs(maximo));
    // Qt lays out a tick at every step from the anchor through the range as
    // soon as either changes. While the range and the step change the axis
    // keeps a fixed count of ticks, so no intermediate pair (a large new range
    // over the small old step) lays out thousands of ticks and their labels.
    eixo->setTickType(QValueAxis::TicksFixed);
    if (eixo->tickCount() > n + 1) eixo->setTickCount(n + 1);
    eixo->setRange(minimo, maximo);
    const bool passoValido = std::isfinite(amplitude) && passo > 0 && std::isfinite(passo) &&
                             amplitude / passo <= 2.0 * n && passo > 1e-12 * grandeza;
    if (!passoValido) {
        // A span too wide for a double or too narrow for its magnitude: evenly
        // spaced ticks, written in full.
        eixo->setTickCount(n + 1);
        eixo->setLabelFormat("%.6g");
        return;
    }
    eixo->setTickAnchor(0);
    eixo->setTickInterval(passo);
    eixo->setLabelFormat(FormatoRotulos(passo));
    eixo->setTickType(QValueAxis::TicksDynamic);
}

void EscreveGrade(QTableWidget* grade, const kodravin::GradeTextos& textos)
{
    grade->setRowCount(static_cast<int>(textos.size()));
    for (std::size_t r = 0; r < textos.size(); ++r)
        for (std::size_t c = 0; c < textos[r].size(); ++c)
            DefineCelula(grade, static_cast<int>(r), static_cast<int>(c), QString::fromStdString(textos[r][c]));
    grade->clearSelection();
}

void LimpaGrade(QTableWidget* grade)
{
    for (int r = 1; r < grade->rowCount(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c) DefineCelula(grade, r, c, QString());
}

void MostraRotulos(QWidget* pai, const std::vector<kodravin::RotuloResultado>& rotulos)
{
    for (const auto& r : rotulos)
        if (auto* rotulo = pai->findChild<QLabel*>(QString::fromStdString(r.nome)))
            rotulo->setText(QString::fromStdString(r.texto));
}

void CriaRotulosPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int x, int y)
{
    const struct {
        std::string nome;
        int coluna, linha;
    } rotulos[] = {
        {"txtM", 0, 0},    {"txtMx", 0, 1},   {"txtMy", 0, 2},   {"txtkx", 0, 3},   {"txtky", 0, 4},
        {"txtRcc", 1, 0},  {"txtRct", 1, 1},  {"txtXgcc", 1, 2}, {"txtXgct", 1, 3}, {"txtYgcc", 1, 4},
        {"txtYgct", 2, 0}, {"txtHLN", 2, 1},  {angulo.nome, 2, 2}, {"txtDefc", 2, 3},
    };
    for (const auto& r : rotulos)
        CriaRotulo(pai, QString::fromStdString(r.nome), QString(), x + r.coluna * 214, y + r.linha * 28, 210, 24);
    MostraRotulos(pai, kodravin::LegendasPainel(angulo));
}

void NegritoMomento(QWidget* pai)
{
    QLabel* M = pai->findChild<QLabel*>("txtM");
    QFont fonte = M->font();
    fonte.setBold(true);
    M->setFont(fonte);
}

AbasArmaduras CriaAbasArmaduras(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura)
{
    AbasArmaduras a{};
    a.PageControl1 = new QTabWidget(pai);
    a.PageControl1->setObjectName("PageControl1");
    a.PageControl1->setGeometry(x, y, 340, altura);
    const struct {
        QWidget** aba;
        const char* nomeAba;
        const char* texto;
        QFrame** painel;
        const char* nomePainel;
        QTableWidget** grade;
        const char* nomeGrade;
        int colunas;
    } abas[] = {
        {&a.TabSheet1, "TabSheet1", "Passiva", &a.Panel1, "Panel1", &a.GridDefAcoP, "GridDefAcoP", colunasP},
        {&a.TabSheet2, "TabSheet2", "Ativa", &a.Panel2, "Panel2", &a.GridDefAcoA, "GridDefAcoA", colunasA},
    };
    for (const auto& b : abas) {
        *b.aba = new QWidget;
        (*b.aba)->setObjectName(b.nomeAba);
        a.PageControl1->addTab(*b.aba, b.texto);
        *b.painel = new QFrame(*b.aba);
        (*b.painel)->setObjectName(b.nomePainel);
        (*b.painel)->setGeometry(0, 0, 334, altura - 34);
        *b.grade = CriaGradeEntrada(*b.painel, b.nomeGrade, QStringList(QList<QString>(b.colunas)));
        (*b.grade)->setGeometry(4, 4, 326, altura - 42);
        // The width left by the vertical scroll bar, shared by the columns.
        (*b.grade)->horizontalHeader()->setDefaultSectionSize(304 / b.colunas);
        (*b.grade)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        (*b.grade)->clearSelection();
    }
    return a;
}

void DefinePontos(QLineSeries* serie, const std::vector<kodravin::PontoXY>& pontos)
{
    QList<QPointF> lista;
    for (const auto& p : pontos) lista.append(QPointF(p.x, p.y));
    serie->replace(lista);
}

void PainelDiagrama::CriaForca(QWidget* pai, const char* nomeBotao, int x, int y)
{
    txtNormal = CriaEditRotulado(pai, "txtNormal", "Força Normal", "0", x, y, 100, 150);
    btNormal = new QPushButton(">>", pai);
    btNormal->setObjectName(nomeBotao);
    btNormal->setGeometry(x + 256, y, 80, 26);
}

void PainelDiagrama::CriaVariavel(QWidget* pai, const char* nomeRotulo, const QRect& rotulo, const QRect& lista,
                                  const QStringList& itens)
{
    rotuloVariavel = CriaRotulo(pai, nomeRotulo, "Variável:", rotulo.x(), rotulo.y(), rotulo.width(), rotulo.height());
    cmbVariavel = new QComboBox(pai);
    cmbVariavel->setObjectName("cmbVariavel");
    cmbVariavel->setEditable(true);
    cmbVariavel->setInsertPolicy(QComboBox::NoInsert);
    cmbVariavel->addItems(itens);
    cmbVariavel->setCurrentIndex(0);
    cmbVariavel->setGeometry(lista);
    rotuloVariavel->setBuddy(cmbVariavel);
}

void PainelDiagrama::CriaLinhaNeutra(QWidget* pai, int x, int y)
{
    rbtPlanoFlexao = new QRadioButton("Plano de flexão fixo no eixo x", pai);
    rbtPlanoFlexao->setObjectName("rbtPlanoFlexao");
    rbtPlanoFlexao->setGeometry(x, y, 336, 24);
    rbtPlanoFlexao->setChecked(true);
    rbtLinhaNeutra = new QRadioButton("Linha neutra fixa no eixo x", pai);
    rbtLinhaNeutra->setObjectName("rbtLinhaNeutra");
    rbtLinhaNeutra->setGeometry(x, y + 26, 336, 24);
}

double PainelDiagrama::LeNormal() const { return NumeroDoCampo(txtNormal, kodravin::VERIFICAFORMATO); }

QFileDialog* CriaSaveDialog(QWidget* pai)
{
    auto* d = new QFileDialog(pai);
    d->setObjectName("SaveDialog");
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setNameFilter("(*.txt) Arquivo de texto (*.txt)");
    d->setDefaultSuffix("txt");
    return d;
}

std::function<QString()> EscolheComDialogo(QFileDialog* dialogo)
{
    return [dialogo]() -> QString {
        if (dialogo->exec() != QDialog::Accepted) return {};
        return dialogo->selectedFiles().value(0);
    };
}

void GravaExportacao(Contexto& contexto, const std::function<QString()>& escolhe,
                     const kodravin::TextoExportacao& texto)
{
    QString nome = escolhe ? escolhe() : QString();
    if (nome.isEmpty()) return;
    if (QFileInfo(nome).suffix().isEmpty()) nome += ".txt";
    kodravin::GravaArquivoAtomico(nome.toStdString(), texto.texto);
    if (texto.omitidos > 0)
        contexto.Relatorio().Escreve("     Exportação: " + std::to_string(texto.omitidos) +
                                     " ponto(s) com valor não finito ficaram fora do arquivo.");
}

bool ProcessaDiagrama(Contexto& contexto, const std::string& nome, const QString& textoNormal,
                      const std::function<bool()>& calcula)
{
    const BloqueioExecucao bloqueio(contexto.Execucao());
    const kodravin::Cronometro cronometro = kodravin::InicioDiagrama(contexto.Relatorio(), nome);
    kodravin::LinhaNormal(contexto.Relatorio(), textoNormal.toStdString());
    const bool desenhado = calcula();
    kodravin::FimDiagrama(contexto.Relatorio(), nome, cronometro);
    return desenhado;
}

void MembrosDiagrama::CriaAbas(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura)
{
    static_cast<AbasArmaduras&>(*this) = CriaAbasArmaduras(pai, x, y, colunasP, colunasA, altura);
}

void MembrosDiagrama::CriaSimbolo(QWidget* pai)
{
    Label9 = SimboloSobreBrancos(pai->findChild<QLabel*>("txtDefc"), "Label9", "ε");
}

void MembrosDiagrama::CriaPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int y)
{
    CriaRotulosPainel(pai, angulo, 16, y);
    NegritoMomento(pai);
    CriaSimbolo(pai);
}

void MembrosDiagrama::CriaExportar(QWidget* janela, QWidget* pai, int y)
{
    btExportar = CriaBotao(pai, "btExportar", "Exportar", 16, y, 160, 34);
    SaveDialog = CriaSaveDialog(janela);
    EscolheArquivo = EscolheComDialogo(SaveDialog);
}

} // namespace diagramas

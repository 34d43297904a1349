/*
 * Builders shared by the diagram windows: chart views and series, the bar and tendon result tabs
 * with their grids, the panel labels, the force, variable and neutral-axis controls, and the
 * export to a text file. The result grids are refitted by AjustaColunas after each write. The
 * panel labels are created empty, filled by LegendasPainel, and then found again by name for the
 * bold moment and the strain symbol. ProcessaDiagrama wraps one computation with its report lines
 * while input is blocked.
 */
#include "ComumDiagramas.h"

#include "calculos/Diagramas.h"

#include "comum/Execucao.h"

#include "comum/Contexto.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"
#include "motor/RelatorioProcessamento.h"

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
#include <QStyle>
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
    // LocalizaGrafico is applied before the chart is handed to the view.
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

void EscreveGrade(QTableWidget* grade, const kodravin::GradeTextos& textos)
{
    // The grid gets exactly one row per text row, row 0 included, so the title row is rewritten
    // too.
    grade->setRowCount(static_cast<int>(textos.size()));
    for (std::size_t r = 0; r < textos.size(); ++r)
        for (std::size_t c = 0; c < textos[r].size(); ++c)
            DefineCelula(grade, static_cast<int>(r), static_cast<int>(c), QString::fromStdString(textos[r][c]));
    // Widths are refitted to the new texts before the selection is cleared.
    AjustaColunas(grade);
    grade->clearSelection();
}

void AjustaColunas(QTableWidget* grade)
{
    // Room around a cell's text: the item's margins and the grid line.
    constexpr int FOLGA = 12;
    const int colunas = grade->columnCount();
    // With no columns, nothing is measured; this also keeps the divisions below from dividing by
    // zero.
    if (colunas == 0) return;
    std::vector<int> larguras(colunas, 0);
    int soma = 0;
    for (int c = 0; c < colunas; ++c) {
        for (int r = 0; r < grade->rowCount(); ++r) {
            const QTableWidgetItem* item = grade->item(r, c);
            // Missing or empty cells add no width, so a column with no text gets only its share of
            // the spare room.
            if (!item || item->text().isEmpty()) continue;
            larguras[c] = std::max(larguras[c], QFontMetrics(item->font()).horizontalAdvance(item->text()) + FOLGA);
        }
        soma += larguras[c];
    }
    // The view's width inside its frame, less the vertical scroll bar it always shows.
    const int vista = grade->width() - 2 * grade->frameWidth() -
                      grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade);
    // Example: three columns 50, 60 and 70 wide in a view of 281 px leave a spare of 101. Each
    // column gets 33, and the first 2 get 1 more, giving 84, 94 and 103. When the texts are wider
    // than the view, the spare is 0 and each column just fits its text.
    const int sobra = std::max(0, vista - soma);
    for (int c = 0; c < colunas; ++c)
        grade->setColumnWidth(c, larguras[c] + sobra / colunas + (c < sobra % colunas ? 1 : 0));
}

void LimpaGrade(QTableWidget* grade)
{
    // Row 0, the title row, is left alone, and the row count is kept.
    for (int r = 1; r < grade->rowCount(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c) DefineCelula(grade, r, c, QString());
    AjustaColunas(grade);
}

void MostraRotulos(QWidget* pai, const std::vector<kodravin::RotuloResultado>& rotulos)
{
    // A name with no matching label under pai is skipped.
    for (const auto& r : rotulos)
        if (auto* rotulo = pai->findChild<QLabel*>(QString::fromStdString(r.nome)))
            rotulo->setText(QString::fromStdString(r.texto));
}

void CriaRotulosPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int x, int y, int colunas, int passo,
                       int entrelinha)
{
    // The angle's label takes its name from angulo, at position 12.
    const std::string nomes[] = {"txtM",   "txtMx",   "txtMy",   "txtkx",   "txtky",  "txtRcc",    "txtRct",
                                 "txtXgcc", "txtXgct", "txtYgcc", "txtYgct", "txtHLN", angulo.nome, "txtDefc"};
    const int n = static_cast<int>(std::size(nomes));
    // The labels fill column by column. With 14 labels and 3 columns there are 5 rows, so label 7
    // lands in column 1, row 2, at (x + 214, y + 56) with the defaults.
    const int linhas = (n + colunas - 1) / colunas;
    for (int i = 0; i < n; ++i)
        CriaRotulo(pai, QString::fromStdString(nomes[i]), QString(), x + (i / linhas) * passo,
                   y + (i % linhas) * entrelinha,
                   passo - 4, 24);
    // The labels are created empty and get their texts here.
    MostraRotulos(pai, kodravin::LegendasPainel(angulo));
}

void NegritoMomento(QWidget* pai)
{
    // txtM must already exist, so CriaRotulosPainel has to run first; the result of findChild is
    // used without a check.
    QLabel* M = pai->findChild<QLabel*>("txtM");
    QFont fonte = M->font();
    fonte.setBold(true);
    M->setFont(fonte);
}

AbasArmaduras CriaAbasArmaduras(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura, int largura)
{
    AbasArmaduras a{};
    a.PageControl1 = new QTabWidget(pai);
    a.PageControl1->setObjectName("PageControl1");
    a.PageControl1->setGeometry(x, y, largura, altura);
    // Each entry points at the members it fills, so one loop builds both tabs alike.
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
        // addTab gives the page its parent, the tab widget.
        a.PageControl1->addTab(*b.aba, b.texto);
        *b.painel = new QFrame(*b.aba);
        (*b.painel)->setObjectName(b.nomePainel);
        (*b.painel)->setGeometry(0, 0, largura - 6, altura - 34);
        *b.grade = CriaGradeEntrada(*b.painel, b.nomeGrade, QStringList(QList<QString>(b.colunas)));
        (*b.grade)->setGeometry(4, 4, largura - 14, altura - 42);
        (*b.grade)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Runs after setGeometry because the widths are computed from the grid's current width.
        // The scroll bar, always on, matches what AjustaColunas subtracts.
        AjustaColunas(*b.grade);
        (*b.grade)->clearSelection();
    }
    return a;
}

void DefinePontos(QLineSeries* serie, const std::vector<kodravin::PontoXY>& pontos)
{
    QList<QPointF> lista;
    for (const auto& p : pontos) lista.append(QPointF(p.x, p.y));
    // replace swaps all the points in one call instead of one by one.
    serie->replace(lista);
}

void PainelDiagrama::CriaForca(QWidget* pai, const char* nomeBotao, int x, int y)
{
    // The edit starts at "0".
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
    // The list is editable, but NoInsert keeps typed text from adding an item.
    cmbVariavel->setEditable(true);
    cmbVariavel->setInsertPolicy(QComboBox::NoInsert);
    cmbVariavel->addItems(itens);
    cmbVariavel->setCurrentIndex(0);
    cmbVariavel->setGeometry(lista);
    // As buddy, the label passes its mnemonic focus to the list.
    rotuloVariavel->setBuddy(cmbVariavel);
}

void PainelDiagrama::CriaLinhaNeutra(QWidget* pai, int x, int y)
{
    // Both buttons share one parent, so Qt's auto-exclusivity keeps exactly one checked, starting
    // with the fixed plane.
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
    // Parented to the window that passes it, so it closes and is destroyed with that window.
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
        // A cancel gives an empty text, and so does an accepted dialog that returns no file.
        if (dialogo->exec() != QDialog::Accepted) return {};
        // The dialog is captured by pointer, so it must outlive the returned function.
        return dialogo->selectedFiles().value(0);
    };
}

void GravaExportacao(Contexto& contexto, const std::function<QString()>& escolhe,
                     const kodravin::TextoExportacao& texto)
{
    // An empty function acts like a cancel, and nothing is written.
    QString nome = escolhe ? escolhe() : QString();
    if (nome.isEmpty()) return;
    // "resultado" becomes "resultado.txt", while a name with any suffix, such as "a.csv", is kept.
    if (QFileInfo(nome).suffix().isEmpty()) nome += ".txt";
    kodravin::GravaArquivoAtomico(nome.toStdString(), texto.texto);
    // The report line appears only when points were left out.
    if (texto.omitidos > 0)
        contexto.Relatorio().Escreve("     Exportação: " + std::to_string(texto.omitidos) +
                                     " ponto(s) com valor não finito ficaram fora do arquivo.");
}

bool ProcessaDiagrama(Contexto& contexto, const std::string& nome, const QString& textoNormal,
                      const std::function<bool()>& calcula)
{
    // The block lasts until the function returns, covering the computation and every report line.
    const BloqueioExecucao bloqueio(contexto.Execucao());
    const kodravin::Cronometro cronometro = kodravin::InicioDiagrama(contexto.Relatorio(), nome);
    kodravin::LinhaNormal(contexto.Relatorio(), textoNormal.toStdString());
    const bool desenhado = calcula();
    // The closing line and the elapsed time are written whether calcula drew or not.
    kodravin::FimDiagrama(contexto.Relatorio(), nome, cronometro);
    return desenhado;
}

void MembrosDiagrama::CriaAbas(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura, int largura)
{
    // Only the AbasArmaduras part of this object is replaced; Label9, the button, the dialog and
    // EscolheArquivo keep their values.
    static_cast<AbasArmaduras&>(*this) = CriaAbasArmaduras(pai, x, y, colunasP, colunasA, altura, largura);
}

void MembrosDiagrama::CriaSimbolo(QWidget* pai)
{
    // Needs the txtDefc label with its text in place, since the symbol is sized from that text's
    // leading spaces.
    Label9 = SimboloSobreBrancos(pai->findChild<QLabel*>("txtDefc"), "Label9", "ε");
}

void MembrosDiagrama::CriaPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int x, int y, int colunas,
                                 int passo, int entrelinha)
{
    // The order matters: the bold moment and the symbol look up labels by name, and those labels
    // exist only after this call.
    CriaRotulosPainel(pai, angulo, x, y, colunas, passo, entrelinha);
    NegritoMomento(pai);
    CriaSimbolo(pai);
}

void MembrosDiagrama::CriaExportar(QWidget* janela, QWidget* pai, int x, int y)
{
    btExportar = CriaBotao(pai, "btExportar", "Exportar", x, y, 160, 34);
    SaveDialog = CriaSaveDialog(janela);
    // Tests can replace this function so the dialog never opens.
    EscolheArquivo = EscolheComDialogo(SaveDialog);
}

} // namespace diagramas

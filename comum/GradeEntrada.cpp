/*
 * Builds and edits the entry grids, and converts between the project's text and the text shown
 * with the user's decimal separator. Each cell shows the converted text and keeps the project's
 * text in a user-role datum only where the two differ, so TextoCelula and TextosGrade give back
 * what the project wrote. A dataChanged connection widens columns to fit anything written.
 * Insertion, removal and emptying all end by selecting the empty last row. TextosAceitos records
 * edits' texts, and its Tentativa writes them back when it ends unless Aceita was called.
 */
#include "GradeEntrada.h"

#include "Avisos.h"
#include "motor/Biblioteca.h"
#include "motor/EntradaTextos.h"

#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

QTableWidgetItem* NovoItem(const QString& texto, bool titulo)
{
    auto* item = new QTableWidgetItem(texto);
    if (titulo) {
        // The title row looks fixed and cannot be selected.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QBrush(QColor(225, 225, 225)));
        QFont fonte = item->font();
        fonte.setBold(true);
        item->setFont(fonte);
    } else {
        // Item rows can be selected but never typed into: cells change only through DefineCelula
        // and InsereItem.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    return item;
}

// The project's text, when the cell shows it otherwise.
constexpr int PAPEL_PROJETO = Qt::UserRole;

// The role stays an invalid QVariant when the shown text equals the project's, so TextoCelula
// falls back to the cell's text; with a comma separator, "2.5" would be shown as "2,5" and the
// role would hold "2.5".
void EscreveItem(QTableWidgetItem* item, const QString& texto)
{
    const QString mostrado = NoSeparador(texto);
    item->setData(PAPEL_PROJETO, mostrado == texto ? QVariant() : QVariant(texto));
    item->setText(mostrado);
}

// Only missing items are created, so existing texts survive; a row made by insertRow has none, and
// EscreveItem would dereference a null item without this.
void PreencheLinha(QTableWidget* grade, int linha)
{
    for (int c = 0; c < grade->columnCount(); ++c)
        if (!grade->item(linha, c)) grade->setItem(linha, c, NovoItem(QString(), linha == 0));
}

// Room around a cell's text: the item's margins and the grid line.
constexpr int FOLGA_CELULA = 14;

// A column never hides its texts: it widens to the widest one of the rows
// that changed (the grid scrolls sideways where the window is too narrow).
void AlargaColunas(QTableWidget* grade, int linha0, int linha1, int coluna0, int coluna1)
{
    // Columns only grow: a width is the text's advance in the item's font plus 14, so an 86-pixel
    // text needs 100 pixels, and nothing narrows when a text shortens.
    for (int c = coluna0; c <= coluna1; ++c) {
        int largura = grade->columnWidth(c);
        for (int r = linha0; r <= linha1; ++r) {
            const QTableWidgetItem* item = grade->item(r, c);
            if (!item || item->text().isEmpty()) continue;
            largura = std::max(largura, QFontMetrics(item->font()).horizontalAdvance(item->text()) + FOLGA_CELULA);
        }
        if (largura > grade->columnWidth(c)) grade->setColumnWidth(c, largura);
    }
}

void SelecionaUltima(QTableWidget* grade)
{
    // The current row is what LinhaSelecionada reads, so the next insertion goes before the empty
    // row.
    grade->setCurrentCell(grade->rowCount() - 1, 0);
    grade->selectRow(grade->rowCount() - 1);
}

} // namespace

QTableWidget* CriaGradeEntrada(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    // Two rows to start: the title row and the empty last row.
    auto* grade = new QTableWidget(2, static_cast<int>(titulos.size()), pai);
    grade->setObjectName(nome);
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(22);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Connected before the rows are filled, so the titles written below already widen their
    // columns.
    QObject::connect(grade->model(), &QAbstractItemModel::dataChanged, grade,
                     [grade](const QModelIndex& a, const QModelIndex& b) {
                         AlargaColunas(grade, a.row(), b.row(), a.column(), b.column());
                     });
    PreencheLinha(grade, 0);
    PreencheLinha(grade, 1);
    EscreveTitulos(grade, titulos);
    SelecionaUltima(grade);
    return grade;
}

void EscreveTitulos(QTableWidget* grade, const QStringList& titulos)
{
    // Titles bypass EscreveItem and keep no project text; surplus titles or columns are left as
    // they are.
    for (int c = 0; c < grade->columnCount() && c < titulos.size(); ++c) grade->item(0, c)->setText(titulos[c]);
}

int NumeroItens(const QTableWidget* grade) { return grade->rowCount() - 2; }

int LinhaSelecionada(const QTableWidget* grade)
{
    const int r = grade->currentRow();
    // currentRow is -1 when nothing is current; that and the title row both fall to the last row.
    return r >= 1 && r < grade->rowCount() ? r : grade->rowCount() - 1;
}

void InsereItem(QTableWidget* grade, const QStringList& celulas)
{
    const int r = LinhaSelecionada(grade);
    // The new row pushes the selected one down: with items in rows 1 to 3 and the empty row 4
    // selected, the item goes to row 4 and the empty row moves to 5.
    grade->insertRow(r);
    PreencheLinha(grade, r);
    // Cells missing from celulas are written empty; extra ones are ignored.
    for (int c = 0; c < grade->columnCount(); ++c) EscreveItem(grade->item(r, c), c < celulas.size() ? celulas[c] : QString());
    SelecionaUltima(grade);
}

void RemoveItem(QTableWidget* grade)
{
    const int r = LinhaSelecionada(grade);
    // The empty last row is never removed, which keeps the item count at rowCount − 2.
    if (r >= grade->rowCount() - 1) return;
    grade->removeRow(r);
    SelecionaUltima(grade);
}

void EsvaziaGrade(QTableWidget* grade)
{
    // Row 1 survives the cut and may still hold an item's texts, so its cells are cleared.
    grade->setRowCount(2);
    for (int c = 0; c < grade->columnCount(); ++c) DefineCelula(grade, 1, c, QString());
    SelecionaUltima(grade);
}

QString Celula(const QTableWidget* grade, int linha, int coluna)
{
    const QTableWidgetItem* item = grade->item(linha, coluna);
    return item ? item->text() : QString();
}

QString TextoCelula(const QTableWidget* grade, int linha, int coluna)
{
    const QTableWidgetItem* item = grade->item(linha, coluna);
    if (!item) return {};
    const QVariant projeto = item->data(PAPEL_PROJETO);
    return projeto.isValid() ? projeto.toString() : item->text();
}

void DefineCelula(QTableWidget* grade, int linha, int coluna, const QString& texto)
{
    PreencheLinha(grade, linha);
    EscreveItem(grade->item(linha, coluna), texto);
}

QString NoSeparador(const QString& texto)
{
    return QString::fromStdString(kodravin::TextoNoSeparador(texto.toStdString()));
}

kodravin::GradeTextos TextosGrade(const QTableWidget* grade)
{
    // The title row and the empty last row are included; readers skip them.
    kodravin::GradeTextos textos(static_cast<std::size_t>(grade->rowCount()));
    for (int r = 0; r < grade->rowCount(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c)
            textos[static_cast<std::size_t>(r)].push_back(TextoCelula(grade, r, c).toStdString());
    return textos;
}

QString TextoGeral(double valor) { return QString::fromStdString(kodravin::FormatoGeral(valor)); }

QString TextoArredondado(double valor, int casas) { return TextoGeral(kodravin::Arredonda(valor, casas)); }

double NumeroQueVolta(const std::string& texto)
{
    const double valor = kodravin::VERIFICAFORMATO(texto);
    // What goes into a grid must come back from the text it is shown with.
    if (const std::string recusa = kodravin::RecusaSemVolta(valor, "\"" + kodravin::Apara(texto) + "\"");
        !recusa.empty())
        throw kodravin::ErroConversao(recusa);
    return valor;
}

double Numero(const QLineEdit* edit) { return NumeroQueVolta(edit->text().toStdString()); }

bool Preenchido(const QLineEdit* edit) { return !edit->text().isEmpty(); }

std::optional<int> ContagemDe(const QLineEdit* edit)
{
    try {
        // Only a conversion failure becomes an empty result; other exceptions pass on.
        return kodravin::StrToInt(edit->text().toStdString());
    } catch (const kodravin::ErroConversao&) {
        return std::nullopt;
    }
}

Derivacao RecusaFalta(const std::vector<std::string>& faltam, const std::string& consequencia)
{
    // The kept-value phrase is singular for exactly one missing name, plural otherwise.
    const std::string mantido = faltam.size() == 1 ? "o valor anterior foi mantido" : "os valores anteriores foram mantidos";
    Atencao(QString::fromStdString("   " + kodravin::FaltaValor(faltam) + ": " + mantido + ".   " + consequencia));
    return Derivacao::Recusada;
}

// Must run before any Tentativa: with no recorded texts its destructor writes nothing back.
void TextosAceitos::Define(std::vector<QLineEdit*> edits)
{
    edits_ = std::move(edits);
    textos_.clear();
    for (const QLineEdit* e : edits_) textos_ << e->text();
}

void TextosAceitos::Tentativa::Aceita()
{
    // The texts now on view become the accepted ones, and the destructor leaves them in place.
    fim_ = true;
    dono_.textos_.clear();
    for (const QLineEdit* e : dono_.edits_) dono_.textos_ << e->text();
}

TextosAceitos::Tentativa::~Tentativa()
{
    if (fim_) return;
    // The loop is bounded by both lists; blocking each edit's signals keeps setText from firing
    // textChanged handlers while the texts go back.
    for (int i = 0; i < dono_.textos_.size() && i < static_cast<int>(dono_.edits_.size()); ++i) {
        QLineEdit* e = dono_.edits_[static_cast<std::size_t>(i)];
        const QSignalBlocker silencio(e);
        e->setText(dono_.textos_[i]);
    }
}

// The entry grids of the section, the bars and the tendons: row 0 holds the
// column titles as an ordinary row, one item per following row, the last row
// always empty, so the item count is rowCount − 2. Items enter and leave only
// through the windows' insert and remove buttons.
#pragma once

#include "motor/Armaduras.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;

QTableWidget* CriaGradeEntrada(QWidget* pai, const QString& nome, const QStringList& titulos);
void EscreveTitulos(QTableWidget* grade, const QStringList& titulos);

int NumeroItens(const QTableWidget* grade);
// The selected row, never the title row; the empty last row when nothing is selected.
int LinhaSelecionada(const QTableWidget* grade);
// Inserts one item before the selected row (appends with the last row
// selected) and then selects the empty last row, so the next item is appended.
void InsereItem(QTableWidget* grade, const QStringList& celulas);
// Removes the selected item; nothing with the empty last row selected.
void RemoveItem(QTableWidget* grade);
// Back to the title row and the empty row.
void EsvaziaGrade(QTableWidget* grade);

// A cell holds the text of the project (what the file keeps: a diameter as
// its list item, an area as it was read) and shows it with the user's
// decimal separator (TextoNoSeparador).
// The text the cell shows.
QString Celula(const QTableWidget* grade, int linha, int coluna);
// The project's text of the cell.
QString TextoCelula(const QTableWidget* grade, int linha, int coluna);
// Writes the project's text of a cell.
void DefineCelula(QTableWidget* grade, int linha, int coluna, const QString& texto);

// Every cell's project text, for the reading of the bars and tendons into the
// model, the project file and the rotation.
kodravin::GradeTextos TextosGrade(const QTableWidget* grade);

// A text the program keeps as written, shown with the user's separator.
QString NoSeparador(const QString& texto);

// A number in the general format with the user's decimal separator.
QString TextoGeral(double valor);
// The same after rounding to the given decimals.
QString TextoArredondado(double valor, int casas);
// The number of a text, either decimal separator, as it may go into a grid:
// ErroConversao when it is no number or its 15-digit text would not read back.
double NumeroQueVolta(const std::string& texto);
// The same of an edit's text.
double Numero(const QLineEdit* edit);
// True when the edit holds some text.
bool Preenchido(const QLineEdit* edit);

// The count of an edit by the integer conversion of the insertions, or nothing
// while it is no integer (for instance while it is being retyped).
std::optional<int> ContagemDe(const QLineEdit* edit);

// The texts of a window's material edits as last accepted. A derivation
// refused by a check or a conversion puts them back, so that the edits agree
// with the design values beside them and with the analysis state.
class TextosAceitos {
public:
    void Define(std::vector<QLineEdit*> edits);
    // One derivation: unless it is accepted or kept, the texts go back when it ends.
    class Tentativa {
    public:
        explicit Tentativa(TextosAceitos& dono) : dono_(dono) {}
        ~Tentativa();
        Tentativa(const Tentativa&) = delete;
        Tentativa& operator=(const Tentativa&) = delete;
        void Aceita();

    private:
        TextosAceitos& dono_;
        bool fim_ = false;
    };

private:
    std::vector<QLineEdit*> edits_;
    QStringList textos_;
};

// How a material window's derivation ended: the design values derived; left
// waiting (a pair whose second value is still to come); or refused with a
// message (an empty required edit among them).
enum class Derivacao { Feita, Espera, Recusada };

// A derivation without the required texts named in faltam: a box names them,
// with the consequence after it, and the window's texts go back to those last
// accepted, which agree with the design values on view and in the state.
Derivacao RecusaFalta(const std::vector<std::string>& faltam, const std::string& consequencia);

// Marks a handler as running for as long as it runs.
class Guarda {
public:
    explicit Guarda(bool& marca) : marca_(marca) { marca_ = true; }
    ~Guarda() { marca_ = false; }
    Guarda(const Guarda&) = delete;
    Guarda& operator=(const Guarda&) = delete;

private:
    bool& marca_;
};

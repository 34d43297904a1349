// Small building blocks of the windows' layouts.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QPushButton;

// A labelled edit: the edit carries the name, its label (named name + "Label")
// stands on its left, or above it when acima is set. A number in the default
// text is written with "." and shown with the user's separator.
QLineEdit* CriaEditRotulado(QWidget* pai, const QString& nome, const QString& rotulo, const QString& texto,
                            int x, int y, int larguraRotulo, int larguraEdit, bool acima = false);

// The label of a labelled edit.
QLabel* RotuloDe(QLineEdit* edit);

// The texts of a list's items, in its order.
std::vector<std::string> ItensLista(const QComboBox* lista);

// The edit's label without its colon and padding; the edit's name when it has none.
QString NomeDoCampo(const QLineEdit* edit);

// The number of an edit's text by the given conversion; a text that is no
// number is refused with the edit's label (or the name given) in front of the
// message, so that the user knows which entry to mend.
double NumeroDoCampo(const QLineEdit* edit, double (*converte)(const std::string&));
double NumeroDoCampo(const QLineEdit* edit, const QString& nome, double (*converte)(const std::string&));
int InteiroDoCampo(const QLineEdit* edit);

// A field of a window and the name a message gives it ("fck (MPa)", "γc").
struct CampoNomeado {
    const QLineEdit* edit;
    const char* nome;
};
// The error of a conversion that failed somewhere in a group of fields, with
// the first field whose text is no number named in front; the error as it
// was when none of them is at fault.
std::runtime_error ErroDoCampo(const std::vector<CampoNomeado>& campos, const std::exception& erro);

// A plain label with a name.
QLabel* CriaRotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura,
                   int altura = 22);

// A push button with a name.
QPushButton* CriaBotao(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura,
                       int altura);

// A frame of edits the user does not type into (derived values, an area the
// list gives): named, placed and disabled.
QFrame* CriaPainelInativo(QWidget* pai, const QString& nome, int x, int y, int largura, int altura);

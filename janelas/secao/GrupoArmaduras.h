// What the bar and the tendon windows share: a group of items entered along a
// horizontal row (a count, a diameter from the list, the area of one item, the
// spacing and the first item's point) and the grid that receives it.
#pragma once

#include "motor/Armaduras.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

// The controls of one window's group; the force P∞ only for tendons.
struct EditsGrupo {
    QTableWidget* grade;
    QLineEdit* contagem;
    QComboBox* diametro;
    QLineEdit* area;
    QLineEdit* s;
    QLineEdit* x;
    QLineEdit* y;
    QLineEdit* pinf = nullptr;
};

// The editable list of diameters, its first item selected, with its label
// "Ø (mm)" on its left.
QComboBox* CriaListaDiametros(QWidget* pai, const QString& nome, const QString& nomeRotulo, const QStringList& itens);

// The list's own text of the selected item ("  4.2" where it shows "  4,2"),
// the text the grid and the project file keep.
QString DiametroEscolhido(const QComboBox* lista);
// The list's own texts of its items, in its order.
std::vector<std::string> ItensDiametros(const QComboBox* lista);

// Typing into the list selects no item: the first one is taken again. The
// list's own signals meanwhile find ajustando set.
void RetomaItemDaLista(QComboBox* lista, bool& ajustando);

// The group the edits describe, inserted before the grid's selected row;
// nothing while an edit is empty, a warning when the group is refused. A count
// refused shows again contagemAceita, the count the area on view belongs to;
// the count of a group inserted becomes it.
void InsereGrupo(const EditsGrupo& g, double ymax, QString& contagemAceita);

// The last item of a turned grid in the edits, as a group of one; itens are
// the diameter list's items before the turn.
void MostraUltimoItem(const EditsGrupo& g, const kodravin::GradeTextos& grade, const std::vector<std::string>& itens);

// The depth d of every item of the grid measured from the top fibre ymax.
void ProfundidadesDoTopo(QTableWidget* grade, double ymax);

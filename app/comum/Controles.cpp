/*
 * Builds labelled line edits whose label can be found again from the edit alone: the label takes
 * the edit's name plus "Label" and the same parent.
 */
#include "Controles.h"

QLineEdit* CriaEditRotulado(QWidget* pai, const QString& nome, const QString& rotulo, const QString& texto, int x,
                            int y, int larguraRotulo, int larguraEdit, bool acima)
{
    auto* edit = new QLineEdit(texto, pai);
    edit->setObjectName(nome);
    auto* label = new QLabel(rotulo, pai);
    label->setObjectName(nome + "Label");
    label->setBuddy(edit);
    if (acima) {
        label->setGeometry(x, y, larguraRotulo, 20);
        edit->setGeometry(x, y + 20, larguraEdit, 26);
    } else {
        label->setGeometry(x, y, larguraRotulo, 26);
        // Side by side, the edit starts after the label: at x 10 with a label 80 wide, the edit
        // starts at 90.
        edit->setGeometry(x + larguraRotulo, y, larguraEdit, 26);
    }
    return edit;
}

QLabel* RotuloDe(QLineEdit* edit)
{
    // Null when no such label is a direct child, and the edit must have a parent.
    return edit->parentWidget()->findChild<QLabel*>(edit->objectName() + "Label", Qt::FindDirectChildrenOnly);
}

QLabel* CriaRotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura, int altura)
{
    auto* label = new QLabel(texto, pai);
    label->setObjectName(nome);
    label->setGeometry(x, y, largura, altura);
    return label;
}

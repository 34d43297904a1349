/*
 * Creates the named, labelled widgets of the windows and turns edit texts into numbers, with
 * errors that name the field. A labelled edit's label is found again by the edit's name plus
 * "Label" among its parent's direct children. So CriaEditRotulado and RotuloDe must agree on that
 * suffix and parent, and NomeDoCampo relies on both.
 */
#include "Controles.h"

#include "motor/Biblioteca.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <stdexcept>

QString NomeDoCampo(const QLineEdit* edit)
{
    // RotuloDe takes a non-const edit, but the label is only read here. Example: the label "fck
    // (MPa):" gives "fck (MPa)".
    const QLabel* rotulo = RotuloDe(const_cast<QLineEdit*>(edit));
    QString nome = rotulo ? rotulo->text().trimmed() : edit->objectName();
    if (nome.endsWith(':')) nome.chop(1);
    return nome.trimmed();
}

namespace {

template <typename F>
auto Converte(const QLineEdit* edit, const QString& nome, F converte)
{
    try {
        return converte(edit->text().toStdString());
    } catch (const kodravin::ErroConversao& e) {
        // Only ErroConversao is rewrapped with the field name in front; any other exception passes
        // through unchanged.
        throw std::runtime_error((nome + ": ").toStdString() + e.what());
    }
}

} // namespace

double NumeroDoCampo(const QLineEdit* edit, double (*converte)(const std::string&))
{
    return Converte(edit, NomeDoCampo(edit), converte);
}

double NumeroDoCampo(const QLineEdit* edit, const QString& nome, double (*converte)(const std::string&))
{
    return Converte(edit, nome, converte);
}

int InteiroDoCampo(const QLineEdit* edit)
{
    return Converte(edit, NomeDoCampo(edit), [](const std::string& t) { return kodravin::StrToInt(t); });
}

std::runtime_error ErroDoCampo(const std::vector<CampoNomeado>& campos, const std::exception& erro)
{
    for (const CampoNomeado& c : campos) {
        try {
            // Each field's text is checked again in the given order, and the first one that fails
            // names the message. When all pass, the original error is returned with its own text.
            kodravin::VERIFICAFORMATO(c.edit->text().toStdString());
        } catch (const kodravin::ErroConversao& e) {
            return std::runtime_error(std::string(c.nome) + ": " + e.what());
        }
    }
    return std::runtime_error(erro.what());
}

QLineEdit* CriaEditRotulado(QWidget* pai, const QString& nome, const QString& rotulo, const QString& texto, int x,
                            int y, int larguraRotulo, int larguraEdit, bool acima)
{
    auto* edit = new QLineEdit(QString::fromStdString(kodravin::TextoNoSeparador(texto.toStdString())), pai);
    edit->setObjectName(nome);
    auto* label = new QLabel(rotulo, pai);
    label->setObjectName(nome + "Label");
    label->setBuddy(edit);
    // With acima set, the 20-pixel label sits over the edit at y + 20. Otherwise they stand side
    // by side: with x = 10 and larguraRotulo = 80, the edit starts at 90.
    if (acima) {
        label->setGeometry(x, y, larguraRotulo, 20);
        edit->setGeometry(x, y + 20, larguraEdit, 26);
    } else {
        label->setGeometry(x, y, larguraRotulo, 26);
        edit->setGeometry(x + larguraRotulo, y, larguraEdit, 26);
    }
    return edit;
}

QLabel* RotuloDe(QLineEdit* edit)
{
    // Looks only among the parent's direct children and gives null when no label has that name.
    return edit->parentWidget()->findChild<QLabel*>(edit->objectName() + "Label", Qt::FindDirectChildrenOnly);
}

QLabel* CriaRotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura, int altura)
{
    auto* label = new QLabel(texto, pai);
    label->setObjectName(nome);
    label->setGeometry(x, y, largura, altura);
    return label;
}

QPushButton* CriaBotao(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int largura,
                       int altura)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setGeometry(x, y, largura, altura);
    return botao;
}

QFrame* CriaPainelInativo(QWidget* pai, const QString& nome, int x, int y, int largura, int altura)
{
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setGeometry(x, y, largura, altura);
    painel->setEnabled(false);
    return painel;
}

std::vector<std::string> ItensLista(const QComboBox* lista)
{
    std::vector<std::string> itens;
    for (int i = 0; i < lista->count(); ++i) itens.push_back(lista->itemText(i).toStdString());
    return itens;
}

/*
 * Helpers shared by the bar and tendon windows. They build the diameter list and read back the
 * texts its items carry, turn one row of group edits into grid rows, put a grid's last item back
 * into the edits, and rewrite every depth from the top fibre. InsereGrupo gathers every missing
 * entry first, then reads and checks the numbers, and inserts only when the engine returns cells
 * with no error. contagemAceita is the state it keeps with its window across calls.
 */
#include "GrupoArmaduras.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "motor/Biblioteca.h"
#include "motor/Consistencia.h"
#include "motor/EntradaTextos.h"
#include "motor/Materiais.h"
#include "motor/RotacaoProjeto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <optional>

QComboBox* CriaListaDiametros(QWidget* pai, const QString& nome, const QString& nomeRotulo, const QStringList& itens)
{
    auto* rotulo = CriaRotulo(pai, nomeRotulo, "Ø (mm)", 10, 54, 96, 26);
    auto* lista = new QComboBox(pai);
    lista->setObjectName(nome);
    lista->setEditable(true);
    // NoInsert keeps typed text out of the items, so the selected index and its item data remain
    // the source of a chosen diameter.
    lista->setInsertPolicy(QComboBox::NoInsert);
    // Each item shows the user's separator and keeps its own text, the one
    // the grid and the project file hold.
    for (const QString& item : itens) lista->addItem(NoSeparador(item), item);
    lista->setCurrentIndex(0);
    lista->setGeometry(106, 54, 120, 26);
    rotulo->setBuddy(lista);
    return lista;
}

QString DiametroEscolhido(const QComboBox* lista)
{
    const int atual = lista->currentIndex();
    // With no item selected (index -1), the typed text itself is returned, since there is no item
    // data to read.
    return atual >= 0 ? lista->itemData(atual).toString() : lista->currentText();
}

std::vector<std::string> ItensDiametros(const QComboBox* lista)
{
    std::vector<std::string> itens;
    for (int i = 0; i < lista->count(); ++i) itens.push_back(lista->itemData(i).toString().toStdString());
    return itens;
}

void RetomaItemDaLista(QComboBox* lista, bool& ajustando)
{
    const int atual = lista->currentIndex();
    // Nothing is done while the text shown is still the selected item's own text; any typed text
    // that differs falls back to item 0.
    if (atual >= 0 && lista->currentText() == lista->itemText(atual)) return;
    const Guarda guarda(ajustando);
    lista->setCurrentIndex(0);
    lista->setEditText(lista->itemText(0));
}

namespace {

// The group's edits as the messages name them: by their labels, P∞ (whose ∞
// is a label of its own) by its symbol.
QString NomeNoGrupo(const EditsGrupo& g, const QLineEdit* edit)
{
    return edit == g.pinf ? QStringLiteral("P∞ (kN)") : NomeDoCampo(edit);
}

double NumeroNoGrupo(const EditsGrupo& g, const QLineEdit* edit)
{
    return NumeroDoCampo(edit, NomeNoGrupo(g, edit), NumeroQueVolta);
}

} // namespace

void InsereGrupo(const EditsGrupo& g, double ymax, QString& contagemAceita)
{
    // Every empty entry the group needs is named in one box. The spacing
    // places the second item and the following ones: a single item needs none.
    std::vector<std::string> faltam;
    std::optional<int> contagem;
    if (!Preenchido(g.contagem)) {
        faltam.push_back(NomeNoGrupo(g, g.contagem).toStdString());
    } else {
        try {
            contagem = InteiroDoCampo(g.contagem);
        } catch (...) {
            g.contagem->setText(contagemAceita);
            // A count that fails to parse puts the last accepted count back before the error
            // reaches the caller.
            throw;
        }
    }
    // An empty count (no value) also means no spacing is asked for; a count of 1 places its only
    // item at x, y.
    const bool comEspacamento = contagem && *contagem > 1;
    for (const QLineEdit* e : {g.area, g.s, g.x, g.y, g.pinf}) {
        // A null edit is the absent P∞ of the bar window; the spacing is required only when two or
        // more items are placed.
        if (!e || Preenchido(e) || (e == g.s && !comEspacamento)) continue;
        faltam.push_back(NomeNoGrupo(g, e).toStdString());
    }
    if (!faltam.empty()) {
        Atencao(QString::fromStdString("   " + kodravin::FaltaValor(faltam) + ": nenhuma armadura foi inserida.   "));
        return;
    }
    const int n = *contagem;
    const double area = NumeroNoGrupo(g, g.area);
    const double s = Preenchido(g.s) ? NumeroNoGrupo(g, g.s) : 0.0;
    const double x0 = NumeroNoGrupo(g, g.x);
    const double y = NumeroNoGrupo(g, g.y);
    std::optional<double> pinf;
    if (g.pinf) pinf = NumeroNoGrupo(g, g.pinf);
    std::string erro = kodravin::VerificaGrupo(n, area);
    // Checked with area 1 so that the count alone decides whether the edit is reset to the
    // accepted count.
    if (!kodravin::VerificaGrupo(n, 1).empty()) g.contagem->setText(contagemAceita);
    if (erro.empty() && pinf) erro = kodravin::VerificaPinf(*pinf);
    std::vector<std::vector<double>> itens;
    // CelulasGrupo may still set erro, which the test below reports as well.
    if (erro.empty()) itens = kodravin::CelulasGrupo(n, x0, y, s, area, ymax, pinf ? &*pinf : nullptr, erro);
    if (!erro.empty()) {
        Atencao(QString::fromStdString(erro));
        return;
    }
    contagemAceita = g.contagem->text();
    const QString diametro = DiametroEscolhido(g.diametro);
    for (const auto& c : itens) {
        QStringList celulas{diametro};
        for (const double v : c) celulas << TextoGeral(v);
        InsereItem(g.grade, celulas);
    }
}

void MostraUltimoItem(const EditsGrupo& g, const kodravin::GradeTextos& grade, const std::vector<std::string>& itens)
{
    if (grade.size() <= 2) return;
    // The last item is the next to last row; a grid of two rows or fewer has none to show.
    const auto& t = grade[grade.size() - 2];
    g.contagem->setText("1");
    g.diametro->setCurrentIndex(kodravin::ItemDiametro(t[0], itens));
    g.area->setText(QString::fromStdString(t[1]));
    if (g.pinf) g.pinf->setText(QString::fromStdString(t[5]));
    // Spacing 0 and count 1 make the edits describe that single item; column 2, the depth, is not
    // taken back into any edit.
    g.s->setText("0");
    g.x->setText(QString::fromStdString(t[3]));
    g.y->setText(QString::fromStdString(t[4]));
}

void ProfundidadesDoTopo(QTableWidget* grade, double ymax)
{
    // Column 2 becomes ymax minus column 4: ymax 60 and y 5 give d 55.
    for (int i = 1; i <= NumeroItens(grade); ++i)
        DefineCelula(grade, i, 2, TextoGeral(ymax - kodravin::VERIFICAFORMATO(Celula(grade, i, 4).toStdString())));
}

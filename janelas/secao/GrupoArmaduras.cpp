#include "GrupoArmaduras.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "section/modelo/Biblioteca.h"
#include "section/modelo/Consistencia.h"
#include "section/modelo/Materiais.h"
#include "section/modelo/RotacaoProjeto.h"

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
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems(itens);
    lista->setCurrentIndex(0);
    lista->setGeometry(106, 54, 120, 26);
    rotulo->setBuddy(lista);
    return lista;
}

void RetomaItemDaLista(QComboBox* lista, bool& ajustando)
{
    const int atual = lista->currentIndex();
    if (atual >= 0 && lista->currentText() == lista->itemText(atual)) return;
    const Guarda guarda(ajustando);
    lista->setCurrentIndex(0);
    lista->setEditText(lista->itemText(0));
}

void InsereGrupo(const EditsGrupo& g, double ymax, QString& contagemAceita)
{
    if (!Preenchido(g.x) || !Preenchido(g.y) || !Preenchido(g.s) || !Preenchido(g.contagem) ||
        (g.pinf && !Preenchido(g.pinf)))
        return;
    int n = 0;
    try {
        n = InteiroDoCampo(g.contagem);
    } catch (...) {
        g.contagem->setText(contagemAceita);
        throw;
    }
    const double x0 = Numero(g.x);
    const double y = Numero(g.y);
    const double s = Numero(g.s);
    const double area = Numero(g.area);
    std::optional<double> pinf;
    if (g.pinf) pinf = Numero(g.pinf);
    std::string erro = kodravin::VerificaGrupo(n, area);
    if (!kodravin::VerificaGrupo(n, 1).empty()) g.contagem->setText(contagemAceita);
    if (erro.empty() && pinf) erro = kodravin::VerificaPinf(*pinf);
    std::vector<std::vector<double>> itens;
    if (erro.empty()) itens = kodravin::CelulasGrupo(n, x0, y, s, area, ymax, pinf ? &*pinf : nullptr, erro);
    if (!erro.empty()) {
        Atencao(QString::fromStdString(erro));
        return;
    }
    contagemAceita = g.contagem->text();
    const QString diametro = g.diametro->currentText();
    for (const auto& c : itens) {
        QStringList celulas{diametro};
        for (const double v : c) celulas << TextoGeral(v);
        InsereItem(g.grade, celulas);
    }
}

void MostraUltimoItem(const EditsGrupo& g, const kodravin::GradeTextos& grade, const std::vector<std::string>& itens)
{
    if (grade.size() <= 2) return;
    const auto& t = grade[grade.size() - 2];
    g.contagem->setText("1");
    g.diametro->setCurrentIndex(kodravin::ItemDiametro(t[0], itens));
    g.area->setText(QString::fromStdString(t[1]));
    if (g.pinf) g.pinf->setText(QString::fromStdString(t[5]));
    g.s->setText("0");
    g.x->setText(QString::fromStdString(t[3]));
    g.y->setText(QString::fromStdString(t[4]));
}

void ProfundidadesDoTopo(QTableWidget* grade, double ymax)
{
    for (int i = 1; i <= NumeroItens(grade); ++i)
        DefineCelula(grade, i, 2, TextoGeral(ymax - kodravin::VERIFICAFORMATO(Celula(grade, i, 4).toStdString())));
}

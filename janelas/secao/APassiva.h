// The passive reinforcement window: bars inserted in groups along a
// horizontal row, the reinforcing steel and its design values.
#pragma once

#include "comum/GradeEntrada.h"
#include "comum/Janela.h"
#include "comum/MapaProjeto.h"
#include "section/modelo/EntradaTextos.h"

namespace kodravin {
struct EstadoAnalise;
}

class GraficoSecao;
struct EditsGrupo;

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class DesenhoLei;

class TForm3 : public Janela {
    Q_OBJECT
public:
    // The bars are drawn in the main chart.
    TForm3(kodravin::EstadoAnalise& estado, GraficoSecao& grafico);

    QTableWidget* GridAs;
    QLineEdit* txtNbPassiva;
    QComboBox* cmbDiametroAs;
    QFrame* Panel2;
    QLineEdit* txtAs;
    QLineEdit* txtSAs;
    QLineEdit* txtPontoXAs;
    QLineEdit* txtPontoYAs;
    QPushButton* btInserirArmadura;
    QPushButton* btRemoverArmadura;
    QLineEdit* txtFyk;
    QLineEdit* txtEs;
    QLineEdit* txtGamas;
    QFrame* Panel3;
    QLineEdit* txtFyd;
    QLineEdit* txtEyd;
    DesenhoLei* Image3;

    void cmbDiametroAsChange();
    void btInserirArmaduraClick();
    void btRemoverArmaduraClick();
    // The steel's design values; false when they were left as they were
    // (an empty required edit, or a value refused with a message).
    bool txtFykEnter();
    // The same as saving asks for it: the message of a refusal ends with the
    // consequence given. False only when refused.
    bool ConfereComPares(const std::string& consequencia);
    // The preparation of an analysis button reached this window's derivation:
    // the values it derived shown and the texts taken, or, refused, the texts
    // as they were; the signals as the edits' own handler sends them.
    void Preparado(bool derivado);
    // Every edit of this window, one row each; what follows is read off it.
    const TabelaCampos<kodravin::TextosAcoPassivo>& Campos() const { return campos_; }
    // The steel edits as typed, what the derivation reads.
    kodravin::TextosAcoPassivo Textos() const;
    // Which grid and edits of this window hold which texts of the project.
    MapaProjeto Mapa() const;
    // An opened project's bars, drawn, and its steel texts as typed;
    // txtFykEnter derives them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);
    void DesenhoAPassiva();
    // A new project: the grid emptied.
    void Limpa();
    // The texts of the diameter list's items, in its order.
    std::vector<std::string> ItensDiametro() const;
    // The turned bars of a project, the entry edits showing the last one as a
    // group of one; itens are the diameter list's items before the turn.
    void MostraGiradas(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens);
    // Brings the depth d of every bar to the top fibre ymax of the polygon.
    void AtualizaProfundidades(double ymax);

signals:
    // The steel or the bars changed: the homogenized section on view is no longer this one.
    void MateriaisAlterados();
    // New design values of the steel: its modular ratio follows.
    void AcoDerivado();
    // A bar was inserted or removed.
    void ArmadurasAlteradas();

protected:
    void Inicio() override;

private:
    void Derivado(TextosAceitos::Tentativa& tentativa);
    Derivacao Deriva(const std::string& consequencia);
    // The controls of the group to insert.
    EditsGrupo Grupo() const;
    QString contagemAceita_;
    kodravin::EstadoAnalise& estado;
    GraficoSecao& grafico_;
    bool ajustandoLista_ = false;
    bool derivando_ = false;
    TabelaCampos<kodravin::TextosAcoPassivo> campos_;
    TextosAceitos aceitos_;
};

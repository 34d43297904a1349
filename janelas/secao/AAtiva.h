// The active reinforcement window: tendons inserted in groups along a
// horizontal row with their force after losses, the prestressing steel and
// the two prestress factors.
#pragma once

#include "comum/GradeEntrada.h"
#include "comum/Janela.h"
#include "comum/MapaProjeto.h"
#include "section/modelo/EntradaTextos.h"
#include "section/modelo/PreparaProjeto.h"

namespace kodravin {
struct EstadoAnalise;
}

class GraficoSecao;
struct EditsGrupo;

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class DesenhoLei;

class TForm4 : public Janela {
    Q_OBJECT
public:
    // The tendons are drawn in the main chart.
    TForm4(kodravin::EstadoAnalise& estado, GraficoSecao& grafico);

    QTableWidget* GridAp;
    QLineEdit* txtNbAtiva;
    QComboBox* cmbDiametroAp;
    QFrame* Panel1;
    QLineEdit* txtAp;
    QLineEdit* txtSAp;
    QLineEdit* txtPontoXAp;
    QLineEdit* txtPontoYAp;
    QLineEdit* txtPinf;
    QPushButton* btInserirArmaduraA;
    QPushButton* btRemoverArmaduraA;
    QLineEdit* txtFptk;
    QLineEdit* txtEp;
    QLineEdit* txtGamasp;
    QLineEdit* txtFpyk;
    QLineEdit* txtEpud;
    QLineEdit* txtGamapF;
    QLineEdit* txtGamapD;
    QFrame* Panel4;
    QLineEdit* txtFpyd;
    QFrame* Panel5;
    QLineEdit* txtFptd;
    QLineEdit* txtEpyd;
    DesenhoLei* Image1;

    void cmbDiametroApChange();
    void EstimaPinfinitoClick();
    void btInserirArmaduraAClick();
    void btRemoverArmaduraAClick();
    // The prestressing steel's design values; false when they were left as
    // they were (an empty required edit, a value refused with a message, or
    // fptk/fpyk or εpud/εpyd not yet in order). Leaving an edit checks each
    // value's own range; the pairs wait until both are used.
    bool txtFpykEnter();
    // The same with the pairs checked too, as saving needs them; a refusal's
    // message ends with the consequence given. False only when refused.
    bool ConfereComPares(const std::string& consequencia);
    // The preparation of an analysis button reached this window's derivation:
    // the values it derived shown and the texts taken, or, refused, the texts
    // as they were; the signals as the edits' own handler sends them.
    void Preparado(bool derivado);
    // Every edit of this window, one row each; what follows is read off it.
    const TabelaCampos<kodravin::TextosAcoAtivo>& Campos() const { return campos_; }
    // The steel edits as typed, what the derivation reads.
    kodravin::TextosAcoAtivo Textos() const;
    // Which grid and edits of this window hold which texts of the project.
    MapaProjeto Mapa() const;
    // This window's part of what opening and the preparation take as it is:
    // the factors γp of the favourable and unfavourable prestress.
    void EscreveEscolhas(kodravin::EscolhasProjeto& escolhas) const;
    // An opened project's tendons, drawn, and its steel texts as typed;
    // txtFpykEnter derives them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);
    void DesenhoAAtiva();
    // A new project: the grid emptied.
    void Limpa();
    // The texts of the diameter list's items, in its order.
    std::vector<std::string> ItensDiametro() const;
    // The turned tendons of a project, the entry edits showing the last one as
    // a group of one; itens are the diameter list's items before the turn.
    void MostraGirados(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens);
    // Brings the depth d of every tendon to the top fibre ymax of the polygon.
    void AtualizaProfundidades(double ymax);

signals:
    // The steel or the tendons changed: the homogenized section on view is no longer this one.
    void MateriaisAlterados();
    // New design values of the steel: its modular ratio follows.
    void AcoDerivado();
    // A tendon was inserted or removed.
    void ArmadurasAlteradas();

protected:
    void Inicio() override;

private:
    void Derivado(TextosAceitos::Tentativa& tentativa);
    Derivacao Deriva(bool pares, const std::string& consequencia);
    void MostraDerivados(const kodravin::PropriedadesMateriais& m);
    // The controls of the group to insert.
    EditsGrupo Grupo() const;
    kodravin::EstadoAnalise& estado;
    GraficoSecao& grafico_;
    bool ajustandoLista_ = false;
    bool derivando_ = false;
    TabelaCampos<kodravin::TextosAcoAtivo> campos_;
    TextosAceitos aceitos_;
    // The count the area and force on view were computed for.
    QString contagemAceita_;
};

// The passive reinforcement window: bars inserted in groups along a
// horizontal row, the reinforcing steel and its design values.
#pragma once

#include "JanelaAco.h"
#include "comum/MapaProjeto.h"
#include "motor/EntradaTextos.h"

class GraficoSecao;

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class DesenhoLei;

class TForm3 : public JanelaAco {
    Q_OBJECT
public:
    // The bars are drawn in the main chart.
    explicit TForm3(GraficoSecao& grafico);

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
    // The edits' handler and the shell call it.
    bool DerivaAcoPassivo();
    void txtFykEnter();
    // The same as saving asks for it: the message of a refusal ends with the
    // consequence given. False only when refused.
    bool ConfereComPares(const std::string& consequencia);
    // Every edit of this window, one row each; what follows is read off it.
    const TabelaCampos<kodravin::TextosAcoPassivo>& Campos() const { return campos_; }
    // The steel edits as typed, what the derivation reads.
    kodravin::TextosAcoPassivo Textos() const;
    // Which grid and edits of this window hold which texts of the project.
    MapaProjeto Mapa() const;
    // An opened project's bars, drawn, and its steel texts as typed;
    // DerivaAcoPassivo derives them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);
    void DesenhoAPassiva();
    // The turned bars of a project, the entry edits showing the last one as a
    // group of one; itens are the diameter list's items before the turn.
    void MostraGiradas(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens);

protected:
    void Inicio() override;

private:
    void Derivado(TextosAceitos::Tentativa& tentativa) override;
    Derivacao Deriva(const std::string& consequencia);
    TabelaCampos<kodravin::TextosAcoPassivo> campos_;
};

// The active reinforcement window: tendons inserted in groups along a
// horizontal row with their force after losses, the prestressing steel and
// the two prestress factors.
#pragma once

#include "JanelaAco.h"
#include "comum/MapaProjeto.h"
#include "motor/EntradaTextos.h"
#include "motor/PreparaProjeto.h"

class GraficoSecao;

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class DesenhoLei;

class TForm4 : public JanelaAco {
    Q_OBJECT
public:
    // The tendons are drawn in the main chart.
    explicit TForm4(GraficoSecao& grafico);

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
    // The edits' handler and the shell call it.
    bool DerivaAcoAtivo();
    void txtFpykEnter();
    // The same with the pairs checked too, as saving needs them; a refusal's
    // message ends with the consequence given. False only when refused.
    bool ConfereComPares(const std::string& consequencia);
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
    // DerivaAcoAtivo derives them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);
    void DesenhoAAtiva();
    // The turned tendons of a project, the entry edits showing the last one as
    // a group of one; itens are the diameter list's items before the turn.
    void MostraGirados(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens);

protected:
    void Inicio() override;

private:
    void Derivado(TextosAceitos::Tentativa& tentativa) override;
    Derivacao Deriva(bool pares, const std::string& consequencia);
    void MostraDerivados(const kodravin::PropriedadesMateriais& m);
    TabelaCampos<kodravin::TextosAcoAtivo> campos_;
};

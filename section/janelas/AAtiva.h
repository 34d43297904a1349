// The active reinforcement window: tendons inserted in groups along a
// horizontal row with their force after losses, the prestressing steel and
// the two prestress factors.
#pragma once

#include "app/comum/GradeEntrada.h"
#include "app/comum/Janela.h"
#include "section/modelo/EntradaTextos.h"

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
    explicit TForm4(Programa& programa);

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
    // they were (an empty required edit, or a value refused with a message).
    bool txtFpykEnter();
    // The steel edits as typed, what the derivation reads.
    kodravin::TextosAcoAtivo Textos() const;
    void DesenhoAAtiva();
    // Brings the depth d of every tendon to the top fibre ymax of the polygon.
    void AtualizaProfundidades(double ymax);

protected:
    void Inicio() override;

private:
    bool ajustandoLista_ = false;
    bool derivando_ = false;
    TextosAceitos aceitos_;
};

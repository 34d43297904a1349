// The passive reinforcement window: bars inserted in groups along a
// horizontal row, the reinforcing steel and its design values.
#pragma once

#include "app/comum/GradeEntrada.h"
#include "app/comum/Janela.h"
#include "section/modelo/EntradaTextos.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class DesenhoLei;

class TForm3 : public Janela {
    Q_OBJECT
public:
    explicit TForm3(Programa& programa);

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
    // The steel edits as typed, what the derivation reads.
    kodravin::TextosAcoPassivo Textos() const;
    void DesenhoAPassiva();
    // Brings the depth d of every bar to the top fibre ymax of the polygon.
    void AtualizaProfundidades(double ymax);

protected:
    void Inicio() override;

private:
    bool ajustandoLista_ = false;
    bool derivando_ = false;
    TextosAceitos aceitos_;
};

// The settings: four labelled edits and the peak-refinement check box, held as
// their texts until the program ends.
#pragma once

#include "comum/Janela.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

class TForm7 : public Janela {
    Q_OBJECT
public:
    TForm7();

    QLineEdit* txtNPontos;
    QLineEdit* txtTolerancia;
    QLineEdit* txtNPontosAux;
    QLineEdit* txtNITMax;
    QGroupBox* GroupBox1;
    QCheckBox* chkPMaxMC;
};

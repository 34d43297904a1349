// The homogenized section: stage I and stage II properties of the section with
// its bars and tendons weighted by the chosen modular ratio.
#pragma once

#include "app/comum/Janela.h"

#include "section/modelo/Homogeneizacao.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TForm6 : public Janela {
    Q_OBJECT
public:
    explicit TForm6(kodravin::EstadoAnalise& estado);

    // Compute and show one stage with the chosen ratio. The engine runs
    // EstadioI too, after every turn of the model.
    void EstadioI();
    void EstadioII();

    // The ratio the radios choose.
    kodravin::RelacaoModulos Relacao() const;

    // Empties the sixteen result edits (a new project).
    void LimpaResultados();

    // The modular ratios of the steels over the concrete's secant modulus, as
    // the materials are derived; "-" before the concrete is.
    void EscreveRelacaoPassiva();
    void EscreveRelacaoAtiva();

    QGroupBox* GroupBox2;
    QLabel* lblAlfas;
    QLabel* lblAlfap;
    QRadioButton* rbtAlfa;
    QRadioButton* rbtAlfa10;
    QRadioButton* rbtAlfa15;

    QGroupBox* GBProcedimentos10;
    QLineEdit* txtAhI;
    QLineEdit* txtXcgI;
    QLineEdit* txtYcgI;
    QLineEdit* txtIxI;
    QLineEdit* txtIyI;
    QLineEdit* txtIxyI;
    QLineEdit* txtAnguloI;
    QLineEdit* txtAnguloLNI;

    QGroupBox* GBProcedimentos11;
    QLineEdit* txtAhII;
    QLineEdit* txtXcgII;
    QLineEdit* txtYcgII;
    QLineEdit* txtIxII;
    QLineEdit* txtIyII;
    QLineEdit* txtIxyII;
    QLineEdit* txtAnguloII;
    QLineEdit* txtAnguloLNII;

protected:
    void Inicio() override;

private:
    void rbtAlfaChange();
    void EscreveRelacaoModular(QLabel* rotulo, const QString& prefixo, double modulo);

    kodravin::EstadoAnalise& estado;
};

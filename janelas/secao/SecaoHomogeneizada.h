// The homogenized section: stage I and stage II properties of the section with
// its bars and tendons weighted by the chosen modular ratio.
#pragma once

#include "comum/Janela.h"

#include "motor/Homogeneizacao.h"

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

    // Closes the window when the data its values were computed from (the
    // polygon, the bars and tendons, the moduli of the ratios, the tolerance)
    // are no longer those of the analysis state; a derivation or a preparation
    // that changed nothing of them leaves it open.
    void ConfereDados();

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

    // What the values on view were computed from.
    struct Dados {
        kodravin::ModeloSecao modelo;
        double ES = 0, EP = 0, ECS = 0, TOLERANCIA = 0;
        bool operator==(const Dados&) const;
    };
    Dados DadosAtuais() const;
    Dados calculados_;

    kodravin::EstadoAnalise& estado;
};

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
    // The values are computed from the state the last preparation left,
    // which this window only reads.
    explicit TForm6(const kodravin::EstadoAnalise& estado);

    // Compute and show one stage with the chosen ratio, each on a copy of
    // the state. The engine runs EstadioI too, after every turn of the model.
    void EstadioI();
    void EstadioII();
    // The values on view.
    const kodravin::PropriedadesEstadioI& MostradoI() const { return estadioI_; }
    const kodravin::PropriedadesEstadioII& MostradoII() const { return estadioII_; }

    // The ratio the radios choose.
    kodravin::RelacaoModulos Relacao() const;

    // Closes the window when the data its values were computed from (the
    // polygon, the bars and tendons, the moduli of the ratios, the tolerance)
    // are no longer those of `atual`, what a preparation makes of the data
    // on screen; a derivation or a preparation that changed nothing of them
    // leaves it open.
    void ConfereDados(const kodravin::EstadoAnalise& atual);

    // Empties the sixteen result edits (a new project).
    void LimpaResultados();

    // The modular ratios of the steels over the concrete's secant modulus, as
    // the entry windows derived them; "-" before the concrete is.
    void EscreveRelacaoPassiva(double es, double ecs);
    void EscreveRelacaoAtiva(double ep, double ecs);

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
    void EscreveRelacaoModular(QLabel* rotulo, const QString& prefixo, double modulo, double ecs);

    // What the values on view were computed from.
    struct Dados {
        kodravin::ModeloSecao modelo;
        double ES = 0, EP = 0, ECS = 0, TOLERANCIA = 0;
        bool operator==(const Dados&) const;
    };
    static Dados DadosDe(const kodravin::EstadoAnalise& e);
    Dados calculados_;
    kodravin::PropriedadesEstadioI estadioI_;
    kodravin::PropriedadesEstadioII estadioII_;

    const kodravin::EstadoAnalise& estado;
};

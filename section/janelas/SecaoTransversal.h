// The cross-section window: the vertex list of the polygon, "Calcular Seção"
// with the gross properties, and the drawing of the polygon in the main chart.
#pragma once

#include "app/comum/Janela.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TForm2 : public Janela {
    Q_OBJECT
public:
    explicit TForm2(Programa& programa);

    QTableWidget* GridSecao;
    QLineEdit* txtPontoX;
    QLineEdit* txtPontoY;
    QPushButton* btInserir;
    QPushButton* btRemover;
    QPlainTextEdit* Memo1;
    QPushButton* btCalcularSecao;
    QLineEdit* txtAb;
    QLineEdit* txtXcgb;
    QLineEdit* txtYcgb;
    QLineEdit* txtIxb;
    QLineEdit* txtIyb;
    QLineEdit* txtIxyb;
    QLineEdit* txtAngulob;
    QLineEdit* txtAnguloLNb;

    void btInserirClick();
    void btRemoverClick();
    // Switches the main window's section-dependent controls by the vertex count.
    void VerificaSecao();
    void btCalcularSecaoClick();
    // What "Calcular Seção" does; false, after its warning, when the grid
    // makes no section.
    bool CalculaSecao();
    // Closes the polygon in the grid and builds SECAOT/NSEC; refuses, with a
    // message and nothing changed, a list of fewer than three vertices or one
    // that encloses no area.
    bool LeituraSecao();
    // The gross properties of the current SECAOT, shown, and the depths of the
    // bars and tendons in their grids brought to the new top fibre.
    bool GeometriaBrutaClick();
    void DesenhoSecao();

protected:
    void Inicio() override;
};

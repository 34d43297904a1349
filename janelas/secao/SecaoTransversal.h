// The cross-section window: the vertex list of the polygon, "Calcular Seção"
// with the gross properties, and the drawing of the polygon in the main chart.
#pragma once

#include "comum/Janela.h"
#include "comum/MapaProjeto.h"
#include "motor/EstadoAnalise.h"

class GraficoSecao;

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TForm2 : public Janela {
    Q_OBJECT
public:
    // The polygon is drawn in the main chart.
    explicit TForm2(GraficoSecao& grafico);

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
    // Tells, by the vertex count, whether the section-dependent controls go on.
    void VerificaSecao();
    void btCalcularSecaoClick();
    // What "Calcular Seção" does; false, after its warning, when the grid
    // makes no section. The shell calls it too.
    bool CalculaSecao();
    // Closes the polygon in the grid and reads it into this window's own
    // section; refuses, with a message and nothing changed, a list of fewer
    // than three vertices or one that encloses no area.
    bool LeituraSecao();
    // The gross properties of the polygon read, shown, and the depths of the
    // bars and tendons in their grids brought to the new top fibre.
    bool GeometriaBrutaClick();
    // What a preparation derived, shown: the grid's texts (its closing row
    // when it was open), then the gross properties when they were computed.
    // The bar and tendon depths come with the preparation's texts:
    // SecaoAlterada is not sent.
    void SecaoPreparada(const kodravin::GradeTextos& preparada, const kodravin::PropriedadesBrutas* brutas);
    // The gross properties on view: of this window's last "Calcular Seção" or
    // of the preparation it last showed. The analysis state is the preparation's.
    const kodravin::PropriedadesBrutas& Brutas() const { return secao_.brutas; }
    void DesenhoSecao();
    // Every edit of this window, one row each: all its own (a vertex to
    // insert, the gross properties shown); its grid alone holds project texts.
    const TabelaCampos<SemTextos>& Campos() const { return campos_; }
    // Which grid of this window holds which texts of the project.
    MapaProjeto Mapa() const;
    // An opened project's vertices, drawn; "Calcular Seção" closes and computes them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);
    // A new project: the grid emptied and the gross properties cleared.
    void Limpa();
    // The turned polygon of a project, the entry edits showing its last vertex
    // (row `vertices`) as after typing it in; true when it makes a section,
    // whose gross properties are then computed.
    bool MostraGirada(const kodravin::DadosProjeto& girado, std::size_t vertices);

signals:
    // The vertex list changed; completa when it holds enough vertices for a section.
    void SecaoEditada(bool completa);
    // "Calcular Seção" accepted the polygon: the reinforcement can be entered.
    void SecaoCalculada();
    // New gross properties: the depths of the bars and tendons follow the top fibre.
    void SecaoAlterada();

protected:
    void Inicio() override;

private:
    void FechaPoligono();
    void MostraBrutas();
    // The polygon and its gross properties as this window computed them: a
    // state of its own, never the program's.
    kodravin::EstadoAnalise secao_;
    GraficoSecao& grafico_;
    TabelaCampos<SemTextos> campos_;
};

// The moment-curvature diagram window: one quantity of the state of
// equilibrium against the curvature components for one normal force, and the
// evaluation of one curvature with its panel, grids, section view, marker and
// the strain and stress profiles over the height.
#pragma once

#include "calculos/Exportacao.h"
#include "comum/Contexto.h"
#include "ComumDiagramas.h"
#include "JanelaAnalise.h"
#include "motor/EstadoAnalise.h"

#include <functional>
#include <vector>

class QAreaSeries;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QValueAxis;
class VistaSecao;

namespace kodravin {
struct OpcoesMomentoCurvatura;
}

class TForm11 : public JanelaAnalise, public diagramas::MembrosDiagrama {
    Q_OBJECT
public:
    explicit TForm11(Contexto& contexto);

    QGroupBox* GroupBox1;
    QChartView* ChartMK;
    QValueAxis* EixoX;
    QValueAxis* EixoY;
    QLineSeries* Serie1;
    QLineSeries* Serie2;
    QLineSeries* Serie3;
    QChartView* ChartD;
    QValueAxis* EixoDX;
    QValueAxis* EixoDY;
    QAreaSeries* GrafDeformacao;
    QChartView* ChartT;
    QValueAxis* EixoTX;
    QValueAxis* EixoTY;
    QAreaSeries* GrafTensao;
    VistaSecao* Chart1;
    QLineEdit* txtNormal;
    QPushButton* btNormal;
    QLineEdit* txtK;
    QPushButton* btCurvatura;
    QLabel* Label1;
    QComboBox* cmbVariavel;
    QRadioButton* rbtPlanoFlexao;
    QRadioButton* rbtLinhaNeutra;

    void cmbVariavelChange();
    // The diagram for the force of txtNormal; false, with its message shown,
    // when the ultimate state of that force is not found.
    bool MomentoCurvatura();
    void txtNormalChange();
    void txtKChange();
    void btExportarClick();

    // Shows nothing of the earlier data after a refused preparation: the
    // curve, the panel, the grids and the section view are emptied.
    void PreparoRecusado();

protected:
    void Inicio() override;
    void Apaga() override;

private:
    kodravin::OpcoesMomentoCurvatura Opcoes() const;
    double LeNormal() const;
    diagramas::PainelDiagrama painel_;
    // The two curves of the last run, as the export writes them.
    std::vector<kodravin::PontoXY> curvaKx_, curvaKy_;
    void LimpaResultados();
    void DesenhaPerfil(QAreaSeries* serie, QValueAxis* eixoX, QValueAxis* eixoY,
                       const std::vector<kodravin::PontoXY>& pontos, double AUXH, double ymin, double ymax);

    // The force and ultimate state of the diagram on display: what ">>" of the
    // curvature evaluates, whatever another window did to the shared state since.
    double N_ = 0;
    kodravin::EstadoUltimo ultimo_{};
    bool temDiagrama_ = false;
    // The curvature text the program last wrote into txtK (the ultimate one
    // of a diagram, or a value clamped to it). While txtK still holds it, a
    // new diagram writes its own ultimate curvature there: the program never
    // warns about a value of its own.
    QString kDoPrograma_;
    void CurvaturaDoPrograma(const QString& texto);
    QString CurvaturaUltima() const;
    void AtualizaCurvaturaDoPrograma();

    kodravin::EstadoAnalise& estado;
};

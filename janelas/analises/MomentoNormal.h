// The moment-normal diagram window: the diagram of one quantity of the
// ultimate state against the normal force, the evaluation of one force with
// its result panel, bar and tendon grids and section view, and the export.
#pragma once

#include "calculos/DiagramaMN.h"
#include "calculos/Exportacao.h"
#include "comum/Contexto.h"
#include "ComumDiagramas.h"
#include "JanelaAnalise.h"

#include <functional>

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

class TForm8 : public JanelaAnalise, public diagramas::MembrosDiagrama {
    Q_OBJECT
public:
    explicit TForm8(Contexto& contexto);

    QGroupBox* GroupBox7;
    QChartView* ChartMN;
    QValueAxis* EixoX;
    QValueAxis* EixoY;
    QLineSeries* Serie1;
    QLineSeries* Serie2;
    QLineSeries* Serie3;
    VistaSecao* Chart1;
    QLineEdit* txtNormal;
    QPushButton* btMomentoNormal;
    QLabel* txtAngulo1;
    QComboBox* cmbVariavel;
    QRadioButton* rbtPlanoFlexao;
    QRadioButton* rbtLinhaNeutra;
    QLabel* txtM;
    QLabel* txtMx;
    QLabel* txtMy;
    QLabel* txtkx;
    QLabel* txtky;
    QLabel* txtXgcc;
    QLabel* txtXgct;
    QLabel* txtYgcc;
    QLabel* txtYgct;
    QLabel* txtRcc;
    QLabel* txtRct;
    QLabel* txtHLN;
    QLabel* txtDefc;
    QLabel* txtAngulo;

    void cmbVariavelChange();
    void MomentoNormal();
    void txtNormalChange();
    void btExportarClick();
    // The section view of the force last evaluated, from its result alone.
    void DesenhoSecao();
    void DesenhoAPassiva();
    void DesenhoAAtiva();

    // Shows nothing of the earlier data after a refused preparation: the
    // curve, the panel, the grids and the section view are emptied.
    void PreparoRecusado();

protected:
    void Inicio() override;
    void Apaga() override;

private:
    kodravin::OpcoesDiagrama Opcoes() const;
    // The curve of the last run, as the export writes it.
    std::vector<kodravin::PontoXY> curva_;
    // The force on display: the panel, the grids and the section view show it.
    kodravin::ResultadoPontoMN ponto_;
    void MostraPonto(const kodravin::ResultadoPontoMN& ponto);
    void LimpaResultados();
    void DefineExtensaoDiagrama(double xmin, double xmax, double ymin, double ymax);

    kodravin::EstadoAnalise& estado;
};

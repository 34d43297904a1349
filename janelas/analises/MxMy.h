// The Mx-My interaction diagram window: the curve of the ultimate moments
// for one normal force while the direction of bending turns once, and the
// evaluation of one direction with its panel, grids and section view.
#pragma once

#include "comum/Contexto.h"
#include "ComumDiagramas.h"
#include "JanelaAnalise.h"

#include <functional>

class QChartView;
class QGroupBox;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QValueAxis;
class VistaSecao;

namespace kodravin {
struct OpcoesMxMy;
}

class TForm10 : public JanelaAnalise, public diagramas::MembrosDiagrama {
    Q_OBJECT
public:
    explicit TForm10(Contexto& contexto);

    QGroupBox* GroupBox1;
    QChartView* ChartMM;
    QValueAxis* EixoX;
    QValueAxis* EixoY;
    QLineSeries* Serie1;
    QLineSeries* Serie2;
    VistaSecao* Chart1;
    QLineEdit* txtNormal;
    QPushButton* btMomentoNormal;
    QLineEdit* txtAngulo;
    QPushButton* btMxMy;

    // The curve for the force of txtNormal, in pieces between the directions
    // without a point; false, with the message shown, when no direction has one.
    bool MomentoXMomentoY();
    void txtAnguloChange();
    void txtNormalChange();
    void btExportarClick();

    // Shows nothing of the earlier data after a refused preparation: the
    // curve, the panel, the grids and the section view are emptied.
    void PreparoRecusado();

protected:
    void Inicio() override;
    void Apaga() override;

private:
    kodravin::OpcoesMxMy Opcoes() const;
    double LeNormal() const;
    diagramas::PainelDiagrama painel_;
    // The curve of the last run, as the export writes it.
    std::vector<kodravin::PontoXY> curva_;
    // The pieces of the curve after its first gap (Serie1 holds the first).
    std::vector<QLineSeries*> trechos_;
    void DesenhaTrechos(const std::vector<kodravin::PontoXY>& pontos, const std::vector<std::size_t>& quebras);
    void ApagaTrechos();
    void LimpaResultados();

    kodravin::EstadoAnalise& estado;
};

// What the diagram windows build alike: their series, their bar and tendon
// result tabs, the panel labels and the "Exportar" road.
#pragma once

#include "calculos/Exportacao.h"
#include "comum/Eixos.h"
#include "calculos/PainelResultados.h"
#include "motor/Armaduras.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class Contexto;
class QChart;
class QChartView;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRect;
class QFileDialog;
class QFrame;
class QLineSeries;
class QTabWidget;
class QTableWidget;
class QValueAxis;
class QWidget;

namespace diagramas {

QStringList Lista(const std::vector<std::string>& textos);

QLineSeries* NovaSerie(QChart* grafico, const char* nome, const QColor& cor);

// A named chart view placed in pai.
QChartView* NovaVista(QWidget* pai, const char* nome, const QRect& lugar);

// The chart of a view, antialiased, without legend, its title (if any) bold.
QChart* NovoGrafico(QChartView* vista, const QString& titulo);

void EscreveGrade(QTableWidget* grade, const kodravin::GradeTextos& textos);
// Empties every cell below the title row.
void LimpaGrade(QTableWidget* grade);

// Each label of the panel found by its name under pai gets its text.
void MostraRotulos(QWidget* pai, const std::vector<kodravin::RotuloResultado>& rotulos);

// The fourteen panel labels from (x, y), column by column, in colunas
// columns passo pixels apart, their rows entrelinha apart.
void CriaRotulosPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int x, int y, int colunas = 3,
                       int passo = 214, int entrelinha = 28);
// The resultant moment M in bold, the first thing read of the panel.
void NegritoMomento(QWidget* pai);

// The tabs "Passiva" and "Ativa" with the grids GridDefAcoP and GridDefAcoA.
struct AbasArmaduras {
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QFrame* Panel1;
    QFrame* Panel2;
    QTableWidget* GridDefAcoP;
    QTableWidget* GridDefAcoA;
};
AbasArmaduras CriaAbasArmaduras(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura = 300,
                                int largura = 340);
// Every column of a result grid as wide as its widest text, the width left
// shared among them: all columns stay in view while they fit.
void AjustaColunas(QTableWidget* grade);

// What every diagram window has below its diagram: the bar and tendon tabs,
// the strain symbol of the panel and the export with its dialog.
struct MembrosDiagrama : AbasArmaduras {
    QLabel* Label9 = nullptr;
    QPushButton* btExportar = nullptr;
    QFileDialog* SaveDialog = nullptr;
    // The file the export writes, or an empty text when the user cancels.
    // Runs SaveDialog; tests put their own choice in its place.
    std::function<QString()> EscolheArquivo;

    void CriaAbas(QWidget* pai, int x, int y, int colunasP, int colunasA, int altura = 300, int largura = 340);
    // "ε" over the blanks of the panel's txtDefc.
    void CriaSimbolo(QWidget* pai);
    // The panel labels laid out as CriaRotulosPainel lays them, M in bold, and the symbol.
    void CriaPainel(QWidget* pai, const kodravin::RotuloAngulo& angulo, int x, int y, int colunas, int passo,
                    int entrelinha = 28);
    // "Exportar" at (x, y) in pai; the dialog it opens belongs to janela.
    void CriaExportar(QWidget* janela, QWidget* pai, int x, int y);
};

// The points of a result into a series, replacing what it showed.
void DefinePontos(QLineSeries* serie, const std::vector<kodravin::PontoXY>& pontos);

// The force entry, the variable list and the neutral-axis pair of a diagram
// window, built alike; each window lays out the parts it has.
struct PainelDiagrama {
    QLineEdit* txtNormal = nullptr;
    QPushButton* btNormal = nullptr;
    QLabel* rotuloVariavel = nullptr;
    QComboBox* cmbVariavel = nullptr;
    QRadioButton* rbtPlanoFlexao = nullptr;
    QRadioButton* rbtLinhaNeutra = nullptr;

    // "Força Normal" and its ">>" button (named nomeBotao) on the row at y.
    void CriaForca(QWidget* pai, const char* nomeBotao, int x, int y);
    // "Variável:" and the editable list that takes no typed item.
    void CriaVariavel(QWidget* pai, const char* nomeRotulo, const QRect& rotulo, const QRect& lista,
                      const QStringList& itens);
    // The pair at (x, y), one row apart, the fixed plane of bending checked.
    void CriaLinhaNeutra(QWidget* pai, int x, int y);

    // The force as the Mx-My and moment-curvature windows read it: "." or ","
    // as the decimal mark (VERIFICAFORMATO), a text that is no number raising
    // before anything is logged; 0 is left to the library, which evaluates it
    // at the tolerance of the preparation. The moment-normal window reads its
    // own edit in the user's locale, strictly (StrToFloat).
    double LeNormal() const;
};

// The save dialog of the exports: text files, ".txt" added to a bare name.
QFileDialog* CriaSaveDialog(QWidget* pai);
std::function<QString()> EscolheComDialogo(QFileDialog* dialogo);

// Asks for the file and writes the text whole or not at all; a cancelled
// dialog writes nothing. Values that were not finite are named in the report.
void GravaExportacao(Contexto& contexto, const std::function<QString()>& escolhe,
                     const kodravin::TextoExportacao& texto);

// Runs one diagram of a window with its opening, force and closing report
// lines, every other input blocked meanwhile; returns what calcula returns.
bool ProcessaDiagrama(Contexto& contexto, const std::string& nome, const QString& textoNormal,
                      const std::function<bool()>& calcula);

} // namespace diagramas

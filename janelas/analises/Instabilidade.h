// The local stability window: the column data, the two methods of NBR 6118 on
// their own buttons, the interaction chart with the envelopes, the charts of
// the general method, the report table and the export.
#pragma once

#include "comum/Contexto.h"
#include "JanelaAnalise.h"

#include "calculos/Estabilidade.h"
#include "calculos/ExportacaoEstabilidade.h"

#include <QString>

#include <functional>
#include <optional>

class DesenhoPilar;
class GraficoXY;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class TForm12 : public JanelaAnalise {
    Q_OBJECT
public:
    explicit TForm12(Contexto& contexto);

    // The Mx-My curve that both methods use; the program sets it once the
    // curve computation is available.
    kodravin::ServicoCurvaInteracao servicoCurva;
    // The save dialog of the export: the chosen path, empty when cancelled.
    // Tests replace it.
    std::function<QString(QWidget* pai)> DialogoExportacao;

    void btMetodoGeralClick();
    void btMetodoPilarPadraoClick();
    void btExportarClick();
    void CondicoesContorno();
    // Redraws the three charts of the general method from its last run.
    void rbtXYChange();
    void txtNnExit();

    QGroupBox* GroupBox7;
    QGroupBox* GBProcedimentos7;
    QLineEdit* txtNIncr;
    QLineEdit* txtNn;
    QLineEdit* txtNormal;
    QLineEdit* txtL;
    QLineEdit* txtM0x;
    QLineEdit* txtMnx;
    QLineEdit* txtM0y;
    QLineEdit* txtMny;

    QGroupBox* GroupBox2;
    QRadioButton* rbtBiApoiado;
    QRadioButton* rbtBalanco;
    DesenhoPilar* ImgBiApoiado;
    DesenhoPilar* ImgBalanco;
    QPushButton* btMetodoGeral;

    QGroupBox* GroupBox3;
    QCheckBox* chkEnvMin1;
    QGroupBox* GroupBox4;
    QRadioButton* rbtEnvMin1SS;
    QRadioButton* rbtEnvMin1CS;
    QLabel* Label36;
    QCheckBox* chkEnvMin2;
    QCheckBox* chkEnvoltoriaRes;
    QLineEdit* txtalfa;
    QCheckBox* chkSolicitacoes;
    QLabel* Label35;
    QLabel* Label1;
    QRadioButton* rbtRigidez;
    QRadioButton* rbtCurvatura;
    QPushButton* btMetodoPilarPadrao;

    QPushButton* btExportar;

    QTabWidget* PageControl1;
    QWidget* TabSheet3;
    GraficoXY* ChartMM;
    QLineSeries* Serie3;
    QLineSeries* Serie4;
    QLineSeries* Serie5;
    QLineSeries* EnvMom1;
    QLineSeries* EnvMom2;
    QLineSeries* Solic;
    QLineSeries* EnvRes;
    QWidget* TabSheet1;
    GraficoXY* ChartFd;
    QLineSeries* Serie1;
    QRadioButton* rbtX1;
    QRadioButton* rbtY1;
    QLabel* Label31;
    QComboBox* cmbNo1;
    QWidget* TabSheet4;
    GraficoXY* ChartM2;
    QLineSeries* Serie6;
    QRadioButton* rbtX3;
    QRadioButton* rbtY3;
    QLabel* Label33;
    QComboBox* cmbNo2;
    QWidget* TabSheet2;
    GraficoXY* ChartCd;
    QLineSeries* Serie2;
    QRadioButton* rbtX2;
    QRadioButton* rbtY2;
    QLabel* Label32;
    QComboBox* cmbIncremento;
    QWidget* TabSheet5;
    QTableWidget* GridRelatorio;

    // Shows nothing of the earlier data after a refused preparation: the
    // curve, the panel, the grids and the section view are emptied.
    void PreparoRecusado();

protected:
    void Inicio() override;
    void Apaga() override;

private:
    void CriaDados();
    void CriaOpcoes();
    void CriaResultados();
    QWidget* CriaAbaGeral(QWidget*& aba, const QString& nome, GraficoXY*& grafico, const QString& tituloY,
                          const QString& tituloX, QRadioButton*& x, QRadioButton*& y, QLabel*& rotulo,
                          const QString& nomeRotulo, const QString& textoRotulo, QComboBox*& lista,
                          const QString& nomeLista);

    // The entries a method reads, converted; a text that is no number is
    // shown and ends the handler before anything runs.
    std::optional<kodravin::DadosPilar> LeDados(bool metodoGeral);
    // The check boxes and radio buttons, as they are now.
    kodravin::DadosPilar LeOpcoes() const;
    // The warnings of a run, one box each, in order.
    void MostraMensagens(const std::vector<std::string>& mensagens);
    // The service as the methods call it: its reason reaches the report.
    kodravin::ServicoCurvaInteracao Servico();

    void EscreveLinhas(const kodravin::ValoresRelatorio& valores, int primeira, int ultima);
    void LimpaLinhas(std::initializer_list<int> linhas);
    // What the window shows, as the export writes it.
    kodravin::TelaEstabilidade TelaAtual() const;
    void MostraDiagrama();
    static void PreencheLista(QComboBox* lista, int primeiro, int ultimo);
    static int Selecao(const QComboBox* lista);

    // The last run of each method since the window was shown.
    std::optional<kodravin::ResultadoMetodoGeral> geral_;
    std::optional<kodravin::ResultadoPilarPadrao> padrao_;
    // The column each of them was run for.
    kodravin::DadosPilar dadosGeral_, dadosPadrao_;

    // The node count as last taken on leaving its edit.
    QString nosAceitos_;
    kodravin::EstadoAnalise& estado;
};

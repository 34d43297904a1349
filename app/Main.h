// The main window: the section chart, the menus, the analysis buttons and the
// rotation controls.
#pragma once

#include <QMainWindow>

namespace kodravin {
struct DadosProjeto;
}

class GraficoSecao;
class Programa;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Programa& programa);

    GraficoSecao* Chart1;
    QPushButton* btCalcularSecaoH;
    QPushButton* btMomentoNormal;
    QPushButton* btMomentoXMomentoY;
    QPushButton* btMomentoCurvatura;
    QPushButton* btEstabilidadeLocal;
    QLabel* lblGiro;
    QLineEdit* txtGiro;
    QPushButton* btRotacao;

    QMenu* MenuItem1;
    QMenu* MenuItem2;
    QMenu* MenuItem5;
    QMenu* MenuItem8;
    QAction* Novo;
    QAction* Abrir;
    QAction* Salvar;
    QAction* SalvarComo;
    QAction* MenuItem3;
    QAction* MenuPassiva;
    QAction* MenuAtiva;
    QAction* MenuItem6;
    QAction* MenuItem7;
    QAction* MenuItem4;
    QAction* MenuItem10;

    // Enables or disables together the controls that need a section.
    void HabilitaAnalise(bool habilita);
    // A calculated section: the reinforcement menus and the homogenized section go on.
    void HabilitaArmaduras();

    void NovoClick();
    // The two halves of New: the entries and results, then the chart and the result windows.
    void LimparDados();
    void LimparGraficos();
    void AbrirClick();
    // What "Abrir" does with a project read from the file whose path titles
    // the window: checked and derived once, then shown; nothing changes on a refusal.
    void AbreDados(const kodravin::DadosProjeto& lido, const QString& titulo);
    void SalvarClick();
    void SalvarComoClick();
    void btCalcularSecaoHClick();
    void btMomentoNormalClick();
    void btMomentoXMomentoYClick();
    void btMomentoCurvaturaClick();
    void btEstabilidadeLocalClick();
    void btRotacaoClick();

private:
    // Writes the project to the path; the old file stays whole when this fails.
    void Grava(const QString& caminho);
    // The material values checked for saving; false, after the message, when one was refused.
    bool Salvavel();

    Programa& programa;
};

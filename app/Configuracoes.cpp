/*
 * Builds the settings window. It holds four labelled edits with default texts for the number of
 * diagram points, the tolerance, the auxiliary divisions and the iteration limit, plus a group
 * with the peak-refinement check box.
 */
#include "Configuracoes.h"

#include "comum/Controles.h"

#include <QCheckBox>
#include <QGroupBox>

TForm7::TForm7() : Janela("Form7", "Configurações")
{
    DefineTamanho(385, 306);
    txtNPontos = CriaEditRotulado(this, "txtNPontos", "Nº de pontos dos diagramas             ", "20", 16, 20, 250, 100);
    txtTolerancia =
        CriaEditRotulado(this, "txtTolerancia", "Tolerância para os cálculos               ", "0.00001", 16, 60, 250, 100);
    txtNPontosAux =
        CriaEditRotulado(this, "txtNPontosAux", "Nº de divisões auxiliares                   ", "20", 16, 100, 250, 100);
    txtNITMax = CriaEditRotulado(this, "txtNITMax", "Nº máx. de iterações                       ", "1000", 16, 140, 250, 100);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(16, 184, 350, 104);
    // The box's caption continues across Label2 to Label6; TForm8::Opcoes reads its state each
    // time the engine asks for refinement.
    chkPMaxMC = new QCheckBox("Diagramas", GroupBox1);
    chkPMaxMC->setObjectName("chkPMaxMC");
    chkPMaxMC->setGeometry(12, 10, 100, 24);
    QFont negrito = font();
    negrito.setBold(true);
    negrito.setUnderline(true);
    auto* l2 = CriaRotulo(GroupBox1, "Label2", "Mx x My", 114, 10, 66, 24);
    l2->setFont(negrito);
    CriaRotulo(GroupBox1, "Label4", "e", 184, 10, 14, 24);
    auto* l3 = CriaRotulo(GroupBox1, "Label3", "M x N", 200, 10, 60, 24);
    l3->setFont(negrito);
    CriaRotulo(GroupBox1, "Label5", "definidos pelo pto Máx. do", 32, 40, 300, 24);
    CriaRotulo(GroupBox1, "Label6", "Diagrama Momento x Curvatura ", 32, 68, 300, 24);
}

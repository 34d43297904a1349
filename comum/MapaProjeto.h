// Which control of an entry window holds which text of the project: one table
// per window, read by saving, the rotation and the analysis buttons, written
// by opening, and used alike by the tests that load a project by hand.
#pragma once

#include "section/modelo/ArquivoProjeto.h"

#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

struct CampoProjeto {
    std::string kodravin::DadosProjeto::* texto;
    QLineEdit* edit;
};

struct MapaProjeto {
    // The window's entry grid, when it has one.
    kodravin::GradeTextos kodravin::DadosProjeto::* grade = nullptr;
    QTableWidget* tabela = nullptr;
    std::vector<CampoProjeto> campos;
};

// Texts out: the grid's cells and the edits' texts into the project.
void LeMapa(const MapaProjeto& mapa, kodravin::DadosProjeto& dados);
// Texts in: the project's texts into the edits, as typed.
void EscreveCampos(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados);
// The project's items appended to the grid emptied by New, as the insert button adds them.
void PreencheGrade(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados);
// The window's grid brought in place to the texts, as its own derivations
// write it: the rows it lacks inserted before its empty last row, surplus ones
// removed there, the cells that differ rewritten; the selection stays. True
// when anything changed.
bool MostraGrade(const MapaProjeto& mapa, const kodravin::GradeTextos& textos);

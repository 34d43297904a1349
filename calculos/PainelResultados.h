// What the single-point displays show of an evaluated state: the result
// labels, the rows of the bar and tendon result grids, and the section view's
// square extent and neutral line. Texts carry values rounded to 2 decimals.
#pragma once

#include "Diagramas.h"
#include "Exportacao.h"
#include "motor/Armaduras.h"
#include "motor/EstadoAnalise.h"

#include <array>
#include <string>
#include <vector>

namespace kodravin {

struct RotuloResultado {
    std::string nome;    // the label's name
    std::string legenda; // its caption before any evaluation
    std::string texto;   // caption and value
};

// The fourteen labels of the panel in the window's order, for the plane d
// with its moments MXX, MYY (kNm) and its neutral-axis angle (degrees).
std::vector<RotuloResultado> PainelResultados(const EstadoDeformacao& d, double MXX, double MYY, double ANGATUAL);
// The captions alone, as the labels stand before the first evaluation.
std::vector<RotuloResultado> LegendasPainel();

// The angle label of a window: the Mx-My window names it txtAnguloLN and
// calls it "Ângulo (º): ", the others txtAngulo, "Ângulo LN (º): ".
struct RotuloAngulo {
    std::string nome = "txtAngulo";
    std::string legenda = "Ângulo LN (º): ";
};
inline const RotuloAngulo ANGULO_MXMY{"txtAnguloLN", "Ângulo (º): "};

// The fourteen labels from values already worked out (moments turned back,
// curvature components), with the window's angle label.
std::vector<RotuloResultado> PainelResultados(const ValoresPainel& v, const RotuloAngulo& angulo = {});
std::vector<RotuloResultado> LegendasPainel(const RotuloAngulo& angulo);

inline const std::vector<std::string> TitulosDefAcoP{"   Nome", "  d (cm)", " Def. (‰)", " Rst (kN)"};
inline const std::vector<std::string> TitulosDefAcoA{"   Nome", "  d (cm)", " Def. (‰)", "Defpn. (‰)", " Rpt (kN)"};

// The result grid of the bars from the bar entry grid: as many rows as it
// has, the title row first and an empty row last. Row i names bar i, copies
// its d text, and shows its strain and force (its area text times its stress)
// while the evaluation holds a strain for it; an item added after the
// analysis was prepared shows name and d only.
GradeTextos GradeDefAcoP(const ArmadurasAvaliadas& a, const GradeTextos& gridAs);
// The same for the tendons, with the prestrain and the force at the total strain.
GradeTextos GradeDefAcoA(const ArmadurasAvaliadas& a, const GradeTextos& gridAp);
// Both for the strain state in e.
GradeTextos GradeDefAcoP(const EstadoAnalise& e, const GradeTextos& gridAs);
GradeTextos GradeDefAcoA(const EstadoAnalise& e, const GradeTextos& gridAp);

// The Mx-My window's grids have no name column and titles of their own.
inline const std::vector<std::string> TitulosDefAcoPSemNome{"  d (cm)", "Def. (‰)", " Rst (kN)"};
inline const std::vector<std::string> TitulosDefAcoASemNome{"  d (cm)", "Def. (‰)", "Defpn. (‰)", " Rpt (kN)"};
GradeTextos SemColunaNome(const GradeTextos& grade, const std::vector<std::string>& titulos);

struct ExtensaoVista {
    double xmin = -10, xmax = 10, ymin = -10, ymax = 10;
};

// The square extent around the points; a pair of bounds that would be empty
// is kept from atual.
ExtensaoVista ExtensaoQuadrada(const std::vector<PontoXY>& pontos, ExtensaoVista atual);

// The two ends of the neutral line of the state (ANGATUAL, XH) across the
// extent's width, at XH below the highest point of the polygon in the turned
// axes; the extent grows to hold the line's foot below that point and stays
// square, so that both axes keep one scale. A vertical line (θ = ±90°) spans
// the extent's height instead; the view clips the ends to its plot.
std::array<PontoXY, 2> LinhaNeutraVista(const std::vector<PontoXY>& poligono, double ANGATUAL, double XH,
                                        ExtensaoVista& extensao);
std::array<PontoXY, 2> LinhaNeutraVista(const TMatriz& SECAOT, int NSEC, double ANGATUAL, double XH,
                                        ExtensaoVista& extensao);

} // namespace kodravin

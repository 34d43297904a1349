// What the diagram computations share: the extent of a chart, what the
// single-point displays draw of one evaluated state (the result panel, the
// bars and tendons, the section), the report lines that open and close a run,
// and the downward rounding of a curvature.
#pragma once

#include "Exportacao.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <string>
#include <vector>

namespace kodravin {

struct Extensao {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The smallest box that holds the points; pontos must not be empty.
Extensao CaixaDosPontos(const std::vector<PontoXY>& pontos);

// The result panel of one state, unrounded: moments kNm, curvatures ×100000
// (1/km), points cm, resultants kN, DEFC as a plain strain, angle degrees.
struct ValoresPainel {
    double M = 0, Mx = 0, My = 0;
    double kx = 0, ky = 0;
    double XGC = 0, YGC = 0, XGT = 0, YGT = 0;
    double RCC = 0, RCT = 0;
    double XH = 0, DEFC = 0;
    double angulo = 0;
};

// The panel of the plane d, with θ = angulo and κ = −DEFC/XH.
ValoresPainel Painel(const EstadoDeformacao& d, double Mx, double My, double M, double angulo);

// The ultimate state of the plane d at the neutral-axis angle ANGATUAL: the
// reference the curvature searches start from.
inline EstadoUltimo UltimoDoPlano(const EstadoDeformacao& d, double ANGATUAL)
{
    return {-d.DEFC / d.XH, ANGATUAL, d.DEFC};
}

// The bars and tendons of the plane d of the model in e, for the result
// grids: one entry per item of the model the plane holds a strain for. Bars: strain and
// steel stress (kN/cm²); tendons: concrete strain, prestrain and the stress
// at their sum.
struct ArmadurasAvaliadas {
    TVetorE DEFS, TENSOES;
    TVetorE DEFP, DEFPN, TENSOESP;
};
ArmadurasAvaliadas AvaliaArmaduras(const EstadoAnalise& e, const EstadoDeformacao& d);

// A bar or tendon as the section view draws it: centre and radius, cm.
struct CirculoSecao {
    double x = 0, y = 0, raio = 0;
};

// The section an evaluation was made on, in the section's own axes: the
// closed polygon as the engine takes it (counter-clockwise), and a circle of
// half the diameter per bar and tendon, 0.5 cm for one entered by its area.
struct SecaoAvaliada {
    std::vector<PontoXY> poligono;
    std::vector<CirculoSecao> barras, cabos;
};
SecaoAvaliada SecaoDoModelo(const ModeloSecao& m);

// "     Início do Processamento do " + nome + ": " + time of day; then pumps.
Cronometro InicioDiagrama(RelatorioProcessamento& relatorio, const std::string& nome);
// "     Fim do Processamento do " + nome + ": " + time of day + " (" + ms + " ms)"; then pumps.
void FimDiagrama(RelatorioProcessamento& relatorio, const std::string& nome, const Cronometro& cronometro);
// "     Normal: " + the text of the window's force + " kN": a run restarted for a new force.
void LinhaNormal(RelatorioProcessamento& relatorio, const std::string& textoNormal);
// The closing line of one point of a diagram loop; then pumps.
void LinhaSeparadora(RelatorioProcessamento& relatorio, const Cronometro& cronometro);

inline const std::string NOME_DIAGRAMA_MXMY = "Diagrama Mx-My";
inline const std::string NOME_DIAGRAMA_MOMENTO_CURVATURA = "Diagrama Momento-Curvatura";

// A force as the messages name it: 2 decimals in the general format, " kN".
std::string TextoForca(double N);

// Rounds down to n decimals, never above the value, so that a curvature shown
// never exceeds the one it was taken from.
double ArredondaParaBaixo(double valor, int casas);

} // namespace kodravin

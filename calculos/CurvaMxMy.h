// The Mx-My interaction curve of the section for one normal force, and the
// evaluation of one direction of it. Library services: they write report
// lines but nothing into any window, and the model is never left turned.
#pragma once

#include "Diagramas.h"
#include "Exportacao.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <string>
#include <vector>

namespace kodravin {

struct OpcoesMxMy {
    bool refinamento = false; // the settings' check box "Diagramas": march in curvature
};

struct ResultadoCurvaMxMy {
    bool sucesso = false;        // some direction has a point
    std::string mensagem;        // for the warning box when sucesso is false
    double N = 0;                // the force evaluated, kN
    std::vector<PontoXY> pontos; // (Mx, My), kNm, section's own axes, in the order of the sweep
    // The curve's gaps: a direction without a point lies between pontos[i − 1]
    // and pontos[i] for each i listed (increasing, 0 < i < pontos.size()); the
    // line of the curve is not drawn across it.
    std::vector<std::size_t> quebras;
    std::vector<double> semPonto; // the sweep's angles that have no point, degrees
    Extensao extensao;           // 5 % beyond the points; −1 … 1 when there is none
    PontoXY raio;                // the last point of the curve (the origin when there is none)
};

// The sweep of directions 0, 360/NPONTOS, …, 360 (repeated addition) at N; a
// normal force of exactly 0 is evaluated at TOLERANCIA. Each direction is the
// ultimate state of the model turned by its angle, refined by BuscaPMaxMC when
// asked, its moments turned back to the section's axes. A direction along
// which no ultimate plane points has no point (the search's warning in the
// report) and the sweep goes on; the next direction owes it nothing. Without
// any point the result is unsuccessful and names the force.
// Report: per direction its angle line (j ≥ 1) and its closing line, the event
// loop pumped after each; no opening or closing line of the run (InicioDiagrama).
// The section e is only read.
ResultadoCurvaMxMy CurvaMxMy(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                             const OpcoesMxMy& opcoes);

struct ResultadoDirecaoMxMy {
    bool sucesso = false;
    double N = 0;        // kN
    double ANGULO = 0;   // the turn of the model, degrees
    double ANGATUAL = 0; // neutral-axis angle about the section's axes, degrees
    EstadoUltimo ultimo;     // the direction's ultimate state, in the turned axes
    double MXX = 0, MYY = 0; // kNm, axes of the turned model
    ValoresPainel painel;    // Mx, My turned back; resultant points in the turned axes
    EstadoDeformacao estado; // the evaluated state, in the turned axes: XH, DEFS, DEFP, DEFPN
    ArmadurasAvaliadas armaduras;
    SecaoAvaliada secao;     // the section in its own axes, which ANGATUAL is measured from
    PontoXY raio;            // the point of this direction on the curve
};

// One direction, the angle given as the user typed it: opening line with that
// text, conversion by VERIFICAFORMATO (ErroConversao before the model is
// turned), evaluation as in the sweep at N (0 meaning TOLERANCIA), closing
// line. A failed direction is unsuccessful and nothing else; the section e
// is only read.
ResultadoDirecaoMxMy AvaliaDirecaoMxMy(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                       const std::string& textoAngulo, const OpcoesMxMy& opcoes);

} // namespace kodravin

// The moment-normal diagram: the ultimate state at a sweep of normal forces,
// one chosen quantity of each state, the optional refinement of a point by a
// march in curvature, and the evaluation of a single normal force. Report
// lines go to the processing report, which lets pending events run after each.
#pragma once

#include "BuscaPMaxMC.h"
#include "Diagramas.h"
#include "Exportacao.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <functional>
#include <string>
#include <vector>

namespace kodravin {

// Indices of the plotted variable (the list's fixed items, then one per bar and per tendon).
enum IndiceVariavel : int {
    VAR_MX = 0,
    VAR_MY,
    VAR_KX,
    VAR_KY,
    VAR_ANGULO,
    VAR_HLN,
    VAR_RCC,
    VAR_RCT,
    VAR_DEFC,
    VAR_BARRAS, // first bar; the tendons follow the bars
};

inline const std::vector<std::string> ItensVariavelFixos{
    "Mx", "My", "kx", "ky", "Ângulo", "HLN", "Rcc", "Rct", "Def. no concreto"};

// The fixed items, then "Def. na barra P" + i for every bar and "Def. na barra A" + j for every tendon.
std::vector<std::string> ItensVariavel(const EstadoAnalise& e);

// The left-axis title of a variable; every index from VAR_BARRAS up shares one.
std::string TituloVariavel(int indice);

inline const std::string TITULO_NORMAL = "Força Normal (kN)";

// The value of the variable in the plane just found in the state, with its
// moments MXX, MYY (kNm) and neutral-axis angle (degrees); NaN for an index
// that names no item of this state.
double ValorVariavel(const EstadoAnalise& e, int indice, double MXX, double MYY, double ANGATUAL);
// The same of the plane d of a state of the model.
double ValorVariavel(const ModeloSecao& modelo, const EstadoDeformacao& d, int indice, double MXX, double MYY,
                     double ANGATUAL);

struct OpcoesDiagrama {
    int variavel = VAR_MX;
    bool linhaNeutra = false;         // the neutral axis stays parallel to x
    std::function<bool()> refinamento; // read at every point: the settings' peak refinement
    bool Refina() const { return refinamento && refinamento(); }
};

struct ResultadoDiagrama {
    std::vector<PontoXY> pontos; // (N, value) in increasing N, failed points absent
    double xmin = 0, xmax = 0, ymin = -1, ymax = 1;
};

// The sweep from 0.99·FMIN to 0.99·FMAX in NPONTOS steps, with its report lines.
// The section e is only read.
ResultadoDiagrama MomentoNormal(const EstadoAnalise& e, RelatorioProcessamento& relatorio,
                                const OpcoesDiagrama& opcoes);

// The whole run of the window's show: start line, aoIniciar (the window shows
// the report there), the sweep, end line.
ResultadoDiagrama ProcessaDiagramaMN(const EstadoAnalise& e, RelatorioProcessamento& relatorio,
                                     const OpcoesDiagrama& opcoes, const std::function<void()>& aoIniciar = {});

// One normal force: the ultimate state, refined when asked. On success the
// result holds the plane found and what the displays draw of it, and aoObter
// runs with it; a failure is reported and is never replaced by the state of
// another force. The section e is only read.
struct ResultadoPontoMN {
    bool sucesso = false;
    double N = 0;        // the force evaluated (TOLERANCIA for 0)
    double MXX = 0, MYY = 0;
    double KC = 0;       // the refinement's curvature, 0 without one
    double ANGATUAL = 0; // neutral-axis angle, degrees
    EstadoUltimo ultimo; // the ultimate state at N, which the refinement starts from
    ValoresPainel painel;
    EstadoDeformacao estado;  // the plane found
    ArmadurasAvaliadas armaduras;
    SecaoAvaliada secao;      // the section it was found on
};
ResultadoPontoMN PontoMomentoNormal(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                    const OpcoesDiagrama& opcoes,
                                    const std::function<void(const ResultadoPontoMN&)>& aoObter = {});

// The message of a force without an ultimate state.
std::string AvisoFalhaNormal(double N);

// A value rounded to 2 decimals in the user's form, as the report and the panel show it.
std::string Texto2(double valor);

} // namespace kodravin

// The moment-curvature diagram of the section for one normal force, and the
// evaluation of one curvature of it. Library services: report lines only,
// nothing written into any window.
#pragma once

#include "Diagramas.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"
#include "TensaoDeformacao.h"

#include <optional>
#include <string>
#include <vector>

namespace kodravin {

// The plotted variables: 0 Mx, 1 My, 2 angle, 3 HLN, 4 Rcc, 5 Rct, 6 concrete
// strain ‰, then one strain ‰ per bar, then one per tendon (concrete strain at
// the tendon, without its prestrain).
int NumeroVariaveisMomentoCurvatura(const EstadoAnalise& e);
// The value of variable indice in the plane of the state, with its moments
// (kNm) and neutral-axis angle (degrees); none for an index outside the list
// or a strain the state does not hold.
[[nodiscard]] std::optional<double> ValorVariavelMomentoCurvatura(const EstadoAnalise& e, int indice, double MXX,
                                                                  double MYY, double ANGATUAL);
// The same of the plane d of a state of the model.
[[nodiscard]] std::optional<double> ValorVariavelMomentoCurvatura(const ModeloSecao& modelo, const EstadoDeformacao& d,
                                                                  int indice, double MXX, double MYY,
                                                                  double ANGATUAL);

// The items of the window's list: the 7 fixed ones, then "Def. na barra P" + i
// per bar and "Def. na barra A" + j per tendon.
std::vector<std::string> ItensVariavelMomentoCurvatura(const EstadoAnalise& e);
// The left-axis title of a variable; an index outside the list (a typed text)
// names a bar's strain, as the bars and tendons do.
std::string TituloVariavelMomentoCurvatura(int indice);
inline const std::string TITULO_CURVATURA = "Curvatura (1/km)";

struct OpcoesMomentoCurvatura {
    bool linhaNeutraFixa = false; // "Linha neutra fixa no eixo x": the neutral axis stays parallel to x
    int variavel = 0;
};

struct PontoMomentoCurvatura {
    double kx = 0, ky = 0; // curvature components ×100000 (1/km)
    double valor = 0;      // the plotted variable
};

struct ResultadoMomentoCurvatura {
    bool sucesso = false;
    std::string mensagem;   // for the warning box; empty for an unknown variable
    double N = 0;           // the force evaluated, kN
    EstadoUltimo ultimo;    // the ultimate state at N: the window keeps it for its points
    double MXXUltimo = 0, MYYUltimo = 0;
    std::vector<PontoMomentoCurvatura> pontos; // the successful curvatures, in order
    Extensao extensao;      // x 0 … 1 and y −1 … 1 when there is no point
};

// The ultimate state at N (0 meaning TOLERANCIA), then the curvatures
// j·0.99·KMAX/NPONTOS, j = 1 … NPONTOS, each with its line, its closing line
// and a pump. An ultimate state that fails, has Mx < 0 or no positive finite
// curvature ends the run unsuccessful with a message naming the force, before
// any curvature; an unknown variable computes nothing. A curvature that fails
// is left out. The section e is only read.
ResultadoMomentoCurvatura CurvaMomentoCurvatura(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                                const OpcoesMomentoCurvatura& opcoes);

inline const std::string TEXTO_CURVATURA_NAO_POSITIVA = "   A curvatura deve ser maior que zero!!!   ";
inline const std::string TEXTO_CURVATURA_ACIMA_MAXIMA =
    "   Curvatura maior que a curvatura máxima da seção!!!   ";

// The curvature that will be evaluated for the one entered (both ×100000), with
// the message of a correction. KMAX not positive or not finite: nothing is
// evaluated. Not above 0: KMAX/(NPONTOS + 1), to 5 decimals. Above KMAX: KMAX
// rounded down to 5 decimals. No correction ever lies above KMAX.
struct ConferenciaCurvatura {
    bool avaliar = false;
    double Kkm = 0;
    std::string mensagem;
};
ConferenciaCurvatura ConfereCurvatura(double Kkm, const EstadoUltimo& ultimo, int NPONTOS, double N);

struct ResultadoCurvatura {
    bool avaliado = false;   // the curvature passed its check (with or without correction)
    bool sucesso = false;    // the state of equilibrium was found
    std::string mensagem;    // the check's message, empty when none
    double Kkm = 0;          // the curvature evaluated, as the curvature edit shows it
    double MXX = 0, MYY = 0; // kNm
    double ANGATUAL = 0;     // degrees
    ValoresPainel painel;
    EstadoDeformacao estado; // the evaluated state: XH, DEFS, DEFP, DEFPN
    ArmadurasAvaliadas armaduras;
    SecaoAvaliada secao;     // the section it was evaluated on
    double marcadorKx = 0, marcadorKy = 0; // where the two marker lines stand, ×100000
    PerfisTensaoDeformacao perfis;
};

// One curvature at the window's own force and ultimate reference (those of its
// last diagram): the check above, then the opening line, the state of
// equilibrium with its neutral-axis angle, the displays' values and the
// closing line. The section e is only read.
ResultadoCurvatura AvaliaCurvatura(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                   const EstadoUltimo& ultimo, double Kkm, const OpcoesMomentoCurvatura& opcoes);

} // namespace kodravin

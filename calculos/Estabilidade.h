// Local (second-order) stability of a column made of the current section: the
// column data, the report table, the interaction-curve service and the results
// of the general method and of the standard-column method of NBR 6118:2014.
// Both methods work on their own copy of the analysis state, so the project is
// never changed by a run.
#pragma once

#include "Exportacao.h"
#include "motor/AnguloFlexao.h"
#include "motor/Biblioteca.h"
#include "motor/EstadoAnalise.h"
#include "motor/RelatorioProcessamento.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kodravin {

enum class CondicaoContorno { BiApoiado, Balanco };
enum class MetodoAproximado { RigidezAproximada, CurvaturaAproximada };

// The entries of the stability window, already converted from their texts.
// Moments in kNm; node 0 is the end of M0x and M0y, the foot of the column
// (clamped for a cantilever).
struct DadosPilar {
    int NIncr = 1;         // load increments of the general method
    int Nn = 10;           // nodes of the general method
    double Normal = 100;   // kN, compression positive
    double L = 280;        // cm
    double M0x = 20, Mnx = 30, M0y = 20, Mny = 30;
    CondicaoContorno contorno = CondicaoContorno::BiApoiado;
    // Options of the standard-column method.
    bool EnvMin1 = true;
    bool EnvMin1CS = true; // "Com simplificação" (ellipse); false: "Sem simplificação"
    bool EnvMin2 = true;
    bool EnvoltoriaRes = true;
    double alfa = 1.2;     // exponent of the resistant envelope
    bool Solicitacoes = true;
    MetodoAproximado metodo = MetodoAproximado::RigidezAproximada;
};

// Largest counts accepted: beyond them a run would not end in any useful time.
constexpr int MAX_NOS_PILAR = 1000;
constexpr int MAX_INCREMENTOS_PILAR = 1000;

// The warning boxes of the window all carry this caption.
inline const std::string TITULO_AVISO_ESTABILIDADE = "   ATENÇÃO!!!   ";
inline const std::string TEXTO_PERDA_EQUILIBRIO = "   Perda de equilíbrio!!!   ";
inline const std::string TEXTO_NAO_RETANGULAR =
    "Como a seção não é retangular, alguns parâmetros não podem ser calculados!!!   ";
inline const std::string TEXTO_ESBELTEZ_X = "   Esbeltez em X é maior que 90!!!   ";
inline const std::string TEXTO_ESBELTEZ_Y = "   Esbeltez em Y é maior que 90!!!   ";
inline const std::string TEXTO_SECAO_NAO_RETANGULAR = "   A Seção não é retangular!!!   ";
inline const std::string TEXTO_SECAO_NAO_SIMETRICA = "   A Seção não é simétrica!!!   ";

// The report table: 31 rows of label and value, in this order.
struct LinhaRelatorio {
    enum : int {
        ESBELTEZ_X, ESBELTEZ_Y, NORMAL_MAXIMA, M1_MAX_X, M1_MAX_Y, M2_MAX_X, M2_MAX_X_PERCENTUAL,
        M2_MAX_X_POSICAO, M2_MAX_X_POSICAO_RELATIVA, M2_MAX_Y, M2_MAX_Y_PERCENTUAL, M2_MAX_Y_POSICAO,
        M2_MAX_Y_POSICAO_RELATIVA, MT_MAX_X, MT_MAX_X_POSICAO, MT_MAX_X_POSICAO_RELATIVA, MT_MAX_Y,
        MT_MAX_Y_POSICAO, MT_MAX_Y_POSICAO_RELATIVA, DESLOCAMENTO_MAX_X, DESLOCAMENTO_MAX_Y,
        ESBELTEZ_LIMITE_X_MINIMO, ESBELTEZ_LIMITE_Y_MINIMO, ESBELTEZ_LIMITE_X_SOLICITANTE,
        ESBELTEZ_LIMITE_Y_SOLICITANTE, M1_MINIMO_X, M1_MINIMO_Y, M2_MINIMO_X, M2_MINIMO_Y, ALFAB_X, ALFAB_Y,
        LINHAS
    };
};
constexpr int LINHAS_RELATORIO_ESTABILIDADE = LinhaRelatorio::LINHAS;
extern const std::array<std::string, LINHAS_RELATORIO_ESTABILIDADE> ROTULOS_RELATORIO_ESTABILIDADE;
// Unrounded values; a row a run does not write stays empty.
using ValoresRelatorio = std::array<std::optional<double>, LINHAS_RELATORIO_ESTABILIDADE>;
// The value text of a row: rounded to two decimals, general number format;
// empty for an empty row.
std::string TextoValorRelatorio(const std::optional<double>& valor, const Localidade& local);

// What the Mx-My computation gives for one normal force: the interaction curve
// (kNm, x = Mx, y = My, axes of the state handed in) and whether it was
// obtained; mensagem explains a failure.
struct CurvaInteracao {
    bool obtida = false;
    std::vector<PontoXY> pontos;
    std::string mensagem;
};
// The Mx-My curve as a service: the prepared state (not to be changed), the
// normal force in kN and the processing report for its lines.
using ServicoCurvaInteracao =
    std::function<CurvaInteracao(const EstadoAnalise& estado, double N, RelatorioProcessamento& relatorio)>;

// Checks the entries a method uses; an empty list when they are sound.
std::vector<std::string> ConfereDadosPilar(const DadosPilar& d, bool metodoGeral);

// The message of a curve that was not obtained for the force N (kN).
std::string TextoCurvaNaoObtida(double N);

struct ResultadoMetodoGeral {
    bool concluido = false;        // every increment converged and the curve was obtained
    bool perdaEquilibrio = false;  // a node failed or an increment did not converge
    std::vector<std::string> mensagens; // boxes to show, in order
    ValoresRelatorio relatorio;    // rows 0 to 20 on success
    CondicaoContorno contorno = CondicaoContorno::BiApoiado;
    int NN = 0, NINCR = 0;
    int INCRMAX = 0;               // last converged increment, 0 when none
    double NORMALMAX = 0;          // kN
    double FN = 0;                 // kN
    double L = 0, LEQ = 0, LELEM = 0; // m
    TVetorE MOM1X, MOM1Y;          // kNm per node
    // Per converged increment (row w − 1), per node: displacements (m) and
    // second-order moments (kNm) about x and about y.
    TMatriz DESLX, DESLY, MOM2X, MOM2Y;
    std::vector<int> iteracoes;    // iterations of each converged increment
    std::vector<double> normais;   // kN, force of each converged increment
    std::vector<PontoXY> curva;    // interaction curve at FN
    std::vector<PontoXY> solicitacoes; // total moments of the last increment per node
};

// The general method: increments of the normal force, each iterated until the
// second-order moments settle, curvatures from the section's own
// moment-curvature relation at the full force, displacements by moment areas.
// The state must be prepared for an analysis; it is copied.
ResultadoMetodoGeral MetodoGeral(EstadoAnalise e, const DadosPilar& d, RelatorioProcessamento& relatorio,
                                 const ServicoCurvaInteracao& curva);

// What MOMTOCURV keeps of one node between its calls within a run: the last
// moment and its result, and where the last searches ended.
struct PartidaNo {
    bool chamada = false;
    double MX = 0, MY = 0, KX = 0, KY = 0;
    bool TESTE = true;
    // The ultimate and the resulting service state of the last call: angles in
    // the section's axes (degrees), the moment's direction TETA of that call and
    // the rate at which the ultimate angle follows it, slope of the moment about
    // the turned y axis (kNm per degree), strain at the gross centroid and where
    // the bracket stopped.
    bool temUltimo = false, temServico = false;
    double angUltimo = 0, tetaUltimo = 0, taxaUltimo = NAN, inclinacaoUltimo = NAN;
    double KServico = 0, angServico = 0, e0Servico = 0, inclinacaoServico = NAN;
    int metades = 0, passo = 0;
};

// What MOMTOCURV returns: the curvature components, 1/m; TESTE when the
// section cannot carry the moment, and then KX = KY = 0.
struct CurvaturaNo {
    double KX = 0, KY = 0;
    bool TESTE = true;
};

// The scratch of MOMTOCURV, kept by its caller over a run: the angle
// searches' workspace (with the scan of the outermost ultimate planes of a
// force, made once), the section turned by the moment's direction, and the
// section turned near it for the searches from a node's last state.
struct EspacoCurvatura {
    EspacoAngulo angulo;
    EstadoAnalise girado;
    EstadoAnalise plano;
};

// The curvature that the section takes under the moment vector (MX, MY) in
// kNm at the normal force N (kN). The section e is only read; the answer does
// not depend on what the workspace held. With the node's memory the same
// moment gives back the last result.
[[nodiscard]] CurvaturaNo MOMTOCURV(const EstadoAnalise& e, EspacoCurvatura& espaco, RelatorioProcessamento& relatorio,
                                    double N, double MX, double MY, PartidaNo* partida = nullptr);

// Displacements (m) of a column of equal elements from the curvatures c (1/m)
// at its nodes: pinned at both ends, or clamped at node 0 for a cantilever.
std::vector<double> DeslocamentosAreaMomento(const std::vector<double>& c, double LELEM, CondicaoContorno contorno);

// The charts of the general method: the force of each converged increment
// against the displacement (mm) or second-order moment (kNm) of a node, and
// the deformed shape of an increment (1-based) as displacement (mm) against
// height (m). A node or increment outside the run gives no points.
std::vector<PontoXY> CurvaDeslocamentos(const ResultadoMetodoGeral& r, int no, bool emX);
std::vector<PontoXY> CurvaMomentos2(const ResultadoMetodoGeral& r, int no, bool emX);
std::vector<PontoXY> CurvaDeformada(const ResultadoMetodoGeral& r, int incremento, bool emX);

struct ResultadoPilarPadrao {
    bool concluido = false;        // the interaction curve was obtained and every step ran
    std::vector<std::string> mensagens;
    ValoresRelatorio relatorio;    // rows 0, 1, 25, 26 and, when drawn, 21–24, 27–30
    bool secaoRetangular = false;
    // The rectangle is computed turned by this angle (degrees) so that its
    // sides lie along the axes; slenderness, minimum moments and α are about
    // those sides. The curves below are in the axes of the project.
    double anguloAlinhamento = 0;
    double LAMBDAX = 0, LAMBDAY = 0;
    double MMINX = 0, MMINY = 0;   // kN·cm
    std::vector<PontoXY> curva, envMom1, envMom2, envRes, solic; // kNm
};

// The standard-column method of NBR 6118:2014 with the minimum, second-order
// and resistant envelopes and the acting moments at foot, critical section and
// head. The state must be prepared for an analysis; it is copied.
ResultadoPilarPadrao MetodoPilarPadrao(EstadoAnalise e, const DadosPilar& d, RelatorioProcessamento& relatorio,
                                       const ServicoCurvaInteracao& curva);

// Total moments (kN·cm, sign of M1) of the standard column for the first-order
// moment M1 (kN·cm, αb applied), normal force N (kN), depth h and effective
// length le (cm); the curvature form also needs the area (cm²) and fcd (kN/cm²).
double RIGIDEZAPROXIMADA(double M1, double N, double h, double le);
double CURVATURAAPROXIMADA(double M1, double N, double h, double le, double area, double fcd);

struct ResultadoRetangulo {
    bool retangular = false;
    double anguloPrimeiraAresta = 0; // degrees, within (−90, 90)
    int avisos = 0;                  // times the non-rectangular box is shown
};
// Whether the closed polygon is a rectangle: edges of zero length are dropped,
// every corner must be straight or right within the tolerance (radians), and
// the corners must sum to no more than a full turn.
ResultadoRetangulo VerificaSecaoRetangular(const TMatriz& SECAOT, int NSEC, double TOLERANCIA);

// The four-quadrant curve of the envelopes: n = NPONTOSAUX steps per quadrant,
// 4n + 1 points from (Ax, f(1)·Ay) round to (Ax, −f(1)·Ay).
std::vector<PontoXY> QuatroQuadrantes(double Ax, double Ay, const std::function<double(double)>& f, int n);

} // namespace kodravin

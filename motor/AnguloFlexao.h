// The neutral-axis angle of the ultimate state for the normal force N: the
// inclination at which the resisting moment has no component about the y axis
// of the model as it is at the call (the global axes below).
#pragma once

#include "EstadoAnalise.h"
#include "Plano.h"
#include "RelatorioProcessamento.h"
#include "UltimoExterno.h"

#include <cmath>
#include <limits>
#include <vector>

namespace kodravin {

// How the neutral axis of an analysis is placed: inclined at the angle where
// the moment has no global-y component, or kept parallel to the x axis of the
// model ("Linha neutra fixa no eixo x"). A section whose stage I product of
// inertia is within the tolerance of 0 keeps it parallel in either mode when
// that plane has no cross moment (AnguloZeroResolve).
enum class ModoLinhaNeutra { Inclinada, FixaEmX };

// What the angle searches return: the angle (degrees), the moments about the
// global axes (kNm) and TESTE, no state found; and, when one is found, its
// plane (the strain state of the model turned by ANGATUAL, the resultant
// points XGC, YGC, XGT, YGT in global coordinates as heights) and the domain
// limits of that turned model.
struct ResultadoAngulo {
    double ANGATUAL = 0;
    double MXX = 0, MYY = 0;
    bool TESTE = true;
    EstadoDeformacao deformacao;
    LimitesDominios limites;
};

// The scratch of the angle searches, passed to each: the state their trials
// turn and evaluate (the section they are given is only read), the scan of
// the outermost ultimate planes, and which entries of the turned-state table
// are computed. One workspace serves any number of searches, one at a time;
// no answer depends on what it held before.
struct EspacoAngulo {
    EstadoAnalise trabalho;
    EspacoUltimo ultimo;
    TVetorE tabela;
    std::vector<char> calculada;
};

// True when the search first tries the neutral axis parallel to x.
bool LinhaNeutraParalela(const EstadoAnalise& e, ModoLinhaNeutra modo);

// The result of a plane of the untouched orientation (angle 0) just found in
// the state t, moments in kNm, with the resultant points made global and the
// plane and limits of t.
ResultadoAngulo AnguloZero(EstadoAnalise& t, const ResultadoPlano& f);

// True when r, from AnguloZero, is the search's answer: always with the axis
// fixed in x, on a failed plane and on a uniform one (its plane's K is 0);
// otherwise when its global-y moment is within TOLERANCIA·max(|MXX|, 1 kNm).
// The inclined search runs when it is not.
bool AnguloZeroResolve(const EstadoAnalise& e, ModoLinhaNeutra modo, const ResultadoAngulo& r);

// Moments about the global axes, kNm, from the moments MU, MV (kN·cm) of the
// model turned by a degrees.
double MomentoGlobalX(double MU, double MV, double a);
double MomentoGlobalY(double MU, double MV, double a);

// The turned-state table (2·NPONTOSAUX + 1 entries): entry i is the global-y
// moment of the ultimate state of N (kN) with the model turned by
// −180 + i·360/(2·NPONTOSAUX) degrees, NaN where no ultimate state exists.
TVetorE MatrizMxMyFlex(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N);

// Two entries of the table that bracket the angle, i0 < i1.
struct IntervaloTabela {
    bool achou = false;
    int i0 = 0, i1 = 0;
};

// The bracket in a table of 2·n + 1 entries around the untouched orientation
// (entry n, which has a state): the nearest entry on either side whose sign
// differs from entry n's or that is zero (the lower side on a tie), and the
// nearest entry with a state between it and entry n. Entries without a state
// (NaN) have no sign. The table is read through valor(i) from the middle
// outwards and only as far as that entry, so that it can be filled on demand.
template <typename Valor>
IntervaloTabela IntervaloMatrizMxMy(int n, double tol, Valor&& valor)
{
    IntervaloTabela r;
    const double M0 = valor(n);
    auto muda = [&](double v) { return std::isfinite(v) && (M0 * v <= 0 || std::fabs(M0 * v) <= tol * tol); };
    for (int k = 1; k <= n; ++k) {
        if (muda(valor(n - k))) {
            r = {true, n - k, n - k + 1};
            while (!std::isfinite(valor(r.i1))) ++r.i1;
            return r;
        }
        if (muda(valor(n + k))) {
            r = {true, n + k - 1, n + k};
            while (!std::isfinite(valor(r.i0))) --r.i0;
            return r;
        }
    }
    return r;
}

// The ultimate state of N (kN) whose moment points along the global x axis.
// With the neutral axis fixed in x, Flexao's plane of the untouched model
// (angle 0). Otherwise the outermost of every such plane over the full turn
// (PlanoUltimoExterno, direction 0); none is reported and is TESTE. On
// success the strain state is that of the turned model, with XGC, YGC, XGT,
// YGT in global coordinates, and the domain limits are those of the turned
// model. The section e is only read.
ResultadoAngulo AvaliaAnguloFlexao(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio,
                                   double N, ModoLinhaNeutra modo = ModoLinhaNeutra::Inclinada);

// AvaliaAnguloFlexao with the neutral axis inclined, for an orientation next
// to one whose angle ANGINICIAL is known (the next direction of a curve): the
// bracket is marched from it, and the table is searched only when that gives
// no converged state with a positive moment. A state of this orientation
// already known, at ANGCONHECIDO with the global-y moment MYYCONHECIDO (NaN
// for none), is the march's other point. The angle converges within the
// tolerance as the table's search does, not to the same last digits.
ResultadoAngulo AvaliaAnguloFlexaoDesde(const EstadoAnalise& e, EspacoAngulo& espaco,
                                        RelatorioProcessamento& relatorio, double N, double ANGINICIAL,
                                        double ANGCONHECIDO = std::numeric_limits<double>::quiet_NaN(),
                                        double MYYCONHECIDO = std::numeric_limits<double>::quiet_NaN());

// The resultant points of the plane d of a model turned by a degrees, whose
// top fibre lies at YMAX, turned back into global coordinates (YGC, YGT
// become heights).
void PontosGlobais(EstadoDeformacao& d, double YMAX, double a);

} // namespace kodravin

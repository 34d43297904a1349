#include "AnguloFlexao.h"

#include "Flexao.h"
#include "Limites.h"
#include "Rotacao.h"
#include "UltimoExterno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kodravin {

namespace {

// Entry i of the turned-state table: the global-y moment of the ultimate
// state of N with the model of e turned by −180 + i·180/n degrees into t, NaN
// without one.
double EntradaMatriz(const EstadoAnalise& e, EstadoAnalise& t, RelatorioProcessamento& relatorio, double N, int n,
                     int i)
{
    const double ang = -180 + i * (360.0 / (2 * n));
    if (Orienta(e, t, ang).TESTE) return std::numeric_limits<double>::quiet_NaN();
    const ResultadoPlano f = Flexao(t, relatorio, N);
    return f.TESTE ? std::numeric_limits<double>::quiet_NaN() : MomentoGlobalY(f.MU, f.MV, ang);
}

// Regula falsi on the angle between ANG0 and ANG1, whose global-y moments
// have opposite signs, down to |MYY| ≤ TOLERANCIA; r.TESTE unless it got
// there. The table's search warns (avisa) when it cannot go on; the search
// from a neighbour is quiet and takes the Illinois step (the kept end's moment
// halved when the same end is kept twice), which does not stall.
void RefinaAngulo(const EstadoAnalise& e, EstadoAnalise& t, RelatorioProcessamento& relatorio, double N, bool avisa,
                  double ANG0, double MYYN0, double ANG1, double MYYN1, ResultadoAngulo& r)
{
    const double tol = e.parametros.TOLERANCIA;
    const bool illinois = !avisa;
    int mantido = -1; // the end the last step kept, none yet
    r.TESTE = true;
    int CONT = 0;
    for (;;) {
        if (CONT > e.parametros.NITMAX || MYYN0 == MYYN1) {
            if (avisa) AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
            return;
        }
        ++CONT;
        const double ang = (MYYN0 * ANG1 - MYYN1 * ANG0) / (MYYN0 - MYYN1);
        if (!std::isfinite(ang)) {
            if (avisa) AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
            return;
        }
        r.ANGATUAL = ang;
        r.TESTE = Orienta(e, t, ang).TESTE;
        if (r.TESTE) return;
        const ResultadoPlano f = Flexao(t, relatorio, N);
        r.TESTE = f.TESTE;
        if (r.TESTE) return;
        const double my = MomentoGlobalY(f.MU, f.MV, ang);
        if (MYYN0 * my > 0) {
            ANG0 = ang;
            MYYN0 = my;
            if (illinois && mantido == 1) MYYN1 /= 2;
            mantido = 1;
        } else {
            ANG1 = ang;
            MYYN1 = my;
            if (illinois && mantido == 0) MYYN0 /= 2;
            mantido = 0;
        }
        r.MYY = my;
        r.MXX = MomentoGlobalX(f.MU, f.MV, ang);
        if (std::fabs(my) <= tol) return;
    }
}

// Secant steps from ANGINICIAL and the known state (ANGCONHECIDO, MYYCONHECIDO),
// or without one a first step of a quarter of the table's spacing, none
// longer than twice the spacing, all within a quarter turn of the start,
// until the global-y moment vanishes or changes sign, the bracket then
// refined. True for a converged state with a positive moment; the caller
// searches the table otherwise.
bool BuscaVizinha(const EstadoAnalise& e, EstadoAnalise& t, RelatorioProcessamento& relatorio, double N, int n,
                  double ANGINICIAL, double ANGCONHECIDO, double MYYCONHECIDO, ResultadoAngulo& r)
{
    const double passo = 360.0 / (2 * n), tol = e.parametros.TOLERANCIA;
    double mx = 0;
    auto momento = [&](double ang, double& my) {
        if (Orienta(e, t, ang).TESTE) return false;
        const ResultadoPlano f = Flexao(t, relatorio, N);
        if (f.TESTE) return false;
        my = MomentoGlobalY(f.MU, f.MV, ang);
        mx = MomentoGlobalX(f.MU, f.MV, ang);
        return std::isfinite(my) && std::isfinite(mx);
    };
    double a0 = ANGINICIAL, m0 = 0;
    if (!momento(a0, m0)) return false;
    if (std::fabs(m0) <= tol) {
        r.ANGATUAL = a0;
        r.MXX = mx;
        r.MYY = m0;
        r.TESTE = false;
        return mx > 0;
    }
    double a1 = a0 + passo / 4, m1 = 0;
    if (std::isfinite(ANGCONHECIDO) && std::isfinite(MYYCONHECIDO) && ANGCONHECIDO != a0 && MYYCONHECIDO != m0) {
        // The known state needs no evaluation; the march goes on from the start.
        a1 = a0;
        m1 = m0;
        a0 = ANGCONHECIDO;
        m0 = MYYCONHECIDO;
    } else if (!momento(a1, m1)) {
        return false;
    }
    for (int CONT = 0; m0 * m1 > 0; ++CONT) {
        if (std::fabs(m1) <= tol) {
            r.ANGATUAL = a1;
            r.MXX = mx;
            r.MYY = m1;
            r.TESTE = false;
            return mx > 0;
        }
        double s = -m1 * (a1 - a0) / (m1 - m0);
        if (!std::isfinite(s) || CONT > e.parametros.NITMAX) return false;
        s = std::clamp(s, -2 * passo, 2 * passo);
        if (std::fabs(a1 + s - ANGINICIAL) > 90) return false;
        a0 = a1;
        m0 = m1;
        a1 += s;
        if (!momento(a1, m1)) return false;
    }
    RefinaAngulo(e, t, relatorio, N, false, a0, m0, a1, m1, r);
    return !r.TESTE && r.MXX > 0;
}

// The plane the scratch state t holds, the answer's, with its resultant
// points made global for a model turned by ang, and the limits of t.
void TomaPlano(const EstadoAnalise& t, double ang, ResultadoAngulo& r)
{
    r.deformacao = t.deformacao;
    r.limites = t.limites;
    PontosGlobais(r.deformacao, t.brutas.YMAX, ang);
}

// The angle bracketed from the turned-state table, each entry computed when
// first read, and refined.
ResultadoAngulo BuscaTabela(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N)
{
    ResultadoAngulo r;

    const int n = e.parametros.NPONTOSAUX;
    if (n <= 0) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
        return r;
    }
    EstadoAnalise& t = espaco.trabalho;
    t = e;
    auto& M = espaco.tabela;
    M.assign(static_cast<std::size_t>(2 * n + 1), std::numeric_limits<double>::quiet_NaN());
    auto& calculada = espaco.calculada;
    calculada.assign(M.size(), 0);
    auto valor = [&](int i) {
        if (!calculada[i]) {
            calculada[i] = 1;
            M[i] = EntradaMatriz(e, t, relatorio, N, n, i);
        }
        return M[i];
    };
    if (!std::isfinite(valor(n))) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
        return r;
    }
    const IntervaloTabela intervalo = IntervaloMatrizMxMy(n, e.parametros.TOLERANCIA, valor);
    if (!intervalo.achou) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
        return r;
    }
    const double passo = 360.0 / (2 * n);
    RefinaAngulo(e, t, relatorio, N, true, intervalo.i0 * passo - 180, M[intervalo.i0], intervalo.i1 * passo - 180,
                 M[intervalo.i1], r);
    if (!r.TESTE) TomaPlano(t, r.ANGATUAL, r);
    return r;
}

} // namespace

bool LinhaNeutraParalela(const EstadoAnalise& e, ModoLinhaNeutra modo)
{
    return modo == ModoLinhaNeutra::FixaEmX || std::fabs(e.estadioI.IXYI) < e.parametros.TOLERANCIA;
}

ResultadoAngulo AnguloZero(EstadoAnalise& t, const ResultadoPlano& f)
{
    ResultadoAngulo r;
    r.MXX = f.MU / 100;
    r.MYY = f.MV / 100;
    r.TESTE = f.TESTE;
    if (!r.TESTE) {
        PontosGlobais(t.deformacao, t.brutas.YMAX, 0);
        r.deformacao = t.deformacao;
        r.limites = t.limites;
    }
    return r;
}

bool AnguloZeroResolve(const EstadoAnalise& e, ModoLinhaNeutra modo, const ResultadoAngulo& r)
{
    // A zero product of inertia frees the horizontal neutral axis of a cross
    // moment only on a section symmetric about the vertical axis (a T lying on
    // its side is not). The plane is kept when its moment lies within
    // TOLERANCIA radians of the x axis, or below TOLERANCIA kNm for moments
    // under 1 kNm; a uniform plane (no curvature) is the same at every angle.
    return modo == ModoLinhaNeutra::FixaEmX || r.TESTE || r.deformacao.K == 0 ||
           std::fabs(r.MYY) <= e.parametros.TOLERANCIA * std::max(std::fabs(r.MXX), 1.0);
}

double MomentoGlobalX(double MU, double MV, double a)
{
    return (MU * std::cos(a * RADIANOS) + MV * std::sin(a * RADIANOS)) / 100;
}

double MomentoGlobalY(double MU, double MV, double a)
{
    return (-MU * std::sin(a * RADIANOS) + MV * std::cos(a * RADIANOS)) / 100;
}

void PontosGlobais(EstadoDeformacao& d, double YMAX, double a)
{
    const double topo = YMAX - d.XH;
    const PontoPlano c = GiraPonto(-a, d.XGC, topo + d.YGC);
    const PontoPlano t = GiraPonto(-a, d.XGT, topo - d.YGT);
    d.XGC = c.x;
    d.YGC = c.y;
    d.XGT = t.x;
    d.YGT = t.y;
}

TVetorE MatrizMxMyFlex(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N)
{
    const int n = e.parametros.NPONTOSAUX > 0 ? e.parametros.NPONTOSAUX : 0;
    TVetorE M(static_cast<std::size_t>(2 * n + 1), std::numeric_limits<double>::quiet_NaN());
    if (n > 0) {
        espaco.trabalho = e;
        for (int i = 0; i <= 2 * n; ++i) M[i] = EntradaMatriz(e, espaco.trabalho, relatorio, N, n, i);
    }
    return M;
}

namespace {

// The ultimate plane with the neutral axis parallel to x, true when it is the answer.
bool PlanoParalelo(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio, double N,
                   ModoLinhaNeutra modo, ResultadoAngulo& r)
{
    if (!LinhaNeutraParalela(e, modo)) return false;
    EstadoAnalise& t = espaco.trabalho;
    t = e;
    r = AnguloZero(t, Flexao(t, relatorio, N));
    return AnguloZeroResolve(e, modo, r);
}

} // namespace

ResultadoAngulo AvaliaAnguloFlexao(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio,
                                   double N, ModoLinhaNeutra modo)
{
    ResultadoAngulo r;
    if (modo == ModoLinhaNeutra::FixaEmX) {
        EstadoAnalise& t = espaco.trabalho;
        t = e;
        return AnguloZero(t, Flexao(t, relatorio, N));
    }
    const PlanoUltimo p = PlanoUltimoExterno(e, N, 0, espaco.ultimo);
    if (p.TESTE) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
        return r;
    }
    r.ANGATUAL = p.ANGATUAL;
    r.MXX = p.MX;
    r.MYY = p.MY;
    r.TESTE = false;
    r.deformacao = p.deformacao;
    r.limites = p.limites;
    return r;
}

ResultadoAngulo AvaliaAnguloFlexaoDesde(const EstadoAnalise& e, EspacoAngulo& espaco,
                                        RelatorioProcessamento& relatorio, double N, double ANGINICIAL,
                                        double ANGCONHECIDO, double MYYCONHECIDO)
{
    ResultadoAngulo r;
    if (PlanoParalelo(e, espaco, relatorio, N, ModoLinhaNeutra::Inclinada, r)) return r;
    // A parallel plane put aside is a state of this orientation at 0, the
    // march's other point when nearer the start than the known one.
    if (!r.TESTE && !(std::fabs(ANGINICIAL - ANGCONHECIDO) <= std::fabs(ANGINICIAL))) {
        ANGCONHECIDO = 0;
        MYYCONHECIDO = r.MYY;
    }
    const int n = e.parametros.NPONTOSAUX;
    if (n > 0 && std::isfinite(ANGINICIAL)) {
        EstadoAnalise& t = espaco.trabalho;
        t = e;
        if (BuscaVizinha(e, t, relatorio, N, n, ANGINICIAL, ANGCONHECIDO, MYYCONHECIDO, r)) {
            TomaPlano(t, r.ANGATUAL, r);
            return r;
        }
    }
    return BuscaTabela(e, espaco, relatorio, N);
}

} // namespace kodravin

#include "AnguloFlexao.h"

#include "Flexao.h"
#include "Limites.h"
#include "Rotacao.h"

#include <cmath>
#include <limits>
#include <vector>

namespace kodravin {

namespace {

// Entry i of the turned-state table: the global-y moment of the ultimate
// state of N with the model turned by −180 + i·180/n degrees, NaN without one.
double EntradaMatriz(EstadoAnalise& e, RelatorioProcessamento& relatorio, ModeloGuardado& guardado, double N, int n,
                     int i)
{
    const double ang = -180 + i * (360.0 / (2 * n));
    bool TESTE;
    guardado.Orienta(ang, TESTE);
    if (TESTE) return std::numeric_limits<double>::quiet_NaN();
    const ResultadoPlano f = Flexao(e, relatorio, N);
    return f.TESTE ? std::numeric_limits<double>::quiet_NaN() : MomentoGlobalY(f.MU, f.MV, ang);
}

// Regula falsi on the angle between ANG0 and ANG1, whose global-y moments
// have opposite signs, down to |MYY| ≤ TOLERANCIA; r.TESTE unless it got
// there. A search that cannot go on warns when avisa is set.
void RefinaAngulo(EstadoAnalise& e, RelatorioProcessamento& relatorio, ModeloGuardado& guardado, double N,
                  bool avisa, double ANG0, double MYYN0, double ANG1, double MYYN1, ResultadoAngulo& r)
{
    const double tol = e.parametros.TOLERANCIA;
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
        guardado.Orienta(ang, r.TESTE);
        if (r.TESTE) return;
        const ResultadoPlano f = Flexao(e, relatorio, N);
        r.TESTE = f.TESTE;
        if (r.TESTE) return;
        const double my = MomentoGlobalY(f.MU, f.MV, ang);
        if (MYYN0 * my > 0) {
            ANG0 = ang;
            MYYN0 = my;
        } else {
            ANG1 = ang;
            MYYN1 = my;
        }
        r.MYY = my;
        r.MXX = MomentoGlobalX(f.MU, f.MV, ang);
        if (std::fabs(my) <= tol) return;
    }
}

// The bracket marched from ANGINICIAL by the table's spacing, towards the
// side where the global-y moment shrinks, for at most a quarter turn, then
// refined. True for a converged state with a positive moment; the caller
// searches the table otherwise.
bool BuscaVizinha(EstadoAnalise& e, RelatorioProcessamento& relatorio, ModeloGuardado& guardado, double N, int n,
                  double ANGINICIAL, ResultadoAngulo& r)
{
    const double passo = 360.0 / (2 * n);
    double mx = 0;
    auto momento = [&](double ang, double& my) {
        bool TESTE;
        guardado.Orienta(ang, TESTE);
        if (TESTE) return false;
        const ResultadoPlano f = Flexao(e, relatorio, N);
        if (f.TESTE) return false;
        my = MomentoGlobalY(f.MU, f.MV, ang);
        mx = MomentoGlobalX(f.MU, f.MV, ang);
        return std::isfinite(my) && std::isfinite(mx);
    };
    double a0 = ANGINICIAL, m0 = 0;
    if (!momento(a0, m0)) return false;
    if (std::fabs(m0) <= e.parametros.TOLERANCIA) {
        r = {a0, mx, m0, false};
        return mx > 0;
    }
    double a1 = a0 + passo, m1 = 0;
    if (!momento(a1, m1)) return false;
    double sentido = 1;
    if (m0 * m1 > 0 && std::fabs(m1) > std::fabs(m0)) {
        sentido = -1;
        a1 = a0 - passo;
        if (!momento(a1, m1)) return false;
    }
    for (int k = 1; m0 * m1 > 0; ++k) {
        if (2 * k >= n) return false;
        a0 = a1;
        m0 = m1;
        a1 += sentido * passo;
        if (!momento(a1, m1)) return false;
    }
    RefinaAngulo(e, relatorio, guardado, N, false, a0, m0, a1, m1, r);
    return !r.TESTE && r.MXX > 0;
}

} // namespace

bool LinhaNeutraParalela(const EstadoAnalise& e, ModoLinhaNeutra modo)
{
    return modo == ModoLinhaNeutra::FixaEmX || std::fabs(e.estadioI.IXYI) < e.parametros.TOLERANCIA;
}

double MomentoGlobalX(double MU, double MV, double a)
{
    return (MU * std::cos(a * RADIANOS) + MV * std::sin(a * RADIANOS)) / 100;
}

double MomentoGlobalY(double MU, double MV, double a)
{
    return (-MU * std::sin(a * RADIANOS) + MV * std::cos(a * RADIANOS)) / 100;
}

void PontosGlobais(EstadoAnalise& e, double a)
{
    auto& d = e.deformacao;
    const double topo = e.brutas.YMAX - d.XH;
    double xc = d.XGC, yc = topo + d.YGC, xt = d.XGT, yt = topo - d.YGT;
    GiraPonto(-a, xc, yc);
    GiraPonto(-a, xt, yt);
    d.XGC = xc;
    d.YGC = yc;
    d.XGT = xt;
    d.YGT = yt;
}

void MatrizMxMyFlex(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N)
{
    const int n = e.parametros.NPONTOSAUX > 0 ? e.parametros.NPONTOSAUX : 0;
    e.MATMXMY.assign(static_cast<std::size_t>(2 * n + 1), std::numeric_limits<double>::quiet_NaN());
    if (n > 0) {
        ModeloGuardado guardado(e);
        for (int i = 0; i <= 2 * n; ++i) e.MATMXMY[i] = EntradaMatriz(e, relatorio, guardado, N, n, i);
    }
    bool TESTE;
    Limites(e, TESTE);
}

ResultadoAngulo AvaliaAnguloFlexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                   ModoLinhaNeutra modo)
{
    ResultadoAngulo r;
    if (LinhaNeutraParalela(e, modo)) {
        const ResultadoPlano f = Flexao(e, relatorio, N);
        r.MXX = f.MU / 100;
        r.MYY = f.MV / 100;
        r.TESTE = f.TESTE;
        if (!r.TESTE) PontosGlobais(e, 0);
        return r;
    }

    const int n = e.parametros.NPONTOSAUX;
    if (n <= 0) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, r.TESTE);
        return r;
    }
    ModeloGuardado guardado(e);
    auto& M = e.MATMXMY;
    M.assign(static_cast<std::size_t>(2 * n + 1), std::numeric_limits<double>::quiet_NaN());
    // Which entries are computed; kept between calls so that it grows once.
    thread_local std::vector<char> calculada;
    calculada.assign(M.size(), 0);
    auto valor = [&](int i) {
        if (!calculada[i]) {
            calculada[i] = 1;
            M[i] = EntradaMatriz(e, relatorio, guardado, N, n, i);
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
    RefinaAngulo(e, relatorio, guardado, N, true, intervalo.i0 * passo - 180, M[intervalo.i0],
                 intervalo.i1 * passo - 180, M[intervalo.i1], r);
    if (!r.TESTE) PontosGlobais(e, r.ANGATUAL);
    return r;
}

ResultadoAngulo AvaliaAnguloFlexaoDesde(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                        double ANGINICIAL)
{
    const int n = e.parametros.NPONTOSAUX;
    if (!LinhaNeutraParalela(e, ModoLinhaNeutra::Inclinada) && n > 0 && std::isfinite(ANGINICIAL)) {
        ModeloGuardado guardado(e);
        ResultadoAngulo r;
        if (BuscaVizinha(e, relatorio, guardado, N, n, ANGINICIAL, r)) {
            PontosGlobais(e, r.ANGATUAL);
            return r;
        }
    }
    return AvaliaAnguloFlexao(e, relatorio, N);
}

} // namespace kodravin

/*
 * Finds the neutral-axis inclination of the ultimate state at which the resisting moment has no
 * global-y component. MatrizMxMyFlex first samples that component over a full turn into MATMXMY.
 * AvaliaAnguloFlexao, run for the same N, takes the sign change nearest the untouched orientation
 * as a bracket and refines it by regula falsi; each trial turns the model through ModeloGuardado
 * and runs Flexao. MomentoGlobalX, MomentoGlobalY and PontosGlobais carry the turned model's
 * moments and resultant points back to global axes, with moments arriving in kN·cm and leaving in
 * kNm.
 */
#include "AnguloFlexao.h"

#include "Flexao.h"
#include "Limites.h"
#include "Rotacao.h"

#include <cmath>
#include <limits>

namespace kodravin {

bool LinhaNeutraParalela(const EstadoAnalise& e, ModoLinhaNeutra modo)
{
    return modo == ModoLinhaNeutra::FixaEmX || std::fabs(e.estadioI.IXYI) < e.parametros.TOLERANCIA;
}

ResultadoAngulo AnguloZero(EstadoAnalise& e, const ResultadoPlano& f)
{
    // At angle 0 the local and global axes coincide, so MU and MV only change units: dividing by
    // 100 turns kN·cm into kNm.
    ResultadoAngulo r{0, f.MU / 100, f.MV / 100, f.TESTE};
    if (!r.TESTE) PontosGlobais(e, 0);
    return r;
}

double MomentoGlobalX(double MU, double MV, double a)
{
    // The moment vector is turned back by a degrees; with a = 90, MomentoGlobalX gives MV/100 and
    // MomentoGlobalY gives −MU/100.
    return (MU * std::cos(a * RADIANOS) + MV * std::sin(a * RADIANOS)) / 100;
}

double MomentoGlobalY(double MU, double MV, double a)
{
    return (-MU * std::sin(a * RADIANOS) + MV * std::cos(a * RADIANOS)) / 100;
}

void PontosGlobais(EstadoAnalise& e, double a)
{
    auto& d = e.deformacao;
    // YGC counts up from topo and YGT counts down from it, so both are made heights before the two
    // points are turned by −a.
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
    // A non-positive NPONTOSAUX leaves a single NaN entry, which AvaliaAnguloFlexao rejects.
    const int n = e.parametros.NPONTOSAUX > 0 ? e.parametros.NPONTOSAUX : 0;
    e.MATMXMY.assign(static_cast<std::size_t>(2 * n + 1), std::numeric_limits<double>::quiet_NaN());
    if (n > 0) {
        // The guard ends with this block, so Limites below works on the restored model.
        ModeloGuardado guardado(e);
        // With n = 4 the step is 45°: nine entries at −180, −135, …, 180, and entry n is angle 0.
        const double passo = 360.0 / (2 * n);
        for (int i = 0; i <= 2 * n; ++i) {
            const double ang = -180 + i * passo;
            bool TESTE;
            guardado.Orienta(ang, TESTE);
            // An orientation the model cannot take keeps its NaN.
            if (TESTE) continue;
            const ResultadoPlano f = Flexao(e, relatorio, N);
            if (!f.TESTE) e.MATMXMY[i] = MomentoGlobalY(f.MU, f.MV, ang);
        }
    }
    bool TESTE;
    Limites(e, TESTE);
}

ResultadoAngulo AvaliaAnguloFlexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                   ModoLinhaNeutra modo)
{
    if (LinhaNeutraParalela(e, modo)) return AnguloZero(e, Flexao(e, relatorio, N));
    ResultadoAngulo r;
    double& ANGATUAL = r.ANGATUAL;
    double& MXX = r.MXX;
    double& MYY = r.MYY;
    bool& TESTE = r.TESTE;
    const double tol = e.parametros.TOLERANCIA;

    const int n = e.parametros.NPONTOSAUX;
    const auto& M = e.MATMXMY;
    // Entry n is the untouched orientation (−180 + n·360/(2n) = 0); without a state there, there
    // is no sign to compare against.
    if (n <= 0 || M.size() != static_cast<std::size_t>(2 * n + 1) || !std::isfinite(M[n])) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
        return r;
    }
    // The nearest entry on either side whose sign differs from the untouched
    // orientation's (or is zero); entries without a state are no sign at all.
    const double M0 = M[n];
    // Products within tol² of zero count as a change, so a near-zero moment closes the bracket.
    auto muda = [&](double v) { return std::isfinite(v) && (M0 * v <= 0 || std::fabs(M0 * v) <= tol * tol); };
    int I1 = 1, I2 = 1;
    while (I1 < n && !muda(M[n + I1])) ++I1;
    while (I2 < n && !muda(M[n - I2])) ++I2;
    // Each walk can stop at n without a change, so the last entry is tested again.
    const bool achou1 = muda(M[n + I1]), achou2 = muda(M[n - I2]);
    if (!achou1 && !achou2) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
        return r;
    }
    int i0, i1;
    // The nearer side wins, and a tie goes to the negative side. The inner step skips NaN entries
    // and stops at entry n at the latest, since M[n] is finite.
    if (achou1 && (!achou2 || I1 < I2)) {
        i1 = n + I1;
        i0 = i1 - 1;
        while (!std::isfinite(M[i0])) --i0;
    } else {
        i0 = n - I2;
        i1 = i0 + 1;
        while (!std::isfinite(M[i1])) ++i1;
    }
    const double passo = 360.0 / (2 * n);
    // With n = 4, i0 = 5 and i1 = 6 give the bracket 45° to 90°.
    double ANG0 = i0 * passo - 180, MYYN0 = M[i0];
    double ANG1 = i1 * passo - 180, MYYN1 = M[i1];

    ModeloGuardado guardado(e);
    int CONT = 0;
    for (;;) {
        // Equal end moments would make the secant below divide by zero.
        if (CONT > e.parametros.NITMAX || MYYN0 == MYYN1) {
            AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
            return r;
        }
        ++CONT;
        // This is the zero of the line through both ends; for example, 45° with 2 and 90° with −1
        // give (2·90 + 45)/3 = 75°.
        const double ang = (MYYN0 * ANG1 - MYYN1 * ANG0) / (MYYN0 - MYYN1);
        if (!std::isfinite(ang)) {
            AvisoEquilibrio(relatorio, VarianteAviso::Angulo, TESTE);
            return r;
        }
        ANGATUAL = ang;
        guardado.Orienta(ang, TESTE);
        // When an orientation or plane fails, TESTE stays set and r keeps the last trial angle.
        if (TESTE) return r;
        const ResultadoPlano f = Flexao(e, relatorio, N);
        TESTE = f.TESTE;
        if (TESTE) return r;
        const double my = MomentoGlobalY(f.MU, f.MV, ang);
        // The end whose moment has the trial's sign is replaced, so the ends keep opposite signs.
        if (MYYN0 * my > 0) {
            ANG0 = ang;
            MYYN0 = my;
        } else {
            ANG1 = ang;
            MYYN1 = my;
        }
        MYY = my;
        MXX = MomentoGlobalX(f.MU, f.MV, ang);
        if (std::fabs(my) <= tol) break;
    }
    // The points are made global only after convergence, from the last trial's state.
    PontosGlobais(e, ANGATUAL);
    return r;
}

} // namespace kodravin

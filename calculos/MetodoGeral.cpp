#include "Estabilidade.h"

#include "motor/Biblioteca.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kodravin {

namespace {

std::string Milissegundos(const Cronometro& t) { return std::to_string(t.Milissegundos()); }

} // namespace

std::vector<double> DeslocamentosAreaMomento(const std::vector<double>& c, double LELEM, CondicaoContorno contorno)
{
    const int NN = static_cast<int>(c.size());
    std::vector<double> D(c.size(), 0.0);
    if (NN < 2) return D;
    const double L = LELEM * (NN - 1);
    // Area of each element's curvature diagram and its first moments about
    // its left and its right node.
    std::vector<double> A(NN - 1), FE(NN - 1), FD(NN - 1);
    for (int j = 0; j + 1 < NN; ++j) {
        A[j] = (c[j] + c[j + 1]) * LELEM * 0.5;
        FE[j] = LELEM * LELEM * (c[j] + 2 * c[j + 1]) / 6;
        FD[j] = LELEM * LELEM * (2 * c[j] + c[j + 1]) / 6;
    }
    if (contorno == CondicaoContorno::BiApoiado) {
        double R = 0;
        for (int j = 0; j + 1 < NN; ++j) R += j * LELEM * A[j] + FE[j];
        R = -R / L;
        for (int i = 1; i < NN; ++i) {
            double s = 0;
            for (int j = i; j + 1 < NN; ++j) s += (j - i) * LELEM * A[j] + FE[j];
            D[i] = -((L - i * LELEM) * R + s);
        }
    } else {
        // Clamped at node 0: no displacement and no slope there.
        for (int i = 1; i < NN; ++i) {
            double s = 0;
            for (int j = 0; j < i; ++j) s += (i - j - 1) * LELEM * A[j] + FD[j];
            D[i] = -s;
        }
    }
    return D;
}

namespace {

// Position in % of the column measured from the end with the larger
// first-order moment.
double PosicaoRelativa(double p, double L, const TVetorE& M1)
{
    return std::fabs(M1.front()) >= std::fabs(M1.back()) ? 100 * p / L : 100 * (L - p) / L;
}

// A moment (kNm) below the tolerance is rounding of the iteration, not a
// result: it counts as zero in the maxima, their positions and the shares.
double Magnitude(double m, double tol) { return std::fabs(m) < tol ? 0.0 : std::fabs(m); }

double Percentual(double m2, double m1, double tol)
{
    const double s = Magnitude(m1, tol) + m2;
    return m2 == 0 || s == 0 ? 0 : 100 * m2 / s;
}

} // namespace

namespace {

// The largest second-order and total moments over the nodes, and where they
// stand, over every converged increment.
struct Maximos {
    double M2X = 0, M2Y = 0, MTX = 0, MTY = 0;
    int noM2X = 0, noM2Y = 0, noMTX = 0, noMTY = 0;

    void Acumula(const ResultadoMetodoGeral& r, const TVetorE& MOM2X, const TVetorE& MOM2Y, double tol)
    {
        for (int i = 0; i < r.NN; ++i) {
            auto maior = [i](double v, double& maximo, int& no) {
                if (v > maximo) {
                    maximo = v;
                    no = i;
                }
            };
            maior(Magnitude(MOM2X[i], tol), M2X, noM2X);
            maior(Magnitude(MOM2Y[i], tol), M2Y, noM2Y);
            maior(Magnitude(r.MOM1X[i] + MOM2X[i], tol), MTX, noMTX);
            maior(Magnitude(r.MOM1Y[i] + MOM2Y[i], tol), MTY, noMTY);
        }
    }
};

// The report rows of a run that reached its last increment.
void EscreveRelatorio(ResultadoMetodoGeral& r, const PropriedadesBrutas& g, const DadosPilar& d, const Maximos& m,
                      double tol)
{
    const int NN = r.NN;
    const bool balanco = d.contorno == CondicaoContorno::Balanco;
    const double L = r.L, passo = L / (NN - 1);
    auto& v = r.relatorio;
    v[LinhaRelatorio::ESBELTEZ_X] = r.LEQ * 100 / std::sqrt(g.IXB / g.AB);
    v[LinhaRelatorio::ESBELTEZ_Y] = r.LEQ * 100 / std::sqrt(g.IYB / g.AB);
    v[LinhaRelatorio::NORMAL_MAXIMA] = r.NORMALMAX;
    v[LinhaRelatorio::M1_MAX_X] = std::max(std::fabs(d.M0x), std::fabs(d.Mnx));
    v[LinhaRelatorio::M1_MAX_Y] = std::max(std::fabs(d.M0y), std::fabs(d.Mny));
    v[LinhaRelatorio::M2_MAX_X] = m.M2X;
    v[LinhaRelatorio::M2_MAX_X_PERCENTUAL] = Percentual(m.M2X, r.MOM1X[m.noM2X], tol);
    v[LinhaRelatorio::M2_MAX_X_POSICAO] = m.noM2X * passo;
    v[LinhaRelatorio::M2_MAX_X_POSICAO_RELATIVA] = PosicaoRelativa(m.noM2X * passo, L, r.MOM1X);
    v[LinhaRelatorio::M2_MAX_Y] = m.M2Y;
    v[LinhaRelatorio::M2_MAX_Y_PERCENTUAL] = Percentual(m.M2Y, r.MOM1Y[m.noM2Y], tol);
    v[LinhaRelatorio::M2_MAX_Y_POSICAO] = m.noM2Y * passo;
    v[LinhaRelatorio::M2_MAX_Y_POSICAO_RELATIVA] = PosicaoRelativa(m.noM2Y * passo, L, r.MOM1Y);
    v[LinhaRelatorio::MT_MAX_X] = m.MTX;
    v[LinhaRelatorio::MT_MAX_X_POSICAO] = m.noMTX * passo;
    v[LinhaRelatorio::MT_MAX_X_POSICAO_RELATIVA] = PosicaoRelativa(m.noMTX * passo, L, r.MOM1X);
    v[LinhaRelatorio::MT_MAX_Y] = m.MTY;
    v[LinhaRelatorio::MT_MAX_Y_POSICAO] = m.noMTY * passo;
    v[LinhaRelatorio::MT_MAX_Y_POSICAO_RELATIVA] = PosicaoRelativa(m.noMTY * passo, L, r.MOM1Y);
    // The largest displacement: where the second-order moment peaks for a
    // pinned column, at the free head for a cantilever.
    const auto& ultimoX = r.DESLX.back();
    const auto& ultimoY = r.DESLY.back();
    v[LinhaRelatorio::DESLOCAMENTO_MAX_X] = 1000 * (balanco ? ultimoX[NN - 1] : ultimoX[m.noM2Y]);
    v[LinhaRelatorio::DESLOCAMENTO_MAX_Y] = 1000 * (balanco ? ultimoY[NN - 1] : ultimoY[m.noM2X]);
}

} // namespace

namespace {

// The column's nodes and the first-order moments on them, linear between the
// two ends; the last node takes its end's moment exactly.
void NosEMomentos1(ResultadoMetodoGeral& r, const DadosPilar& d)
{
    const int NN = r.NN = d.Nn;
    r.NINCR = d.NIncr;
    r.FN = d.Normal;
    r.L = d.L / 100;
    r.LEQ = d.contorno == CondicaoContorno::Balanco ? 2 * r.L : r.L;
    r.LELEM = r.L / (NN - 1);
    r.MOM1X.resize(NN);
    r.MOM1Y.resize(NN);
    for (int i = 0; i < NN; ++i) {
        r.MOM1X[i] = i == NN - 1 ? d.Mnx : d.M0x + i * (d.Mnx - d.M0x) / (NN - 1);
        r.MOM1Y[i] = i == NN - 1 ? d.Mny : d.M0y + i * (d.Mny - d.M0y) / (NN - 1);
    }
}

// What the iteration carries from one increment to the next: the
// second-order moments, the nodes' curvatures and where each node's searches
// ended, so that the next search starts there.
struct Iteracao {
    TVetorE MOM2X, MOM2Y, CURVX, CURVY;
    std::vector<PartidaNo> partidas;
    EspacoCurvatura espaco;

    explicit Iteracao(int NN) : MOM2X(NN, 0.0), MOM2Y(NN, 0.0), CURVX(NN), CURVY(NN), partidas(NN) {}
};

// One load increment's outcome: its displacements, its iterations, and
// whether it converged or a node lost its equilibrium.
struct Incremento {
    std::vector<double> DX, DY;
    int CONT = 0;
    bool perda = false, convergiu = false;
};

// Each node's curvatures under its total moment at the full force; false
// when a node finds no equilibrium.
bool Curvaturas(EstadoAnalise& e, RelatorioProcessamento& relatorio, const ResultadoMetodoGeral& r, Iteracao& it)
{
    bool perda = false;
    for (int i = 0; i < r.NN && !perda; ++i) {
        // A node's first search starts where its neighbour's ended.
        if (i > 0 && !it.partidas[i].temUltimo && it.partidas[i - 1].temUltimo) {
            it.partidas[i] = it.partidas[i - 1];
            it.partidas[i].chamada = false;
        }
        const CurvaturaNo c =
            MOMTOCURV(e, it.espaco, relatorio, r.FN, r.MOM1X[i] + it.MOM2X[i], r.MOM1Y[i] + it.MOM2Y[i],
                      &it.partidas[i]);
        it.CURVX[i] = c.KX;
        it.CURVY[i] = c.KY;
        perda = c.TESTE;
    }
    return !perda;
}

// The deflections from the curvatures and the second-order moments they give
// under the force Nw; true when no node's moment moved more than the tolerance.
bool AtualizaDeslocamentos(const ResultadoMetodoGeral& r, double Nw, double tol, Iteracao& it, Incremento& inc)
{
    const int NN = r.NN;
    const bool balanco = r.contorno == CondicaoContorno::Balanco;
    const TVetorE MOM2AX = it.MOM2X, MOM2AY = it.MOM2Y;
    inc.DX = DeslocamentosAreaMomento(it.CURVX, r.LELEM, r.contorno);
    inc.DY = DeslocamentosAreaMomento(it.CURVY, r.LELEM, r.contorno);
    double MAXDELTA = 0;
    for (int i = 0; i < NN; ++i) {
        // A cantilever's second-order moment is measured from the line
        // of the load through its free head.
        it.MOM2X[i] = Nw * (inc.DY[i] - (balanco ? inc.DY[NN - 1] : 0));
        it.MOM2Y[i] = Nw * (inc.DX[i] - (balanco ? inc.DX[NN - 1] : 0));
        const double delta = std::fabs(std::hypot(it.MOM2X[i], it.MOM2Y[i]) - std::hypot(MOM2AX[i], MOM2AY[i]));
        MAXDELTA = std::isfinite(delta) ? std::max(MAXDELTA, delta) : INFINITY;
    }
    return MAXDELTA <= tol;
}

// One load increment, iterated until the second-order moments settle, a node
// loses its equilibrium or the iterations run out.
Incremento ExecutaIncremento(EstadoAnalise& e, RelatorioProcessamento& relatorio, const ResultadoMetodoGeral& r,
                             double Nw, double tol, int NITMAX, Iteracao& it)
{
    Incremento inc;
    while (!inc.convergiu && !inc.perda && inc.CONT < NITMAX) {
        ++inc.CONT;
        inc.perda = !Curvaturas(e, relatorio, r, it);
        if (inc.perda) break;
        inc.convergiu = AtualizaDeslocamentos(r, Nw, tol, it, inc);
        // An iteration over many nodes takes long: the windows keep repainting.
        relatorio.ProcessaEventos();
    }
    return inc;
}

// A converged increment joins the result's history.
void GuardaIncremento(ResultadoMetodoGeral& r, int w, double Nw, const Iteracao& it, const Incremento& inc)
{
    r.DESLX.push_back(inc.DX);
    r.DESLY.push_back(inc.DY);
    r.MOM2X.push_back(it.MOM2X);
    r.MOM2Y.push_back(it.MOM2Y);
    r.iteracoes.push_back(inc.CONT);
    r.normais.push_back(Nw);
    r.NORMALMAX = Nw;
    r.INCRMAX = w;
}

// The increments of the normal force up to the full force; stops at the first
// one that does not converge.
void Incrementos(EstadoAnalise& e, RelatorioProcessamento& relatorio, ResultadoMetodoGeral& r, double tol,
                 Maximos& maximos, const Cronometro& T1)
{
    const int NITMAX = std::max(1, static_cast<int>(e.parametros.NITMAX));
    Iteracao it(r.NN);
    for (int w = 1; w <= r.NINCR; ++w) {
        const double Nw = w * r.FN / r.NINCR;
        relatorio.Escreve("     " + std::to_string(w) + ") Normal: " + FormatoGeral(Arredonda(Nw, 2)) + " kN   ");
        relatorio.ProcessaEventos();
        const Incremento inc = ExecutaIncremento(e, relatorio, r, Nw, tol, NITMAX, it);
        if (!inc.perda && !inc.convergiu)
            relatorio.Escreve("     Incremento " + std::to_string(w) + " não convergiu em " +
                              std::to_string(inc.CONT) + " iterações");
        if (inc.convergiu) maximos.Acumula(r, it.MOM2X, it.MOM2Y, tol);
        relatorio.Escreve("                 Número de iterações: " + std::to_string(inc.CONT));
        relatorio.Escreve("     ------------------------------ (" + Milissegundos(T1) +
                          " ms) ------------------------------");
        relatorio.ProcessaEventos();
        if (!inc.convergiu) {
            r.perdaEquilibrio = true;
            r.mensagens.push_back(TEXTO_PERDA_EQUILIBRIO);
            return;
        }
        GuardaIncremento(r, w, Nw, it, inc);
    }
}

// The interaction curve at the full force and the total moments of the last
// increment that are drawn against it; false when the curve is not obtained.
bool Envoltoria(EstadoAnalise& e, RelatorioProcessamento& relatorio, ResultadoMetodoGeral& r,
                const ServicoCurvaInteracao& curva)
{
    const CurvaInteracao c = curva ? curva(e, r.FN, relatorio) : CurvaInteracao{};
    if (!c.obtida || c.pontos.empty()) {
        r.mensagens.push_back(TextoCurvaNaoObtida(r.FN));
        return false;
    }
    r.curva = c.pontos;
    for (int i = 0; i < r.NN; ++i)
        r.solicitacoes.push_back({r.MOM1X[i] + r.MOM2X.back()[i], r.MOM1Y[i] + r.MOM2Y.back()[i]});
    return true;
}

} // namespace

ResultadoMetodoGeral MetodoGeral(EstadoAnalise e, const DadosPilar& d, RelatorioProcessamento& relatorio,
                                 const ServicoCurvaInteracao& curva)
{
    ResultadoMetodoGeral r;
    r.contorno = d.contorno;
    r.mensagens = ConfereDadosPilar(d, true);
    if (!r.mensagens.empty()) return r;

    Cronometro T1;
    relatorio.Escreve("     Início do Processamento do Estabilidade Local: " + HoraDoDia());
    relatorio.Escreve("     ---------------------- MÉTODO GERAL: ");
    relatorio.ProcessaEventos();

    NosEMomentos1(r, d);
    const double tol = e.parametros.TOLERANCIA;
    Maximos maximos;
    Incrementos(e, relatorio, r, tol, maximos, T1);
    if (!r.perdaEquilibrio) {
        EscreveRelatorio(r, e.brutas, d, maximos, tol);
        r.concluido = Envoltoria(e, relatorio, r, curva);
    }
    relatorio.Escreve("     Fim do Processamento de Estabilidade Local: " + HoraDoDia() + " (" + Milissegundos(T1) +
                      " ms)");
    relatorio.ProcessaEventos();
    return r;
}

} // namespace kodravin

#include "Flexao.h"

#include "Leis.h"
#include "Plano.h"
#include "Raiz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodravin {

namespace {

constexpr double UNIFORME = 1e10; // |XH| that stands for a uniform strain

// With εc2 = εcu the planes of domain 5 turn about the top fibre itself, all
// with the top strain εcu: the top strain no longer tells them apart, and the
// family is followed by its bottom-fibre strain, from 0 (neutral axis at the
// bottom) to εc2 (uniform shortening).
bool PivoNoTopo(const PropriedadesMateriais& m) { return m.EMAX <= m.EU; }

struct Dominio {
    int numero = 0;
    double X1 = 0, N1 = 0, X2 = 0, N2 = 0;
};

// The family of planes of N and its bracket; numero 0 when N is out of range.
Dominio EscolheDominio(const EstadoAnalise& e, double N)
{
    const auto& L = e.limites;
    const auto& m = e.materiais;
    // Without steel the stretched family ends on the uniform plane at EYT,
    // the strain of its pivot, whose force is FMIN.
    const double fim1 = ComAco(e) ? 0.01 : m.EYT;
    Dominio r;
    if (L.FMIN <= N && N < L.F1) r = {1, fim1, L.FMIN, 0, L.F1};
    if (L.F1 <= N && N < L.F2) r = {2, L.XH1, L.F1, L.XH2, L.F2};
    if (L.F2 <= N && N < L.F3) r = {3, L.XH2, L.F2, L.XH3, L.F3};
    if (L.F3 <= N && N < L.F4) r = {4, L.XH3, L.F3, L.XH4, L.F4};
    if (L.F4 <= N && N <= L.FRB) r = {5, PivoNoTopo(m) ? 0.0 : m.EU, L.F4, m.EMAX, L.FRB};
    return r;
}

// Builds DEFC, XH, K of the plane with parameter p of the domain.
void ConstroiPlano(EstadoAnalise& e, int dominio, double p)
{
    auto& d = e.deformacao;
    const auto& m = e.materiais;
    const auto& L = e.limites;
    const double H = e.brutas.H;
    const bool aco = ComAco(e);
    switch (dominio) {
    case 1:
        d.DEFC = p;
        // The end of the family is a uniform stretching; a parameter that
        // rounding puts at or past it is that uniform plane.
        if (aco)
            d.XH = p >= 0.01 ? -UNIFORME : d.DEFC * L.DMAX / (d.DEFC - 0.01);
        else
            d.XH = p >= m.EYT ? -UNIFORME : H * (m.EYT / m.EUT) * d.DEFC / (d.DEFC - m.EYT);
        break;
    case 2:
    case 3:
        d.XH = p;
        d.DEFC = -(aco ? 0.01 : m.EUT) * d.XH / (L.DMAX - d.XH);
        break;
    case 4:
        d.XH = p;
        d.DEFC = m.EU;
        break;
    default:
        if (PivoNoTopo(m)) {
            // p is the bottom-fibre strain; p at or past εc2 is the uniform plane.
            d.DEFC = m.EU;
            d.XH = p <= m.EMAX ? UNIFORME : H * d.DEFC / (d.DEFC - p);
            break;
        }
        d.DEFC = p;
        // Likewise the uniform shortening at EMAX ends domain 5.
        d.XH = p >= m.EMAX ? UNIFORME : ((m.EU - m.EMAX) / m.EU) * H * d.DEFC / (d.DEFC - m.EMAX);
        break;
    }
    // A parameter a few roundings short of the end gives a depth of 1e17 cm,
    // whose moment terms cancel to nonsense: that plane is the uniform one.
    if (std::fabs(d.XH) > UNIFORME) d.XH = std::copysign(UNIFORME, d.XH);
    if (d.XH != 0)
        d.K = -d.DEFC / d.XH;
    else
        d.K = (aco ? 0.01 : m.EUT) / L.DMAX;
}

const char* const TEXTOS[3][2] = {
    {"     ATENÇÃO!!! Não atingiu o equilíbrio (Flexão)!!!", "ATENÇÃO!!! Não atingiu o equilíbrio (Flexao)!!!"},
    {"     ATENÇÃO!!! Não atingiu o equilíbrio (Equilibrio)!!!",
     "ATENÇÃO!!! Não atingiu o equilíbrio (Equilibrio)!!!"},
    {"     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!",
     "ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!"},
};

} // namespace

void AvisoEquilibrio(RelatorioProcessamento& relatorio, VarianteAviso variante, bool& TESTE)
{
    const auto& t = TEXTOS[static_cast<int>(variante)];
    AvisoEquilibrio(relatorio, t[0], t[1], TESTE);
}

namespace {

ResultadoPlano Busca(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, PartidaFlexao* partida)
{
    ResultadoPlano r;
    if (!ConfereEstado(e)) return r;
    const Dominio dom = EscolheDominio(e, N);
    if (dom.numero == 0) return r;
    // A search from a start that finds nothing is made again from the whole
    // bracket: where the force of the family jumps (a law with a step), the
    // narrowed bracket may hold the jump and the whole one a root elsewhere.
    auto falha = [&] {
        if (partida) return Busca(e, relatorio, N, nullptr);
        AvisoEquilibrio(relatorio, VarianteAviso::Flexao, r.TESTE);
        return r;
    };

    // The residual is relative to N, as the tolerance is. The bracket holds a
    // force below N at a and one at or above it at b; the force of a family
    // need not be monotone (domain 1 with stretched concrete, or flat where
    // every bar yields), which the Illinois halving of the kernel copes with.
    const double tol = e.parametros.TOLERANCIA;
    const double escala = std::fabs(N);
    double pUltimo = 0, NUltimo = 0, pPenultimo = 0, NPenultimo = 0;
    int avaliacoes = 0;
    // A trial after one within PERTO tolerances of N is most often the last:
    // it integrates the concrete's moments as well, and the plane found is
    // not integrated a second time for them. The numbers are the same.
    constexpr double PERTO = 100;
    double residuoAnterior = std::numeric_limits<double>::infinity();
    ConcretoPlano concreto;
    bool comMomentos = false; // the plane in the state was integrated with its moments
    auto forca = [&](double p, double& fx) {
        ConstroiPlano(e, dom.numero, p);
        DeformaArmaduras(e);
        comMomentos = residuoAnterior <= PERTO * tol;
        const double Nint = comMomentos ? ForcaInterna(e, concreto) : ForcaInterna(e);
        fx = (Nint - N) / escala;
        residuoAnterior = std::fabs(fx);
        // A NaN residual compares false with the tolerance: it must not pass for convergence.
        if (!std::isfinite(p) || !std::isfinite(Nint) || !std::isfinite(fx)) return false;
        pPenultimo = pUltimo;
        NPenultimo = NUltimo;
        pUltimo = p;
        NUltimo = Nint;
        ++avaliacoes;
        return true;
    };
    double a = dom.X1, fa = (dom.N1 - N) / escala, b = dom.X2, fb = (dom.N2 - N) / escala;
    const double largura = dom.X2 - dom.X1;
    bool achou = false;
    double raiz = 0;

    // From a neighbour's plane of the same family: its place in the bracket,
    // then a step a quarter longer than its slope's Newton step, so that the
    // root is closely bracketed. Every trial narrows the bracket, which the
    // kernel then finishes.
    if (partida && partida->dominio == dom.numero && partida->X2 != partida->X1) {
        const bool mesmo = partida->X1 == dom.X1 && partida->X2 == dom.X2;
        double p = mesmo ? partida->p : dom.X1 + (partida->p - partida->X1) / (partida->X2 - partida->X1) * largura;
        const double dNdp = partida->inclinacao / largura;
        for (int passo = 0; passo < 2 && p > std::min(a, b) && p < std::max(a, b); ++passo) {
            double fp = 0;
            if (!forca(p, fp)) return falha();
            if (std::fabs(fp) <= tol) {
                achou = true;
                raiz = p;
                break;
            }
            if (fp < 0) {
                a = p;
                fa = fp;
            } else {
                b = p;
                fb = fp;
            }
            if (!(std::fabs(dNdp) > 0) || !std::isfinite(dNdp)) break;
            p -= (passo == 0 ? 1.0 : 1.25) * fp * escala / dNdp;
        }
    }
    if (!achou) {
        const int nmax = static_cast<int>(e.parametros.NITMAX) + 2 - avaliacoes;
        const RaizColchete k = RaizIllinois(forca, a, fa, b, fb, tol, nmax);
        if (!k.achou) return falha();
        raiz = k.x;
    }
    // A root on an end of the bracket was not the last trial.
    if (avaliacoes == 0 || pUltimo != raiz) {
        residuoAnterior = 0;
        double fx = 0;
        if (!forca(raiz, fx)) return falha();
    }
    if (partida) {
        double inclinacao = partida->dominio == dom.numero ? partida->inclinacao : 0;
        if (avaliacoes >= 2 && pUltimo != pPenultimo)
            inclinacao = (NUltimo - NPenultimo) / (pUltimo - pPenultimo) * largura;
        *partida = {dom.numero, dom.X1, dom.X2, pUltimo, inclinacao};
    }

    r = comMomentos ? MomentosPlano(e, NUltimo, concreto) : MomentosPlano(e, NUltimo);
    if (r.TESTE) AvisoEquilibrio(relatorio, VarianteAviso::Flexao, r.TESTE);
    return r;
}

} // namespace

ResultadoPlano PlanoNaPartida(EstadoAnalise& e, double N, const PartidaFlexao& partida, double& NPLANO)
{
    ResultadoPlano r;
    if (!ConfereEstado(e)) return r;
    const Dominio dom = EscolheDominio(e, N);
    if (dom.numero == 0 || partida.dominio != dom.numero || partida.X2 == partida.X1) return r;
    const double p = partida.X1 == dom.X1 && partida.X2 == dom.X2
                         ? partida.p
                         : dom.X1 + (partida.p - partida.X1) / (partida.X2 - partida.X1) * (dom.X2 - dom.X1);
    if (!(p > std::min(dom.X1, dom.X2) && p < std::max(dom.X1, dom.X2))) return r;
    ConstroiPlano(e, dom.numero, p);
    DeformaArmaduras(e);
    ConcretoPlano concreto;
    NPLANO = ForcaInterna(e, concreto);
    if (!std::isfinite(NPLANO)) return r;
    return MomentosPlano(e, NPLANO, concreto);
}

ResultadoPlano Flexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N)
{
    return Busca(e, relatorio, N, nullptr);
}

ResultadoPlano Flexao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, PartidaFlexao& partida)
{
    return Busca(e, relatorio, N, &partida);
}

void ForcaMax(EstadoAnalise& e, RelatorioProcessamento& relatorio)
{
    auto& L = e.limites;
    const int np = e.parametros.NPONTOS;
    // Every failed evaluation leaves FRB: a force without a plane is no
    // end of the diagram.
    L.FMAX = L.FRB;
    auto momento = [&](double N, double& MU) {
        const ResultadoPlano f = Flexao(e, relatorio, N);
        MU = f.MU;
        return !f.TESTE && std::isfinite(MU);
    };

    const double N0 = L.FMIN + np * (L.FRB - L.FMIN) / (np + 1);
    double M0 = 0;
    if (!momento(N0, M0) || !(M0 < 0)) return;
    // The diagram ends where MU, negative at N0, last changes sign below it:
    // the forces are walked down towards FMIN until MU is no longer negative,
    // and that bracket is narrowed. FMIN itself is never tried (a plane of
    // uniform stretching), nor a force of 0 when FMIN is 0.
    constexpr int PASSOS = 20;
    const double passo = (N0 - L.FMIN) / PASSOS;
    double a = N0, Ma = M0;
    for (int k = PASSOS - 1; k >= 1; --k) {
        const double b = L.FMIN + k * passo;
        double Mb = 0;
        if (!momento(b, Mb)) return;
        if (Mb >= 0) {
            const RaizColchete r = RaizIllinois(momento, b, Mb, a, Ma, e.parametros.TOLERANCIA,
                                                static_cast<int>(e.parametros.NITMAX) + 1);
            if (r.achou) L.FMAX = r.x;
            return;
        }
        a = b;
        Ma = Mb;
    }
}

} // namespace kodravin

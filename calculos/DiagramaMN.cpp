/*
 * Builds the moment-normal diagram by finding the ultimate state at a sweep of normal forces and
 * reading one chosen quantity from each plane, and evaluates a single normal force for display.
 * MomentoNormal measures the force range on a copy of the section, then evaluates each force with
 * AvaliaUltimo and, when refinement is asked, with BuscaPMaxMC, which reads the plotted value from
 * its chosen candidate. One EspacoAngulo is shared by all the evaluations of a run. Every report
 * line goes through Escreve, so pending events run after each line.
 */
#include "DiagramaMN.h"

#include "motor/AnguloEquilibrio.h"
#include "motor/AnguloFlexao.h"
#include "motor/Biblioteca.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"

#include <cmath>
#include <limits>

namespace kodravin {

namespace {

// Degrees to radians, applied to ANGATUAL before its sine and cosine.
constexpr double GRAU = 0.017453292519943295;

ModoLinhaNeutra Modo(const OpcoesDiagrama& opcoes)
{
    // The option linhaNeutra selects the mode that keeps the neutral axis along x; otherwise it
    // may incline.
    return opcoes.linhaNeutra ? ModoLinhaNeutra::FixaEmX : ModoLinhaNeutra::Inclinada;
}

// The ultimate state at N, with its plane.
ResultadoAngulo AvaliaUltimo(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio,
                             double N, const OpcoesDiagrama& opcoes)
{
    // The sweep and the single force both go through here, so both follow the same neutral-axis
    // option.
    return AvaliaAnguloFlexao(e, espaco, relatorio, N, Modo(opcoes));
}

void Escreve(RelatorioProcessamento& relatorio, const std::string& linha)
{
    // Events run after each line, which lets the report show progress during a long sweep.
    relatorio.Escreve(linha);
    relatorio.ProcessaEventos();
}

} // namespace

// The value is rounded before formatting, so the report and the panel show the same figure.
std::string Texto2(double valor) { return FormatoGeral(Arredonda(valor, 2)); }

std::vector<std::string> ItensVariavel(const EstadoAnalise& e)
{
    std::vector<std::string> itens = ItensVariavelFixos;
    // Bars are numbered from 1, and all tendons come after all bars, which is the index split
    // ValorVariavel reads.
    for (int i = 1; i <= e.modelo.NPASSIVA; ++i) itens.push_back("Def. na barra P" + std::to_string(i));
    for (int j = 1; j <= e.modelo.NATIVA; ++j) itens.push_back("Def. na barra A" + std::to_string(j));
    return itens;
}

std::string TituloVariavel(int indice)
{
    switch (indice) {
    case VAR_MX:
    case VAR_MY: return "Momento Fletor (kNm)";
    case VAR_KX:
    case VAR_KY: return "Curvatura (1/km)";
    case VAR_ANGULO: return "Ângulo (º)";
    case VAR_HLN: return "Posição da Linha Neutra (cm)";
    case VAR_RCC: return "Resultante no concreto comprimido (kN)";
    case VAR_RCT: return "Resultante no concreto tracionado (kN)";
    case VAR_DEFC: return "Deformação no concreto (‰)";
    // Bars and tendons share one title; any index below VAR_BARRAS that is not listed gets an
    // empty title.
    default: return indice >= VAR_BARRAS ? "Deformação na armadura (‰)" : "";
    }
}

double ValorVariavel(const EstadoAnalise& e, int indice, double MXX, double MYY, double ANGATUAL)
{
    return ValorVariavel(e.modelo, e.deformacao, indice, MXX, MYY, ANGATUAL);
}

double ValorVariavel(const ModeloSecao& modelo, const EstadoDeformacao& d, int indice, double MXX, double MYY,
                     double ANGATUAL)
{
    const double theta = ANGATUAL * GRAU;
    // The curvature is top strain over neutral-axis depth. An XH of zero gives a non-finite value,
    // which the sweep leaves out of the diagram.
    const double kappa = -d.DEFC / d.XH;
    switch (indice) {
    case VAR_MX: return MXX;
    case VAR_MY: return MYY;
    // The components of the curvature vector, in 1/km through POR_KM. With ANGATUAL 0, kx is 0 and
    // ky is the full curvature.
    case VAR_KX: return -std::sin(theta) * kappa * POR_KM;
    case VAR_KY: return std::cos(theta) * kappa * POR_KM;
    case VAR_ANGULO: return ANGATUAL;
    case VAR_HLN: return d.XH;
    case VAR_RCC: return d.RCC;
    case VAR_RCT: return d.RCT;
    case VAR_DEFC: return d.DEFC * 1000;
    default: break;
    }
    // Example with 3 bars and 2 tendons: barra 0–2 reads DEFS, 3–4 reads DEFP[0–1], and 5 gives
    // NaN. Strains are shown in ‰.
    const int barra = indice - VAR_BARRAS;
    const int np = modelo.NPASSIVA;
    // Only strains the state holds are read.
    if (barra >= 0 && barra < np && static_cast<std::size_t>(barra) < d.DEFS.size()) return d.DEFS[barra] * 1000;
    const int cabo = barra - np;
    if (barra >= np && cabo < modelo.NATIVA && static_cast<std::size_t>(cabo) < d.DEFP.size())
        return d.DEFP[cabo] * 1000;
    return std::numeric_limits<double>::quiet_NaN();
}

ResultadoDiagrama MomentoNormal(const EstadoAnalise& e, RelatorioProcessamento& relatorio,
                                const OpcoesDiagrama& opcoes)
{
    ResultadoDiagrama r;
    // The range of the sweep is measured on a copy: the prepared section stays as it was.
    EstadoAnalise faixa = e;
    // When the limits fail, the result is empty and keeps its default axis range.
    if (Limites(faixa).TESTE) {
        Escreve(relatorio, "     Os limites dos domínios de deformação não puderam ser calculados.");
        return r;
    }
    ForcaMax(faixa, relatorio);
    relatorio.ProcessaEventos();

    const double FMIN = faixa.limites.FMIN, FMAX = faixa.limites.FMAX;
    const int NPONTOS = e.parametros.NPONTOS;
    EspacoAngulo espaco;
    r.pontos.reserve(static_cast<std::size_t>(NPONTOS) + 1);
    double VARMAX = 0, VARMIN = 0;
    for (int i = 0; i <= NPONTOS; ++i) {
        const Cronometro T;
        // Example with FMIN −1000, FMAX 2000 and NPONTOS 10: the forces run from −990 to 1980 kN
        // in steps of 297 kN.
        const double N = i * (0.99 * FMAX - 0.99 * FMIN) / NPONTOS + 0.99 * FMIN;
        Escreve(relatorio, "     " + std::to_string(i) + ") Normal: " + Texto2(N) + " kN   ");
        const ResultadoAngulo u = AvaliaUltimo(e, espaco, relatorio, N, opcoes);
        const double MXX = u.MXX, MYY = u.MYY;
        const bool TESTE = u.TESTE;
        double VARIAVEL = ValorVariavel(e.modelo, u.deformacao, opcoes.variavel, MXX, MYY, u.ANGATUAL);
        // The refinement's curvature search starts from this ultimate state.
        const EstadoUltimo ultimo = UltimoDoPlano(u.deformacao, u.ANGATUAL);
        // Only a successful state with non-negative MXX is refined.
        if (opcoes.Refina() && MXX >= 0 && !TESTE) {
            // The plotted value is read from the chosen candidate's own plane.
            double candidato = VARIAVEL;
            const auto le = [&](const ResultadoAngulo& a, const CandidatoPMaxMC& k) {
                candidato = ValorVariavel(e.modelo, a.deformacao, opcoes.variavel, k.MXX, k.MYY, k.ANGATUAL);
            };
            // Without a chosen candidate, the ultimate state's own value stays.
            if (BuscaPMaxMC(e, espaco, relatorio, N, ultimo, Modo(opcoes), le).escolhido) VARIAVEL = candidato;
        }
        if (!TESTE) {
            if (!std::isfinite(VARIAVEL)) {
                Escreve(relatorio, "     Valor não finito: o ponto fica fora do diagrama.");
            } else {
                // The first accepted point seeds both extremes. Seeding from the starting 0 would
                // pull the range of an all-positive curve down to 0.
                if (r.pontos.empty()) VARMAX = VARMIN = VARIAVEL;
                r.pontos.push_back({N, VARIAVEL});
                VARMAX = std::max(VARMAX, VARIAVEL);
                VARMIN = std::min(VARMIN, VARIAVEL);
            }
        }
        // The closing line with elapsed time is written for failed points too.
        Escreve(relatorio, "     ------------------------------ (" + std::to_string(T.Milissegundos()) +
                               " ms) ------------------------------");
    }

    // The padding is 5 % of the full range FMIN–FMAX, not of the 0.99 sweep. Example: −1000…2000
    // gives −1150…2150.
    r.xmin = FMIN - 0.05 * (FMAX - FMIN);
    r.xmax = FMAX + 0.05 * (FMAX - FMIN);
    // With no points, y keeps its default of −1…1.
    if (r.pontos.empty()) {
        Escreve(relatorio, "     Nenhum ponto do diagrama foi obtido.");
    } else if (VARMAX == VARMIN) {
        // A constant curve gets a band of ±1 around its value.
        r.ymin = VARMIN - 1;
        r.ymax = VARMAX + 1;
    } else {
        // Example: values from 10 to 30 give 9…31.
        r.ymin = VARMIN - 0.05 * (VARMAX - VARMIN);
        r.ymax = VARMAX + 0.05 * (VARMAX - VARMIN);
    }
    return r;
}

ResultadoDiagrama ProcessaDiagramaMN(const EstadoAnalise& e, RelatorioProcessamento& relatorio,
                                     const OpcoesDiagrama& opcoes, const std::function<void()>& aoIniciar)
{
    const Cronometro T0;
    Escreve(relatorio, "     Início do Processamento do Diagrama Momento-Normal: " + HoraDoDia());
    if (aoIniciar) aoIniciar();
    ResultadoDiagrama r = MomentoNormal(e, relatorio, opcoes);
    Escreve(relatorio, "     Fim do Processamento do Diagrama Momento-Normal: " + HoraDoDia() + " (" +
                           std::to_string(T0.Milissegundos()) + " ms)");
    return r;
}

std::string AvisoFalhaNormal(double N)
{
    return "   Não foi encontrado um estado último com momento resistente para a força normal de " + Texto2(N) +
           " kN.   ";
}

ResultadoPontoMN PontoMomentoNormal(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                    const OpcoesDiagrama& opcoes, const std::function<void(const ResultadoPontoMN&)>& aoObter)
{
    ResultadoPontoMN r;
    const Cronometro T;
    // A zero force is evaluated at TOLERANCIA, and r.N records the substituted force.
    if (N == 0) N = e.parametros.TOLERANCIA;
    r.N = N;
    Escreve(relatorio, "     Início do Processamento da Normal: " + Texto2(N) + " kN   ");
    EspacoAngulo espaco;
    ResultadoAngulo a = AvaliaUltimo(e, espaco, relatorio, N, opcoes);
    r.ultimo = UltimoDoPlano(a.deformacao, a.ANGATUAL);
    if (opcoes.Refina() && a.MXX >= 0 && !a.TESTE) {
        const CandidatoPMaxMC c = BuscaPMaxMC(e, espaco, relatorio, N, r.ultimo, Modo(opcoes));
        if (c.escolhido) {
            r.KC = c.K;
            // The plane is evaluated again at the chosen curvature from the ultimate state, so
            // every shown value comes from the candidate's plane.
            a = AvaliaAnguloEquilibrio(e, espaco, relatorio, N, c.K, r.ultimo, Modo(opcoes));
        } else {
            // No curvature beat the ultimate state: it is the one shown.
            a = AvaliaUltimo(e, espaco, relatorio, N, opcoes);
            // The starting state is refreshed from the plane that is now shown.
            r.ultimo = UltimoDoPlano(a.deformacao, a.ANGATUAL);
        }
    }
    r.MXX = a.MXX;
    r.MYY = a.MYY;
    // A state with negative MXX counts as a failure even when the engine succeeded.
    r.sucesso = !a.TESTE && r.MXX >= 0;
    if (r.sucesso) {
        r.ANGATUAL = a.ANGATUAL;
        // The resultant is the magnitude of the moment pair. For example, 30 and 40 kNm give 50.
        r.painel = Painel(a.deformacao, r.MXX, r.MYY, std::sqrt(r.MXX * r.MXX + r.MYY * r.MYY), r.ANGATUAL);
        r.estado = a.deformacao;
        r.armaduras = AvaliaArmaduras(e, a.deformacao);
        r.secao = SecaoDoModelo(e.modelo);
    }
    // aoObter runs only on success, and before the closing line.
    if (r.sucesso && aoObter) aoObter(r);
    if (!r.sucesso)
        Escreve(relatorio, "     Não foi encontrado estado último com momento resistente para a Normal: " + Texto2(N) +
                               " kN   ");
    Escreve(relatorio, "     Fim do Processamento da Normal: " + Texto2(N) + " kN   (" +
                           std::to_string(T.Milissegundos()) + " ms)");
    return r;
}

} // namespace kodravin

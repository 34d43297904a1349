#include "CurvaMxMy.h"

#include "BuscaPMaxMC.h"
#include "section/modelo/AnguloEquilibrio.h"
#include "section/modelo/AnguloFlexao.h"
#include "section/modelo/Biblioteca.h"
#include "section/modelo/Limites.h"
#include "section/modelo/Rotacao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kodravin {

namespace {

constexpr double GRAU = 0.017453292519943295;
const ResultadoAngulo SEM_VIZINHO{std::numeric_limits<double>::quiet_NaN(), 0, 0, true};

// Entries of the full-turn scan of the ultimate planes, one per degree.
constexpr int PLANOS_DA_VOLTA = 360;

// The ultimate state of N for the model as it stands, refined when asked:
// MXX, MYY in its axes. A failed ultimate state is not refined, and a march
// that chooses nothing keeps the ultimate result; with guardaEstado the
// answer's plano is the plane of the state chosen, which the march's Limites
// may have overwritten in the state. vizinho.ANGATUAL, when finite, is the
// neutral-axis angle of the previous direction, where the search starts;
// vizinho.MXX, MYY its moments in that direction's axes, turned by passo
// degrees from these. volta is the full-turn scan of the section's ultimate
// planes at N, from which the model stands turned by ANGULO. The answer's
// busca is the search's own result, before an outer plane of the scan
// replaces it (the next direction starts from it); its escolhido the state
// chosen, moments in the turned axes; its ultimo the ultimate state the march
// starts from.
struct Orientacao {
    ResultadoAngulo escolhido, busca;
    EstadoUltimo ultimo;
    EstadoDeformacao plano;
};

Orientacao AvaliaOrientacao(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N, bool refinamento,
                            bool guardaEstado, const ResultadoAngulo& vizinho, double passo, const VoltaUltima& volta,
                            double ANGULO)
{
    Orientacao o;
    // The previous direction's state is this model's at passo degrees less,
    // its moments turned into these axes.
    const double s = std::sin(passo * GRAU), c = std::cos(passo * GRAU);
    ResultadoAngulo a = std::isfinite(vizinho.ANGATUAL)
                            ? AvaliaAnguloFlexaoDesde(e, relatorio, N, vizinho.ANGATUAL, vizinho.ANGATUAL - passo,
                                                      vizinho.MXX * s + vizinho.MYY * c)
                            : AvaliaAnguloFlexao(e, relatorio, N);
    // Of several ultimate planes whose moment points this way, the outermost.
    o.busca = a;
    MaiorMomentoDaVolta(e, relatorio, N, volta, ANGULO, a);
    o.escolhido = a;
    const auto& d = e.deformacao;
    o.ultimo = UltimoDoPlano(d, a.ANGATUAL);
    if (guardaEstado) o.plano = d;
    if (!refinamento || a.TESTE) return o;

    const CandidatoPMaxMC candidato = BuscaPMaxMC(e, relatorio, N, o.ultimo, ModoLinhaNeutra::Inclinada);
    if (!candidato.escolhido) return o;
    o.escolhido = AvaliaAnguloEquilibrio(e, relatorio, N, candidato.K, o.ultimo);
    if (guardaEstado) o.plano = d;
    return o;
}

// Moments of the model turned by ANGULO, in the section's own axes.
PontoXY MomentoSecao(double MXX, double MYY, double ANGULO)
{
    const double a = ANGULO * GRAU;
    return {MXX * std::cos(a) + MYY * std::sin(a), MYY * std::cos(a) - MXX * std::sin(a)};
}

Extensao ExtensaoDosPontos(const std::vector<PontoXY>& pontos)
{
    if (pontos.empty()) return {-1, 1, -1, 1};
    double xmin = pontos[0].x, xmax = xmin, ymin = pontos[0].y, ymax = ymin;
    for (const auto& p : pontos) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double mx = 0.05 * (xmax - xmin), my = 0.05 * (ymax - ymin);
    return {xmin - mx, xmax + mx, ymin - my, ymax + my};
}

double ForcaAvaliada(const EstadoAnalise& e, double N) { return N == 0 ? e.parametros.TOLERANCIA : N; }

} // namespace

ResultadoCurvaMxMy CurvaMxMy(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                             const OpcoesMxMy& opcoes)
{
    ResultadoCurvaMxMy r;
    r.N = ForcaAvaliada(e, N);
    const int n = e.parametros.NPONTOS;
    r.pontos.reserve(static_cast<std::size_t>(std::max(n, 0) + 1));

    thread_local VoltaUltima volta;
    VarreVoltaUltima(e, relatorio, r.N, PLANOS_DA_VOLTA, volta);
    // The next direction starts from the plane its search found here.
    Orientacao o = AvaliaOrientacao(e, relatorio, r.N, opcoes.refinamento, false, SEM_VIZINHO, 0, volta, 0);
    // Each direction turns the model and comes back to this orientation; the
    // limits' own flags are not read, each direction's evaluation says
    // whether it found a plane.
    LimitesOrientacao limitesSecao(e);
    if (!o.escolhido.TESTE) r.pontos.push_back({o.escolhido.MXX, 0});

    r.sucesso = true;
    double ANGULO = 0;
    for (int j = 1; j <= n; ++j) {
        const Cronometro cronometro;
        ANGULO += 360.0 / n;
        relatorio.Escreve("     " + std::to_string(j) + ") Ângulo de Giro da Seção: " +
                          FormatoGeral(Arredonda(ANGULO, 2)) + " º   ");
        relatorio.ProcessaEventos();
        bool TESTE = true;
        {
            ModeloGuardado guardado(e);
            TESTE = guardado.Orienta(ANGULO).TESTE;
            // The refinement's curvature march starts from the ultimate angle and
            // turns on its last digits: it keeps the table's search.
            const ResultadoAngulo vizinho =
                opcoes.refinamento ? SEM_VIZINHO : ResultadoAngulo{o.busca.ANGATUAL, o.busca.MXX, o.busca.MYY, false};
            if (!TESTE) {
                o = AvaliaOrientacao(e, relatorio, r.N, opcoes.refinamento, false, vizinho, 360.0 / n, volta, ANGULO);
                TESTE = o.escolhido.TESTE;
            }
        }
        (void)limitesSecao.Restaura();
        if (TESTE) {
            r.sucesso = false;
            r.mensagem = "   Não foi possível calcular o diagrama de interação Mx x My para a força normal de " +
                         TextoForca(r.N) + "!!!   ";
            break;
        }
        r.pontos.push_back(MomentoSecao(o.escolhido.MXX, o.escolhido.MYY, ANGULO));
        LinhaSeparadora(relatorio, cronometro);
    }
    r.extensao = ExtensaoDosPontos(r.pontos);
    if (!r.pontos.empty()) r.raio = r.pontos.back();
    return r;
}

ResultadoDirecaoMxMy AvaliaDirecaoMxMy(EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                       const std::string& textoAngulo, const OpcoesMxMy& opcoes)
{
    const Cronometro cronometro;
    relatorio.Escreve("     Início do Processamento do Ângulo de Inclinação do Momento: " + textoAngulo + " º   ");
    relatorio.ProcessaEventos();

    ResultadoDirecaoMxMy r;
    r.ANGULO = VERIFICAFORMATO(textoAngulo);
    r.N = ForcaAvaliada(e, N);
    {
        thread_local VoltaUltima volta;
        VarreVoltaUltima(e, relatorio, r.N, PLANOS_DA_VOLTA, volta);
        ModeloGuardado guardado(e);
        if (!guardado.Orienta(r.ANGULO).TESTE) {
            Orientacao o =
                AvaliaOrientacao(e, relatorio, r.N, opcoes.refinamento, true, SEM_VIZINHO, 0, volta, r.ANGULO);
            const ResultadoAngulo& a = o.escolhido;
            // The angle in the turned axes plus the turn: about the section's own axes.
            r.ANGATUAL = a.ANGATUAL + (r.ANGULO < 180 ? r.ANGULO : r.ANGULO - 360);
            r.ultimo = o.ultimo;
            if (!a.TESTE) {
                r.sucesso = true;
                r.MXX = a.MXX;
                r.MYY = a.MYY;
                r.raio = MomentoSecao(a.MXX, a.MYY, r.ANGULO);
                r.painel = Painel(o.plano, r.raio.x, r.raio.y, std::hypot(a.MXX, a.MYY), r.ANGATUAL);
                r.armaduras = AvaliaArmaduras(e, o.plano);
                r.estado = std::move(o.plano);
            }
        }
    }
    if (r.sucesso) r.secao = SecaoDoModelo(e.modelo);
    // Back to the orientation of the call: the limits, and the plane of F4
    // they leave in the strain state, as a Limites there leaves them. The
    // flag is dropped; the result above already says what was found.
    (void)Limites(e);
    relatorio.Escreve("     Fim do Processamento  do Ângulo de Inclinação do Momento: " + textoAngulo + " º   (" +
                      std::to_string(cronometro.Milissegundos()) + " ms)");
    relatorio.ProcessaEventos();
    return r;
}

} // namespace kodravin

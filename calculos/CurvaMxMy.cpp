#include "CurvaMxMy.h"

#include "BuscaPMaxMC.h"
#include "motor/AnguloEquilibrio.h"
#include "motor/AnguloFlexao.h"
#include "motor/Flexao.h"
#include "motor/UltimoExterno.h"
#include "motor/Biblioteca.h"
#include "motor/Rotacao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kodravin {

namespace {

constexpr double GRAU = 0.017453292519943295;

// One direction of the curve: the model turned by ANGULO, moments in its axes.
// escolhido is the state shown, ultimo the ultimate state the march starts
// from, plano (with guardaEstado) the plane of escolhido with its resultant
// points in the turned axes, and ponto the point of the curve, in the
// section's own axes.
struct Orientacao {
    ResultadoAngulo escolhido;
    EstadoUltimo ultimo;
    EstadoDeformacao plano;
    PontoXY ponto;
};

// Moments of the model turned by ANGULO, in the section's own axes.
PontoXY MomentoSecao(double MXX, double MYY, double ANGULO);

// The scratch of a curve or a direction: the searches' workspace and the
// section turned by the direction's angle for the march in curvature.
struct EspacoMxMy {
    EspacoAngulo angulo;
    EstadoAnalise girado;
};

// The direction ANGULO at N: the outermost ultimate plane whose moment
// points at −ANGULO from the section's x axis (the model turned by ANGULO
// bends about its own x axis), refined by the march in curvature when asked.
// A direction without such a plane is a failure and nothing else.
Orientacao AvaliaOrientacao(const EstadoAnalise& e, EspacoMxMy& espaco, RelatorioProcessamento& relatorio, double N,
                            bool refinamento, bool guardaEstado, double ANGULO, EscopoVarredura escopo)
{
    Orientacao o;
    const PlanoUltimo p = PlanoUltimoExterno(e, N, -ANGULO, espaco.angulo.ultimo, escopo);
    if (p.TESTE) {
        AvisoEquilibrio(relatorio, VarianteAviso::Angulo, o.escolhido.TESTE);
        return o;
    }
    const double a = ANGULO * GRAU, c = std::cos(a), s = std::sin(a);
    const double angulo = std::remainder(p.ANGATUAL - ANGULO, 360.0);
    o.escolhido.ANGATUAL = angulo;
    o.escolhido.MXX = p.MX * c - p.MY * s;
    o.escolhido.MYY = p.MX * s + p.MY * c;
    o.escolhido.TESTE = false;
    o.ponto = {p.MX, p.MY};
    o.ultimo = UltimoDoPlano(p.deformacao, angulo);
    if (guardaEstado) {
        o.plano = p.deformacao;
        const PontoPlano cc = GiraPonto(ANGULO, o.plano.XGC, o.plano.YGC);
        const PontoPlano ct = GiraPonto(ANGULO, o.plano.XGT, o.plano.YGT);
        o.plano.XGC = cc.x;
        o.plano.YGC = cc.y;
        o.plano.XGT = ct.x;
        o.plano.YGT = ct.y;
    }
    if (!refinamento) return o;

    // The march works on a copy of the section turned by ANGULO.
    EstadoAnalise& girado = espaco.girado;
    girado = e;
    if (!Orienta(e, girado, ANGULO).TESTE) {
        const CandidatoPMaxMC candidato =
            BuscaPMaxMC(girado, espaco.angulo, relatorio, N, o.ultimo, ModoLinhaNeutra::Inclinada);
        if (candidato.escolhido) {
            o.escolhido = AvaliaAnguloEquilibrio(girado, espaco.angulo, relatorio, N, candidato.K, o.ultimo);
            o.ponto = MomentoSecao(o.escolhido.MXX, o.escolhido.MYY, ANGULO);
            if (guardaEstado) o.plano = o.escolhido.deformacao;
        }
    }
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
    const auto [xmin, xmax, ymin, ymax] = CaixaDosPontos(pontos);
    const double mx = 0.05 * (xmax - xmin), my = 0.05 * (ymax - ymin);
    return {xmin - mx, xmax + mx, ymin - my, ymax + my};
}

double ForcaAvaliada(const EstadoAnalise& e, double N) { return N == 0 ? e.parametros.TOLERANCIA : N; }

} // namespace

ResultadoCurvaMxMy CurvaMxMy(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                             const OpcoesMxMy& opcoes)
{
    ResultadoCurvaMxMy r;
    r.N = ForcaAvaliada(e, N);
    const int n = e.parametros.NPONTOS;
    r.pontos.reserve(static_cast<std::size_t>(std::max(n, 0) + 1));

    EspacoMxMy espaco;
    Orientacao o = AvaliaOrientacao(e, espaco, relatorio, r.N, opcoes.refinamento, false, 0, EscopoVarredura::Volta);
    if (!o.escolhido.TESTE) r.pontos.push_back({o.escolhido.MXX, 0});

    if (o.escolhido.TESTE) r.semPonto.push_back(0);
    double ANGULO = 0;
    for (int j = 1; j <= n; ++j) {
        const Cronometro cronometro;
        ANGULO += 360.0 / n;
        relatorio.Escreve("     " + std::to_string(j) + ") Ângulo de Giro da Seção: " +
                          FormatoGeral(Arredonda(ANGULO, 2)) + " º   ");
        relatorio.ProcessaEventos();
        // Each direction is searched on its own: a failed one (the search's
        // warning under its angle line) shows no point and the sweep goes on.
        o = AvaliaOrientacao(e, espaco, relatorio, r.N, opcoes.refinamento, false, ANGULO, EscopoVarredura::Volta);
        if (o.escolhido.TESTE) {
            r.semPonto.push_back(ANGULO);
            if (!r.pontos.empty() && (r.quebras.empty() || r.quebras.back() != r.pontos.size()))
                r.quebras.push_back(r.pontos.size());
        } else {
            r.pontos.push_back(o.ponto);
        }
        LinhaSeparadora(relatorio, cronometro);
    }
    // A gap after the last point closes nothing.
    if (!r.quebras.empty() && r.quebras.back() == r.pontos.size()) r.quebras.pop_back();
    r.sucesso = !r.pontos.empty();
    if (!r.sucesso)
        r.mensagem = "   Não foi possível calcular o diagrama de interação Mx x My para a força normal de " +
                     TextoForca(r.N) + "!!!   ";
    r.extensao = ExtensaoDosPontos(r.pontos);
    if (!r.pontos.empty()) r.raio = r.pontos.back();
    return r;
}

ResultadoDirecaoMxMy AvaliaDirecaoMxMy(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                       const std::string& textoAngulo, const OpcoesMxMy& opcoes)
{
    const Cronometro cronometro;
    relatorio.Escreve("     Início do Processamento do Ângulo de Inclinação do Momento: " + textoAngulo + " º   ");
    relatorio.ProcessaEventos();

    ResultadoDirecaoMxMy r;
    r.ANGULO = VERIFICAFORMATO(textoAngulo);
    r.N = ForcaAvaliada(e, N);
    {
        EspacoMxMy espaco;
        Orientacao o = AvaliaOrientacao(e, espaco, relatorio, r.N, opcoes.refinamento, true, r.ANGULO,
                                        EscopoVarredura::Direcao);
        const ResultadoAngulo& a = o.escolhido;
        // The angle in the turned axes plus the turn: about the section's own axes.
        r.ANGATUAL = a.ANGATUAL + (r.ANGULO < 180 ? r.ANGULO : r.ANGULO - 360);
        r.ultimo = o.ultimo;
        if (!a.TESTE) {
            r.sucesso = true;
            r.MXX = a.MXX;
            r.MYY = a.MYY;
            r.raio = o.ponto;
            r.painel = Painel(o.plano, r.raio.x, r.raio.y, std::hypot(a.MXX, a.MYY), r.ANGATUAL);
            r.armaduras = AvaliaArmaduras(e, o.plano);
            r.estado = std::move(o.plano);
        }
    }
    if (r.sucesso) r.secao = SecaoDoModelo(e.modelo);
    relatorio.Escreve("     Fim do Processamento  do Ângulo de Inclinação do Momento: " + textoAngulo + " º   (" +
                      std::to_string(cronometro.Milissegundos()) + " ms)");
    relatorio.ProcessaEventos();
    return r;
}

} // namespace kodravin

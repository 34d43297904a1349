/*
 * Builds the moment-curvature diagram of a section at one normal force and evaluates single
 * curvatures on it. A run first finds the ultimate state with AvaliaAnguloFlexao, and its
 * curvature KMAX bounds a march of NPONTOS curvatures. Each curvature is solved by
 * AvaliaAnguloEquilibrio in one shared EspacoAngulo, starting from the previous point's strain and
 * angle. ValorVariavelMomentoCurvatura turns each solved state into the plotted value, by the same
 * index order that the item and title functions label. AvaliaCurvatura passes a typed curvature
 * through ConfereCurvatura before solving it against the ultimate state the caller supplies.
 */
#include "CurvaMomentoCurvatura.h"

#include "motor/AnguloEquilibrio.h"
#include "motor/AnguloFlexao.h"
#include "motor/Biblioteca.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodravin {

namespace {

// Radians per degree: an angle in degrees times GRAU feeds sin and cos.
constexpr double GRAU = 0.017453292519943295;

// Zero and negative values fail the first test and NaN or infinity fail the second, so only a
// curvature the march can divide into steps passes.
bool CurvaturaValida(double K) { return K > 0 && std::isfinite(K); }

// Curvatures are held in 1/cm; POR_KM turns them into 1/km for the report text, rounded to 5
// decimals.
std::string TextoCurvatura(double K) { return FormatoGeral(Arredonda(K * POR_KM, 5)) + " 1/km   "; }

ModoLinhaNeutra Modo(const OpcoesMomentoCurvatura& opcoes)
{
    return opcoes.linhaNeutraFixa ? ModoLinhaNeutra::FixaEmX : ModoLinhaNeutra::Inclinada;
}

} // namespace

int NumeroVariaveisMomentoCurvatura(const EstadoAnalise& e)
{
    // Seven fixed variables plus one per bar and one per tendon; a negative count adds nothing.
    return 7 + std::max(e.modelo.NPASSIVA, 0) + std::max(e.modelo.NATIVA, 0);
}

std::optional<double> ValorVariavelMomentoCurvatura(const EstadoAnalise& e, int indice, double MXX, double MYY,
                                                    double ANGATUAL)
{
    return ValorVariavelMomentoCurvatura(e.modelo, e.deformacao, indice, MXX, MYY, ANGATUAL);
}

std::optional<double> ValorVariavelMomentoCurvatura(const ModeloSecao& modelo, const EstadoDeformacao& d, int indice,
                                                    double MXX, double MYY, double ANGATUAL)
{
    switch (indice) {
    case 0: return MXX;
    case 1: return MYY;
    case 2: return ANGATUAL;
    case 3: return d.XH;
    case 4: return d.RCC;
    case 5: return d.RCT;
    // Strain in ‰: a strain of 0.0035 reads 3.5.
    case 6: return d.DEFC * 1000;
    default: break;
    }
    if (indice < 0 || indice >= 7 + std::max(modelo.NPASSIVA, 0) + std::max(modelo.NATIVA, 0)) return std::nullopt;
    const int i = indice - 7;
    const int np = modelo.NPASSIVA;
    // Indices past the fixed seven split by NPASSIVA: with 3 bars, indices 7…9 read DEFS[0…2] and
    // index 10 onward reads DEFP[0…].
    const TVetorE& v = i < np ? d.DEFS : d.DEFP;
    const int k = i < np ? i : i - np;
    // A strain vector shorter than the model's count gives no value rather than reading past its
    // end.
    if (static_cast<std::size_t>(k) >= v.size()) return std::nullopt;
    return v[static_cast<std::size_t>(k)] * 1000;
}

std::vector<std::string> ItensVariavelMomentoCurvatura(const EstadoAnalise& e)
{
    std::vector<std::string> itens{"Mx", "My", "Ângulo", "HLN", "Rcc", "Rct", "Def. no concreto"};
    for (int i = 1; i <= e.modelo.NPASSIVA; ++i) itens.push_back("Def. na barra P" + std::to_string(i));
    for (int i = 1; i <= e.modelo.NATIVA; ++i) itens.push_back("Def. na barra A" + std::to_string(i));
    return itens;
}

std::string TituloVariavelMomentoCurvatura(int indice)
{
    switch (indice) {
    case 0:
    case 1: return "Momento Fletor (kNm)";
    case 2: return "Ângulo (º)";
    case 3: return "Posição da Linha Neutra (cm)";
    case 4: return "Resultante no concreto comprimido (kN)";
    case 5: return "Resultante no concreto tracionado (kN)";
    case 6: return "Deformação no concreto (‰)";
    // Covers every index from 7 up, and also any index outside the list.
    default: return "Deformação na armadura (‰)";
    }
}

ResultadoMomentoCurvatura CurvaMomentoCurvatura(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                                const OpcoesMomentoCurvatura& opcoes)
{
    ResultadoMomentoCurvatura r;
    r.extensao = {0, 1, -1, 1};
    // A force of exactly zero is evaluated as TOLERANCIA, and that replaced value is the one the
    // messages print.
    r.N = N == 0 ? e.parametros.TOLERANCIA : N;
    if (opcoes.variavel < 0 || opcoes.variavel >= NumeroVariaveisMomentoCurvatura(e)) return r;

    const ModoLinhaNeutra modo = Modo(opcoes);
    EspacoAngulo espaco;
    ResultadoAngulo a = AvaliaAnguloFlexao(e, espaco, relatorio, r.N, modo);
    double ang = a.ANGATUAL, MXX = a.MXX, MYY = a.MYY;
    bool TESTE = a.TESTE;
    // The ultimate plane gives KMAX, the top of the curvature march, and the window keeps this
    // state for later single evaluations.
    r.ultimo = UltimoDoPlano(a.deformacao, ang);
    r.MXXUltimo = MXX;
    r.MYYUltimo = MYY;
    if (TESTE || MXX < 0 || !CurvaturaValida(r.ultimo.KMAX)) {
        r.mensagem = "   Não foi possível obter o estado último da seção para a força normal de " +
                     TextoForca(r.N) + "!!!   ";
        return r;
    }

    const int n = e.parametros.NPONTOS;
    r.pontos.reserve(static_cast<std::size_t>(std::max(n, 0)));
    double VARMAX = 0, VARMIN = 0, KH = 0, KL = 0;
    // With the axis parallel to x the previous curvature's plane, its neutral
    // axis kept, starts the next one's search.
    const bool paralela = LinhaNeutraParalela(e, modo);
    // NaN means no strain to start from; it stays NaN through the scaling below.
    double DEFCAnterior = std::numeric_limits<double>::quiet_NaN(), KAnterior = 0;
    // The curve keeps the face of its last point found: its angle and
    // curvature guide the next search.
    double angAnterior = std::numeric_limits<double>::quiet_NaN(), kAnterior = angAnterior;
    for (int j = 1; j <= n; ++j) {
        const Cronometro cronometro;
        // The factor 0.99 keeps the last point just below KMAX: with NPONTOS = 10, K runs from
        // 0.099·KMAX to 0.99·KMAX.
        const double K = j * 0.99 * r.ultimo.KMAX / n;
        relatorio.Escreve("     " + std::to_string(j) + ") Curvatura: " + TextoCurvatura(K));
        relatorio.ProcessaEventos();
        // The previous centroid strain scaled by the curvature ratio: at twice the previous K the
        // search starts from twice its DEFC.
        const double inicio = KAnterior > 0 ? DEFCAnterior * K / KAnterior : DEFCAnterior;
        a = AvaliaAnguloEquilibrio(e, espaco, relatorio, r.N, K, r.ultimo, modo, inicio, angAnterior, kAnterior);
        // Only a successful point moves the angle guide, so after a failed curvature the next
        // search is still guided by the last good one.
        if (!a.TESTE) {
            angAnterior = a.ANGATUAL;
            kAnterior = K;
        }
        // A strain start is kept only in parallel mode at angle zero; any other outcome resets it
        // so a stale value never carries over.
        DEFCAnterior =
            paralela && !a.TESTE && a.ANGATUAL == 0 ? a.deformacao.DEFC : std::numeric_limits<double>::quiet_NaN();
        KAnterior = K;
        ang = a.ANGATUAL;
        MXX = a.MXX;
        MYY = a.MYY;
        TESTE = a.TESTE;
        const std::optional<double> lido =
            ValorVariavelMomentoCurvatura(e.modelo, a.deformacao, opcoes.variavel, MXX, MYY, ang);
        if (!TESTE && lido) {
            const double valor = *lido;
            const double teta = ang * GRAU;
            // The curvature vector stands perpendicular to the neutral axis: angle 0 puts all of
            // K·POR_KM on ky, and 90° puts −K·POR_KM on kx.
            const PontoMomentoCurvatura p{-std::sin(teta) * K * POR_KM, std::cos(teta) * K * POR_KM, valor};
            if (r.pontos.empty()) VARMAX = VARMIN = valor;
            VARMAX = std::max(VARMAX, valor);
            VARMIN = std::min(VARMIN, valor);
            // KH and KL start at 0, so the x range always includes the origin.
            KH = std::max({KH, p.kx, p.ky});
            KL = std::min({KL, p.kx, p.ky});
            r.pontos.push_back(p);
        }
        LinhaSeparadora(relatorio, cronometro);
    }
    // A diagram without a single point is a failure, not an empty chart.
    if (r.pontos.empty()) {
        r.mensagem = "   Não foi possível calcular o diagrama momento-curvatura para a força normal de " +
                     TextoForca(r.N) + "!!!   ";
        return r;
    }
    r.sucesso = true;
    // The y range always reaches zero, so a curve of positive values rises from the axis.
    VARMIN = std::min(VARMIN, 0.0);
    r.extensao.xmin = 1.05 * KL;
    r.extensao.xmax = 1.05 * KH;
    // All values zero would give a range of zero height, so the fixed −1…1 is used instead.
    if (VARMAX == 0 && VARMIN == 0) {
        r.extensao.ymin = -1;
        r.extensao.ymax = 1;
    } else {
        // A 5% margin on each side: values from 0 to 100 give −5…105.
        r.extensao.ymin = VARMIN - 0.05 * (VARMAX - VARMIN);
        r.extensao.ymax = VARMAX + 0.05 * (VARMAX - VARMIN);
    }
    return r;
}

ConferenciaCurvatura ConfereCurvatura(double Kkm, const EstadoUltimo& ultimo, int NPONTOS, double N)
{
    ConferenciaCurvatura c;
    if (!CurvaturaValida(ultimo.KMAX)) {
        c.mensagem =
            "   Não há curvatura máxima válida da seção para a força normal de " + TextoForca(N) + "!!!   ";
        return c;
    }
    c.avaliar = true;
    c.Kkm = Kkm;
    // Rounded down so that the corrected value, read back from its text, does not pass KMAX.
    const double maxima = ArredondaParaBaixo(ultimo.KMAX * POR_KM, 5);
    if (!(Kkm > 0)) {
        c.mensagem = TEXTO_CURVATURA_NAO_POSITIVA;
        // For NPONTOS = 9 this is a tenth of KMAX. Rounding to 5 decimals may round up, so the
        // result is capped at maxima.
        c.Kkm = std::min(Arredonda(ultimo.KMAX / (std::max(NPONTOS, 0) + 1) * POR_KM, 5), maxima);
    } else if (Kkm / POR_KM > ultimo.KMAX) {
        c.mensagem = TEXTO_CURVATURA_ACIMA_MAXIMA;
        c.Kkm = maxima;
    }
    return c;
}

ResultadoCurvatura AvaliaCurvatura(const EstadoAnalise& e, RelatorioProcessamento& relatorio, double N,
                                   const EstadoUltimo& ultimo, double Kkm, const OpcoesMomentoCurvatura& opcoes)
{
    ResultadoCurvatura r;
    const ConferenciaCurvatura c = ConfereCurvatura(Kkm, ultimo, e.parametros.NPONTOS, N);
    r.mensagem = c.mensagem;
    if (!c.avaliar) return r;
    r.avaliado = true;
    r.Kkm = c.Kkm;
    // The text of the edit turned back into a curvature may lie an ulp above.
    const double K = std::min(c.Kkm / POR_KM, ultimo.KMAX);

    const Cronometro cronometro;
    relatorio.Escreve("     Início do Processamento da Curvatura: " + TextoCurvatura(K));
    relatorio.ProcessaEventos();

    EspacoAngulo espaco;
    const ResultadoAngulo a = AvaliaAnguloEquilibrio(e, espaco, relatorio, N, K, ultimo, Modo(opcoes));
    const EstadoDeformacao& d = a.deformacao;
    const double ang = a.ANGATUAL, MXX = a.MXX, MYY = a.MYY;
    const bool TESTE = a.TESTE;
    if (!TESTE) {
        r.sucesso = true;
        r.MXX = MXX;
        r.MYY = MYY;
        r.ANGATUAL = ang;
        // The resultant moment is the hypotenuse of the two components.
        r.painel = Painel(d, MXX, MYY, std::hypot(MXX, MYY), ang);
        r.estado = d;
        r.armaduras = AvaliaArmaduras(e, d);
        r.secao = SecaoDoModelo(e.modelo);
        const double teta = ang * GRAU;
        // Same mapping as the diagram's points, so the markers stand on the line the curve took at
        // this angle.
        r.marcadorKx = -std::sin(teta) * K * POR_KM;
        r.marcadorKy = std::cos(teta) * K * POR_KM;
        r.perfis = TensaoDeformacao(e, d, ang);
    }
    // The closing line is written whether or not equilibrium was found.
    relatorio.Escreve("     Fim do Processamento da Curvatura: " + TextoCurvatura(K) + "(" +
                      std::to_string(cronometro.Milissegundos()) + " ms)");
    relatorio.ProcessaEventos();
    return r;
}

} // namespace kodravin

// "mxmy" and "mk": the Mx-My curve and the moment-curvature diagram for one
// normal force as their windows compute them, and the text "Exportar" writes.
#include "Lote.h"

#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/Exportacao.h"
#include "motor/Biblioteca.h"

namespace kodravin::lote {

namespace {

// The force as the windows' edit reads it; 0 is the tolerance of the preparation.
double Normal(const Argumentos& a) { return a.Real("normal", 0); }

// 0 for a diagram with points; 1 with the analysis's message when it failed,
// or with AVISO_SEM_PONTOS when it ended without a point.
int Conclusao(Contexto& c, bool sucesso, bool vazio, const std::string& mensagem)
{
    if (sucesso && !vazio) return 0;
    c.relatorio.EscreveAviso(!sucesso && !mensagem.empty() ? Apara(mensagem) : AVISO_SEM_PONTOS);
    return 1;
}

int Imprime(Contexto& c, const TextoExportacao& t)
{
    c.saida << t.texto;
    if (t.omitidos > 0)
        c.relatorio.Escreve("     Exportação: " + std::to_string(t.omitidos) +
                            " ponto(s) com valor não finito ficaram fora do arquivo.");
    return 0;
}

} // namespace

int ComandoMxMy(Contexto& c)
{
    const double N = Normal(c.argumentos);
    OpcoesMxMy opcoes;
    opcoes.refinamento = c.argumentos.Booleano("pmaxmc", false);

    const Cronometro cronometro = InicioDiagrama(c.relatorio, NOME_DIAGRAMA_MXMY);
    const ResultadoCurvaMxMy r = CurvaMxMy(c.estado, c.relatorio, N, opcoes);
    FimDiagrama(c.relatorio, NOME_DIAGRAMA_MXMY, cronometro);
    Imprime(c, ExportacaoDiagrama("Momento Fletor em X (kNm)", "Momento Fletor em Y (kNm)", r.pontos));
    return Conclusao(c, r.sucesso, r.pontos.empty(), r.mensagem);
}

int ComandoMK(Contexto& c)
{
    const double N = Normal(c.argumentos);
    const int itens = NumeroVariaveisMomentoCurvatura(c.estado);
    OpcoesMomentoCurvatura opcoes;
    opcoes.variavel = c.argumentos.Inteiro("variavel", 0);
    if (opcoes.variavel < 0 || opcoes.variavel >= itens)
        throw ErroArgumento("valor inválido para variavel: " + std::to_string(opcoes.variavel) + " (aceitos: 0 a " +
                            std::to_string(itens - 1) + ")");
    opcoes.linhaNeutraFixa = c.argumentos.Booleano("linhaneutra", false);

    const Cronometro cronometro = InicioDiagrama(c.relatorio, NOME_DIAGRAMA_MOMENTO_CURVATURA);
    const ResultadoMomentoCurvatura r = CurvaMomentoCurvatura(c.estado, c.relatorio, N, opcoes);
    FimDiagrama(c.relatorio, NOME_DIAGRAMA_MOMENTO_CURVATURA, cronometro);
    std::vector<PontoXY> kx, ky;
    for (const auto& p : r.pontos) {
        kx.push_back({p.kx, p.valor});
        ky.push_back({p.ky, p.valor});
    }
    Imprime(c, ExportacaoMomentoCurvatura(TITULO_CURVATURA, TituloVariavelMomentoCurvatura(opcoes.variavel), kx, ky));
    return Conclusao(c, r.sucesso, r.pontos.empty(), r.mensagem);
}

} // namespace kodravin::lote

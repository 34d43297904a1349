// "mn": the moment-normal diagram as its window computes it on show, then the
// window's single point at the tolerance, and the text that "Exportar" writes.
#include "Lote.h"

#include "calculos/DiagramaMN.h"
#include "calculos/Exportacao.h"
#include "motor/Biblioteca.h"

namespace kodravin::lote {

int ComandoMN(Contexto& c)
{
    const int itens = static_cast<int>(ItensVariavel(c.estado).size());
    OpcoesDiagrama opcoes;
    opcoes.variavel = c.argumentos.Inteiro("variavel", VAR_MX);
    if (opcoes.variavel < 0 || opcoes.variavel >= itens)
        throw ErroArgumento("valor inválido para variavel: " + std::to_string(opcoes.variavel) + " (aceitos: 0 a " +
                            std::to_string(itens - 1) + ")");
    opcoes.linhaNeutra = c.argumentos.Booleano("linhaneutra", false);
    const bool pmaxmc = c.argumentos.Booleano("pmaxmc", false);
    opcoes.refinamento = [pmaxmc] { return pmaxmc; };

    const ResultadoDiagrama r = ProcessaDiagramaMN(c.estado, c.relatorio, opcoes);
    const ResultadoPontoMN ponto = PontoMomentoNormal(c.estado, c.relatorio, c.estado.parametros.TOLERANCIA, opcoes);
    if (!ponto.sucesso) c.relatorio.EscreveAviso(Apara(AvisoFalhaNormal(ponto.N)));

    const TextoExportacao t = ExportacaoDiagrama(TITULO_NORMAL, TituloVariavel(opcoes.variavel), r.pontos);
    c.saida << t.texto;
    if (t.omitidos > 0)
        c.relatorio.Escreve("     Exportação: " + std::to_string(t.omitidos) +
                            " ponto(s) com valor não finito ficaram fora do arquivo.");
    // A diagram without a point is no result, whatever the single point gave.
    if (!r.pontos.empty()) return 0;
    c.relatorio.EscreveAviso(AVISO_SEM_PONTOS);
    return 1;
}

} // namespace kodravin::lote

#include "ServicoMxMy.h"

namespace kodravin {

ServicoCurvaInteracao ServicoMxMy(const OpcoesMxMy& opcoes)
{
    return [opcoes](const EstadoAnalise& estado, double N, RelatorioProcessamento& relatorio) {
        EstadoAnalise copia = estado;
        const ResultadoCurvaMxMy r = CurvaMxMy(copia, relatorio, N, opcoes);
        CurvaInteracao curva;
        curva.obtida = r.sucesso && !r.pontos.empty();
        curva.pontos = r.pontos;
        curva.mensagem = r.mensagem;
        return curva;
    };
}

} // namespace kodravin

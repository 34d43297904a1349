#include "ServicoMxMy.h"

namespace kodravin {

ServicoCurvaInteracao ServicoMxMy(const OpcoesMxMy& opcoes)
{
    return [opcoes](const EstadoAnalise& estado, double N, RelatorioProcessamento& relatorio) {
        const ResultadoCurvaMxMy r = CurvaMxMy(estado, relatorio, N, opcoes);
        CurvaInteracao curva;
        // The methods read their resistances off the closed curve: a curve
        // with a direction left out is not obtained.
        curva.obtida = r.sucesso && r.semPonto.empty();
        curva.pontos = r.pontos;
        curva.mensagem = r.mensagem;
        return curva;
    };
}

} // namespace kodravin

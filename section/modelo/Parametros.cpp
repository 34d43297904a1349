/*
 * Reads the calculation parameters from their texts into a copy and commits them only when every
 * check passes. On the first refusal, aviso gets the message and parametros stays as it was. With
 * soTolerancia, only the tolerance is read and checked.
 */
#include "Parametros.h"

#include "Biblioteca.h"

#include <cmath>

namespace kodravin {

bool CopiaParametros(const TextosParametros& textos, ParametrosCalculo& parametros, std::string& aviso,
                     bool soTolerancia)
{
    // The copy keeps fields not read here, such as the counts when soTolerancia is set.
    ParametrosCalculo novo = parametros;
    novo.TOLERANCIA = VERIFICAFORMATO(textos.tolerancia);
    // The negated test also refuses a NaN tolerance.
    if (!(novo.TOLERANCIA > 0 && novo.TOLERANCIA <= MAX_TOLERANCIA)) {
        aviso = "   A tolerância para os cálculos deve ser maior que 0 e no máximo " + FormatoGeral(MAX_TOLERANCIA) +
                ".   ";
        return false;
    }
    if (!soTolerancia) {
        novo.NPONTOS = StrToInt(textos.npontos);
        novo.NPONTOSAUX = StrToInt(textos.npontosaux);
        novo.NITMAX = StrToInt(textos.nitmax);
        const struct {
            int valor, maximo;
            const char* nome;
        } contagens[] = {
            {novo.NPONTOS, MAX_NPONTOS, "O nº de pontos dos diagramas"},
            {novo.NPONTOSAUX, MAX_NPONTOSAUX, "O nº de divisões auxiliares"},
            {novo.NITMAX, MAX_NITMAX, "O nº máx. de iterações"},
        };
        for (const auto& c : contagens) {
            // Each count must lie in 1 … its maximum; checking stops at the first count out of
            // range.
            if (c.valor < 1 || c.valor > c.maximo) {
                aviso = std::string("   ") + c.nome + " deve ser um inteiro de 1 a " + std::to_string(c.maximo) +
                        ".   ";
                return false;
            }
        }
    }
    parametros = novo;
    return true;
}

} // namespace kodravin

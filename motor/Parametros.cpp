/*
 * Converts the settings texts into a copy of ParametrosCalculo and checks the ranges, writing the
 * copy back only when every check passes. Converte wraps each conversion so that a failed read
 * raises ErroConversao with the setting's label in front. An out-of-range value instead returns
 * false and sets aviso.
 */
#include "Parametros.h"

#include "Biblioteca.h"

#include <cmath>

namespace kodravin {

namespace {

// A setting's text converted; a text that is no number is refused naming the
// setting as the settings window labels it.
template <typename F>
auto Converte(const char* nome, const std::string& texto, F converte)
{
    try {
        return converte(texto);
    } catch (const ErroConversao& e) {
        throw ErroConversao(std::string(nome) + ": " + e.what());
    }
}

double Real(const std::string& t) { return VERIFICAFORMATO(t); }
int Inteiro(const std::string& t) { return StrToInt(t); }

} // namespace

bool CopiaParametros(const TextosParametros& textos, ParametrosCalculo& parametros, std::string& aviso,
                     bool soTolerancia)
{
    // Working on a copy means a refused value, or an ErroConversao thrown midway, leaves
    // parametros untouched.
    ParametrosCalculo novo = parametros;
    novo.TOLERANCIA = Converte("Tolerância para os cálculos", textos.tolerancia, Real);
    if (!(novo.TOLERANCIA > 0 && novo.TOLERANCIA <= MAX_TOLERANCIA)) {
        aviso = "   A tolerância para os cálculos deve ser maior que 0 e no máximo " + FormatoGeral(MAX_TOLERANCIA) +
                ".   ";
        return false;
    }
    // With soTolerancia only the tolerance is converted and checked; the three counts keep their
    // current values.
    if (!soTolerancia) {
        novo.NPONTOS = Converte("Nº de pontos dos diagramas", textos.npontos, Inteiro);
        novo.NPONTOSAUX = Converte("Nº de divisões auxiliares", textos.npontosaux, Inteiro);
        novo.NITMAX = Converte("Nº máx. de iterações", textos.nitmax, Inteiro);
        const struct {
            int valor, maximo;
            const char* nome;
        } contagens[] = {
            {novo.NPONTOS, MAX_NPONTOS, "O nº de pontos dos diagramas"},
            {novo.NPONTOSAUX, MAX_NPONTOSAUX, "O nº de divisões auxiliares"},
            {novo.NITMAX, MAX_NITMAX, "O nº máx. de iterações"},
        };
        // Counts are checked in table order, and the first one outside 1 … maximo sets the
        // warning.
        for (const auto& c : contagens) {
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

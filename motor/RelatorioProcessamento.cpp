/*
 * Numbers log lines, raises the convergence warning and times runs. Escreve takes the line count
 * before the append, so the number it returns is the index of the line just written, which
 * AvisoEquilibrio quotes in the warnings.
 */
#include "RelatorioProcessamento.h"

#include <ctime>

namespace kodravin {

int RelatorioProcessamento::Escreve(const std::string& texto)
{
    // With 3 lines already held, the new line begins with "3" and 3 is returned.
    const int numero = Linhas();
    Acrescenta(std::to_string(numero) + texto);
    return numero;
}

void AvisoEquilibrio(RelatorioProcessamento& relatorio, const std::string& textoRelatorio,
                     const std::string& textoAviso, bool& TESTE)
{
    const int numero = relatorio.Escreve(textoRelatorio);
    relatorio.EscreveAviso(textoAviso);
    relatorio.EscreveAviso("Linha " + std::to_string(numero) + " do Relatório de Processamento");
    relatorio.EscreveAviso(std::string(58, '-'));
    TESTE = true;
}

long long Cronometro::Milissegundos() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio_)
        .count();
}

std::string HoraDoDia()
{
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct rather than shared static storage.
    localtime_r(&agora, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    return buf;
}

} // namespace kodravin

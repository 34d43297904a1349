// The processing log and its warnings, seen from the computation. The report
// window implements it on its two memos; the headless runner on its streams.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kodravin {

class RelatorioProcessamento {
public:
    virtual ~RelatorioProcessamento() = default;

    // Appends one line: the number of lines the log holds before the append,
    // then the text. Returns that number.
    int Escreve(const std::string& texto);
    // Appends one line to the warnings.
    virtual void EscreveAviso(const std::string& linha) = 0;
    // Lets pending events run (the window repaints during long runs).
    virtual void ProcessaEventos() {}

protected:
    virtual int Linhas() const = 0;
    virtual void Acrescenta(const std::string& linha) = 0;
};

// A log held in memory: tests and the headless runner.
class RelatorioMemoria : public RelatorioProcessamento {
public:
    std::vector<std::string> linhas;
    std::vector<std::string> avisos;
    void EscreveAviso(const std::string& linha) override { avisos.push_back(linha); }

protected:
    int Linhas() const override { return static_cast<int>(linhas.size()); }
    void Acrescenta(const std::string& linha) override { linhas.push_back(linha); }
};

// The warning that an iteration did not converge: the log text in the log,
// then in the warnings the warning text, "Linha " + the line number + " do
// Relatório de Processamento" and a line of 58 dashes. Sets TESTE.
void AvisoEquilibrio(RelatorioProcessamento& relatorio, const std::string& textoRelatorio,
                     const std::string& textoAviso, bool& TESTE);

// Elapsed milliseconds of a run, from a monotonic clock.
class Cronometro {
public:
    Cronometro() : inicio_(std::chrono::steady_clock::now()) {}
    long long Milissegundos() const;

private:
    std::chrono::steady_clock::time_point inicio_;
};

// The wall-clock time of day as "HH:mm:ss".
std::string HoraDoDia();

} // namespace kodravin

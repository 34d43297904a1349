// The analysis windows as a user drives them, offscreen: each diagram button
// pressed on the 20 × 50 column and on a 3 m × 3 m pier, the first press of a
// program just opened and a later one, beside the engine's time for the same
// work (the headless runner in this process: opening, preparation, the
// analysis and its export text). And 200 moment-normal presses without
// restarting, which cost each what the first does.
//
//   build-rel/bench/bench_janelas [--benchmark_filter=...]
#include "app/Aplicacao.h"
#include "comum/Avisos.h"
#include "comum/MapaProjeto.h"
#include "app/Janelas.h"
#include "lote/Lote.h"
#include "app/Programa.h"
#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Arquivos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using kodravin::DadosProjeto;

struct Secao {
    const char* nome;
    DadosProjeto (*projeto)();
    const char* normal;  // kN of the moment-curvature diagram, inside the section's range
};

const Secao SECOES[] = {
    {"Pilar20x50", kodravin::teste::ProjetoPilar20x50, "500"},
    {"Pilar300x300", kodravin::teste::ProjetoPilar300x300, "50000"},
};

enum class Analise { MN, MxMy, MK, Geral, PilarPadrao };

const struct {
    Analise analise;
    const char* nome;
} ANALISES[] = {
    {Analise::MN, "MomentoNormal"},
    {Analise::MxMy, "MxMy"},
    {Analise::MK, "MomentoCurvatura"},
    {Analise::Geral, "MetodoGeral"},
    {Analise::PilarPadrao, "PilarPadrao"},
};

// The resident size of the process, in MB.
double MemoriaMB()
{
    long paginas = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A program just started, the section loaded as "Abrir" loads it.
class Sessao {
public:
    explicit Sessao(const Secao& secao) : secao_(secao)
    {
        programa.CriaJanelas();
        programa.Form1->AbreDados(secao.projeto(), QString(secao.nome) + ".KODR");
        QCoreApplication::processEvents();
    }

    // One press of the analysis's button, until the windows have repainted.
    // The stability methods open their window first, the way a user reaches them.
    void Pressiona(Analise a)
    {
        switch (a) {
        case Analise::MN: Clica(programa.Form1->btMomentoNormal); break;
        case Analise::MxMy: Clica(programa.Form1->btMomentoXMomentoY); break;
        case Analise::MK:
            programa.Form11->txtNormal->setText(secao_.normal);
            Clica(programa.Form1->btMomentoCurvatura);
            break;
        case Analise::Geral:
        case Analise::PilarPadrao:
            if (!programa.Form12->isVisible()) Clica(programa.Form1->btEstabilidadeLocal);
            Clica(a == Analise::Geral ? programa.Form12->btMetodoGeral : programa.Form12->btMetodoPilarPadrao);
            break;
        }
        QCoreApplication::processEvents();
    }

    Programa programa;

private:
    static void Clica(QPushButton* botao)
    {
        if (!botao->isEnabled()) throw std::logic_error(botao->objectName().toStdString() + " desabilitado");
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    const Secao& secao_;
};

void Pressiona(benchmark::State& s, Sessao& sessao, Analise a)
{
    try {
        sessao.Pressiona(a);
    } catch (const std::exception& e) {
        s.SkipWithError(e.what());
    }
}

// The first press of each iteration's freshly started program; the start is not timed.
void JanelaPrimeira(benchmark::State& s, const Secao& secao, Analise a)
{
    double antes = 0, depois = 0;
    int n = 0;
    for (auto _ : s) {
        s.PauseTiming();
        auto sessao = std::make_unique<Sessao>(secao);
        const double m0 = MemoriaMB();
        s.ResumeTiming();
        Pressiona(s, *sessao, a);
        s.PauseTiming();
        antes += m0;
        depois += MemoriaMB();
        ++n;
        sessao.reset();
        s.ResumeTiming();
    }
    s.counters["MB_antes"] = antes / n;
    s.counters["MB_depois"] = depois / n;
}

// A later press: the program has run the same analysis once already.
void JanelaSeguinte(benchmark::State& s, const Secao& secao, Analise a)
{
    Sessao sessao(secao);
    Pressiona(s, sessao, a);
    const double m0 = MemoriaMB();
    for (auto _ : s) Pressiona(s, sessao, a);
    s.counters["MB_antes"] = m0;
    s.counters["MB_depois"] = MemoriaMB();
}

// The runner's subcommand and keys for the same work as the window's button.
std::vector<std::string> ArgumentosLote(const std::string& caminho, const Secao& secao, Analise a)
{
    switch (a) {
    case Analise::MN: return {"kodravin-lote", caminho, "mn"};
    case Analise::MxMy: return {"kodravin-lote", caminho, "mxmy"};
    case Analise::MK: return {"kodravin-lote", caminho, "mk", std::string("normal=") + secao.normal};
    case Analise::Geral: return {"kodravin-lote", caminho, "geral"};
    case Analise::PilarPadrao: return {"kodravin-lote", caminho, "pilarpadrao"};
    }
    return {};
}

void Motor(benchmark::State& s, const Secao& secao, Analise a)
{
    const kodravin::teste::ArquivoTemporario arquivo(std::string("bench-") + secao.nome + ".KODR");
    kodravin::GravaArquivoAtomico(arquivo.Caminho(), kodravin::EscreveProjeto(secao.projeto()));
    const std::vector<std::string> argumentos = ArgumentosLote(arquivo.Caminho(), secao, a);
    for (auto _ : s) {
        std::ostringstream saida, erros;
        const int status = kodravin::lote::ExecutaLote(argumentos, saida, erros);
        benchmark::DoNotOptimize(saida.str().data());
        if (status == 2) s.SkipWithError(erros.str().c_str());
    }
}

// 200 presses of "Diagrama Momento x Normal" in one program, each timed: the
// mean of the first ten and of the last ten, and the last over the first.
void JanelaMN200(benchmark::State& s, const Secao& secao)
{
    Sessao sessao(secao);
    for (auto _ : s) {
        std::vector<double> ms;
        for (int i = 0; i < 200; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            Pressiona(s, sessao, Analise::MN);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        double primeiras = 0, ultimas = 0;
        for (int i = 0; i < 10; ++i) {
            primeiras += ms[i] / 10;
            ultimas += ms[ms.size() - 1 - i] / 10;
        }
        s.counters["ms_1"] = ms.front();
        s.counters["ms_1a10"] = primeiras;
        s.counters["ms_191a200"] = ultimas;
        s.counters["razao"] = ultimas / primeiras;
    }
}

void Registra()
{
    for (const Secao& secao : SECOES)
        for (const auto& [analise, nome] : ANALISES) {
            const std::string sufixo = std::string(nome) + "/" + secao.nome;
            benchmark::RegisterBenchmark(("BM_JanelaPrimeira/" + sufixo).c_str(),
                                         [&secao, a = analise](benchmark::State& s) { JanelaPrimeira(s, secao, a); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("BM_JanelaSeguinte/" + sufixo).c_str(),
                                         [&secao, a = analise](benchmark::State& s) { JanelaSeguinte(s, secao, a); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("BM_Motor/" + sufixo).c_str(),
                                         [&secao, a = analise](benchmark::State& s) { Motor(s, secao, a); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    for (const Secao& secao : SECOES)
        benchmark::RegisterBenchmark((std::string("BM_JanelaMN200/") + secao.nome).c_str(),
                                     [&secao](benchmark::State& s) { JanelaMN200(s, secao); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Warnings and errors are dropped, never shown in a dialog that waits for a click.
    Mensagens::MostraErro = [](const QString&) {};
    Mensagens::MostraAviso = [](const QString&, const QString&) {};
    Registra();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

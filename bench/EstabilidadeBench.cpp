// The two local-stability methods of a pinned 20 × 50 column, 3 m long, with
// the interaction curve of the Mx-My computation.
#include "analyses/modelo/Estabilidade.h"
#include "analyses/modelo/ServicoMxMy.h"
#include "SecoesBench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kodravin;

DadosPilar Pilar()
{
    DadosPilar d;
    d.Normal = 800;
    d.L = 300;
    d.Nn = 10;
    d.NIncr = 10;
    return d;
}

void BM_MetodoGeral(benchmark::State& s)
{
    EstadoAnalise e = teste::Pilar20x50();
    bench::Prepara(e);
    const DadosPilar d = Pilar();
    const ServicoCurvaInteracao curva = ServicoMxMy({});
    for (auto _ : s) {
        bench::RelatorioNulo relatorio;
        const ResultadoMetodoGeral r = MetodoGeral(e, d, relatorio, curva);
        if (!r.concluido) s.SkipWithError("o método geral não concluiu");
        benchmark::DoNotOptimize(r.relatorio.data());
    }
}
BENCHMARK(BM_MetodoGeral)->Unit(benchmark::kMillisecond);

void BM_MetodoPilarPadrao(benchmark::State& s)
{
    EstadoAnalise e = teste::Pilar20x50();
    bench::Prepara(e);
    const DadosPilar d = Pilar();
    const ServicoCurvaInteracao curva = ServicoMxMy({});
    for (auto _ : s) {
        bench::RelatorioNulo relatorio;
        const ResultadoPilarPadrao r = MetodoPilarPadrao(e, d, relatorio, curva);
        if (!r.concluido) s.SkipWithError("o método do pilar-padrão não concluiu");
        benchmark::DoNotOptimize(r.relatorio.data());
    }
}
BENCHMARK(BM_MetodoPilarPadrao)->Unit(benchmark::kMillisecond);

} // namespace

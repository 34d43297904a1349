// The moment-normal diagram at the settings' defaults (21 points), and how
// its cost grows with the vertices of the polygon and the number of bars.
#include "calculos/DiagramaMN.h"
#include "SecoesBench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kodravin;

void Diagrama(benchmark::State& s, const EstadoAnalise& modelo, std::size_t pontos = 21)
{
    const OpcoesDiagrama opcoes;
    for (auto _ : s) {
        EstadoAnalise e = modelo;
        bench::RelatorioNulo relatorio;
        const ResultadoDiagrama r = MomentoNormal(e, relatorio, opcoes);
        benchmark::DoNotOptimize(r.pontos.data());
        if (r.pontos.size() != pontos) s.SkipWithError("o diagrama não tem os pontos de sempre");
    }
}

void BM_Retangulo20x50Com8Barras(benchmark::State& s)
{
    EstadoAnalise e = teste::Pilar20x50();
    bench::Prepara(e);
    Diagrama(s, e);
}
BENCHMARK(BM_Retangulo20x50Com8Barras)->Unit(benchmark::kMillisecond);

void BM_Circulo72LadosCom12Barras(benchmark::State& s) { Diagrama(s, bench::Circular(72, 12)); }
BENCHMARK(BM_Circulo72LadosCom12Barras)->Unit(benchmark::kMillisecond);

void BM_SecaoIProtendida(benchmark::State& s) { Diagrama(s, bench::SecaoIProtendida()); }
BENCHMARK(BM_SecaoIProtendida)->Unit(benchmark::kMillisecond);

// Two points of the L, at both ends of the range, find no neutral-axis angle.
void BM_SecaoL(benchmark::State& s) { Diagrama(s, bench::SecaoL(), 19); }
BENCHMARK(BM_SecaoL)->Unit(benchmark::kMillisecond);

// Polygons of 4 to 1024 vertices of one area, with 8 bars.
void BM_PoligonoAreaIgual(benchmark::State& s)
{
    Diagrama(s, bench::PoligonoAreaIgual(static_cast<int>(s.range(0))));
}
BENCHMARK(BM_PoligonoAreaIgual)->ArgName("vertices")->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_Escala(benchmark::State& s)
{
    Diagrama(s, bench::Circular(static_cast<int>(s.range(0)), static_cast<int>(s.range(1))));
    s.counters["vertices"] = static_cast<double>(s.range(0));
    s.counters["barras"] = static_cast<double>(s.range(1));
}
BENCHMARK(BM_Escala)
    ->ArgsProduct({{4, 16, 64, 256, 1024}, {4, 16, 64, 256}})
    ->ArgNames({"vertices", "barras"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

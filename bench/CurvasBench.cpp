// The Mx-My curve and the moment-curvature diagram at the settings' defaults
// (21 directions, 20 curvatures) for the sections of the moment-normal ones.
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "SecoesBench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kodravin;

constexpr double NORMAL = 300; // kN of compression: every section here carries it

// Each iteration copies the prepared model, so every run starts from the same state, and writes to
// a report that keeps nothing; the N500 variants pass 500 in place of NORMAL.
void MxMy(benchmark::State& s, const EstadoAnalise& modelo, bool refinamento, double normal = NORMAL)
{
    OpcoesMxMy opcoes;
    opcoes.refinamento = refinamento;
    for (auto _ : s) {
        EstadoAnalise e = modelo;
        bench::RelatorioNulo relatorio;
        const ResultadoCurvaMxMy r = CurvaMxMy(e, relatorio, normal, opcoes);
        // Keeps the points from being optimised away.
        benchmark::DoNotOptimize(r.pontos.data());
        // A curve of another length reports an error instead of timing a partial computation; 21
        // is the default count of directions.
        if (!r.sucesso || r.pontos.size() != 21) s.SkipWithError("a curva Mx-My não tem 21 pontos");
    }
}

void MomentoCurvatura(benchmark::State& s, const EstadoAnalise& modelo, double normal = NORMAL)
{
    // The default options give 20 curvatures.
    const OpcoesMomentoCurvatura opcoes;
    for (auto _ : s) {
        EstadoAnalise e = modelo;
        bench::RelatorioNulo relatorio;
        const ResultadoMomentoCurvatura r = CurvaMomentoCurvatura(e, relatorio, normal, opcoes);
        benchmark::DoNotOptimize(r.pontos.data());
        // The same check, for the diagram's 20 points.
        if (!r.sucesso || r.pontos.size() != 20) s.SkipWithError("o diagrama não tem 20 pontos");
    }
}

// Called once per benchmark, outside the timed loop; Prepara throws on a degenerate section.
EstadoAnalise Retangulo()
{
    EstadoAnalise e = teste::Pilar20x50();
    bench::Prepara(e);
    return e;
}

void BM_MxMyRetangulo20x50(benchmark::State& s) { MxMy(s, Retangulo(), false); }
BENCHMARK(BM_MxMyRetangulo20x50)->Unit(benchmark::kMillisecond);

// The same section with refinamento set, to time its cost against the run above.
void BM_MxMyRetangulo20x50Refinado(benchmark::State& s) { MxMy(s, Retangulo(), true); }
BENCHMARK(BM_MxMyRetangulo20x50Refinado)->Unit(benchmark::kMillisecond);

void BM_MxMyRetangulo20x50N500(benchmark::State& s) { MxMy(s, Retangulo(), false, 500); }
BENCHMARK(BM_MxMyRetangulo20x50N500)->Unit(benchmark::kMillisecond);

// The L's inclined principal axes make the neutral-axis angle a search.
void BM_MxMySecaoLN500(benchmark::State& s) { MxMy(s, bench::SecaoL(), false, 500); }
BENCHMARK(BM_MxMySecaoLN500)->Unit(benchmark::kMillisecond);

// A 72-vertex polygon of radius 25 with 12 bars of 1 cm² each on radius 20, since Circular spreads
// 12 cm² over the bars.
void BM_MxMyCirculo72Lados(benchmark::State& s) { MxMy(s, bench::Circular(72, 12), false); }
BENCHMARK(BM_MxMyCirculo72Lados)->Unit(benchmark::kMillisecond);

void BM_MxMySecaoIProtendida(benchmark::State& s) { MxMy(s, bench::SecaoIProtendida(), false); }
BENCHMARK(BM_MxMySecaoIProtendida)->Unit(benchmark::kMillisecond);

void BM_MomentoCurvaturaRetangulo20x50(benchmark::State& s) { MomentoCurvatura(s, Retangulo()); }
BENCHMARK(BM_MomentoCurvaturaRetangulo20x50)->Unit(benchmark::kMillisecond);

void BM_MomentoCurvaturaRetangulo20x50N500(benchmark::State& s) { MomentoCurvatura(s, Retangulo(), 500); }
BENCHMARK(BM_MomentoCurvaturaRetangulo20x50N500)->Unit(benchmark::kMillisecond);

void BM_MomentoCurvaturaSecaoLN500(benchmark::State& s) { MomentoCurvatura(s, bench::SecaoL(), 500); }
BENCHMARK(BM_MomentoCurvaturaSecaoLN500)->Unit(benchmark::kMillisecond);

void BM_MomentoCurvaturaCirculo72Lados(benchmark::State& s) { MomentoCurvatura(s, bench::Circular(72, 12)); }
BENCHMARK(BM_MomentoCurvaturaCirculo72Lados)->Unit(benchmark::kMillisecond);

void BM_MomentoCurvaturaSecaoIProtendida(benchmark::State& s) { MomentoCurvatura(s, bench::SecaoIProtendida()); }
BENCHMARK(BM_MomentoCurvaturaSecaoIProtendida)->Unit(benchmark::kMillisecond);

} // namespace

// The runner as a whole process, as a user or a script starts it: loading,
// preparing the project, the M-N diagram of the 20 × 50 column and the export.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_LoteMNProcesso(benchmark::State& s)
{
    const std::string comando = std::string("'") + KODRAVIN_LOTE + "' '" + KODRAVIN_CORPUS +
                                "/retangulo20x50.KODR' mn > /dev/null 2>&1";
    for (auto _ : s)
        if (std::system(comando.c_str()) != 0) s.SkipWithError("o kodravin-lote não concluiu");
}
BENCHMARK(BM_LoteMNProcesso)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

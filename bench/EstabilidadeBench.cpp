// The two local-stability methods of a pinned 20 × 50 column, 3 m long, with
// the interaction curve of the Mx-My computation, and the general method of an
// L-section column, whose turned models are never symmetric (the angle
// searches run at every node).
#include "calculos/Estabilidade.h"
#include "calculos/ServicoMxMy.h"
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

void MedeMetodoGeral(benchmark::State& s, const EstadoAnalise& e, const DadosPilar& d)
{
    const ServicoCurvaInteracao curva = ServicoMxMy({});
    for (auto _ : s) {
        bench::RelatorioNulo relatorio;
        const ResultadoMetodoGeral r = MetodoGeral(e, d, relatorio, curva);
        if (!r.concluido) s.SkipWithError("o método geral não concluiu");
        benchmark::DoNotOptimize(r.relatorio.data());
    }
}

void BM_MetodoGeral(benchmark::State& s)
{
    EstadoAnalise e = teste::Pilar20x50();
    bench::Prepara(e);
    MedeMetodoGeral(s, e, Pilar());
}
BENCHMARK(BM_MetodoGeral)->Unit(benchmark::kMillisecond);

// Equal-leg L, legs 15 cm thick and 50 cm long, six bars of 2 cm², N 500 kN,
// end moments 30/−20 kNm about x and 15/25 kNm about y.
void BM_MetodoGeralSecaoL(benchmark::State& s)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 50, 50, 15, 15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    e.modelo.NSEC = 7;
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, x, y);
    bench::Prepara(e);
    DadosPilar d = Pilar();
    d.Normal = 500;
    d.M0x = 30;
    d.Mnx = -20;
    d.M0y = 15;
    d.Mny = 25;
    MedeMetodoGeral(s, e, d);
}
BENCHMARK(BM_MetodoGeralSecaoL)->Unit(benchmark::kMillisecond);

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

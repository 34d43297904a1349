// The hot path of the engine, one trial plane after another, allocates
// nothing: every operator new of this test binary is counted.
#include "SecaoTeste.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"
#include "motor/PreparaProjeto.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> alocacoes{0};

// Out of line, so that the compiler does not pair the library's inlined new
// with this free.
[[gnu::noinline]] void Libera(void* p) noexcept { std::free(p); }
} // namespace

void* operator new(std::size_t n)
{
    ++alocacoes;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Libera(p); }
void operator delete(void* p, std::size_t) noexcept { Libera(p); }

namespace {

using namespace kodravin;

// Allocations of one ultimate search at N, after a first search grew every buffer.
long AlocacoesDeFlexao(EstadoAnalise& e, double N)
{
    RelatorioMemoria relatorio;
    EXPECT_FALSE(Flexao(e, relatorio, N).TESTE);
    const long antes = alocacoes.load();
    EXPECT_FALSE(Flexao(e, relatorio, N).TESTE);
    return alocacoes.load() - antes;
}

TEST(Alocacao, AnUltimateSearchAllocatesNothingPerTrialPlane)
{
    EstadoAnalise e = teste::Pilar20x50();
    ASSERT_EQ(EtapasAnalise(e, RelacaoModulos::Modulos), "");
    // Forces in the stretched family, the domains 2 to 4 and the compressed
    // family: each search tries many planes.
    for (double N : {-400.0, 100.0, 600.0, 1500.0, 2200.0}) EXPECT_EQ(AlocacoesDeFlexao(e, N), 0) << N;
}

} // namespace

// What a single evaluation of each diagram hands its window: the plane it
// found, the bars and tendons of that plane, and the section it was found on
// in the section's own axes, whatever the engine leaves in the state after.
#include "SecaoTeste.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace kodravin;

// CA-50 by hand: fyd = 50/1.15 kN/cm², Es = 21000 kN/cm², tension positive.
double TensaoAco(double eps) { return std::clamp(21000 * eps, -50 / 1.15, 50 / 1.15); }

struct Avaliacao {
    bool sucesso = false;
    double ANGATUAL = 0;
    EstadoDeformacao estado;
    ArmadurasAvaliadas armaduras;
    SecaoAvaliada secao;
};

template <class R> Avaliacao De(const R& r)
{
    return {r.sucesso, r.ANGATUAL, r.estado, r.armaduras, r.secao};
}

TEST(Diagramas, EachSingleEvaluationCarriesItsPlaneAndTheSectionItUsed)
{
    // The 20 × 50 column, 4 + 4 bars of 1.25 cm² entered by their area, the
    // parabola-rectangle law without concrete in tension.
    EstadoAnalise base = teste::Pilar20x50();
    base.leis.compressao = LeiCompressao::ParabolaRetangulo;
    base = teste::Preparada(base);
    const double N = 500;

    const struct {
        const char* nome;
        std::function<Avaliacao(EstadoAnalise&, RelatorioProcessamento&)> avalia;
        double angulo;   // the neutral-axis angle about the section's axes
        bool paraleloX;  // the plane's depths are the section's own
    } casos[] = {
        {"M-N", [&](EstadoAnalise& e, RelatorioProcessamento& r) { return De(PontoMomentoNormal(e, r, N, {})); }, 0,
         true},
        {"Mx-My 90°",
         [&](EstadoAnalise& e, RelatorioProcessamento& r) { return De(AvaliaDirecaoMxMy(e, r, N, "90", {})); }, 90,
         false},
        {"M-k",
         [&](EstadoAnalise& e, RelatorioProcessamento& r) {
             const ResultadoMomentoCurvatura curva = CurvaMomentoCurvatura(e, r, N, {});
             EXPECT_TRUE(curva.sucesso);
             return De(AvaliaCurvatura(e, r, curva.N, curva.ultimo, 0.5 * curva.ultimo.KMAX * POR_KM, {}));
         },
         0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoAnalise e = base;
        RelatorioMemoria relatorio;
        const Avaliacao a = c.avalia(e, relatorio);
        ASSERT_TRUE(a.sucesso);
        EXPECT_NEAR(a.ANGATUAL, c.angulo, 1e-6);

        // The rectangle and the bars in the section's own axes, though the
        // Mx-My direction turned the model by 90° to find its plane.
        const std::vector<std::pair<double, double>> vertices{{0, 0}, {20, 0}, {20, 50}, {0, 50}, {0, 0}};
        ASSERT_EQ(a.secao.poligono.size(), vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_EQ(a.secao.poligono[i].x, vertices[i].first) << i;
            EXPECT_EQ(a.secao.poligono[i].y, vertices[i].second) << i;
        }
        ASSERT_EQ(a.secao.barras.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(a.secao.barras[i].x, 4.0 * (i % 4 + 1)) << i;
            EXPECT_EQ(a.secao.barras[i].y, i < 4 ? 46 : 4) << i;
            EXPECT_EQ(a.secao.barras[i].raio, 0.5) << i; // entered by its area
        }
        EXPECT_TRUE(a.secao.cabos.empty());

        // Each bar's strain lies on the plane found, its stress on the steel law.
        ASSERT_EQ(a.armaduras.DEFS.size(), 8u);
        ASSERT_EQ(a.armaduras.TENSOES.size(), 8u);
        EXPECT_TRUE(a.armaduras.DEFP.empty());
        const EstadoDeformacao& d = a.estado;
        for (std::size_t i = 0; i < 8; ++i) {
            const double eps = a.armaduras.DEFS[i];
            EXPECT_EQ(eps, d.DEFS[i]) << i;
            if (c.paraleloX) {
                const double profundidade = 50 - a.secao.barras[i].y;
                EXPECT_NEAR(eps, d.DEFC * (d.XH - profundidade) / d.XH, 1e-12) << i;
            }
            EXPECT_NEAR(a.armaduras.TENSOES[i], TensaoAco(eps), 1e-9) << i;
        }
    }
}

TEST(Diagramas, TheMomentNormalResultHoldsTheHandWorkedPlane)
{
    EstadoAnalise e = teste::Pilar20x50();
    e.leis.compressao = LeiCompressao::ParabolaRetangulo;
    e = teste::Preparada(e);
    RelatorioMemoria relatorio;
    // Domain 3 at 500 kN, both layers yielding: the rectangular block carries
    // N alone, x = N / (0.809524 · 0.85 · fcd · b) = 16.95 cm; εc = −3.5 ‰.
    const ResultadoPontoMN r = PontoMomentoNormal(e, relatorio, 500, {});
    ASSERT_TRUE(r.sucesso);
    const double x = 500 / (0.809524 * 0.85 * 3.0 / 1.4 * 20);
    EXPECT_NEAR(r.estado.XH, x, 0.002 * x);
    EXPECT_NEAR(r.painel.XH, x, 0.002 * x);
    EXPECT_NEAR(r.estado.DEFC, -0.0035, 1e-9);
    // Both layers yield: the top one shortened, the bottom one stretched.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(r.armaduras.TENSOES[i], i < 4 ? -50 / 1.15 : 50 / 1.15, 1e-9) << i;
}

} // namespace

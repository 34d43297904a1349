// An Mx-My curve whose force leaves some directions without an ultimate plane
// (the curve of N does not surround the origin): the sweep goes on past each
// of them, a direction without a plane shows no point, every point shown lies
// along its direction at the outermost plane, and a failed direction hands
// nothing to the next. The channel is read from its file as the program
// writes it (CRLF), and checked against the independent full-turn reference.
#include "Canal.h"
#include "OraculoResistencia.h"
#include "calculos/CurvaMxMy.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"
#include "motor/PreparaProjeto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kodravin;
namespace o = kodravin::teste::oraculo;

namespace {

EstadoAnalise Canal(bool girado)
{
    EstadoAnalise e;
    DadosProjeto d = LeProjeto(teste::CANAL);
    if (girado) teste::GiraQuarto(d);
    const EscolhasProjeto escolhas;
    EXPECT_EQ(AbreProjeto(e, d, escolhas), "");
    EXPECT_EQ(PreparaAnalise(e, d, escolhas, {"0.00001", "20", "20", "1000"}), "");
    return e;
}

constexpr const char* AVISO = "     ATENÇÃO!!! Não atingiu o equilíbrio para qualquer ângulo!!!";

TEST(CurvaMxMyLacunas, TheSweepGoesOnPastDirectionsWithoutAPlane)
{
    struct Caso {
        bool girado;
        double N;
    };
    // 3600 kN: no plane along 0°, 18° or 36°, nor from 180° on; 1500 kN: a
    // plane along every direction; turned, the gap lies inside the sweep.
    for (const Caso c : {Caso{false, 3600}, Caso{false, 1500}, Caso{true, 3600}}) {
        const double N = c.N;
        SCOPED_TRACE(N);
        SCOPED_TRACE(c.girado);
        const EstadoAnalise antes = Canal(c.girado);
        const o::Secao s = o::DoEstado(antes);
        double tamanho = 0;
        for (std::size_t i = 0; i < s.x.size(); ++i)
            tamanho = std::max(tamanho, std::hypot(s.x[i] - s.xg, s.y[i] - s.yg));
        const o::VoltaUltima volta(s, N);
        EstadoAnalise e = antes;
        RelatorioMemoria rel;
        const ResultadoCurvaMxMy r = CurvaMxMy(e, rel, N, {});
        ASSERT_TRUE(r.sucesso) << r.mensagem;
        EXPECT_TRUE(r.mensagem.empty());

        std::vector<double> semPonto;
        std::vector<std::size_t> quebras;
        std::size_t k = 0; // the next point of the curve
        bool lacuna = false;
        for (int j = 0; j <= 20; ++j) {
            const double alfa = 18.0 * j;
            SCOPED_TRACE(alfa);
            const auto ref = volta.Ao_LongoDe(alfa);
            // The report: under each angle line of a direction without a
            // plane, the search's warning.
            if (j >= 1) {
                std::size_t linha = 0;
                const std::string angulo = ") Ângulo de Giro da Seção: " + FormatoGeral(alfa) + " º   ";
                while (linha < rel.linhas.size() && rel.linhas[linha].find(angulo) == std::string::npos) ++linha;
                ASSERT_LT(linha + 1, rel.linhas.size());
                EXPECT_EQ(rel.linhas[linha + 1].find(AVISO) != std::string::npos, !ref.existe) << rel.linhas[linha + 1];
            }
            if (!ref.existe) {
                semPonto.push_back(alfa);
                lacuna = k > 0;
                continue;
            }
            if (lacuna) quebras.push_back(k);
            lacuna = false;
            ASSERT_LT(k, r.pontos.size());
            const PontoXY q = r.pontos[k++];
            const double tol = 1e-3 * std::max(ref.M, 0.05 * volta.MaiorMomento()) + 4e-7 * N * tamanho;
            EXPECT_NEAR(o::Ao_Longo(q.x, q.y, alfa), ref.M, tol);
            EXPECT_NEAR(o::Transversal(q.x, q.y, alfa), 0, tol);

            // A direction of its own gives the same point: nothing came to it
            // from the directions before.
            EstadoAnalise f = antes;
            RelatorioMemoria rel1;
            const ResultadoDirecaoMxMy d = AvaliaDirecaoMxMy(f, rel1, N, FormatoGeral(alfa), {});
            ASSERT_TRUE(d.sucesso);
            EXPECT_NEAR(d.raio.x, q.x, 1e-9 * ref.M);
            // (the curve draws direction 0 with My exactly 0, the search leaves it within the tolerance)
            EXPECT_NEAR(d.raio.y, q.y, 1e-9 * ref.M + (j == 0 ? antes.parametros.TOLERANCIA : 0));
        }
        EXPECT_EQ(k, r.pontos.size());
        EXPECT_EQ(r.semPonto, semPonto);
        EXPECT_EQ(r.quebras, quebras);
        if (c.girado) {
            EXPECT_FALSE(r.quebras.empty());
        } else if (N == 3600) {
            ASSERT_GE(semPonto.size(), 3u);
            EXPECT_EQ(semPonto[0], 0);
            EXPECT_EQ(semPonto[1], 18);
            EXPECT_EQ(semPonto[2], 36);
            // Points after the first directions without one: the sweep did not end there.
            EXPECT_FALSE(r.pontos.empty());
        } else {
            EXPECT_TRUE(semPonto.empty());
            EXPECT_EQ(r.pontos.size(), 21u);
        }
        // The extent spans the points found.
        for (const PontoXY& q : r.pontos) {
            EXPECT_LE(r.extensao.xmin, q.x);
            EXPECT_GE(r.extensao.xmax, q.x);
            EXPECT_LE(r.extensao.ymin, q.y);
            EXPECT_GE(r.extensao.ymax, q.y);
        }
        ASSERT_FALSE(r.pontos.empty());
        EXPECT_EQ(r.raio.x, r.pontos.back().x);
        EXPECT_EQ(r.raio.y, r.pontos.back().y);
    }
}

} // namespace

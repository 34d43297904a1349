// Where the user puts the origin changes nothing: the 20 × 50 column and the
// L-section translated by up to 1e6 cm give the same gross, stage I and
// stage II properties, ultimate and service states and diagrams as at the
// origin, to 1e-9 of each quantity's scale, with the coordinates (centroids,
// resultant points) moved by the translation. The untranslated values are
// checked against hand values in the tests of each unit; the rectangle's
// second moments here against b·h³/12 and h·b³/12.
#include "SecaoTeste.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"
#include "motor/Flexao.h"
#include "motor/Homogeneizacao.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kodravin;

EstadoAnalise Retangulo(double dx, double dy)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, true);
    teste::ParametrosPadrao(e);
    teste::Retangulo(e, 20, 50, dx, dy);
    for (double y : {4.0, 46.0})
        for (double x : {4.0, 8.0, 12.0, 16.0}) teste::Barra(e, 2.01, dx + x, dy + y);
    return teste::Preparada(e);
}

EstadoAnalise SecaoL(double dx, double dy)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, true);
    teste::ParametrosPadrao(e);
    e.modelo.SECAOT = {{0, 50, 50, 15, 15, 0, 0}, {0, 0, 15, 15, 50, 50, 0}};
    for (double& x : e.modelo.SECAOT[0]) x += dx;
    for (double& y : e.modelo.SECAOT[1]) y += dy;
    e.modelo.NSEC = 7;
    GeometriaBruta(e);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {46.0, 4.0}, {46.0, 11.0}, {4.0, 46.0}, {11.0, 46.0}, {11.0, 11.0}})
        teste::Barra(e, 2.0, dx + x, dy + y);
    return teste::Preparada(e);
}

// Everything compared, with the coordinates taken back to the section's own frame.
struct Resultados {
    std::vector<double> valores, escalas;
    void Soma(double v, double escala)
    {
        valores.push_back(v);
        escalas.push_back(escala);
    }
};

Resultados Calcula(EstadoAnalise e, double dx, double dy)
{
    Resultados r;
    RelatorioMemoria rel;
    const auto& b = e.brutas;
    const double I = b.IXB + b.IYB;
    for (double v : {b.AB}) r.Soma(v, b.AB);
    for (double v : {b.XCGB - dx, b.YCGB - dy, b.YMAX - dy, b.H}) r.Soma(v, b.H);
    for (double v : {b.IXB, b.IYB, b.IXYB}) r.Soma(v, I);
    const auto& i1 = e.estadioI;
    for (double v : {i1.XCGI - dx, i1.YCGI - dy}) r.Soma(v, b.H);
    for (double v : {i1.IXI, i1.IYI, i1.IXYI}) r.Soma(v, I);
    r.Soma(i1.ANGI, 90);

    EstadoAnalise h = e;
    EXPECT_TRUE(EstadioII(h, RelacaoModulos::Modulos).equilibrio);
    const auto& i2 = h.estadioII;
    r.Soma(i2.AHII, b.AB);
    for (double v : {i2.XCGII - dx, i2.YCGII - dy}) r.Soma(v, b.H);
    for (double v : {i2.IXII, i2.IYII, i2.IXYII}) r.Soma(v, I);
    r.Soma(i2.ANGII, 90);

    const auto L = e.limites;
    for (double N : {L.FMIN, 0.5 * (L.FMIN + L.F1), 0.5 * (L.F2 + L.F3), 0.5 * (L.F4 + L.FRB), L.FRB}) {
        const ResultadoPlano f = Flexao(e, rel, N);
        EXPECT_FALSE(f.TESTE) << N;
        const double M = std::fabs(f.MU) + std::fabs(f.MV) + 1e4; // kN·cm
        r.Soma(f.MU, M);
        r.Soma(f.MV, M);
        // A plane without compressed concrete has no compression point.
        r.Soma(e.deformacao.RCC != 0 ? e.deformacao.XGC - dx : 0, b.H);
    }

    const ResultadoPontoMN p = PontoMomentoNormal(e, rel, 300, {});
    EXPECT_TRUE(p.sucesso);
    const double Mp = std::hypot(p.MXX, p.MYY);
    r.Soma(p.MXX, Mp);
    r.Soma(p.MYY, Mp);
    r.Soma(p.ANGATUAL, 90);
    r.Soma(p.estado.XGC - dx, b.H);
    r.Soma(p.estado.YGC - dy, b.H);

    e.parametros.NPONTOS = 5;
    const auto mk = CurvaMomentoCurvatura(e, rel, 300, {});
    EXPECT_TRUE(mk.sucesso);
    for (const auto& q : mk.pontos) {
        r.Soma(q.ky, std::fabs(mk.pontos.back().ky));
        r.Soma(q.valor, Mp);
    }
    e.parametros.NPONTOS = 8;
    const auto mm = CurvaMxMy(e, rel, 300, {});
    EXPECT_TRUE(mm.sucesso);
    for (const auto& q : mm.pontos) {
        r.Soma(q.x, Mp);
        r.Soma(q.y, Mp);
    }
    EXPECT_TRUE(rel.avisos.empty()) << rel.avisos.front();
    return r;
}

TEST(OrigemDistante, ResultsDoNotDependOnWhereTheOriginLies)
{
    using Secao = EstadoAnalise (*)(double, double);
    for (Secao secao : {Secao{Retangulo}, Secao{SecaoL}}) {
        const Resultados base = Calcula(secao(0, 0), 0, 0);
        for (auto [dx, dy] : {std::pair{1e4, 1e4}, {-3e4, 2e4}, {1e5, -1e5}, {1e6, 1e6}, {-1e6, 3e5}}) {
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            const EstadoAnalise e = secao(dx, dy);
            const Resultados r = Calcula(e, dx, dy);
            ASSERT_EQ(r.valores.size(), base.valores.size());
            for (std::size_t i = 0; i < base.valores.size(); ++i)
                EXPECT_NEAR(r.valores[i], base.valores[i], 1e-9 * base.escalas[i]) << i;
            if (secao == Secao{Retangulo}) {
                EXPECT_NEAR(e.brutas.IXB, 20 * 50 * 50 * 50 / 12.0, 1e-9 * e.brutas.IXB);
                EXPECT_NEAR(e.brutas.IYB, 50 * 20 * 20 * 20 / 12.0, 1e-9 * e.brutas.IXB);
                EXPECT_NEAR(e.brutas.IXYB, 0, 1e-9 * e.brutas.IXB);
            }
        }
    }
}

} // namespace

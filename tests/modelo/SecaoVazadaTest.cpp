// A hollow box typed the usual way for a one-polygon program: one outline
// with a zero-width cut from the outer face to the hole. Its gross properties
// are the box's less the hole's, and every analysis agrees with the same box
// entered with a cut 0.001 cm wide (0.02 cm² of concrete less, 3e-6 of the
// area), to within what that cut changes.
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"
#include "calculos/Estabilidade.h"
#include "calculos/ServicoMxMy.h"
#include "ProjetoTeste.h"
#include "motor/Homogeneizacao.h"
#include "motor/PreparaProjeto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kodravin;

// The 100 × 100 box with its 60 × 60 hole, ten bars of Ø20 in the walls,
// symmetric about both axes (none on the cut line, which the wider cut takes
// out of the concrete).
DadosProjeto Caixa(const std::vector<std::vector<std::string>>& contorno)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao = {TitulosSecao};
    for (const auto& p : contorno) d.GridSecao.push_back(p);
    d.GridSecao.emplace_back(2);
    d.GridAs = {TitulosAs};
    for (auto [x, y] : {std::pair{"5", "5"}, {"95", "5"}, {"95", "95"}, {"5", "95"}, {"50", "5"}, {"50", "95"},
                        {"5", "30"}, {"5", "70"}, {"95", "30"}, {"95", "70"}})
        d.GridAs.push_back({"20", "3.1416", "0", x, y});
    d.GridAs.emplace_back(5);
    return d;
}

const std::vector<std::vector<std::string>> FECHADURA = {
    {"0", "0"},   {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50"},  {"20", "50"},
    {"20", "80"}, {"80", "80"}, {"80", "20"},   {"20", "20"}, {"20", "50"}, {"0", "50"}};
const std::vector<std::vector<std::string>> CORTE_LARGO = {
    {"0", "0"},   {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50.0005"},  {"20", "50.0005"},
    {"20", "80"}, {"80", "80"}, {"80", "20"},   {"20", "20"}, {"20", "49.9995"}, {"0", "49.9995"}};

EstadoAnalise Prepara(const DadosProjeto& projeto)
{
    DadosProjeto d = projeto;
    EstadoAnalise e;
    EXPECT_EQ(AbreProjeto(e, d, {}), "");
    EXPECT_EQ(PreparaAnalise(e, d, {}, {"0.00001", "20", "20", "1000"}), "");
    return e;
}

// Every result, each with the scale it is compared at.
struct Resultados {
    std::vector<double> valores, escalas;
    void Soma(double v, double escala)
    {
        valores.push_back(v);
        escalas.push_back(escala);
    }
    void Soma(const std::vector<PontoXY>& pontos)
    {
        double escala = 1;
        for (const PontoXY& p : pontos) escala = std::max({escala, std::fabs(p.x), std::fabs(p.y)});
        for (const PontoXY& p : pontos) {
            Soma(p.x, escala);
            Soma(p.y, escala);
        }
    }
};

Resultados Calcula(EstadoAnalise e)
{
    Resultados r;
    RelatorioMemoria rel;
    const auto& b = e.brutas;
    const double I = b.IXB + b.IYB;
    r.Soma(b.AB, b.AB);
    for (double v : {b.XCGB, b.YCGB, b.YMAX, b.H}) r.Soma(v, b.H);
    for (double v : {b.IXB, b.IYB, b.IXYB}) r.Soma(v, I);
    const auto& i1 = e.estadioI;
    for (double v : {i1.XCGI, i1.YCGI}) r.Soma(v, b.H);
    for (double v : {i1.IXI, i1.IYI, i1.IXYI}) r.Soma(v, I);

    EstadoAnalise h = e;
    EXPECT_TRUE(EstadioII(h, RelacaoModulos::Modulos).equilibrio);
    const auto& i2 = h.estadioII;
    r.Soma(i2.AHII, b.AB);
    for (double v : {i2.XCGII, i2.YCGII}) r.Soma(v, b.H);
    for (double v : {i2.IXII, i2.IYII, i2.IXYII}) r.Soma(v, I);

    EstadoAnalise mn = e;
    const ResultadoDiagrama diagrama = MomentoNormal(mn, rel, OpcoesDiagrama{});
    EXPECT_EQ(diagrama.pontos.size(), 21u);
    r.Soma(diagrama.pontos);

    EstadoAnalise mm = e;
    mm.parametros.NPONTOS = 8;
    const auto interacao = CurvaMxMy(mm, rel, 2000, {});
    EXPECT_TRUE(interacao.sucesso);
    r.Soma(interacao.pontos);

    EstadoAnalise mk = e;
    mk.parametros.NPONTOS = 5;
    const auto curvatura = CurvaMomentoCurvatura(mk, rel, 2000, {});
    EXPECT_TRUE(curvatura.sucesso);
    for (const auto& q : curvatura.pontos) {
        r.Soma(q.ky, std::fabs(curvatura.pontos.back().ky));
        r.Soma(q.valor, std::fabs(curvatura.pontos.back().valor));
    }

    DadosPilar pilar;
    pilar.Normal = 3000;
    pilar.L = 600;
    pilar.M0x = pilar.Mnx = 150;
    pilar.M0y = pilar.Mny = 50;
    pilar.NIncr = 2;
    const auto geral = MetodoGeral(e, pilar, rel, ServicoMxMy({}));
    EXPECT_TRUE(geral.concluido);
    for (int linha : {LinhaRelatorio::MT_MAX_X, LinhaRelatorio::MT_MAX_Y})
        r.Soma(geral.relatorio[linha].value_or(NAN), *geral.relatorio[LinhaRelatorio::MT_MAX_X]);
    const auto padrao = MetodoPilarPadrao(e, pilar, rel, ServicoMxMy({}));
    r.Soma(padrao.curva);
    r.Soma(padrao.solic);
    EXPECT_TRUE(rel.avisos.empty()) << rel.avisos.front();
    return r;
}

// By hand: A = 100² − 60² = 6400 cm², centroid (50, 50), Ix = Iy = (100⁴ − 60⁴)/12
// = 7253333.33 cm⁴, no product; the wider cut takes 0.02 cm² off at y = 50.
TEST(SecaoVazada, TheKeyholeBoxIsTheBoxWithAHole)
{
    const EstadoAnalise fechadura = Prepara(Caixa(FECHADURA));
    const auto& b = fechadura.brutas;
    EXPECT_NEAR(b.AB, 6400, 1e-9);
    EXPECT_NEAR(b.XCGB, 50, 1e-12);
    EXPECT_NEAR(b.YCGB, 50, 1e-12);
    EXPECT_NEAR(b.IXB, 7253333.333333, 1e-5);
    EXPECT_NEAR(b.IYB, 7253333.333333, 1e-5);
    EXPECT_NEAR(b.IXYB, 0, 1e-5);
    EXPECT_EQ(b.H, 100);

    const EstadoAnalise largo = Prepara(Caixa(CORTE_LARGO));
    EXPECT_NEAR(largo.brutas.AB, 6400 - 0.02, 1e-9);

    const Resultados a = Calcula(fechadura), c = Calcula(largo);
    ASSERT_EQ(a.valores.size(), c.valores.size());
    for (std::size_t i = 0; i < a.valores.size(); ++i)
        EXPECT_NEAR(a.valores[i], c.valores[i], 1e-4 * a.escalas[i]) << "resultado " << i;
}

} // namespace

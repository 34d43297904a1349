#include "SecaoTeste.h"
#include "motor/Leis.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kodravin;

namespace {

struct CasoCompressao {
    LeiCompressao lei;
    double def;
    double razao; // stress / (α·fcd), worked out by hand
};

// C30: α·fcd = 0.85·3/1.4 = 1.8214 kN/cm²; εc2 = −2 ‰, εcu = −3.5 ‰, β = 0.37.
TEST(LeisConcreto, CompressionAtTheCharacteristicPoints)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    const double afcd = 0.85 * 3 / 1.4;
    const CasoCompressao casos[] = {
        // zero strain and stretching carry nothing
        {LeiCompressao::ParabolaUnica, 0, 0},
        {LeiCompressao::ParabolaDupla, 0, 0},
        {LeiCompressao::ParabolaRetangulo, 0, 0},
        {LeiCompressao::Eurocodigo2, 0, 0},
        {LeiCompressao::ParabolaRetangulo, 0.001, 0},
        // every law peaks at α·fcd at εc2
        {LeiCompressao::ParabolaUnica, -0.002, 1},
        {LeiCompressao::ParabolaDupla, -0.002, 1},
        {LeiCompressao::ParabolaRetangulo, -0.002, 1},
        {LeiCompressao::Eurocodigo2, -0.002, 1},
        // halfway up the parabola: 2η − η² = 0.75
        {LeiCompressao::ParabolaUnica, -0.001, 0.75},
        {LeiCompressao::ParabolaRetangulo, -0.001, 0.75},
        // single parabola at εcu: η = 1.75, 2η − η² = 0.4375
        {LeiCompressao::ParabolaUnica, -0.0035, 0.4375},
        // double parabola at εcu: β·fcd, i.e. β/α of the peak
        {LeiCompressao::ParabolaDupla, -0.0035, 0.37 / 0.85},
        // plateau beyond εc2
        {LeiCompressao::ParabolaRetangulo, -0.003, 1},
        {LeiCompressao::ParabolaRetangulo, -0.0035, 1},
        // EC2 at η = 0.5 with k = 1.1·Ecs·0.002/fcd = 2.75541:
        // (0.5k − 0.25)/(1 + 0.5(k − 2)) = 0.818539
        {LeiCompressao::Eurocodigo2, -0.001, 0.818539},
        // beyond 2·εc2 the single parabola would pull; beyond
        // −2 − 1.5·√(0.85/0.48) = −3.996 ‰ the double parabola would
        {LeiCompressao::ParabolaUnica, -0.005, 0},
        {LeiCompressao::ParabolaDupla, -0.005, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.lei) << " at " << c.def);
        e.leis.compressao = c.lei;
        EXPECT_NEAR(LeiConcretoCompressao(e, c.def), c.razao * afcd, 1e-6 * afcd);
    }
}

struct CasoTracao {
    LeiTracao lei;
    double fracao; // position between εyt (0) and εut (1), or a plain strain below
    double razao;  // stress / (α·fctd)
};

TEST(LeisConcreto, TensionPeakSofteningAndEnd)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    const auto& m = e.materiais;
    const double afctd = m.ALFA * m.FCTD;
    const CasoTracao casos[] = {
        {LeiTracao::Linear, 0, 1},
        {LeiTracao::Potencial, 0, 1},
        {LeiTracao::ElastoPlastico, 0, 1},
        {LeiTracao::Linear, 0.5, 0.5},
        // 1 − 0.5^0.31 = 0.193358
        {LeiTracao::Potencial, 0.5, 0.193358},
        {LeiTracao::ElastoPlastico, 0.5, 1},
        {LeiTracao::Linear, 1, 0},
        {LeiTracao::Potencial, 1, 0},
        {LeiTracao::ElastoPlastico, 1, 1},
        {LeiTracao::Linear, 1.01, 0},
        {LeiTracao::ElastoPlastico, 1.01, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.lei) << " at " << c.fracao);
        e.leis.tracao = c.lei;
        const double def = m.EYT + c.fracao * (m.EUT - m.EYT);
        EXPECT_NEAR(LeiConcretoTracao(e, def), c.razao * afctd, 1e-6 * afctd);
    }
    // Below the peak the modulus Eci; zero and shortening carry nothing.
    EXPECT_NEAR(LeiConcretoTracao(e, m.EYT / 2), m.ECI * m.EYT / 2, 1e-12);
    EXPECT_EQ(LeiConcretoTracao(e, 0), 0);
    EXPECT_EQ(LeiConcretoTracao(e, -0.001), 0);
}

TEST(LeisConcreto, TensionSwitchedOffCarriesNothingAndNeverNaN)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    for (double eut : {0.00207, 0.0}) {
        e.materiais.EUT = eut;
        for (auto lei : {LeiTracao::Linear, LeiTracao::Potencial, LeiTracao::ElastoPlastico}) {
            e.leis.tracao = lei;
            for (double def : {0.0, 0.00001, 0.001, 0.00207, 0.01}) EXPECT_EQ(LeiConcretoTracao(e, def), 0);
        }
    }
}

// CA-50: fyd = 43.478 kN/cm², εyd = 2.070 ‰; CP-190: fpyd = 148.70,
// fptd = 165.22 kN/cm², εpyd = 7.435 ‰, εpud = 35 ‰.
TEST(LeisAco, PassiveAndPrestressingSteel)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e);
    const auto& m = e.materiais;
    const double fyd = 50 / 1.15, fpyd = 171 / 1.15, fptd = 190 / 1.15;
    const struct {
        double def, passivo;
    } passivo[] = {{0, 0}, {0.001, 21}, {-0.001, -21}, {m.EYD, fyd}, {-m.EYD, -fyd}, {0.01, fyd}, {-0.0035, -fyd}};
    for (const auto& c : passivo) EXPECT_NEAR(LeiAcoPassivo(e, c.def), c.passivo, 1e-9) << c.def;

    const double inclinacao = (fptd - fpyd) / (0.035 - fpyd / 20000);
    const struct {
        double def, ativo;
    } ativo[] = {
        {0.005, 100},
        {-0.005, -100},
        {m.EPYD, fpyd},
        {-m.EPYD, -fpyd},
        {0.035, fptd},
        {0.045, fptd + inclinacao * 0.01},  // the hardening line goes on past εpud
        {-0.02, -(fpyd + inclinacao * (0.02 - fpyd / 20000))},
    };
    for (const auto& c : ativo) EXPECT_NEAR(LeiAcoAtivo(e, c.def), c.ativo, 1e-9) << c.def;
}

} // namespace

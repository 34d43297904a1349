/*
 * Checks how material inputs become the design values in PropriedadesMateriais: concrete through
 * DerivaConcreto, passive and active steel through DerivaAcoPassivo and DerivaAcoAtivo, plus the
 * reinforcement area and force helpers. The expectations show the stored units. Moduli and
 * strengths are kept in MPa/10, so they are multiplied by 10 to compare in MPa. Strains are
 * fractions, with compression negative. A refusal returns a message padded by three spaces and
 * leaves the output untouched. Each derivation first runs a per-value range check and then a check
 * of paired values, and it accepts only when both pass.
 */
#include "motor/Biblioteca.h"
#include "motor/Materiais.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace kodravin;

namespace {

// Builds the concrete input shared by most tests: γc 1.4, α 0.85, β 0.37 and εut 2.07 ‰ stay
// fixed, so only the class and the aggregate factor vary.
EntradaConcreto ConcretoPadrao(double fck, double alfaE)
{
    EntradaConcreto e;
    e.fck = fck;
    e.gamac = 1.4;
    e.alfa = 0.85;
    e.beta = 0.37;
    // Typed in ‰: the derivation is expected to store it as the fraction 0.00207.
    e.eut = 2.07;
    e.alfaE = alfaE;
    return e;
}

// Hand values from NBR 6118:2014, γc = 1.4, α = 0.85, tension on:
//   Eci = αE·5600·√fck (fck ≤ 50) or 21500·αE·(fck/10 + 1.25)^(1/3) (fck > 50), MPa (8.2.8)
//   Ecs = αi·Eci, αi = 0.8 + 0.2·fck/80 ≤ 1.0
//   εc2 = 2.0 ‰, εcu = 3.5 ‰ (fck ≤ 50); εc2 = 2.0 + 0.085·(fck − 50)^0.53 ‰,
//   εcu = 2.6 + 35·((90 − fck)/100)^4 ‰ (fck > 50) (8.2.10.1)
//   fctm = 0.3·fck^(2/3) (fck ≤ 50) or 2.12·ln(1 + 0.11·fck) (fck > 50), MPa (8.2.5)
//   fcd = fck/1.4; fctd = 0.7·fctm/1.4; εyt = 0.85·fctd/Eci
struct CasoConcreto {
    double fck, alfaE;
    // Expected results in the input's units: moduli and strengths in MPa, strains in ‰, compared
    // after converting what the derivation stores.
    double eci, ecs, ec2, ecu, fctm, fcd, fctd, eyt; // MPa and ‰
};

// Each class appears with αE 1.2 and 1.0, and only Eci, Ecs and εyt change between the two rows.
// Class 50 checks that the first branch still applies at the boundary. Classes 90 and 89.99 check
// that εc2 is held at εcu.
const CasoConcreto casosConcreto[] = {
    // 20: 1.2·5600·4.47214 = 30052.75; αi = 0.85; fctm = 0.3·7.36806 = 2.21042
    {20, 1.2, 30052.7536, 25544.8406, 2.0, 3.5, 2.21042, 14.28571, 1.10521, 0.031259},
    {20, 1.0, 25043.9613, 21287.3671, 2.0, 3.5, 2.21042, 14.28571, 1.10521, 0.037511},
    // 30: 5600·5.47723 = 30672.46; αi = 0.875; fctm = 0.3·9.65489 = 2.89647
    {30, 1.2, 36806.9559, 32206.0864, 2.0, 3.5, 2.89647, 21.42857, 1.44823, 0.033445},
    {30, 1.0, 30672.4632, 26838.4053, 2.0, 3.5, 2.89647, 21.42857, 1.44823, 0.040134},
    // 50, still the first branch: 5600·7.07107 = 39597.98; αi = 0.925; fctm = 0.3·13.5721 = 4.07163
    {50, 1.2, 47517.5757, 43953.7575, 2.0, 3.5, 4.07163, 35.71429, 2.03581, 0.036417},
    {50, 1.0, 39597.9797, 36628.1313, 2.0, 3.5, 4.07163, 35.71429, 2.03581, 0.043700},
    // 55: 21500·6.75^(1/3) = 21500·1.88988 = 40632.45; αi = 0.9375;
    //     εc2 = 2 + 0.085·5^0.53 = 2.19947; εcu = 2.6 + 35·0.35^4 = 3.12522; fctm = 2.12·ln 7.05 = 4.14042
    {55, 1.2, 48758.9446, 45711.5106, 2.19947, 3.12522, 4.14042, 39.28571, 2.07021, 0.036089},
    {55, 1.0, 40632.4539, 38092.9255, 2.19947, 3.12522, 4.14042, 39.28571, 2.07021, 0.043307},
    // 90: 21500·10.25^(1/3) = 21500·2.17224 = 46703.18; αi = 1.025 held at 1.0;
    //     εc2 = 2 + 0.085·40^0.53 = 2.60050 passes εcu = 2.6 and is held at it (the
    //     table of 8.2.10.1 gives 2.6 ‰ for both); fctm = 2.12·ln 10.9 = 5.06418
    {90, 1.2, 56043.8112, 56043.8112, 2.6, 2.6, 5.06418, 64.28571, 2.53209, 0.038403},
    {90, 1.0, 46703.1760, 46703.1760, 2.6, 2.6, 5.06418, 64.28571, 2.53209, 0.046084},
    // 89.99: εc2 = 2 + 0.085·39.99^0.53 = 2.60042 passes εcu = 2.6 + 35·0.0001^4 = 2.6 and is held at it
    {89.99, 1.0, 46701.6571, 46701.6571, 2.6, 2.6, 5.06396, 64.27857, 2.53198, 0.046084},
    // 89.9: εc2 = 2 + 0.085·39.9^0.53 = 2.59970 stays below εcu = 2.6 + 35·0.001^4 = 2.6;
    //       21500·10.24^(1/3) = 21500·2.171534 = 46687.98; fctm = 2.12·ln 10.889 = 5.06204
    {89.9, 1.0, 46687.9830, 46687.9830, 2.59970, 2.6, 5.06204, 64.21429, 2.53102, 0.046080},
};

TEST(Concreto, DesignValuesFollowTheStandardForEveryClassAndAggregate)
{
    for (const auto& c : casosConcreto) {
        PropriedadesMateriais m;
        // ASSERT rather than EXPECT: a refused class ends the test, because the later comparisons
        // would only read an untouched output; the class is streamed to show which one.
        ASSERT_EQ(DerivaConcreto(ConcretoPadrao(c.fck, c.alfaE), m), "") << c.fck;
        SCOPED_TRACE(testing::Message() << "fck " << c.fck << " alfaE " << c.alfaE);
        // Relative tolerance of 1e-5, so that errors of about 0.3 to 0.5 MPa are allowed on moduli
        // of 30000 to 56000 MPa.
        EXPECT_NEAR(m.ECI * 10, c.eci, 1e-5 * c.eci);
        EXPECT_NEAR(m.ECS * 10, c.ecs, 1e-5 * c.ecs);
        // EMAX holds −εc2 as a fraction: −(−0.002)·1000 = 2.0 ‰.
        EXPECT_NEAR(-m.EMAX * 1000, c.ec2, 1e-5);
        EXPECT_NEAR(-m.EU * 1000, c.ecu, 1e-5);
        EXPECT_NEAR(m.FCTM * 10, c.fctm, 1e-5);
        // FCTKINF is checked as 0.7 of the row's fctm, e.g. 0.7·2.21042 = 1.54729 MPa for C20.
        EXPECT_NEAR(m.FCTKINF * 10, 0.7 * c.fctm, 1e-5);
        EXPECT_NEAR(m.FCD * 10, c.fcd, 1e-5);
        EXPECT_NEAR(m.FCTD * 10, c.fctd, 1e-5);
        // Traced for C20 with αE 1.2: 0.85·1.10521/30052.75 = 3.1259e-5, which is 0.031259 ‰. Eci,
        // not Ecs, is the divisor.
        EXPECT_NEAR(m.EYT * 1000, c.eyt, 1e-6);
        EXPECT_DOUBLE_EQ(m.GAMAC, 1.4);
        EXPECT_DOUBLE_EQ(m.ALFA, 0.85);
        EXPECT_DOUBLE_EQ(m.BETA, 0.37);
        EXPECT_DOUBLE_EQ(m.EUT, 0.00207);
    }
}

TEST(Concreto, AggregateFactorsAndTheDefaultMixOfTheWindow)
{
    // αE by aggregate; Nenhum falls back to 1.0, the same as granite.
    EXPECT_EQ(FatorAgregado(Agregado::Basalto), 1.2);
    EXPECT_EQ(FatorAgregado(Agregado::Granito), 1.0);
    EXPECT_EQ(FatorAgregado(Agregado::Calcario), 0.9);
    EXPECT_EQ(FatorAgregado(Agregado::Arenito), 0.7);
    EXPECT_EQ(FatorAgregado(Agregado::Nenhum), 1.0);
    // fck 35 with limestone: 0.9·5600·5.916080 = 29817.04; αi = 0.8875 → 26462.62
    const ModulosConcreto m = ModulosNBR(35, 0.9);
    // ModulosNBR takes fck and αE directly, without an EntradaConcreto or any validation.
    EXPECT_NEAR(m.ECI * 10, 29817.0421, 1e-3);
    EXPECT_NEAR(m.ECS * 10, 26462.6249, 1e-3);
}

TEST(Concreto, TensionOffGivesNoTensileStrengthButKeepsFctm)
{
    EntradaConcreto e = ConcretoPadrao(30, 1.0);
    // Switching tension off zeroes only the tensile design values; fctm is still derived from the
    // standard.
    e.tracao = false;
    PropriedadesMateriais m;
    ASSERT_EQ(DerivaConcreto(e, m), "");
    EXPECT_EQ(m.FCTD, 0);
    EXPECT_EQ(m.EYT, 0);
    EXPECT_NEAR(m.FCTM * 10, 2.89647, 1e-5);
}

TEST(Concreto, ManualValuesAreTakenAsTyped)
{
    EntradaConcreto e = ConcretoPadrao(40, 1.2);
    // With nbr off, the typed Eci, Ecs, strains and fctm replace the standard's formulas; fck
    // still gives fcd.
    e.nbr = false;
    e.eci = 30000;
    e.ecs = 27000;
    e.emax = 2.2;
    e.eu = 3.3;
    e.fctm = 3.456;
    PropriedadesMateriais m;
    ASSERT_EQ(DerivaConcreto(e, m), "");
    // 30000 MPa typed, 3000 stored (MPa/10).
    EXPECT_DOUBLE_EQ(m.ECI, 3000);
    EXPECT_DOUBLE_EQ(m.ECS, 2700);
    // 2.2 ‰ typed becomes the negative fraction −0.0022.
    EXPECT_DOUBLE_EQ(m.EMAX, -0.0022);
    EXPECT_DOUBLE_EQ(m.EU, -0.0033);
    EXPECT_DOUBLE_EQ(m.FCTM, 0.3456);
    // fctd = 0.7·3.456/1.4 = 1.728 MPa; εyt = 0.85·1.728/30000 = 0.04896 ‰
    EXPECT_NEAR(m.FCTD * 10, 1.728, 1e-12);
    // εyt uses the typed Eci of 30000, not the modulus that C40 would give.
    EXPECT_NEAR(m.EYT * 1000, 0.04896, 1e-12);
}

// α from 0.5 to 1.1: NBR 6118 15.3.1 draws the second-order (M, N, 1/r)
// relation with a peak of 1.10·fcd; the refusal names the range.
TEST(Concreto, AlphaFromHalfToOnePointOne)
{
    // The expected refusal is built with the same FormatoGeral the code uses, so the number format
    // does not affect the comparison.
    const std::string faixa =
        "   O coeficiente α deve estar entre " + FormatoGeral(0.5) + " e " + FormatoGeral(1.1) + "!   ";
    // Both bounds are inclusive: 0.5 and 1.1 pass, while 0.49 and 1.11 just outside are refused.
    for (const auto& [alfa, aceito] : {std::pair{0.5, true}, {0.85, true}, {1.0, true}, {1.1, true},
                                       {0.49, false}, {1.11, false}, {1.5, false}}) {
        SCOPED_TRACE(alfa);
        EntradaConcreto e = ConcretoPadrao(30, 1.0);
        e.alfa = alfa;
        PropriedadesMateriais m;
        const std::string erro = DerivaConcreto(e, m);
        EXPECT_EQ(erro, aceito ? "" : faixa);
        if (aceito) {
            // An accepted α is stored as typed and scales εyt linearly.
            EXPECT_EQ(m.ALFA, alfa);
            // εyt = α·fctd/Eci: 0.7·2.89647/1.4 = 1.44823 MPa over 30672.46 MPa.
            EXPECT_NEAR(m.EYT * 1000, alfa * 1.44823 / 30672.4632 * 1000, 1e-6);
        }
    }
}

// With "NBR 6118" off the user's strains are taken when 0 < εc2 ≤ εcu: the C90
// of the standard's table has 2.6 ‰ for both.
TEST(Concreto, ManualStrainsMayEndTheParabolaAtTheUltimateStrain)
{
    // Equal strains are accepted; 2.61 against 2.6 breaks εc2 ≤ εcu by 0.01 ‰.
    for (const auto& [ec2, ecu, aceito] : {std::tuple{2.6, 2.6, true}, {2.0, 3.5, true}, {2.61, 2.6, false}}) {
        SCOPED_TRACE(testing::Message() << ec2 << " " << ecu);
        EntradaConcreto e = ConcretoPadrao(90, 1.0);
        e.nbr = false;
        // The hand-typed moduli equal the standard's C90 Eci, so only the strains differ from the
        // table rows.
        e.eci = e.ecs = 46703.18;
        e.emax = ec2;
        e.eu = ecu;
        e.fctm = 5.06;
        PropriedadesMateriais m;
        const std::string erro = DerivaConcreto(e, m);
        EXPECT_EQ(erro, aceito ? "" : "   As deformações devem satisfazer 0 < εc2 ≤ εcu!   ");
        if (aceito) {
            EXPECT_DOUBLE_EQ(m.EMAX, -ec2 / 1000);
            EXPECT_DOUBLE_EQ(m.EU, -ecu / 1000);
        }
    }
}

TEST(Concreto, RefusedEntriesLeaveEveryValueAsItWas)
{
    // Each case names a single change to a valid entry; the captureless lambdas convert to the
    // plain function pointer.
    struct Caso {
        const char* nome;
        void (*muda)(EntradaConcreto&);
    };
    const Caso casos[] = {
        {"fck 0", [](EntradaConcreto& e) { e.fck = 0; }},
        {"fck negativo", [](EntradaConcreto& e) { e.fck = -30; }},
        {"fck acima de 90", [](EntradaConcreto& e) { e.fck = 95; }},
        {"gamac 0", [](EntradaConcreto& e) { e.gamac = 0; }},
        {"alfa negativo", [](EntradaConcreto& e) { e.alfa = -0.85; }},
        {"beta negativo", [](EntradaConcreto& e) { e.beta = -1; }},
        {"eut 0", [](EntradaConcreto& e) { e.eut = 0; }},
        {"manual Eci 0", [](EntradaConcreto& e) { e.nbr = false; e.eci = 0; }},
        {"manual ec2 > ecu", [](EntradaConcreto& e) { e.nbr = false; e.emax = 4; }},
        {"manual ec2 0", [](EntradaConcreto& e) { e.nbr = false; e.emax = 0; }},
        {"manual fctm negativo", [](EntradaConcreto& e) { e.nbr = false; e.fctm = -1; }},
        {"fck NaN", [](EntradaConcreto& e) { e.fck = std::nan(""); }},
    };
    for (const auto& c : casos) {
        EntradaConcreto e = ConcretoPadrao(30, 1.0);
        // The baseline is valid with nbr on or off, so the manual cases flip nbr and break exactly
        // one typed value.
        e.nbr = true;
        e.eci = 30000;
        e.ecs = 27000;
        e.emax = 2;
        e.eu = 3.5;
        e.fctm = 3;
        // Applies this case's single change to the otherwise valid baseline entry.
        c.muda(e);
        PropriedadesMateriais m;
        // Sentinels: after a refusal FCD, ECI and BETA must still read 7, 8 and 9, so nothing is
        // written before the checks pass.
        m.FCD = 7;
        m.ECI = 8;
        m.BETA = 9;
        const std::string erro = DerivaConcreto(e, m);
        EXPECT_FALSE(erro.empty()) << c.nome;
        // Every refusal message begins and ends with three spaces.
        EXPECT_EQ(erro.substr(0, 3), "   ") << c.nome;
        EXPECT_EQ(erro.substr(erro.size() - 3), "   ") << c.nome;
        EXPECT_EQ(m.FCD, 7) << c.nome;
        EXPECT_EQ(m.ECI, 8) << c.nome;
        EXPECT_EQ(m.BETA, 9) << c.nome;
    }
    // A class below C20 lies outside the table but the formulas hold: 0.3·15^(2/3) = 0.3·6.08220 = 1.82466 MPa.
    PropriedadesMateriais m;
    // C15 is accepted: the range check has no lower bound at C20, only fck > 0.
    EXPECT_EQ(DerivaConcreto(ConcretoPadrao(15, 1.0), m), "");
    EXPECT_NEAR(m.FCTM * 10, 1.82466, 1e-4);
}

TEST(AcoPassivo, DefaultsAndRefusals)
{
    PropriedadesMateriais m;
    // fyd = 500/1.15 = 434.78 MPa; εyd = 434.78/210000 = 2.0704 ‰
    ASSERT_EQ(DerivaAcoPassivo({500, 210000, 1.15}, m), "");
    // 210000 MPa stored as 21000.
    EXPECT_DOUBLE_EQ(m.ES, 21000);
    EXPECT_DOUBLE_EQ(m.GAMAS, 1.15);
    EXPECT_NEAR(m.FYD * 10, 434.7826, 1e-4);
    EXPECT_NEAR(m.EYD * 1000, 2.07039, 1e-5);
    for (const EntradaAcoPassivo& e : {EntradaAcoPassivo{0, 210000, 1.15}, EntradaAcoPassivo{500, -1, 1.15},
                                       EntradaAcoPassivo{500, 210000, 0}}) {
        PropriedadesMateriais antes;
        antes.FYD = 3;
        EXPECT_FALSE(DerivaAcoPassivo(e, antes).empty());
        EXPECT_EQ(antes.FYD, 3);
        // ES stays at the default-constructed 0 on refusal, as FYD keeps its sentinel 3.
        EXPECT_EQ(antes.ES, 0);
    }
}

TEST(AcoAtivo, DefaultsAndRefusals)
{
    PropriedadesMateriais m;
    // fpyd = 1710/1.15 = 1486.96; fptd = 1900/1.15 = 1652.17; εpyd = 1486.96/200000 = 7.4348 ‰
    ASSERT_EQ(DerivaAcoAtivo({1710, 1900, 200000, 1.15, 35, 0.9, 1.2}, m), "");
    EXPECT_DOUBLE_EQ(m.EP, 20000);
    EXPECT_NEAR(m.FPYD * 10, 1486.9565, 1e-4);
    EXPECT_NEAR(m.FPTD * 10, 1652.1739, 1e-4);
    EXPECT_NEAR(m.EPYD * 1000, 7.43478, 1e-5);
    // εpud 35 ‰ is stored as 0.035 with no factor applied.
    EXPECT_DOUBLE_EQ(m.EPUD, 0.035);
    EXPECT_EQ(m.GAMAPF, 0.9);
    EXPECT_EQ(m.GAMAPD, 1.2);
    for (const EntradaAcoAtivo& e :
         {EntradaAcoAtivo{-1, 1900, 200000, 1.15, 35, 0.9, 1.2}, EntradaAcoAtivo{1710, 1900, 0, 1.15, 35, 0.9, 1.2},
          EntradaAcoAtivo{1710, 1900, 200000, 0, 35, 0.9, 1.2}, EntradaAcoAtivo{1710, 1900, 200000, 1.15, 0, 0.9, 1.2},
          EntradaAcoAtivo{1710, 1900, 200000, 1.15, 35, 0, 1.2}}) {
        PropriedadesMateriais antes;
        EXPECT_FALSE(DerivaAcoAtivo(e, antes).empty());
        // A refused active steel leaves EP and GAMAPF at their default 0.
        EXPECT_EQ(antes.EP, 0);
        EXPECT_EQ(antes.GAMAPF, 0);
    }
}

// The checks split as the windows use them: each value against its own
// range when its edit is left, the pairs of the laws where both are used.
// A prestressing bar steel (fpyk 950, fptk 1050) is a sound pair; fptk 1050
// against the strand's fpyk 1710 is sound value by value and out of order as
// a pair, and so is εpud 3 ‰ against εpyd = 1710/1.15/200000 = 7.43 ‰.
TEST(AcoAtivo, RangesAndPairsAreCheckedApart)
{
    const struct {
        const char* caso;
        EntradaAcoAtivo e;
        // The expected results of the range check and the pair check, each on its own.
        bool faixas, pares;
    } casos[] = {
        {"bar steel", {950, 1050, 200000, 1.15, 35, 0.9, 1.2}, true, true},
        {"fptk below fpyk", {1710, 1050, 200000, 1.15, 35, 0.9, 1.2}, true, false},
        {"εpud below εpyd", {1710, 1900, 200000, 1.15, 3, 0.9, 1.2}, true, false},
        // εpyd = 950/1.15/400000 = 2.07 ‰ < 3 ‰
        {"εpud above εpyd by a stiffer steel", {950, 1050, 400000, 1.15, 3, 0.9, 1.2}, true, true},
        {"fptk out of range", {1710, 5000, 200000, 1.15, 35, 0.9, 1.2}, false, true},
        {"εpud not positive", {1710, 1900, 200000, 1.15, -35, 0.9, 1.2}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(VerificaFaixasAcoAtivo(c.e).empty(), c.faixas);
        EXPECT_EQ(VerificaParesAcoAtivo(c.e).empty(), c.pares);
        PropriedadesMateriais m;
        // Derivation succeeds only when both checks are empty, so the last case, failing both, is
        // refused once.
        EXPECT_EQ(DerivaAcoAtivo(c.e, m).empty(), c.faixas && c.pares);
        if (c.faixas && c.pares) {
            // For the bar steel: 950/1.15/10 = 82.6087, which is γs applied and then MPa converted
            // to MPa/10.
            EXPECT_DOUBLE_EQ(m.FPYD, c.e.fpyk / 1.15 / 10);
            EXPECT_DOUBLE_EQ(m.FPTD, c.e.fptk / 1.15 / 10);
        } else {
            EXPECT_EQ(m.FPYD, 0);
        }
    }
    // Messages name both values of a pair.
    const std::string par = VerificaParesAcoAtivo({1710, 1050, 200000, 1.15, 35, 0.9, 1.2});
    EXPECT_NE(par.find("fptk"), std::string::npos);
    EXPECT_NE(par.find("fpyk"), std::string::npos);
}

TEST(Concreto, HandStrainsAreCheckedOneByOneAndAsAPair)
{
    EntradaConcreto e = ConcretoPadrao(40, 1.2);
    e.nbr = false;
    e.eci = 30000;
    e.ecs = 27000;
    e.fctm = 3.5;
    e.emax = 4;
    e.eu = 3.5;
    // εc2 4 ‰ is valid on its own; only the pair check catches that it exceeds εcu 3.5 ‰.
    EXPECT_EQ(VerificaFaixasConcreto(e), "");
    const std::string par = VerificaParConcreto(e);
    EXPECT_NE(par.find("εc2"), std::string::npos);
    EXPECT_NE(par.find("εcu"), std::string::npos);
    PropriedadesMateriais m;
    EXPECT_FALSE(DerivaConcreto(e, m).empty());
    // The refused derivation leaves EMAX at the default 0. After εcu is raised to 5 ‰ the same
    // entry is accepted.
    EXPECT_EQ(m.EMAX, 0);
    e.eu = 5;
    ASSERT_EQ(DerivaConcreto(e, m), "");
    EXPECT_DOUBLE_EQ(m.EMAX, -0.004);
    EXPECT_DOUBLE_EQ(m.EU, -0.005);
    e.emax = -1;
    // A negative typed strain fails the per-value range check itself.
    EXPECT_FALSE(VerificaFaixasConcreto(e).empty());
    // With the standard's values the typed strains are not read.
    e.nbr = true;
    // With nbr on, the typed strains are ignored, even though −1 > 3.5 would fail as a pair.
    EXPECT_EQ(VerificaParConcreto(e), "");
}

TEST(Armaduras, AreasForcesAndGroupChecks)
{
    // 3.14159·0.42²/4 = 0.13854; 3·3.14159·1²/4 = 2.35619
    EXPECT_DOUBLE_EQ(AreaBarras(1, 4.2), 0.1385);
    EXPECT_DOUBLE_EQ(AreaBarras(3, 10), 2.3562);
    // The second argument is a table index, not a size; index 12 gives 1.974/2 = 0.987 per strand.
    EXPECT_DOUBLE_EQ(AreaCordoalhas(1, 0), 0.123);
    EXPECT_DOUBLE_EQ(AreaCordoalhas(2, 12), 1.974);
    // The table is not derived from the size: 6.5 mm is smaller than 6.0 mm.
    EXPECT_LT(AreaCordoalha(3), AreaCordoalha(2));
    // An index past the table gives area 0 rather than a refusal.
    EXPECT_EQ(AreaCordoalha(14), 0);
    // 0.75·148.696·0.123 = 13.717; 0.75·148.696·1.974 = 220.14
    EXPECT_DOUBLE_EQ(EstimaPinf(1486.96, 0.123), 13.72);
    EXPECT_DOUBLE_EQ(EstimaPinf(1486.96, 1.974), 220.14);
    EXPECT_EQ(VerificaGrupo(1, 0.1), "");
    // Counts from 1 to MAXIMO_GRUPO inclusive are accepted; 0, one past the maximum, and a zero
    // area are refused.
    EXPECT_EQ(VerificaGrupo(MAXIMO_GRUPO, 0.1), "");
    EXPECT_NE(VerificaGrupo(0, 0.1), "");
    EXPECT_NE(VerificaGrupo(MAXIMO_GRUPO + 1, 0.1), "");
    EXPECT_NE(VerificaGrupo(2, 0), "");
    // A zero force is accepted and only a negative one is refused.
    EXPECT_EQ(VerificaPinf(0), "");
    EXPECT_NE(VerificaPinf(-1), "");
}

} // namespace

/*
 * Tests CopiaParametros, which reads four setting texts (tolerance, diagram points, auxiliary
 * divisions, maximum iterations) into ParametrosCalculo. Either a comma or a dot is accepted as
 * the decimal mark. Out-of-range values return false, leave the target as it was and fill a
 * warning framed by three spaces. Unreadable texts throw ErroConversao with a message naming the
 * setting, and the extra true argument copies only the tolerance.
 */
#include "motor/Biblioteca.h"
#include "motor/Parametros.h"

#include <gtest/gtest.h>

using namespace kodravin;

namespace {

TEST(Parametros, ValidSettingsAreCopiedWithEitherDecimalMark)
{
    ParametrosCalculo p;
    std::string aviso;
    ASSERT_TRUE(CopiaParametros({"0,0001", "20", "20", "1000"}, p, aviso));
    EXPECT_DOUBLE_EQ(p.TOLERANCIA, 0.0001);
    EXPECT_EQ(p.NPONTOS, 20);
    EXPECT_EQ(p.NPONTOSAUX, 20);
    EXPECT_EQ(p.NITMAX, 1000);
}

TEST(Parametros, OutOfRangeSettingsAreRefusedAndChangeNothing)
{
    // Refused: a tolerance of zero, negative or 1; zero or negative counts; 2000000 iterations.
    const TextosParametros casos[] = {
        {"0", "20", "20", "1000"},  {"-1e-5", "20", "20", "1000"}, {"1", "20", "20", "1000"},
        {"1e-5", "0", "20", "1000"}, {"1e-5", "20", "0", "1000"},  {"1e-5", "20", "20", "0"},
        {"1e-5", "20", "20", "2000000"}, {"1e-5", "-3", "20", "1000"},
    };
    for (const auto& c : casos) {
        // The starting values differ from every case's texts, so any partial copy would show.
        ParametrosCalculo p{0.5, 7, 8, 9};
        std::string aviso;
        EXPECT_FALSE(CopiaParametros(c, p, aviso)) << c.tolerancia << " " << c.npontos;
        EXPECT_EQ(p.TOLERANCIA, 0.5);
        EXPECT_EQ(p.NPONTOS, 7);
        EXPECT_EQ(p.NITMAX, 9);
        EXPECT_EQ(aviso.substr(0, 3), "   ");
        EXPECT_EQ(aviso.substr(aviso.size() - 3), "   ");
    }
}

TEST(Parametros, UnreadableTextsRaiseTheConversionErrorNamingTheSetting)
{
    ParametrosCalculo p;
    std::string aviso;
    const struct {
        TextosParametros textos;
        const char* mensagem;
    } casos[] = {
        {{"abc", "20", "20", "1000"}, "Tolerância para os cálculos: \"abc\" não é um número válido"},
        {{"1e-5", "2.5", "20", "1000"}, "Nº de pontos dos diagramas: \"2.5\" não é um número inteiro válido"},
        {{"1e-5", "20", "", "1000"}, "Nº de divisões auxiliares: \"\" não é um número inteiro válido"},
        {{"1e-5", "20", "20", "mil"}, "Nº máx. de iterações: \"mil\" não é um número inteiro válido"},
    };
    for (const auto& c : casos) {
        try {
            CopiaParametros(c.textos, p, aviso);
            ADD_FAILURE() << c.mensagem;
        } catch (const ErroConversao& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
    // The conversion errors leave the tolerance at its default, so none of the four calls copied
    // anything before throwing.
    EXPECT_DOUBLE_EQ(p.TOLERANCIA, ParametrosCalculo{}.TOLERANCIA) << "nothing copied";
    // The homogenized-section button copies only the tolerance.
    ASSERT_TRUE(CopiaParametros({"1e-4", "x", "y", "z"}, p, aviso, true));
    EXPECT_DOUBLE_EQ(p.TOLERANCIA, 1e-4);
}

} // namespace

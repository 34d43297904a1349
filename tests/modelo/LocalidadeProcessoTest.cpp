// The conversions and formats of the engine under a real process locale: the
// windowing library calls setlocale(LC_ALL, "") at start-up, so on a Brazilian
// desktop LC_NUMERIC has a decimal comma while the engine runs.
#include "ProjetoTeste.h"
#include "calculos/Exportacao.h"
#include "lote/Lote.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace kodravin;

namespace {

// In CI, and where ./test.sh has generated the locales, a missing locale is a
// failure: the run would prove nothing.
bool LocalidadeExigida()
{
    for (const char* v : {"CI", "KODRAVIN_EXIGE_LOCALIDADES"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}

struct Desktop {
    const char* locale; // the process locale
    char decimal;       // its decimal separator, as the program copies it into Localidade
    char milhar;
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.locale; }

std::string Nome(const testing::TestParamInfo<Desktop>& info)
{
    std::string s = info.param.locale;
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

class LocalidadeProcesso : public testing::TestWithParam<Desktop> {
protected:
    void SetUp() override
    {
        anterior_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, GetParam().locale)) {
            if (LocalidadeExigida())
                FAIL() << "the locale " << GetParam().locale << " is not generated on this machine";
            GTEST_SKIP() << "the locale " << GetParam().locale << " is not generated on this machine";
        }
        // The locale really has the separator this case is about.
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), std::string(1, GetParam().decimal));
        DefineLocalidade({GetParam().decimal, GetParam().milhar});
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, anterior_.c_str());
        DefineLocalidade({'.', ','});
    }
    // The text with its "." turned into the user's separator.
    static std::string Usuario(std::string texto)
    {
        for (char& c : texto)
            if (c == '.') c = GetParam().decimal;
        return texto;
    }

private:
    std::string anterior_;
};

// Both common desktops, and the desktops where the user's settings and the
// process locale disagree (a host library that set LC_NUMERIC on its own).
TEST_P(LocalidadeProcesso, EitherSeparatorConvertsAndNothingElseDoes)
{
    struct Caso {
        const char* texto;
        char decimal; // the user's separator
        double valor;
        const char* mensagem; // nullptr when the text converts
    };
    const Caso casos[] = {
        {"2,5", ',', 2.5, nullptr},
        {"2.5", ',', 2.5, nullptr},
        {" 2,5 ", ',', 2.5, nullptr},
        {"-1,5e2", ',', -150, nullptr},
        {"0.00001", ',', 1e-5, nullptr},
        {"1.4", ',', 1.4, nullptr},
        {"1.234,5", ',', 0, "\"1.234.5\" não é um número válido"},
        {"abc", ',', 0, "\"abc\" não é um número válido"},
        {"", ',', 0, "\"\" não é um número válido"},
        {"2.5", '.', 2.5, nullptr},
        {"2,5", '.', 2.5, nullptr},
        {"-1,5e2", '.', -150, nullptr},
        {"0.00001", '.', 1e-5, nullptr},
        {"1,234.5", '.', 0, "\"1.234.5\" não é um número válido"},
        {"1e999", '.', 0, "\"1e999\" não é um número válido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " with decimal " + c.decimal);
        DefineLocalidade({c.decimal, c.decimal == ',' ? '.' : ','});
        if (!c.mensagem) {
            EXPECT_DOUBLE_EQ(VERIFICAFORMATO(c.texto), c.valor);
            continue;
        }
        try {
            VERIFICAFORMATO(c.texto);
            ADD_FAILURE() << "converted";
        } catch (const ErroConversao& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
    // Below the smallest double a number is 0; the sign of "-" stays.
    DefineLocalidade({',', '.'});
    EXPECT_EQ(VERIFICAFORMATO("1e-400"), 0.0);
    EXPECT_EQ(VERIFICAFORMATO("-0,0001e-400"), 0.0);
    EXPECT_EQ(StrToInt(" 20 "), 20);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_THROW(StrToInt("2,0"), ErroConversao);
}

TEST_P(LocalidadeProcesso, StrictConversionTakesOnlyTheUsersSeparator)
{
    const char proprio = GetParam().decimal, outro = proprio == ',' ? '.' : ',';
    double v = 0;
    EXPECT_TRUE(ConverteLocal(std::string("12") + proprio + "5", v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(ConverteLocal(std::string("12") + outro + "5", v));
    EXPECT_THROW(StrToFloat(std::string("12") + outro + "5"), ErroConversao);
}

TEST_P(LocalidadeProcesso, GeneralFormatWritesTheUsersSeparator)
{
    const struct {
        double valor;
        const char* texto; // with "." where the user's separator goes
    } casos[] = {
        {2.5, "2.5"},          {-150, "-150"},   {1.0 / 3.0, "0.333333333333333"}, {0.00001, "1E-5"},
        {1.5e20, "1.5E20"},    {426666.67, "426666.67"}, {-0.0, "0"}, {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoGeral(c.valor), Usuario(c.texto)) << c.valor;
    // What the program writes it reads back, to the last digit of its 15.
    for (const double v : {0.1, 1.0 / 3.0, -2.0 / 7.0, 6.02e23, 1e-7})
        EXPECT_NEAR(VERIFICAFORMATO(FormatoGeral(v)), v, 1e-14 * std::fabs(v)) << v;
}

TEST_P(LocalidadeProcesso, ExportNumbersAlwaysHaveAPoint)
{
    EXPECT_EQ(Numero24(150), " 1.5000000000000000E+002");
    EXPECT_EQ(Numero24(-0.25), "-2.5000000000000000E-001");
    EXPECT_EQ(Numero24(0.1), " 1.0000000000000001E-001");
    EXPECT_EQ(Numero24(1e-300), " 1.0000000000000000E-300");
    EXPECT_EQ(ExportacaoDiagrama("N", "M", {{-0.25, 150}}).texto,
              "N    M\n*-2.5000000000000000E-001 * 1.5000000000000000E+002\n");
}

// A project written on this desktop opens on the other one with the same
// numbers, each side showing its own separator.
TEST_P(LocalidadeProcesso, ProjectTravelsBetweenDesktops)
{
    DadosProjeto p = teste::ProjetoPilar20x50();
    p.GridSecao[2] = {Usuario("20.5"), "0"};
    p.GridSecao[3] = {"20,5", "50.25"}; // typed with either separator
    p.txtGamac = "1,4";
    p.txtEu = "3.5";
    const std::string aqui = EscreveProjeto(p);

    for (const char decimal : {',', '.'}) {
        SCOPED_TRACE(std::string("opened where the separator is ") + decimal);
        DefineLocalidade({decimal, decimal == ',' ? '.' : ','});
        const auto sep = [decimal](std::string t) {
            for (char& c : t)
                if (c == '.') c = decimal;
            return t;
        };
        const DadosProjeto lido = LeProjeto(aqui);
        EXPECT_EQ(lido.GridSecao[2], (std::vector<std::string>{sep("20.5"), "0"}));
        EXPECT_EQ(lido.GridSecao[3], (std::vector<std::string>{sep("20.5"), sep("50.25")}));
        EXPECT_EQ(lido.GridAs[1][0], sep("12.5"));
        EXPECT_EQ(lido.GridAs[1][1], "1.25"); // an area is kept as written
        EXPECT_EQ(lido.txtGamac, sep("1.4"));
        EXPECT_EQ(lido.txtEu, sep("3.5"));
        EXPECT_EQ(lido.txtGamas, sep("1.15"));
        // Written again there and opened here: the same project.
        DefineLocalidade({GetParam().decimal, GetParam().milhar});
        EXPECT_EQ(LeProjeto(EscreveProjeto(lido)), LeProjeto(aqui));
    }
}

// The runner's outputs do not depend on the process locale.
TEST_P(LocalidadeProcesso, RunnerPrintsTheSameAsUnderC)
{
    teste::ArquivoTemporario projeto{"localidade.KODR"};
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(teste::ProjetoPilar20x50()));
    const auto executa = [&] {
        std::ostringstream saida, erros;
        EXPECT_EQ(lote::ExecutaLote({"kodravin-lote", projeto.Caminho(), "mn", "npontos=4"}, saida, erros), 0)
            << erros.str();
        return saida.str();
    };
    DefineLocalidade({'.', ','}); // the runner never reads the desktop's settings
    const std::string aqui = executa();
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string emC = executa();
    std::setlocale(LC_ALL, anterior.c_str());
    EXPECT_EQ(aqui, emC);
    EXPECT_NE(aqui.find("E+"), std::string::npos) << aqui;
    EXPECT_EQ(aqui.find(','), std::string::npos) << aqui;
}

INSTANTIATE_TEST_SUITE_P(Desktops, LocalidadeProcesso,
                         testing::Values(Desktop{"pt_BR.UTF-8", ',', '.'}, Desktop{"en_US.UTF-8", '.', ','}), Nome);

} // namespace

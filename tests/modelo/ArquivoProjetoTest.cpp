#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace kodravin;

namespace {

// A small project laid out by hand: a closed rectangle, a bar from the list,
// a bar given by its area, one tendon and the default material texts.
const std::string Fixture =
    "7\r\n"
    "*  X (cm)                *  Y (cm)\r\n"
    "*0                *0\r\n"
    "*20                *0\r\n"
    "*20                *40\r\n"
    "*0                *40\r\n"
    "*0                *0\r\n"
    "4\r\n"
    "*  Ø (mm)                * As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)\r\n"
    "*  4.2                *0.1385                *35                *5                *5\r\n"
    "*A.Q.                *0.5                *35                *15                *5\r\n"
    "3\r\n"
    "*Ø (mm)                *As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)                *Pinf (kN)\r\n"
    "*12.7                *0.987                *20                *10                *20                *110.07\r\n"
    "*35                *2                *3.5                *2.07                *1.4                *0.85\r\n"
    "*500                *210000                *1.15\r\n"
    "*1710                *200000                *1900                *35                *1.15\r\n";

// The project of the fixture as the windows hold it (user's separator ".").
DadosProjeto ProjetoFixture()
{
    DadosProjeto p;
    // Titles, five vertices and the blank last row make seven rows, the 7 on the file's first
    // line, though the blank row itself is not written; the bars' 4 and the tendons' 3 count the
    // same way.
    p.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}, {"0", "0"}, {"", ""}};
    p.GridAs = {TitulosAs,
                {"  4.2", "0.1385", "35", "5", "5"},
                {"A.Q.", "0.5", "35", "15", "5"},
                {"", "", "", "", ""}};
    p.GridAp = {TitulosAp, {"12.7", "0.987", "20", "10", "20", "110.07"}, {"", "", "", "", "", ""}};
    // Material texts in file order: the concrete line takes these six values, the passive steel
    // line the next three and the prestressing steel line the last five.
    p.txtFck = "35", p.txtEmax = "2", p.txtEu = "3.5", p.txtEut = "2.07", p.txtGamac = "1.4", p.txtAlfa = "0.85";
    p.txtFyk = "500", p.txtEs = "210000", p.txtGamas = "1.15";
    p.txtFpyk = "1710", p.txtEp = "200000", p.txtFptk = "1900", p.txtEpud = "35", p.txtGamasp = "1.15";
    return p;
}

// Splits on '\n' and drops a trailing '\r', so line n of a CRLF file is element n-1 without its
// line end.
std::vector<std::string> LinhasDe(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

// Ends every line with CRLF, the file's line end, so Junta(LinhasDe(Fixture)) gives Fixture back
// exactly.
std::string Junta(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas) s += l + "\r\n";
    return s;
}

// The fixture with line n (from 1) replaced.
std::string ComLinha(int n, const std::string& texto)
{
    auto linhas = LinhasDe(Fixture);
    linhas[static_cast<std::size_t>(n - 1)] = texto;
    return Junta(linhas);
}

// The first n lines of the fixture.
std::string Ate(int n)
{
    auto linhas = LinhasDe(Fixture);
    linhas.resize(static_cast<std::size_t>(n));
    return Junta(linhas);
}

class ArquivoProjeto : public ::testing::Test {
protected:
    // Restores '.' as decimal after the tests that switch it through DefineLocalidade.
    void TearDown() override { DefineLocalidade({'.', ','}); }
};

TEST_F(ArquivoProjeto, FixtureLineHasTheFormatsFieldSpacing)
{
    // An asterisk, 0, sixteen blanks, an asterisk, 40.
    EXPECT_EQ(LinhasDe(Fixture)[5].size(), 21u);
}

TEST_F(ArquivoProjeto, WritesTheFileByteForByte)
{
    // The leading blanks of "  4.2", the sixteen-blank spacing and the CRLF ends must all come out
    // exactly as in Fixture.
    EXPECT_EQ(EscreveProjeto(ProjetoFixture()), Fixture);
}

TEST_F(ArquivoProjeto, WritesEmptyGridsAsCountTwoAndTheirTitles)
{
    DadosProjeto p;
    p.GridSecao = GradeVazia(TitulosSecao);
    p.GridAs = GradeVazia(TitulosAs);
    // An empty grid is written as count 2, its title line and no item lines; with blank titles,
    // that title line is six bare asterisks parted by sixteen blanks.
    p.GridAp = GradeVazia({"", "", "", "", "", ""}); // a window never shown
    // Every material field holds a number: an empty one would make a file that cannot be opened.
    for (std::string* t : {&p.txtFck, &p.txtEmax, &p.txtEu, &p.txtEut, &p.txtGamac, &p.txtAlfa, &p.txtFyk, &p.txtEs,
                           &p.txtGamas, &p.txtFpyk, &p.txtEp, &p.txtFptk, &p.txtEpud, &p.txtGamasp})
        *t = "1";
    p.txtFck = "35";
    const std::string esperado =
        "2\r\n"
        "*  X (cm)                *  Y (cm)\r\n"
        "2\r\n"
        "*  Ø (mm)                * As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)\r\n"
        "2\r\n"
        "*                *                *                *                *                *\r\n"
        "*35                *1                *1                *1                *1                *1\r\n"
        "*1                *1                *1\r\n"
        "*1                *1                *1                *1                *1\r\n";
    EXPECT_EQ(EscreveProjeto(p), esperado);
}

TEST_F(ArquivoProjeto, ReadsTheFixtureWithReformattedNumbers)
{
    DadosProjeto esperado = ProjetoFixture();
    // Reading reformats numbers, so "  4.2" loses its blanks; every other text of the fixture
    // already reads back unchanged.
    esperado.GridAs[1][0] = "4.2";
    EXPECT_EQ(LeProjeto(Fixture), esperado);

    // Where the decimal separator is a comma every number but the areas takes it.
    DefineLocalidade({',', '.'});
    // Areas, the second column of bars and tendons, keep their text; every other value with a
    // fraction takes the comma, while integers such as 35 and 20 stay as they are.
    esperado.GridAs[1][0] = "4,2";
    esperado.GridAp[1][0] = "12,7";
    esperado.GridAp[1][5] = "110,07";
    esperado.txtEu = "3,5", esperado.txtEut = "2,07", esperado.txtGamac = "1,4", esperado.txtAlfa = "0,85";
    esperado.txtGamas = "1,15", esperado.txtGamasp = "1,15";
    EXPECT_EQ(LeProjeto(Fixture), esperado);
}

TEST_F(ArquivoProjeto, RoundTripKeepsGridsAndEditsUpToReformatting)
{
    struct Caso {
        char decimal;
        const char* coordenada;     // as the grid shows it
        const char* outroSeparador; // a material typed with the other separator
        const char* reformatado;
    };
    for (const Caso& c : {Caso{'.', "12.5", "3,5", "3.5"}, Caso{',', "12,5", "3.5", "3,5"}}) {
        SCOPED_TRACE(std::string("decimal ") + c.decimal);
        DefineLocalidade({c.decimal, c.decimal == '.' ? ',' : '.'});
        DadosProjeto p = ProjetoFixture();
        p.GridSecao[2][1] = c.coordenada;
        p.GridAs[1][0] = "10.0";
        // Besides the area, a material typed with the other separator still reads and comes back
        // in the locale's form, blanks around " 1.15 " are trimmed, and "10.0" comes back as "10".
        p.GridAs[2][1] = "0,7854"; // an area is kept as typed, whatever its separator
        p.GridAp[1][0] = "  9.5";
        p.txtEu = c.outroSeparador;
        p.txtGamas = " 1.15 ";

        DadosProjeto esperado = p;
        esperado.GridAs[1][0] = "10";
        esperado.GridAp[1][0] = c.decimal == '.' ? "9.5" : "9,5";
        esperado.GridAp[1][5] = c.decimal == '.' ? "110.07" : "110,07";
        esperado.txtEu = c.reformatado;
        esperado.txtEut = c.decimal == '.' ? "2.07" : "2,07";
        esperado.txtGamac = c.decimal == '.' ? "1.4" : "1,4";
        esperado.txtAlfa = c.decimal == '.' ? "0.85" : "0,85";
        esperado.txtGamas = c.decimal == '.' ? "1.15" : "1,15";
        esperado.txtGamasp = esperado.txtGamas;
        EXPECT_EQ(LeProjeto(EscreveProjeto(p)), esperado);
    }
}

TEST_F(ArquivoProjeto, ReadsLineEndsBlanksAndOrderMarkAlike)
{
    const DadosProjeto esperado = LeProjeto(Fixture);
    std::string lf;
    for (char ch : Fixture)
        if (ch != '\r') lf += ch;
    std::string semEspacos;
    for (const auto& l : LinhasDe(Fixture)) {
        std::string s;
        for (char ch : l)
            if (ch != ' ' || s.empty() || s.back() != ' ') s += ch; // blanks between fields squeezed to one
        std::string t;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (!(s[i] == ' ' && i + 1 < s.size() && s[i + 1] == '*')) t += s[i];
        semEspacos += t + "\n";
    }
    // The fixture without its final CRLF.
    const std::string semFinal = Fixture.substr(0, Fixture.size() - 2);
    // Each variant must read exactly like the plain fixture: LF-only ends, a UTF-8 order mark,
    // squeezed fields, no final line end, and text after the last material line, which is ignored.
    for (const std::string& variante : {lf, "\xEF\xBB\xBF" + Fixture, semEspacos, semFinal,
                                         Fixture + "linhas depois do aço de protensão\r\n* * *\r\n"}) {
        EXPECT_EQ(LeProjeto(variante), esperado) << variante;
    }
}

TEST_F(ArquivoProjeto, CountBelowTwoGivesAnEmptyGrid)
{
    for (const char* contagem : {"2", "1", "0", "-5"}) {
        SCOPED_TRACE(contagem);
        auto linhas = LinhasDe(Fixture);
        // The bars' count line, its title line, and no bar lines.
        linhas[7] = contagem;
        linhas.erase(linhas.begin() + 9, linhas.begin() + 11);
        const DadosProjeto p = LeProjeto(Junta(linhas));
        EXPECT_EQ(p.GridAs, GradeVazia(TitulosAs));
        EXPECT_EQ(p.GridAp.size(), 3u);
    }
}

// Either separator and "A.Q." are what the reader takes, in both locales.
TEST_F(ArquivoProjeto, WritesWhatTheReaderTakesBackInEitherLocale)
{
    for (const char decimal : {'.', ','}) {
        DefineLocalidade({decimal, decimal == '.' ? ',' : '.'});
        DadosProjeto p = ProjetoFixture();
        // fck uses ',' and Ep uses '.', so in either locale one of them is written with the
        // non-decimal separator and must still read back.
        p.txtFck = "37,5";
        p.txtEp = "195000.5";
        p.GridAs[1][0] = "A.Q.";
        EXPECT_NO_THROW(LeProjeto(EscreveProjeto(p))) << decimal;
    }
}

// A "*" or a line break would shift the fields; a field the reader refuses
// would make a file that cannot be opened again.
TEST_F(ArquivoProjeto, RefusesToWriteWhatCouldNotBeReadBack)
{
    struct Caso {
        const char* nome;
        void (*estraga)(DadosProjeto&);
        const char* citado;
    };
    // A "*" or a line break in any edit, cell or title is refused. So is a material that is empty,
    // blank or not a number, and a non-numeric area or tendon diameter; only bar diameters may be
    // "A.Q.".
    const Caso casos[] = {
        {"star in an edit", [](DadosProjeto& p) { p.txtFck = "3*5"; }, "fck (MPa)"},
        {"line feed in a cell", [](DadosProjeto& p) { p.GridAs[2][1] = "0.5\n1"; }, "As da barra 2"},
        {"carriage return in a title", [](DadosProjeto& p) { p.GridSecao[0][1] = "Y\r"; }, "título"},
        {"star in the last edit", [](DadosProjeto& p) { p.txtGamasp = "*"; }, "γs da armadura ativa"},
        {"fck not a number", [](DadosProjeto& p) { p.txtFck = "abc"; },
         "o texto \"abc\" de fck (MPa) não é um número; o arquivo não poderia ser aberto depois."},
        {"empty Ep", [](DadosProjeto& p) { p.txtEp = ""; }, "falta o valor de Ep (MPa)"},
        {"blank εpud", [](DadosProjeto& p) { p.txtEpud = "  "; }, "falta o valor de εpud (‰)"},
        {"area of a bar", [](DadosProjeto& p) { p.GridAs[1][1] = "meio"; }, "\"meio\" de As da barra 1"},
        {"diameter of a tendon", [](DadosProjeto& p) { p.GridAp[1][0] = "AQ"; }, "\"AQ\" de Ø da armadura ativa 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosProjeto p = ProjetoFixture();
        c.estraga(p);
        try {
            EscreveProjeto(p);
            ADD_FAILURE() << "written";
        } catch (const ErroProjeto& e) {
            // A writing error belongs to no file line, so linha() is 0; the message names the
            // field, with bars and tendons counted from 1.
            EXPECT_EQ(e.linha(), 0);
            const std::string m = e.what();
            EXPECT_NE(m.find("Não é possível salvar"), std::string::npos) << m;
            EXPECT_NE(m.find(c.citado), std::string::npos) << m;
        }
    }
}

TEST_F(ArquivoProjeto, BadFilesNameTheirLine)
{
    struct Caso {
        const char* nome;
        std::string bytes;
        int linha;
        const char* trecho; // part of the message
    };
    // Sixteen blanks, the spacing between fields in the file.
    const std::string B = "                ";
    const Caso casos[] = {
        {"empty file", "", 1, "vazio"},
        {"order mark only", "\xEF\xBB\xBF", 1, "vazio"},
        {"count only", "7\r\n", 2, "títulos da tabela da seção"},
        {"count not an integer", ComLinha(1, "7a"), 1, "não é um número inteiro: \"7a\""},
        {"one line of 5000 digits", std::string(5000, '7'), 1, "a linha tem mais de 4096 caracteres"},
        {"a long line further on", ComLinha(4, "*" + std::string(4100, '1') + "*0"), 4, "mais de 4096 caracteres"},
        {"count with a decimal", ComLinha(8, "4.0"), 8, "armaduras passivas não é um número inteiro"},
        {"count beyond the integers", ComLinha(1, "999999999999"), 1, "não é um número inteiro"},
        {"huge count running into the next table", ComLinha(1, "2000000000"), 8, "falta o valor de X do vértice 6"},
        {"huge count past the end", "2000000000\r\n*t*t\r\n*0*0\r\n", 4, "termina antes do vértice 2"},
        {"count larger than the lines", Ate(5).replace(0, 1, "9"), 6, "linha 1 anuncia 7 vértices"},
        {"coordinate not a number", ComLinha(4, "*2O" + B + "*0"), 4, "\"2O\" não é um número (X do vértice 2)"},
        {"line without fields", ComLinha(3, "0 0"), 3, "falta o valor de X do vértice 1"},
        {"missing field", ComLinha(3, "*0"), 3, "falta o valor de X do vértice 1"},
        {"extra field on a vertex", ComLinha(3, "*0" + B + "*0" + B + "*5"), 3, "(Y do vértice 1)"},
        {"diameter neither a number nor A.Q.", ComLinha(10, "*a.q." + B + "*0.1385" + B + "*35" + B + "*5" + B + "*5"),
         10, "(Ø da barra 1)"},
        {"area not a number", ComLinha(11, "*A.Q." + B + "*meio" + B + "*35" + B + "*15" + B + "*5"), 11,
         "\"meio\" não é um número (As da barra 2)"},
        {"empty area", ComLinha(14, "*12.7" + B + "*" + B + "*20" + B + "*10" + B + "*20" + B + "*110.07"), 14,
         "falta o valor de Ap da armadura ativa 1"},
        {"tendons cut short", Ate(13), 14, "termina antes da armadura ativa 1"},
        {"no material lines", Ate(14), 15, "a linha do concreto"},
        {"truncated inside the concrete line", Fixture.substr(0, Fixture.find("*2.07")), 15, "falta o valor de εult (‰)"},
        {"material not a number", ComLinha(16, "*500" + B + "*210 000" + B + "*1.15"), 16, "(Es (MPa))"},
        {"extra field on a material line", ComLinha(17, LinhasDe(Fixture)[16] + B + "*0.9"), 17,
         "(γs da armadura ativa)"},
        {"last line missing", Ate(16), 17, "a linha do aço de protensão"},
        {"binary", std::string("\x00\xFF\xFE\x01\x89PNG\r\n\x1A\n", 12), 1, "não é um número inteiro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            LeProjeto(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const ErroProjeto& e) {
            EXPECT_EQ(e.linha(), c.linha);
            const std::string m = e.what();
            // Every reading message starts with "Linha N do arquivo de projeto: ", N being the
            // line found at fault.
            EXPECT_EQ(m.rfind("Linha " + std::to_string(c.linha) + " do arquivo de projeto: ", 0), 0u) << m;
            EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
        }
    }
}

// What the reader takes it also writes back: the largest double, 1.7976931348623157e308,
// would be shown and saved with 15 digits as 1.79769313486232E308, past the
// largest double, so it is refused when it is read, quoting the file's text.
// 1.79769313486231e308 is already a 15-digit text and below the largest, and
// the smallest denormal 4.9e-324 becomes 4.94065645841247E-324, which reads
// back as the same denormal: both are taken.
TEST_F(ArquivoProjeto, NumbersWhoseFifteenDigitsWouldNotReadBackAreRefused)
{
    const std::string B = "                ";
    const std::string MAXIMO = "1.7976931348623157e308";
    struct Caso {
        const char* nome;
        std::string bytes;
        int linha;
        std::string trecho;
    };
    const Caso casos[] = {
        {"vertex", ComLinha(4, "*" + MAXIMO + B + "*0"), 4, "\"" + MAXIMO + "\" é grande demais (X do vértice 2)"},
        {"bar diameter", ComLinha(10, "*" + MAXIMO + B + "*0.1385" + B + "*35" + B + "*5" + B + "*5"), 10,
         "(Ø da barra 1)"},
        {"negative force with a comma",
         ComLinha(14, "*12.7" + B + "*0.987" + B + "*20" + B + "*10" + B + "*20" + B + "*-1,7976931348623157E+308"), 14,
         "\"-1,7976931348623157E+308\" é grande demais (Pinf da armadura ativa 1)"},
        {"fck", ComLinha(15, "*" + MAXIMO + B + "*2" + B + "*3.5" + B + "*2.07" + B + "*1.4" + B + "*0.85"), 15,
         "(fck (MPa))"},
    };
    // Each case is tried in both locales: the comma-written force is refused in the '.' locale
    // too, and the refusal quotes the 15-digit text the value would become, using that locale's
    // separator, with a '-' for the case whose name starts with 'n'.
    for (const char decimal : {'.', ','}) {
        DefineLocalidade({decimal, decimal == '.' ? ',' : '.'});
        const std::string sete = decimal == '.' ? "1.79769313486232E308" : "1,79769313486232E308";
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + " " + decimal);
            try {
                LeProjeto(c.bytes);
                ADD_FAILURE() << "read";
            } catch (const ErroProjeto& e) {
                EXPECT_EQ(e.linha(), c.linha);
                const std::string m = e.what();
                EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
                EXPECT_NE(m.find("seria \"" + std::string(c.nome[0] == 'n' ? "-" : "") + sete + "\""), std::string::npos)
                    << m;
            }
        }
        // Values just inside the range are taken, stored with 15 significant digits and an
        // upper-case E, and survive a further write and read.
        const DadosProjeto d = LeProjeto(ComLinha(4, "*1.79769313486231e308" + B + "*4.9e-324"));
        EXPECT_EQ(d.GridSecao[2][0], decimal == '.' ? "1.79769313486231E308" : "1,79769313486231E308");
        EXPECT_EQ(d.GridSecao[2][1], decimal == '.' ? "4.94065645841247E-324" : "4,94065645841247E-324");
        EXPECT_NO_THROW(LeProjeto(EscreveProjeto(d)));
    }
}

// A read grid must have the titles first, a blank row last, every other row as wide as the titles
// and each cell passing VERIFICAFORMATO, except "A.Q." in the diameter column when comDiametro is
// set.
void VerificaGrade(const GradeTextos& g, const std::vector<std::string>& titulos, bool comDiametro)
{
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g.front(), titulos);
    EXPECT_EQ(g.back(), std::vector<std::string>(titulos.size()));
    for (std::size_t r = 1; r + 1 < g.size(); ++r) {
        ASSERT_EQ(g[r].size(), titulos.size());
        for (std::size_t c = 0; c < titulos.size(); ++c) {
            if (comDiametro && c == 0 && g[r][c] == "A.Q.") continue;
            EXPECT_NO_THROW(VERIFICAFORMATO(g[r][c])) << g[r][c];
        }
    }
}

// A damaged file is either read into well-formed grids of numbers or refused
// with the file's own error, never anything else.
TEST_F(ArquivoProjeto, MutatedFilesAreReadOrRefusedCleanly)
{
    // A fixed seed makes the 4000 mutated files the same on every run, so a failure can be
    // repeated.
    std::mt19937 sorteio(20240607);
    int lidos = 0, recusados = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes = Fixture;
        // One to four edits per file: delete up to 8 bytes, repeat up to 40 bytes in place, flip
        // one bit, or insert one character from a set of field marks, line ends, number
        // characters, a blank and non-text bytes.
        const int mutacoes = 1 + static_cast<int>(sorteio() % 4);
        for (int m = 0; m < mutacoes && !bytes.empty(); ++m) {
            const std::size_t pos = sorteio() % bytes.size();
            switch (sorteio() % 4) {
            case 0: bytes.erase(pos, 1 + sorteio() % 8); break;
            case 1: bytes.insert(pos, bytes.substr(pos, 1 + sorteio() % 40)); break;
            case 2: bytes[pos] = static_cast<char>(bytes[pos] ^ (1 << (sorteio() % 8))); break;
            default: bytes.insert(pos, 1, "*\r\n0-9,.E \x00\xFF"[sorteio() % 13]); break;
            }
        }
        try {
            const DadosProjeto p = LeProjeto(bytes);
            ++lidos;
            // A file that reads must yield grids and material texts in the same well-formed shape
            // the windows produce, whatever the damage.
            VerificaGrade(p.GridSecao, TitulosSecao, false);
            VerificaGrade(p.GridAs, TitulosAs, true);
            VerificaGrade(p.GridAp, TitulosAp, true);
            for (const std::string* t : {&p.txtFck, &p.txtEmax, &p.txtEu, &p.txtEut, &p.txtGamac, &p.txtAlfa,
                                         &p.txtFyk, &p.txtEs, &p.txtGamas, &p.txtFpyk, &p.txtEp, &p.txtFptk,
                                         &p.txtEpud, &p.txtGamasp})
                EXPECT_NO_THROW(VERIFICAFORMATO(*t));
        } catch (const ErroProjeto& e) {
            ++recusados;
            // A refused read always points at a file line from 1 up, never the 0 of a writing
            // error.
            EXPECT_GT(e.linha(), 0);
        }
    }
    // Both outcomes occur, so the mutations neither always nor never break the file.
    EXPECT_GT(lidos, 0);
    EXPECT_GT(recusados, 0);
}

} // namespace

#include "lote/Lote.h"

#include "ProjetoTeste.h"
#include "motor/Biblioteca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kodravin;

class Lote : public testing::Test {
protected:
    void SetUp() override { GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(teste::ProjetoPilar20x50())); }
    int Executa(std::vector<std::string> args)
    {
        args.insert(args.begin(), "kodravin-lote");
        saida.str("");
        erros.str("");
        return lote::ExecutaLote(args, saida, erros);
    }
    teste::ArquivoTemporario projeto{"lote.KODR"};
    std::ostringstream saida, erros;
};

TEST_F(Lote, PrintsTheExportOfTheDiagramAndTheReportApart)
{
    // Without the stretched concrete the tension end is a matter of the bars alone.
    ASSERT_EQ(Executa({projeto.Caminho(), "mn", "tracionado=0"}), 0) << erros.str();
    std::istringstream linhas(saida.str());
    std::string linha;
    std::getline(linhas, linha);
    EXPECT_EQ(linha, "Força Normal (kN)    Momento Fletor (kNm)");
    int pontos = 0;
    std::string primeira;
    while (std::getline(linhas, linha)) {
        EXPECT_EQ(linha.size(), 51u);
        if (pontos++ == 0) primeira = linha;
    }
    EXPECT_EQ(pontos, 21);
    // The tension end: 0.99 · (−10 · fyd) and the 0.913 kNm of the layer 1 % short of yielding.
    EXPECT_NEAR(std::stod(primeira.substr(1, 24)), -0.99 * 10 * 50 / 1.15, 1e-6);
    EXPECT_NEAR(std::stod(primeira.substr(27)), 0.01 * 10 * 50 / 1.15 * 21 / 100, 0.005);
    EXPECT_TRUE(erros.str().starts_with("0     Início do Processamento do Diagrama Momento-Normal: "));
    EXPECT_NE(erros.str().find("Fim do Processamento da Normal: 0 kN"), std::string::npos);

    ASSERT_EQ(Executa({projeto.Caminho(), "mn", "variavel=5", "npontos=4"}), 0) << erros.str();
    EXPECT_TRUE(saida.str().starts_with("Força Normal (kN)    Posição da Linha Neutra (cm)\n"));
    const std::string texto = saida.str();
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 6);
}

// The moments of an exported moment-curvature diagram, kNm: the last field of each line.
std::vector<double> MomentosMK(const std::string& texto)
{
    std::vector<double> m;
    std::istringstream linhas(texto);
    std::string linha;
    std::getline(linhas, linha);
    while (std::getline(linhas, linha)) m.push_back(std::stod(linha.substr(linha.rfind('*') + 1)));
    return m;
}

// A tensile force whose ultimate state lies in domain 1 has its service
// states (the march no longer follows the sign of the ultimate top strain),
// and so it has with few iterations (the march's step covers the ultimate
// strains within them).
TEST_F(Lote, MomentCurvatureAtATensileForce)
{
    // The bars of Ø16 (2.01 cm²): the ultimate state at −600 kN lies in domain 1.
    DadosProjeto d = teste::ProjetoPilar20x50();
    for (std::size_t r = 1; r + 1 < d.GridAs.size(); ++r) {
        d.GridAs[r][0] = "16";
        d.GridAs[r][1] = "2.01";
    }
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(d));
    ASSERT_EQ(Executa({projeto.Caminho(), "mk", "normal=-600"}), 0) << erros.str();
    const std::string texto = saida.str();
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 21);
    EXPECT_EQ(erros.str().find("ATENÇÃO"), std::string::npos);
    const std::vector<double> momentos = MomentosMK(texto);

    // Once the march's 6 steps of a 20th of εc2 stopped 0.6 ‰ short of every
    // plane: no service state, the ultimate one still found.
    ASSERT_EQ(Executa({projeto.Caminho(), "mk", "normal=-600", "nitmax=5"}), 0) << erros.str();
    EXPECT_EQ(erros.str().find("ATENÇÃO"), std::string::npos);
    const std::vector<double> poucas = MomentosMK(saida.str());
    ASSERT_EQ(poucas.size(), momentos.size());
    for (std::size_t j = 0; j < momentos.size(); ++j) EXPECT_NEAR(poucas[j], momentos[j], 1e-6 * momentos[j]) << j;
}

// The standard-column method of the 20 × 50 column (fcd = 3/1.4 kN/cm², Ac = 1000 cm²)
// at Nd = 800 kN, le = 3 m, worked by hand after NBR 6118:2014 15.8.3.3:
// λx = 300·√12/50 = 20.78, λy = 300·√12/20 = 51.96; M1d,min = Nd·(0.015 + 0.03·h):
// 24 kNm (h = 0.5 m) and 16.8 kNm (h = 0.2 m); λy > λ1 = 35 calls for second order in y.
// Approximate stiffness: a = 5h = 1, b = h²Nd − Nd·le²/320 − 5h·M1d = 32 − 22.5 − 16.8 = −7.3,
// c = −Nd·h²·M1d = −537.6, Md,tot = (7.3 + √(7.3² + 4·537.6))/2 = 27.12 kNm.
// Approximate curvature: ν = 800/(1000·2.1429) = 0.373, 1/r = 0.005/(0.2·0.873) = 0.0286 capped at
// 0.005/h = 0.025 1/m, Md,tot = 16.8 + 800·(9/10)·0.025 = 34.8 kNm.
TEST_F(Lote, StandardColumnReportOfAPinnedColumnMatchesTheHandSolution)
{
    const struct {
        const char* metodo;
        const char* linha;
    } casos[] = {
        {"metodo=rigidez", "Esbeltez em X = 20.78"},
        {"metodo=rigidez", "Esbeltez em Y = 51.96"},
        {"metodo=rigidez", "Momento Mínimo de 1ª ordem em X (kNm) = 24"},
        {"metodo=rigidez", "Momento Mínimo de 1ª ordem em Y (kNm) = 16.8"},
        {"metodo=rigidez", "Momento Mínimo de 2ª ordem em Y (kNm) = 27.12"},
        {"metodo=curvatura", "Momento Mínimo de 2ª ordem em Y (kNm) = 34.8"},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(Executa({projeto.Caminho(), "pilarpadrao", "normal=800", "l=300", c.metodo}), 0) << erros.str();
        EXPECT_NE(saida.str().find(std::string("\n") + c.linha + "\n"), std::string::npos) << c.linha;
    }
    // No end moment at le = 4 m (λy = 69.3): no moment at the critical section;
    // the stiffness quadratic's other root would give 11 kNm about y.
    ASSERT_EQ(Executa({projeto.Caminho(), "pilarpadrao", "normal=1100", "l=400", "m0x=0", "mnx=0", "m0y=0", "mny=0"}),
              0)
        << erros.str();
    const std::string zero = "* 0.0000000000000000E+000 * 0.0000000000000000E+000\n";
    EXPECT_NE(saida.str().find("--- Solicitações - NBR6118:2014 ---\n" + zero + zero + zero), std::string::npos)
        << saida.str();
    // The general method runs too, and an entry out of range is refused before anything runs.
    EXPECT_EQ(Executa({projeto.Caminho(), "geral", "normal=800", "l=300", "nincr=2"}), 0) << erros.str();
    EXPECT_NE(saida.str().find("\nEsbeltez em Y = 51.96\n"), std::string::npos);
    EXPECT_EQ(Executa({projeto.Caminho(), "geral", "normal=-5"}), 2);
    EXPECT_TRUE(saida.str().empty());
}

TEST_F(Lote, BadArgumentsEndWithStatusTwoAndAMessage)
{
    const struct {
        std::vector<std::string> args;
        std::string mensagem;
    } casos[] = {
        {{}, "faltam o projeto e a análise"},
        {{projeto.Caminho()}, "faltam o projeto e a análise"},
        {{projeto.Caminho(), "xy"}, "análise desconhecida: \"xy\""},
        {{projeto.Caminho(), "mn", "cor=azul"}, "chave desconhecida: \"cor\""},
        {{projeto.Caminho(), "mn", "npontos"}, "argumento sem a forma chave=valor: \"npontos\""},
        {{projeto.Caminho(), "mn", "npontos=3", "npontos=4"}, "chave repetida: \"npontos\""},
        {{projeto.Caminho(), "mn", "compressao=X"}, "valor inválido para compressao: \"X\" (aceitos: EC2, P, PD, PR)"},
        {{projeto.Caminho(), "mn", "pmaxmc=2"}, "valor inválido para pmaxmc: \"2\""},
        {{projeto.Caminho(), "mn", "npontos=0"}, "O nº de pontos dos diagramas deve ser um inteiro de 1 a 10000."},
        {{projeto.Caminho(), "mn", "tolerancia=abc"}, "valor inválido para tolerancia: \"abc\" (aceitos: um número)"},
        {{projeto.Caminho(), "mn", "tolerancia=nan"}, "valor inválido para tolerancia: \"nan\" (aceitos: um número)"},
        {{projeto.Caminho(), "mn", "npontos=abc"},
         "valor inválido para npontos: \"abc\" (aceitos: um número inteiro)"},
        {{projeto.Caminho(), "mn", "nitmax=1.5"}, "valor inválido para nitmax: \"1.5\""},
        {{projeto.Caminho(), "mn", "beta=x"}, "valor inválido para beta: \"x\""},
        {{projeto.Caminho(), "mn", "variavel=17"}, "valor inválido para variavel: 17 (aceitos: 0 a 16)"},
        {{"/nao/existe.KODR", "mn"},
         "Não foi possível ler o arquivo \"/nao/existe.KODR\": a pasta ou o arquivo não existe."},
        {{"/dev/null", "mn"}, "Não foi possível ler o arquivo \"/dev/null\": não é um arquivo comum"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Executa(c.args), 2) << c.mensagem;
        EXPECT_TRUE(saida.str().empty()) << c.mensagem;
        EXPECT_TRUE(erros.str().starts_with("kodravin-lote: ")) << erros.str();
        EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
        // One line of message and one pointing to the help, not the whole usage.
        EXPECT_TRUE(erros.str().ends_with("\nUse \"kodravin-lote -h\" para ver as análises e as chaves.\n"))
            << erros.str();
        const std::string texto = erros.str();
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 2) << texto;
        EXPECT_EQ(erros.str().find("uso: kodravin-lote"), std::string::npos);
    }
}

TEST_F(Lote, AnUnreadableProjectNamesItsLine)
{
    GravaArquivoAtomico(projeto.Caminho(), "6\r\n*a*b\r\n*0*x\r\n");
    EXPECT_EQ(Executa({projeto.Caminho(), "mn"}), 2);
    const std::string esperado = "kodravin-lote: projeto \"" + projeto.Caminho() + "\" ilegível: Linha 3 do arquivo";
    EXPECT_TRUE(erros.str().starts_with(esperado)) << erros.str();
    // The line is named once.
    EXPECT_EQ(erros.str().find("inha 3", esperado.size()), std::string::npos) << erros.str();
}

// The largest double would be written back with 15 digits as
// 1.79769313486232E308, which no reader takes: the runner refuses the file
// quoting the file's own text, at its line.
TEST_F(Lote, ANumberThatWouldNotReadBackIsRefusedWithTheFilesText)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.GridSecao[1][0] = "1.7976931348623157e308";
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(d));
    EXPECT_EQ(Executa({projeto.Caminho(), "mn"}), 2);
    EXPECT_TRUE(saida.str().empty());
    EXPECT_NE(erros.str().find("ilegível: Linha 3 do arquivo de projeto: \"1.7976931348623157e308\" é grande demais "
                               "(X do vértice 1)"),
              std::string::npos)
        << erros.str();
}

} // namespace

TEST_F(Lote, CurvesRefuseBadKeysAndNameThemInTheUsage)
{
    const struct {
        std::vector<std::string> args;
        std::string mensagem;
    } casos[] = {
        {{"mxmy", "normal=abc"}, "valor inválido para normal: \"abc\""},
        {{"mk", "variavel=15"}, "valor inválido para variavel: 15 (aceitos: 0 a 14)"},
        {{"mk", "linhaneutra=2"}, "valor inválido para linhaneutra"},
        {{"mxmy", "variavel=1"}, "chave desconhecida: \"variavel\""},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args{projeto.Caminho()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Executa(args), 2) << c.mensagem;
        EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
        EXPECT_TRUE(saida.str().empty());
    }
    const std::string uso = lote::Uso();
    for (const char* t : {"  mxmy  ", "  mk  ", "      normal=  "}) EXPECT_NE(uso.find(t), std::string::npos) << t;
}

namespace {

// Curvatures are exported in 1/km, 100000 times their value in 1/cm. At 500 kN
// with the parabola-rectangle law and no stretched concrete both layers yield
// (2.67 ‰ and 5.99 ‰ > 2.07 ‰), so x = N / (0.809524 · 0.85 · fcd · b) = 16.955 cm,
// KMAX = 3.5 ‰ / x = 2.0643e-4 1/cm = 20.643 1/km, and the diagram ends at 0.99 · KMAX.
TEST_F(Lote, CurvaturesAreExportedInOnePerKilometre)
{
    ASSERT_EQ(Executa({projeto.Caminho(), "mk", "normal=500", "compressao=PR", "tracionado=0"}), 0) << erros.str();
    std::istringstream linhas(saida.str());
    std::string linha, ultima;
    while (std::getline(linhas, linha)) ultima = linha;
    std::istringstream campos(ultima);
    std::string asterisco;
    double kx = 0, ky = 0;
    campos >> asterisco >> kx >> asterisco >> ky;
    const double x = 500 / (0.809524 * 0.85 * 3.0 / 1.4 * 20);
    const double kmax = 0.0035 / x * 100000;
    EXPECT_EQ(kx, 0);
    EXPECT_NEAR(ky, 0.99 * kmax, 0.002 * kmax);
    EXPECT_NE(erros.str().find("Curvatura: "), std::string::npos);
}

} // namespace

namespace {

// No result is status 1 in every analysis: one iteration allowed finds no
// ultimate state at any force of the sweep, so the diagrams have no point.
TEST_F(Lote, NoResultIsStatusOneInEveryAnalysis)
{
    const struct {
        std::vector<std::string> args;
        std::string mensagem;
    } casos[] = {
        {{"mn", "nitmax=1", "npontos=1"}, "Nenhum ponto do diagrama foi obtido."},
        {{"mk", "nitmax=1"}, "Não foi possível obter o estado último da seção"},
        {{"mxmy", "nitmax=1"}, "Não foi possível calcular o diagrama de interação Mx x My"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args{projeto.Caminho()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Executa(args), 1) << c.args[0];
        const std::string texto = saida.str();
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1) << texto; // the header alone
        EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
    }
}

} // namespace

namespace {

// The points of an exported M-N diagram: force and moment, kN and kNm.
std::vector<std::pair<double, double>> PontosMN(const std::string& texto)
{
    std::vector<std::pair<double, double>> pontos;
    std::istringstream linhas(texto);
    std::string linha;
    std::getline(linhas, linha);
    while (std::getline(linhas, linha)) pontos.emplace_back(std::stod(linha.substr(1, 24)), std::stod(linha.substr(27)));
    return pontos;
}

DadosProjeto ComBarrasDe16(DadosProjeto d)
{
    for (std::size_t r = 1; r + 1 < d.GridAs.size(); ++r) {
        d.GridAs[r][0] = "16";
        d.GridAs[r][1] = "2.01";
    }
    return d;
}

// What an engineer enters every day opens and runs in every analysis: α 1.1,
// the C90 strains typed by hand (εc2 = εcu = 2.6 ‰, "nbr=0"), fck 90 with
// every point of its M-N diagram, and the hollow box typed as one outline.
TEST_F(Lote, ProjectsOfEveryDayWorkRunInEveryAnalysis)
{
    DadosProjeto alfa = teste::ProjetoPilar20x50();
    alfa.txtAlfa = "1.1";
    DadosProjeto manual = ComBarrasDe16(teste::ProjetoPilar20x50());
    manual.txtFck = "90";
    manual.txtEmax = manual.txtEu = "2.6";
    DadosProjeto c90 = ComBarrasDe16(teste::ProjetoPilar20x50());
    c90.txtFck = "90";
    DadosProjeto caixa = teste::ProjetoPilar20x50();
    caixa.GridSecao = {TitulosSecao, {"0", "0"},   {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50"},
                       {"20", "50"}, {"20", "80"}, {"80", "80"}, {"80", "20"},   {"20", "20"}, {"20", "50"},
                       {"0", "50"},  {"", ""}};
    // Ten bars of Ø20 in the walls, symmetric about both axes.
    caixa.GridAs = {TitulosAs};
    for (auto [x, y] : {std::pair{"5", "5"}, {"95", "5"}, {"95", "95"}, {"5", "95"}, {"50", "5"}, {"50", "95"},
                        {"5", "30"}, {"5", "70"}, {"95", "30"}, {"95", "70"}})
        caixa.GridAs.push_back({"20", "3.1416", "0", x, y});
    caixa.GridAs.emplace_back(5);
    const struct {
        const char* caso;
        DadosProjeto dados;
        std::vector<std::string> chaves;
        const char* normal;
    } casos[] = {
        {"α 1.1", alfa, {}, "normal=800"},
        {"εc2 = εcu", manual, {"nbr=0", "eci=46703.18", "ecs=46703.18", "fctm=5.06"}, "normal=3000"},
        {"fck 90", c90, {}, "normal=5000"},
        {"caixa vazada", caixa, {}, "normal=3000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(c.dados));
        for (const char* analise : {"mn", "mxmy", "mk", "pilarpadrao", "geral"}) {
            std::vector<std::string> args{projeto.Caminho(), analise};
            args.insert(args.end(), c.chaves.begin(), c.chaves.end());
            if (std::string(analise) != "mn") args.push_back(c.normal);
            if (std::string(analise) == "geral") args.push_back("l=150");
            EXPECT_EQ(Executa(args), 0) << analise << ": " << erros.str();
            EXPECT_EQ(erros.str().find("ATENÇÃO"), std::string::npos) << analise;
            if (std::string(analise) == "mn") {
                EXPECT_EQ(PontosMN(saida.str()).size(), 21u);
            }
        }
    }
    // A wrong εc2 by hand is still refused, naming the rule.
    manual.txtEmax = "2.61";
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(manual));
    EXPECT_EQ(Executa({projeto.Caminho(), "mn", "nbr=0"}), 2);
    EXPECT_NE(erros.str().find("As deformações devem satisfazer 0 < εc2 ≤ εcu!"), std::string::npos);
}

// α = 1.1 with the parabola-rectangle law and no stretched concrete, by hand
// as the α = 0.85 diagram is: in domain 3 both layers yield and their forces
// cancel, so N = 0.809524·α·fcd·b·x, the block's resultant 0.415966·x below the
// top, and M = N·(h/2 − 0.415966·x) + 2·As·fyd·21 cm (As = 5 cm² a layer).
TEST_F(Lote, AnMNPointAtAlphaOnePointOneMatchesTheRectangularBlock)
{
    DadosProjeto d = teste::ProjetoPilar20x50();
    d.txtAlfa = "1.1";
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(d));
    ASSERT_EQ(Executa({projeto.Caminho(), "mn", "compressao=PR", "tracionado=0"}), 0) << erros.str();
    const auto pontos = PontosMN(saida.str());
    ASSERT_EQ(pontos.size(), 21u);
    const double scd = 1.1 * 3.0 / 1.4, fyd = 50 / 1.15;
    // Uniform shortening at 2 ‰: 1.1·fcd·b·h plus the bars at Es·2 ‰ = 42 kN/cm².
    EXPECT_NEAR(pontos.back().first, 0.99 * (scd * 1000 + 10 * 42), 1e-3);
    int conferidos = 0;
    for (const auto& [N, M] : pontos) {
        const double x = N / (0.809524 * scd * 20);
        // Both layers yield: the top one (d = 4) from x > 9.8 cm, the bottom one (d = 46) while x < 28.9 cm.
        if (x < 10 || x > 28.5) continue;
        ++conferidos;
        const double esperado = (N * (25 - 0.415966 * x) + 2 * 5 * fyd * 21) / 100;
        EXPECT_NEAR(M, esperado, 0.001 * esperado) << N;
    }
    EXPECT_GE(conferidos, 2);
}

} // namespace

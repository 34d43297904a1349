#include "Lote.h"

#include "Biblioteca.h"
#include "ProjetoTeste.h"

#include <gtest/gtest.h>

#include <sstream>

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
        {{projeto.Caminho(), "mn", "tolerancia=abc"}, "\"abc\""},
        {{projeto.Caminho(), "mn", "variavel=17"}, "valor inválido para variavel: 17 (aceitos: 0 a 16)"},
        {{"/nao/existe.KODR", "mn"}, "/nao/existe.KODR"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Executa(c.args), 2) << c.mensagem;
        EXPECT_TRUE(saida.str().empty()) << c.mensagem;
        EXPECT_TRUE(erros.str().starts_with("kodravin-lote: ")) << erros.str();
        EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
        EXPECT_NE(erros.str().find("uso: kodravin-lote PROJETO.KODR ANÁLISE"), std::string::npos);
    }
}

TEST_F(Lote, AnUnreadableProjectNamesItsLine)
{
    GravaArquivoAtomico(projeto.Caminho(), "6\r\n*a*b\r\n*0*x\r\n");
    EXPECT_EQ(Executa({projeto.Caminho(), "mn"}), 2);
    EXPECT_NE(erros.str().find("ilegível: linha 3"), std::string::npos) << erros.str();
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

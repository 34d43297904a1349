#include "EntradasRuins.h"

#include "lote/Lote.h"
#include "motor/PreparaProjeto.h"
#include "ProjetoTeste.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace kodravin;

const TextosParametros PADRAO{"0.00001", "20", "20", "1000"};

// Every bad entry is refused on the file road, where the windows would refuse
// it: opening, or the preparation of an analysis; a refused preparation leaves
// the model's tables as they were.
TEST(EntradasRecusadas, TheFileRoadRefusesWhatTheWindowsRefuse)
{
    for (const teste::EntradaRuim& c : teste::EntradasRuins()) {
        SCOPED_TRACE(c.caso);
        DadosProjeto d = teste::ProjetoPilar20x50();
        c.muda(d);
        EstadoAnalise e;
        const std::string abertura = AbreProjeto(e, d, {});
        if (c.etapa == teste::Etapa::Abertura) {
            EXPECT_NE(abertura.find(c.mensagem), std::string::npos) << abertura;
            EXPECT_TRUE(abertura.starts_with("   ") && abertura.ends_with("   ")) << abertura;
            continue;
        }
        ASSERT_EQ(abertura, "");
        const ModeloSecao antes = e.modelo;
        const std::string preparo = PreparaAnalise(e, d, {}, PADRAO);
        EXPECT_NE(preparo.find(c.mensagem), std::string::npos) << preparo;
        EXPECT_EQ(e.modelo.PASSIVA, antes.PASSIVA);
        EXPECT_EQ(e.modelo.ATIVA, antes.ATIVA);
    }
}

// The runner refuses the same entries with status 2 and prints no result.
TEST(EntradasRecusadas, TheRunnerRefusesThemBeforeAnyAnalysis)
{
    teste::ArquivoTemporario projeto("recusado.KODR");
    for (const teste::EntradaRuim& c : teste::EntradasRuins()) {
        SCOPED_TRACE(c.caso);
        DadosProjeto d = teste::ProjetoPilar20x50();
        c.muda(d);
        GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(d));
        for (const char* analise : {"mn", "mk", "geral"}) {
            std::ostringstream saida, erros;
            EXPECT_EQ(lote::ExecutaLote({"kodravin-lote", projeto.Caminho(), analise}, saida, erros), 2) << analise;
            EXPECT_TRUE(saida.str().empty()) << analise;
            EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
        }
    }
}

// Settings and choices that are no project values, refused the same way.
TEST(EntradasRecusadas, ToleranceAndBetaOutOfRange)
{
    teste::ArquivoTemporario projeto("recusado.KODR");
    GravaArquivoAtomico(projeto.Caminho(), EscreveProjeto(teste::ProjetoPilar20x50()));
    const struct {
        std::vector<std::string> chaves;
        std::string mensagem;
    } casos[] = {
        // 0.5 "converged" to meaningless planes; the default is 1e-5.
        {{"tolerancia=0.5"}, "A tolerância para os cálculos deve ser maior que 0 e no máximo 0.01."},
        {{"tolerancia=0.011"}, "no máximo 0.01."},
        {{"tolerancia=0"}, "no máximo 0.01."},
        {{"compressao=PD", "beta=1.5"}, "O coeficiente β deve estar entre 0 e 1!"},
        // β is checked whatever the law: choosing the double parabola afterwards takes effect at once.
        {{"beta=-0.1"}, "O coeficiente β deve estar entre 0 e 1!"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> args{"kodravin-lote", projeto.Caminho(), "mn"};
        args.insert(args.end(), c.chaves.begin(), c.chaves.end());
        std::ostringstream saida, erros;
        EXPECT_EQ(lote::ExecutaLote(args, saida, erros), 2) << c.mensagem;
        EXPECT_TRUE(saida.str().empty());
        EXPECT_NE(erros.str().find(c.mensagem), std::string::npos) << erros.str();
    }
    std::ostringstream saida, erros;
    EXPECT_EQ(lote::ExecutaLote({"kodravin-lote", projeto.Caminho(), "mn", "tolerancia=0.01", "npontos=2"}, saida,
                                erros),
              0)
        << erros.str();
}

} // namespace

#include "section/modelo/Arquivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kodravin;
namespace fs = std::filesystem;

namespace {

class Arquivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta_ = fs::temp_directory_path() /
                 ("kodravin-arquivos-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(pasta_, ec);
    }
    std::string Caminho(const std::string& nome) const { return (pasta_ / nome).string(); }
    static void Cria(const std::string& caminho, const std::string& bytes)
    {
        std::ofstream(caminho, std::ios::binary) << bytes;
    }
    // Nothing but the expected files: no temporary left behind.
    std::size_t Entradas() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
    }
    fs::path pasta_;
};

TEST_F(Arquivos, WritesAndReplacesWholeFiles)
{
    const std::string alvo = Caminho("projeto.KODR");
    const std::string binario("a\0b\r\n\xFF", 6);
    GravaArquivoAtomico(alvo, binario);
    EXPECT_EQ(LeArquivo(alvo), binario);

    GravaArquivoAtomico(alvo, "curto");
    EXPECT_EQ(LeArquivo(alvo), "curto");
    GravaArquivoAtomico(alvo, "");
    EXPECT_EQ(LeArquivo(alvo), "");
    EXPECT_EQ(Entradas(), 1u);
}

TEST_F(Arquivos, ReplacingKeepsTheTargetsPermissions)
{
    const std::string alvo = Caminho("privado.KODR");
    Cria(alvo, "antigo");
    fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write);
    GravaArquivoAtomico(alvo, "novo");
    EXPECT_EQ(fs::status(alvo).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Arquivos, PathsThatCannotBeWrittenReportAndLeaveTheOldContents)
{
    const std::string semPasta = Caminho("nao-existe/projeto.KODR");
    try {
        GravaArquivoAtomico(semPasta, "x");
        ADD_FAILURE() << "written";
    } catch (const ErroArquivo& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível gravar o arquivo \"" + semPasta + "\""),
                  std::string::npos);
    }

    // A folder in the target's place cannot be replaced by a file.
    const std::string pastaAlvo = Caminho("pasta.KODR");
    fs::create_directory(pastaAlvo);
    Cria(pastaAlvo + "/dentro", "intacto");
    EXPECT_THROW(GravaArquivoAtomico(pastaAlvo, "x"), ErroArquivo);
    EXPECT_EQ(LeArquivo(pastaAlvo + "/dentro"), "intacto");
    EXPECT_EQ(Entradas(), 1u);
}

#ifndef _WIN32
// The disk refuses the bytes half-way (a file-size limit stands in for a full
// disk, which works for root too): the old file keeps its contents.
TEST_F(Arquivos, FailedWriteLeavesTheOldFileIntact)
{
    const std::string alvo = Caminho("projeto.KODR");
    Cria(alvo, "projeto antigo");

    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit limite = antes;
    limite.rlim_cur = 1024;
    const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool falhou = false;
    try {
        GravaArquivoAtomico(alvo, std::string(64 * 1024, 'x'));
    } catch (const ErroArquivo&) {
        falhou = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAntes);

    EXPECT_TRUE(falhou);
    EXPECT_EQ(LeArquivo(alvo), "projeto antigo");
    EXPECT_EQ(Entradas(), 1u);
}
#endif

TEST_F(Arquivos, ReadingWhatIsNoFileReports)
{
    for (const std::string& caminho : {Caminho("falta.KODR"), pasta_.string()}) {
        SCOPED_TRACE(caminho);
        try {
            LeArquivo(caminho);
            ADD_FAILURE() << "read";
        } catch (const ErroArquivo& e) {
            EXPECT_NE(std::string(e.what()).find("Não foi possível ler o arquivo \"" + caminho + "\""),
                      std::string::npos);
        }
    }
}

} // namespace

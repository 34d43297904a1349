#include "section/modelo/Arquivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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
    struct Caso {
        std::string caminho;
        std::string motivo;
    };
    std::vector<Caso> casos{
        {Caminho("falta.KODR"), "a pasta ou o arquivo não existe."},
        {pasta_.string(), "é uma pasta."},
    };
#ifndef _WIN32
    // A device that never ends and a pipe with no writer: refused at once, not read.
    casos.push_back({"/dev/zero", "não é um arquivo comum"});
    const std::string canal = Caminho("canal.KODR");
    ASSERT_EQ(::mkfifo(canal.c_str(), 0600), 0);
    casos.push_back({canal, "não é um arquivo comum"});
#endif
    // One byte past the limit, checked on a small limit so the test writes little.
    const std::string grande = Caminho("grande.KODR");
    Cria(grande, std::string(1025, '7'));
    casos.push_back({grande, "tem mais de"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        try {
            LeArquivo(c.caminho, 1024);
            ADD_FAILURE() << "read";
        } catch (const ErroArquivo& e) {
            const std::string m = e.what();
            EXPECT_TRUE(m.starts_with("Não foi possível ler o arquivo \"" + c.caminho + "\": ")) << m;
            EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
        }
    }
    Cria(grande, std::string(1024, '7'));
    EXPECT_EQ(LeArquivo(grande, 1024).size(), 1024u);
}

TEST_F(Arquivos, AProjectLargerThanSixteenMegabytesIsRefusedBeforeReading)
{
    // Sparse: the size is there, the bytes are not written.
    const std::string grande = Caminho("grande.KODR");
    Cria(grande, "");
    fs::resize_file(grande, TAMANHO_MAXIMO_ARQUIVO + 1);
    EXPECT_THROW(LeArquivo(grande), ErroArquivo);
    fs::resize_file(grande, 1000);
    EXPECT_EQ(LeArquivo(grande).size(), 1000u);
}

TEST_F(Arquivos, AFailedWriteGivesItsReasonInPortuguese)
{
    const std::string alvo = Caminho("nao/existe/projeto.KODR");
    try {
        GravaArquivoAtomico(alvo, "x");
        ADD_FAILURE() << "written";
    } catch (const ErroArquivo& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível gravar o arquivo \"" + alvo + "\": a pasta ou o arquivo não existe.");
    }
}

} // namespace

#include "motor/Arquivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
#ifndef _WIN32
    // The administrator saving a colleague's project leaves it the colleague's.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(alvo.c_str(), 12345, 23456), 0);
        GravaArquivoAtomico(alvo, "de novo");
        struct stat st {};
        ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 12345u);
        EXPECT_EQ(st.st_gid, 23456u);
        EXPECT_EQ(LeArquivo(alvo), "de novo");
    }
#endif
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

#ifndef _WIN32
// Everything under the folder: a file's contents, "-> target" for a link,
// "/" for a folder.
std::map<std::string, std::string> Disco(const fs::path& raiz)
{
    std::map<std::string, std::string> d;
    for (auto i = fs::recursive_directory_iterator(raiz); i != fs::recursive_directory_iterator(); ++i) {
        const std::string nome = i->path().lexically_relative(raiz).generic_string();
        const fs::file_status s = i->symlink_status();
        if (fs::is_symlink(s)) d[nome] = "-> " + fs::read_symlink(i->path()).string();
        else if (fs::is_directory(s)) d[nome] = "/";
        else if (fs::is_regular_file(s)) d[nome] = LeArquivo(i->path().string());
        else d[nome] = "?";
    }
    return d;
}

const std::string ANTIGO = "projeto antigo, fck 30";
const std::string NOVO = "projeto novo, fck 35";

// The saves of a user who keeps projects on a shared folder, each made both
// ways the program saves: through an unnamed temporary and, where the system
// has none, a named one. Afterwards the disk holds exactly what the table
// says, and the user is told nothing or the reason.
class GravacaoTabela : public Arquivos {
protected:
    void SetUp() override
    {
        Arquivos::SetUp();
        salvo_ = Gravacao();
    }
    void TearDown() override
    {
        Gravacao() = salvo_;
        // Read-only folders made by a case open again, so that all can go.
        for (auto i = fs::recursive_directory_iterator(pasta_); i != fs::recursive_directory_iterator(); ++i)
            if (fs::is_directory(i->symlink_status())) fs::permissions(i->path(), fs::perms::owner_all, fs::perm_options::add);
        Arquivos::TearDown();
    }
    ChamadasGravacao salvo_;
};

TEST_F(GravacaoTabela, WhatIsOnDiskAndWhatTheUserIsTold)
{
    struct Entrada {
        std::string caminho;
        char tipo;            // 'f' file, 'l' link, 'd' folder, 'p' named pipe
        std::string conteudo; // of a file; the target of a link
        fs::perms somenteLeitura = fs::perms::none; // the mode it is left with, when not none
    };
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms rx = r | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    struct Caso {
        const char* nome;
        std::vector<Entrada> antes;
        std::string salva;
        std::map<std::string, std::string> depois;
        std::string mensagem; // empty when saved; else the message after the path
        std::function<void()> disco = nullptr;
    };
    // Each case in a folder of its own.
    const auto tabela = [&](const fs::path& base) {
        const std::string shared = (base / "shared/obra.KODR").string();
        const std::vector<Entrada> compartilhada{{"shared", 'd', ""}, {"shared/obra.KODR", 'f', ANTIGO}, {"user", 'd', ""}};
        const auto com = [&](std::vector<Entrada> mais) {
            std::vector<Entrada> e = compartilhada;
            e.insert(e.end(), mais.begin(), mais.end());
            return e;
        };
        // A disk that takes the first 8 bytes and then is full.
        const auto discoCheio = [] {
            auto escritos = std::make_shared<std::size_t>(0);
            Gravacao().escreve = [escritos](int fd, const char* dados, std::size_t n) -> long {
                if (*escritos >= 8) {
                    errno = ENOSPC;
                    return -1;
                }
                const long k = ::write(fd, dados, std::min<std::size_t>(n, 8 - *escritos));
                if (k > 0) *escritos += static_cast<std::size_t>(k);
                return k;
            };
        };
        const std::vector<Caso> casos{
            {"a new file", {}, "obra.KODR", {{"obra.KODR", NOVO}}, ""},
            {"a plain file", {{"obra.KODR", 'f', ANTIGO}}, "obra.KODR", {{"obra.KODR", NOVO}}, ""},
            // The link stays a link; the file it points to gets the project.
            {"a link", com({{"user/atual.KODR", 'l', "../shared/obra.KODR"}}), "user/atual.KODR",
             {{"shared", "/"}, {"shared/obra.KODR", NOVO}, {"user", "/"}, {"user/atual.KODR", "-> ../shared/obra.KODR"}},
             ""},
            {"a link to a link",
             com({{"user/atual.KODR", 'l', "ultima.KODR"}, {"user/ultima.KODR", 'l', shared}}), "user/atual.KODR",
             {{"shared", "/"}, {"shared/obra.KODR", NOVO}, {"user", "/"}, {"user/atual.KODR", "-> ultima.KODR"},
              {"user/ultima.KODR", "-> " + shared}},
             ""},
            // A link to nothing: the file it names is made.
            {"a dangling link", com({{"user/atual.KODR", 'l', "../shared/nova.KODR"}}), "user/atual.KODR",
             {{"shared", "/"}, {"shared/obra.KODR", ANTIGO}, {"shared/nova.KODR", NOVO}, {"user", "/"},
              {"user/atual.KODR", "-> ../shared/nova.KODR"}},
             ""},
            {"a read-only file", {{"obra.KODR", 'f', ANTIGO, r}}, "obra.KODR", {{"obra.KODR", ANTIGO}},
             "o arquivo é somente leitura."},
            {"a link to a read-only file",
             {{"shared", 'd', ""}, {"shared/obra.KODR", 'f', ANTIGO, r}, {"user", 'd', ""},
              {"user/atual.KODR", 'l', "../shared/obra.KODR"}},
             "user/atual.KODR",
             {{"shared", "/"}, {"shared/obra.KODR", ANTIGO}, {"user", "/"}, {"user/atual.KODR", "-> ../shared/obra.KODR"}},
             " (ligação para \"" + (base / "user/../shared/obra.KODR").string() + "\"): o arquivo é somente leitura."},
            {"a read-only folder", {{"ro", 'd', "", rx}, {"ro/obra.KODR", 'f', ANTIGO}}, "ro/obra.KODR",
             {{"ro", "/"}, {"ro/obra.KODR", ANTIGO}}, ": a pasta \"" + (base / "ro").string() + "\" é somente leitura."},
            {"a new file in a read-only folder", {{"ro", 'd', "", rx}}, "ro/obra.KODR", {{"ro", "/"}},
             "é somente leitura."},
            {"a full disk", {{"obra.KODR", 'f', ANTIGO}}, "obra.KODR", {{"obra.KODR", ANTIGO}}, ": não há espaço no disco.",
             discoCheio},
            {"a full disk, new file", {}, "obra.KODR", {}, ": não há espaço no disco.", discoCheio},
            {"links in a circle", {{"a.KODR", 'l', "b.KODR"}, {"b.KODR", 'l', "a.KODR"}}, "a.KODR",
             {{"a.KODR", "-> b.KODR"}, {"b.KODR", "-> a.KODR"}},
             ": há ligações simbólicas demais no caminho, ou ligações que voltam a si mesmas."},
            {"a named pipe", {{"canal.KODR", 'p', ""}}, "canal.KODR", {{"canal.KODR", "?"}},
             ": não é um arquivo comum (é um dispositivo, um canal ou um soquete)."},
            {"a folder", {{"pasta.KODR", 'd', ""}, {"pasta.KODR/dentro", 'f', ANTIGO}}, "pasta.KODR",
             {{"pasta.KODR", "/"}, {"pasta.KODR/dentro", ANTIGO}}, ": é uma pasta."},
        };
        return casos;
    };
    const std::size_t n = tabela(pasta_).size();
    for (const bool semNome : {true, false}) {
        for (std::size_t k = 0; k < n; ++k) {
            const fs::path base = pasta_ / ((semNome ? "sem-nome-" : "com-nome-") + std::to_string(k));
            fs::create_directory(base);
            const Caso c = tabela(base)[k];
            SCOPED_TRACE(std::string(c.nome) + (semNome ? ", unnamed temporary" : ", named temporary"));
            Gravacao().temporarioSemNome = semNome;
            for (const Entrada& e : c.antes) {
                const fs::path p = base / e.caminho;
                switch (e.tipo) {
                case 'f': Cria(p.string(), e.conteudo); break;
                case 'l': fs::create_symlink(e.conteudo, p); break;
                case 'd': fs::create_directory(p); break;
                case 'p': ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
                }
            }
            // Modes last, so that a read-only folder could still be filled.
            for (auto e = c.antes.rbegin(); e != c.antes.rend(); ++e)
                if (e->somenteLeitura != fs::perms::none) fs::permissions(base / e->caminho, e->somenteLeitura);
            if (c.disco) c.disco();

            const std::string caminho = (base / c.salva).string();
            std::string mensagem;
            try {
                GravaArquivoAtomico(caminho, NOVO);
            } catch (const ErroArquivo& e) {
                mensagem = e.what();
                EXPECT_TRUE(e.AlvoIntacto());
            }
            Gravacao() = salvo_;
            EXPECT_EQ(Disco(base), c.depois);
            if (c.mensagem.empty()) {
                EXPECT_EQ(mensagem, "");
            } else {
                EXPECT_TRUE(mensagem.starts_with("Não foi possível gravar o arquivo \"" + caminho + "\"")) << mensagem;
                EXPECT_TRUE(mensagem.ends_with(c.mensagem)) << mensagem;
            }
            for (const Entrada& e : c.antes) {
                if (e.somenteLeitura != fs::perms::none) {
                    EXPECT_EQ(fs::status(base / e.caminho).permissions() & fs::perms::all, e.somenteLeitura);
                }
            }
        }
    }
}

// A save killed half-way by kill -9: the old project stays whole. With an
// unnamed temporary nothing else is left; a named one is removed by a later
// save once a minute has passed, the time after which no running save could
// still own it.
TEST_F(GravacaoTabela, ASaveKilledHalfWayLeavesTheOldFileAndNoLitter)
{
    for (const bool semNome : {true, false}) {
        SCOPED_TRACE(semNome ? "unnamed temporary" : "named temporary");
        TearDown();
        SetUp();
        const std::string alvo = Caminho("obra.KODR");
        Cria(alvo, ANTIGO);
        int canal[2];
        ASSERT_EQ(::pipe(canal), 0);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // The child writes a first block of a large project, tells the
            // parent, and waits to be killed.
            ::close(canal[0]);
            Gravacao().temporarioSemNome = semNome;
            Gravacao().escreve = [&](int fd, const char* dados, std::size_t n) -> long {
                const long k = ::write(fd, dados, std::min<std::size_t>(n, 4096));
                const char c = 1;
                if (::write(canal[1], &c, 1) != 1) ::_exit(3);
                for (;;) ::pause();
                return k;
            };
            try {
                GravaArquivoAtomico(alvo, std::string(1 << 20, 'n'));
            } catch (...) {
            }
            ::_exit(2);
        }
        ::close(canal[1]);
        char c = 0;
        ASSERT_EQ(::read(canal[0], &c, 1), 1) << "the child's save never began writing";
        ::close(canal[0]);
        ASSERT_EQ(::kill(filho, SIGKILL), 0);
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado));

        std::map<std::string, std::string> disco = Disco(pasta_);
        EXPECT_EQ(disco.at("obra.KODR"), ANTIGO);
        if (semNome) {
            EXPECT_EQ(disco.size(), 1u);
            continue;
        }
        ASSERT_EQ(disco.size(), 2u);
        const std::string lixo = std::prev(disco.end())->first == "obra.KODR" ? disco.begin()->first
                                                                              : std::prev(disco.end())->first;
        EXPECT_TRUE(std::regex_match(lixo, std::regex(R"(\.obra\.KODR\.kodravin-[0-9a-f]{16}\.tmp)"))) << lixo;

        // Just after the kill the temporary might, for all a save can tell on
        // a shared folder, still be another machine's save at work: it stays.
        GravaArquivoAtomico(alvo, NOVO);
        EXPECT_EQ(Disco(pasta_).size(), 2u);
        fs::last_write_time(pasta_ / lixo, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        GravaArquivoAtomico(alvo, NOVO);
        EXPECT_EQ(Disco(pasta_), (std::map<std::string, std::string>{{"obra.KODR", NOVO}}));
    }
}

// A save removes only this program's own abandoned temporaries: its names,
// regular files of this user with one name, unlocked, old; nothing in doubt.
TEST_F(GravacaoTabela, ASaveRemovesOnlyItsOwnAbandonedTemporaries)
{
    const auto antigo = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    const auto cria = [&](const std::string& nome, bool velho = true) {
        Cria(Caminho(nome), "lixo");
        if (velho) fs::last_write_time(pasta_ / nome, antigo);
    };
    Cria(Caminho("obra.KODR"), ANTIGO);
    Cria(Caminho("outra.KODR"), ANTIGO);
    const std::vector<std::string> removidos{
        ".obra.KODR.kodravin-0123456789abcdef.tmp",
        ".outra.KODR.kodravin-fedcba9876543210.tmp", // another project's, beside it
        ".obra.KODR.tmp-1a2b3c4d5e6f7089",          // the earlier form of the name
        ".obra.KODR.tmp-9",
    };
    for (const std::string& n : removidos) cria(n);
    std::vector<std::string> ficam{
        ".outra.KODR.tmp-1a2b3c",                        // the earlier form, of a file not being saved
        ".obra.KODR.kodravin-0123456789abcdeX.tmp",      // not hex
        ".obra.KODR.kodravin-0123456789abcde.tmp",       // 15 digits
        ".obra.KODR.kodravin-0123456789ABCDEF.tmp",      // upper case
        "obra.KODR.kodravin-0123456789abcdef.tmp",       // not hidden
        ".obra.KODR.kodravin-0123456789abcdef.tmp.bak",  // something made of one
        ".obra.KODR.tmp-1a2b3c4d5e6f70899",              // 17 digits
        ".obra.KODR.tmp-",
        ".obra.KODR.kodravin-1111111111111111.tmp",      // young
        ".obra.KODR.kodravin-2222222222222222.tmp",      // locked by a save at work
        ".obra.KODR.kodravin-3333333333333333.tmp",      // a second name of a file
        ".obra.KODR.kodravin-4444444444444444.tmp",      // a link
        ".obra.KODR.kodravin-5555555555555555.tmp",      // a folder
    };
    for (std::size_t i = 0; i < 8; ++i) cria(ficam[i]);
    cria(ficam[8], false);
    cria(ficam[9]);
    const int travado = ::open(Caminho(ficam[9]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(travado, 0);
    ASSERT_EQ(::flock(travado, LOCK_EX), 0);
    cria("guardado.KODR");
    fs::create_hard_link(pasta_ / "guardado.KODR", pasta_ / ficam[10]);
    fs::create_symlink("obra.KODR", pasta_ / ficam[11]);
    fs::create_directory(pasta_ / ficam[12]);
    ficam.push_back("guardado.KODR");
    if (::geteuid() == 0) {
        // Another user's, which only the administrator can make here.
        ficam.push_back(".obra.KODR.kodravin-6666666666666666.tmp");
        cria(ficam.back());
        ASSERT_EQ(::chown(Caminho(ficam.back()).c_str(), 12345, 12345), 0);
        fs::last_write_time(pasta_ / ficam.back(), antigo);
    }

    for (const bool semNome : {true, false}) {
        Gravacao().temporarioSemNome = semNome;
        GravaArquivoAtomico(Caminho("obra.KODR"), NOVO);
        std::vector<std::string> restam;
        for (const auto& e : fs::directory_iterator(pasta_)) restam.push_back(e.path().filename().string());
        std::vector<std::string> esperados = ficam;
        esperados.insert(esperados.end(), {"obra.KODR", "outra.KODR"});
        std::sort(restam.begin(), restam.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(restam, esperados);
        EXPECT_EQ(LeArquivo(Caminho("obra.KODR")), NOVO);
        EXPECT_EQ(LeArquivo(Caminho(".obra.KODR.kodravin-4444444444444444.tmp")), NOVO) << "through the link";
    }
    ::close(travado);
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

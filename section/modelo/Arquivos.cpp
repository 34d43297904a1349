/*
 * Reads and writes whole files by UTF-8 path and reports each failure as an ErroArquivo whose
 * reason is in Portuguese. A write goes first to a dot-prefixed temporary with a random name
 * beside the target. The temporary is created exclusively, filled and flushed to the disk, and
 * only then renamed over the target; when a step fails, the temporary is removed. A read checks
 * the file's type and size before it reads anything, then reads in 64 KiB blocks and refuses the
 * file once it passes the limit. The Windows and POSIX branches use different calls but share
 * Motivo for their messages.
 */
#include "Arquivos.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kodravin {

namespace fs = std::filesystem;

namespace {

fs::path Caminho(const std::string& utf8)
{
    // Building the path from char8_t makes std::filesystem take the bytes as UTF-8 rather than in
    // the narrow native encoding.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// The reason of a failed file operation in the user's language; the C
// library's own texts are English.
std::string Motivo(int erro)
{
    switch (erro) {
    case ENOENT: return "a pasta ou o arquivo não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EISDIR: return "é uma pasta";
    case EACCES:
    case EPERM: return "permissão negada";
    case EROFS: return "o disco é somente leitura";
    case ENOSPC: return "não há espaço no disco";
#ifdef EDQUOT
    case EDQUOT: return "a cota de disco se esgotou";
#endif
    case ENAMETOOLONG: return "o nome é longo demais";
    // GravaArquivoAtomico gives up with EEXIST only after all eight temporary names were taken.
    case EEXIST: return "não foi possível criar um arquivo temporário";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case EBUSY: return "o arquivo está em uso";
    case EXDEV: return "o arquivo temporário ficou em outro disco";
    case EIO: return "erro de entrada e saída no disco";
    default: return "erro do sistema nº " + std::to_string(erro);
    }
}

[[noreturn]] void FalhaGravacao(const std::string& caminho, int erro)
{
    throw ErroArquivo("Não foi possível gravar o arquivo \"" + caminho + "\": " + Motivo(erro) + ".");
}

std::string NomeTemporario(const fs::path& alvo, std::mt19937_64& sorteio)
{
    std::ostringstream nome;
    // A target named a.prj gets a name such as .a.prj.tmp- followed by a 64-bit random number in
    // hex.
    nome << '.' << alvo.filename().string() << ".tmp-" << std::hex << sorteio();
    return nome.str();
}

#ifdef _WIN32

// Creates the temporary and fills it; returns 0 or the error number.
int GravaTemporario(const fs::path& temporario, const std::string& bytes, const fs::path&)
{
    // The "x" mode makes the open fail with EEXIST when the name exists, so a name taken by chance
    // is retried rather than overwritten.
    std::FILE* f = _wfopen(temporario.c_str(), L"wbx");
    if (!f) return errno;
    int erro = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0 ||
        _commit(_fileno(f)) != 0)
        erro = errno ? errno : EIO;
    if (std::fclose(f) != 0 && erro == 0) erro = errno ? errno : EIO;
    return erro;
}

#else

int GravaTemporario(const fs::path& temporario, const std::string& bytes, const fs::path& alvo)
{
    // O_EXCL refuses an existing name with EEXIST; the 0666 mode is still reduced by the umask.
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int erro = 0;
    struct stat antigo {};
    // The permission bits of an existing regular target are copied so that the rename keeps them;
    // when there is no target, the stat fails and the defaults stay.
    if (::stat(alvo.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode) && ::fchmod(fd, antigo.st_mode & 07777) != 0)
        erro = errno;
    std::size_t escritos = 0;
    while (erro == 0 && escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes is taken as EIO, so the loop cannot spin forever.
        if (n <= 0) erro = n < 0 ? errno : EIO;
        else escritos += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename can expose it under the target's name.
    if (erro == 0 && ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    return erro;
}

#endif

} // namespace

void GravaArquivoAtomico(const std::string& caminho, const std::string& bytes)
{
    const fs::path alvo = Caminho(caminho);
    std::mt19937_64 sorteio{std::random_device{}()};
    fs::path temporario;
    // Starting at EEXIST makes the loop run at least once.
    int erro = EEXIST;
    // A name taken by chance is tried again; any other failure is final.
    for (int tentativa = 0; tentativa < 8 && erro == EEXIST; ++tentativa) {
        temporario = alvo.parent_path() / NomeTemporario(alvo, sorteio);
        erro = GravaTemporario(temporario, bytes, alvo);
    }
    if (erro != 0) {
        // After EEXIST the name belongs to a file this call did not create, so that file is left
        // alone.
        if (erro != EEXIST) {
            std::error_code ignorado;
            fs::remove(temporario, ignorado);
        }
        FalhaGravacao(caminho, erro);
    }
    std::error_code ec;
    // The rename replaces the target in one step, so a reader sees either the old contents or the
    // new ones.
    fs::rename(temporario, alvo, ec);
    if (ec) {
        std::error_code ignorado;
        fs::remove(temporario, ignorado);
        FalhaGravacao(caminho, ec.value());
    }
}

std::string LeArquivo(const std::string& caminho, std::size_t limite)
{
    // falha builds the exception and each caller throws it.
    const auto falha = [&](const std::string& motivo) -> ErroArquivo {
        return ErroArquivo("Não foi possível ler o arquivo \"" + caminho + "\": " + motivo + ".");
    };
    const auto grandeDemais = [&] {
        // With the default limit of 16 MiB the message reads "mais de 16 MB".
        return falha("tem mais de " + std::to_string(limite / (1024 * 1024)) +
                     " MB, muito mais do que um projeto ocupa");
    };
    const fs::path origem = Caminho(caminho);
#ifdef _WIN32
    std::error_code ec;
    const fs::file_status estado = fs::status(origem, ec);
    if (ec) throw falha(Motivo(ec.value()));
    if (fs::is_directory(estado)) throw falha(Motivo(EISDIR));
    if (!fs::is_regular_file(estado)) throw falha("não é um arquivo comum");
    if (fs::file_size(origem, ec) > limite) throw grandeDemais();
    std::ifstream arquivo(origem, std::ios::binary);
    if (!arquivo) throw falha(Motivo(errno ? errno : ENOENT));
    std::string conteudo;
    char bloco[65536];
    // The last, partial block fails the read but still has a gcount, so it is appended; the loop
    // stops once the content passes the limit.
    while (conteudo.size() <= limite && (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0))
        conteudo.append(bloco, static_cast<std::size_t>(arquivo.gcount()));
    // A normal end of file sets eof and fail but not bad, so only a real read error lands here.
    if (arquivo.bad()) throw falha(Motivo(EIO));
#else
    // Without O_NONBLOCK a named pipe would block the open until a writer came;
    // the type is checked on the descriptor, so nothing can be swapped in between.
    const int fd = ::open(origem.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw falha(Motivo(errno));
    // Fecha closes the descriptor on every throw and on the return.
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw falha(Motivo(errno));
    if (S_ISDIR(info.st_mode)) throw falha(Motivo(EISDIR));
    if (!S_ISREG(info.st_mode)) throw falha("não é um arquivo comum (é um dispositivo, um canal ou um soquete)");
    // A file whose recorded size is too big is refused before a single byte is read.
    if (static_cast<std::uintmax_t>(info.st_size) > limite) throw grandeDemais();
    std::string conteudo;
    char bloco[65536];
    // A file that grows while it is read stops at the limit all the same.
    while (conteudo.size() <= limite) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        // Interrupted or not-ready reads are simply tried again.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) throw falha(Motivo(errno));
        if (n == 0) break;
        conteudo.append(bloco, static_cast<std::size_t>(n));
    }
#endif
    // A file that grew past the limit while it was read is refused here.
    if (conteudo.size() > limite) throw grandeDemais();
    return conteudo;
}

} // namespace kodravin

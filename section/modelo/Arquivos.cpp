#include "Arquivos.h"

#include <cerrno>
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
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

[[noreturn]] void FalhaGravacao(const std::string& caminho, int erro)
{
    throw ErroArquivo("Não foi possível gravar o arquivo \"" + caminho + "\": " +
                      std::generic_category().message(erro) + ".");
}

std::string NomeTemporario(const fs::path& alvo, std::mt19937_64& sorteio)
{
    std::ostringstream nome;
    nome << '.' << alvo.filename().string() << ".tmp-" << std::hex << sorteio();
    return nome.str();
}

#ifdef _WIN32

// Creates the temporary and fills it; returns 0 or the error number.
int GravaTemporario(const fs::path& temporario, const std::string& bytes, const fs::path&)
{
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
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int erro = 0;
    struct stat antigo {};
    if (::stat(alvo.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode) && ::fchmod(fd, antigo.st_mode & 07777) != 0)
        erro = errno;
    std::size_t escritos = 0;
    while (erro == 0 && escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) erro = n < 0 ? errno : EIO;
        else escritos += static_cast<std::size_t>(n);
    }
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
    int erro = EEXIST;
    // A name taken by chance is tried again; any other failure is final.
    for (int tentativa = 0; tentativa < 8 && erro == EEXIST; ++tentativa) {
        temporario = alvo.parent_path() / NomeTemporario(alvo, sorteio);
        erro = GravaTemporario(temporario, bytes, alvo);
    }
    if (erro != 0) {
        if (erro != EEXIST) {
            std::error_code ignorado;
            fs::remove(temporario, ignorado);
        }
        FalhaGravacao(caminho, erro);
    }
    std::error_code ec;
    fs::rename(temporario, alvo, ec);
    if (ec) {
        std::error_code ignorado;
        fs::remove(temporario, ignorado);
        FalhaGravacao(caminho, ec.value());
    }
}

std::string LeArquivo(const std::string& caminho)
{
    const fs::path origem = Caminho(caminho);
    std::error_code ec;
    if (fs::is_directory(origem, ec))
        throw ErroArquivo("Não foi possível ler o arquivo \"" + caminho + "\": é uma pasta.");
    std::ifstream arquivo(origem, std::ios::binary);
    if (!arquivo)
        throw ErroArquivo("Não foi possível ler o arquivo \"" + caminho + "\": " +
                          std::generic_category().message(errno ? errno : ENOENT) + ".");
    std::string conteudo;
    char bloco[65536];
    while (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0)
        conteudo.append(bloco, static_cast<std::size_t>(arquivo.gcount()));
    if (arquivo.bad()) throw ErroArquivo("Não foi possível ler o arquivo \"" + caminho + "\".");
    return conteudo;
}

} // namespace kodravin

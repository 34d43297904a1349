#include "Arquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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
    case EFBIG: return "o arquivo passaria do tamanho máximo que o sistema permite";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ELOOP: return "há ligações simbólicas demais no caminho, ou ligações que voltam a si mesmas";
    case EEXIST: return "não foi possível criar um arquivo temporário";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case EBUSY: return "o arquivo está em uso";
    case EXDEV: return "o arquivo temporário ficou em outro disco";
    case EIO: return "erro de entrada e saída no disco";
    default: return "erro do sistema nº " + std::to_string(erro);
    }
}

const std::string NAO_COMUM = "não é um arquivo comum (é um dispositivo, um canal ou um soquete)";
const std::string SOMENTE_LEITURA = "o arquivo é somente leitura";

// One save: the path the user gave and, when it is a link, the file it leads
// to, both named in the messages.
class Salvamento {
public:
    explicit Salvamento(const std::string& caminho) : caminho_(caminho) {}
    void Destino(const std::string& destino) { destino_ = destino; }
    [[noreturn]] void Falha(const std::string& motivo) const
    {
        std::string m = "Não foi possível gravar o arquivo \"" + caminho_ + "\"";
        if (!destino_.empty() && destino_ != caminho_) m += " (ligação para \"" + destino_ + "\")";
        throw ErroArquivo(m + ": " + motivo + ".");
    }
    // The file was moved into place, but the disk would not confirm it.
    [[noreturn]] void NaoConfirmada(int erro) const
    {
        throw ErroArquivo("O disco não confirmou a gravação do arquivo \"" + caminho_ + "\" (" + Motivo(erro) +
                              "): se o computador desligar agora, o arquivo pode voltar ao que era. Salve outra vez.",
                          false);
    }

private:
    const std::string& caminho_;
    std::string destino_;
};

// The temporaries' names: ".NAME" (cut to leave room), this mark, 16 hex digits, ".tmp".
constexpr std::string_view MARCA = ".kodravin-";
constexpr std::size_t DIGITOS = 16;

std::string NomeTemporario(const std::string& nome, std::mt19937_64& sorteio)
{
    // A folder entry holds 255 bytes; the name is cut where no UTF-8 character is split.
    std::size_t fim = std::min<std::size_t>(nome.size(), 200);
    while (fim > 0 && fim < nome.size() && (static_cast<unsigned char>(nome[fim]) & 0xC0) == 0x80) --fim;
    char hex[DIGITOS + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sorteio()));
    return "." + nome.substr(0, fim) + std::string(MARCA) + hex + ".tmp";
}

#ifdef _WIN32

int GravaTemporario(const fs::path& temporario, const std::string& bytes)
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

// As the system's own limit on the links of one path.
constexpr int LIGACOES_MAXIMAS = 40;
// No save takes a minute: a temporary that much older than the one just made,
// and held by no running save, was left by a save that was killed.
constexpr long IDADE_ABANDONO = 60;

class Descritor {
public:
    Descritor() = default;
    explicit Descritor(int fd) : fd_(fd) {}
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    Descritor& operator=(Descritor&& outro) noexcept
    {
        std::swap(fd_, outro.fd_);
        return *this;
    }
    ~Descritor()
    {
        if (fd_ >= 0) {
            const int salvo = errno;
            ::close(fd_);
            errno = salvo;
        }
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

std::string PastaDe(const std::string& caminho)
{
    const auto p = caminho.find_last_of('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : caminho.substr(0, p);
}

std::string NomeDe(const std::string& caminho)
{
    const auto p = caminho.find_last_of('/');
    return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

// The file a save replaces: the links in the path's last place followed to
// their end; a link to nothing ends at the name it holds. 0 or the error.
int Resolve(std::string caminho, std::string& destino)
{
    for (int i = 0; i <= LIGACOES_MAXIMAS; ++i) {
        struct stat st {};
        if (::lstat(caminho.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            destino = caminho;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            destino = caminho;
            return 0;
        }
        std::string alvo(PATH_MAX, '\0');
        const ssize_t n = ::readlink(caminho.c_str(), alvo.data(), alvo.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= alvo.size()) return ENAMETOOLONG;
        if (n == 0) return ENOENT;
        alvo.resize(static_cast<std::size_t>(n));
        // A relative link is read from the folder the link lies in.
        const auto barra = caminho.find_last_of('/');
        caminho = alvo.front() == '/' || barra == std::string::npos ? alvo : caminho.substr(0, barra + 1) + alvo;
    }
    return ELOOP;
}

// 0 when the entry may be written, EACCES when its permissions say read-only
// for this user, EROFS on a read-only disk. The administrator, whom the system
// lets write anything, is held to the permissions too: an entry that no one
// may write is read-only for everyone.
int Permissao(int pasta, const char* nome, const struct stat& st, int modo)
{
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::faccessat(pasta, nome, modo, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}

bool Hex(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A temporary of this program: ".NAME.kodravin-XXXXXXXXXXXXXXXX.tmp" of any
// file, or, beside the file being saved, the earlier ".NAME.tmp-XXXX".
bool TemporarioDoPrograma(std::string_view entrada, const std::string& alvo)
{
    if (!entrada.starts_with('.')) return false;
    constexpr std::size_t cauda = MARCA.size() + DIGITOS + 4;
    if (entrada.size() > cauda && entrada.ends_with(".tmp")) {
        const std::string_view fim = entrada.substr(entrada.size() - cauda);
        if (fim.starts_with(MARCA) && Hex(fim.substr(MARCA.size(), DIGITOS))) return true;
    }
    const std::string antigo = "." + alvo + ".tmp-";
    return entrada.size() > antigo.size() && entrada.size() <= antigo.size() + DIGITOS && entrada.starts_with(antigo) &&
           Hex(entrada.substr(antigo.size()));
}

// Removes the temporaries that saves killed half-way left in the folder: this
// program's names only, regular files of this user with no other name, held
// by no running save (which keeps its temporary locked) and a minute older
// than agora, the time this disk gave the new temporary. Anything in doubt stays.
void RemoveAbandonados(int pasta, const std::string& alvo, std::int64_t agora)
{
    const int copia = ::fcntl(pasta, F_DUPFD_CLOEXEC, 0);
    if (copia < 0) return;
    DIR* d = ::fdopendir(copia);
    if (!d) {
        ::close(copia);
        return;
    }
    ::rewinddir(d);
    std::vector<std::string> nomes;
    while (const dirent* e = ::readdir(d))
        if (TemporarioDoPrograma(e->d_name, alvo)) nomes.emplace_back(e->d_name);
    ::closedir(d);

    for (const std::string& n : nomes) {
        struct stat antes {};
        if (::fstatat(pasta, n.c_str(), &antes, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(antes.st_mode)) continue;
        const Descritor f(::openat(pasta, n.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (f.fd() < 0 || ::fstat(f.fd(), &st) != 0 || st.st_ino != antes.st_ino || st.st_dev != antes.st_dev)
            continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        if (agora - static_cast<std::int64_t>(st.st_mtim.tv_sec) < IDADE_ABANDONO) continue;
        if (::flock(f.fd(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat agoraNome {};
        if (::fstatat(pasta, n.c_str(), &agoraNome, AT_SYMLINK_NOFOLLOW) == 0 && agoraNome.st_ino == st.st_ino &&
            agoraNome.st_dev == st.st_dev)
            ::unlinkat(pasta, n.c_str(), 0);
    }
}

// The time this disk gives a file just made.
std::int64_t Momento(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_mtim.tv_sec) : 0;
}

// An existing file's owner, group and permissions on its replacement: the
// owner where the system allows it (the administrator), the group where the
// user belongs to it. 0 or the error of the permissions.
int HerdaDoAntigo(int fd, const struct stat& antigo)
{
    struct stat novo {};
    if (::fstat(fd, &novo) == 0 && (novo.st_uid != antigo.st_uid || novo.st_gid != antigo.st_gid) &&
        ::fchown(fd, antigo.st_uid, antigo.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), antigo.st_gid);
    return ::fchmod(fd, antigo.st_mode & 07777) == 0 ? 0 : errno;
}

// The bytes written and flushed to the disk; 0 or the error.
int Escreve(int fd, const std::string& bytes)
{
    const ChamadasGravacao& sistema = Gravacao();
    std::size_t feitos = 0;
    while (feitos < bytes.size()) {
        const long n = sistema.escreve(fd, bytes.data() + feitos, bytes.size() - feitos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        feitos += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

struct Alvo {
    int pasta;
    std::string nome;
    bool existe;
    struct stat antigo;
};

// The save through a temporary with no name until it is complete: nothing is
// left on the disk if the program dies before the end. False, with nothing
// done, when the system or the disk has no such temporaries or cannot give it
// a name; the named way is then taken.
bool GravaSemNome(const Salvamento& s, const Alvo& a, const std::string& bytes, std::mt19937_64& sorteio)
{
#ifdef O_TMPFILE
    const Descritor fd(::openat(a.pasta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.fd() < 0) return false;
    (void)::flock(fd.fd(), LOCK_EX | LOCK_NB);
    if (a.existe)
        if (const int e = HerdaDoAntigo(fd.fd(), a.antigo)) s.Falha(Motivo(e));
    RemoveAbandonados(a.pasta, a.nome, Momento(fd.fd()));
    if (const int e = Escreve(fd.fd(), bytes)) s.Falha(Motivo(e));

    const std::string proc = "/proc/self/fd/" + std::to_string(fd.fd());
    const auto liga = [&](const std::string& nome) {
        if (::linkat(AT_FDCWD, proc.c_str(), a.pasta, nome.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno != ENOENT) return errno;
        // Without /proc, the system's own call, which it allows the administrator.
        return ::linkat(fd.fd(), "", a.pasta, nome.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    };
    // A new file takes its name at once; an existing one is replaced in one
    // step by the complete file under a temporary name.
    if (!a.existe) {
        const int e = liga(a.nome);
        if (e == 0) return true;
        if (e != EEXIST) return false;
    }
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        const std::string temporario = NomeTemporario(a.nome, sorteio);
        const int e = liga(temporario);
        if (e == EEXIST) continue;
        if (e != 0) return false;
        if (::renameat(a.pasta, temporario.c_str(), a.pasta, a.nome.c_str()) != 0) {
            const int erro = errno;
            ::unlinkat(a.pasta, temporario.c_str(), 0);
            s.Falha(Motivo(erro));
        }
        return true;
    }
    s.Falha(Motivo(EEXIST));
#else
    (void)s, (void)a, (void)bytes, (void)sorteio;
    return false;
#endif
}

// The save through a named temporary, locked while it is written, so that
// the cleaning of another save leaves it alone.
void GravaComNome(const Salvamento& s, const Alvo& a, const std::string& bytes, std::mt19937_64& sorteio)
{
    std::string temporario;
    Descritor fd;
    int erro = EEXIST;
    for (int tentativa = 0; tentativa < 8 && erro == EEXIST; ++tentativa) {
        temporario = NomeTemporario(a.nome, sorteio);
        constexpr int modo = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        fd = Descritor(::openat(a.pasta, temporario.c_str(), modo, 0666));
        erro = fd.fd() < 0 ? errno : 0;
    }
    if (erro != 0) s.Falha(Motivo(erro));
    (void)::flock(fd.fd(), LOCK_EX | LOCK_NB);
    const auto falha = [&](int e) {
        ::unlinkat(a.pasta, temporario.c_str(), 0);
        s.Falha(Motivo(e));
    };
    if (a.existe)
        if (const int e = HerdaDoAntigo(fd.fd(), a.antigo)) falha(e);
    RemoveAbandonados(a.pasta, a.nome, Momento(fd.fd()));
    if (const int e = Escreve(fd.fd(), bytes)) falha(e);
    if (::renameat(a.pasta, temporario.c_str(), a.pasta, a.nome.c_str()) != 0) falha(errno);
}

#endif

} // namespace

ChamadasGravacao& Gravacao()
{
#ifdef _WIN32
    static ChamadasGravacao chamadas{nullptr, false};
#else
    static ChamadasGravacao chamadas{
        [](int fd, const char* dados, std::size_t tamanho) -> long { return ::write(fd, dados, tamanho); }, true};
#endif
    return chamadas;
}

#ifdef _WIN32

void GravaArquivoAtomico(const std::string& caminho, const std::string& bytes)
{
    Salvamento s(caminho);
    fs::path alvo = Caminho(caminho);
    std::error_code ec;
    for (int i = 0; fs::is_symlink(fs::symlink_status(alvo, ec)); ++i) {
        if (i == 40) s.Falha(Motivo(ELOOP));
        const fs::path ligado = fs::read_symlink(alvo, ec);
        if (ec) s.Falha(Motivo(ec.value()));
        alvo = ligado.is_absolute() ? ligado : alvo.parent_path() / ligado;
        s.Destino(alvo.string());
    }
    const fs::file_status estado = fs::status(alvo, ec);
    if (fs::is_directory(estado)) s.Falha(Motivo(EISDIR));
    if (fs::exists(estado) && !fs::is_regular_file(estado)) s.Falha(NAO_COMUM);
    if (fs::exists(estado) && (estado.permissions() & fs::perms::owner_write) == fs::perms::none)
        s.Falha(SOMENTE_LEITURA);
    std::mt19937_64 sorteio{std::random_device{}()};
    fs::path temporario;
    int erro = EEXIST;
    for (int tentativa = 0; tentativa < 8 && erro == EEXIST; ++tentativa) {
        temporario = alvo.parent_path() / NomeTemporario(alvo.filename().string(), sorteio);
        erro = GravaTemporario(temporario, bytes);
    }
    if (erro != 0) {
        if (erro != EEXIST) fs::remove(temporario, ec);
        s.Falha(Motivo(erro));
    }
    fs::rename(temporario, alvo, ec);
    if (ec) {
        std::error_code ignorado;
        fs::remove(temporario, ignorado);
        s.Falha(Motivo(ec.value()));
    }
}

#else

void GravaArquivoAtomico(const std::string& caminho, const std::string& bytes)
{
    Salvamento s(caminho);
    std::string destino;
    if (const int e = Resolve(caminho, destino)) s.Falha(Motivo(e));
    s.Destino(destino);

    const std::string pasta = PastaDe(destino);
    Alvo a{-1, NomeDe(destino), false, {}};
    if (a.nome.empty()) s.Falha(Motivo(EISDIR));
    const Descritor dir(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd() < 0) s.Falha(Motivo(errno));
    a.pasta = dir.fd();

    a.existe = ::fstatat(a.pasta, a.nome.c_str(), &a.antigo, AT_SYMLINK_NOFOLLOW) == 0;
    if (!a.existe && errno != ENOENT) s.Falha(Motivo(errno));
    if (a.existe) {
        if (S_ISDIR(a.antigo.st_mode)) s.Falha(Motivo(EISDIR));
        if (!S_ISREG(a.antigo.st_mode)) s.Falha(NAO_COMUM);
        if (const int e = Permissao(a.pasta, a.nome.c_str(), a.antigo, W_OK))
            s.Falha(e == EROFS ? Motivo(EROFS) : SOMENTE_LEITURA);
    }
    struct stat infoPasta {};
    if (::fstat(a.pasta, &infoPasta) != 0) s.Falha(Motivo(errno));
    if (const int e = Permissao(a.pasta, ".", infoPasta, W_OK | X_OK))
        s.Falha(e == EROFS ? Motivo(EROFS)
                           : "a pasta " + (pasta == "." ? std::string("de trabalho") : "\"" + pasta + "\"") +
                                 " é somente leitura");

    std::mt19937_64 sorteio{std::random_device{}()};
    if (!Gravacao().temporarioSemNome || !GravaSemNome(s, a, bytes, sorteio)) GravaComNome(s, a, bytes, sorteio);
    // The folder's new entry reaches the disk only with the folder itself.
    if (::fsync(a.pasta) != 0 && errno != EINVAL && errno != ENOTSUP) s.NaoConfirmada(errno);
}

#endif

std::string LeArquivo(const std::string& caminho, std::size_t limite)
{
    const auto falha = [&](const std::string& motivo) -> ErroArquivo {
        return ErroArquivo("Não foi possível ler o arquivo \"" + caminho + "\": " + motivo + ".");
    };
    const auto grandeDemais = [&] {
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
    while (conteudo.size() <= limite && (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0))
        conteudo.append(bloco, static_cast<std::size_t>(arquivo.gcount()));
    if (arquivo.bad()) throw falha(Motivo(EIO));
#else
    // Without O_NONBLOCK a named pipe would block the open until a writer came;
    // the type is checked on the descriptor, so nothing can be swapped in between.
    const int fd = ::open(origem.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw falha(Motivo(errno));
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw falha(Motivo(errno));
    if (S_ISDIR(info.st_mode)) throw falha(Motivo(EISDIR));
    if (!S_ISREG(info.st_mode)) throw falha("não é um arquivo comum (é um dispositivo, um canal ou um soquete)");
    if (static_cast<std::uintmax_t>(info.st_size) > limite) throw grandeDemais();
    std::string conteudo;
    char bloco[65536];
    // A file that grows while it is read stops at the limit all the same.
    while (conteudo.size() <= limite) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) throw falha(Motivo(errno));
        if (n == 0) break;
        conteudo.append(bloco, static_cast<std::size_t>(n));
    }
#endif
    if (conteudo.size() > limite) throw grandeDemais();
    return conteudo;
}

} // namespace kodravin

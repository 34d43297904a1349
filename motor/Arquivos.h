// Whole files read and written by path (UTF-8 path texts).
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace kodravin {

// A file that could not be read or written; the message is Portuguese and
// names the path.
class ErroArquivo : public std::runtime_error {
public:
    explicit ErroArquivo(const std::string& mensagem, bool alvoIntacto = true)
        : std::runtime_error(mensagem), alvoIntacto_(alvoIntacto)
    {
    }
    // False only when a save replaced the file but the disk would not confirm
    // the folder's new entry: the old contents are then no longer certain.
    bool AlvoIntacto() const { return alvoIntacto_; }

private:
    bool alvoIntacto_;
};

// Saves the bytes so that the file holds either its old or its new contents,
// never a part, and so that a save that returns survives a crash.
//
// A symbolic link in the path's last place is followed, chains of links too,
// and the file it points to is replaced; the link stays a link, and a link to
// nothing creates the file it names. A file that is not to be written is left
// alone: one whose permissions say read-only (for the administrator too, who
// may write anything), one in a folder that is read-only, a folder, a device.
//
// The new contents go to a temporary file in the target's folder, flushed to
// the disk and moved over the target in one step; then the folder is flushed.
// Where the system has them the temporary has no name until it is complete,
// so a program killed half-way leaves nothing behind; otherwise it is named
// ".NAME.kodravin-XXXXXXXXXXXXXXXX.tmp", and every save into a folder removes
// the program's temporaries that a killed save left there (its user's own,
// held by no running save, a minute older than the new one). An existing
// target's permissions, and where the system allows its owner and group,
// carry over. Throws ErroArquivo, leaving the target as it was.
void GravaArquivoAtomico(const std::string& caminho, const std::string& bytes);

// What a save asks of the system, replaceable by the tests to reach what a
// disk seldom does: a disk that fills up half-way, a system or a disk without
// unnamed temporaries.
struct ChamadasGravacao {
    // As the system's write: the count of bytes written, or −1 with errno set.
    std::function<long(int descritor, const char* dados, std::size_t tamanho)> escreve;
    bool temporarioSemNome = true;
};
ChamadasGravacao& Gravacao();

// Far more than any project or export file holds: a larger file is refused
// before it is read.
inline constexpr std::size_t TAMANHO_MAXIMO_ARQUIVO = 16u * 1024 * 1024;

// The whole of a regular file of at most limite bytes. A folder, a device, a
// named pipe or a larger file is refused at once. Throws ErroArquivo.
std::string LeArquivo(const std::string& caminho, std::size_t limite = TAMANHO_MAXIMO_ARQUIVO);

} // namespace kodravin

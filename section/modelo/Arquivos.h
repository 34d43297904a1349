// Whole files read and written by path (UTF-8 path texts).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kodravin {

// A file that could not be read or written; the message is Portuguese and
// names the path.
class ErroArquivo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to a temporary file in the target's folder, flushes it to
// the disk and renames it over the target, so that the target holds either its
// old or its new contents, never a part. An existing target's permissions
// carry over. Throws ErroArquivo, leaving the target as it was.
void GravaArquivoAtomico(const std::string& caminho, const std::string& bytes);

// Far more than any project or export file holds: a larger file is refused
// before it is read.
inline constexpr std::size_t TAMANHO_MAXIMO_ARQUIVO = 16u * 1024 * 1024;

// The whole of a regular file of at most limite bytes. A folder, a device, a
// named pipe or a larger file is refused at once. Throws ErroArquivo.
std::string LeArquivo(const std::string& caminho, std::size_t limite = TAMANHO_MAXIMO_ARQUIVO);

} // namespace kodravin

// The project file ".KODR": the texts of the three entry grids and of the
// principal material edits, one record per line, each field introduced by "*".
// Reading and writing work on bytes in memory; Arquivos.h moves them to disk.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kodravin {

// The cell texts of an entry grid, [row][column]: row 0 the column titles,
// one item per following row, the last row empty.
using GradeTextos = std::vector<std::vector<std::string>>;

// What a project file carries, as the windows hold it.
struct DadosProjeto {
    GradeTextos GridSecao; // 2 columns: x, y
    GradeTextos GridAs;    // 5 columns: Ø, As, d, X, Y
    GradeTextos GridAp;    // 6 columns: Ø, Ap, d, X, Y, Pinf

    // concrete window
    std::string txtFck, txtEmax, txtEu, txtEut, txtGamac, txtAlfa;
    // passive reinforcement window
    std::string txtFyk, txtEs, txtGamas;
    // active reinforcement window
    std::string txtFpyk, txtEp, txtFptk, txtEpud, txtGamasp;

    bool operator==(const DadosProjeto&) const = default;
};

// The column titles that the entry windows write into row 0.
inline const std::vector<std::string> TitulosSecao{"  X (cm)", "  Y (cm)"};
inline const std::vector<std::string> TitulosAs{"  Ø (mm)", " As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)"};
inline const std::vector<std::string> TitulosAp{"Ø (mm)", "As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)", "Pinf (kN)"};

// A grid with its title row and the empty insertion row only.
GradeTextos GradeVazia(const std::vector<std::string>& titulos);

// A project that cannot be written or a file that cannot be read. The message
// is Portuguese and, for a file, names the line (linha() > 0).
class ErroProjeto : public std::runtime_error {
public:
    ErroProjeto(int linha, const std::string& mensagem);
    int linha() const { return linha_; }

private:
    int linha_;
};

// The file's bytes: UTF-8 without byte-order mark, CR LF line ends. Throws
// ErroProjeto, writing nothing, when a text holds "*" or a line break, which
// would shift the fields on reading.
std::string EscreveProjeto(const DadosProjeto& dados);

// Reads and checks the whole file before returning anything. Numbers come back
// in the user's decimal form (FormatoGeral); the As and Ap texts are checked to
// be numbers but kept as written; a diameter is "A.Q." or a number. Row 0 of
// each grid holds the standard titles: the file's title lines are not read.
// Takes CR LF or LF line ends and skips a UTF-8 byte-order mark. Throws
// ErroProjeto naming the first bad line.
DadosProjeto LeProjeto(const std::string& bytes);

} // namespace kodravin

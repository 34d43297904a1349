#include "Armaduras.h"

#include "Biblioteca.h"

namespace kodravin {

namespace {

const std::string VAZIO;

const std::string& Celula(const GradeTextos& grade, std::size_t linha, std::size_t coluna)
{
    const auto& l = grade[linha];
    return coluna < l.size() ? l[coluna] : VAZIO;
}

// One matrix column per item row; the depth row is converted like the others,
// so a bad text there still fails, and then replaced by the current depth.
TMatriz LeGrade(const GradeTextos& grade, int linhas, double ymax)
{
    const int itens = grade.size() > 2 ? static_cast<int>(grade.size()) - 2 : 0;
    TMatriz m = NovaMatriz(linhas, itens);
    for (int r = 1; r <= itens; ++r) {
        const auto linha = static_cast<std::size_t>(r);
        const std::string& diametro = Celula(grade, linha, 0);
        m[ARM_DIAMETRO][r - 1] = diametro == TEXTO_AREA_INFORMADA ? 0.0 : VERIFICAFORMATO(diametro);
        for (int c = 1; c < linhas; ++c)
            m[c][r - 1] = VERIFICAFORMATO(Celula(grade, linha, static_cast<std::size_t>(c)));
        m[ARM_D][r - 1] = ymax - m[ARM_Y][r - 1];
    }
    return m;
}

} // namespace

void LeituraArmaduras(EstadoAnalise& estado, const GradeTextos& gridAs, const GradeTextos& gridAp)
{
    const double ymax = estado.brutas.YMAX;
    TMatriz passiva = LeGrade(gridAs, 5, ymax);
    TMatriz ativa = LeGrade(gridAp, 6, ymax);
    ModeloSecao& m = estado.modelo;
    m.NPASSIVA = static_cast<std::int32_t>(passiva[0].size());
    m.NATIVA = static_cast<std::int32_t>(ativa[0].size());
    m.PASSIVA = std::move(passiva);
    m.ATIVA = std::move(ativa);
}

} // namespace kodravin

/*
 * Moves texts between a project's data and an entry window's edits and grid, using the member
 * pointers a MapaProjeto pairs with each control. LeMapa copies the grid and every edit into the
 * project, and EscreveCampos copies the project back into the edits. PreencheGrade appends the
 * project's item rows to a grid that holds only its title row and its empty last row. MostraGrade
 * brings an existing grid to a given set of texts in place and reports whether anything changed.
 */
#include "MapaProjeto.h"

#include "GradeEntrada.h"

#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>

void LeMapa(const MapaProjeto& mapa, kodravin::DadosProjeto& dados)
{
    // The grid is read only when the map has a table; grade must then be set too, since it is
    // dereferenced without a check.
    if (mapa.tabela) dados.*mapa.grade = TextosGrade(mapa.tabela);
    for (const CampoProjeto& c : mapa.campos) dados.*c.texto = c.edit->text().toStdString();
}

void EscreveCampos(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados)
{
    for (const CampoProjeto& c : mapa.campos) c.edit->setText(QString::fromStdString(dados.*c.texto));
}

void PreencheGrade(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados)
{
    if (!mapa.tabela) return;
    // With 4 rows of texts, only rows 1 and 2 are inserted; 2 rows or fewer insert nothing.
    const kodravin::GradeTextos& textos = dados.*mapa.grade;
    // Row 0 holds the titles and the last row is the empty one.
    for (std::size_t r = 1; r + 1 < textos.size(); ++r) {
        QStringList celulas;
        for (const std::string& c : textos[r]) celulas << QString::fromStdString(c);
        InsereItem(mapa.tabela, celulas);
    }
}

bool MostraGrade(const MapaProjeto& mapa, const kodravin::GradeTextos& textos)
{
    if (!mapa.tabela) return false;
    QTableWidget* grade = mapa.tabela;
    // At least 2 rows are kept, the title row and the empty last row, even for empty texts. For 5
    // texts on a 3-row grid, two rows are inserted just before the last row.
    const int linhas = std::max(static_cast<int>(textos.size()), 2);
    // Taken before the rows change, so that a change in row count alone still returns true.
    const bool contagem = grade->rowCount() != linhas;
    while (grade->rowCount() < linhas) grade->insertRow(grade->rowCount() - 1);
    while (grade->rowCount() > linhas) grade->removeRow(grade->rowCount() - 2);
    bool celulas = false;
    for (std::size_t r = 0; r < textos.size(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c) {
            const auto coluna = static_cast<std::size_t>(c);
            // Columns past a shorter text row are blanked rather than left with old text.
            const QString texto = coluna < textos[r].size() ? QString::fromStdString(textos[r][coluna]) : QString();
            const int linha = static_cast<int>(r);
            // Equal cells are skipped, so an unchanged grid reports false and its cells are not
            // rewritten.
            if (grade->item(linha, c) && TextoCelula(grade, linha, c) == texto) continue;
            DefineCelula(grade, linha, c, texto);
            celulas = true;
        }
    return contagem || celulas;
}

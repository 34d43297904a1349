#include "MapaProjeto.h"

#include "GradeEntrada.h"

#include <QLineEdit>
#include <QStringList>

void LeMapa(const MapaProjeto& mapa, kodravin::DadosProjeto& dados)
{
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
    const kodravin::GradeTextos& textos = dados.*mapa.grade;
    // Row 0 holds the titles and the last row is the empty one.
    for (std::size_t r = 1; r + 1 < textos.size(); ++r) {
        QStringList celulas;
        for (const std::string& c : textos[r]) celulas << QString::fromStdString(c);
        InsereItem(mapa.tabela, celulas);
    }
}

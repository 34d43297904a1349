/*
 * Shared operations of the steel windows: a preparation replaces the shown design values only when
 * it reached this window's derivation, MateriaisAlterados is sent either way, and depths are
 * rewritten whenever a new top fibre is given.
 */
#include "JanelaAco.h"

#include <QComboBox>

JanelaAco::JanelaAco(const QString& nome, const QString& titulo, GraficoSecao& grafico)
    : Janela(nome, titulo), grafico_(grafico)
{
}

void JanelaAco::Preparado(bool derivado, const kodravin::PropriedadesMateriais& preparados)
{
    TextosAceitos::Tentativa tentativa(aceitos_);
    if (derivado) {
        derivados_ = preparados;
        Derivado(tentativa);
    }
    emit MateriaisAlterados();
}

void JanelaAco::Limpa() { EsvaziaGrade(grupo_.grade); }

std::vector<std::string> JanelaAco::ItensDiametro() const { return ItensDiametros(grupo_.diametro); }

void JanelaAco::AtualizaProfundidades(double ymax)
{
    ymax_ = ymax;
    ProfundidadesDoTopo(grupo_.grade, ymax);
}

#include "JanelaAco.h"


#include <QComboBox>

JanelaAco::JanelaAco(const QString& nome, const QString& titulo, kodravin::EstadoAnalise& e, GraficoSecao& grafico)
    : Janela(nome, titulo), estado(e), grafico_(grafico)
{
}

void JanelaAco::Preparado(bool derivado)
{
    TextosAceitos::Tentativa tentativa(aceitos_);
    if (derivado) Derivado(tentativa);
    emit MateriaisAlterados();
}

void JanelaAco::Limpa() { EsvaziaGrade(grupo_.grade); }

std::vector<std::string> JanelaAco::ItensDiametro() const { return ItensDiametros(grupo_.diametro); }

void JanelaAco::AtualizaProfundidades(double ymax) { ProfundidadesDoTopo(grupo_.grade, ymax); }

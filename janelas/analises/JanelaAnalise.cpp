/*
 * Clears shown results when their data change and reports why.
 */
#include "JanelaAnalise.h"

void JanelaAnalise::DadosAlterados(const std::string& motivo)
{
    if (geracao_ == 0) return;
    Apaga();
    geracao_ = 0;
    contexto.ResultadosApagados(windowTitle().toStdString(), motivo);
}

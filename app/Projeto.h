// The file dialogs of the project commands and their filters.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "motor/PreparaProjeto.h"

class QWidget;
class Programa;

// The project as the entry windows hold it, and the choices it does not store:
// what saving writes and what the analysis buttons prepare from.
kodravin::DadosProjeto DadosDasJanelas(const Programa& p);
kodravin::EscolhasProjeto EscolhasDasJanelas(const Programa& p);
// The settings' texts a preparation takes: tolerance and the three counts.
kodravin::TextosParametros TextosConfiguracoes(const Programa& p);

// The filters in the program's own form: description|pattern pairs.
inline const QString FILTRO_ABRIR = "(*.KODR) Programa KODRAVIN|*.KODR|(*.txt) Arquivo de texto|*.txt";
inline const QString FILTRO_SALVAR = "(*.KODR) Programa KODRAVIN|*.KODR";
inline const QString EXTENSAO_PROJETO = ".KODR";

// The filters as the Qt file dialog takes them, "description (patterns)". A
// pattern is also given in lower case, so that "*.KODR" finds ".kodr" files
// where file names are case-sensitive.
QStringList FiltrosDialogo(const QString& filtro);

// The path with the extension added when the name has none.
QString ComExtensao(const QString& caminho, const QString& extensao);

// Each returns the path the user confirmed, or an empty text when the dialog
// was cancelled. Tests replace them, so that no dialog blocks.
struct DialogosProjeto {
    static std::function<QString(QWidget* pai, const QString& filtro)> Abre;
    static std::function<QString(QWidget* pai, const QString& filtro, const QString& extensao)> Salva;
};

#include "app/Aplicacao.h"

#include "comum/Avisos.h"
#include "motor/Biblioteca.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("KODRAVIN");
    setApplicationDisplayName("KODRAVIN");
    // QApplication has set the C library's locale from the desktop. The
    // engine's conversions do not read it; LC_NUMERIC goes back to "C" so that
    // nothing else in the process reads a decimal comma into a number either.
    std::setlocale(LC_NUMERIC, "C");
    SincronizaLocalidade();
    CarregaTraducoes();
}

bool CarregaTraducoes()
{
    // Every text the user sees is Portuguese, whatever the desktop's language.
    static QTranslator traducao;
    if (!traducao.isEmpty()) return true;
    if (!traducao.load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&traducao);
}

void SincronizaLocalidade()
{
    const QLocale local;
    const QString decimal = local.decimalPoint();
    const QString milhar = local.groupSeparator();
    kodravin::Localidade l;
    l.decimal = decimal.size() == 1 && decimal[0].unicode() < 128 ? decimal[0].toLatin1() : '.';
    l.milhar = milhar.size() == 1 && milhar[0].unicode() < 128 ? milhar[0].toLatin1() : (l.decimal == ',' ? '.' : ',');
    kodravin::DefineLocalidade(l);
}

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    // An exception must never cross the event loop.
    bool tratado = false;
    ExecutaProtegido([&] { tratado = QApplication::notify(receptor, evento); });
    return tratado;
}

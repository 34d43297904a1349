#include "Aplicacao.h"

#include "Biblioteca.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <exception>

void Aplicacao::MostraErroPadrao(const QString& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), mensagem,
                      QMessageBox::Ok | QMessageBox::Abort);
    caixa.setInformativeText("Pressione OK para continuar ou Abortar para encerrar o programa.");
    caixa.button(QMessageBox::Abort)->setText("Abortar");
    if (caixa.exec() == QMessageBox::Abort) QApplication::exit(1);
}

namespace {

void MostraAvisoPadrao(const QString& titulo, const QString& texto)
{
    QMessageBox::warning(QApplication::activeWindow(), titulo, texto, QMessageBox::Ok);
}
} // namespace

std::function<void(const QString&)> Aplicacao::MostraErro = Aplicacao::MostraErroPadrao;
std::function<void(const QString&, const QString&)> Aplicacao::MostraAviso = MostraAvisoPadrao;

void Atencao(const QString& texto)
{
    Aplicacao::MostraAviso("   ATENÇÃO!!!   ", texto);
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("KODRAVIN");
    setApplicationDisplayName("KODRAVIN");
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

void ExecutaProtegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        Aplicacao::MostraErro(QString::fromUtf8(e.what()));
    } catch (...) {
        Aplicacao::MostraErro("Erro desconhecido");
    }
}

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    // An exception must never cross the event loop.
    bool tratado = false;
    ExecutaProtegido([&] { tratado = QApplication::notify(receptor, evento); });
    return tratado;
}

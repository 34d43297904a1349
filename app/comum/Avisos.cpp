/*
 * Error and warning dialogs are reached through two replaceable function objects, so a caller can
 * swap in silent handlers. ExecutaProtegido runs an action and turns any exception into an error
 * dialog.
 */
#include "Avisos.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
void MostraErroPadrao(const QString& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), mensagem,
                      QMessageBox::Ok | QMessageBox::Abort);
    caixa.setInformativeText("Pressione OK para continuar ou Abortar para encerrar o programa.");
    // Abort asks the event loop to end with status 1, and this function still returns.
    if (caixa.exec() == QMessageBox::Abort) QApplication::exit(1);
}

void MostraAvisoPadrao(const QString& titulo, const QString& texto)
{
    QMessageBox::warning(QApplication::activeWindow(), titulo, texto, QMessageBox::Ok);
}
} // namespace

std::function<void(const QString&)> Mensagens::MostraErro = MostraErroPadrao;
std::function<void(const QString&, const QString&)> Mensagens::MostraAviso = MostraAvisoPadrao;

void Atencao(const QString& texto)
{
    Mensagens::MostraAviso("   ATENÇÃO!!!   ", texto);
}

void ExecutaProtegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        Mensagens::MostraErro(QString::fromUtf8(e.what()));
    } catch (...) {
        // Exceptions not derived from std::exception carry no text.
        Mensagens::MostraErro("Erro desconhecido");
    }
}

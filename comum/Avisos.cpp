/*
 * Holds the default Qt dialogs behind the replaceable Mensagens hooks. Also holds the wrapper that
 * turns any exception escaping an action into a call to MostraErro.
 */
#include "Avisos.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

void Mensagens::MostraErroPadrao(const QString& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), mensagem,
                      QMessageBox::Ok | QMessageBox::Abort);
    caixa.setInformativeText("Pressione OK para continuar ou Abortar para encerrar o programa.");
    caixa.button(QMessageBox::Abort)->setText("Abortar");
    // Abort ends the event loop with exit code 1, while OK simply returns to the caller.
    if (caixa.exec() == QMessageBox::Abort) QApplication::exit(1);
}

namespace {

void MostraAvisoPadrao(const QString& titulo, const QString& texto)
{
    QMessageBox::warning(QApplication::activeWindow(), titulo, texto, QMessageBox::Ok);
}
} // namespace

std::function<void(const QString&)> Mensagens::MostraErro = Mensagens::MostraErroPadrao;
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
        Mensagens::MostraErro("Erro desconhecido");
    }
}

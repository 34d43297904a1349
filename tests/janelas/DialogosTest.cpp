// The dialogs the user meets that Qt builds: their texts in Portuguese, and the
// save dialog asking before it replaces a file.
#include "app/Aplicacao.h"
#include "comum/Avisos.h"
#include "app/Projeto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs acao on the modal dialog once it is up; gives up after two seconds.
void QuandoAbrir(const std::function<void(QWidget*)>& acao, QWidget* anterior = nullptr)
{
    // The counter and timer sit on the heap because polling continues after this call returns; the
    // timeout lambda stops the timer and frees the counter when it finishes.
    auto* tentativas = new int(0);
    auto* relogio = new QTimer;
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        // Short-circuiting means the counter only grows while no new modal is found, so 100 ticks
        // of 20 ms end the wait. A modal equal to anterior is skipped, which lets a nested call
        // wait for a box opened over it.
        if ((modal && modal != anterior) || ++*tentativas > 100) {
            relogio->stop();
            relogio->deleteLater();
            delete tentativas;
            // acao runs after the timer has stopped, so a QuandoAbrir nested inside it starts a
            // fresh timer of its own.
            if (modal && modal != anterior) acao(modal);
        }
    });
    relogio->start();
}

QStringList TextosDosBotoes(const QWidget* dialogo)
{
    QStringList textos;
    // Only visible buttons with text are kept, with the '&' mnemonic removed and the list sorted.
    // For example, "&Sim" becomes "Sim", so comparisons ignore layout order.
    for (const QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty() && b->isVisible()) textos << b->text().remove('&');
    textos.sort();
    return textos;
}

TEST(Dialogos, QtsOwnTextsArePortuguese)
{
    // Without Qt's translation catalogue, standard buttons keep their English texts.
    ASSERT_TRUE(CarregaTraducoes()) << "qtbase_pt_BR.qm missing (qt6-translations-l10n)";
    QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text(), "Cancelar");

    // The error dialog's text speaks of "Abortar": its button says so too.
    QStringList botoes;
    // The handler is installed first because MostraErroPadrao blocks in its modal loop until OK is
    // clicked.
    QuandoAbrir([&](QWidget* d) {
        botoes = TextosDosBotoes(d);
        static_cast<QMessageBox*>(d)->button(QMessageBox::Ok)->click();
    });
    Mensagens::MostraErroPadrao("\"800.5\" não é um número válido");
    EXPECT_EQ(botoes, (QStringList{"Abortar", "OK"}));
}

TEST(Dialogos, SaveAsAsksBeforeReplacingAFile)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString existente = pasta.filePath("velho.KODR");
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("projeto antigo");
    }

    QString pergunta;
    QStringList botoesPergunta, botoesDialogo;
    QuandoAbrir([&](QWidget* dialogo) {
        botoesDialogo = TextosDosBotoes(dialogo);
        auto* arquivo = static_cast<QFileDialog*>(dialogo);
        arquivo->setDirectory(pasta.path());
        QLineEdit* nome = arquivo->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        nome->setText("velho.KODR");
        // The question comes up over the dialog; "Não" leaves the dialog open, then it is cancelled.
        QuandoAbrir(
            [&, arquivo](QWidget* caixa) {
                pergunta = static_cast<QMessageBox*>(caixa)->text();
                botoesPergunta = TextosDosBotoes(caixa);
                static_cast<QMessageBox*>(caixa)->button(QMessageBox::No)->click();
                // The reject is queued so it runs after the question box's loop has returned
                // control to the file dialog.
                QTimer::singleShot(0, arquivo, [arquivo] { QMetaObject::invokeMethod(arquivo, "reject"); });
            },
            arquivo);
        // The accept is queued rather than called, so this handler returns before the question's
        // modal loop begins.
        QTimer::singleShot(0, arquivo, [arquivo] { QMetaObject::invokeMethod(arquivo, "accept"); });
    });
    const QString escolhido = DialogosProjeto::Salva(nullptr, FILTRO_SALVAR, EXTENSAO_PROJETO);

    // An empty name means the dialog was cancelled after "Não", and the read below confirms the
    // old bytes survived.
    EXPECT_TRUE(escolhido.isEmpty()) << escolhido.toStdString();
    EXPECT_TRUE(pergunta.contains("velho.KODR")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("já existe")) << pergunta.toStdString();
    EXPECT_EQ(botoesPergunta, (QStringList{"Não", "Sim"}));
    EXPECT_TRUE(botoesDialogo.contains("Cancelar")) << botoesDialogo.join('|').toStdString();
    EXPECT_TRUE(botoesDialogo.contains("Salvar")) << botoesDialogo.join('|').toStdString();
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "projeto antigo");
}

} // namespace

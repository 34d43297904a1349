#include "Relatorio.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

TForm9::TForm9() : Janela("Form9", "Relatório")
{
    DefineTamanho(601, 596);
    QFont negrito = font();
    negrito.setBold(true);
    lblTitulo = new QLabel("RELATÓRIO DE PROCESSAMENTO", this);
    lblTitulo->setObjectName("lblTitulo");
    lblTitulo->setFont(negrito);
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setGeometry(8, 6, 585, 22);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(8, 30, 585, 330);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1 = new QLabel("AVISOS!!!!", this);
    Label1->setObjectName("Label1");
    Label1->setFont(negrito);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(8, 366, 585, 22);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setGeometry(8, 390, 585, 198);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette vermelho = Memo2->palette();
    vermelho.setColor(QPalette::Text, Qt::red);
    Memo2->setPalette(vermelho);
}

int TForm9::Linhas() const
{
    // The lines the memo shows, from its blocks, without reading its text: an
    // empty memo holds none although its document has one block, and an empty
    // last block (a text ending in a line break) is no line either.
    const QTextDocument* documento = Memo1->document();
    int n = documento->blockCount();
    if (documento->lastBlock().length() <= 1) --n;
    return n;
}

void TForm9::Acrescenta(const std::string& linha)
{
    Memo1->appendPlainText(QString::fromStdString(linha));
}

void TForm9::EscreveAviso(const std::string& linha)
{
    Memo2->appendPlainText(QString::fromStdString(linha));
}

void TForm9::ProcessaEventos()
{
    if (!trabalho_.isValid()) {
        ComecaTrabalho();
        return;
    }
    if (trabalho_.elapsed() < IntervaloEventos) return;
    QCoreApplication::processEvents();
    ComecaTrabalho();
}

void TForm9::ComecaTrabalho()
{
    trabalho_.start();
    if (voltaAgendada_) return;
    // Runs when the event loop has control again, inside a pump of this run
    // or once the run is over: the next run counts its work from its start.
    voltaAgendada_ = true;
    QTimer::singleShot(0, this, [this] {
        voltaAgendada_ = false;
        trabalho_.invalidate();
    });
}

void TForm9::MostraSemFoco()
{
    QWidget* ativa = QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (isVisible()) raise();
    else Mostra();
    // The menu item opens it as any other window.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Where the platform activates every window it shows, the window the
    // user works in asks for the keyboard back.
    if (ativa && ativa != this) ativa->activateWindow();
}

void TForm9::Limpa()
{
    Memo1->clear();
    Memo2->clear();
}

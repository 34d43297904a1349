// What the window tests share: a running program whose warnings and error
// dialogs are captured, and the user's gestures on named controls.
#pragma once

#include "app/Aplicacao.h"
#include "comum/Avisos.h"
#include "comum/GradeEntrada.h"
#include "comum/MapaProjeto.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Biblioteca.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

class ProgramaTest : public testing::Test {
protected:
    void SetUp() override
    {
        erroAnterior_ = Mensagens::MostraErro;
        avisoAnterior_ = Mensagens::MostraAviso;
        Mensagens::MostraErro = [this](const QString& m) { erros << m; };
        Mensagens::MostraAviso = [this](const QString& titulo, const QString& texto) {
            EXPECT_EQ(titulo, "   ATENÇÃO!!!   ");
            avisos << texto;
        };
        programa.CriaJanelas();
    }
    void TearDown() override
    {
        Mensagens::MostraErro = erroAnterior_;
        Mensagens::MostraAviso = avisoAnterior_;
    }

    // A project opened as "Abrir" opens the file it read, the window titled
    // with the name given; it is accepted without a message.
    void Carrega(const kodravin::DadosProjeto& d, const QString& titulo = "Projeto.KODR")
    {
        const int antes = static_cast<int>(avisos.size() + erros.size());
        programa.Form1->AbreDados(d, titulo);
        ASSERT_EQ(avisos.size() + erros.size(), antes) << (avisos + erros).join('\n').toStdString();
    }

    // Types a text into an emptied edit.
    static void Digita(QLineEdit* edit, const QString& texto)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texto);
    }
    // Types and leaves the edit with Enter, which finishes it.
    static void DigitaESai(QLineEdit* edit, const QString& texto)
    {
        Digita(edit, texto);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Clicks near the left end, where a radio button or check box has its mark.
    static void Clica(QAbstractButton* botao)
    {
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(8, botao->height() / 2));
    }
    static void ClicaLinha(QTableWidget* grade, int linha)
    {
        const QRect r = grade->visualRect(grade->model()->index(linha, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QStringList Linha(const QTableWidget* grade, int linha)
    {
        QStringList l;
        for (int c = 0; c < grade->columnCount(); ++c) l << Celula(grade, linha, c);
        return l;
    }
    static QList<QStringList> Linhas(const QTableWidget* grade)
    {
        QList<QStringList> l;
        for (int r = 0; r < grade->rowCount(); ++r) l << Linha(grade, r);
        return l;
    }
    // The number an edit shows, whatever the separator.
    static double Valor(const QLineEdit* edit) { return Numero(edit); }
    // The number a label or cell text shows, whatever the separator.
    static double Valor(const QString& texto) { return kodravin::VERIFICAFORMATO(texto.toStdString()); }

    // The user's decimal separator and the other one.
    static QString Sep() { return QString(kodravin::LocalidadeAtual().decimal); }
    static QString Outro() { return Sep() == "." ? "," : "."; }
    // A number text written with the user's separator: D("1.5") is "1,5" where it is a comma.
    static QString D(QString texto) { return texto.replace('.', Sep()); }

    Programa programa;
    QStringList erros;
    QStringList avisos;

private:
    std::function<void(const QString&)> erroAnterior_;
    std::function<void(const QString&, const QString&)> avisoAnterior_;
};

// The user's locale for as long as it lives: Brazilian, with its decimal
// comma, or American, with its decimal point, whatever the desktop's is.
class LocalidadeUsuario {
public:
    explicit LocalidadeUsuario(bool virgula)
    {
        QLocale::setDefault(virgula ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    : QLocale(QLocale::English, QLocale::UnitedStates));
        SincronizaLocalidade();
    }
    ~LocalidadeUsuario()
    {
        QLocale::setDefault(anterior_);
        SincronizaLocalidade();
    }
    LocalidadeUsuario(const LocalidadeUsuario&) = delete;
    LocalidadeUsuario& operator=(const LocalidadeUsuario&) = delete;

private:
    QLocale anterior_;
};

class LocalidadeBrasil : public LocalidadeUsuario {
public:
    LocalidadeBrasil() : LocalidadeUsuario(true) {}
};

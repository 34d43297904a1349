// What the tests of the Mx-My and moment-curvature windows share: the 20 × 50
// column opened through "Abrir", the parabola-rectangle law without stretched
// concrete for hand-worked values, and the runner on the same file.
#pragma once

#include "ProjetoUsuario.h"

#include "lote/Lote.h"
#include "ProjetoTeste.h"
#include "motor/ArquivoProjeto.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <sstream>

class CurvasJanela : public ProjetoTest {
protected:
    void SetUp() override
    {
        ProjetoTest::SetUp();
        caminho = Grava("pilar.KODR", kodravin::EscreveProjeto(kodravin::teste::ProjetoPilar20x50()));
        Abre(caminho);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
        Clica(programa.Form5->rbtPR);
        programa.Form5->chkConcT->setChecked(false);
    }

    QStringList Relatorio() const { return programa.Form9->Memo1->toPlainText().split('\n'); }
    static QString Texto(const QWidget* janela, const char* nome) { return janela->findChild<QLabel*>(nome)->text(); }
    // The number after a label's caption, in the user's form.
    static double ValorRotulo(const QWidget* janela, const char* nome, const QString& legenda)
    {
        const QString t = Texto(janela, nome);
        EXPECT_TRUE(t.startsWith(legenda)) << t.toStdString();
        return kodravin::StrToFloat(t.mid(legenda.size()).toStdString());
    }

    // The runner's output for this project with the window's law; its status in status.
    std::string Lote(std::vector<std::string> argumentos, int* status = nullptr)
    {
        argumentos.insert(argumentos.begin(), {"kodravin-lote", caminho.toStdString()});
        argumentos.insert(argumentos.end(), {"compressao=PR", "tracionado=0"});
        std::ostringstream saida, erro;
        const int s = kodravin::lote::ExecutaLote(argumentos, saida, erro);
        if (status) *status = s;
        else EXPECT_EQ(s, 0) << erro.str();
        return saida.str();
    }

    static std::vector<std::string> Linhas(const std::string& texto)
    {
        std::vector<std::string> l;
        std::istringstream fluxo(texto);
        for (std::string linha; std::getline(fluxo, linha);) l.push_back(linha);
        return l;
    }

    // The ultimate state of the column at N in domain 3, about x: the depth of
    // the rectangular block, and the moment with both layers yielding (kNm).
    static double ProfundidadeUltima(double N) { return N / (0.809524 * (0.85 * 3.0 / 1.4) * 20); }
    static double MomentoUltimo(double N)
    {
        return (N * (25 - 0.415966 * ProfundidadeUltima(N)) + 2 * 5 * 50 / 1.15 * 21) / 100;
    }

    QString caminho;
};

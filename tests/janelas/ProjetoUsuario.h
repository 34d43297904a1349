// What the project-command tests share: file dialogs that answer at once with
// a chosen path, a folder of their own, a project entered by hand through the
// windows, and a picture of everything a command may change on screen.
#pragma once

#include "Usuario.h"

#include "comum/GraficoSecao.h"
#include "app/Projeto.h"
#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <string>

class ProjetoTest : public ProgramaTest {
protected:
    void SetUp() override
    {
        ProgramaTest::SetUp();
        abreAnterior_ = DialogosProjeto::Abre;
        salvaAnterior_ = DialogosProjeto::Salva;
        DialogosProjeto::Abre = [this](QWidget*, const QString& filtro) {
            filtrosAbrir << filtro;
            return escolhaAbrir;
        };
        DialogosProjeto::Salva = [this](QWidget*, const QString& filtro, const QString& extensao) {
            filtrosSalvar << filtro + " " + extensao;
            return escolhaSalvar;
        };
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override
    {
        DialogosProjeto::Abre = abreAnterior_;
        DialogosProjeto::Salva = salvaAnterior_;
        ProgramaTest::TearDown();
    }

    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    QString Grava(const QString& nome, const std::string& bytes) const
    {
        const QString caminho = Caminho(nome);
        kodravin::GravaArquivoAtomico(caminho.toStdString(), bytes);
        return caminho;
    }
    static std::string Conteudo(const QString& caminho) { return kodravin::LeArquivo(caminho.toStdString()); }

    void Abre(const QString& caminho)
    {
        escolhaAbrir = caminho;
        programa.Form1->Abrir->trigger();
    }
    void SalvaComo(const QString& caminho)
    {
        escolhaSalvar = caminho;
        programa.Form1->SalvarComo->trigger();
    }
    QString Titulo() const { return programa.Form1->windowTitle(); }

    // A 20 × 40 rectangle, two 10 mm bars and one bar by area at the top, one
    // 12.7 mm tendon, and two material values typed with the other separator.
    void EntraProjeto()
    {
        TForm2* s = programa.Form2;
        EntraVertices({{"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}});
        Clica(s->btCalcularSecao);

        TForm3* p = programa.Form3;
        p->Mostra();
        p->cmbDiametroAs->setCurrentIndex(4); // "10.0"
        InsereBarras("2", "5", "10", "5");
        p->cmbDiametroAs->setCurrentIndex(11); // "A.Q."
        Digita(p->txtAs, D("1.5"));
        InsereBarras("1", "10", "0", "35");

        InsereCaboDe127("10", "10", "150");

        DigitaESai(programa.Form5->txtFck, "30" + Outro() + "5");
        DigitaESai(p->txtGamas, "1" + Outro() + "2");
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    }
    // Vertices typed into the section window and inserted one by one.
    void EntraVertices(std::initializer_list<std::pair<const char*, const char*>> vertices)
    {
        TForm2* s = programa.Form2;
        s->Mostra();
        for (const auto& [x, y] : vertices) {
            Digita(s->txtPontoX, x);
            Digita(s->txtPontoY, y);
            Clica(s->btInserir);
        }
    }
    void InsereBarras(const char* n, const char* x, const char* s, const char* y)
    {
        TForm3* p = programa.Form3;
        Digita(p->txtNbPassiva, n);
        Digita(p->txtPontoXAs, x);
        Digita(p->txtSAs, s);
        Digita(p->txtPontoYAs, y);
        Clica(p->btInserirArmadura);
    }

    // One 12.7 mm tendon at (x, y) with its force P∞.
    void InsereCaboDe127(const char* x, const char* y, const char* pinf)
    {
        TForm4* a = programa.Form4;
        a->Mostra();
        a->cmbDiametroAp->setCurrentIndex(12); // "12.7"
        Digita(a->txtNbAtiva, "1");
        Digita(a->txtPontoXAp, x);
        Digita(a->txtSAp, "0");
        Digita(a->txtPontoYAp, y);
        Digita(a->txtPinf, pinf);
        Clica(a->btInserirArmaduraA);
    }

    QStringList Materiais() const
    {
        QStringList l;
        for (const MapaProjeto& mapa : {programa.Form5->Mapa(), programa.Form3->Mapa(), programa.Form4->Mapa()})
            for (const CampoProjeto& c : mapa.campos) l << c.edit->text();
        return l;
    }

    // Everything on screen that New, an open or a rotation would change.
    struct Tela {
        QList<QStringList> secao, barras, cabos;
        QStringList materiais, brutas;
        QString titulo, relatorio;
        int pontos = 0, bolhasPassiva = 0, bolhasAtiva = 0;
        bool homogeneizadaAberta = false;
        bool operator==(const Tela&) const = default;
    };
    Tela Agora() const
    {
        const TForm2& s = *programa.Form2;
        Tela t;
        t.secao = Linhas(s.GridSecao);
        t.barras = Linhas(programa.Form3->GridAs);
        t.cabos = Linhas(programa.Form4->GridAp);
        t.materiais = Materiais();
        for (const QLineEdit* e : {s.txtAb, s.txtIxb, s.txtIyb, s.txtIxyb, s.txtXcgb, s.txtYcgb, s.txtAngulob,
                                   s.txtAnguloLNb})
            t.brutas << e->text();
        t.titulo = Titulo();
        t.relatorio = programa.Form9->Memo1->toPlainText() + "|" + programa.Form9->Memo2->toPlainText();
        const GraficoSecao* g = programa.Form1->Chart1;
        t.pontos = static_cast<int>(g->Secao()->count());
        t.bolhasPassiva = static_cast<int>(g->Bolhas(g->AsPassiva()).size());
        t.bolhasAtiva = static_cast<int>(g->Bolhas(g->AsAtiva()).size());
        t.homogeneizadaAberta = programa.Form6->isVisible();
        return t;
    }

    QTemporaryDir pasta;
    QString escolhaAbrir, escolhaSalvar;
    QStringList filtrosAbrir, filtrosSalvar;

private:
    std::function<QString(QWidget*, const QString&)> abreAnterior_;
    std::function<QString(QWidget*, const QString&, const QString&)> salvaAnterior_;
};

// A project laid out by hand: an open 20 × 40 rectangle (closed on opening),
// a 10 mm bar, a bar by area whose area carries a comma, one tendon, and
// material texts with points.
inline const std::string ProjetoEscrito =
    "6\r\n"
    "*  X (cm)                *  Y (cm)\r\n"
    "*0                *0\r\n"
    "*20                *0\r\n"
    "*20                *40\r\n"
    "*0                *40\r\n"
    "4\r\n"
    "*  Ø (mm)                * As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)\r\n"
    "*10.0                *0.7854                *35                *5                *5\r\n"
    "*A.Q.                *1,5                *5                *10                *35\r\n"
    "3\r\n"
    "*Ø (mm)                *As (cm²)                *  d (cm)                *  X (cm)                *  Y (cm)"
    "                *Pinf (kN)\r\n"
    "*12.7                *0.987                *30                *10                *10                *150\r\n"
    "*30                *2                *3.5                *2.07                *1.4                *0.85\r\n"
    "*500                *210000                *1.15\r\n"
    "*1710                *200000                *1900                *35                *1.15\r\n";

// The project commands of the main window: New, open, save, and the rotation
// of the project's section. A file is read and checked, or a rotation worked
// out, in full before the project on screen changes; a save replaces the old
// file only once the new one is complete.
#include "Projeto.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/GraficoSecao.h"
#include "Janelas.h"
#include "Programa.h"
#include "motor/Armaduras.h"
#include "motor/ArquivoProjeto.h"
#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"
#include "motor/Parametros.h"
#include "motor/PreparaProjeto.h"
#include "motor/RotacaoProjeto.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>

#include <stdexcept>

namespace {

QString AbreDialogoPadrao(QWidget* pai, const QString& filtro)
{
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilters(FiltrosDialogo(filtro));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().first();
}

QString SalvaDialogoPadrao(QWidget* pai, const QString& filtro, const QString& extensao)
{
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // An existing file is replaced only after the dialog's question; "Salvar"
    // writes over the project's own file without one.
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilters(FiltrosDialogo(filtro));
    dialogo.setDefaultSuffix(extensao.startsWith('.') ? extensao.mid(1) : extensao);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().first();
}

std::string Texto(const QLineEdit* edit) { return edit->text().toStdString(); }

std::size_t Itens(const kodravin::GradeTextos& grade) { return grade.size() > 2 ? grade.size() - 2 : 0; }

} // namespace

// The project as the entry windows hold it.
kodravin::DadosProjeto DadosDasJanelas(const Programa& p)
{
    kodravin::DadosProjeto d;
    for (const MapaProjeto& mapa : {p.Form2->Mapa(), p.Form3->Mapa(), p.Form4->Mapa(), p.Form5->Mapa()})
        LeMapa(mapa, d);
    return d;
}

// What the windows hold beside the project's texts: the choices opening takes as they are.
kodravin::EscolhasProjeto EscolhasDasJanelas(const Programa& p)
{
    kodravin::EscolhasProjeto e;
    p.Form5->EscreveEscolhas(e);
    p.Form4->EscreveEscolhas(e);
    e.relacao = p.Form6->Relacao();
    return e;
}

kodravin::TextosParametros TextosConfiguracoes(const Programa& p)
{
    const TForm7& c = *p.Form7;
    return {Texto(c.txtTolerancia), Texto(c.txtNPontos), Texto(c.txtNPontosAux), Texto(c.txtNITMax)};
}

std::function<QString(QWidget*, const QString&)> DialogosProjeto::Abre = AbreDialogoPadrao;
std::function<QString(QWidget*, const QString&, const QString&)> DialogosProjeto::Salva = SalvaDialogoPadrao;

QStringList FiltrosDialogo(const QString& filtro)
{
    const QStringList partes = filtro.split('|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QStringList padroes;
        for (const QString& padrao : partes[i + 1].split(';', Qt::SkipEmptyParts)) {
            padroes << padrao;
            if (padrao.toLower() != padrao) padroes << padrao.toLower();
        }
        filtros << partes[i] + " (" + padroes.join(' ') + ")";
    }
    return filtros;
}

QString ComExtensao(const QString& caminho, const QString& extensao)
{
    return QFileInfo(caminho).suffix().isEmpty() ? caminho + extensao : caminho;
}

void TForm1::NovoClick()
{
    setWindowTitle("Novo");
    LimparDados();
    LimparGraficos();
    programa.Form2->VerificaSecao();
}

void TForm1::LimparDados()
{
    programa.Form9->Limpa();
    programa.Form2->Limpa();
    programa.Form6->LimpaResultados();
    programa.Form3->Limpa();
    programa.Form4->Limpa();
}

void TForm1::LimparGraficos()
{
    Chart1->Limpa();
    programa.Form6->Fecha();
    programa.Form8->Fecha();
    programa.Form10->Fecha();
    programa.Form11->Fecha();
    programa.Form12->Fecha();
}

void TForm1::AbrirClick()
{
    const QString caminho = DialogosProjeto::Abre(this, FILTRO_ABRIR);
    if (caminho.isEmpty()) return;
    kodravin::DadosProjeto d;
    try {
        d = kodravin::LeProjeto(kodravin::LeArquivo(caminho.toStdString()));
    } catch (const kodravin::ErroProjeto& e) {
        throw std::runtime_error("O arquivo \"" + caminho.toStdString() +
                                 "\" não pôde ser aberto; o projeto na tela não foi alterado.\n" + e.what());
    }
    AbreDados(d, caminho);
}

void TForm1::AbreDados(const kodravin::DadosProjeto& lido, const QString& titulo)
{
    // The checks of the entry windows and the derivations, made once on a
    // trial state before anything on screen changes; the windows then show
    // what they derived. The program's state stays the last preparation's.
    kodravin::EstadoAnalise ensaio;
    kodravin::DadosProjeto d = lido;
    if (const std::string aviso = kodravin::AbreProjeto(ensaio, d, EscolhasDasJanelas(programa)); !aviso.empty()) {
        Atencao(QString::fromStdString(aviso + "\n   O arquivo \"" + titulo.toStdString() +
                                       "\" não foi aberto; o projeto na tela não foi alterado.   "));
        return;
    }

    NovoClick();
    TForm2& secao = *programa.Form2;
    TForm3& passiva = *programa.Form3;
    TForm4& ativa = *programa.Form4;
    TForm5& concreto = *programa.Form5;
    // The grids as opening left them: the polygon closed, the depths of the
    // bars and tendons measured from its top.
    secao.MostraProjeto(d);
    passiva.MostraProjeto(d);
    ativa.MostraProjeto(d);
    setWindowTitle(titulo);
    concreto.MostraProjeto(d);
    // The design values in the analysis buttons' order, then the polygon and its gross properties.
    concreto.Preparado(true, ensaio.materiais);
    passiva.Preparado(true, ensaio.materiais);
    ativa.Preparado(true, ensaio.materiais);
    secao.VerificaSecao();
    secao.SecaoPreparada(d.GridSecao, &ensaio.brutas);
    passiva.DefineTopo(ensaio.brutas.YMAX);
    ativa.DefineTopo(ensaio.brutas.YMAX);
}

void TForm1::SalvarClick()
{
    if (windowTitle() == "Novo") {
        SalvarComoClick();
        return;
    }
    if (Salvavel()) Grava(windowTitle());
}

void TForm1::SalvarComoClick()
{
    if (!Salvavel()) return;
    const QString escolhido = DialogosProjeto::Salva(this, FILTRO_SALVAR, EXTENSAO_PROJETO);
    if (escolhido.isEmpty()) return;
    const QString caminho = ComExtensao(escolhido, EXTENSAO_PROJETO);
    Grava(caminho);
    setWindowTitle(caminho);
}

void TForm1::Grava(const QString& caminho)
{
    const std::string bytes = kodravin::EscreveProjeto(DadosDasJanelas(programa));
    try {
        kodravin::GravaArquivoAtomico(caminho.toStdString(), bytes);
    } catch (const kodravin::ErroArquivo& e) {
        throw std::runtime_error(std::string(e.what()) +
                                 (e.AlvoIntacto() ? "\nO projeto não foi salvo; um arquivo que já existia ficou como estava."
                                                  : ""));
    }
}

bool TForm1::Salvavel()
{
    // The material values are checked as the analysis buttons check them, the
    // pairs of their laws included, before any dialog: a refused value goes
    // back to its last accepted text, so that one mistake makes one message.
    static const std::string NAO_SALVO = "\n   O projeto não foi salvo.   ";
    try {
        return programa.Form5->ConfereComPares(NAO_SALVO) && programa.Form3->ConfereComPares(NAO_SALVO) &&
               programa.Form4->ConfereComPares(NAO_SALVO);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + "\nO projeto não foi salvo.");
    }
}

void TForm1::btRotacaoClick()
{
    // Only the tolerance and the point count are taken from the settings here;
    // the other two counts get stand-ins, so that only these two are checked.
    const TForm7& c = *programa.Form7;
    kodravin::ParametrosCalculo parametros = programa.estado.parametros;
    std::string aviso;
    if (!kodravin::CopiaParametros({Texto(c.txtTolerancia), Texto(c.txtNPontos), "1", "1"}, parametros, aviso)) {
        Atencao(QString::fromStdString(aviso));
        return;
    }
    const double angulo = NumeroDoCampo(txtGiro, "Rotacionar Seção", kodravin::VERIFICAFORMATO);

    TForm3& passiva = *programa.Form3;
    TForm4& ativa = *programa.Form4;
    const auto itensAs = passiva.ItensDiametro();
    const auto itensAp = ativa.ItensDiametro();
    // Every cell is converted and the whole turned project built before New.
    const kodravin::DadosProjeto atual = DadosDasJanelas(programa);
    const kodravin::DadosProjeto girado = kodravin::RotacionaProjeto(atual, angulo, itensAs, itensAp);

    NovoClick();

    const bool secaoValida = programa.Form2->MostraGirada(girado, Itens(atual.GridSecao));
    passiva.MostraGiradas(girado, itensAs);
    ativa.MostraGirados(girado, itensAp);

    // Without a valid polygon there is nothing to derive; the grids hold the
    // turned project all the same. The next analysis button prepares the
    // turned project from the grids.
    if (!secaoValida) return;
    programa.Form5->DerivaConcreto();
    passiva.DerivaAcoPassivo();
    ativa.DerivaAcoAtivo();
}

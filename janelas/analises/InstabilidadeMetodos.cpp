// The handlers of the stability window that run a method, redraw its charts
// and export what the window shows.
#include "Instabilidade.h"

#include "comum/Execucao.h"

#include "calculos/ExportacaoEstabilidade.h"
#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "DesenhoPilar.h"
#include "GraficoXY.h"
#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace kodravin;

namespace {

// The caption of an entry without its colon and padding, to name it in a message.
QString NomeDaEntrada(QLineEdit* edit)
{
    QString nome = RotuloDe(edit)->text().trimmed();
    if (nome.endsWith(':')) nome.chop(1);
    return nome.trimmed();
}

struct EntradaInvalida {
    QString mensagem;
};

double Real(QLineEdit* edit)
{
    try {
        return VERIFICAFORMATO(edit->text().toStdString());
    } catch (const ErroConversao&) {
        throw EntradaInvalida{"   " + NomeDaEntrada(edit) + ": \"" + edit->text() + "\" não é um número!!!   "};
    }
}

int Inteiro(QLineEdit* edit)
{
    try {
        return StrToInt(edit->text().toStdString());
    } catch (const ErroConversao&) {
        throw EntradaInvalida{"   " + NomeDaEntrada(edit) + ": \"" + edit->text() +
                              "\" não é um número inteiro!!!   "};
    }
}

} // namespace

DadosPilar TForm12::LeOpcoes() const
{
    DadosPilar d;
    d.contorno = rbtBalanco->isChecked() ? CondicaoContorno::Balanco : CondicaoContorno::BiApoiado;
    d.EnvMin1 = chkEnvMin1->isChecked();
    d.EnvMin1CS = rbtEnvMin1CS->isChecked();
    d.EnvMin2 = chkEnvMin2->isChecked();
    d.EnvoltoriaRes = chkEnvoltoriaRes->isChecked();
    d.Solicitacoes = chkSolicitacoes->isChecked();
    d.metodo = rbtCurvatura->isChecked() ? MetodoAproximado::CurvaturaAproximada : MetodoAproximado::RigidezAproximada;
    return d;
}

std::optional<DadosPilar> TForm12::LeDados(bool metodoGeral)
{
    DadosPilar d = LeOpcoes();
    try {
        if (metodoGeral) {
            d.NIncr = Inteiro(txtNIncr);
            d.Nn = Inteiro(txtNn);
        }
        d.Normal = Real(txtNormal);
        d.L = Real(txtL);
        d.M0x = Real(txtM0x);
        d.Mnx = Real(txtMnx);
        d.M0y = Real(txtM0y);
        d.Mny = Real(txtMny);
        if (!metodoGeral && d.EnvoltoriaRes) d.alfa = Real(txtalfa);
    } catch (const EntradaInvalida& e) {
        Mensagens::MostraAviso(QString::fromStdString(TITULO_AVISO_ESTABILIDADE), e.mensagem);
        return std::nullopt;
    }
    const auto erros = ConfereDadosPilar(d, metodoGeral);
    if (!erros.empty()) {
        MostraMensagens(erros);
        return std::nullopt;
    }
    return d;
}

void TForm12::MostraMensagens(const std::vector<std::string>& mensagens)
{
    for (const auto& m : mensagens)
        Mensagens::MostraAviso(QString::fromStdString(TITULO_AVISO_ESTABILIDADE), QString::fromStdString(m));
}

ServicoCurvaInteracao TForm12::Servico()
{
    return [this](const EstadoAnalise& e, double N, RelatorioProcessamento& relatorio) {
        CurvaInteracao c = servicoCurva ? servicoCurva(e, N, relatorio) : CurvaInteracao{};
        // The method names the force; the reason stays in the report.
        if (!c.obtida && !c.mensagem.empty()) relatorio.Escreve("     " + c.mensagem);
        return c;
    };
}

namespace {

// Both methods draw into the same chart and report rows: a result of one may
// stay beside a run of the other only when it is of the same column and loads.
bool MesmaColuna(const DadosPilar& a, const DadosPilar& b)
{
    return a.Normal == b.Normal && a.L == b.L && a.M0x == b.M0x && a.Mnx == b.Mnx && a.M0y == b.M0y &&
           a.Mny == b.Mny && a.contorno == b.contorno;
}

} // namespace

void TForm12::btMetodoGeralClick()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    const auto d = LeDados(true);
    if (!d) return;
    // Nothing of a run on other data stays beside this one.
    if (DeOutrosDados()) DadosAlterados("a análise foi preparada de novo com outros dados");
    {
        // The run lets events run between its increments: nothing may change
        // the state under it. Its warnings come after, to windows that take input.
        const BloqueioExecucao bloqueio(contexto.Execucao());
        contexto.MostraRelatorio();
        // Nothing of an earlier column may stay on view while this one runs or after it fails.
        geral_.reset();
        if (!MesmaColuna(dadosPadrao_, *d)) padrao_.reset();
        dadosGeral_ = *d;
        MostraDiagrama();
        rbtXYChange();
        geral_ = MetodoGeral(estado, *d, contexto.Relatorio(), Servico());
        Mostrados();
        PreencheLista(cmbNo1, 0, geral_->NN - 1);
        PreencheLista(cmbNo2, 0, geral_->NN - 1);
        PreencheLista(cmbIncremento, 1, geral_->INCRMAX);
        MostraDiagrama();
        rbtXYChange();
    }
    MostraMensagens(geral_->mensagens);
}

void TForm12::btMetodoPilarPadraoClick()
{
    if (contexto.EmExecucao() || !contexto.ConfereEstadoPreparado()) return;
    const auto d = LeDados(false);
    if (!d) return;
    // Nothing of a run on other data stays beside this one.
    if (DeOutrosDados()) DadosAlterados("a análise foi preparada de novo com outros dados");
    {
        // The interaction curve it asks for lets events run.
        const BloqueioExecucao bloqueio(contexto.Execucao());
        contexto.MostraRelatorio();
        padrao_.reset();
        if (!MesmaColuna(dadosGeral_, *d)) {
            geral_.reset();
            rbtXYChange();
        }
        dadosPadrao_ = *d;
        MostraDiagrama();
        padrao_ = MetodoPilarPadrao(estado, *d, contexto.Relatorio(), Servico());
        Mostrados();
        MostraDiagrama();
    }
    MostraMensagens(padrao_->mensagens);
}

TelaEstabilidade TForm12::TelaAtual() const
{
    // The report rows and the interaction chart hold only runs that reached
    // their end; the node and increment curves every converged increment of
    // the last general run, also when it stopped early.
    const bool geralConcluido = geral_ && geral_->concluido;
    const bool padraoConcluido = padrao_ && padrao_->concluido;
    const int no1 = Selecao(cmbNo1), no2 = Selecao(cmbNo2), incremento = Selecao(cmbIncremento);
    TelaEstabilidade t = TelaDosResultados(LeOpcoes(), geralConcluido ? &*geral_ : nullptr,
                                           padraoConcluido ? &*padrao_ : nullptr, no1, no2, incremento,
                                           LocalidadeAtual());
    if (geral_ && !geralConcluido) {
        const TelaEstabilidade parcial =
            TelaDosResultados(LeOpcoes(), &*geral_, nullptr, no1, no2, incremento, LocalidadeAtual());
        t.deslocamentos = parcial.deslocamentos;
        t.momentos = parcial.momentos;
        t.deformada = parcial.deformada;
    }
    t.tituloX = ChartMM->EixoX()->titleText().toStdString();
    t.tituloY = ChartMM->EixoY()->titleText().toStdString();
    t.no1 = cmbNo1->currentText().toStdString();
    t.no2 = cmbNo2->currentText().toStdString();
    t.incremento = cmbIncremento->currentText().toStdString();
    return t;
}

void TForm12::MostraDiagrama()
{
    // The window shows exactly what its export writes.
    const TelaEstabilidade t = TelaAtual();
    ChartMM->Define(Serie3, t.curva);
    ChartMM->Define(Serie4, t.solicGeral);
    ChartMM->Define(EnvMom1, t.envMom1);
    ChartMM->Define(EnvMom2, t.envMom2);
    ChartMM->Define(EnvRes, t.envRes);
    ChartMM->Define(Solic, t.solic);
    for (int r = 0; r < LINHAS_RELATORIO_ESTABILIDADE; ++r)
        GridRelatorio->item(r, 1)->setText(QString::fromStdString(t.valores[r]));
}

void TForm12::rbtXYChange()
{
    ResultadoMetodoGeral vazio;
    const ResultadoMetodoGeral& r = geral_ ? *geral_ : vazio;
    // A chart's bottom title names what it shows once it shows something.
    auto desenha = [](GraficoXY* g, QLineSeries* s, const std::vector<PontoXY>& p, const QString& titulo) {
        g->Define(s, p);
        if (!p.empty()) g->EixoX()->setTitleText(titulo);
    };
    const bool x1 = rbtX1->isChecked(), x3 = rbtX3->isChecked(), x2 = rbtX2->isChecked();
    desenha(ChartFd, Serie1, CurvaDeslocamentos(r, Selecao(cmbNo1), x1),
            x1 ? "Deslocamento X (mm)" : "Deslocamento Y (mm)");
    desenha(ChartM2, Serie6, CurvaMomentos2(r, Selecao(cmbNo2), x3),
            x3 ? "Momento de 2ª ordem em X (kNm)" : "Momento de 2ª ordem em Y (kNm)");
    desenha(ChartCd, Serie2, CurvaDeformada(r, Selecao(cmbIncremento), x2),
            x2 ? "Deslocamento X (mm)" : "Deslocamento Y (mm)");
}

void TForm12::btExportarClick()
{
    // Never rows of other data than the window's methods would take.
    if (!contexto.EstadoComoPreparado() || DeOutrosDados()) DadosAlterados("os dados mudaram desde o cálculo");
    const QString escolhido = DialogoExportacao ? DialogoExportacao(this) : QString();
    if (escolhido.isEmpty()) return;
    QString caminho = escolhido;
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += ".txt";

    const TelaEstabilidade t = TelaAtual();
    GravaArquivoAtomico(caminho.toStdString(), ExportacaoEstabilidade(t).texto);
    // The rows were read through both components; the charts are left on Y.
    for (QRadioButton* y : {rbtY1, rbtY3, rbtY2}) y->setChecked(true);
}

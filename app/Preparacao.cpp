// The analysis buttons of the main window: each brings the analysis state up to
// date from the entry windows and shows its analysis window. A step that fails
// stops the button with its message; no window is shown then.
#include "comum/Avisos.h"
#include "comum/MapaProjeto.h"
#include "Configuracoes.h"
#include "Janelas.h"
#include "Main.h"
#include "Programa.h"
#include "Projeto.h"
#include "motor/Biblioteca.h"
#include "motor/PreparaProjeto.h"

#include <QCheckBox>
#include <QLineEdit>

#include <exception>
#include <stdexcept>

namespace {

bool Avisa(const std::string& aviso)
{
    if (aviso.empty()) return true;
    Atencao(QString::fromStdString(aviso));
    return false;
}

// What each window shows of the steps the preparation took: the texts it
// derived in the grids (the section's closing row, then with its gross
// properties the bar and tendon depths), then each derivation reached (the
// texts taken, or put back when refused). An empty edit, or a text that is no
// number, stops before the window's derivation: the window is left as it was.
// Once the bars were reached the program keeps those texts for the analyses.
void MostraPreparo(Programa& programa, const kodravin::EstadoAnalise& e, const kodravin::Preparo& p, bool completa)
{
    using E = kodravin::EtapaPreparo;
    if (p.etapa == E::Secao) return;
    const bool valida = p.etapa > E::Geometria;
    programa.Form2->SecaoPreparada(p.grades.secao, valida ? &e.brutas : nullptr);
    if (valida) {
        MostraGrade(programa.Form3->Mapa(), p.grades.barras);
        MostraGrade(programa.Form4->Mapa(), p.grades.cabos);
        programa.Form3->DefineTopo(e.brutas.YMAX);
        programa.Form4->DefineTopo(e.brutas.YMAX);
    }
    const auto mostra = [&](E etapa, auto* janela) {
        if (p.etapa > etapa) janela->Preparado(true, e.materiais);
        else if (p.etapa == etapa && completa && !p.falta) janela->Preparado(false, e.materiais);
    };
    mostra(E::Concreto, programa.Form5);
    mostra(E::AcoPassivo, programa.Form3);
    mostra(E::AcoAtivo, programa.Form4);
    if (p.etapa >= E::Armaduras) programa.preparado = p.grades;
}

// A refused preparation leaves a state that describes no data on screen: the
// open analysis windows drop what they show of the earlier data, the report
// says why, and nothing is evaluated until a preparation succeeds.
void Recusada(Programa& programa, const std::string& motivo)
{
    programa.DefineEstadoPreparado(false);
    QString texto = QString::fromStdString(motivo).simplified();
    programa.Relatorio().Escreve("     Preparação da análise recusada: " + texto.toStdString());
    if (programa.Form8->isVisible()) programa.Form8->PreparoRecusado();
    if (programa.Form10->isVisible()) programa.Form10->PreparoRecusado();
    if (programa.Form11->isVisible()) programa.Form11->PreparoRecusado();
    if (programa.Form12->isVisible()) programa.Form12->PreparoRecusado();
}

// A conversion refused in a material step, with the field named as the
// window's own derivation names it; any other as it was.
std::runtime_error ErroNaJanela(const Programa& programa, kodravin::EtapaPreparo etapa, const std::exception& erro)
{
    using E = kodravin::EtapaPreparo;
    switch (etapa) {
    case E::Concreto:
        return ErroDoCampo(CamposNomeados(programa.Form5->Campos(), programa.Form5->chkNBR6118->isChecked()), erro);
    case E::AcoPassivo:
        return ErroDoCampo(CamposNomeados(programa.Form3->Campos()), erro);
    case E::AcoAtivo:
        return ErroDoCampo(CamposNomeados(programa.Form4->Campos()), erro);
    default:
        return std::runtime_error(erro.what());
    }
}

// The library's preparation from the entry windows' texts; the windows then
// show what it derived. The homogenized section takes the tolerance only and
// stops before the analysis stages.
bool PreparaComum(Programa& programa, bool homogeneizada)
{
    const kodravin::TextosParametros textos = TextosConfiguracoes(programa);
    kodravin::Preparo preparo;
    preparo.soTolerancia = homogeneizada;
    preparo.etapasFinais = !homogeneizada;
    std::string aviso;
    struct Preparando {
        bool& marca;
        explicit Preparando(bool& m) : marca(m) { marca = true; }
        ~Preparando() { marca = false; }
    } preparando(programa.preparando);
    // Built on a copy: a refused preparation leaves the state as the last
    // one that passed left it.
    kodravin::EstadoAnalise ensaio = programa.estado;
    try {
        aviso = kodravin::Prepara(ensaio, DadosDasJanelas(programa), EscolhasDasJanelas(programa), textos, preparo);
    } catch (const kodravin::ErroConversao& e) {
        // A material text that is no number is named as its window names it.
        const std::runtime_error nomeado = ErroNaJanela(programa, preparo.etapa, e);
        MostraPreparo(programa, ensaio, preparo, false);
        programa.Form6->ConfereDados(ensaio);
        Recusada(programa, nomeado.what());
        throw nomeado;
    } catch (const std::exception& e) {
        MostraPreparo(programa, ensaio, preparo, false);
        programa.Form6->ConfereDados(ensaio);
        Recusada(programa, e.what());
        throw;
    }
    if (aviso.empty()) programa.estado = ensaio;
    MostraPreparo(programa, ensaio, preparo, true);
    programa.Form6->ConfereDados(ensaio);
    if (!aviso.empty()) Recusada(programa, aviso);
    else if (!homogeneizada) {
        programa.DefineEstadoPreparado(true);
        programa.estadoAlterado = false;
        programa.Preparada();
    }
    // The homogenized section's preparation stops before the domain limits:
    // the analysis windows still wait for a full one, and the state it
    // rebuilt from the data on screen no longer has the limits of its own.
    else
        programa.estadoAlterado = true;
    return Avisa(aviso);
}

} // namespace

bool Programa::PreparaDeNovo() { return PreparaComum(*this, false); }

namespace {

void PreparaAnalise(Programa& programa, Janela* janela)
{
    if (programa.emExecucao) return;
    if (!PreparaComum(programa, false)) return;
    // An open window runs its analysis again on the data just prepared.
    janela->Recalcula();
}

} // namespace

void TForm1::btCalcularSecaoHClick()
{
    if (programa.emExecucao) return;
    if (!PreparaComum(programa, true)) return;
    programa.Form6->Mostra();
}

void TForm1::btMomentoNormalClick() { PreparaAnalise(programa, programa.Form8); }
void TForm1::btMomentoXMomentoYClick() { PreparaAnalise(programa, programa.Form10); }
void TForm1::btMomentoCurvaturaClick() { PreparaAnalise(programa, programa.Form11); }
void TForm1::btEstabilidadeLocalClick() { PreparaAnalise(programa, programa.Form12); }

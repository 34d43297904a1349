// The analysis buttons of the main window: each brings the analysis state up to
// date from the entry windows and shows its analysis window. A step that fails
// stops the button with its message; no window is shown then.
#include "app/comum/Avisos.h"
#include "app/comum/GradeEntrada.h"
#include "Configuracoes.h"
#include "Janelas.h"
#include "Main.h"
#include "Programa.h"
#include "section/modelo/PreparaProjeto.h"

#include <QLineEdit>

namespace {

// The ratio choice of the homogenized-section window, by its radio buttons' names.
bool Avisa(const std::string& aviso)
{
    if (aviso.empty()) return true;
    Atencao(QString::fromStdString(aviso));
    return false;
}

// The section as "Calcular Seção" computes it from the grid, settings, design
// values and the bar and tendon tables: what every button does.
bool PreparaComum(Programa& programa, bool soTolerancia)
{
    // The analysis is of the polygon in the grid now, not of the last one computed.
    if (!programa.Form2->CalculaSecao()) return false;

    const TForm7& c = *programa.Form7;
    const kodravin::TextosParametros textos{c.txtTolerancia->text().toStdString(), c.txtNPontos->text().toStdString(),
                                            c.txtNPontosAux->text().toStdString(), c.txtNITMax->text().toStdString()};
    std::string aviso;
    if (!kodravin::CopiaParametros(textos, programa.estado.parametros, aviso, soTolerancia)) return Avisa(aviso);

    // An empty required edit leaves the design values unknown: the analysis does not start.
    if (!kodravin::EntradaConcretoDeTextos(programa.Form5->Textos(), programa.Form5->Opcoes()))
        return Avisa(kodravin::AVISO_FALTA_CONCRETO);
    if (!programa.Form5->txtFckEnter()) return false;
    if (!kodravin::EntradaAcoPassivoDeTextos(programa.Form3->Textos())) return Avisa(kodravin::AVISO_FALTA_ACO_PASSIVO);
    if (!programa.Form3->txtFykEnter()) return false;
    if (!kodravin::EntradaAcoAtivoDeTextos(programa.Form4->Textos())) return Avisa(kodravin::AVISO_FALTA_ACO_ATIVO);
    if (!programa.Form4->txtFpykEnter()) return false;

    programa.preparado = {TextosGrade(programa.Form2->GridSecao), TextosGrade(programa.Form3->GridAs),
                          TextosGrade(programa.Form4->GridAp)};
    return Avisa(kodravin::LeituraArmadurasVerificada(programa.estado, programa.preparado.barras,
                                                      programa.preparado.cabos));
}

void PreparaAnalise(Programa& programa, Janela* janela)
{
    if (programa.emExecucao) return;
    if (!PreparaComum(programa, false)) return;
    if (!Avisa(kodravin::EtapasAnalise(programa.estado, programa.Form6->Relacao()))) return;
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

/*
 * Shared helpers for the diagram computations: filling the result panel from a strain state,
 * writing report lines that open, separate and close a run with elapsed milliseconds, formatting
 * force text, and rounding down to a number of decimals.
 */
#include "Diagramas.h"

#include "section/modelo/Biblioteca.h"

#include <cmath>

namespace kodravin {

ValoresPainel Painel(const EstadoAnalise& e, double Mx, double My, double M, double angulo)
{
    const auto& d = e.deformacao;
    const double teta = angulo * 0.017453292519943295;
    // Curvature from the strain state is DEFC over XH with the sign flipped; a zero XH gives an
    // infinite or NaN curvature.
    const double kappa = -d.DEFC / d.XH;
    ValoresPainel p;
    p.M = M;
    p.Mx = Mx;
    p.My = My;
    // The curvature is split by the angle, given in degrees and turned into radians above, into x
    // and y components scaled by POR_KM.
    p.kx = -std::sin(teta) * kappa * POR_KM;
    p.ky = std::cos(teta) * kappa * POR_KM;
    p.XGC = d.XGC;
    p.YGC = d.YGC;
    p.XGT = d.XGT;
    p.YGT = d.YGT;
    p.RCC = d.RCC;
    p.RCT = d.RCT;
    p.XH = d.XH;
    p.DEFC = d.DEFC;
    p.angulo = angulo;
    return p;
}

Cronometro InicioDiagrama(RelatorioProcessamento& relatorio, const std::string& nome)
{
    Cronometro cronometro;
    relatorio.Escreve("     Início do Processamento do " + nome + ": " + HoraDoDia());
    relatorio.ProcessaEventos();
    return cronometro;
}

void FimDiagrama(RelatorioProcessamento& relatorio, const std::string& nome, const Cronometro& cronometro)
{
    relatorio.Escreve("     Fim do Processamento do " + nome + ": " + HoraDoDia() + " (" +
                      std::to_string(cronometro.Milissegundos()) + " ms)");
    relatorio.ProcessaEventos();
}

void LinhaNormal(RelatorioProcessamento& relatorio, const std::string& textoNormal)
{
    relatorio.Escreve("     Normal: " + textoNormal + " kN");
}

void LinhaSeparadora(RelatorioProcessamento& relatorio, const Cronometro& cronometro)
{
    relatorio.Escreve("     ------------------------------ (" + std::to_string(cronometro.Milissegundos()) +
                      " ms) ------------------------------");
    relatorio.ProcessaEventos();
}

std::string TextoForca(double N) { return FormatoGeral(Arredonda(N, 2)) + " kN"; }

double ArredondaParaBaixo(double valor, int casas)
{
    if (!std::isfinite(valor)) return valor;
    const double passo = std::pow(10.0, -casas);
    // floor rounds toward minus infinity, so negative values go down too: 1.237 with 2 places
    // gives 1.23, and -1.231 gives -1.24.
    const double q = std::floor(valor / passo);
    // The quotient can round up onto the next whole step.
    const double v = q * passo;
    return v > valor ? (q - 1) * passo : v;
}

} // namespace kodravin

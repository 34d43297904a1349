/*
 * Builds what the diagram windows show of one evaluated strain plane: the result panel, the
 * strains and stresses of bars and tendons, and the section outline with a circle per item. It
 * also writes the report lines that bracket a run and provides rounding and bounding-box helpers.
 * Painel and AvaliaArmaduras read an EstadoDeformacao, while SecaoDoModelo reads only the model.
 * The Cronometro returned by InicioDiagrama is the one FimDiagrama and LinhaSeparadora later read
 * for elapsed milliseconds, so InicioDiagrama comes first in a run.
 */
#include "Diagramas.h"

#include "motor/Biblioteca.h"
#include "motor/Leis.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

ValoresPainel Painel(const EstadoDeformacao& d, double Mx, double My, double M, double angulo)
{
    // θ in radians, taken from the angle given in degrees.
    const double teta = angulo * 0.017453292519943295;
    // Curvature as the edge strain over the depth XH, with the sign flipped. For example, DEFC
    // −0.0035 and XH 20 give κ = 0.000175.
    const double kappa = -d.DEFC / d.XH;
    ValoresPainel p;
    p.M = M;
    p.Mx = Mx;
    p.My = My;
    // The curvature vector is split along θ: at angulo 0, kx is 0 and ky is κ·POR_KM; at angulo
    // 90, kx is −κ·POR_KM and ky is about 0.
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

ArmadurasAvaliadas AvaliaArmaduras(const EstadoAnalise& e, const EstadoDeformacao& d)
{
    ArmadurasAvaliadas a;
    // The bar count is clamped: a negative NPASSIVA counts as 0, and it never exceeds the strains
    // the plane holds. With NPASSIVA 5 and 3 strains, 3 bars are listed.
    const std::size_t barras = std::min<std::size_t>(std::max(e.modelo.NPASSIVA, 0), d.DEFS.size());
    for (std::size_t i = 0; i < barras; ++i) {
        a.DEFS.push_back(d.DEFS[i]);
        a.TENSOES.push_back(LeiAcoPassivo(e, d.DEFS[i]));
    }
    const std::size_t cabos =
        std::min({static_cast<std::size_t>(std::max(e.modelo.NATIVA, 0)), d.DEFP.size(), d.DEFPN.size()});
    for (std::size_t i = 0; i < cabos; ++i) {
        a.DEFP.push_back(d.DEFP[i]);
        a.DEFPN.push_back(d.DEFPN[i]);
        // The stress comes from the total strain, the concrete strain plus the prestrain. The two
        // parts stay in separate lists for the grids.
        a.TENSOESP.push_back(LeiAcoAtivo(e, d.DEFP[i] + d.DEFPN[i]));
    }
    return a;
}

namespace {

// The circles of a bar or tendon table: a diameter of 0 marks an item entered by its area.
std::vector<CirculoSecao> Circulos(const TMatriz& itens, int n)
{
    std::vector<CirculoSecao> c;
    // A table without the ARM_Y row gives no circles.
    if (itens.size() <= ARM_Y) return c;
    const std::size_t colunas = std::min({itens[ARM_DIAMETRO].size(), itens[ARM_X].size(), itens[ARM_Y].size()});
    for (std::size_t i = 0; i < std::min<std::size_t>(std::max(n, 0), colunas); ++i) {
        const double diametro = itens[ARM_DIAMETRO][i];
        // A diameter of 16 gives radius 0.8; an item with diameter 0 gets the fixed radius 0.5.
        c.push_back({itens[ARM_X][i], itens[ARM_Y][i], diametro == 0 ? 0.5 : diametro / 20});
    }
    return c;
}

} // namespace

SecaoAvaliada SecaoDoModelo(const ModeloSecao& m)
{
    SecaoAvaliada s;
    // SECAOT rows 0 and 1 hold the x and y of the vertices. NSEC is clamped to the shorter row,
    // and a negative NSEC gives an empty polygon.
    if (m.SECAOT.size() >= 2) {
        const std::size_t n =
            std::min({static_cast<std::size_t>(std::max(m.NSEC, 0)), m.SECAOT[0].size(), m.SECAOT[1].size()});
        for (std::size_t i = 0; i < n; ++i) s.poligono.push_back({m.SECAOT[0][i], m.SECAOT[1][i]});
    }
    s.barras = Circulos(m.PASSIVA, m.NPASSIVA);
    s.cabos = Circulos(m.ATIVA, m.NATIVA);
    return s;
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
    // Infinity and NaN are returned unchanged, since floor cannot step them.
    if (!std::isfinite(valor)) return valor;
    // With casas 2, passo is 0.01, so 1.239 gives 1.23. A negative value goes further down: −1.231
    // gives −1.24.
    const double passo = std::pow(10.0, -casas);
    const double q = std::floor(valor / passo);
    // The quotient can round up onto the next whole step.
    const double v = q * passo;
    return v > valor ? (q - 1) * passo : v;
}

Extensao CaixaDosPontos(const std::vector<PontoXY>& pontos)
{
    // The first point seeds the box, which is why pontos must not be empty.
    Extensao c{pontos[0].x, pontos[0].x, pontos[0].y, pontos[0].y};
    for (const auto& p : pontos) {
        c.xmin = std::min(c.xmin, p.x);
        c.xmax = std::max(c.xmax, p.x);
        c.ymin = std::min(c.ymin, p.y);
        c.ymax = std::max(c.ymax, p.y);
    }
    return c;
}

} // namespace kodravin

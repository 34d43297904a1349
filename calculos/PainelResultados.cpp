/*
 * Builds what the single-point displays show from an evaluated state: the fourteen result labels,
 * the bar and tendon result grids, and the section view's extent and neutral line. The labels come
 * from the ROTULOS table, matched by position with the values that PainelResultados lists. The
 * grids copy name and d text from the entry grids through Celula and add strain and force while
 * the evaluation holds an entry for that row. ExtensaoQuadrada sets a square extent;
 * LinhaNeutraVista then grows that same extent in place before it places the line's ends across
 * it.
 */
#include "PainelResultados.h"

#include "DiagramaMN.h"
#include "motor/Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

// Degrees to radians, since ANGATUAL arrives in degrees.
constexpr double GRAU = 0.017453292519943295;

const std::string VAZIO;

// A missing row or a short row reads as empty text, so entry grids with ragged rows never index
// out of range; the returned reference stays valid because VAZIO lives as long as the program.
const std::string& Celula(const GradeTextos& grade, std::size_t linha, std::size_t coluna)
{
    if (linha >= grade.size()) return VAZIO;
    const auto& l = grade[linha];
    return coluna < l.size() ? l[coluna] : VAZIO;
}

// The order here must match the valores array in PainelResultados; both hold fourteen entries, and
// the angle entry is found by its name txtAngulo.
const struct {
    const char* nome;
    const char* legenda;
} ROTULOS[] = {
    {"txtRcc", "Rcc (kN): "},       {"txtRct", "Rct (kN): "},     {"txtXgcc", "Xgcc (cm): "},
    {"txtXgct", "Xgct (cm): "},     {"txtM", "M (kNm): "},        {"txtMx", "Mx (kNm): "},
    {"txtMy", "My (kNm): "},        {"txtkx", "kx (1/km): "},     {"txtky", "ky (1/km): "},
    {"txtYgcc", "Ygcc (cm): "},     {"txtYgct", "Ygct (cm): "},   {"txtAngulo", "Ângulo LN (º): "},
    {"txtHLN", "HLN (cm): "},       {"txtDefc", "  cc (‰): "},
};

// A grid of n rows of c empty cells with the titles in row 0.
GradeTextos GradeVaziaDe(std::size_t linhas, const std::vector<std::string>& titulos)
{
    // At least two rows, so the title row and the trailing empty row exist even when the entry
    // grid is shorter.
    GradeTextos g(std::max<std::size_t>(linhas, 2), std::vector<std::string>(titulos.size()));
    g[0] = titulos;
    return g;
}

} // namespace

std::vector<RotuloResultado> LegendasPainel()
{
    std::vector<RotuloResultado> r;
    for (const auto& l : ROTULOS) {
        // Before any evaluation a caption ends at its colon.
        std::string legenda = l.legenda;
        while (!legenda.empty() && legenda.back() == ' ') legenda.pop_back();
        r.push_back({l.nome, l.legenda, legenda});
    }
    return r;
}

std::vector<RotuloResultado> PainelResultados(const EstadoDeformacao& d, double MXX, double MYY, double ANGATUAL)
{
    // The resultant moment is the vector length, e.g. MXX = 3 and MYY = 4 give M = 5.
    return PainelResultados(Painel(d, MXX, MYY, std::sqrt(MXX * MXX + MYY * MYY), ANGATUAL));
}

std::vector<RotuloResultado> LegendasPainel(const RotuloAngulo& angulo)
{
    std::vector<RotuloResultado> r = LegendasPainel();
    for (auto& l : r)
        if (l.nome == "txtAngulo") {
            // The window's own angle name and caption replace the default entry; the text is then
            // trimmed like the others.
            l = {angulo.nome, angulo.legenda, angulo.legenda};
            while (!l.texto.empty() && l.texto.back() == ' ') l.texto.pop_back();
        }
    return r;
}

std::vector<RotuloResultado> PainelResultados(const ValoresPainel& v, const RotuloAngulo& angulo)
{
    const double valores[] = {
        v.RCC, v.RCT, v.XGC, v.XGT, v.M, v.Mx, v.My, v.kx, v.ky, v.YGC, v.YGT, v.angulo, v.XH, v.DEFC * 1000,
    };
    std::vector<RotuloResultado> r;
    for (std::size_t i = 0; i < std::size(ROTULOS); ++i) {
        const bool ehAngulo = std::string(ROTULOS[i].nome) == "txtAngulo";
        const std::string nome = ehAngulo ? angulo.nome : ROTULOS[i].nome;
        const std::string legenda = ehAngulo ? angulo.legenda : ROTULOS[i].legenda;
        // DEFC is multiplied by 1000 above so that the strain shows in ‰.
        r.push_back({nome, legenda, legenda + Texto2(valores[i])});
    }
    return r;
}

GradeTextos SemColunaNome(const GradeTextos& grade, const std::vector<std::string>& titulos)
{
    GradeTextos g;
    // Each row loses its first cell; a row with one cell or none becomes empty, and the titles
    // then replace row 0.
    for (const auto& linha : grade) g.emplace_back(linha.size() > 1 ? linha.begin() + 1 : linha.end(), linha.end());
    if (!g.empty()) g[0] = titulos;
    return g;
}

GradeTextos GradeDefAcoP(const ArmadurasAvaliadas& a, const GradeTextos& gridAs)
{
    GradeTextos g = GradeVaziaDe(gridAs.size(), TitulosDefAcoP);
    // Rows 1 to size−2 only: row 0 holds titles and the last row stays empty; e.g. 4 entry rows
    // give bars at i = 1 and 2, which read evaluation entry i−1.
    for (std::size_t i = 1; i + 1 < gridAs.size(); ++i) {
        auto& linha = g[i];
        linha[0] = "P" + std::to_string(i);
        linha[1] = Celula(gridAs, i, ARM_D);
        if (i > a.DEFS.size() || i > a.TENSOES.size()) continue;
        linha[2] = Texto2(a.DEFS[i - 1] * 1000);
        // The force is the area typed in the entry grid times the evaluated stress.
        linha[3] = Texto2(VERIFICAFORMATO(Celula(gridAs, i, ARM_AREA)) * a.TENSOES[i - 1]);
    }
    return g;
}

GradeTextos GradeDefAcoA(const ArmadurasAvaliadas& a, const GradeTextos& gridAp)
{
    GradeTextos g = GradeVaziaDe(gridAp.size(), TitulosDefAcoA);
    for (std::size_t i = 1; i + 1 < gridAp.size(); ++i) {
        auto& linha = g[i];
        linha[0] = "A" + std::to_string(i);
        linha[1] = Celula(gridAp, i, ARM_D);
        if (i > a.DEFP.size() || i > a.DEFPN.size() || i > a.TENSOESP.size()) continue;
        linha[2] = Texto2(a.DEFP[i - 1] * 1000);
        linha[3] = Texto2(a.DEFPN[i - 1] * 1000);
        linha[4] = Texto2(VERIFICAFORMATO(Celula(gridAp, i, ARM_AREA)) * a.TENSOESP[i - 1]);
    }
    return g;
}

GradeTextos GradeDefAcoP(const EstadoAnalise& e, const GradeTextos& gridAs)
{
    return GradeDefAcoP(AvaliaArmaduras(e, e.deformacao), gridAs);
}

GradeTextos GradeDefAcoA(const EstadoAnalise& e, const GradeTextos& gridAp)
{
    return GradeDefAcoA(AvaliaArmaduras(e, e.deformacao), gridAp);
}

ExtensaoVista ExtensaoQuadrada(const std::vector<PontoXY>& pontos, ExtensaoVista atual)
{
    if (pontos.empty()) return atual;
    const auto [xmin, xmax, ymin, ymax] = CaixaDosPontos(pontos);
    ExtensaoVista r = atual;
    const double dx = xmax - xmin, dy = ymax - ymin;
    // The longer span is kept and the shorter is widened by half the difference on each side; e.g.
    // x 0..10 and y 0..4 give b = 3 and y −3..7.
    if (std::fabs(dx) >= std::fabs(dy)) {
        if (xmax != xmin) {
            r.xmin = xmin;
            r.xmax = xmax;
        }
        const double b = (dx - dy) / 2;
        // Both bounds equal means a zero span, and then atual's pair is kept.
        if (ymax + b != ymin - b) {
            r.ymin = ymin - b;
            r.ymax = ymax + b;
        }
    } else {
        if (ymax != ymin) {
            r.ymin = ymin;
            r.ymax = ymax;
        }
        const double b = (dy - dx) / 2;
        if (xmax + b != xmin - b) {
            r.xmin = xmin - b;
            r.xmax = xmax + b;
        }
    }
    return r;
}

std::array<PontoXY, 2> LinhaNeutraVista(const TMatriz& SECAOT, int NSEC, double ANGATUAL, double XH,
                                        ExtensaoVista& extensao)
{
    std::vector<PontoXY> poligono;
    for (int i = 0; i < NSEC; ++i) poligono.push_back({SECAOT[0][i], SECAOT[1][i]});
    return LinhaNeutraVista(poligono, ANGATUAL, XH, extensao);
}

std::array<PontoXY, 2> LinhaNeutraVista(const std::vector<PontoXY>& poligono, double ANGATUAL, double XH,
                                        ExtensaoVista& extensao)
{
    const double t = ANGATUAL * GRAU;
    const double s = std::sin(t), c = std::cos(t);
    std::size_t IMAX = 0;
    double ymaxGirado = 0;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        // The vertex's y in axes turned by the angle; the vertex with the largest value wins, and
        // on ties the first one found is kept.
        const double yg = c * poligono[i].y - s * poligono[i].x;
        if (i == 0 || yg > ymaxGirado) {
            ymaxGirado = yg;
            IMAX = i;
        }
    }
    // An empty polygon puts the reference point at the origin.
    const double x0 = poligono.empty() ? 0 : poligono[IMAX].x, y0 = poligono.empty() ? 0 : poligono[IMAX].y;
    // The line passes XH below the highest point, across the turned x axis.
    const double px = x0 + XH * s, py = y0 - XH * c;
    // The extent takes in the line's foot below the highest point and stays
    // square: growing it to the line's ends across the width would stretch one
    // axis whenever the line is inclined.
    if (std::isfinite(px) && std::isfinite(py)) {
        extensao.xmin = std::min(extensao.xmin, px);
        extensao.xmax = std::max(extensao.xmax, px);
        extensao.ymin = std::min(extensao.ymin, py);
        extensao.ymax = std::max(extensao.ymax, py);
        const double dx = extensao.xmax - extensao.xmin, dy = extensao.ymax - extensao.ymin;
        // After growing to the foot, the shorter side is padded so the extent stays square.
        if (dx > dy) {
            extensao.ymin -= (dx - dy) / 2;
            extensao.ymax += (dx - dy) / 2;
        } else {
            extensao.xmin -= (dy - dx) / 2;
            extensao.xmax += (dy - dx) / 2;
        }
    }
    // With a near-zero cosine the slope s/c would blow up, so the line is drawn vertical through
    // px.
    if (std::fabs(c) < 1e-12) return {PontoXY{px, extensao.ymin}, PontoXY{px, extensao.ymax}};
    const double m = s / c;
    const double X1 = extensao.xmin, X2 = extensao.xmax;
    // The line's slope is tan θ, through the foot (px, py), evaluated at the grown extent's left
    // and right bounds.
    return {PontoXY{X1, py + m * (X1 - px)}, PontoXY{X2, py + m * (X2 - px)}};
}

} // namespace kodravin

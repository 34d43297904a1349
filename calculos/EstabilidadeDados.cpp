/*
 * Holds the fixed data and small checks of the stability window: the report labels, the text of a
 * report value, the validation of the column entries, the failure message for a missing curve and
 * the four-quadrant envelope builder. It also derives the general method's chart series from a
 * ResultadoMetodoGeral. Those series read the first INCRMAX rows of DESLX, DESLY, MOM2X, MOM2Y and
 * normais, so they rely on MetodoGeral having filled that many rows for every node.
 */
#include "Estabilidade.h"

#include "motor/Biblioteca.h"

#include <cmath>

namespace kodravin {

// Indexed by the LinhaRelatorio values, so the order of these labels must follow that enum. The
// report export pairs each label with the value of the same index.
const std::array<std::string, LINHAS_RELATORIO_ESTABILIDADE> ROTULOS_RELATORIO_ESTABILIDADE{
    "Esbeltez em X",
    "Esbeltez em Y",
    "Força Normal Máxima (kN)",
    "Momento de 1ª ordem Máximo absoluto em X (kNm)",
    "Momento de 1ª ordem Máximo absoluto em Y (kNm)",
    "Momento de 2ª ordem Máximo absoluto em X (kNm)",
    "Momento de 2ª ordem Máximo absoluto em X (%)",
    "Posição do Momento de 2ª ordem Máximo absoluto em X (m)",
    "Posição relativa do Momento de 2ª ordem Máximo absoluto em X (%)",
    "Momento de 2ª ordem Máximo absoluto em Y (kNm)",
    "Momento de 2ª ordem Máximo absoluto em Y (%)",
    "Posição do Momento de 2ª ordem Máximo absoluto em Y (m)",
    "Posição relativa do Momento de 2ª ordem Máximo absoluto em Y (%)",
    "Momento Total Máximo absoluto em X (kNm)",
    "Posição do Momento Total Máximo absoluto em X (m)",
    "Posição relativa do Momento Total Máximo absoluto em X (%)",
    "Momento Total Máximo absoluto em Y (kNm)",
    "Posição do Momento Total Máximo absoluto em Y (m)",
    "Posição relativa do Momento Total Máximo absoluto em Y (%)",
    "Deslocamento Máximo em X (mm)",
    "Deslocamento Máximo em Y (mm)",
    "Esbeltez Limite em X (Momento mínimo)",
    "Esbeltez Limite em Y (MOmento Mínimo)",
    "Esbeltez Limite em X (Momento Solicitante)",
    "Esbeltez Limite em Y (MOmento Solicitante)",
    "Momento Mínimo de 1ª ordem em X (kNm)",
    "Momento Mínimo de 1ª ordem em Y (kNm)",
    "Momento Mínimo de 2ª ordem em X (kNm)",
    "Momento Mínimo de 2ª ordem em Y (kNm)",
    "Parâmetro de instabilidade alfa em X",
    "Parâmetro de instabilidade alfa em Y",
};

std::string TextoValorRelatorio(const std::optional<double>& valor, const Localidade& local)
{
    // An unwritten row shows as empty text rather than as 0.
    if (!valor) return "";
    return FormatoGeral(Arredonda(*valor, 2), local);
}

std::vector<std::string> ConfereDadosPilar(const DadosPilar& d, bool metodoGeral)
{
    std::vector<std::string> erros;
    const bool momentosFinitos =
        std::isfinite(d.M0x) && std::isfinite(d.Mnx) && std::isfinite(d.M0y) && std::isfinite(d.Mny);
    // The negated comparison also rejects NaN, since any comparison with NaN is false; isfinite
    // rejects infinity.
    if (!(d.Normal > 0) || !std::isfinite(d.Normal))
        erros.push_back("   A força normal deve ser maior que zero!!!   ");
    if (!(d.L > 0) || !std::isfinite(d.L)) erros.push_back("   O comprimento deve ser maior que zero!!!   ");
    if (!momentosFinitos) erros.push_back("   Os momentos de 1ª ordem devem ser números finitos!!!   ");
    // Node and increment limits apply only to the general method. α is checked only for the
    // standard-column method, and only when the resistant envelope is requested.
    if (metodoGeral) {
        if (d.Nn < 2 || d.Nn > MAX_NOS_PILAR)
            erros.push_back("   O número de nós deve estar entre 2 e " + std::to_string(MAX_NOS_PILAR) + "!!!   ");
        if (d.NIncr < 1 || d.NIncr > MAX_INCREMENTOS_PILAR)
            erros.push_back("   O número de incrementos deve estar entre 1 e " +
                            std::to_string(MAX_INCREMENTOS_PILAR) + "!!!   ");
    } else if (d.EnvoltoriaRes && (!(d.alfa > 0) || !std::isfinite(d.alfa))) {
        erros.push_back("   O expoente alfa deve ser maior que zero!!!   ");
    }
    return erros;
}

std::string TextoCurvaNaoObtida(double N)
{
    // A number quoted to the user is in the user's decimal form.
    return "   O diagrama de interação não foi obtido para a força normal de " + FormatoGeral(N) + " kN!!!   ";
}

// With n = 2 the points are (Ax, f(1)Ay), (Ax/2, f(.5)Ay), (0, f(0)Ay), (−Ax/2, f(.5)Ay), (−Ax,
// f(1)Ay), (−Ax/2, −f(.5)Ay), (0, −f(0)Ay), (Ax/2, −f(.5)Ay) and (Ax, −f(1)Ay). That is 9 = 4n + 1
// points, with each loop after the first skipping the point where the previous one ended.
std::vector<PontoXY> QuatroQuadrantes(double Ax, double Ay, const std::function<double(double)>& f, int n)
{
    std::vector<PontoXY> p;
    // n below 1 gives no points, which keeps i / n from dividing by zero.
    if (n < 1) return p;
    p.reserve(static_cast<std::size_t>(4 * n + 1));
    auto t = [n](int i) { return static_cast<double>(i) / n; };
    for (int i = n; i >= 0; --i) p.push_back({t(i) * Ax, f(t(i)) * Ay});
    for (int i = 1; i <= n; ++i) p.push_back({-t(i) * Ax, f(t(i)) * Ay});
    for (int i = n - 1; i >= 0; --i) p.push_back({-t(i) * Ax, -f(t(i)) * Ay});
    for (int i = 1; i <= n; ++i) p.push_back({t(i) * Ax, -f(t(i)) * Ay});
    return p;
}

namespace {

// A node is valid from 0 to NN − 1.
bool NoValido(const ResultadoMetodoGeral& r, int no) { return no >= 0 && no < r.NN; }

} // namespace

std::vector<PontoXY> CurvaDeslocamentos(const ResultadoMetodoGeral& r, int no, bool emX)
{
    std::vector<PontoXY> p;
    if (!NoValido(r, no)) return p;
    const TMatriz& D = emX ? r.DESLX : r.DESLY;
    // x is the displacement converted from m to mm by the factor 1000, and y is the force of that
    // increment. Only converged increments are plotted.
    for (int w = 0; w < r.INCRMAX; ++w) p.push_back({1000 * D[w][no], r.normais[w]});
    return p;
}

std::vector<PontoXY> CurvaMomentos2(const ResultadoMetodoGeral& r, int no, bool emX)
{
    std::vector<PontoXY> p;
    if (!NoValido(r, no)) return p;
    const TMatriz& M = emX ? r.MOM2X : r.MOM2Y;
    for (int w = 0; w < r.INCRMAX; ++w) p.push_back({M[w][no], r.normais[w]});
    return p;
}

std::vector<PontoXY> CurvaDeformada(const ResultadoMetodoGeral& r, int incremento, bool emX)
{
    std::vector<PontoXY> p;
    // incremento counts from 1. NN below 2 is refused because the height k·L/(NN − 1) would divide
    // by zero; with NN 11 and L 2.8, node 5 sits at 1.4 m.
    if (incremento < 1 || incremento > r.INCRMAX || r.NN < 2) return p;
    const auto& D = (emX ? r.DESLX : r.DESLY)[incremento - 1];
    for (int k = 0; k < r.NN; ++k) p.push_back({1000 * D[k], k * r.L / (r.NN - 1)});
    return p;
}

} // namespace kodravin

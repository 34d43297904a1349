/*
 * Writes diagram points as text: a header line of axis titles, then one line per point with each
 * number in a fixed 24-character field. Points that are not finite are skipped and counted in
 * omitidos.
 */
#include "Exportacao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kodravin {

std::string Numero24(double valor)
{
    // Zero, including negative zero, gets its whole field written directly.
    if (valor == 0) return " 0.0000000000000000E+000";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16E", std::fabs(valor));
    // buf: d.dddddddddddddddddE±xx[x]; the exponent is widened to three digits.
    std::string s = buf;
    const auto e = s.find('E');
    const std::string mantissa = s.substr(0, e);
    const char sinal = s[e + 1];
    const int expoente = std::atoi(s.c_str() + e + 2);
    char exp[8];
    std::snprintf(exp, sizeof exp, "%03d", expoente);
    // The field is a sign or a space, an 18-character mantissa, E, the exponent sign and three
    // digits; 1234.5 gives  1.2345000000000000E+003.
    return std::string(valor < 0 ? "-" : " ") + mantissa + "E" + sinal + exp;
}

TextoExportacao ExportacaoDiagrama(const std::string& tituloX, const std::string& tituloY,
                                   const std::vector<PontoXY>& pontos)
{
    TextoExportacao r;
    r.texto = tituloX + "    " + tituloY + "\n";
    for (const auto& p : pontos) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            ++r.omitidos;
            continue;
        }
        r.texto += "*" + Numero24(p.x) + " *" + Numero24(p.y) + "\n";
    }
    return r;
}

TextoExportacao ExportacaoMomentoCurvatura(const std::string& tituloX, const std::string& tituloY,
                                           const std::vector<PontoXY>& kxValor, const std::vector<PontoXY>& kyValor)
{
    TextoExportacao r;
    r.texto = tituloX + " - X  " + tituloX + " - Y  " + tituloY + "\n";
    const std::size_t n = std::min(kxValor.size(), kyValor.size());
    // Entries beyond the shorter list count as omitted; rows pair kx and ky by index and take the
    // value from the kx list.
    r.omitidos = static_cast<int>(std::max(kxValor.size(), kyValor.size()) - n);
    for (std::size_t i = 0; i < n; ++i) {
        const double kx = kxValor[i].x, ky = kyValor[i].x, v = kxValor[i].y;
        if (!std::isfinite(kx) || !std::isfinite(ky) || !std::isfinite(v)) {
            ++r.omitidos;
            continue;
        }
        r.texto += "*" + Numero24(kx) + " *" + Numero24(ky) + " *" + Numero24(v) + "\n";
    }
    return r;
}

} // namespace kodravin

/*
 * Turns diagram points into export text, with every number in Numero24's fixed 24-character
 * scientific form so the file never depends on the locale. Both exporters skip a point with any
 * non-finite value and count it in omitidos instead of writing it.
 */
#include "Exportacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kodravin {

std::string Numero24(double valor)
{
    // Negative zero also takes this branch, so it is written with a blank sign.
    if (valor == 0) return " 0.0000000000000000E+000";
    // to_chars writes the "C" form whatever LC_NUMERIC says: the point never
    // turns into the desktop's comma.
    char buf[64];
    // The magnitude is formatted with precision 16, giving 17 significant digits, and the sign is
    // added afterwards as a blank or "-".
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 16);
    // buf: d.dddddddddddddddde±xx[x]; the exponent is widened to three digits.
    const std::string s(buf, r.ptr);
    const auto e = s.find('e');
    const std::string mantissa = s.substr(0, e);
    const char sinal = s[e + 1];
    std::string expoente = s.substr(e + 2);
    // The exponent is padded to three digits: 1234.5 becomes " 1.2345000000000000E+003", while an
    // exponent such as 308 is kept as it is.
    expoente.insert(0, expoente.size() < 3 ? 3 - expoente.size() : 0, '0');
    return std::string(valor < 0 ? "-" : " ") + mantissa + "E" + sinal + expoente;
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
    // Points beyond the shorter list have no partner and are counted as omitted: lists of 10 and 8
    // start the count at 2.
    r.omitidos = static_cast<int>(std::max(kxValor.size(), kyValor.size()) - n);
    for (std::size_t i = 0; i < n; ++i) {
        // κx comes from the first list and κy from the second. The value is taken from the first
        // list only.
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

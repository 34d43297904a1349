// The text exports of the diagram windows: a header of axis titles, then one
// line per point with numbers in a fixed 24-character scientific form.
#pragma once

#include <string>
#include <vector>

namespace kodravin {

// A blank or "-", 17 significant digits as d.dddddddddddddddd, "E", the
// exponent's sign and 3 digits: always 24 characters, whatever the locale.
std::string Numero24(double valor);

struct PontoXY {
    double x = 0, y = 0;
};

// The text of an export and the number of points left out because a value was
// not finite (those never reach the file as numbers).
struct TextoExportacao {
    std::string texto;
    int omitidos = 0;
};

// Header "tituloX    tituloY", then "*" + X + " *" + Y per point.
TextoExportacao ExportacaoDiagrama(const std::string& tituloX, const std::string& tituloY,
                                   const std::vector<PontoXY>& pontos);

// Header "tituloX - X  tituloX - Y  tituloY", then "*" + κx + " *" + κy + " *" + value;
// point i of both lists belongs to one curvature.
TextoExportacao ExportacaoMomentoCurvatura(const std::string& tituloX, const std::string& tituloY,
                                           const std::vector<PontoXY>& kxValor, const std::vector<PontoXY>& kyValor);

} // namespace kodravin

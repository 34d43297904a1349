// Number entry, number display and the integrals of a closed polygon.
#pragma once

#include "EstadoAnalise.h"

#include <stdexcept>
#include <string>

namespace kodravin {

// A text that is no number: the message is "\"text\" não é um número válido"
// ("… número inteiro válido" for an integer).
class ErroConversao : public std::runtime_error {
public:
    explicit ErroConversao(const std::string& texto);
};

// The user's regional number settings. The application copies them from the
// platform's locale at start-up; tests set them directly.
struct Localidade {
    char decimal = '.';
    char milhar = ',';
};
const Localidade& LocalidadeAtual();
void DefineLocalidade(const Localidade& local);

// The locale conversion: sign, digits with one optional decimal separator,
// optional exponent; no group separators, no "nan" or "inf".
bool ConverteLocal(const std::string& texto, double& valor, const Localidade& local = LocalidadeAtual());
// The same, raising ErroConversao.
double StrToFloat(const std::string& texto, const Localidade& local = LocalidadeAtual());
// Integer conversion of a text (optional sign and decimal digits, blanks around
// allowed), raising ErroConversao.
int StrToInt(const std::string& texto);

// Accepts "." or "," as the decimal mark whatever the regional settings say.
double VERIFICAFORMATO(const std::string& texto);

// The general number format: 15 significant digits, the user's decimal
// separator, scientific form outside 1e-4 … 1e15, "-0" shown as "0".
std::string FormatoGeral(double valor, const Localidade& local = LocalidadeAtual());

// Empty when the general format of the value, the text the grids show and a
// save writes, converts back; otherwise the refusal of the text it came from
// (citacao, quoted by the caller; qual, when not empty, says whose value it
// is). Only values within a rounding of the largest double fail
// (1.7976931348623157e308 is shown as 1.79769313486232E308, past it).
std::string RecusaSemVolta(double valor, const std::string& citacao, const std::string& qual = "");

// A number written plainly, never in scientific form: up to 15 significant
// digits, the user's decimal separator ("0,00001" for 1e-5 where it is a comma).
std::string FormatoDecimal(double valor, const Localidade& local = LocalidadeAtual());

// A number text with the other decimal mark, as the user's separator writes it
// ("  4.2" is "  4,2" where the separator is a comma, blanks kept); any other
// text as it is. What the program shows of a text it keeps as written.
std::string TextoNoSeparador(const std::string& texto, const Localidade& local = LocalidadeAtual());

// Rounds to n decimals, ties to even: divide by 10^−n, round, multiply back.
double Arredonda(double valor, int casas);

// Trims blanks and control characters at both ends.
std::string Apara(const std::string& texto);

// The columns of a polygon or table that may be read: the count limited to
// what every row of the matrix holds (0 without two rows).
int ColunasValidas(const TMatriz& A, int TAM);

// Polygon integrals over the first TAM columns of A (row 0 x, row 1 y, the last
// column repeating the first). They are exact vertex formulas about the global
// axes; a list that is not closed is closed by its last edge.
double AREA(const TMatriz& A, int TAM);            // signed: + counter-clockwise
double CGX(const TMatriz& A, int TAM);
double CGY(const TMatriz& A, int TAM);
// Both coordinates of the centroid at the cost of one: CGX and CGY together.
struct Centroide {
    double x = 0, y = 0;
};
Centroide CentroidePoligono(const TMatriz& A, int TAM);
double INERCIAX(const TMatriz& A, int TAM);        // ∫∫ y² dA ≥ 0
double INERCIAY(const TMatriz& A, int TAM);        // ∫∫ x² dA ≥ 0
double PRODUTOINERCIA(const TMatriz& A, int TAM);  // ∫∫ x·y dA counter-clockwise, its negative clockwise
// Signed area (+ counter-clockwise), centroid and the second moments and
// product about the centroidal axes, computed from coordinates taken from the
// first vertex so that they do not depend on where the origin lies. The
// moments carry the sign of the area (a clockwise list gives their negatives).
// Fewer than three vertices or no area: all 0.
struct MomentosCentroide {
    double area = 0, cgx = 0, cgy = 0, ix = 0, iy = 0, ixy = 0;
};
MomentosCentroide MomentosCentroidais(const TMatriz& A, int TAM);
// True when the polygon encloses nothing (fewer than three vertices or zero
// area); CGX and CGY then return the mean of its vertices.
bool PoligonoDegenerado(const TMatriz& A, int TAM);

// Triangle helpers with the signs of the boundary integrals of a
// counter-clockwise triangle 1→2→3.
double CGTRIANGULOX(double x1, double y1, double x2, double y2, double x3, double y3);
double CGTRIANGULOY(double x1, double y1, double x2, double y2, double x3, double y3);
double INERCIATRIANGULOX(double x1, double y1, double x2, double y2, double x3, double y3);       // −∫∫ y² dA
double INERCIATRIANGULOY(double x1, double y1, double x2, double y2, double x3, double y3);       // +∫∫ x² dA
double PRODUTOINERCIATRIANGULO(double x1, double y1, double x2, double y2, double x3, double y3); // −∫∫ x·y dA

} // namespace kodravin

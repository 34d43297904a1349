/*
 * Reads typed number texts into doubles and ints under a shared regional setting, formats doubles
 * back for display, and computes the area, centroid and second moments of a polygon stored as a
 * two-row coordinate matrix. Decimal texts are read through ConverteLocal, which trims the text,
 * checks its shape and rewrites it into the "C" form for std::from_chars. StrToFloat,
 * VERIFICAFORMATO, TextoNoSeparador and RecusaSemVolta all build on ConverteLocal, so its rules
 * decide what they accept. The regional setting is a single file-level value: DefineLocalidade
 * replaces it, and every defaulted Localidade argument reads it at call time. The polygon
 * functions share SomaArestas for the edge walk and ColunasValidas for the bound on every column
 * read.
 */
#include "Biblioteca.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kodravin {

// The argument is the complete message, already composed by the caller; nothing is added to it
// here.
ErroConversao::ErroConversao(const std::string& mensagem) : std::runtime_error(mensagem) {}

namespace {

std::string MensagemNumero(const std::string& texto) { return "\"" + texto + "\" não é um número válido"; }

// Starts with '.' as the decimal mark and ',' for thousands until DefineLocalidade overwrites it.
Localidade localidadeAtual;

// Only ASCII '0' to '9', whatever the C locale says.
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Checks the shape of a decimal number and rewrites it with "." as the
// decimal point and without a leading "+", the form std::from_chars reads.
// `escala` receives the decimal exponent of the leading significant digit
// (0 for "5", -2 for "0,05"), clamped, so that a value out of the range of a
// double can be told an overflow from an underflow.
bool NormalizaNumero(const std::string& t, char decimal, std::string& saida, long long& escala)
{
    // Caps the exponent while its digits accumulate, so a very long exponent cannot overflow long
    // long; the cap is far past any double's range, so the overflow/underflow verdict is
    // unchanged.
    constexpr long long LIMITE = 1'000'000'000;
    std::size_t i = 0;
    saida.clear();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') saida += '-';
        ++i;
    }
    int digitos = 0;
    long long inteiros = 0, zerosFracao = 0; // significant integer digits; zeros after the point before the first digit
    bool significativo = false;
    while (i < t.size() && Digito(t[i])) {
        // Leading zeros are copied but not counted: "007" gives inteiros 1.
        significativo = significativo || t[i] != '0';
        if (significativo) ++inteiros;
        saida += t[i++];
        ++digitos;
    }
    if (i < t.size() && t[i] == decimal) {
        saida += '.';
        ++i;
        while (i < t.size() && Digito(t[i])) {
            if (!significativo && t[i] == '0') ++zerosFracao;
            significativo = significativo || t[i] != '0';
            saida += t[i++];
            ++digitos;
        }
    }
    // A lone sign or separator, such as "-" or ",", has no digit and is refused.
    if (digitos == 0) return false;
    long long expoente = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        saida += 'e';
        ++i;
        bool negativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativo = t[i] == '-';
            saida += t[i++];
        }
        int algarismos = 0;
        while (i < t.size() && Digito(t[i])) {
            expoente = std::min(LIMITE, expoente * 10 + (t[i] - '0'));
            saida += t[i++];
            ++algarismos;
        }
        // An 'e' with no digits after it, as in "1e" or "1e+", is refused.
        if (algarismos == 0) return false;
        if (negativo) expoente = -expoente;
    }
    // For "123,4e-5", inteiros is 3, so escala is 2 − 5 = −3. For "0,0007", zerosFracao is 3, so
    // escala is −3 − 1 = −4.
    escala = (inteiros > 0 ? inteiros - 1 : -zerosFracao - 1) + expoente;
    // Anything left over, such as a second separator or trailing letters, refuses the text.
    return i == t.size();
}

// Raw-coordinate cross product, used by the global-axis integrals, whose results depend on where
// the origin lies.
double Cruzado(const TMatriz& A, int i, int j)
{
    return A[0][i] * A[1][j] - A[0][j] * A[1][i];
}

// The cross product of an edge with the coordinates taken from the first
// vertex: far from the origin the products of raw coordinates (1e12 at 1e6
// cm) would leave nothing of an area of 1e3 cm² but rounding.
double CruzadoLocal(const TMatriz& A, int i, int j)
{
    const double x0 = A[0][0], y0 = A[1][0];
    return (A[0][i] - x0) * (A[1][j] - y0) - (A[0][j] - x0) * (A[1][i] - y0);
}

int Vertices(const TMatriz& A, int TAM) { return ColunasValidas(A, TAM); }

// Sum over the edges i → i+1 of the closed list, the last vertex joined to the first.
template <typename F>
double SomaArestas(const TMatriz& A, int TAM, F termo)
{
    const int n = Vertices(A, TAM);
    double soma = 0;
    if (n < 2) return 0;
    // With a closed list, the final edge runs from the repeated vertex to itself and adds exactly
    // zero, so closed and open lists give the same sum.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        soma += termo(i, j);
    }
    return soma;
}

double MediaVertices(const TMatriz& A, int TAM, int linha)
{
    int n = Vertices(A, TAM);
    if (n == 0) return 0;
    // The closing copy of the first vertex is dropped so it is not counted twice: a closed square
    // of five columns averages its four corners.
    if (n > 1 && A[0][n - 1] == A[0][0] && A[1][n - 1] == A[1][0]) --n;
    double soma = 0;
    for (int i = 0; i < n; ++i) soma += A[linha][i];
    return soma / n;
}

} // namespace

int ColunasValidas(const TMatriz& A, int TAM)
{
    // With TAM 10 and rows of 5 and 4 values, the result is 4; a TAM below 1 gives 0.
    if (A.size() < 2 || TAM < 1) return 0;
    const auto n = static_cast<int>(std::min(A[0].size(), A[1].size()));
    return std::min(TAM, n);
}

const Localidade& LocalidadeAtual() { return localidadeAtual; }
void DefineLocalidade(const Localidade& local) { localidadeAtual = local; }

std::string Apara(const std::string& texto)
{
    std::size_t inicio = 0, fim = texto.size();
    while (inicio < fim && static_cast<unsigned char>(texto[inicio]) <= ' ') ++inicio;
    while (fim > inicio && static_cast<unsigned char>(texto[fim - 1]) <= ' ') --fim;
    return texto.substr(inicio, fim - inicio);
}

bool ConverteLocal(const std::string& texto, double& valor, const Localidade& local)
{
    const std::string t = Apara(texto);
    // A group separator is refused, not skipped: "1.234" is no number where '.' groups thousands.
    // When both marks are the same character, this check is skipped.
    if (local.milhar != local.decimal && t.find(local.milhar) != std::string::npos) return false;
    // With a comma as the decimal mark, "4.2" is refused here; VERIFICAFORMATO retries such a text
    // with the mark swapped.
    if (local.decimal != '.' && t.find('.') != std::string::npos) return false;
    std::string normal;
    long long escala = 0;
    if (!NormalizaNumero(t, local.decimal, normal, escala)) return false;
    // from_chars reads the "C" form whatever setlocale was last called with
    // (strtod would follow LC_NUMERIC, which the windowing library sets from the desktop).
    double v = 0;
    const char* inicio = normal.data();
    const char* fim = inicio + normal.size();
    const auto [resto, erro] = std::from_chars(inicio, fim, v, std::chars_format::general);
    if (erro == std::errc::result_out_of_range) {
        // Overflow is no number of the user's; underflow to 0 is.
        if (escala >= 0) return false;
        v = normal[0] == '-' ? -0.0 : 0.0;
    } else if (erro != std::errc() || resto != fim || !std::isfinite(v)) {
        return false;
    }
    valor = v;
    return true;
}

double StrToFloat(const std::string& texto, const Localidade& local)
{
    double v = 0;
    if (!ConverteLocal(texto, v, local)) throw ErroConversao(MensagemNumero(texto));
    return v;
}

int StrToInt(const std::string& texto)
{
    const std::string t = Apara(texto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // An empty or blank text, or a lone sign, leaves ok false.
    bool ok = i < t.size();
    for (std::size_t k = i; k < t.size(); ++k) ok = ok && Digito(t[k]);
    if (ok) {
        // from_chars takes no "+"; the digits after it are the number.
        const char* inicio = t.data() + (t[0] == '+' ? 1 : 0);
        int v = 0;
        const auto [resto, erro] = std::from_chars(inicio, t.data() + t.size(), v);
        // A value outside int, such as "3000000000", makes from_chars report an error and ends in
        // the throw.
        if (erro == std::errc() && resto == t.data() + t.size()) return v;
    }
    throw ErroConversao("\"" + texto + "\" não é um número inteiro válido");
}

double VERIFICAFORMATO(const std::string& texto)
{
    const std::string t = Apara(texto);
    double v = 0;
    // Attempts run in this order: the regional form, then the first '.' changed to ',', then the
    // first ',' changed to '.'. The first attempt that converts wins; with ',' as the decimal
    // mark, "4.2" fails and "4,2" succeeds.
    if (ConverteLocal(t, v)) return v;
    std::string ultima = t;
    if (const auto p = t.find('.'); p != std::string::npos) {
        std::string s = t;
        s[p] = ',';
        if (ConverteLocal(s, v)) return v;
    }
    if (const auto p = t.find(','); p != std::string::npos) {
        std::string s = t;
        s[p] = '.';
        // The error quotes this dot form when the text had a comma, and the trimmed text
        // otherwise.
        ultima = s;
        if (ConverteLocal(s, v)) return v;
    }
    throw ErroConversao(MensagemNumero(ultima));
}

std::string FormatoGeral(double valor, const Localidade& local)
{
    if (std::isnan(valor)) return "Nan";
    if (std::isinf(valor)) return valor > 0 ? "+Inf" : "-Inf";
    // This also catches −0, so it shows as "0".
    if (valor == 0) return "0";
    // to_chars gives printf's "%.15g" in the "C" form, whatever LC_NUMERIC says.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15);
    const std::string s(buf, r.ptr);
    std::string mantissa = s, expoente;
    if (const auto e = s.find('e'); e != std::string::npos) {
        mantissa = s.substr(0, e);
        const std::string ex = s.substr(e + 1);
        const bool negativo = !ex.empty() && ex[0] == '-';
        std::size_t k = (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) ? 1 : 0;
        while (k + 1 < ex.size() && ex[k] == '0') ++k;
        expoente = std::string("E") + (negativo ? "-" : "") + ex.substr(k);
    }
    for (char& c : mantissa)
        if (c == '.') c = local.decimal;
    return mantissa + expoente;
}

std::string RecusaSemVolta(double valor, const std::string& citacao, const std::string& qual)
{
    const std::string geral = FormatoGeral(valor);
    double relido = 0;
    // Reconversion uses the same current setting that FormatoGeral wrote with.
    if (ConverteLocal(geral, relido)) return {};
    return citacao + " é grande demais" + (qual.empty() ? "" : " (" + qual + ")") +
           ": com os 15 algarismos com que o programa mostra e grava os números, seria \"" + geral +
           "\", além do maior número que ele lê.";
}

std::string FormatoDecimal(double valor, const Localidade& local)
{
    if (!std::isfinite(valor) || valor == 0) return FormatoGeral(valor, local);
    // The 15 significant digits of "%.15g", then placed around the point by their exponent.
    char buf[64];
    // Fourteen decimals in scientific form hold exactly 15 significant digits: one before the
    // point, fourteen after it.
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    const bool negativo = s[0] == '-';
    if (negativo) s.erase(0, 1);
    const auto e = s.find('e');
    const int expoente = std::stoi(s.substr(e + 1));
    // The digits are taken without the point, and trailing zeros are dropped: 1234.5 gives "12345"
    // with exponent 3.
    std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
    while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
    const int inteiros = expoente + 1; // digits before the point
    std::string inteiro, fracao;
    // For 1e-5, inteiros is −4, so four zeros precede the digit ("0" and "00001"). For 1e20,
    // inteiros is 21 with one digit, so twenty zeros are appended and no fraction is written.
    if (inteiros <= 0) {
        inteiro = "0";
        fracao = std::string(static_cast<std::size_t>(-inteiros), '0') + digitos;
    } else if (static_cast<std::size_t>(inteiros) >= digitos.size()) {
        inteiro = digitos + std::string(static_cast<std::size_t>(inteiros) - digitos.size(), '0');
    } else {
        inteiro = digitos.substr(0, static_cast<std::size_t>(inteiros));
        fracao = digitos.substr(static_cast<std::size_t>(inteiros));
    }
    return (negativo ? "-" : "") + inteiro + (fracao.empty() ? "" : local.decimal + fracao);
}

std::string TextoNoSeparador(const std::string& texto, const Localidade& local)
{
    double v = 0;
    // A text that already converts is returned untouched, blanks included.
    if (ConverteLocal(texto, v, local)) return texto;
    const char outro = local.decimal == ',' ? '.' : ',';
    const auto p = texto.find(outro);
    if (p == std::string::npos) return texto;
    std::string s = texto;
    // Only the first other mark is swapped: with ',' as the decimal mark, "1.2.3" becomes "1,2.3",
    // which still fails, so the original is returned.
    s[p] = local.decimal;
    return ConverteLocal(s, v, local) ? s : texto;
}

double Arredonda(double valor, int casas)
{
    // With casas 0 the step is 1: 2.5 gives 2 and 3.5 gives 4, because nearbyint rounds ties to
    // even in the default rounding mode.
    const double passo = 1.0 / std::pow(10.0, casas);
    const double r = std::nearbyint(valor / passo) * passo;
    // −0.001 at two decimals rounds to −0.0, which is returned as +0.0.
    return r == 0 ? 0.0 : r;
}

double AREA(const TMatriz& A, int TAM)
{
    // Unit square (0,0),(1,0),(1,1),(0,1): the cross products are 0, 1, 1 and 0, so the area is
    // 0.5 · 2 = 1.
    return 0.5 * SomaArestas(A, TAM, [&](int i, int j) { return CruzadoLocal(A, i, j); });
}

bool PoligonoDegenerado(const TMatriz& A, int TAM)
{
    return Vertices(A, TAM) < 3 || AREA(A, TAM) == 0;
}

Centroide CentroidePoligono(const TMatriz& A, int TAM)
{
    const int n = Vertices(A, TAM);
    // Fewer than three columns cannot enclose an area, so the mean of the points is returned.
    if (n < 3) return {MediaVertices(A, TAM, 0), MediaVertices(A, TAM, 1)};
    // One pass over the edges, each sum added in the order of its own loop:
    // the same numbers as the area and either first moment summed apart.
    const double x0 = A[0][0], y0 = A[1][0];
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        const double c = CruzadoLocal(A, i, j);
        a += c;
        // For the unit square, only edges 1→2 and 2→3 have c = 1, so sx = 2·1 + 1·1 = 3; with area
        // 1, x = 3/6 = 0.5.
        sx += (A[0][i] - x0 + A[0][j] - x0) * c;
        sy += (A[1][i] - y0 + A[1][j] - y0) * c;
    }
    const double area = 0.5 * a;
    // A collinear list falls back to the vertex mean instead of dividing by zero.
    if (area == 0) return {MediaVertices(A, TAM, 0), MediaVertices(A, TAM, 1)};
    return {x0 + sx / (6.0 * area), y0 + sy / (6.0 * area)};
}

double CGX(const TMatriz& A, int TAM) { return CentroidePoligono(A, TAM).x; }

double CGY(const TMatriz& A, int TAM) { return CentroidePoligono(A, TAM).y; }

MomentosCentroide MomentosCentroidais(const TMatriz& A, int TAM)
{
    MomentosCentroide m;
    if (Vertices(A, TAM) < 3) return m;
    // Every integral about the first vertex, then carried to the centroid:
    // small coordinates, so the parallel-axis step cancels nothing large.
    const double x0 = A[0][0], y0 = A[1][0];
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
    // The lambda's return values are discarded; SomaArestas serves only as the edge loop that
    // fills the six sums.
    SomaArestas(A, TAM, [&](int i, int j) {
        const double xi = A[0][i] - x0, yi = A[1][i] - y0, xj = A[0][j] - x0, yj = A[1][j] - y0;
        const double c = xi * yj - xj * yi;
        a += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
        ixx += c * (yi * yi + yi * yj + yj * yj);
        iyy += c * (xi * xi + xi * xj + xj * xj);
        ixy += c * (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi);
        return 0.0;
    });
    if (a == 0) return m;
    m.area = 0.5 * a;
    // a is twice the area, so sx/(3a) equals the usual sx/(6·area).
    const double gx = sx / (3 * a), gy = sy / (3 * a);
    m.cgx = x0 + gx;
    m.cgy = y0 + gy;
    // Parallel-axis step from vertex 0 to the centroid. For the unit square, ixx is 4, giving 1/3
    // about the base; gy is 0.5, so ix = 1/3 − 0.25 = 1/12.
    m.ix = ixx / 12 - m.area * gy * gy;
    m.iy = iyy / 12 - m.area * gx * gx;
    m.ixy = ixy / 24 - m.area * gx * gy;
    return m;
}

double INERCIAX(const TMatriz& A, int TAM)
{
    const double s = SomaArestas(A, TAM, [&](int i, int j) {
        const double yi = A[1][i], yj = A[1][j];
        return Cruzado(A, i, j) * (yi * yi + yi * yj + yj * yj);
    });
    // fabs strips the orientation's sign, so clockwise and counter-clockwise lists give the same
    // moment; PRODUTOINERCIA keeps its sign.
    return std::fabs(s / 12.0);
}

double INERCIAY(const TMatriz& A, int TAM)
{
    const double s = SomaArestas(A, TAM, [&](int i, int j) {
        const double xi = A[0][i], xj = A[0][j];
        return Cruzado(A, i, j) * (xi * xi + xi * xj + xj * xj);
    });
    return std::fabs(s / 12.0);
}

double PRODUTOINERCIA(const TMatriz& A, int TAM)
{
    const double s = SomaArestas(A, TAM, [&](int i, int j) {
        const double xi = A[0][i], yi = A[1][i], xj = A[0][j], yj = A[1][j];
        return Cruzado(A, i, j) * (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi);
    });
    return s / 24.0;
}

namespace {
TMatriz Triangulo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The fourth column repeats vertex 1, so a TAM of 4 covers the whole closed triangle.
    return {{x1, x2, x3, x1}, {y1, y2, y3, y1}};
}
} // namespace

// Plain vertex means, the same for either orientation; the unused coordinate parameters stay
// unnamed.
double CGTRIANGULOX(double x1, double, double x2, double, double x3, double) { return (x1 + x2 + x3) / 3.0; }
double CGTRIANGULOY(double, double y1, double, double y2, double, double y3) { return (y1 + y2 + y3) / 3.0; }

double INERCIATRIANGULOX(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const TMatriz t = Triangulo(x1, y1, x2, y2, x3, y3);
    const double s = SomaArestas(t, 4, [&](int i, int j) {
        return Cruzado(t, i, j) * (t[1][i] * t[1][i] + t[1][i] * t[1][j] + t[1][j] * t[1][j]);
    });
    return -s / 12.0;
}

double INERCIATRIANGULOY(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const TMatriz t = Triangulo(x1, y1, x2, y2, x3, y3);
    const double s = SomaArestas(t, 4, [&](int i, int j) {
        return Cruzado(t, i, j) * (t[0][i] * t[0][i] + t[0][i] * t[0][j] + t[0][j] * t[0][j]);
    });
    return s / 12.0;
}

double PRODUTOINERCIATRIANGULO(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return -PRODUTOINERCIA(Triangulo(x1, y1, x2, y2, x3, y3), 4);
}

} // namespace kodravin

/*
 * Clips a section polygon by a horizontal line at depth XLN below its top and integrates the kept
 * part. It gives area and centroid for either side, and second moments and product for the part
 * above. The vertices are moved into coordinates from the first x and the top and cut into a
 * PoligonoRecortado. The integrals are then shifted back to the global axes. Each named accessor
 * clips again on its own call.
 */
#include "Recorte.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

// Second moments and product of a clipped polygon by the vertex formulas.
struct Momentos {
    double ixx = 0, iyy = 0, ixy = 0, area = 0;
};

// The integrals are taken about the part's reference point and carried to
// the global axes at the end.
Momentos MomentosParte(const PoligonoRecortado& p)
{
    Momentos m;
    // A closed part repeats its first vertex, so three values or fewer hold at most two distinct
    // points and give zeros.
    if (p.VALORES <= 3) return m;
    const double x0 = p.x0, y0 = p.y0;
    double sx = 0, sy = 0;
    for (int i = 0; i + 1 < p.VALORES; ++i) {
        const double xi = p.x[i], yi = p.y[i], xj = p.x[i + 1], yj = p.y[i + 1];
        const double c = xi * yj - xj * yi;
        m.area += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
        m.ixx += c * (yi * yi + yi * yj + yj * yj);
        m.iyy += c * (xi * xi + xi * xj + xj * xj);
        m.ixy += c * (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi);
    }
    m.area *= 0.5;
    sx /= 6; // ∫x dA about the first vertex, with the sign of the area
    sy /= 6;
    // This is the parallel-axis shift from the reference point: ∫(y + y0)² dA = ∫y² dA + 2·y0·∫y
    // dA + y0²·A. fabs makes ixx and iyy independent of the vertex order.
    m.ixx = std::fabs(m.ixx / 12 + 2 * y0 * sy + y0 * y0 * m.area);
    m.iyy = std::fabs(m.iyy / 12 + 2 * x0 * sx + x0 * x0 * m.area);
    m.ixy = m.ixy / 24 + x0 * sy + y0 * sx + x0 * y0 * m.area;
    return m;
}

AreaCentroide AreaCentroideParte(const double* x, const double* y, int VALORES, double x0, double y0)
{
    AreaCentroide r;
    if (VALORES <= 3) return r;
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < VALORES; ++i) {
        const double xi = x[i], yi = y[i], xj = x[i + 1], yj = y[i + 1];
        const double c = xi * yj - xj * yi;
        a += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
    }
    r.area = 0.5 * a;
    if (r.area != 0 && std::isfinite(r.area)) {
        // The centroid is Σ(xi + xj)·c / (3·Σc). Worked example: the unit square
        // (0,0),(1,0),(1,1),(0,1),(0,0) gives Σc = 2 and Σ(xi + xj)·c = 3, so cgx = 0.5. The area
        // keeps the sign of the vertex order, and a zero or non-finite area leaves the centroid at
        // its default.
        r.cgx = x0 + sx / (3 * a);
        r.cgy = y0 + sy / (3 * a);
    }
    return r;
}

AreaCentroide AreaCentroideParte(const PoligonoRecortado& p)
{
    return AreaCentroideParte(p.x.data(), p.y.data(), p.VALORES, p.x0, p.y0);
}

double Topo(const double* Y, int n)
{
    double auxmax = Y[0];
    for (int i = 1; i < n; ++i)
        if (Y[i] > auxmax) auxmax = Y[i];
    return auxmax;
}

// The buffers hold the largest part a cut of n vertices can give: a crossing
// before each vertex and the closing point.
void Reserva(PoligonoRecortado& parte, int n)
{
    const auto tamanho = static_cast<std::size_t>(2 * n + 1);
    // The buffers only grow, so a reused scratch part keeps its capacity across calls.
    if (parte.x.size() < tamanho) {
        parte.x.resize(tamanho);
        parte.y.resize(tamanho);
    }
}

// The cut of the n vertices X, Y into xs, ys, in coordinates from (x0, topo),
// where the line lies at −XLN; returns the count.
int Recorta(Lado lado, const double* X, const double* Y, int n, double x0, double topo, double XLN, double* xs,
            double* ys)
{
    int k = 0;
    const double yl = -XLN;
    auto xr = [&](int i) { return X[i] - x0; };
    auto yr = [&](int i) { return Y[i] - topo; };
    // In these coordinates every vertex has y ≤ 0. A vertex exactly on the line counts as inside
    // for either side.
    auto dentro = [&](int i) { return lado == Lado::ACIMA ? yr(i) >= yl : yr(i) <= yl; };
    auto cruzamento = [&](int i) {
        const double xa = xr(i - 1), ya = yr(i - 1), xb = xr(i), yb = yr(i);
        // This interpolates linearly to y = −XLN. A crossing is taken only when one end is
        // strictly outside, so yb ≠ ya. Worked example: on an edge from y = 0 to y = −20 with XLN
        // = 5, the crossing lies a quarter of the way along.
        xs[k] = (xa == xb) ? xb : xa + (yl - ya) * (xb - xa) / (yb - ya);
        ys[k] = yl;
        ++k;
    };
    // Starting as outside, together with the i > 0 guard, means a first vertex that is inside adds
    // no crossing before it.
    bool foraAnterior = true;
    for (int i = 0; i < n; ++i) {
        if (dentro(i)) {
            if (i > 0 && foraAnterior) cruzamento(i);
            xs[k] = xr(i);
            ys[k] = yr(i);
            ++k;
            foraAnterior = false;
        } else if (!foraAnterior) {
            cruzamento(i);
            foraAnterior = true;
        }
    }
    // When the last vertex is outside, the part ended on a crossing, so it is closed by repeating
    // its first point.
    if (k > 0 && !dentro(n - 1)) {
        xs[k] = xs[0];
        ys[k] = ys[0];
        ++k;
    }
    return k;
}

} // namespace

void RecortePoligono(Lado lado, const TMatriz& A, int TAM, double XLN, PoligonoRecortado& parte)
{
    const int n = ColunasValidas(A, TAM);
    parte.VALORES = 0;
    if (n < 2) return;
    Reserva(parte, n);
    const double* X = A[0].data();
    const double* Y = A[1].data();
    // Coordinates from the first x and the top.
    parte.x0 = X[0];
    parte.y0 = Topo(Y, n);
    parte.VALORES = Recorta(lado, X, Y, n, parte.x0, parte.y0, XLN, parte.x.data(), parte.y.data());
}

AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN, PoligonoRecortado& rascunho)
{
    // This reuses rascunho's buffers, while the other overload allocates a new part on each call.
    RecortePoligono(lado, A, TAM, XLN, rascunho);
    return AreaCentroideParte(rascunho);
}

AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN)
{
    PoligonoRecortado parte;
    return PropriedadesParte(lado, A, TAM, XLN, parte);
}

double AREAXLN(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).area; }
double CGXLNACIMAX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgx; }
double CGXLNACIMAY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgy; }
double CGXLNABAIXOX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgx; }
double CGXLNABAIXOY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgy; }

double INERCIAXXLN(const TMatriz& A, int TAM, double XLN)
{
    PoligonoRecortado parte;
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).ixx;
}

double INERCIAYXLN(const TMatriz& A, int TAM, double XLN)
{
    PoligonoRecortado parte;
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).iyy;
}

double PRODUTOINERCIAXLN(const TMatriz& A, int TAM, double XLN)
{
    PoligonoRecortado parte;
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).ixy;
}

} // namespace kodravin

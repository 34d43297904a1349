/*
 * Cuts the section polygon by a horizontal line at depth XLN below its top and measures the part
 * above or below it. RecortePoligono builds the cut part into one reusable buffer per thread. The
 * accessors then take its area and centroid, or its second moments and product, from that buffer.
 * Each query clips again and overwrites the buffer.
 */
#include "Recorte.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

PoligonoRecortado& Rascunho()
{
    // Shared by every query on the thread; a reference to it holds only until the next query.
    thread_local PoligonoRecortado parte;
    return parte;
}

// Second moments and product of a clipped polygon by the vertex formulas.
struct Momentos {
    double ixx = 0, iyy = 0, ixy = 0, area = 0;
};

// The integrals are taken about the part's reference point and carried to
// the global axes at the end.
Momentos MomentosParte(const PoligonoRecortado& p)
{
    Momentos m;
    // Three or fewer stored points give all zeros.
    if (p.VALORES <= 3) return m;
    const double x0 = p.x0, y0 = p.y0;
    double sx = 0, sy = 0;
    // No last-to-first edge is added, so the points must already repeat their first point at the
    // end.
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
    // Shifts from the part's reference point to the global axes (∫(y+y0)² = Ixx + 2y0∫y + y0²A).
    // Every term carries the traversal sign, so fabs gives the magnitude; ixy keeps that sign.
    m.ixx = std::fabs(m.ixx / 12 + 2 * y0 * sy + y0 * y0 * m.area);
    m.iyy = std::fabs(m.iyy / 12 + 2 * x0 * sx + x0 * x0 * m.area);
    m.ixy = m.ixy / 24 + x0 * sy + y0 * sx + x0 * y0 * m.area;
    return m;
}

AreaCentroide AreaCentroideParte(const PoligonoRecortado& p)
{
    AreaCentroide r;
    if (p.VALORES <= 3) return r;
    const double x0 = p.x0, y0 = p.y0;
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < p.VALORES; ++i) {
        const double xi = p.x[i], yi = p.y[i], xj = p.x[i + 1], yj = p.y[i + 1];
        const double c = xi * yj - xj * yi;
        a += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
    }
    r.area = 0.5 * a;
    // With zero or non-finite area, cgx and cgy keep AreaCentroide's defaults.
    if (r.area != 0 && std::isfinite(r.area)) {
        // a is twice the area and sx is six times ∫x dA, so sx/(3a) is the centroid offset.
        r.cgx = x0 + sx / (3 * a);
        r.cgy = y0 + sy / (3 * a);
    }
    return r;
}

} // namespace

void RecortePoligono(Lado lado, const TMatriz& A, int TAM, double XLN, PoligonoRecortado& parte)
{
    const int n = ColunasValidas(A, TAM);
    parte.VALORES = 0;
    parte.x.clear();
    parte.y.clear();
    // With fewer than two usable columns the part stays empty.
    if (n < 2) return;
    const auto& X = A[0];
    const auto& Y = A[1];
    double auxmax = Y[0];
    for (int i = 1; i < n; ++i)
        if (Y[i] > auxmax) auxmax = Y[i];
    // Coordinates from the first x and the top, where the line lies at −XLN.
    parte.x0 = X[0];
    // Relative y is 0 at the top and negative below, so the line lies at yr = −XLN. For a top at
    // 50 and XLN 10, the line is global y 40.
    parte.y0 = auxmax;
    const double yl = -XLN;
    auto xr = [&](int i) { return X[i] - parte.x0; };
    auto yr = [&](int i) { return Y[i] - auxmax; };
    // A vertex on the line counts as inside for either side.
    auto dentro = [&](int i) { return lado == Lado::ACIMA ? yr(i) >= yl : yr(i) <= yl; };
    auto cruzamento = [&](int i) {
        const double x0 = xr(i - 1), y0 = yr(i - 1), x1 = xr(i), y1 = yr(i);
        // cruzamento only runs between one inside and one outside vertex, so y1 ≠ y0 there. A
        // vertical edge takes its x directly.
        const double x = (x0 == x1) ? x1 : x0 + (yl - y0) * (x1 - x0) / (y1 - y0);
        parte.x.push_back(x);
        parte.y.push_back(yl);
    };
    // Starting as outside means a first vertex inside opens the list with no crossing (the i > 0
    // guard).
    bool foraAnterior = true;
    for (int i = 0; i < n; ++i) {
        if (dentro(i)) {
            if (i > 0 && foraAnterior) cruzamento(i);
            parte.x.push_back(xr(i));
            parte.y.push_back(yr(i));
            foraAnterior = false;
        } else if (!foraAnterior) {
            cruzamento(i);
            foraAnterior = true;
        }
    }
    // Example: rectangle (0,0)(20,0)(20,50)(0,50)(0,0), XLN 10, ACIMA. The part becomes
    // (20,−10)(20,0)(0,0)(0,−10), closed by repeating (20,−10): five values and area 200.
    if (!parte.x.empty() && !dentro(n - 1)) {
        parte.x.push_back(parte.x.front());
        parte.y.push_back(parte.y.front());
    }
    parte.VALORES = static_cast<int>(parte.x.size());
}

AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN)
{
    auto& parte = Rascunho();
    RecortePoligono(lado, A, TAM, XLN, parte);
    return AreaCentroideParte(parte);
}

// Each accessor clips anew; asking for area and centroid clips twice.
double AREAXLN(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).area; }
double CGXLNACIMAX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgx; }
double CGXLNACIMAY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgy; }
double CGXLNABAIXOX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgx; }
double CGXLNABAIXOY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgy; }

// Second moments are taken only of the part above the line.
double INERCIAXXLN(const TMatriz& A, int TAM, double XLN)
{
    auto& parte = Rascunho();
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).ixx;
}

double INERCIAYXLN(const TMatriz& A, int TAM, double XLN)
{
    auto& parte = Rascunho();
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).iyy;
}

double PRODUTOINERCIAXLN(const TMatriz& A, int TAM, double XLN)
{
    auto& parte = Rascunho();
    RecortePoligono(Lado::ACIMA, A, TAM, XLN, parte);
    return MomentosParte(parte).ixy;
}

} // namespace kodravin

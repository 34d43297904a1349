#include "Recorte.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

PoligonoRecortado& Rascunho()
{
    thread_local PoligonoRecortado parte;
    return parte;
}

// Second moments and product of a clipped polygon by the vertex formulas.
struct Momentos {
    double ixx = 0, iyy = 0, ixy = 0, area = 0;
};

Momentos MomentosParte(const PoligonoRecortado& p)
{
    Momentos m;
    if (p.VALORES <= 3) return m;
    for (int i = 0; i + 1 < p.VALORES; ++i) {
        const double xi = p.x[i], yi = p.y[i], xj = p.x[i + 1], yj = p.y[i + 1];
        const double c = xi * yj - xj * yi;
        m.area += c;
        m.ixx += c * (yi * yi + yi * yj + yj * yj);
        m.iyy += c * (xi * xi + xi * xj + xj * xj);
        m.ixy += c * (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi);
    }
    m.area *= 0.5;
    m.ixx = std::fabs(m.ixx / 12);
    m.iyy = std::fabs(m.iyy / 12);
    m.ixy /= 24;
    return m;
}

AreaCentroide AreaCentroideParte(const PoligonoRecortado& p)
{
    AreaCentroide r;
    if (p.VALORES <= 3) return r;
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < p.VALORES; ++i) {
        const double xi = p.x[i], yi = p.y[i], xj = p.x[i + 1], yj = p.y[i + 1];
        const double c = xi * yj - xj * yi;
        a += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
    }
    r.area = 0.5 * a;
    if (r.area != 0 && std::isfinite(r.area)) {
        r.cgx = sx / (3 * a);
        r.cgy = sy / (3 * a);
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
    if (n < 2) return;
    const auto& X = A[0];
    const auto& Y = A[1];
    double auxmax = Y[0];
    for (int i = 1; i < n; ++i)
        if (Y[i] > auxmax) auxmax = Y[i];
    const double yl = auxmax - XLN;
    auto dentro = [&](int i) { return lado == Lado::ACIMA ? Y[i] >= yl : Y[i] <= yl; };
    auto cruzamento = [&](int i) {
        const double x0 = X[i - 1], y0 = Y[i - 1], x1 = X[i], y1 = Y[i];
        const double x = (x0 == x1) ? x1 : x0 + (yl - y0) * (x1 - x0) / (y1 - y0);
        parte.x.push_back(x);
        parte.y.push_back(yl);
    };
    bool foraAnterior = true;
    for (int i = 0; i < n; ++i) {
        if (dentro(i)) {
            if (i > 0 && foraAnterior) cruzamento(i);
            parte.x.push_back(X[i]);
            parte.y.push_back(Y[i]);
            foraAnterior = false;
        } else if (!foraAnterior) {
            cruzamento(i);
            foraAnterior = true;
        }
    }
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

double AREAXLN(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).area; }
double CGXLNACIMAX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgx; }
double CGXLNACIMAY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ACIMA, A, TAM, XLN).cgy; }
double CGXLNABAIXOX(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgx; }
double CGXLNABAIXOY(const TMatriz& A, int TAM, double XLN) { return PropriedadesParte(Lado::ABAIXO, A, TAM, XLN).cgy; }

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

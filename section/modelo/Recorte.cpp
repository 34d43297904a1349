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

AreaCentroide AreaCentroideParte(const double* x, const double* y, int VALORES)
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
        r.cgx = sx / (3 * a);
        r.cgy = sy / (3 * a);
    }
    return r;
}

AreaCentroide AreaCentroideParte(const PoligonoRecortado& p) { return AreaCentroideParte(p.x.data(), p.y.data(), p.VALORES); }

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
    if (parte.x.size() < tamanho) {
        parte.x.resize(tamanho);
        parte.y.resize(tamanho);
    }
}

// The cut of the n vertices X, Y at the level yl into xs, ys; returns the count.
int Recorta(Lado lado, const double* X, const double* Y, int n, double yl, double* xs, double* ys)
{
    int k = 0;
    auto dentro = [&](int i) { return lado == Lado::ACIMA ? Y[i] >= yl : Y[i] <= yl; };
    auto cruzamento = [&](int i) {
        const double x0 = X[i - 1], y0 = Y[i - 1], x1 = X[i], y1 = Y[i];
        xs[k] = (x0 == x1) ? x1 : x0 + (yl - y0) * (x1 - x0) / (y1 - y0);
        ys[k] = yl;
        ++k;
    };
    bool foraAnterior = true;
    for (int i = 0; i < n; ++i) {
        if (dentro(i)) {
            if (i > 0 && foraAnterior) cruzamento(i);
            xs[k] = X[i];
            ys[k] = Y[i];
            ++k;
            foraAnterior = false;
        } else if (!foraAnterior) {
            cruzamento(i);
            foraAnterior = true;
        }
    }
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
    const double* Y = A[1].data();
    parte.VALORES = Recorta(lado, A[0].data(), Y, n, Topo(Y, n) - XLN, parte.x.data(), parte.y.data());
}

AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN)
{
    auto& parte = Rascunho();
    RecortePoligono(lado, A, TAM, XLN, parte);
    return AreaCentroideParte(parte);
}

CortesPoligono::CortesPoligono(const TMatriz& A, int TAM) : X_(nullptr), Y_(nullptr), n_(ColunasValidas(A, TAM)), topo_(0)
{
    if (n_ < 2) return;
    X_ = A[0].data();
    Y_ = A[1].data();
    topo_ = Topo(Y_, n_);
    Reserva(Rascunho(), n_);
}

AreaCentroide CortesPoligono::Parte(Lado lado, double XLN) const
{
    if (n_ < 2) return {};
    auto& parte = Rascunho();
    const int k = Recorta(lado, X_, Y_, n_, topo_ - XLN, parte.x.data(), parte.y.data());
    return AreaCentroideParte(parte.x.data(), parte.y.data(), k);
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

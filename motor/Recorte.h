// The part of a closed polygon above or below the horizontal line that lies a
// depth XLN below the polygon's highest vertex, and its integrals.
#pragma once

#include "EstadoAnalise.h"

#include <vector>

namespace kodravin {

enum class Lado { ACIMA, ABAIXO };

// A clipped polygon, closed like its source, its vertices (x0 + x, y0 + y):
// taken from the source's first x and its highest y, so that a section far
// from the origin is cut and integrated with its own precision: its first
// VALORES points. Its buffers are reused from one cut to the next and only
// grow, so cutting in a loop allocates nothing once they have grown.
struct PoligonoRecortado {
    std::vector<double> x, y;
    double x0 = 0, y0 = 0;
    int VALORES = 0;
};

// Cuts A (TAM vertices, closing vertex included) at y = max y − XLN and keeps
// the vertices on the chosen side (on the line counts as both) with the
// crossing points, in the source's order.
void RecortePoligono(Lado lado, const TMatriz& A, int TAM, double XLN, PoligonoRecortado& parte);

// Area and centroid of one side. A part that encloses nothing gives area 0
// and the centroid 0, never a NaN.
struct AreaCentroide {
    double area = 0, cgx = 0, cgy = 0;
};
AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN);
// The same, cutting into the caller's storage (a search cuts many times).
AreaCentroide PropriedadesParte(Lado lado, const TMatriz& A, int TAM, double XLN, PoligonoRecortado& rascunho);

double AREAXLN(const TMatriz& A, int TAM, double XLN);
double CGXLNACIMAX(const TMatriz& A, int TAM, double XLN);
double CGXLNACIMAY(const TMatriz& A, int TAM, double XLN);
double INERCIAXXLN(const TMatriz& A, int TAM, double XLN);
double INERCIAYXLN(const TMatriz& A, int TAM, double XLN);
double PRODUTOINERCIAXLN(const TMatriz& A, int TAM, double XLN);
double CGXLNABAIXOX(const TMatriz& A, int TAM, double XLN);
double CGXLNABAIXOY(const TMatriz& A, int TAM, double XLN);

} // namespace kodravin

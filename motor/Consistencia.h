// The checks that a section, its bars and its tendons are what they claim to
// be, made on the model however its data arrived: typed, opened, rotated or
// passed to the runner. Each returns the warning text ("   …   ") or an empty
// text, and changes nothing.
#pragma once

#include "EstadoAnalise.h"

#include <string>
#include <vector>

namespace kodravin {

// Refuses a polygon (SECAOT layout, the closing vertex repeated or not) whose
// edges cross, touch or overlap anywhere but at the vertex two neighbours
// share: a vertex repeated out of turn, or a list traced twice, is refused too.
// The one exception is the zero-width cut of a hollow section typed as one
// outline: two edges that are not neighbours may run over each other in
// opposite directions, and the outline may then pass twice through the ends of
// the cut, once on each side; once the cut is taken out, every hole must lie
// inside the outline around it and turn the other way. A vertex typed twice in
// a row is no fault. Points are numbered from 1 in the list's order and edge k
// joins point k to the next one, the last back to point 1. A sound outline
// is refused too, naming a vertex, when it lies farther than
// DISTANCIA_MAXIMA_ORIGEM from the origin or measures more than
// TAMANHO_MAXIMO_SECAO in x or y.
std::string VerificaPoligono(const TMatriz& secao, int nsec);

// No column measures a kilometre across: a section wider or taller than this
// holds a vertex typed wrong (a spike), on which the diagrams find nothing.
inline constexpr double TAMANHO_MAXIMO_SECAO = 1e5; // cm
// Where the drawing puts the origin changes the results by a few parts in
// 1e11 at this distance (measured on the 20 × 50 column); far beyond, the
// coordinates swallow the section's own digits and the results drift.
inline constexpr double DISTANCIA_MAXIMA_ORIGEM = 1e8; // cm

// Refuses gross properties whose second moments about the centroid are not
// positive about every axis (Ix, Iy and Ix·Iy − Ixy²): every real section
// resists bending in every direction, and a list that crosses itself where
// VerificaPoligono cannot tell it (vertices very far off) shows itself here,
// whatever that check's rounding let through.
std::string VerificaMomentos(const PropriedadesBrutas& b);

// Refuses a bar or tendon with a value that is not finite, an area that is not
// positive or, for a tendon, a negative force P∞ — the checks of the entry
// windows, whatever road the table came by.
std::string VerificaArmaduras(const ModeloSecao& m);

// Refuses a bar or tendon whose centre lies outside the section polygon (on
// its outline counts as inside): steel outside the concrete is a typing slip,
// and the engine would count it as if it were held by the section.
std::string VerificaArmadurasNaSecao(const ModeloSecao& m);

// The numeric cells of the n items a group insertion adds, item by item: the
// area of one item, its depth ymax − y, its X (x0 + j·s), its Y and, when the
// group has one (pinf ≥ 0 tendons), its force P∞/n. Empty, with the warning in
// erro, when a cell would not be a finite number.
std::vector<std::vector<double>> CelulasGrupo(int n, double x0, double y, double s, double area, double ymax,
                                              const double* pinf, std::string& erro);

} // namespace kodravin

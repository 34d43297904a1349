// The texts of the entry windows turned into the entries of the model: the
// material edits into the entries of the design-value derivations, the vertex
// grid into the closed polygon. The windows and the headless runner both read
// their data through these, so a project gives the same state either way.
#pragma once

#include "Armaduras.h"
#include "EstadoAnalise.h"
#include "Materiais.h"

#include <optional>
#include <string>

namespace kodravin {

// The edits of the concrete window, as typed.
struct TextosConcreto {
    std::string fck, gamac, alfa, beta, eut;
    // Read only when the standard's values are switched off.
    std::string eci, ecs, emax, eu, fctm;
};

// The choices of the concrete window that are no text.
struct OpcoesConcreto {
    LeiCompressao compressao = LeiCompressao::ParabolaUnica;
    bool tracao = true; // " Considerar concreto tracionado"
    bool nbr = true;    // values of the standard
    Agregado agregado = Agregado::Basalto;
};

// Nothing while fck or γc is empty (the derivation waits); otherwise the
// converted entry, β included whatever the law. A text that is
// no number raises ErroConversao.
std::optional<EntradaConcreto> EntradaConcretoDeTextos(const TextosConcreto& t, const OpcoesConcreto& o);

struct TextosAcoPassivo {
    std::string fyk, es, gamas;
};
// Nothing while any of the three is empty.
std::optional<EntradaAcoPassivo> EntradaAcoPassivoDeTextos(const TextosAcoPassivo& t);

struct TextosAcoAtivo {
    std::string fpyk, fptk, ep, gamasp, epud;
    std::string gamapf = "0.9", gamapd = "1.2";
};
// Nothing while fpyk, fptk, Ep or γs is empty.
std::optional<EntradaAcoAtivo> EntradaAcoAtivoDeTextos(const TextosAcoAtivo& t);

// The polygon of a vertex grid (row 0 titles, the last row empty).
struct LeituraPoligono {
    std::string erro;      // the warning text; empty when the polygon is sound
    TMatriz SECAOT;        // closed, counter-clockwise
    int NSEC = 0;
    bool aberta = false;   // the grid's last vertex differs from its first: the grid gets the closing row
};
// Converts every vertex (either decimal mark; ErroConversao otherwise), closes
// the list, takes a clockwise list backwards and refuses fewer than three
// vertices, crossing or overlapping edges (VerificaPoligono), a polygon
// without area or one whose second moments about its centroid are not all
// positive.
LeituraPoligono LeituraSecao(const GradeTextos& grid);

} // namespace kodravin

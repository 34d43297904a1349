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
#include <vector>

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

    bool operator==(const OpcoesConcreto&) const = default;
};

// A text a derivation cannot go without, with the name the messages give it.
template <class Textos>
struct TextoExigido {
    std::string Textos::* texto;
    const char* nome;
};

// The names of the required texts that are empty, in the table's order.
template <class Textos>
std::vector<std::string> Faltam(const Textos& t, const std::vector<TextoExigido<Textos>>& exigidos)
{
    std::vector<std::string> nomes;
    for (const TextoExigido<Textos>& e : exigidos)
        if ((t.*e.texto).empty()) nomes.emplace_back(e.nome);
    return nomes;
}

// "Falta o valor de fck (MPa)", "Faltam os valores de fck (MPa) e γc".
std::string FaltaValor(const std::vector<std::string>& nomes);

// Nothing while fck or γc is empty (the derivation waits); otherwise the
// converted entry, β included whatever the law. A text that is
// no number raises ErroConversao.
std::optional<EntradaConcreto> EntradaConcretoDeTextos(const TextosConcreto& t, const OpcoesConcreto& o);
inline const std::vector<TextoExigido<TextosConcreto>> EXIGIDOS_CONCRETO{{&TextosConcreto::fck, "fck (MPa)"},
                                                                        {&TextosConcreto::gamac, "γc"}};

struct TextosAcoPassivo {
    std::string fyk, es, gamas;
};
// Nothing while any of the three is empty.
std::optional<EntradaAcoPassivo> EntradaAcoPassivoDeTextos(const TextosAcoPassivo& t);
inline const std::vector<TextoExigido<TextosAcoPassivo>> EXIGIDOS_ACO_PASSIVO{
    {&TextosAcoPassivo::fyk, "fyk (MPa)"}, {&TextosAcoPassivo::es, "Es (MPa)"}, {&TextosAcoPassivo::gamas, "γs"}};

struct TextosAcoAtivo {
    std::string fpyk, fptk, ep, gamasp, epud;
    std::string gamapf = "0.9", gamapd = "1.2";
};
// Nothing while fpyk, fptk, Ep or γs is empty.
std::optional<EntradaAcoAtivo> EntradaAcoAtivoDeTextos(const TextosAcoAtivo& t);
inline const std::vector<TextoExigido<TextosAcoAtivo>> EXIGIDOS_ACO_ATIVO{{&TextosAcoAtivo::fpyk, "fpyk (MPa)"},
                                                                         {&TextosAcoAtivo::fptk, "fptk (MPa)"},
                                                                         {&TextosAcoAtivo::ep, "Ep (MPa)"},
                                                                         {&TextosAcoAtivo::gamasp, "γs"}};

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

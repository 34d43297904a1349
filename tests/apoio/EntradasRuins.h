// The bad entries of a project that the program refuses, one table for every
// road they can come by: typed into the windows, opened from a file, passed
// to the runner. Each row changes the 20 × 50 column of ProjetoTeste.h in one
// way and says where the refusal comes and what its message holds.
#pragma once

#include "motor/ArquivoProjeto.h"

#include <string>
#include <vector>

namespace kodravin::teste {

enum class Etapa {
    Abertura, // refused when the file is opened, before anything changes
    Analise,  // opened, refused by the preparation of an analysis
};

struct EntradaRuim {
    const char* caso;
    void (*muda)(DadosProjeto&);
    Etapa etapa;
    std::string mensagem; // a part of the warning
};

inline void Secao(DadosProjeto& d, const std::vector<std::vector<std::string>>& pontos)
{
    d.GridSecao = {TitulosSecao};
    for (const auto& p : pontos) d.GridSecao.push_back(p);
    d.GridSecao.emplace_back(2);
}

inline void Barra(DadosProjeto& d, std::size_t i, std::size_t coluna, const char* texto) { d.GridAs[i][coluna] = texto; }

inline void Cabo(DadosProjeto& d, std::vector<std::string> linha) { d.GridAp.insert(d.GridAp.end() - 1, linha); }

inline const std::vector<EntradaRuim>& EntradasRuins()
{
    static const std::vector<EntradaRuim> casos{
        // Polygons whose edges cross or overlap. The L of legs 15 cm (0,0) (45,0)
        // (45,15) (15,15) (15,45) (0,45) with its 2nd and 3rd vertices swapped:
        // the edge (0,0)–(45,15), y = x/3, meets (45,0)–(15,15), y = (45 − x)/2, at (27, 9).
        {"L with two vertices swapped",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"45", "15"}, {"45", "0"}, {"15", "15"}, {"15", "45"}, {"0", "45"}});
         },
         Etapa::Abertura, "As arestas do ponto 1 ao ponto 2 e do ponto 3 ao ponto 4 da seção se cruzam"},
        // The bow-tie: (20,0)–(0,20) crosses (20,20)–(0,0) at (10,10).
        {"bow-tie", [](DadosProjeto& d) { Secao(d, {{"0", "0"}, {"20", "0"}, {"0", "20"}, {"20", "20"}}); },
         Etapa::Abertura, "As arestas do ponto 2 ao ponto 3 e do ponto 4 ao ponto 1 da seção se cruzam"},
        // Traced twice: the fourth edge, (0,50)–(0,0), ends on the first point, which the first edge starts from.
        {"rectangle traced twice",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}, {"0", "0"}, {"20", "0"}, {"20", "50"},
                       {"0", "50"}});
         },
         Etapa::Abertura, "As arestas do ponto 1 ao ponto 2 e do ponto 4 ao ponto 5 da seção se cruzam"},
        // The vertex (10,10) repeated out of turn, a figure of eight: the edges (0,0)–(10,10) and (20,20)–(10,10) meet there.
        {"vertex repeated out of turn",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"10", "10"}, {"20", "0"}, {"20", "20"}, {"10", "10"}, {"0", "20"}});
         },
         Etapa::Abertura, "As arestas do ponto 1 ao ponto 2 e do ponto 4 ao ponto 5 da seção se cruzam"},
        // The top edge runs back over itself: (20,50)–(10,50) and then (10,50)–(15,50).
        {"edge folding back",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"20", "0"}, {"20", "50"}, {"10", "50"}, {"15", "50"}, {"0", "50"}});
         },
         Etapa::Abertura, "As arestas do ponto 3 ao ponto 4 e do ponto 4 ao ponto 5 da seção se cruzam"},
        // A hollow box typed as one outline is sound (its cut runs once each
        // way), but not with its hole turned like the outline: the hole would
        // count twice.
        {"hole turned like the outline",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50"}, {"20", "50"},
                       {"20", "20"}, {"80", "20"}, {"80", "80"}, {"20", "80"}, {"20", "50"}, {"0", "50"}});
         },
         Etapa::Abertura, "O trecho do contorno que passa pelo ponto 6 cobre uma região duas vezes"},
        // The hole's corner (0,80) on the left face (0,100)–(0,50): a wall of no thickness.
        {"hole touching the outline",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50"}, {"20", "50"},
                       {"0", "80"}, {"80", "80"}, {"80", "20"}, {"20", "20"}, {"20", "50"}, {"0", "50"}});
         },
         Etapa::Abertura, "As arestas do ponto 4 ao ponto 5 e do ponto 6 ao ponto 7 da seção se cruzam"},
        // The + of (0,10)–(20,10) and (10,0)–(10,20), with a spike to a vertex 1e10 cm below.
        {"crossing near a vertex far away",
         [](DadosProjeto& d) {
             Secao(d, {{"0", "10"}, {"20", "10"}, {"20", "0"}, {"15", "-1e10"}, {"10", "0"}, {"10", "20"}, {"0", "20"}});
         },
         Etapa::Abertura, "As arestas do ponto 1 ao ponto 2 e do ponto 5 ao ponto 6 da seção se cruzam"},
        // Vertices 1800 km and 2 km off: the outlines are sound and hold the
        // bars, but no column lies that far off or measures that much.
        {"vertex 1.8e8 cm away",
         [](DadosProjeto& d) { Secao(d, {{"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "1.8e8"}}); },
         Etapa::Abertura, "O ponto 4 da seção está longe demais da origem (Y = 180000000 cm)"},
        {"spike 2 km tall",
         [](DadosProjeto& d) { Secao(d, {{"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "2e5"}}); },
         Etapa::Abertura, "Com o ponto 4 (X = 0 cm, Y = 200000 cm), a seção mede 200000 cm em Y"},
        // Bars and tendons the windows would not insert.
        {"negative bar area", [](DadosProjeto& d) { Barra(d, 2, 1, "-2.01"); }, Etapa::Abertura,
         "A área da barra 2 deve ser maior que 0!"},
        {"bar without area", [](DadosProjeto& d) { Barra(d, 3, 1, "0"); }, Etapa::Abertura,
         "A área da barra 3 deve ser maior que 0!"},
        {"negative diameter", [](DadosProjeto& d) { Barra(d, 1, 0, "-12.5"); }, Etapa::Abertura,
         "O diâmetro da barra 1 não pode ser negativo!"},
        {"negative P∞", [](DadosProjeto& d) { Cabo(d, {"12.7", "0.987", "25", "10", "25", "-110"}); },
         Etapa::Abertura, "A força P∞ da armadura ativa 1 não pode ser negativa!"},
        // Steel outside the concrete: every bar 100 cm to the right of the section.
        {"bars outside the section",
         [](DadosProjeto& d) {
             for (std::size_t r = 1; r + 1 < d.GridAs.size(); ++r)
                 d.GridAs[r][3] = std::to_string(100 + std::stoi(d.GridAs[r][3]));
         },
         Etapa::Analise, "A barra 1 (X = 104, Y = 46) está fora da seção de concreto"},
        {"tendon outside the section", [](DadosProjeto& d) { Cabo(d, {"12.7", "0.987", "25", "10", "-3", "110"}); },
         Etapa::Analise, "A armadura ativa 1 (X = 10, Y = -3) está fora da seção de concreto"},
        // Material constants out of every real material.
        {"γc 1e-300", [](DadosProjeto& d) { d.txtGamac = "1e-300"; }, Etapa::Abertura,
         "O coeficiente γc deve estar entre 1 e 3!"},
        {"α 1.5", [](DadosProjeto& d) { d.txtAlfa = "1.5"; }, Etapa::Abertura, "O coeficiente α deve estar entre"},
        {"εut 50 ‰", [](DadosProjeto& d) { d.txtEut = "50"; }, Etapa::Abertura, "A deformação εut deve estar entre"},
        {"fyk 5 MPa", [](DadosProjeto& d) { d.txtFyk = "5"; }, Etapa::Abertura,
         "A resistência fyk deve estar entre 150 e 1500 MPa!"},
        {"Es 2.1e11 MPa", [](DadosProjeto& d) { d.txtEs = "2.1e11"; }, Etapa::Abertura,
         "O módulo Es deve estar entre 10000 e 1000000 MPa!"},
        {"γs 0.5", [](DadosProjeto& d) { d.txtGamas = "0.5"; }, Etapa::Abertura,
         "O coeficiente γs deve estar entre 1 e 3!"},
        {"Ep 2000 MPa", [](DadosProjeto& d) { d.txtEp = "2000"; }, Etapa::Abertura,
         "O módulo Ep deve estar entre 10000 e 1000000 MPa!"},
        {"fpyk 20000 MPa", [](DadosProjeto& d) { d.txtFpyk = "20000"; }, Etapa::Abertura,
         "A resistência fpyk deve estar entre 400 e 3000 MPa!"},
        {"γs of the tendons 10", [](DadosProjeto& d) { d.txtGamasp = "10"; }, Etapa::Abertura,
         "O coeficiente γs da armadura ativa deve estar entre 1 e 3!"},
        // The tendon law needs fptk ≥ fpyk and εpud > εpyd = 1710/1.15/200000 = 7.43 ‰.
        {"fptk below fpyk", [](DadosProjeto& d) { d.txtFptk = "1500"; }, Etapa::Abertura,
         "A resistência fptk não pode ser menor que fpyk!"},
        {"εpud below εpyd", [](DadosProjeto& d) { d.txtEpud = "6"; }, Etapa::Abertura,
         "A deformação εpud deve ser maior que εpyd"},
    };
    return casos;
}

} // namespace kodravin::teste

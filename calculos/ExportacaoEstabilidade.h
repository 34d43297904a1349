// The text export of the local stability window: the interaction curve and the
// envelopes, the acting moments of both methods, the displacement, moment and
// deformed-shape curves of the chosen node and increment, and the report table.
#pragma once

#include "Estabilidade.h"
#include "Exportacao.h"

#include <array>
#include <string>
#include <vector>

namespace kodravin {

// One row of three columns: force (or height) and the X and Y components.
using Linha3 = std::array<double, 3>;

// What the window shows, as the export reads it.
struct TelaEstabilidade {
    std::string tituloX = "Momento Fletor em X (kNm)"; // bottom axis of the interaction chart
    std::string tituloY = "Momento Fletor em Y (kNm)"; // its left axis
    std::vector<PontoXY> curva, envRes, envMom1, envMom2, solic, solicGeral;
    bool EnvoltoriaRes = true, EnvMin1 = true, EnvMin2 = true, Solicitacoes = true;
    std::string no1 = "0", no2 = "0", incremento = "0"; // texts of the three selections
    std::vector<Linha3> deslocamentos; // kN, mm, mm
    std::vector<Linha3> momentos;      // kN, kNm, kNm
    std::vector<Linha3> deformada;     // m, mm, mm
    std::array<std::string, LINHAS_RELATORIO_ESTABILIDADE> valores; // value texts of the report rows
};

// The window's content after a run: the curves of the methods that ran (the
// standard-column method's interaction curve when both did), the selected node
// of each chart and the selected increment (1-based), the report rows of both
// with the standard-column method's slenderness over the general method's.
TelaEstabilidade TelaDosResultados(const DadosPilar& d, const ResultadoMetodoGeral* geral,
                                   const ResultadoPilarPadrao* padrao, int no1, int no2, int incremento,
                                   const Localidade& local);

// The file text; rows with a number that is not finite are left out and counted.
TextoExportacao ExportacaoEstabilidade(const TelaEstabilidade& tela);

} // namespace kodravin

// The road from a project's texts to an analysis state, without windows: what
// "Abrir" leaves in the state, and what an analysis button adds before its
// analysis runs. The runner and the windows' analysis buttons take this one road.
#pragma once

#include "ArquivoProjeto.h"
#include "EntradaTextos.h"
#include "EstadoAnalise.h"
#include "Homogeneizacao.h"
#include "Parametros.h"

#include <string>

namespace kodravin {

// What the project file does not store, at the windows' start-up values.
struct EscolhasProjeto {
    OpcoesConcreto concreto;
    LeiTracao tracao = LeiTracao::Linear;
    std::string beta = "0.37";                           // Eurocode 2 always takes 0.4
    std::string eci = "33130.05", ecs = "28160.54", fctm = "3.21"; // read only without the standard's values
    std::string gamapf = "0.9", gamapd = "1.2";
    RelacaoModulos relacao = RelacaoModulos::Modulos;

    bool operator==(const EscolhasProjeto&) const = default;
};

// The refusal of a preparation with empty required edits, naming them, of
// the material deQue names: "   Falta o valor de γc do concreto: a análise
// não foi iniciada.   ".
std::string AvisoFalta(const std::vector<std::string>& nomes, const std::string& deQue);

// The concrete texts of a project with the choices it does not store.
TextosConcreto TextosConcretoProjeto(const DadosProjeto& dados, const EscolhasProjeto& escolhas);
TextosAcoPassivo TextosAcoPassivoProjeto(const DadosProjeto& dados);
TextosAcoAtivo TextosAcoAtivoProjeto(const DadosProjeto& dados, const EscolhasProjeto& escolhas);

// The three derivations of design values in the buttons' order; the first
// warning, or an empty text.
std::string DerivaMateriais(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas);

// What opening the project leaves: the laws, the design values, the polygon
// closed (its grid gets the closing row) with its gross properties, and the
// depths of the bars and tendons in their grids measured from its top. The
// entry windows' checks are made on every value (materials, polygon, areas,
// P∞). Returns the first warning, or an empty text; ErroConversao for a cell
// that is no number.
std::string AbreProjeto(EstadoAnalise& e, DadosProjeto& dados, const EscolhasProjeto& escolhas);

// The bar and tendon tables read from their grids (LeituraArmaduras) and
// checked together with the polygon they lie in (VerificaPoligono,
// VerificaArmaduras, VerificaArmadurasNaSecao). The model changes only when
// every check passes; otherwise returns the warning.
std::string LeituraArmadurasVerificada(EstadoAnalise& e, const GradeTextos& gridAs, const GradeTextos& gridAp);

// The last stages of an analysis button: stage I, the tendon prestrains and
// the domain limits. Returns the warning that stops the analysis, or an empty text.
std::string EtapasAnalise(EstadoAnalise& e, RelacaoModulos relacao);

// The steps of a preparation in their order; Pronta when every step passed.
enum class EtapaPreparo { Secao, Geometria, Parametros, Concreto, AcoPassivo, AcoAtivo, Armaduras, Analise, Pronta };

// The entry grids' texts as a preparation derived them from the project handed
// in: the closing row of an open polygon once it is read, the bar and tendon
// depths measured from its top once its gross properties are known. What the
// grids show after the preparation and an analysis tabulates.
struct GradesPreparadas {
    GradeTextos secao, barras, cabos;
};

// What a preparation is asked to do, and how far it went: the windows show
// what each passed step derived. `etapa` is kept up to date as the steps run,
// so after a conversion error it names the step whose texts were refused.
struct Preparo {
    bool soTolerancia = false; // the homogenized section takes the tolerance only
    bool etapasFinais = true;  // EtapasAnalise; the homogenized section stops before it
    EtapaPreparo etapa = EtapaPreparo::Secao;
    bool falta = false;        // the step stopped on an empty required edit
    bool aberta = false;       // the polygon's grid needs its closing row
    GradesPreparadas grades;   // as far as the steps passed derived them
};

// The section from the grid (its reading and its gross properties, as
// "Calcular Seção"), the checked settings, the derivations, the bar and tendon
// tables, then EtapasAnalise, each step's derived texts in preparo.grades.
// Returns the warning that stops it, or an empty text.
std::string Prepara(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas,
                    const TextosParametros& parametros, Preparo& preparo);

// An analysis button: Prepara with every step.
std::string PreparaAnalise(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas,
                           const TextosParametros& parametros);

} // namespace kodravin

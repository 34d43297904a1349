/*
 * Turns the entry windows' text cells into engine inputs. Each material reader returns nothing
 * when Faltam reports any name from its list of required fields, and otherwise parses each text
 * with VERIFICAFORMATO. LeituraSecao reads the section grid, closes an open outline and runs, in
 * order, the polygon checks, the reversal of a clockwise list, the gross geometry on a scratch
 * state and the moment check. The first warning met is returned in erro, and only a list that
 * passes them all fills SECAOT and NSEC.
 */
#include "EntradaTextos.h"

#include "Biblioteca.h"
#include "Consistencia.h"
#include "GeometriaBruta.h"

#include <algorithm>

namespace kodravin {

namespace {

const std::string VAZIO;

// A row or column past the grid's end reads as empty text; VAZIO lives for the whole program, so
// the returned reference stays valid.
const std::string& Celula(const GradeTextos& grade, std::size_t linha, std::size_t coluna)
{
    if (linha >= grade.size()) return VAZIO;
    const auto& l = grade[linha];
    return coluna < l.size() ? l[coluna] : VAZIO;
}

} // namespace

std::string FaltaValor(const std::vector<std::string>& nomes)
{
    if (nomes.empty()) return {};
    std::string lista = nomes.front();
    // Every name but the last is joined by ", " and the last by " e ": {"fck", "Es", "fyk"} gives
    // "fck, Es e fyk".
    for (std::size_t i = 1; i < nomes.size(); ++i) lista += (i + 1 == nomes.size() ? " e " : ", ") + nomes[i];
    return (nomes.size() == 1 ? "Falta o valor de " : "Faltam os valores de ") + lista;
}

std::optional<EntradaConcreto> EntradaConcretoDeTextos(const TextosConcreto& t, const OpcoesConcreto& o)
{
    if (!Faltam(t, EXIGIDOS_CONCRETO).empty()) return std::nullopt;
    EntradaConcreto e;
    e.fck = VERIFICAFORMATO(t.fck);
    e.gamac = VERIFICAFORMATO(t.gamac);
    e.alfa = VERIFICAFORMATO(t.alfa);
    // β is read whether its edit shows or not: choosing a law takes effect at
    // once, before the next derivation.
    e.beta = VERIFICAFORMATO(t.beta);
    e.eut = VERIFICAFORMATO(t.eut);
    e.tracao = o.tracao;
    e.nbr = o.nbr;
    e.alfaE = FatorAgregado(o.agregado);
    // The law's own parameters are read only when e.nbr is false.
    if (!e.nbr) {
        e.eci = VERIFICAFORMATO(t.eci);
        e.ecs = VERIFICAFORMATO(t.ecs);
        e.emax = VERIFICAFORMATO(t.emax);
        e.eu = VERIFICAFORMATO(t.eu);
        e.fctm = VERIFICAFORMATO(t.fctm);
    }
    return e;
}

std::optional<EntradaAcoPassivo> EntradaAcoPassivoDeTextos(const TextosAcoPassivo& t)
{
    if (!Faltam(t, EXIGIDOS_ACO_PASSIVO).empty()) return std::nullopt;
    return EntradaAcoPassivo{VERIFICAFORMATO(t.fyk), VERIFICAFORMATO(t.es), VERIFICAFORMATO(t.gamas)};
}

std::optional<EntradaAcoAtivo> EntradaAcoAtivoDeTextos(const TextosAcoAtivo& t)
{
    if (!Faltam(t, EXIGIDOS_ACO_ATIVO).empty()) return std::nullopt;
    return EntradaAcoAtivo{VERIFICAFORMATO(t.fpyk),   VERIFICAFORMATO(t.fptk),   VERIFICAFORMATO(t.ep),
                           VERIFICAFORMATO(t.gamasp), VERIFICAFORMATO(t.epud),   VERIFICAFORMATO(t.gamapf),
                           VERIFICAFORMATO(t.gamapd)};
}

LeituraPoligono LeituraSecao(const GradeTextos& grid)
{
    LeituraPoligono r;
    // Row 0 and the grid's last row are skipped: a grid of 6 rows gives 4 points, read from rows 1
    // to 4.
    const int itens = grid.size() > 2 ? static_cast<int>(grid.size()) - 2 : 0;
    TMatriz secao(2);
    for (int i = 1; i <= itens; ++i) {
        const auto l = static_cast<std::size_t>(i);
        secao[0].push_back(VERIFICAFORMATO(Celula(grid, l, 0)));
        secao[1].push_back(VERIFICAFORMATO(Celula(grid, l, 1)));
    }
    const auto ultimo = static_cast<std::size_t>(itens);
    // The typed texts of the first and last points are compared; when they differ, the first point
    // is repeated at the end so the list closes.
    r.aberta = itens > 0 && (Celula(grid, 1, 0) != Celula(grid, ultimo, 0) || Celula(grid, 1, 1) != Celula(grid, ultimo, 1));
    if (r.aberta) {
        secao[0].push_back(secao[0].front());
        secao[1].push_back(secao[1].front());
    }
    const int nsec = static_cast<int>(secao[0].size());
    // nsec counts the closing repeat, so three distinct points make nsec = 4.
    if (nsec - 1 < 3) {
        r.erro = "   A seção deve ter pelo menos três pontos!   ";
        return r;
    }
    if (r.erro = VerificaPoligono(secao, nsec); !r.erro.empty()) return r;
    // The engine cuts the polygon assuming counter-clockwise order; a list
    // typed the other way round is taken backwards (the grid stays as typed).
    if (AREA(secao, nsec) < 0) {
        std::reverse(secao[0].begin(), secao[0].end());
        std::reverse(secao[1].begin(), secao[1].end());
    }
    // The trial runs on a local state, so nothing is written into the result until every check
    // passes.
    EstadoAnalise ensaio;
    ensaio.modelo.SECAOT = secao;
    ensaio.modelo.NSEC = nsec;
    if (GeometriaBruta(ensaio) != ResultadoGeometria::Valida) {
        r.erro = "   Os pontos da seção não delimitam uma área (pontos alinhados ou coincidentes)!   ";
        return r;
    }
    // This check reads the brutas that GeometriaBruta has just filled, so it must come after that
    // call.
    if (r.erro = VerificaMomentos(ensaio.brutas); !r.erro.empty()) return r;
    r.SECAOT = std::move(secao);
    r.NSEC = nsec;
    return r;
}

} // namespace kodravin

/*
 * Assembles the text view of the stability results and exports it. TelaDosResultados takes either
 * or both method results. Standard-column rows replace general-method rows wherever they were
 * written, and the standard method's curve replaces the general one. Every report row is then
 * formatted to text. ExportacaoEstabilidade writes the view as titled sections in a fixed order,
 * leaving out non-finite points and counting them in omitidos.
 */
#include "ExportacaoEstabilidade.h"

#include <cmath>

namespace kodravin {

namespace {

std::vector<Linha3> Combina(const std::vector<PontoXY>& emX, const std::vector<PontoXY>& emY)
{
    std::vector<Linha3> linhas;
    // Pairs the i-th points of the two series as (shared y, x of the X series, x of the Y series),
    // stopping at the shorter series. The shared y is the force for displacements and moments, and
    // the height for the deformed shape.
    for (std::size_t i = 0; i < emX.size() && i < emY.size(); ++i) linhas.push_back({emX[i].y, emX[i].x, emY[i].x});
    return linhas;
}

} // namespace

TelaEstabilidade TelaDosResultados(const DadosPilar& d, const ResultadoMetodoGeral* geral,
                                   const ResultadoPilarPadrao* padrao, int no1, int no2, int incremento,
                                   const Localidade& local)
{
    TelaEstabilidade t;
    t.EnvoltoriaRes = d.EnvoltoriaRes;
    t.EnvMin1 = d.EnvMin1;
    t.EnvMin2 = d.EnvMin2;
    t.Solicitacoes = d.Solicitacoes;
    // The selections are shown as given, even when they fall outside the run and their series come
    // out empty.
    t.no1 = std::to_string(no1);
    t.no2 = std::to_string(no2);
    t.incremento = std::to_string(incremento);
    ValoresRelatorio valores;
    if (geral) {
        t.curva = geral->curva;
        t.solicGeral = geral->solicitacoes;
        t.deslocamentos = Combina(CurvaDeslocamentos(*geral, no1, true), CurvaDeslocamentos(*geral, no1, false));
        t.momentos = Combina(CurvaMomentos2(*geral, no2, true), CurvaMomentos2(*geral, no2, false));
        t.deformada = Combina(CurvaDeformada(*geral, incremento, true), CurvaDeformada(*geral, incremento, false));
        valores = geral->relatorio;
    }
    if (padrao) {
        // When both results are given, this overwrites the general method's interaction curve.
        t.curva = padrao->curva;
        t.envRes = padrao->envRes;
        t.envMom1 = padrao->envMom1;
        t.envMom2 = padrao->envMom2;
        t.solic = padrao->solic;
        // Only the rows the standard method wrote replace values; all other rows keep the general
        // method's.
        for (int i = 0; i < LINHAS_RELATORIO_ESTABILIDADE; ++i)
            if (padrao->relatorio[i]) valores[i] = padrao->relatorio[i];
    }
    for (int i = 0; i < LINHAS_RELATORIO_ESTABILIDADE; ++i) t.valores[i] = TextoValorRelatorio(valores[i], local);
    return t;
}

TextoExportacao ExportacaoEstabilidade(const TelaEstabilidade& t)
{
    TextoExportacao r;
    std::string& s = r.texto;
    auto pontos = [&](const std::string& titulo, const std::vector<PontoXY>& serie) {
        s += "--- " + titulo + " ---\n";
        for (const auto& p : serie) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                ++r.omitidos;
                continue;
            }
            s += "*" + Numero24(p.x) + " *" + Numero24(p.y) + "\n";
        }
        s += "\n";
    };
    auto linhas = [&](const std::string& titulo, const std::string& selecao, const std::string& colunas,
                      const std::vector<Linha3>& serie) {
        s += "--- " + titulo + " ---\n" + selecao + "\n" + colunas + "\n";
        for (const auto& l : serie) {
            if (!std::isfinite(l[0]) || !std::isfinite(l[1]) || !std::isfinite(l[2])) {
                ++r.omitidos;
                continue;
            }
            s += "*" + Numero24(l[0]) + " *" + Numero24(l[1]) + " *" + Numero24(l[2]) + "\n";
        }
        s += "\n";
    };

    s += "--- Diagrama de Interação ---\n" + t.tituloX + " " + t.tituloY + "\n";
    // The interaction curve and the general-method moments are always written. The other point
    // sections depend on the window's toggles, and an empty series leaves just its title and a
    // blank line.
    pontos("Envoltoria Resistente", t.curva);
    if (t.EnvoltoriaRes) pontos("Envoltoria Resistente - NBR6118:2014", t.envRes);
    if (t.EnvMin1) pontos("Envoltoria Mínima de 1ª ordem", t.envMom1);
    if (t.EnvMin2) pontos("Envoltoria Mínima de 2ª ordem", t.envMom2);
    if (t.Solicitacoes) pontos("Solicitações - NBR6118:2014", t.solic);
    pontos("Solicitações - Método Geral", t.solicGeral);
    linhas("Deslocamentos", "Nó: " + t.no1, "Força Normal (kN)     Deslocamento X (mm)     Deslocamento Y (mm)",
           t.deslocamentos);
    linhas("Momentos", "Nó: " + t.no2, "Força Normal (kN)     Momento X (kNm)     Momento Y (kNm)", t.momentos);
    linhas("Deformada", "Incremento: " + t.incremento,
           "Comprimento (m)     Deslocamento X (mm)     Deslocamento Y (mm)", t.deformada);
    s += "--- Relatorio ---\n";
    // Every label is written, so an empty row ends right after "= ".
    for (int i = 0; i < LINHAS_RELATORIO_ESTABILIDADE; ++i)
        s += ROTULOS_RELATORIO_ESTABILIDADE[i] + " = " + t.valores[i] + "\n";
    return r;
}

} // namespace kodravin

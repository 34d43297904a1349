/*
 * Turns a project's stored texts into an analysis state one step at a time: the material laws and
 * design values, the section polygon and its gross properties, the checked bar and tendon tables,
 * then stage I, prestrain and the domain limits. Prepara runs the steps in a fixed order, keeps in
 * Preparo the step reached and grid copies with their derived rows, and stops at the first
 * warning. AbreProjeto does the opening part and writes the closing row and depths straight into
 * the project's grids.
 */
#include "PreparaProjeto.h"

#include "Armaduras.h"
#include "Biblioteca.h"
#include "Consistencia.h"
#include "GeometriaBruta.h"
#include "Limites.h"
#include "PreAlongamento.h"

namespace kodravin {

std::string AvisoFalta(const std::vector<std::string>& nomes, const std::string& deQue)
{
    return "   " + FaltaValor(nomes) + " " + deQue + ": a análise não foi iniciada.   ";
}

TextosConcreto TextosConcretoProjeto(const DadosProjeto& dados, const EscolhasProjeto& escolhas)
{
    TextosConcreto t;
    t.fck = dados.txtFck;
    t.gamac = dados.txtGamac;
    t.alfa = dados.txtAlfa;
    // The concrete window writes Eurocode 2's fixed β into its edit.
    t.beta = escolhas.concreto.compressao == LeiCompressao::Eurocodigo2 ? "0.4" : escolhas.beta;
    t.eut = dados.txtEut;
    t.emax = dados.txtEmax;
    t.eu = dados.txtEu;
    // eci, ecs and fctm come from the choices, because the project file does not store them.
    t.eci = escolhas.eci;
    t.ecs = escolhas.ecs;
    t.fctm = escolhas.fctm;
    return t;
}

TextosAcoPassivo TextosAcoPassivoProjeto(const DadosProjeto& dados)
{
    return {dados.txtFyk, dados.txtEs, dados.txtGamas};
}

TextosAcoAtivo TextosAcoAtivoProjeto(const DadosProjeto& dados, const EscolhasProjeto& escolhas)
{
    return {dados.txtFpyk, dados.txtFptk, dados.txtEp, dados.txtGamasp, dados.txtEpud, escolhas.gamapf,
            escolhas.gamapd};
}

namespace {

// The three derivations, noting in `p` the step reached and an empty edit.
std::string DerivaMateriais(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas, Preparo& p)
{
    using E = EtapaPreparo;
    e.leis.compressao = escolhas.concreto.compressao;
    e.leis.tracao = escolhas.tracao;
    // etapa is set before each reading, so a conversion error thrown from that reading leaves the
    // failing material named.
    p.etapa = E::Concreto;
    const TextosConcreto textosConcreto = TextosConcretoProjeto(dados, escolhas);
    const auto concreto = EntradaConcretoDeTextos(textosConcreto, escolhas.concreto);
    // A null optional means a required edit is empty: the comma sets falta and returns the warning
    // that names those edits. A derivation error is returned as it is, without setting falta.
    if (!concreto) return p.falta = true, AvisoFalta(Faltam(textosConcreto, EXIGIDOS_CONCRETO), "do concreto");
    if (auto erro = DerivaConcreto(*concreto, e.materiais); !erro.empty()) return erro;
    p.etapa = E::AcoPassivo;
    const TextosAcoPassivo textosPassivo = TextosAcoPassivoProjeto(dados);
    const auto passivo = EntradaAcoPassivoDeTextos(textosPassivo);
    if (!passivo) return p.falta = true, AvisoFalta(Faltam(textosPassivo, EXIGIDOS_ACO_PASSIVO), "do aço passivo");
    if (auto erro = DerivaAcoPassivo(*passivo, e.materiais); !erro.empty()) return erro;
    p.etapa = E::AcoAtivo;
    const TextosAcoAtivo textosAtivo = TextosAcoAtivoProjeto(dados, escolhas);
    const auto ativo = EntradaAcoAtivoDeTextos(textosAtivo);
    if (!ativo)
        return p.falta = true, AvisoFalta(Faltam(textosAtivo, EXIGIDOS_ACO_ATIVO), "do aço de protensão");
    return DerivaAcoAtivo(*ativo, e.materiais);
}

// The closing row of an open polygon: its first vertex again, before the empty last row.
void FechaGrade(GradeTextos& g) { g.insert(g.end() - 1, g[1]); }

// The depth d of every bar or tendon measured from the top fibre, in the
// user's form, as the windows write it. A depth whose y is no number stays as
// it was: the reading of the bars refuses that cell in its own step.
void Profundidades(GradeTextos& grade, double ymax)
{
    // Only rows 1 to size − 2 are touched, so the first row and the empty last row are left alone.
    // Worked example: YMAX = 60 and y = 5 give d = 55.
    for (std::size_t r = 1; r + 1 < grade.size(); ++r) {
        auto& linha = grade[r];
        if (linha.size() <= ARM_Y) continue;
        try {
            linha[ARM_D] = FormatoGeral(ymax - VERIFICAFORMATO(linha[ARM_Y]));
        } catch (const ErroConversao&) {
        }
    }
}

} // namespace

std::string DerivaMateriais(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas)
{
    Preparo p;
    return DerivaMateriais(e, dados, escolhas, p);
}

std::string AbreProjeto(EstadoAnalise& e, DadosProjeto& dados, const EscolhasProjeto& escolhas)
{
    if (auto erro = DerivaMateriais(e, dados, escolhas); !erro.empty()) return erro;
    LeituraPoligono leitura = LeituraSecao(dados.GridSecao);
    if (!leitura.erro.empty()) return leitura.erro;
    // The closing row goes into the project's own grid, which is why dados is not const here.
    if (leitura.aberta) FechaGrade(dados.GridSecao);
    e.modelo.SECAOT = std::move(leitura.SECAOT);
    e.modelo.NSEC = leitura.NSEC;
    // GeometriaBruta fills e.brutas, and the depths below are measured from its YMAX.
    GeometriaBruta(e);
    {
        // The bars are read into a throwaway state that shares only the gross properties. Opening
        // thus checks them without writing the tables into e.modelo.
        EstadoAnalise ensaio;
        ensaio.brutas = e.brutas;
        LeituraArmaduras(ensaio, dados.GridAs, dados.GridAp);
        if (auto erro = VerificaArmaduras(ensaio.modelo); !erro.empty()) return erro;
    }
    Profundidades(dados.GridAs, e.brutas.YMAX);
    Profundidades(dados.GridAp, e.brutas.YMAX);
    return {};
}

std::string LeituraArmadurasVerificada(EstadoAnalise& e, const GradeTextos& gridAs, const GradeTextos& gridAp)
{
    EstadoAnalise ensaio;
    ensaio.modelo = e.modelo;
    ensaio.brutas = e.brutas;
    LeituraArmaduras(ensaio, gridAs, gridAp);
    const ModeloSecao& m = ensaio.modelo;
    // All three checks run before the loop, in this order, and the first non-empty warning is
    // returned.
    for (const std::string& erro : {VerificaPoligono(m.SECAOT, m.NSEC), VerificaArmaduras(m), VerificaArmadurasNaSecao(m)})
        if (!erro.empty()) return erro;
    // Only a model that passed every check replaces e's. On failure e keeps its previous tables.
    e.modelo = std::move(ensaio.modelo);
    return {};
}

std::string EtapasAnalise(EstadoAnalise& e, RelacaoModulos relacao)
{
    EstadioI(e, relacao);
    bool TESTE = PreAlongamento(e).TESTE;
    if (TESTE)
        return "   Não foi possível calcular o pré-alongamento das armaduras ativas (cabo sem área ou seção sem "
               "rigidez): a análise não foi iniciada.   ";
    TESTE = Limites(e).TESTE;
    if (TESTE)
        return "   Não foi possível calcular os limites dos domínios de deformação: confira a seção (\"Calcular "
               "Seção\"), as armaduras e os materiais. A análise não foi iniciada.   ";
    return {};
}

std::string Prepara(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas,
                    const TextosParametros& parametros, Preparo& p)
{
    using E = EtapaPreparo;
    p.etapa = E::Secao;
    p.falta = false;
    p.aberta = false;
    // dados is const, so the closing row and the depths are written into these copies instead.
    p.grades = {dados.GridSecao, dados.GridAs, dados.GridAp};
    LeituraPoligono leitura = LeituraSecao(dados.GridSecao);
    if (!leitura.erro.empty()) return leitura.erro;
    p.aberta = leitura.aberta;
    if (p.aberta) FechaGrade(p.grades.secao);
    e.modelo.SECAOT = std::move(leitura.SECAOT);
    e.modelo.NSEC = leitura.NSEC;
    p.etapa = E::Geometria;
    // GeometriaBruta must come before the depths, because every depth is measured from the YMAX it
    // computes.
    if (GeometriaBruta(e) != ResultadoGeometria::Valida)
        return "   Os pontos da seção não delimitam uma área (pontos alinhados ou coincidentes)!   ";
    Profundidades(p.grades.barras, e.brutas.YMAX);
    Profundidades(p.grades.cabos, e.brutas.YMAX);

    p.etapa = E::Parametros;
    std::string aviso;
    if (!CopiaParametros(parametros, e.parametros, aviso, p.soTolerancia)) return aviso;

    // An empty required edit leaves the design values unknown: the analysis does not start.
    if (auto erro = DerivaMateriais(e, dados, escolhas, p); !erro.empty()) return erro;

    p.etapa = E::Armaduras;
    if (auto erro = LeituraArmadurasVerificada(e, dados.GridAs, dados.GridAp); !erro.empty()) return erro;
    // With etapasFinais cleared, stage I, prestrain and limits are skipped, yet the preparation
    // still ends at Pronta.
    if (p.etapasFinais) {
        p.etapa = E::Analise;
        if (auto erro = EtapasAnalise(e, escolhas.relacao); !erro.empty()) return erro;
    }
    p.etapa = E::Pronta;
    return {};
}

std::string PreparaAnalise(EstadoAnalise& e, const DadosProjeto& dados, const EscolhasProjeto& escolhas,
                           const TextosParametros& parametros)
{
    Preparo preparo;
    // A default Preparo has etapasFinais set and soTolerancia clear, so every step runs.
    return Prepara(e, dados, escolhas, parametros, preparo);
}

} // namespace kodravin

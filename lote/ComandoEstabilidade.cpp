// "geral" and "pilarpadrao": the local stability of a column by one method, as
// the stability window runs it from its button with the entries given as keys,
// and the text its "Exportar" writes right after (first node and first
// increment selected, as the window leaves its lists after a run).
#include "Lote.h"

#include "calculos/Estabilidade.h"
#include "calculos/ExportacaoEstabilidade.h"
#include "calculos/ServicoMxMy.h"
#include "motor/Biblioteca.h"

namespace kodravin::lote {

namespace {

double Real(const Argumentos& a, const std::string& chave, double padrao) { return a.Real(chave, padrao); }

DadosPilar Dados(const Argumentos& a)
{
    DadosPilar d;
    d.Normal = Real(a, "normal", d.Normal);
    d.L = Real(a, "l", d.L);
    d.M0x = Real(a, "m0x", d.M0x);
    d.Mnx = Real(a, "mnx", d.Mnx);
    d.M0y = Real(a, "m0y", d.M0y);
    d.Mny = Real(a, "mny", d.Mny);
    d.Nn = a.Inteiro("nn", d.Nn);
    d.NIncr = a.Inteiro("nincr", d.NIncr);
    d.contorno = a.Escolha("contorno",
                           std::map<std::string, CondicaoContorno>{{"biapoiado", CondicaoContorno::BiApoiado},
                                                                   {"balanco", CondicaoContorno::Balanco}},
                           d.contorno);
    d.EnvMin1 = a.Booleano("envmin1", d.EnvMin1);
    d.EnvMin1CS = a.Booleano("envmin1cs", d.EnvMin1CS);
    d.EnvMin2 = a.Booleano("envmin2", d.EnvMin2);
    d.EnvoltoriaRes = a.Booleano("envres", d.EnvoltoriaRes);
    d.alfa = Real(a, "alfa", d.alfa);
    d.Solicitacoes = a.Booleano("solicitacoes", d.Solicitacoes);
    d.metodo = a.Escolha("metodo",
                         std::map<std::string, MetodoAproximado>{{"rigidez", MetodoAproximado::RigidezAproximada},
                                                                 {"curvatura", MetodoAproximado::CurvaturaAproximada}},
                         d.metodo);
    return d;
}

// The window refuses entries out of range before anything runs; so does the runner.
void Confere(const DadosPilar& d, bool metodoGeral)
{
    const std::vector<std::string> avisos = ConfereDadosPilar(d, metodoGeral);
    if (!avisos.empty()) throw ErroArgumento(Apara(avisos.front()));
}

int Exporta(Contexto& c, const DadosPilar& d, const ResultadoMetodoGeral* geral, const ResultadoPilarPadrao* padrao,
            const std::vector<std::string>& mensagens, bool concluido)
{
    for (const std::string& m : mensagens) c.relatorio.EscreveAviso(Apara(m));
    const TelaEstabilidade tela = TelaDosResultados(d, concluido ? geral : nullptr, concluido ? padrao : nullptr, 0, 0,
                                                    1, LocalidadeAtual());
    const TextoExportacao t = ExportacaoEstabilidade(tela);
    c.saida << t.texto;
    if (t.omitidos > 0)
        c.relatorio.Escreve("     Exportação: " + std::to_string(t.omitidos) +
                            " linha(s) com valor não finito ficaram fora do arquivo.");
    return concluido ? 0 : 1;
}

ServicoCurvaInteracao Curva(const Argumentos& a)
{
    OpcoesMxMy opcoes;
    opcoes.refinamento = a.Booleano("pmaxmc", false);
    return ServicoMxMy(opcoes);
}

} // namespace

int ComandoGeral(Contexto& c)
{
    const DadosPilar d = Dados(c.argumentos);
    Confere(d, true);
    const ResultadoMetodoGeral r = MetodoGeral(c.estado, d, c.relatorio, Curva(c.argumentos));
    return Exporta(c, d, &r, nullptr, r.mensagens, r.concluido);
}

int ComandoPilarPadrao(Contexto& c)
{
    const DadosPilar d = Dados(c.argumentos);
    Confere(d, false);
    const ResultadoPilarPadrao r = MetodoPilarPadrao(c.estado, d, c.relatorio, Curva(c.argumentos));
    return Exporta(c, d, nullptr, &r, r.mensagens, r.concluido);
}

} // namespace kodravin::lote

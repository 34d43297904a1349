/*
 * Parses the batch command line and runs one analysis. ExecutaLote answers a help request, finds
 * the subcommand named by argv[2], builds the set of accepted keys from the preparation keys and
 * that subcommand's own, and lets Argumentos split and check the key=value texts. Every
 * preparation key is read and converted before the project file is opened, so a bad value fails
 * before any file work. The project is then read, opened and prepared into a fresh EstadoAnalise,
 * and the subcommand runs on a Contexto built over it. An ErroArgumento raised anywhere on that
 * path ends as a message on the error stream and status 2.
 */
#include "Lote.h"

#include "motor/Arquivos.h"
#include "motor/Biblioteca.h"
#include "motor/PreparaProjeto.h"

namespace kodravin::lote {

namespace {

// Named values of the preparation's choice keys; Escolha refuses any other text and lists these
// names as the accepted ones, in the map's alphabetical key order.
const std::map<std::string, LeiCompressao> COMPRESSAO{{"P", LeiCompressao::ParabolaUnica},
                                                      {"PD", LeiCompressao::ParabolaDupla},
                                                      {"PR", LeiCompressao::ParabolaRetangulo},
                                                      {"EC2", LeiCompressao::Eurocodigo2}};
const std::map<std::string, LeiTracao> TRACAO{
    {"Lin", LeiTracao::Linear}, {"Exp", LeiTracao::Potencial}, {"EPlastico", LeiTracao::ElastoPlastico}};
const std::map<std::string, Agregado> AGREGADO{{"basalto", Agregado::Basalto},
                                               {"granito", Agregado::Granito},
                                               {"calcario", Agregado::Calcario},
                                               {"arenito", Agregado::Arenito}};
const std::map<std::string, RelacaoModulos> RELACAO{
    {"modulos", RelacaoModulos::Modulos}, {"10", RelacaoModulos::Alfa10}, {"15", RelacaoModulos::Alfa15}};

// A linear search by exact name; null for an unknown name, which the runner reports. The pointer
// stays valid because Subcomandos returns a function-local static vector.
const Subcomando* Procura(const std::string& nome)
{
    for (const Subcomando& s : Subcomandos())
        if (s.nome == nome) return &s;
    return nullptr;
}

// Starts from the defaults of EscolhasProjeto, and each key left out keeps its default.
EscolhasProjeto Escolhas(const Argumentos& a)
{
    EscolhasProjeto e;
    e.concreto.compressao = a.Escolha("compressao", COMPRESSAO, e.concreto.compressao);
    e.tracao = a.Escolha("tracao", TRACAO, e.tracao);
    e.concreto.tracao = a.Booleano("tracionado", e.concreto.tracao);
    e.concreto.agregado = a.Escolha("agregado", AGREGADO, e.concreto.agregado);
    // Without the standard's values the project's εc2 and εcu are used, with
    // the moduli and fctm the project file does not store.
    e.concreto.nbr = a.Booleano("nbr", e.concreto.nbr);
    // Converted only so that a malformed number is refused under its key's name; the value is
    // dropped and the text kept, as for beta below. An empty value passes, because Real returns
    // the default for it.
    for (const char* chave : {"eci", "ecs", "fctm"}) a.Real(chave, 0);
    e.eci = a.Texto("eci", e.eci);
    e.ecs = a.Texto("ecs", e.ecs);
    e.fctm = a.Texto("fctm", e.fctm);
    a.Real("beta", 0);
    e.beta = a.Texto("beta", e.beta);
    e.relacao = a.Escolha("relacao", RELACAO, e.relacao);
    return e;
}

TextosParametros Parametros(const Argumentos& a)
{
    // Converted here so that a bad value is refused under its key's name; the
    // preparation converts the same texts again.
    a.Real("tolerancia", 0);
    // The three counts are checked the same way, the converted values dropped.
    for (const char* chave : {"npontos", "npontosaux", "nitmax"}) a.Inteiro(chave, 0);
    // The defaults are the texts the help lines of ChavesPreparacao show, given in the order the
    // aggregate TextosParametros takes them.
    return {a.Texto("tolerancia", "0.00001"), a.Texto("npontos", "20"), a.Texto("npontosaux", "20"),
            a.Texto("nitmax", "1000")};
}

// The entries of the stability window, with their defaults.
std::vector<std::pair<std::string, std::string>> ChavesPilar(bool metodoGeral)
{
    // The keys both methods share; each help line ends with the window's default in parentheses.
    std::vector<std::pair<std::string, std::string>> chaves{
        {"normal", "força normal em kN, compressão positiva (100)"},
        {"l", "comprimento do pilar em cm (280)"},
        {"m0x", "momento em X no nó 0, kNm (20)"},
        {"mnx", "momento em X no nó n, kNm (30)"},
        {"m0y", "momento em Y no nó 0, kNm (20)"},
        {"mny", "momento em Y no nó n, kNm (30)"},
        {"contorno", "biapoiado ou balanco; no balanço o nó 0 é o engaste (biapoiado)"},
    };
    // The general method takes the node and increment counts, the standard-column method the
    // envelopes and the approximate method. Dados reads all of them, but a key outside the chosen
    // command's list is refused by Argumentos before that, so each command accepts only its own.
    if (metodoGeral) {
        chaves.push_back({"nn", "número de nós (10)"});
        chaves.push_back({"nincr", "número de incrementos de carga (1)"});
    } else {
        chaves.push_back({"envmin1", "0 ou 1: envoltória mínima de 1ª ordem (1)"});
        chaves.push_back({"envmin1cs", "0 ou 1: com simplificação (1)"});
        chaves.push_back({"envmin2", "0 ou 1: envoltória mínima com 2ª ordem (1)"});
        chaves.push_back({"envres", "0 ou 1: envoltória resistente (1)"});
        chaves.push_back({"alfa", "expoente da envoltória resistente (1.2)"});
        chaves.push_back({"solicitacoes", "0 ou 1: momentos solicitantes (1)"});
        chaves.push_back({"metodo", "rigidez ou curvatura: o método aproximado (rigidez)"});
    }
    return chaves;
}

} // namespace

// Each text is split at its first '=', so the value may be empty or hold more '=' signs: "l=280=1"
// gives the key l and the value "280=1".
Argumentos::Argumentos(const std::vector<std::string>& textos, const std::set<std::string>& validas)
{
    for (const std::string& t : textos) {
        const auto igual = t.find('=');
        // A position of 0 is a text like "=5", whose key would be empty.
        if (igual == std::string::npos || igual == 0)
            throw ErroArgumento("argumento sem a forma chave=valor: \"" + t + "\"");
        const std::string chave = t.substr(0, igual);
        if (!validas.contains(chave)) throw ErroArgumento("chave desconhecida: \"" + chave + "\"");
        // emplace never overwrites: a second "l=..." finds l present, returns false and is
        // refused.
        if (!valores_.emplace(chave, t.substr(igual + 1)).second)
            throw ErroArgumento("chave repetida: \"" + chave + "\"");
    }
}

std::string Argumentos::ValorInvalido(const std::string& chave, const std::string& valor, const std::string& aceitos)
{
    return "valor inválido para " + chave + ": \"" + valor + "\" (aceitos: " + aceitos + ")";
}

// The raw text, unconverted; padrao only when the key was not given, so "npontos=" yields the
// empty text, not the default.
std::string Argumentos::Texto(const std::string& chave, const std::string& padrao) const
{
    const auto v = valores_.find(chave);
    return v == valores_.end() ? padrao : v->second;
}

// Unlike Real, an empty value is not replaced by padrao here; it goes to StrToInt like any other
// text.
int Argumentos::Inteiro(const std::string& chave, int padrao) const
{
    const auto v = valores_.find(chave);
    if (v == valores_.end()) return padrao;
    try {
        return StrToInt(v->second);
    } catch (const ErroConversao&) {
        throw ErroArgumento(ValorInvalido(chave, v->second, "um número inteiro"));
    }
}

double Argumentos::Real(const std::string& chave, double padrao) const
{
    // Reading through Texto with an empty default makes an absent key and an empty value one case,
    // both giving padrao.
    const std::string texto = Texto(chave, "");
    if (texto.empty()) return padrao;
    try {
        return VERIFICAFORMATO(texto);
    } catch (const ErroConversao&) {
        throw ErroArgumento(ValorInvalido(chave, texto, "um número"));
    }
}

// Only the exact texts "0" and "1"; "true" or "01" is refused, listing "0, 1" as accepted.
bool Argumentos::Booleano(const std::string& chave, bool padrao) const
{
    return Escolha<bool>(chave, {{"0", false}, {"1", true}}, padrao);
}

// Built once on first call; its order is the order of the help text, and the runner's set of
// accepted keys starts from it.
const std::vector<std::pair<std::string, std::string>>& ChavesPreparacao()
{
    static const std::vector<std::pair<std::string, std::string>> chaves{
        {"tolerancia", "tolerância dos cálculos (0.00001)"},
        {"npontos", "nº de pontos dos diagramas (20)"},
        {"npontosaux", "nº de divisões auxiliares (20)"},
        {"nitmax", "nº máximo de iterações (1000)"},
        {"pmaxmc", "0 ou 1: diagramas definidos pelo ponto máximo do momento-curvatura (0)"},
        {"compressao", "P, PD, PR ou EC2: lei do concreto comprimido (P)"},
        {"tracao", "Lin, Exp ou EPlastico: lei do concreto tracionado (Lin)"},
        {"tracionado", "0 ou 1: considerar concreto tracionado (1)"},
        {"agregado", "basalto, granito, calcario ou arenito (basalto)"},
        {"nbr", "0 ou 1: Eci, Ecs, εc2, εcu e fctm pela ABNT NBR 6118:2014 (1); com 0, εc2 e εcu do projeto"},
        {"eci", "Eci em MPa, só com nbr=0 (33130.05)"},
        {"ecs", "Ecs em MPa, só com nbr=0 (28160.54)"},
        {"fctm", "fctm em MPa, só com nbr=0 (3.21)"},
        {"beta", "β da parábola dupla (0.37; EC2 usa 0.4)"},
        {"relacao", "modulos, 10 ou 15: relação entre módulos da seção homogeneizada (modulos)"},
    };
    return chaves;
}

// Built once on first call, so ChavesPilar runs once for each stability command. The order of the
// entries is the order Uso lists them in.
const std::vector<Subcomando>& Subcomandos()
{
    static const std::vector<Subcomando> comandos{
        {"mn",
         "diagrama momento x normal: o texto de \"Exportar\"",
         {{"variavel", "índice da variável desenhada: 0 Mx, 1 My, 2 kx, 3 ky, 4 Ângulo, 5 HLN, 6 Rcc, 7 Rct, "
                       "8 Def. no concreto, 9… barras e cabos (0)"},
          {"linhaneutra", "0 ou 1: linha neutra fixa no eixo x (0)"}},
         &ComandoMN},
        {"mxmy",
         "diagrama de interação Mx x My: o texto de \"Exportar\"",
         {{"normal", "força normal em kN, compressão positiva; 0 usa a tolerância (0)"}},
         &ComandoMxMy},
        {"mk",
         "diagrama momento x curvatura: o texto de \"Exportar\"",
         {{"normal", "força normal em kN, compressão positiva; 0 usa a tolerância (0)"},
          {"variavel", "índice da variável desenhada: 0 Mx, 1 My, 2 Ângulo, 3 HLN, 4 Rcc, 5 Rct, "
                       "6 Def. no concreto, 7… barras e cabos (0)"},
          {"linhaneutra", "0 ou 1: linha neutra fixa no eixo x (0)"}},
         &ComandoMK},
        {"geral", "estabilidade local pelo método geral: o texto de \"Exportar\"", ChavesPilar(true), &ComandoGeral},
        {"pilarpadrao", "estabilidade local pelo método do pilar-padrão: o texto de \"Exportar\"", ChavesPilar(false),
         &ComandoPilarPadrao},
    };
    return comandos;
}

// The help text: each subcommand with its own keys indented beneath it, then the keys every
// analysis takes.
std::string Uso()
{
    std::string s = "uso: kodravin-lote PROJETO.KODR ANÁLISE [chave=valor ...]\n\nanálises:\n";
    for (const Subcomando& c : Subcomandos()) {
        s += "  " + c.nome + "  " + c.resumo + "\n";
        for (const auto& [chave, ajuda] : c.chaves) s += "      " + chave + "=  " + ajuda + "\n";
    }
    s += "\nchaves de todas as análises:\n";
    for (const auto& [chave, ajuda] : ChavesPreparacao()) s += "  " + chave + "=  " + ajuda + "\n";
    s += "\nA saída padrão recebe o texto exportado; o relatório de processamento vai para a saída de erros.\n"
         "Saída 0: concluída; 1: sem resultado para a força pedida (a mensagem vai para a saída de erros);\n"
         "2: argumento inválido.\n";
    return s;
}

int ExecutaLote(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros)
{
    // Help only when it is the sole argument after the program name; with more arguments "-h" is
    // taken as a project path.
    if (argumentos.size() == 2 && (argumentos[1] == "-h" || argumentos[1] == "--help" || argumentos[1] == "ajuda")) {
        saida << Uso();
        return 0;
    }
    try {
        // argumentos[0] is the program name, so fewer than three entries means the project or the
        // analysis is missing.
        if (argumentos.size() < 3) throw ErroArgumento("faltam o projeto e a análise");
        const Subcomando* comando = Procura(argumentos[2]);
        if (!comando) throw ErroArgumento("análise desconhecida: \"" + argumentos[2] + "\"");
        // The accepted keys are the union of both lists; a key in both is inserted once.
        std::set<std::string> validas;
        for (const auto& c : ChavesPreparacao()) validas.insert(c.first);
        for (const auto& c : comando->chaves) validas.insert(c.first);
        // The texts after the analysis name; a malformed, repeated or unknown key stops the run
        // here.
        const Argumentos args({argumentos.begin() + 3, argumentos.end()}, validas);
        // Both the choices and the settings are read, and their numbers checked, before the
        // project file is touched.
        const EscolhasProjeto escolhas = Escolhas(args);
        const TextosParametros parametros = Parametros(args);
        // Every analysis takes "pmaxmc", and the commands that use it read it
        // themselves; it is read here, the value dropped, only so that a
        // malformed value is refused before the project is opened, whatever
        // the analysis.
        args.Booleano("pmaxmc", false);

        DadosProjeto dados;
        // A file that cannot be read and one that cannot be parsed both become argument errors
        // with status 2; only the parse error's message names the path.
        try {
            dados = LeProjeto(LeArquivo(argumentos[1]));
        } catch (const ErroProjeto& e) {
            throw ErroArgumento("projeto \"" + argumentos[1] + "\" ilegível: " + e.what());
        } catch (const ErroArquivo& e) {
            throw ErroArgumento(e.what());
        }
        EstadoAnalise estado;
        // The processing report goes to the error stream, keeping the output stream for the
        // exported text alone.
        RelatorioFluxo relatorio(erros);
        try {
            // PreparaAnalise runs only when opening gave no warning; a non-empty warning from
            // either stops the run with status 2.
            std::string aviso = AbreProjeto(estado, dados, escolhas);
            if (aviso.empty()) aviso = PreparaAnalise(estado, dados, escolhas, parametros);
            if (!aviso.empty()) throw ErroArgumento(Apara(aviso));
        } catch (const ErroConversao& e) {
            throw ErroArgumento(e.what());
        }
        // The Contexto holds references to these locals, which live until the command returns
        // within this scope.
        Contexto contexto{estado, dados, args, saida, relatorio};
        // The command's own return, 0 or 1, is the status; an ErroArgumento it throws, such as a
        // variavel out of range, still ends in status 2 below.
        return comando->executa(contexto);
    } catch (const ErroArgumento& e) {
        erros << "kodravin-lote: " << e.what() << "\n"
              << "Use \"kodravin-lote -h\" para ver as análises e as chaves.\n";
        return 2;
    }
}

} // namespace kodravin::lote

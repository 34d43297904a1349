#include "ArquivoProjeto.h"

#include "Biblioteca.h"

#include <functional>
#include <optional>
#include <string_view>

namespace kodravin {

ErroProjeto::ErroProjeto(int linha, const std::string& mensagem)
    : std::runtime_error(linha > 0 ? "Linha " + std::to_string(linha) + " do arquivo de projeto: " + mensagem
                                   : mensagem),
      linha_(linha)
{
}

GradeTextos GradeVazia(const std::vector<std::string>& titulos)
{
    return GradeTextos{titulos, std::vector<std::string>(titulos.size())};
}

namespace {

const std::string Separador(16, ' ');

// How a cell of a table line is read back.
enum class Leitura {
    Numero,   // converted and written again in the user's form
    Diametro, // "A.Q." kept, else as Numero
    Area,     // checked to be a number, kept as written
};

struct Tabela {
    GradeTextos DadosProjeto::*grade;
    const std::vector<std::string>* titulos;
    const char* daTabela; // "da tabela …", for messages
    const char* doItem;   // "do vértice", "da barra" …
    const char* itens;    // plural, for the count message
    std::vector<const char*> colunas;
    std::vector<Leitura> leituras;
};

const Tabela Tabelas[] = {
    {&DadosProjeto::GridSecao, &TitulosSecao, "da tabela da seção", "do vértice", "vértices",
     {"X", "Y"}, {Leitura::Numero, Leitura::Numero}},
    {&DadosProjeto::GridAs, &TitulosAs, "da tabela de armaduras passivas", "da barra", "barras",
     {"Ø", "As", "d", "X", "Y"},
     {Leitura::Diametro, Leitura::Area, Leitura::Numero, Leitura::Numero, Leitura::Numero}},
    {&DadosProjeto::GridAp, &TitulosAp, "da tabela de armaduras ativas", "da armadura ativa", "armaduras ativas",
     {"Ø", "Ap", "d", "X", "Y", "Pinf"},
     {Leitura::Diametro, Leitura::Area, Leitura::Numero, Leitura::Numero, Leitura::Numero, Leitura::Numero}},
};

struct CampoMaterial {
    std::string DadosProjeto::*texto;
    const char* nome;
};

struct LinhaMaterial {
    const char* nome; // "a linha …", for messages
    std::vector<CampoMaterial> campos;
};

const LinhaMaterial Materiais[] = {
    {"a linha do concreto",
     {{&DadosProjeto::txtFck, "fck (MPa)"},
      {&DadosProjeto::txtEmax, "εmáx (‰)"},
      {&DadosProjeto::txtEu, "εult (‰)"},
      {&DadosProjeto::txtEut, "εut (‰)"},
      {&DadosProjeto::txtGamac, "γc"},
      {&DadosProjeto::txtAlfa, "α"}}},
    {"a linha do aço passivo",
     {{&DadosProjeto::txtFyk, "fyk (MPa)"},
      {&DadosProjeto::txtEs, "Es (MPa)"},
      {&DadosProjeto::txtGamas, "γs"}}},
    {"a linha do aço de protensão",
     {{&DadosProjeto::txtFpyk, "fpyk (MPa)"},
      {&DadosProjeto::txtEp, "Ep (MPa)"},
      {&DadosProjeto::txtFptk, "fptk (MPa)"},
      {&DadosProjeto::txtEpud, "εpud (‰)"},
      {&DadosProjeto::txtGamasp, "γs da armadura ativa"}}},
};

// A text as a message may quote it: short, without control characters, not
// cut inside a UTF-8 sequence.
std::string Citacao(std::string_view texto)
{
    constexpr std::size_t maximo = 40;
    std::string s;
    std::size_t fim = texto.size();
    if (fim > maximo) {
        fim = maximo;
        while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
    }
    for (std::size_t i = 0; i < fim; ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        s += (c < 0x20 || c == 0x7F) ? '?' : texto[i];
    }
    if (fim < texto.size()) s += "…";
    return "\"" + s + "\"";
}

// Whether the reader takes the field back: a number with either separator,
// or "A.Q." in a diameter cell.
bool Legivel(const std::string& texto, Leitura leitura)
{
    const std::string t = Apara(texto);
    if (leitura == Leitura::Diametro && t == "A.Q.") return true;
    try {
        VERIFICAFORMATO(t);
        return true;
    } catch (const ErroConversao&) {
        return false;
    }
}

// A "*" or a line break in a text would shift the fields when the file is read;
// a field the reader refuses would make the file impossible to open again.
void AcrescentaCampo(std::string& saida, bool primeiro, const std::string& texto,
                     const std::function<std::string()>& descricao, std::optional<Leitura> leitura = std::nullopt)
{
    if (texto.find_first_of("*\r\n") != std::string::npos)
        throw ErroProjeto(0, "Não é possível salvar o projeto: o texto " + Citacao(texto) + " de " + descricao() +
                                 " contém \"*\" ou uma quebra de linha, que desarranjariam o arquivo.");
    if (leitura && Apara(texto).empty())
        throw ErroProjeto(0, "Não é possível salvar o projeto: falta o valor de " + descricao() +
                                 "; o arquivo não poderia ser aberto depois.");
    if (leitura && !Legivel(texto, *leitura))
        throw ErroProjeto(0, "Não é possível salvar o projeto: o texto " + Citacao(texto) + " de " + descricao() +
                                 " não é um número; o arquivo não poderia ser aberto depois.");
    if (!primeiro) saida += Separador;
    saida += '*';
    saida += texto;
}

void EscreveTabela(std::string& saida, const DadosProjeto& dados, const Tabela& t)
{
    const GradeTextos& grade = dados.*t.grade;
    const std::size_t itens = grade.size() > 2 ? grade.size() - 2 : 0;
    saida += std::to_string(itens + 2) + "\r\n";
    static const std::string vazio;
    for (std::size_t r = 0; r <= itens; ++r) {
        for (std::size_t c = 0; c < t.colunas.size(); ++c) {
            const std::string& texto = (r < grade.size() && c < grade[r].size()) ? grade[r][c] : vazio;
            AcrescentaCampo(
                saida, c == 0, texto,
                [&] {
                    return r == 0 ? std::string("o título ") + t.daTabela
                                  : std::string(t.colunas[c]) + " " + t.doItem + " " + std::to_string(r);
                },
                r == 0 ? std::nullopt : std::optional<Leitura>(t.leituras[c]));
        }
        saida += "\r\n";
    }
}

// A line of the file holds a handful of numbers and blanks; a far longer one
// is no project's, and is refused before any of it is copied.
constexpr std::size_t COMPRIMENTO_MAXIMO_LINHA = 4096;

// The lines of the file one at a time, without their CR LF or LF, so that a
// file of many lines costs no index of them.
class Linhas {
public:
    explicit Linhas(std::string_view bytes) : resto_(bytes)
    {
        if (resto_.starts_with("\xEF\xBB\xBF")) resto_.remove_prefix(3);
    }
    bool Vazio() const { return resto_.empty() && numero_ == 0; }
    bool Proxima(std::string_view& linha)
    {
        if (resto_.empty()) return false;
        ++numero_;
        const auto p = resto_.find('\n');
        if (p == std::string_view::npos) {
            linha = resto_;
            resto_ = {};
        } else {
            linha = resto_.substr(0, p);
            resto_.remove_prefix(p + 1);
        }
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        if (linha.size() > COMPRIMENTO_MAXIMO_LINHA)
            throw ErroProjeto(numero_, "a linha tem mais de " + std::to_string(COMPRIMENTO_MAXIMO_LINHA) +
                                           " caracteres; um arquivo de projeto não tem linhas tão longas.");
        return true;
    }
    // The line read last; the next one is Numero() + 1.
    int Numero() const { return numero_; }

private:
    std::string_view resto_;
    int numero_ = 0;
};

std::string_view Exige(Linhas& linhas, const std::string& oQue)
{
    std::string_view linha;
    if (!linhas.Proxima(linha))
        throw ErroProjeto(linhas.Numero() + 1, "o arquivo termina onde se esperava " + oQue + ".");
    return linha;
}

// Everything up to the first "*" is dropped; each field but the last runs to
// the next "*" (empty when there is none, the rest then going to the next
// field); the last field is the rest of the line. Fields are trimmed.
std::vector<std::string> Campos(std::string_view linha, std::size_t n)
{
    if (const auto p = linha.find('*'); p != std::string_view::npos) linha.remove_prefix(p + 1);
    std::vector<std::string> campos;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto p = linha.find('*');
        if (p == std::string_view::npos) {
            campos.emplace_back();
        } else {
            campos.push_back(Apara(std::string(linha.substr(0, p))));
            linha.remove_prefix(p + 1);
        }
    }
    campos.push_back(Apara(std::string(linha)));
    return campos;
}

double Numero(const std::string& campo, int linha, const std::string& descricao)
{
    if (campo.empty()) throw ErroProjeto(linha, "falta o valor de " + descricao + ".");
    try {
        return VERIFICAFORMATO(campo);
    } catch (const ErroConversao&) {
        throw ErroProjeto(linha, Citacao(campo) + " não é um número (" + descricao + ").");
    }
}

// The number in the form the grids show and a save writes back; a value
// that would not read back from it is refused here, with the file's own
// text, rather than on the next opening of what was saved.
std::string Regravavel(const std::string& campo, int linha, const std::string& descricao)
{
    const double valor = Numero(campo, linha, descricao);
    if (const std::string recusa = RecusaSemVolta(valor, Citacao(campo), descricao); !recusa.empty())
        throw ErroProjeto(linha, recusa);
    return FormatoGeral(valor);
}

std::string Reformata(const std::string& campo, Leitura leitura, int linha, const std::string& descricao)
{
    switch (leitura) {
    case Leitura::Diametro:
        if (campo == "A.Q.") return campo;
        return Regravavel(campo, linha, descricao);
    case Leitura::Area:
        Numero(campo, linha, descricao);
        return campo;
    case Leitura::Numero:
        break;
    }
    return Regravavel(campo, linha, descricao);
}

GradeTextos LeTabela(Linhas& linhas, const Tabela& t)
{
    const std::string_view textoContagem = Exige(linhas, std::string("a contagem de linhas ") + t.daTabela);
    const int linhaContagem = linhas.Numero();
    int contagem = 0;
    try {
        contagem = StrToInt(std::string(textoContagem));
    } catch (const ErroConversao&) {
        throw ErroProjeto(linhaContagem, std::string("a contagem de linhas ") + t.daTabela +
                                             " não é um número inteiro: " + Citacao(textoContagem) + ".");
    }
    Exige(linhas, std::string("a linha de títulos ") + t.daTabela);

    // A count below 2 announces no item; the grid is then empty, as New leaves it.
    const int itens = contagem > 2 ? contagem - 2 : 0;
    GradeTextos grade{*t.titulos};
    for (int k = 1; k <= itens; ++k) {
        std::string_view linha;
        if (!linhas.Proxima(linha))
            throw ErroProjeto(linhas.Numero() + 1, "o arquivo termina antes " + std::string(t.doItem) + " " +
                                                       std::to_string(k) + ", mas a linha " +
                                                       std::to_string(linhaContagem) + " anuncia " +
                                                       std::to_string(itens) + " " + t.itens + ".");
        const auto campos = Campos(linha, t.colunas.size());
        std::vector<std::string> celulas;
        celulas.reserve(campos.size());
        for (std::size_t c = 0; c < campos.size(); ++c) {
            const std::string descricao = std::string(t.colunas[c]) + " " + t.doItem + " " + std::to_string(k);
            celulas.push_back(Reformata(campos[c], t.leituras[c], linhas.Numero(), descricao));
        }
        grade.push_back(std::move(celulas));
    }
    grade.emplace_back(t.colunas.size());
    return grade;
}

} // namespace

std::string EscreveProjeto(const DadosProjeto& dados)
{
    std::string saida;
    for (const Tabela& t : Tabelas) EscreveTabela(saida, dados, t);
    for (const LinhaMaterial& m : Materiais) {
        for (std::size_t i = 0; i < m.campos.size(); ++i)
            AcrescentaCampo(
                saida, i == 0, dados.*m.campos[i].texto, [&] { return std::string(m.campos[i].nome); },
                Leitura::Numero);
        saida += "\r\n";
    }
    return saida;
}

DadosProjeto LeProjeto(const std::string& bytes)
{
    Linhas linhas(bytes);
    if (linhas.Vazio()) throw ErroProjeto(1, "o arquivo está vazio.");

    DadosProjeto dados;
    for (const Tabela& t : Tabelas) dados.*t.grade = LeTabela(linhas, t);
    for (const LinhaMaterial& m : Materiais) {
        const auto campos = Campos(Exige(linhas, m.nome), m.campos.size());
        for (std::size_t i = 0; i < campos.size(); ++i)
            dados.*m.campos[i].texto = Reformata(campos[i], Leitura::Numero, linhas.Numero(), m.campos[i].nome);
    }
    // Whatever follows the prestressing-steel line is not part of the project.
    return dados;
}

} // namespace kodravin

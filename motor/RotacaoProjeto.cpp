#include "RotacaoProjeto.h"

#include "Biblioteca.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kodravin {

namespace {

std::optional<double> ComoNumero(const std::string& texto)
{
    try {
        return VERIFICAFORMATO(texto);
    } catch (const ErroConversao&) {
        return std::nullopt;
    }
}

const std::string& Celula(const GradeTextos& grade, std::size_t linha, std::size_t coluna)
{
    static const std::string vazio;
    return (linha < grade.size() && coluna < grade[linha].size()) ? grade[linha][coluna] : vazio;
}

std::size_t Itens(const GradeTextos& grade) { return grade.size() > 2 ? grade.size() - 2 : 0; }

// The title row as it stands, with as many cells as the grid has columns.
GradeTextos Reinicia(const GradeTextos& grade, std::size_t colunas)
{
    std::vector<std::string> titulos(colunas);
    for (std::size_t c = 0; c < colunas; ++c) titulos[c] = Celula(grade, 0, c);
    return GradeVazia(titulos);
}

// Insertion with the empty last row selected: the item goes before it.
void Acrescenta(GradeTextos& grade, std::vector<std::string> item)
{
    grade.insert(grade.end() - 1, std::move(item));
}

struct Armadura {
    std::string diametro; // list item
    double area = 0, x = 0, y = 0, pinf = 0;
};

struct Ponto {
    double x = 0, y = 0;
};

struct Giro {
    double c, s;
    Ponto Aplica(double x, double y) const
    {
        // cos 90° is 6e-17, not 0: what is left of a coordinate that turns onto
        // an axis is rounding, and the grid would show it as 6.1E-16.
        const double ruido = 1e-13 * (std::fabs(x) + std::fabs(y));
        const auto limpa = [ruido](double v) { return std::fabs(v) <= ruido ? 0.0 : v; };
        return {limpa(x * c + y * s), limpa(-x * s + y * c)};
    }
};

std::vector<Armadura> Armaduras(const GradeTextos& grade, const std::vector<std::string>& itens, bool comForca,
                                const Giro& giro)
{
    std::vector<Armadura> lista;
    for (std::size_t r = 1; r <= Itens(grade); ++r) {
        Armadura a;
        a.diametro = itens[static_cast<std::size_t>(ItemDiametro(Celula(grade, r, 0), itens))];
        // An area keeps the text it was typed or read with, either separator
        // (the project reader does not rewrite it): it is converted as the reader checks it.
        a.area = VERIFICAFORMATO(Celula(grade, r, 1));
        const Ponto p = giro.Aplica(StrToFloat(Celula(grade, r, 3)), StrToFloat(Celula(grade, r, 4)));
        a.x = p.x;
        a.y = p.y;
        if (comForca) a.pinf = StrToFloat(Celula(grade, r, 5));
        lista.push_back(a);
    }
    return lista;
}

// One item as the bar and tendon windows insert it (count 1, spacing 0) from
// the texts that the rotation writes into their edits: the values pass through
// their 15-digit texts, and d is taken from the value read back.
std::vector<std::string> Insercao(const Armadura& a, double YMAX, bool comForca)
{
    const auto reLido = [](double v) { return VERIFICAFORMATO(FormatoGeral(v)); };
    const double y = reLido(a.y);
    std::vector<std::string> celulas{a.diametro, FormatoGeral(reLido(a.area)), FormatoGeral(YMAX - y),
                                     FormatoGeral(reLido(a.x)), FormatoGeral(y)};
    if (comForca) celulas.push_back(FormatoGeral(reLido(a.pinf)));
    return celulas;
}

} // namespace

int ItemDiametro(const std::string& texto, const std::vector<std::string>& itens)
{
    if (itens.empty()) return -1;
    const std::string t = Apara(texto);
    const auto valor = ComoNumero(t);
    const int ultimo = static_cast<int>(itens.size()) - 1;
    for (int i = 0; i < ultimo; ++i) {
        const std::string& item = itens[static_cast<std::size_t>(i)];
        if (Apara(item) == t) return i;
        if (valor && ComoNumero(item) == valor) return i;
    }
    return ultimo;
}

DadosProjeto RotacionaProjeto(const DadosProjeto& dados, double anguloGraus,
                              const std::vector<std::string>& itensAs, const std::vector<std::string>& itensAp)
{
    if (itensAs.empty() || itensAp.empty()) throw std::invalid_argument("RotacionaProjeto: lista de diâmetros vazia");
    const double a = anguloGraus * RADIANOS;
    const Giro giro{std::cos(a), std::sin(a)};

    // Every cell is converted before the new grids exist.
    std::vector<Ponto> vertices;
    for (std::size_t r = 1; r <= Itens(dados.GridSecao); ++r)
        vertices.push_back(giro.Aplica(StrToFloat(Celula(dados.GridSecao, r, 0)),
                                       StrToFloat(Celula(dados.GridSecao, r, 1))));
    const auto barras = Armaduras(dados.GridAs, itensAs, false, giro);
    const auto cabos = Armaduras(dados.GridAp, itensAp, true, giro);

    DadosProjeto girado = dados;
    GradeTextos& secao = girado.GridSecao;
    secao = Reinicia(dados.GridSecao, 2);
    for (const Ponto& p : vertices)
        Acrescenta(secao, {FormatoGeral(VERIFICAFORMATO(FormatoGeral(p.x))),
                           FormatoGeral(VERIFICAFORMATO(FormatoGeral(p.y)))});

    // The section is closed on its texts, then its top fibre read back from them.
    double YMAX = 0;
    if (!vertices.empty()) {
        const auto primeiro = secao[1];
        if (primeiro != secao[secao.size() - 2]) Acrescenta(secao, primeiro);
        YMAX = VERIFICAFORMATO(secao[1][1]);
        for (std::size_t r = 1; r + 1 < secao.size(); ++r) YMAX = std::max(YMAX, VERIFICAFORMATO(secao[r][1]));
    }

    girado.GridAs = Reinicia(dados.GridAs, 5);
    for (const Armadura& b : barras) Acrescenta(girado.GridAs, Insercao(b, YMAX, false));
    girado.GridAp = Reinicia(dados.GridAp, 6);
    for (const Armadura& t : cabos) Acrescenta(girado.GridAp, Insercao(t, YMAX, true));
    return girado;
}

} // namespace kodravin

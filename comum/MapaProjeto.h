// Which control of an entry window holds which text of the project. Each entry
// window keeps one table of its edits (CampoEntrada), and what the rest of the
// program asks of those edits is read off it: the project's texts (Mapa, read
// by saving, the rotation and the analysis buttons, written by opening and by
// the tests that load a project by hand), the texts its derivation reads, the
// choices the file does not store, and the names its messages give them.
#pragma once

#include "Controles.h"
#include "motor/ArquivoProjeto.h"
#include "motor/PreparaProjeto.h"

#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class QTableWidget;

struct CampoProjeto {
    std::string kodravin::DadosProjeto::* texto;
    QLineEdit* edit;
};

struct MapaProjeto {
    // The window's entry grid, when it has one.
    kodravin::GradeTextos kodravin::DadosProjeto::* grade = nullptr;
    QTableWidget* tabela = nullptr;
    std::vector<CampoProjeto> campos;
};

// Where the text of an entry window's edit goes: a text of the project, saved
// in its file; a choice the file does not store, which opening and the
// preparation take from the window as it is; or nowhere, the window's own (a
// design value it shows, or the entry of a group to insert).
using DestinoCampo = std::variant<std::monostate, std::string kodravin::DadosProjeto::*,
                                  std::string kodravin::EscolhasProjeto::*>;

// When the derivation reads an edit.
enum class Leitura { Sempre, SemNorma /* only without the standard's values */ };

// The texts of a window whose edits no derivation reads.
struct SemTextos {};

// One edit of an entry window, one row of its table.
template <class Textos = SemTextos>
struct CampoEntrada {
    QLineEdit* edit;
    // The edit as the messages name it ("fck (MPa)", "γc"); set with `texto`.
    const char* nome = nullptr;
    // The edit's text in what the window's derivation reads; none for the window's own edits.
    std::string Textos::* texto = nullptr;
    DestinoCampo destino = {};
    Leitura leitura = Leitura::Sempre;
};

template <class Textos>
using TabelaCampos = std::vector<CampoEntrada<Textos>>;

// Texts out: the grid's cells and the edits' texts into the project.
void LeMapa(const MapaProjeto& mapa, kodravin::DadosProjeto& dados);
// Texts in: the project's texts into the edits, as typed.
void EscreveCampos(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados);
// The project's items appended to the grid emptied by New, as the insert button adds them.
void PreencheGrade(const MapaProjeto& mapa, const kodravin::DadosProjeto& dados);
// The window's grid brought in place to the texts, as its own derivations
// write it: the rows it lacks inserted before its empty last row, surplus ones
// removed there, the cells that differ rewritten; the selection stays. True
// when anything changed.
bool MostraGrade(const MapaProjeto& mapa, const kodravin::GradeTextos& textos);

// The rows that are texts of the project, in the table's order, with the window's grid.
template <class Textos>
MapaProjeto MapaDe(const TabelaCampos<Textos>& campos,
                   kodravin::GradeTextos kodravin::DadosProjeto::* grade = nullptr, QTableWidget* tabela = nullptr)
{
    MapaProjeto mapa{grade, tabela, {}};
    for (const CampoEntrada<Textos>& c : campos)
        if (const auto* texto = std::get_if<std::string kodravin::DadosProjeto::*>(&c.destino))
            mapa.campos.push_back({*texto, c.edit});
    return mapa;
}

// What the window's derivation reads: every edit with a text, as typed.
template <class Textos>
Textos TextosDe(const TabelaCampos<Textos>& campos)
{
    Textos t;
    for (const CampoEntrada<Textos>& c : campos)
        if (c.texto) t.*c.texto = c.edit->text().toStdString();
    return t;
}

// The rows that are choices, written as typed.
template <class Textos>
void EscreveEscolhasDe(const TabelaCampos<Textos>& campos, kodravin::EscolhasProjeto& escolhas)
{
    for (const CampoEntrada<Textos>& c : campos)
        if (const auto* escolha = std::get_if<std::string kodravin::EscolhasProjeto::*>(&c.destino))
            escolhas.**escolha = c.edit->text().toStdString();
}

// The rows the derivation reads, in the order their texts are declared: the
// order in which it converts them, so that a message names the first text it
// refused whatever the table's order.
template <class Textos>
std::vector<const CampoEntrada<Textos>*> LidosEmOrdem(const TabelaCampos<Textos>& campos)
{
    static const Textos modelo{};
    std::vector<const CampoEntrada<Textos>*> lidos;
    for (const CampoEntrada<Textos>& c : campos)
        if (c.texto) lidos.push_back(&c);
    std::stable_sort(lidos.begin(), lidos.end(), [](const CampoEntrada<Textos>* a, const CampoEntrada<Textos>* b) {
        return std::less<const std::string*>{}(&(modelo.*a->texto), &(modelo.*b->texto));
    });
    return lidos;
}

// The edits the derivation reads, in its order: what a refused derivation puts back.
template <class Textos>
std::vector<QLineEdit*> EditsLidos(const TabelaCampos<Textos>& campos)
{
    std::vector<QLineEdit*> edits;
    for (const CampoEntrada<Textos>* c : LidosEmOrdem(campos)) edits.push_back(c->edit);
    return edits;
}

// The edits the derivation reads with their names, in its order, for
// ErroDoCampo; with the standard's values on, those read only without them are left out.
template <class Textos>
std::vector<CampoNomeado> CamposNomeados(const TabelaCampos<Textos>& campos, bool norma = false)
{
    std::vector<CampoNomeado> nomeados;
    for (const CampoEntrada<Textos>* c : LidosEmOrdem(campos))
        if (!norma || c->leitura == Leitura::Sempre) nomeados.push_back({c->edit, c->nome});
    return nomeados;
}

// The edits read only without the standard's values.
template <class Textos>
std::vector<QLineEdit*> EditsSemNorma(const TabelaCampos<Textos>& campos)
{
    std::vector<QLineEdit*> edits;
    for (const CampoEntrada<Textos>& c : campos)
        if (c.leitura == Leitura::SemNorma) edits.push_back(c.edit);
    return edits;
}

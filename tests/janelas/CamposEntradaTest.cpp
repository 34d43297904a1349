// The table of each entry window's edits: every edit has its row, a project
// text comes back from the file into the edit it was saved from, and a choice
// the file does not store stays as the window holds it.
#include "ProjetoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <map>

namespace {

// The named edits of a window, the editable lists' own edits aside.
QList<QLineEdit*> EditsDaJanela(const QWidget* janela)
{
    QList<QLineEdit*> edits;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) edits << e;
    return edits;
}

template <class Textos>
QList<QLineEdit*> EditsDaTabela(const TabelaCampos<Textos>& campos)
{
    QList<QLineEdit*> edits;
    for (const CampoEntrada<Textos>& c : campos) edits << c.edit;
    return edits;
}

// Each member named by at most one row.
template <class Membro>
void Unicos(const std::vector<Membro>& membros, const char* que)
{
    for (std::size_t i = 0; i < membros.size(); ++i)
        for (std::size_t j = i + 1; j < membros.size(); ++j)
            EXPECT_FALSE(membros[i] == membros[j]) << que << ": rows " << i << " and " << j;
}

template <class Textos>
void ConfereTabela(const QWidget* janela, const TabelaCampos<Textos>& campos,
                   std::vector<std::string kodravin::DadosProjeto::*>& projeto,
                   std::vector<std::string kodravin::EscolhasProjeto::*>& escolhas)
{
    SCOPED_TRACE(janela->objectName().toStdString());
    const QList<QLineEdit*> daJanela = EditsDaJanela(janela);
    const QList<QLineEdit*> daTabela = EditsDaTabela(campos);
    for (const QLineEdit* e : daJanela) {
        EXPECT_FALSE(e->objectName().isEmpty());
        EXPECT_EQ(daTabela.count(e), 1) << e->objectName().toStdString();
    }
    EXPECT_EQ(daTabela.size(), daJanela.size()) << "a row for an edit that is not the window's";

    std::vector<std::string Textos::*> lidos;
    for (const CampoEntrada<Textos>& c : campos) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        // A text the derivation reads has the name its messages give it, and only such a text.
        EXPECT_EQ(c.texto != nullptr, c.nome != nullptr);
        if (c.texto) lidos.push_back(c.texto);
        // The project and its choices hold only what the derivation reads.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(c.destino) || c.texto != nullptr);
        if (const auto* t = std::get_if<std::string kodravin::DadosProjeto::*>(&c.destino)) projeto.push_back(*t);
        if (const auto* e = std::get_if<std::string kodravin::EscolhasProjeto::*>(&c.destino)) escolhas.push_back(*e);
    }
    Unicos(lidos, "texts of the derivation");
}

} // namespace

class CamposEntrada : public ProjetoTest {
protected:
    // The text saved into each edit and the one typed over it before opening.
    struct Textos {
        const char *salvo, *depois;
    };
    const std::map<QString, Textos> textos{
        {"txtFck", {"41", "30"}},           {"txtEmax", {"2.1", "2"}},       {"txtEu", {"3.4", "3.5"}},
        {"txtEut", {"2.2", "2.07"}},        {"txtGamac", {"1.45", "1.4"}},   {"txtAlfa", {"0.9", "0.85"}},
        {"txtBeta", {"0.3", "0.35"}},       {"txtEci", {"30000", "31000"}},  {"txtEcs", {"26000", "27000"}},
        {"txtFctm", {"3", "3.1"}},          {"txtFyk", {"510", "500"}},      {"txtEs", {"205000", "210000"}},
        {"txtGamas", {"1.16", "1.15"}},     {"txtFpyk", {"1700", "1710"}},   {"txtEp", {"195000", "200000"}},
        {"txtFptk", {"1890", "1900"}},      {"txtEpud", {"34", "35"}},       {"txtGamasp", {"1.14", "1.15"}},
        {"txtGamapF", {"0.95", "0.9"}},     {"txtGamapD", {"1.25", "1.2"}},
    };

    // Each row that is a text of the project or a choice, with the texts the test types into it.
    template <class Funcao>
    void CadaGuardavel(Funcao funcao)
    {
        const auto percorre = [&](const auto& campos) {
            for (const auto& c : campos) {
                if (std::holds_alternative<std::monostate>(c.destino)) continue;
                const auto t = textos.find(c.edit->objectName());
                if (t == textos.end()) {
                    ADD_FAILURE() << "no texts to type into " << c.edit->objectName().toStdString();
                    continue;
                }
                funcao(c.edit, std::holds_alternative<std::string kodravin::DadosProjeto::*>(c.destino), t->second);
            }
        };
        percorre(programa.Form5->Campos());
        percorre(programa.Form3->Campos());
        percorre(programa.Form4->Campos());
    }
};

TEST_F(CamposEntrada, EveryEditOfAnEntryWindowHasOneRowInItsTable)
{
    std::vector<std::string kodravin::DadosProjeto::*> projeto;
    std::vector<std::string kodravin::EscolhasProjeto::*> escolhas;
    ConfereTabela(programa.Form2, programa.Form2->Campos(), projeto, escolhas);
    ConfereTabela(programa.Form3, programa.Form3->Campos(), projeto, escolhas);
    ConfereTabela(programa.Form4, programa.Form4->Campos(), projeto, escolhas);
    ConfereTabela(programa.Form5, programa.Form5->Campos(), projeto, escolhas);
    Unicos(projeto, "texts of the project");
    Unicos(escolhas, "choices");
}

TEST_F(CamposEntrada, ProjectTextsComeBackFromTheFileAndChoicesStayAsTheWindowHoldsThem)
{
    EntraProjeto();
    TForm5* concreto = programa.Form5;
    concreto->Mostra();
    // The user's own values, and the law that reads β from its edit.
    Clica(concreto->chkNBR6118);
    ASSERT_FALSE(concreto->chkNBR6118->isChecked());
    Clica(concreto->rbtPD);
    ASSERT_TRUE(concreto->rbtPD->isChecked());

    CadaGuardavel([&](QLineEdit* edit, bool, const Textos& t) {
        ASSERT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        Digita(edit, D(t.salvo));
    });
    SalvaComo(Caminho("campos"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();

    CadaGuardavel([&](QLineEdit* edit, bool, const Textos& t) { Digita(edit, D(t.depois)); });
    Abre(Caminho("campos.KODR"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    ASSERT_EQ(Titulo(), Caminho("campos.KODR"));

    CadaGuardavel([&](QLineEdit* edit, bool doProjeto, const Textos& t) {
        EXPECT_EQ(edit->text(), D(doProjeto ? t.salvo : t.depois)) << edit->objectName().toStdString();
    });
    // What opening derived comes from the file's texts: fcd = fck/γc, fyd = fyk/γs, fpyd = fpyk/γs.
    EXPECT_NEAR(Valor(concreto->txtFcd), 41 / 1.45, 0.006);
    EXPECT_NEAR(Valor(programa.Form3->txtFyd), 510 / 1.16, 0.006);
    EXPECT_NEAR(Valor(programa.Form4->txtFpyd), 1700 / 1.14, 0.006);
}

// The table lists εcu before Eci, the derivation converts Eci first: with both
// refused, the message names the one whose text it refused.
TEST_F(CamposEntrada, AMessageNamesTheTextTheDerivationRefusedFirst)
{
    TForm5* concreto = programa.Form5;
    concreto->Mostra();
    Clica(concreto->chkNBR6118);
    ASSERT_FALSE(concreto->chkNBR6118->isChecked());
    Digita(concreto->txtEu, "a");
    DigitaESai(concreto->txtEci, "b");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("Eci (MPa): \"b\"")) << erros[0].toStdString();
}

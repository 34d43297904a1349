// The running program: the analysis state it owns and its thirteen windows,
// created once at start-up and kept until it ends. It hands each window what
// that window uses, and ties one window's changes to the others.
#pragma once

#include "comum/Contexto.h"
#include "motor/ArquivoProjeto.h"
#include "comum/Execucao.h"
#include "motor/EstadoAnalise.h"
#include "motor/PreparaProjeto.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class JanelaAnalise;

class Programa : public Ocupacao, public Contexto {
public:
    Programa();
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // Creates the windows in the program's order; About opens at once.
    void CriaJanelas();

    kodravin::EstadoAnalise estado;

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;

    // The entry grids' texts as the last analysis button's preparation derived
    // them: the bar and tendon texts the analysis windows tabulate, whatever
    // is edited after.
    kodravin::GradesPreparadas preparado;
    // The data on screen changed since the last preparation (an entry window
    // computed something of its own, or the homogenized section's
    // preparation stopped before the analysis stages).
    bool estadoAlterado = false;

    // What a preparation reads: the entry windows' data, the choices the file
    // does not keep, the settings' texts and the refinement.
    struct EntradaPreparo {
        kodravin::DadosProjeto dados;
        kodravin::EscolhasProjeto escolhas;
        kodravin::TextosParametros parametros;
        bool refinamento = false;
        bool operator==(const EntradaPreparo&) const = default;
    };
    EntradaPreparo Entrada() const;
    // What the homogenized section's preparation makes of the data on screen,
    // on a copy of the state; nothing when it is refused. The state is not touched.
    std::optional<kodravin::EstadoAnalise> EnsaioPreparo() const;
    // What the last analysis preparation that passed read; its token is Geracao().
    std::optional<EntradaPreparo> entradaPreparada;
    // A preparation passed on the data just read: a new token when they differ
    // from the last one's, and the open analysis windows holding results of
    // other data drop them.
    void Preparada();

    // Data a shown result depends on changed (the section calculated, a
    // material or law, a setting): the state is prepared again before the next
    // evaluation, and every open analysis window drops its results now, the
    // report saying why.
    void DadosAlterados(const std::string& motivo);
    // A preparation is running and its windows show what it derived.
    bool preparando = false;

    kodravin::EstadoAnalise& Estado() override { return estado; }
    // The processing log of the report window.
    kodravin::RelatorioProcessamento& Relatorio() override;
    void MostraRelatorio() override;
    bool Refinamento() const override;
    kodravin::GradeTextos TextosBarras() const override;
    kodravin::GradeTextos TextosCabos() const override;
    bool EstadoComoPreparado() const override;
    bool PreparaDeNovo() override;

private:
    std::array<JanelaAnalise*, 4> JanelasAnalise() const;
    // What one window tells, the others do.
    void Liga();
};

#include "Programa.h"

#include "comum/GradeEntrada.h"
#include "app/Janelas.h"
#include "Projeto.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

Programa::Programa() : Contexto(static_cast<Ocupacao&>(*this)) {}

Programa::~Programa()
{
    // Windows have no parent; they go with the program, last created first.
    delete Form13;
    delete Form12;
    delete Form11;
    delete Form10;
    delete Form9;
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form2;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form1;
}

void Programa::CriaJanelas()
{
    Form1 = new TForm1(*this);
    Form3 = new TForm3(*Form1->Chart1);
    Form4 = new TForm4(*Form1->Chart1);
    Form5 = new TForm5();
    Form2 = new TForm2(*Form1->Chart1);
    Form6 = new TForm6(estado);
    Form7 = new TForm7();
    Form8 = new TForm8(*this);
    Form9 = new TForm9();
    Form10 = new TForm10(*this);
    Form11 = new TForm11(*this);
    Form12 = new TForm12(*this);
    Form13 = new TForm13();
    // Every window but the report takes no input while a computation runs.
    bloqueaveis = {Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form10, Form11, Form12, Form13};
    Liga();
    // About is laid out visible: it opens as soon as it exists, above the main window.
    Form13->Mostra();
}

void Programa::Liga()
{
    QObject::connect(Form2, &TForm2::SecaoEditada, Form1, &TForm1::HabilitaAnalise);
    QObject::connect(Form2, &TForm2::SecaoCalculada, Form1, &TForm1::HabilitaArmaduras);
    const auto profundidades = [this] {
        Form3->AtualizaProfundidades(Form2->Brutas().YMAX);
        Form4->AtualizaProfundidades(Form2->Brutas().YMAX);
    };
    QObject::connect(Form2, &TForm2::SecaoAlterada, Form3, profundidades);
    // The homogenized section on view belongs to the materials and bars it was computed with.
    // An insertion or removal closes it at once; a derivation only when it changed what it shows.
    QObject::connect(Form3, &TForm3::ArmadurasAlteradas, Form6, &TForm6::Fecha);
    QObject::connect(Form4, &TForm4::ArmadurasAlteradas, Form6, &TForm6::Fecha);
    // The data on screen are what a preparation makes of them, on a copy: the
    // entry windows write no state.
    const auto confere = [this] {
        // A preparation compares what it made itself, once.
        if (preparando || !Form6->isVisible()) return;
        if (const auto atual = EnsaioPreparo()) Form6->ConfereDados(*atual);
    };
    QObject::connect(Form3, &TForm3::MateriaisAlterados, Form6, confere);
    QObject::connect(Form4, &TForm4::MateriaisAlterados, Form6, confere);
    QObject::connect(Form5, &TForm5::MateriaisAlterados, Form6, confere);
    const auto passiva = [this] { Form6->EscreveRelacaoPassiva(Form3->Derivados().ES, Form5->Derivados().ECS); };
    const auto ativa = [this] { Form6->EscreveRelacaoAtiva(Form4->Derivados().EP, Form5->Derivados().ECS); };
    QObject::connect(Form3, &TForm3::AcoDerivado, Form6, passiva);
    QObject::connect(Form4, &TForm4::AcoDerivado, Form6, ativa);
    QObject::connect(Form5, &TForm5::ConcretoDerivado, Form6, [passiva, ativa] {
        passiva();
        ativa();
    });
    // An entry window that computed something of its own (the polygon and its
    // gross properties, a material's design values) shows data the state of
    // the last preparation is not of. The open analysis windows show nothing
    // of the data before.
    const auto alterado = [this](const char* motivo) { return [this, motivo] { DadosAlterados(motivo); }; };
    QObject::connect(Form2, &TForm2::SecaoCalculada, Form1, alterado("a seção foi calculada de novo"));
    QObject::connect(Form2, &TForm2::SecaoAlterada, Form1, alterado("a seção foi calculada de novo"));
    QObject::connect(Form3, &TForm3::MateriaisAlterados, Form1, alterado("o aço passivo mudou"));
    QObject::connect(Form4, &TForm4::MateriaisAlterados, Form1, alterado("o aço de protensão mudou"));
    QObject::connect(Form5, &TForm5::MateriaisAlterados, Form1, alterado("o concreto mudou"));
    QObject::connect(Form5, &TForm5::LeisAlteradas, Form1, alterado("a lei do concreto mudou"));
    // A setting counts once it is left with another text than the last
    // preparation took; the refinement as soon as it is switched.
    const auto configuracao = [this] {
        if (entradaPreparada && TextosConfiguracoes(*this) != entradaPreparada->parametros)
            DadosAlterados("as configurações mudaram");
    };
    for (QLineEdit* e : {Form7->txtTolerancia, Form7->txtNPontos, Form7->txtNPontosAux, Form7->txtNITMax})
        QObject::connect(e, &QLineEdit::editingFinished, Form1, configuracao);
    QObject::connect(Form7->chkPMaxMC, &QCheckBox::toggled, Form1, alterado("as configurações mudaram"));
}

std::array<JanelaAnalise*, 4> Programa::JanelasAnalise() const { return {Form8, Form10, Form11, Form12}; }

Programa::EntradaPreparo Programa::Entrada() const
{
    return {DadosDasJanelas(*this), EscolhasDasJanelas(*this), TextosConfiguracoes(*this), Refinamento()};
}

std::optional<kodravin::EstadoAnalise> Programa::EnsaioPreparo() const
{
    kodravin::EstadoAnalise ensaio = estado;
    kodravin::Preparo preparo;
    preparo.soTolerancia = true;
    preparo.etapasFinais = false;
    try {
        if (!kodravin::Prepara(ensaio, DadosDasJanelas(*this), EscolhasDasJanelas(*this), TextosConfiguracoes(*this),
                               preparo)
                 .empty())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return ensaio;
}

void Programa::Preparada()
{
    EntradaPreparo entrada = Entrada();
    if (entradaPreparada && *entradaPreparada == entrada) return;
    entradaPreparada = std::move(entrada);
    NovaGeracao();
    const std::string motivo = "a análise foi preparada de novo com outros dados";
    for (JanelaAnalise* janela : JanelasAnalise())
        if (janela->isVisible() && janela->GeracaoMostrada() != Geracao()) janela->DadosAlterados(motivo);
}

void Programa::DadosAlterados(const std::string& motivo)
{
    // The entry windows showing what a preparation derived tell nothing new:
    // the preparation read those data, and Preparada compares them.
    if (preparando) return;
    estadoAlterado = true;
    for (JanelaAnalise* janela : JanelasAnalise())
        if (janela->isVisible()) janela->DadosAlterados(motivo);
}

kodravin::RelatorioProcessamento& Programa::Relatorio()
{
    return *Form9;
}

void Programa::MostraRelatorio() { Form9->MostraSemFoco(); }

bool Programa::Refinamento() const { return Form7->chkPMaxMC->isChecked(); }

// What the last preparation read, not the grids as they stand: an edit made
// after a run does not mix into its tables.
kodravin::GradeTextos Programa::TextosBarras() const { return preparado.barras; }
bool Programa::EstadoComoPreparado() const { return !estadoAlterado; }

kodravin::GradeTextos Programa::TextosCabos() const { return preparado.cabos; }

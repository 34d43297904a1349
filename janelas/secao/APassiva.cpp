/*
 * Builds the passive-reinforcement window: a grid of bar groups, the entry edits of one group, and
 * the steel edits fyk, Es and γs with fyd and εyd derived from them. A change of count or diameter
 * item computes the area from the count and the diameter read from the item's text; the item whose
 * text is TEXTO_AREA_INFORMADA opens Panel2 for a typed area instead. Inserir and Remover signal
 * ArmadurasAlteradas, change GridAs and redraw the bars as bubbles of the shared main chart.
 * Finishing a read edit runs Deriva, which converts the texts and lets DerivaAcoPassivo check and
 * derive on a copy, so derivados_ changes only when no message comes back.
 */
#include "APassiva.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/GraficoSecao.h"
#include "comum/Simbolos.h"
#include "DesenhoLei.h"
#include "GrupoArmaduras.h"
#include "motor/Biblioteca.h"
#include "motor/EntradaTextos.h"
#include "motor/Materiais.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QStringList TITULOS = {"  Ø (mm)", " As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)"};
// The diameter is read from the item text, so each item but the typed-area one must read as a
// number once trimmed.
const QStringList DIAMETROS = {"  4.2", "  5.0", "  6.3", "  8.0", "10.0", "12.5",
                               "16.0",  "20.0",  "25.0",  "32.0",  "40.0", "A.Q."};
// Compared with the list's current text, so the typed-area item is found by its text, not its
// position.
const QString AREA_INFORMADA = QString::fromStdString(kodravin::TEXTO_AREA_INFORMADA);

} // namespace

TForm3::TForm3(GraficoSecao& grafico)
    : JanelaAco("Form3", "Armaduras Passivas", grafico)
{
    DefineTamanho(690, 470);

    GridAs = CriaGradeEntrada(this, "GridAs", TITULOS);
    GridAs->setGeometry(8, 8, 420, 270);
    GridAs->horizontalHeader()->setDefaultSectionSize(80);

    auto* barras = new QGroupBox(" Barras ", this);
    barras->setObjectName("GroupBox1");
    barras->setGeometry(436, 2, 246, 276);
    txtNbPassiva = CriaEditRotulado(barras, "txtNbPassiva", "Nº de barras", "1", 10, 22, 96, 120);
    cmbDiametroAs = CriaListaDiametros(barras, "cmbDiametroAs", "lblDiametroAs", DIAMETROS);
    // Starts inactive; only the typed-area item enables it.
    Panel2 = CriaPainelInativo(barras, "Panel2", 4, 84, 236, 30);
    txtAs = CriaEditRotulado(Panel2, "txtAs", "As (cm²)", "0.1385", 6, 2, 96, 120);
    txtSAs = CriaEditRotulado(barras, "txtSAs", "s (cm)", "", 10, 118, 96, 120);
    txtPontoXAs = CriaEditRotulado(barras, "txtPontoXAs", "X (cm)", "", 10, 150, 96, 120);
    txtPontoYAs = CriaEditRotulado(barras, "txtPontoYAs", "Y (cm)", "", 10, 182, 96, 120);
    btInserirArmadura = CriaBotao(barras, "btInserirArmadura", "Inserir", 10, 226, 106, 30);
    btRemoverArmadura = CriaBotao(barras, "btRemoverArmadura", "Remover", 124, 226, 106, 30);

    auto* aco = new QGroupBox(" Aço ", this);
    aco->setObjectName("GroupBox2");
    aco->setGeometry(8, 284, 674, 178);
    txtFyk = CriaEditRotulado(aco, "txtFyk", "fyk (MPa)", "500", 12, 26, 86, 100);
    txtEs = CriaEditRotulado(aco, "txtEs", "Es (MPa)", "210000", 12, 60, 86, 100);
    txtGamas = CriaEditRotulado(aco, "txtGamas", "   s", "1.15", 12, 94, 86, 100);
    SimboloSobreBrancos(RotuloDe(txtGamas), "lblGama", "γ");
    Panel3 = CriaPainelInativo(aco, "Panel3", 212, 20, 200, 76);
    txtFyd = CriaEditRotulado(Panel3, "txtFyd", "fyd (MPa)", "434.78", 4, 6, 86, 100);
    txtEyd = CriaEditRotulado(Panel3, "txtEyd", "   yd (‰)", "2.07", 4, 40, 86, 100);
    SimboloSobreBrancos(RotuloDe(txtEyd), "lblEpson", "ε");
    Image3 = new DesenhoLei(DesenhoLei::Tipo::AcoPassivo, "Image3", aco);
    Image3->setGeometry(426, 18, 236, 150);

    using D = kodravin::DadosProjeto;
    using T = kodravin::TextosAcoPassivo;
    // The project's texts in the file's order, then the entries of a group of
    // bars and the design values shown.
    campos_ = {
        {txtFyk, "fyk (MPa)", &T::fyk, &D::txtFyk},
        {txtEs, "Es (MPa)", &T::es, &D::txtEs},
        {txtGamas, "γs", &T::gamas, &D::txtGamas},
        {txtNbPassiva},
        {txtAs},
        {txtSAs},
        {txtPontoXAs},
        {txtPontoYAs},
        {txtFyd},
        {txtEyd},
    };

    // Every keystroke in the count, a picked item and a typed list text all recompute the area.
    connect(txtNbPassiva, &QLineEdit::textChanged, this, Protegido([this] { cmbDiametroAsChange(); }));
    connect(cmbDiametroAs, &QComboBox::currentIndexChanged, this, Protegido([this] { cmbDiametroAsChange(); }));
    connect(cmbDiametroAs, &QComboBox::editTextChanged, this, Protegido([this] { cmbDiametroAsChange(); }));
    connect(btInserirArmadura, &QPushButton::clicked, this, Protegido([this] { btInserirArmaduraClick(); }));
    connect(btRemoverArmadura, &QPushButton::clicked, this, Protegido([this] { btRemoverArmaduraClick(); }));
    // Leaving any read edit runs the same derivation, which rechecks all steel texts together.
    for (QLineEdit* e : EditsLidos(campos_))
        connect(e, &QLineEdit::editingFinished, this, Protegido([this] { txtFykEnter(); }));
    aceitos_.Define(EditsLidos(campos_));
    // contagemAceita_ changes only when an area is computed from the count, so InsereGrupo
    // receives the count whose area txtAs shows.
    contagemAceita_ = txtNbPassiva->text();
    grupo_ = {GridAs, txtNbPassiva, cmbDiametroAs, txtAs, txtSAs, txtPontoXAs, txtPontoYAs};
}

void TForm3::Inicio() { EscreveTitulos(GridAs, TITULOS); }

void TForm3::cmbDiametroAsChange()
{
    // The flag is passed to RetomaItemDaLista below; while it is set, the list's own change
    // signals return here without work.
    if (ajustandoLista_) return;
    Panel2->setEnabled(false);
    RetomaItemDaLista(cmbDiametroAs, ajustandoLista_);
    // Returning here leaves txtAs and contagemAceita_ as they were, for the area to be typed.
    if (cmbDiametroAs->currentText() == AREA_INFORMADA) {
        Panel2->setEnabled(true);
        return;
    }
    // While the count is being retyped it is no number yet; the area waits.
    const auto n = ContagemDe(txtNbPassiva);
    if (!n) return;
    // No area of a count out of range: the insertion refuses the count.
    if (!kodravin::VerificaGrupo(*n, 1).empty()) return;
    // Trimming drops the padding of items such as "  8.0" before conversion; if the conversion
    // fails, txtAs keeps its text.
    const double diametro = kodravin::VERIFICAFORMATO(cmbDiametroAs->currentText().trimmed().toStdString());
    txtAs->setText(TextoGeral(kodravin::AreaBarras(*n, diametro)));
    contagemAceita_ = txtNbPassiva->text();
}

void TForm3::btInserirArmaduraClick()
{
    emit ArmadurasAlteradas();
    InsereGrupo(grupo_, ymax_, contagemAceita_);
    DesenhoAPassiva();
}

void TForm3::btRemoverArmaduraClick()
{
    emit ArmadurasAlteradas();
    RemoveItem(GridAs);
    DesenhoAPassiva();
}

void TForm3::txtFykEnter() { DerivaAcoPassivo(); }

// Espera and the refusals both give false; the edits' handler ignores the result.
bool TForm3::DerivaAcoPassivo() { return Deriva({}) == Derivacao::Feita; }

// There is no separate pair check here, so this differs from DerivaAcoPassivo only in the
// consequence and in which results count as passing.
bool TForm3::ConfereComPares(const std::string& consequencia) { return Deriva(consequencia) != Derivacao::Recusada; }

Derivacao TForm3::Deriva(const std::string& consequencia)
{
    // The warning box takes the focus from the edit, which would finish it a second time.
    if (derivando_) return Derivacao::Espera;
    const Guarda guarda(derivando_);
    TextosAceitos::Tentativa tentativa(aceitos_);
    // A text that is no number is reported against its edit, named through campos_; an empty entry
    // means a required edit is empty.
    std::optional<kodravin::EntradaAcoPassivo> e;
    try {
        e = kodravin::EntradaAcoPassivoDeTextos(Textos());
    } catch (const kodravin::ErroConversao& erro) {
        throw ErroDoCampo(CamposNomeados(campos_), erro);
    }
    if (!e) return RecusaFalta(kodravin::Faltam(Textos(), kodravin::EXIGIDOS_ACO_PASSIVO), consequencia);
    // Derived on a copy, so a refused value leaves derivados_ and the shown fyd and εyd unchanged.
    kodravin::PropriedadesMateriais m = derivados_;
    if (const std::string erro = kodravin::DerivaAcoPassivo(*e, m); !erro.empty()) {
        Atencao(QString::fromStdString(erro + consequencia));
        return Derivacao::Recusada;
    }
    derivados_ = m;
    ++derivacoes_;
    Derivado(tentativa);
    emit MateriaisAlterados();
    return Derivacao::Feita;
}

// The derived values shown, the signal sent, the texts taken.
void TForm3::Derivado(TextosAceitos::Tentativa& tentativa)
{
    const kodravin::PropriedadesMateriais& m = derivados_;
    // FYD 43.478 shows as 434.78, and EYD 0.00207 as 2.07 ‰.
    txtFyd->setText(TextoArredondado(m.FYD * 10, 2));
    txtEyd->setText(TextoArredondado(m.EYD * 1000, 2));
    emit AcoDerivado();
    tentativa.Aceita();
}

// Joins campos_' project fields with GridAs and its place in DadosProjeto.
MapaProjeto TForm3::Mapa() const { return MapaDe(campos_, &kodravin::DadosProjeto::GridAs, GridAs); }

kodravin::TextosAcoPassivo TForm3::Textos() const { return TextosDe(campos_); }

void TForm3::MostraProjeto(const kodravin::DadosProjeto& dados)
{
    const MapaProjeto mapa = Mapa();
    // The grid is filled and drawn before the steel texts are written; nothing is derived here.
    PreencheGrade(mapa, dados);
    DesenhoAPassiva();
    EscreveCampos(mapa, dados);
}

void TForm3::DesenhoAPassiva()
{
    GraficoSecao* grafico = &grafico_;
    // The bar bubbles are set from GridAs's current rows on each call.
    grafico->DefineBolhas(grafico->AsPassiva(), BolhasGrade(GridAs));
}

void TForm3::MostraGiradas(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens)
{
    PreencheGrade(Mapa(), girado);
    // The entry edits take the last turned row, read against the list items from before the turn.
    MostraUltimoItem(grupo_, girado.GridAs, itens);
    DesenhoAPassiva();
}

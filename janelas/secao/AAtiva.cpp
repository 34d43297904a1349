/*
 * Builds the active-reinforcement window: a grid of tendon groups, the entry edits of one group,
 * and the prestressing-steel edits with the design values derived from them. A change of count or
 * diameter item recomputes the area from the count and the item's index, then estimates P∞ from
 * fpyd and that area. Inserir and Remover signal ArmadurasAlteradas, change GridAp and redraw the
 * tendons as bubbles of the shared main chart. Finishing any read edit runs Deriva, which converts
 * the texts, checks each range and then the pairs; only when all pass does it store the derived
 * properties, show them and emit MateriaisAlterados. campos_ ties each edit to its text and
 * project fields, and Mapa, Textos and EscreveEscolhas read it.
 */
#include "AAtiva.h"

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

const QStringList TITULOS = {"Ø (mm)", "As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)", "Pinf (kN)"};
// Items are passed to AreaCordoalhas by index, so their order decides which area each gives; items
// at or past NUMERO_CORDOALHAS open Panel1 for a typed area instead.
const QStringList TAMANHOS = {"  4.0", "  5.0", "  6.0", "  6.5", "  7.0", "  7.6", "  8.0", "  8.8",
                              "  9.0", "  9.5", "  9.6", "11.1",  "12.7",  "15.2",  "A.Q."};

} // namespace

TForm4::TForm4(GraficoSecao& grafico)
    : JanelaAco("Form4", "Armaduras Ativas", grafico)
{
    DefineTamanho(740, 500);

    GridAp = CriaGradeEntrada(this, "GridAp", TITULOS);
    GridAp->setGeometry(8, 8, 470, 300);
    GridAp->horizontalHeader()->setDefaultSectionSize(76);

    auto* cabos = new QGroupBox(" Cabos ", this);
    cabos->setObjectName("GroupBox1");
    cabos->setGeometry(486, 2, 246, 306);
    txtNbAtiva = CriaEditRotulado(cabos, "txtNbAtiva", "Nº de barras", "1", 10, 22, 96, 120);
    cmbDiametroAp = CriaListaDiametros(cabos, "cmbDiametroAp", "lblDiametroAp", TAMANHOS);
    // Starts inactive; cmbDiametroApChange enables it only for items from NUMERO_CORDOALHAS on, so
    // txtAp is typed only then.
    Panel1 = CriaPainelInativo(cabos, "Panel1", 4, 84, 236, 30);
    txtAp = CriaEditRotulado(Panel1, "txtAp", "Ap (cm²)", "0.123", 6, 2, 96, 120);
    txtSAp = CriaEditRotulado(cabos, "txtSAp", "s (cm)", "", 10, 118, 96, 120);
    txtPontoXAp = CriaEditRotulado(cabos, "txtPontoXAp", "X (cm)", "", 10, 150, 96, 120);
    txtPontoYAp = CriaEditRotulado(cabos, "txtPontoYAp", "Y (cm)", "", 10, 182, 96, 120);
    txtPinf = CriaEditRotulado(cabos, "txtPinf", "P    (kN)", "", 10, 214, 96, 120);
    {
        // The ∞ of P∞ sits in the blanks after the P, a little lower, as an index.
        QLabel* rotulo = RotuloDe(txtPinf);
        auto* infinito = new QLabel("∞", cabos);
        infinito->setObjectName("lblInfinito");
        const QFontMetrics m(rotulo->font());
        // The ∞ starts one "P" width right of the label's edge, 4 pixels lower, as wide as "∞"
        // plus 2, over the blanks of "P    (kN)".
        infinito->setGeometry(rotulo->x() + m.horizontalAdvance("P"), rotulo->y() + 4, m.horizontalAdvance("∞") + 2,
                              rotulo->height() - 4);
    }
    btInserirArmaduraA = CriaBotao(cabos, "btInserirArmaduraA", "Inserir", 10, 258, 106, 30);
    btRemoverArmaduraA = CriaBotao(cabos, "btRemoverArmaduraA", "Remover", 124, 258, 106, 30);

    auto* aco = new QGroupBox(" Aço de Protensão ", this);
    aco->setObjectName("GroupBox2");
    aco->setGeometry(8, 314, 724, 178);
    txtFptk = CriaEditRotulado(aco, "txtFptk", "fptk (MPa)", "1900", 10, 24, 82, 78);
    txtFpyk = CriaEditRotulado(aco, "txtFpyk", "fpyk (MPa)", "1710", 10, 58, 82, 78);
    txtEp = CriaEditRotulado(aco, "txtEp", "Ep (MPa)", "200000", 10, 92, 82, 78);
    // The blanks before "pud" leave room for the ε placed over them, as with the γ labels below.
    txtEpud = CriaEditRotulado(aco, "txtEpud", "  pud (‰)", "35", 10, 126, 82, 78);
    SimboloSobreBrancos(RotuloDe(txtEpud), "lblEpson1", "ε");
    txtGamasp = CriaEditRotulado(aco, "txtGamasp", "   s", "1.15", 180, 24, 82, 60);
    SimboloSobreBrancos(RotuloDe(txtGamasp), "lblGama1", "γ");
    txtGamapF = CriaEditRotulado(aco, "txtGamapF", "  p fav.", "0.9", 180, 58, 82, 60);
    SimboloSobreBrancos(RotuloDe(txtGamapF), "lblGama2", "γ");
    txtGamapD = CriaEditRotulado(aco, "txtGamapD", "  p desfav.", "1.2", 180, 92, 82, 60);
    SimboloSobreBrancos(RotuloDe(txtGamapD), "lblGama3", "γ");
    Panel4 = CriaPainelInativo(aco, "Panel4", 330, 18, 160, 36);
    txtFpyd = CriaEditRotulado(Panel4, "txtFpyd", "fpyd (MPa)", "1486.96", 2, 6, 82, 72);
    Panel5 = CriaPainelInativo(aco, "Panel5", 330, 54, 160, 70);
    txtFptd = CriaEditRotulado(Panel5, "txtFptd", "fptd (MPa)", "1652.17", 2, 4, 82, 72);
    txtEpyd = CriaEditRotulado(Panel5, "txtEpyd", "  pyd (‰)", "7.43", 2, 38, 82, 72);
    SimboloSobreBrancos(RotuloDe(txtEpyd), "lblEpson2", "ε");
    Image1 = new DesenhoLei(DesenhoLei::Tipo::AcoAtivo, "Image1", aco);
    Image1->setGeometry(500, 18, 214, 150);

    using D = kodravin::DadosProjeto;
    using E = kodravin::EscolhasProjeto;
    using T = kodravin::TextosAcoAtivo;
    // The project's texts in the file's order, then the choices, then the
    // entries of a group of tendons and the design values shown.
    campos_ = {
        {txtFpyk, "fpyk (MPa)", &T::fpyk, &D::txtFpyk},
        {txtEp, "Ep (MPa)", &T::ep, &D::txtEp},
        {txtFptk, "fptk (MPa)", &T::fptk, &D::txtFptk},
        {txtEpud, "εpud (‰)", &T::epud, &D::txtEpud},
        {txtGamasp, "γs", &T::gamasp, &D::txtGamasp},
        {txtGamapF, "γp fav.", &T::gamapf, &E::gamapf},
        {txtGamapD, "γp desfav.", &T::gamapd, &E::gamapd},
        {txtNbAtiva},
        {txtAp},
        {txtSAp},
        {txtPontoXAp},
        {txtPontoYAp},
        {txtPinf},
        {txtFpyd},
        {txtFptd},
        {txtEpyd},
    };

    // Every keystroke in the count, a picked item and a typed list text all recompute the area and
    // P∞.
    connect(txtNbAtiva, &QLineEdit::textChanged, this, Protegido([this] { cmbDiametroApChange(); }));
    connect(cmbDiametroAp, &QComboBox::currentIndexChanged, this, Protegido([this] { cmbDiametroApChange(); }));
    connect(cmbDiametroAp, &QComboBox::editTextChanged, this, Protegido([this] { cmbDiametroApChange(); }));
    connect(btInserirArmaduraA, &QPushButton::clicked, this, Protegido([this] { btInserirArmaduraAClick(); }));
    connect(btRemoverArmaduraA, &QPushButton::clicked, this, Protegido([this] { btRemoverArmaduraAClick(); }));
    // Leaving any read edit runs the same derivation, which rechecks all steel texts together.
    for (QLineEdit* e : EditsLidos(campos_))
        connect(e, &QLineEdit::editingFinished, this, Protegido([this] { txtFpykEnter(); }));
    aceitos_.Define(EditsLidos(campos_));
    // contagemAceita_ changes only when an area is computed from the count, so InsereGrupo
    // receives the count whose area txtAp shows.
    contagemAceita_ = txtNbAtiva->text();
    grupo_ = {GridAp, txtNbAtiva, cmbDiametroAp, txtAp, txtSAp, txtPontoXAp, txtPontoYAp, txtPinf};
}

void TForm4::Inicio() { EscreveTitulos(GridAp, TITULOS); }

void TForm4::cmbDiametroApChange()
{
    // The flag is passed to RetomaItemDaLista below; while it is set, the list's own change
    // signals return here without work.
    if (ajustandoLista_) return;
    // Disabled first, so every path but the one for items from NUMERO_CORDOALHAS leaves the area
    // read-only.
    Panel1->setEnabled(false);
    RetomaItemDaLista(cmbDiametroAp, ajustandoLista_);
    const int indice = cmbDiametroAp->currentIndex();
    if (indice < kodravin::NUMERO_CORDOALHAS) {
        // While the count is being retyped it is no number yet; the area waits.
        if (const auto n = ContagemDe(txtNbAtiva)) {
            // No area nor force of a count out of range: the insertion refuses the count.
            if (!kodravin::VerificaGrupo(*n, 1).empty()) return;
            txtAp->setText(TextoGeral(kodravin::AreaCordoalhas(*n, indice)));
            contagemAceita_ = txtNbAtiva->text();
        }
    } else {
        Panel1->setEnabled(true);
    }
    // Reached after a computed area, an area waiting for its count, or an item with a typed area;
    // each estimates P∞ again from txtAp.
    EstimaPinfinitoClick();
}

void TForm4::EstimaPinfinitoClick()
{
    // An empty count or area leaves P∞ as it stands.
    if (!Preenchido(txtNbAtiva) || !Preenchido(txtAp)) return;
    // Runs on every keystroke in the count: a text that is no number yet is
    // left for the insertion to report.
    try {
        // A conversion error from either text is swallowed and txtPinf keeps its text.
        txtPinf->setText(TextoGeral(kodravin::EstimaPinf(Numero(txtFpyd), Numero(txtAp))));
    } catch (const kodravin::ErroConversao&) {
    }
}

void TForm4::btInserirArmaduraAClick()
{
    // The signal goes out before the grid changes, on insertion and removal alike.
    emit ArmadurasAlteradas();
    InsereGrupo(grupo_, ymax_, contagemAceita_);
    DesenhoAAtiva();
}

void TForm4::btRemoverArmaduraAClick()
{
    emit ArmadurasAlteradas();
    RemoveItem(GridAp);
    DesenhoAAtiva();
}

void TForm4::txtFpykEnter() { DerivaAcoAtivo(); }

// Espera and Recusada both give false; the edits' handler ignores the result.
bool TForm4::DerivaAcoAtivo() { return Deriva(false, {}) == Derivacao::Feita; }

bool TForm4::ConfereComPares(const std::string& consequencia)
{
    // Anything but Recusada passes, including the Espera of a call made while another is running.
    return Deriva(true, consequencia) != Derivacao::Recusada;
}

Derivacao TForm4::Deriva(bool pares, const std::string& consequencia)
{
    // The warning box takes the focus from the edit, which would finish it a second time.
    if (derivando_) return Derivacao::Espera;
    const Guarda guarda(derivando_);
    // Created before any check; the texts are taken only where Aceita is called, on the pair wait
    // and through Derivado.
    TextosAceitos::Tentativa tentativa(aceitos_);
    std::optional<kodravin::EntradaAcoAtivo> e;
    try {
        e = kodravin::EntradaAcoAtivoDeTextos(Textos());
    } catch (const kodravin::ErroConversao& erro) {
        // A text that is no number is reported against its edit, named through campos_.
        throw ErroDoCampo(CamposNomeados(campos_), erro);
    }
    // No entry means a required edit is empty; RecusaFalta reports which, from EXIGIDOS_ACO_ATIVO.
    if (!e) return RecusaFalta(kodravin::Faltam(Textos(), kodravin::EXIGIDOS_ACO_ATIVO), consequencia);
    if (const std::string erro = kodravin::VerificaFaixasAcoAtivo(*e); !erro.empty()) {
        Atencao(QString::fromStdString(erro + consequencia));
        return Derivacao::Recusada;
    }
    if (const std::string erro = kodravin::VerificaParesAcoAtivo(*e); !erro.empty()) {
        // Each value lies in its range: the texts stay, so that the other value
        // of the pair can follow; the law waits for it.
        kodravin::PropriedadesMateriais mostrado = derivados_;
        kodravin::AtribuiAcoAtivo(*e, mostrado);
        MostraDerivados(mostrado);
        tentativa.Aceita();
        if (!pares) return Derivacao::Espera;
        Atencao(QString::fromStdString(erro + consequencia));
        return Derivacao::Recusada;
    }
    // Only here, with ranges and pairs passed, do derivados_ and derivacoes_ change.
    kodravin::DerivaAcoAtivo(*e, derivados_);
    ++derivacoes_;
    Derivado(tentativa);
    emit MateriaisAlterados();
    return Derivacao::Feita;
}

// The derived values shown, the signal sent, the texts taken.
void TForm4::Derivado(TextosAceitos::Tentativa& tentativa)
{
    MostraDerivados(derivados_);
    emit AcoDerivado();
    tentativa.Aceita();
}

void TForm4::MostraDerivados(const kodravin::PropriedadesMateriais& m)
{
    // FPYD 148.696 shows as 1486.96, and EPYD 0.00743 as 7.43 ‰.
    txtFpyd->setText(TextoArredondado(m.FPYD * 10, 2));
    txtFptd->setText(TextoArredondado(m.FPTD * 10, 2));
    txtEpyd->setText(TextoArredondado(m.EPYD * 1000, 2));
}

// Joins campos_' project fields with GridAp and its place in DadosProjeto.
MapaProjeto TForm4::Mapa() const { return MapaDe(campos_, &kodravin::DadosProjeto::GridAp, GridAp); }

kodravin::TextosAcoAtivo TForm4::Textos() const { return TextosDe(campos_); }

void TForm4::DesenhoAAtiva()
{
    GraficoSecao* grafico = &grafico_;
    // The tendon bubbles are set from GridAp's current rows on each call.
    grafico->DefineBolhas(grafico->AsAtiva(), BolhasGrade(GridAp));
}

void TForm4::MostraGirados(const kodravin::DadosProjeto& girado, const std::vector<std::string>& itens)
{
    PreencheGrade(Mapa(), girado);
    // The entry edits take the last turned row, read against the list items from before the turn.
    MostraUltimoItem(grupo_, girado.GridAp, itens);
    DesenhoAAtiva();
}

void TForm4::EscreveEscolhas(kodravin::EscolhasProjeto& escolhas) const { EscreveEscolhasDe(campos_, escolhas); }

void TForm4::MostraProjeto(const kodravin::DadosProjeto& dados)
{
    const MapaProjeto mapa = Mapa();
    // The grid is filled and drawn before the steel texts are written; nothing is derived here.
    PreencheGrade(mapa, dados);
    DesenhoAAtiva();
    EscreveCampos(mapa, dados);
}

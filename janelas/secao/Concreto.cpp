/*
 * Runs the concrete window: it builds the edits, radios and law drawings, reads the typed texts
 * and choices into the engine's concrete input, and derives the design values shown in the
 * disabled edits. campos_ ties each edit to its text in TextosConcreto and to its place in the
 * project data or the choices, and the derivation, the project map and EscreveEscolhas are all
 * read off that table. Every derivation runs inside a TextosAceitos attempt, and only a successful
 * or partly accepted one calls Aceita. MateriaisAlterados, ConcretoDerivado and LeisAlteradas tell
 * the rest of the program which kind of change took place.
 */
#include "Concreto.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/Simbolos.h"
#include "DesenhoLei.h"
#include "motor/Biblioteca.h"
#include "motor/EntradaTextos.h"
#include "motor/Materiais.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Radios share one height of 24 pixels; the group box they are placed in makes them exclusive with
// their siblings.
QRadioButton* CriaRadio(QWidget* pai, const char* nome, const char* texto, int x, int y, int largura)
{
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    r->setGeometry(x, y, largura, 24);
    return r;
}

// Enables or disables a labelled edit together with its caption.
void Habilita(QLineEdit* edit, bool habilita)
{
    edit->setEnabled(habilita);
    RotuloDe(edit)->setEnabled(habilita);
}

} // namespace

// Builds the four group boxes with their default texts, then the field table, then sets the
// enabled state and the visible drawings before any signal is connected, so building the window
// emits nothing.
TForm5::TForm5() : Janela("Form5", "Propriedades do Concreto")
{
    DefineTamanho(780, 490);

    chkNBR6118 = new QCheckBox(" Considerar Propriedades de acordo com a ABNT NBR 6118:2014", this);
    chkNBR6118->setObjectName("chkNBR6118");
    chkNBR6118->setGeometry(12, 6, 500, 26);
    chkNBR6118->setChecked(true);

    auto* compressao = new QGroupBox(" Compressão ", this);
    compressao->setObjectName("GroupBox1");
    compressao->setGeometry(8, 36, 380, 300);
    txtFck = CriaEditRotulado(compressao, "txtFck", "fck (MPa)", "35", 10, 24, 80, 80);
    txtFcd = CriaEditRotulado(compressao, "txtFcd", "fcd (MPa)", "25", 10, 56, 80, 80);
    txtFcd->setEnabled(false);
    rbtP = CriaRadio(compressao, "rbtP", "Parábola Única", 200, 22, 170);
    rbtPD = CriaRadio(compressao, "rbtPD", "Parábola Dupla", 200, 46, 170);
    rbtPR = CriaRadio(compressao, "rbtPR", "Parábola Retângulo", 200, 70, 170);
    rbtEC2 = CriaRadio(compressao, "rbtEC2", "Eurocódigo 2", 200, 94, 170);
    rbtP->setChecked(true);
    txtEmax = CriaEditRotulado(compressao, "txtEmax", "  máx (‰)", "2", 10, 88, 80, 80);
    lblEpson1 = SimboloSobreBrancos(RotuloDe(txtEmax), "lblEpson1", "ε");
    txtEu = CriaEditRotulado(compressao, "txtEu", "  ult (‰)", "3.5", 10, 120, 80, 80);
    lblEpson2 = SimboloSobreBrancos(RotuloDe(txtEu), "lblEpson2", "ε");
    // The four compression drawings are stacked in this one rectangle; rbtCompClick shows only the
    // one for the chosen law. The tension drawings are stacked the same way below.
    const QRect lugarCompressao(10, 178, 360, 112);
    ImgParabola = new DesenhoLei(DesenhoLei::Tipo::Parabola, "ImgParabola", compressao);
    ImgParabolaD = new DesenhoLei(DesenhoLei::Tipo::ParabolaDupla, "ImgParabolaD", compressao);
    ImgParabolaRetangulo = new DesenhoLei(DesenhoLei::Tipo::ParabolaRetangulo, "ImgParabolaRetangulo", compressao);
    ImgEC2 = new DesenhoLei(DesenhoLei::Tipo::Eurocodigo2, "ImgEC2", compressao);
    for (DesenhoLei* d : {ImgParabola, ImgParabolaD, ImgParabolaRetangulo, ImgEC2}) d->setGeometry(lugarCompressao);

    auto* tracao = new QGroupBox(" Tração ", this);
    tracao->setObjectName("GroupBox2");
    tracao->setGeometry(394, 36, 378, 300);
    txtFctm = CriaEditRotulado(tracao, "txtFctm", "fctm (MPa)", "3.21", 10, 24, 80, 80);
    txtFctd = CriaEditRotulado(tracao, "txtFctd", "fctd (MPa)", "1.60", 10, 56, 80, 80);
    txtFctd->setEnabled(false);
    rbtLin = CriaRadio(tracao, "rbtLin", "Linear", 200, 22, 170);
    rbtExp = CriaRadio(tracao, "rbtExp", "Potencial", 200, 46, 170);
    rbtEPlastico = CriaRadio(tracao, "rbtEPlastico", "Elasto-Plástico", 200, 70, 170);
    rbtLin->setChecked(true);
    txtEyt = CriaEditRotulado(tracao, "txtEyt", "  yt (‰)", "0.048", 10, 88, 80, 80);
    txtEyt->setEnabled(false);
    SimboloSobreBrancos(RotuloDe(txtEyt), "lblEpson3", "ε");
    txtEut = CriaEditRotulado(tracao, "txtEut", "  ut (‰)", "2.07", 10, 120, 80, 80);
    SimboloSobreBrancos(RotuloDe(txtEut), "lblEpson4", "ε");
    chkConcT = new QCheckBox(" Considerar concreto tracionado", tracao);
    chkConcT->setObjectName("chkConcT");
    chkConcT->setGeometry(10, 150, 300, 24);
    chkConcT->setChecked(true);
    ImgTrLinear = new DesenhoLei(DesenhoLei::Tipo::TracaoLinear, "ImgTrLinear", tracao);
    ImgTrExp = new DesenhoLei(DesenhoLei::Tipo::TracaoPotencial, "ImgTrExp", tracao);
    ImgTrEPlastico = new DesenhoLei(DesenhoLei::Tipo::TracaoElastoPlastica, "ImgTrEPlastico", tracao);
    for (DesenhoLei* d : {ImgTrLinear, ImgTrExp, ImgTrEPlastico}) d->setGeometry(10, 178, 358, 112);

    auto* modulo = new QGroupBox(" Módulo de Elasticidade ", this);
    modulo->setObjectName("GroupBox3");
    modulo->setGeometry(8, 342, 500, 140);
    txtEci = CriaEditRotulado(modulo, "txtEci", "Eci (MPa)", "33130.05", 10, 28, 80, 90);
    rbtBasalto = CriaRadio(modulo, "rbtBasalto", "basalto e diabásio", 200, 22, 170);
    rbtGranito = CriaRadio(modulo, "rbtGranito", "granito e gnaisse", 200, 46, 170);
    rbtCalcario = CriaRadio(modulo, "rbtCalcario", "calcário", 200, 70, 170);
    rbtArenito = CriaRadio(modulo, "rbtArenito", "arenito", 200, 94, 170);
    rbtBasalto->setChecked(true);
    txtEcs = CriaEditRotulado(modulo, "txtEcs", "Ecs (MPa)", "28160.54", 10, 72, 80, 90);

    auto* coeficientes = new QGroupBox(" Coeficientes ", this);
    coeficientes->setObjectName("GroupBox4");
    coeficientes->setGeometry(514, 342, 258, 140);
    txtGamac = CriaEditRotulado(coeficientes, "txtGamac", "  c", "1.4", 12, 26, 40, 80);
    SimboloSobreBrancos(RotuloDe(txtGamac), "lblGama", "γ");
    txtAlfa = CriaEditRotulado(coeficientes, "txtAlfa", "", "0.85", 12, 60, 40, 80);
    SimboloSobreBrancos(RotuloDe(txtAlfa), "lblAlfa", "α");
    txtBeta = CriaEditRotulado(coeficientes, "txtBeta", "", "0.37", 12, 94, 40, 80);
    SimboloSobreBrancos(RotuloDe(txtBeta), "lblBeta", "β");

    using D = kodravin::DadosProjeto;
    using E = kodravin::EscolhasProjeto;
    using T = kodravin::TextosConcreto;
    // The project's texts in the file's order, then the choices, then what the window shows.
    campos_ = {
        {txtFck, "fck (MPa)", &T::fck, &D::txtFck},
        {txtEmax, "εc2 (‰)", &T::emax, &D::txtEmax, Leitura::SemNorma},
        {txtEu, "εcu (‰)", &T::eu, &D::txtEu, Leitura::SemNorma},
        {txtEut, "εut (‰)", &T::eut, &D::txtEut},
        {txtGamac, "γc", &T::gamac, &D::txtGamac},
        {txtAlfa, "α", &T::alfa, &D::txtAlfa},
        {txtBeta, "β", &T::beta, &E::beta},
        {txtEci, "Eci (MPa)", &T::eci, &E::eci, Leitura::SemNorma},
        {txtEcs, "Ecs (MPa)", &T::ecs, &E::ecs, Leitura::SemNorma},
        {txtFctm, "fctm (MPa)", &T::fctm, &E::fctm, Leitura::SemNorma},
        {txtFcd},
        {txtFctd},
        {txtEyt},
    };

    // The window starts with the standard on, so the edits marked SemNorma (εc2, εcu, Eci, Ecs,
    // fctm) and the ε symbols on their captions start disabled; chkNBR6118Click switches them the
    // other way.
    for (QLineEdit* e : EditsSemNorma(campos_)) Habilita(e, false);
    lblEpson1->setEnabled(false);
    lblEpson2->setEnabled(false);
    // Storing the current laws first makes the two calls below see no change, so they set the
    // drawings and β without emitting LeisAlteradas.
    compressao_ = Compressao();
    tracao_ = Tracao();
    rbtCompClick();
    rbtTrClick();

    connect(chkNBR6118, &QCheckBox::toggled, this, Protegido([this] { chkNBR6118Click(); }));
    // Opcoes reads this box, so toggling it derives again like leaving an fck edit does.
    connect(chkConcT, &QCheckBox::toggled, this, Protegido([this] { txtFckEnter(); }));
    for (QLineEdit* e : {txtFck, txtEmax, txtFctm, txtEut, txtEci, txtEcs})
        connect(e, &QLineEdit::editingFinished, this, Protegido([this] { txtFckEnter(); }));
    for (QRadioButton* r : {rbtP, rbtPD, rbtPR, rbtEC2})
        connect(r, &QRadioButton::toggled, this, Protegido([this] { rbtCompClick(); }));
    for (QRadioButton* r : {rbtLin, rbtExp, rbtEPlastico})
        connect(r, &QRadioButton::toggled, this, Protegido([this] { rbtTrClick(); }));
    // A switch toggles two buttons; the moduli are computed once, for the one switched on.
    for (QRadioButton* r : {rbtBasalto, rbtGranito, rbtCalcario, rbtArenito})
        connect(r, &QRadioButton::toggled, this, Protegido([this](bool ligado) {
                    if (ligado) rbtAgregado();
                }));
    // Tells the accepted-texts record which edits the derivation reads, so each attempt covers
    // exactly those.
    aceitos_.Define(EditsLidos(campos_));
}

kodravin::Agregado TForm5::AgregadoEscolhido() const
{
    using kodravin::Agregado;
    // The checks run in order and the first checked button wins; Nenhum is returned only when no
    // aggregate button is checked.
    return rbtBasalto->isChecked()    ? Agregado::Basalto
           : rbtGranito->isChecked()  ? Agregado::Granito
           : rbtCalcario->isChecked() ? Agregado::Calcario
           : rbtArenito->isChecked()  ? Agregado::Arenito
                                      : Agregado::Nenhum;
}

double TForm5::FatorAgregadoEscolhido() const { return kodravin::FatorAgregado(AgregadoEscolhido()); }

MapaProjeto TForm5::Mapa() const { return MapaDe(campos_); }

kodravin::TextosConcreto TForm5::Textos() const { return TextosDe(campos_); }

kodravin::LeiCompressao TForm5::Compressao() const
{
    using kodravin::LeiCompressao;
    return rbtPD->isChecked()    ? LeiCompressao::ParabolaDupla
           : rbtPR->isChecked()  ? LeiCompressao::ParabolaRetangulo
           : rbtEC2->isChecked() ? LeiCompressao::Eurocodigo2
                                 : LeiCompressao::ParabolaUnica;
}

kodravin::LeiTracao TForm5::Tracao() const
{
    using kodravin::LeiTracao;
    return rbtExp->isChecked()         ? LeiTracao::Potencial
           : rbtEPlastico->isChecked() ? LeiTracao::ElastoPlastico
                                       : LeiTracao::Linear;
}

kodravin::OpcoesConcreto TForm5::Opcoes() const
{
    kodravin::OpcoesConcreto o;
    o.compressao = Compressao();
    o.tracao = chkConcT->isChecked();
    o.nbr = chkNBR6118->isChecked();
    o.agregado = AgregadoEscolhido();
    return o;
}

// Espera counts as false here, so a valid εc2 with an εcu that does not yet fit it reports that
// nothing was derived.
bool TForm5::DerivaConcreto() { return Deriva(false, {}) == Derivacao::Feita; }

void TForm5::txtFckEnter() { DerivaConcreto(); }

bool TForm5::ConfereComPares(const std::string& consequencia)
{
    // With pares set, a bad εc2/εcu pair is refused here, and Espera from a reentrant call still
    // counts as passing.
    return Deriva(true, consequencia) != Derivacao::Recusada;
}

Derivacao TForm5::Deriva(bool pares, const std::string& consequencia)
{
    // The warning box takes the focus from the edit, which would finish it a second time.
    if (derivando_) return Derivacao::Espera;
    // The guard resets derivando_ on every way out, including the ErroDoCampo thrown below.
    const Guarda guarda(derivando_);
    TextosAceitos::Tentativa tentativa(aceitos_);
    std::optional<kodravin::EntradaConcreto> entrada;
    try {
        entrada = kodravin::EntradaConcretoDeTextos(Textos(), Opcoes());
    } catch (const kodravin::ErroConversao& erro) {
        // A text that does not parse is reported with the field's name; which names are offered
        // depends on whether the standard is on.
        throw ErroDoCampo(CamposNomeados(campos_, chkNBR6118->isChecked()), erro);
    }
    // An empty result means a required text is blank; RecusaFalta is given the list of blanks, and
    // the attempt is left unaccepted.
    if (!entrada) return RecusaFalta(kodravin::Faltam(Textos(), kodravin::EXIGIDOS_CONCRETO), consequencia);
    const kodravin::EntradaConcreto& e = *entrada;
    // Range errors refuse the derivation whatever pares says; derivados_ and the texts on show
    // stay as they were.
    if (const std::string erro = kodravin::VerificaFaixasConcreto(e); !erro.empty()) {
        Atencao(QString::fromStdString(erro + consequencia));
        return Derivacao::Recusada;
    }
    if (const std::string erro = kodravin::VerificaParConcreto(e); !erro.empty()) {
        // Each strain lies in its range: the texts stay, so that the other one
        // can follow; the laws wait for both.
        kodravin::PropriedadesMateriais mostrado = derivados_;
        kodravin::AtribuiConcreto(e, mostrado);
        MostraDerivados(mostrado);
        tentativa.Aceita();
        if (!pares) return Derivacao::Espera;
        Atencao(QString::fromStdString(erro + consequencia));
        return Derivacao::Recusada;
    }
    // Only a full derivation replaces derivados_ and is counted; rbtAgregado and Preparado change
    // the values without counting.
    kodravin::DerivaConcreto(e, derivados_);
    ++derivacoes_;
    Derivado(tentativa);
    emit MateriaisAlterados();
    return Derivacao::Feita;
}

// When the preparation did not derive, derivados_ is left alone and the attempt is not accepted,
// but MateriaisAlterados is still sent, because the section on view may no longer match these
// texts.
void TForm5::Preparado(bool derivado, const kodravin::PropriedadesMateriais& preparados)
{
    TextosAceitos::Tentativa tentativa(aceitos_);
    if (derivado) {
        derivados_ = preparados;
        Derivado(tentativa);
    }
    emit MateriaisAlterados();
}

// The derived values shown, the signal sent, the texts taken.
void TForm5::Derivado(TextosAceitos::Tentativa& tentativa)
{
    MostraDerivados(derivados_);
    emit ConcretoDerivado();
    tentativa.Aceita();
}

// Stored stresses are shown multiplied by 10 and strains by 1000 as ‰. Compression strains are
// stored negative, so an EMAX of -0.002 shows as 2. With the standard off, the five values the
// user types stay untouched and only fcd, fctd and εyt are rewritten.
void TForm5::MostraDerivados(const kodravin::PropriedadesMateriais& m)
{
    if (chkNBR6118->isChecked()) {
        txtEci->setText(TextoArredondado(m.ECI * 10, 2));
        txtEcs->setText(TextoArredondado(m.ECS * 10, 2));
        txtEmax->setText(TextoArredondado(-m.EMAX * 1000, 2));
        txtEu->setText(TextoArredondado(-m.EU * 1000, 2));
        // The user's own fctm stays as typed; only the standard's value is shown rounded.
        txtFctm->setText(TextoArredondado(m.FCTM * 10, 2));
    }
    txtFcd->setText(TextoArredondado(m.FCD * 10, 2));
    txtFctd->setText(TextoArredondado(m.FCTD * 10, 2));
    txtEyt->setText(TextoArredondado(m.EYT * 1000, 3));
}

// Recomputes only Eci and Ecs for the new aggregate, straight into derivados_, without the full
// derivation. It emits MateriaisAlterados but not ConcretoDerivado, and an fck that fails
// VerificaFck leaves both moduli as they were.
void TForm5::rbtAgregado()
{
    // The fck edit is read as it stands, even if it has not been derived yet.
    const double fck = NumeroDoCampo(txtFck, kodravin::VERIFICAFORMATO);
    if (const std::string erro = kodravin::VerificaFck(fck); !erro.empty()) {
        Atencao(QString::fromStdString(erro));
        return;
    }
    const kodravin::ModulosConcreto modulos = kodravin::ModulosNBR(fck, FatorAgregadoEscolhido());
    kodravin::PropriedadesMateriais& m = derivados_;
    m.ECI = modulos.ECI;
    m.ECS = modulos.ECS;
    txtEci->setText(TextoArredondado(m.ECI * 10, 2));
    txtEcs->setText(TextoArredondado(m.ECS * 10, 2));
    emit MateriaisAlterados();
}

void TForm5::chkNBR6118Click()
{
    // The aggregate only matters under the standard, so its radios follow the box, while the
    // hand-typed edits do the opposite. Turning the standard on derives at once so that its values
    // replace the typed ones; turning it off keeps the values on show.
    const bool nbr = chkNBR6118->isChecked();
    for (QRadioButton* r : {rbtBasalto, rbtGranito, rbtCalcario, rbtArenito}) r->setEnabled(nbr);
    for (QLineEdit* e : EditsSemNorma(campos_)) Habilita(e, !nbr);
    lblEpson1->setEnabled(!nbr);
    lblEpson2->setEnabled(!nbr);
    if (nbr) DerivaConcreto();
}

void TForm5::rbtCompClick()
{
    using kodravin::LeiCompressao;
    const LeiCompressao lei = Compressao();
    // A switch fires toggled on both the old and the new radio; comparing with the stored law lets
    // only the call that sees a new law emit LeisAlteradas.
    const bool outra = compressao_ != lei;
    compressao_ = lei;
    ImgParabola->setVisible(lei == LeiCompressao::ParabolaUnica);
    ImgParabolaD->setVisible(lei == LeiCompressao::ParabolaDupla);
    ImgParabolaRetangulo->setVisible(lei == LeiCompressao::ParabolaRetangulo);
    ImgEC2->setVisible(lei == LeiCompressao::Eurocodigo2);
    // β appears for the double parabola and for Eurocode 2 but can be typed only for the double
    // parabola; Eurocode 2 writes its fixed 0.4 into the disabled edit.
    const bool beta = lei == LeiCompressao::ParabolaDupla || lei == LeiCompressao::Eurocodigo2;
    if (lei == LeiCompressao::Eurocodigo2) txtBeta->setText(TextoGeral(0.4));
    txtBeta->setEnabled(lei == LeiCompressao::ParabolaDupla);
    for (QWidget* w : std::initializer_list<QWidget*>{txtBeta, RotuloDe(txtBeta), findChild<QLabel*>("lblBeta")})
        w->setVisible(beta);
    if (outra) emit LeisAlteradas();
}

void TForm5::rbtTrClick()
{
    using kodravin::LeiTracao;
    const LeiTracao lei = Tracao();
    // The same once-per-switch comparison as in rbtCompClick, with the stored tension law.
    const bool outra = tracao_ != lei;
    tracao_ = lei;
    ImgTrLinear->setVisible(lei == LeiTracao::Linear);
    ImgTrExp->setVisible(lei == LeiTracao::Potencial);
    ImgTrEPlastico->setVisible(lei == LeiTracao::ElastoPlastico);
    if (outra) emit LeisAlteradas();
}

void TForm5::EscreveEscolhas(kodravin::EscolhasProjeto& escolhas) const
{
    // Writes the options and the tension law first, then the rows whose project member lives in
    // EscolhasProjeto (β, Eci, Ecs, fctm).
    escolhas.concreto = Opcoes();
    escolhas.tracao = Tracao();
    EscreveEscolhasDe(campos_, escolhas);
}

// Only the texts are written; nothing is derived until DerivaConcreto runs.
void TForm5::MostraProjeto(const kodravin::DadosProjeto& dados) { EscreveCampos(Mapa(), dados); }

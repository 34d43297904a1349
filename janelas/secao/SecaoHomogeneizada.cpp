#include "SecaoHomogeneizada.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "motor/Biblioteca.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Every result row is a label 250 wide beside an edit 120 wide, with rows 34 pixels apart.
constexpr int LARGURA_ROTULO = 250;
constexpr int LARGURA_EDIT = 120;
constexpr int PASSO = 34;

// The two blanks after cm leave room for the small exponent that Expoente draws.
const char* const ROTULO_IX = "Momento de Inércia em X (cm  ): ";
const char* const ROTULO_IY = "Momento de Inércia em Y (cm  ): ";
const char* const ROTULO_IXY = "Produto de Inércia (cm  ):";

// Results read as red text on the window, not as entry fields.
QLineEdit* Resultado(QWidget* pai, const QString& nome, const QString& rotulo, int linha)
{
    // Row i sits at 30 + 34·i inside its group, so row 3 is at 132.
    QLineEdit* edit = CriaEditRotulado(pai, nome, rotulo, "", 12, 30 + linha * PASSO, LARGURA_ROTULO, LARGURA_EDIT);
    edit->setFrame(false);
    QPalette cores = edit->palette();
    cores.setColor(QPalette::Base, Qt::transparent);
    cores.setColor(QPalette::Text, Qt::red);
    edit->setPalette(cores);
    return edit;
}

// The exponent of cm⁴: a small "4" over the two blanks of "(cm  )".
void Expoente(QLineEdit* edit, const QString& nome)
{
    QLabel* rotulo = RotuloDe(edit);
    const QString texto = rotulo->text();
    // The text up to and including "cm"; its width sets the exponent's left edge.
    const QString antes = texto.left(texto.indexOf("cm  )") + 2);
    const QFontMetrics medida(rotulo->font());
    QFont pequena = rotulo->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.7);
    auto* quatro = new QLabel("4", rotulo->parentWidget());
    quatro->setObjectName(nome);
    quatro->setFont(pequena);
    // Centred vertically on the label, then lifted 2 pixels so it reads as a superscript.
    const int topo = rotulo->y() + (rotulo->height() - medida.height()) / 2 - 2;
    // Exactly as wide as the two blanks it covers.
    quatro->setGeometry(rotulo->x() + medida.horizontalAdvance(antes) + 1, topo, medida.horizontalAdvance("  "),
                        QFontMetrics(pequena).height());
}

void Escreve(QLineEdit* edit, double valor)
{
    edit->setText(QString::fromStdString(kodravin::FormatoGeral(kodravin::Arredonda(valor, 2))));
}

} // namespace

TForm6::TForm6(const kodravin::EstadoAnalise& e) : Janela("Form6", "Propriedades da Seção Homogeneizada"), estado(e)
{
    // Each column is 394 pixels wide (250 label, 120 edit, 24 margins), so the window is 2·394 +
    // 36 = 824 wide.
    const int largura = LARGURA_ROTULO + LARGURA_EDIT + 24;
    DefineTamanho(2 * largura + 36, 440);

    GroupBox2 = new QGroupBox(" Relação entre Módulos ", this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(12, 8, 2 * largura + 12, 76);
    rbtAlfa = new QRadioButton(GroupBox2);
    rbtAlfa->setObjectName("rbtAlfa");
    rbtAlfa->setGeometry(16, 34, 22, 22);
    // The ratio of the moduli is the choice a new window starts with.
    rbtAlfa->setChecked(true);
    // The radio of the moduli has no caption: the two ratio labels beside it are its text.
    lblAlfas = CriaRotulo(GroupBox2, "lblAlfas", "alfas = 6,34", 42, 24, 160, 20);
    lblAlfap = CriaRotulo(GroupBox2, "lblAlfap", "alfap = 6,04", 42, 46, 160, 20);
    rbtAlfa10 = new QRadioButton("alfa = 10", GroupBox2);
    rbtAlfa10->setObjectName("rbtAlfa10");
    rbtAlfa10->setGeometry(260, 34, 140, 22);
    rbtAlfa15 = new QRadioButton("alfa = 15", GroupBox2);
    rbtAlfa15->setObjectName("rbtAlfa15");
    rbtAlfa15->setGeometry(460, 34, 140, 22);

    auto grupo = [&](const char* nome, const char* titulo, int x) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(nome);
        // Tall enough for eight rows: 8·34 + 40 = 312.
        g->setGeometry(x, 96, largura, 8 * PASSO + 40);
        return g;
    };
    GBProcedimentos10 = grupo("GBProcedimentos10", " Estádio I ", 12);
    GBProcedimentos11 = grupo("GBProcedimentos11", " Estádio II ", 24 + largura);

    struct Linha {
        QLineEdit** edit;
        const char* nome;
        const char* rotulo;
    };
    // The stage suffix keeps the object names apart, as in txtAhI and txtAhII.
    const QString sufixos[] = {"I", "II"};
    QGroupBox* grupos[] = {GBProcedimentos10, GBProcedimentos11};
    const Linha linhas[2][8] = {
        {{&txtAhI, "txtAh", "Área (cm²): "},
         {&txtXcgI, "txtXcg", "Xcg (cm): "},
         {&txtYcgI, "txtYcg", "Ycg (cm): "},
         {&txtIxI, "txtIx", ROTULO_IX},
         {&txtIyI, "txtIy", ROTULO_IY},
         {&txtIxyI, "txtIxy", ROTULO_IXY},
         {&txtAnguloI, "txtAngulo", "Inclinação do Eixo P. Inércia (º):"},
         {&txtAnguloLNI, "txtAnguloLN", "Inclinação da LN (º):"}},
        {{&txtAhII, "txtAh", "Área (cm²): "},
         {&txtXcgII, "txtXcg", "Xcg (cm): "},
         {&txtYcgII, "txtYcg", "Ycg (cm): "},
         {&txtIxII, "txtIx", ROTULO_IX},
         {&txtIyII, "txtIy", ROTULO_IY},
         {&txtIxyII, "txtIxy", ROTULO_IXY},
         {&txtAnguloII, "txtAngulo", "Inclinação do Eixo P. Inércia (º):"},
         {&txtAnguloLNII, "txtAnguloLN", "Inclinação da LN (º):"}},
    };
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 8; ++i)
            *linhas[e][i].edit = Resultado(grupos[e], linhas[e][i].nome + sufixos[e], linhas[e][i].rotulo, i);

    // The six exponents are named Label7 to Label12, in the order of this list.
    int n = 7;
    for (QLineEdit* edit : {txtIxI, txtIyI, txtIxyI, txtIxII, txtIyII, txtIxyII})
        Expoente(edit, QString("Label%1").arg(n++));

    for (QRadioButton* r : {rbtAlfa, rbtAlfa10, rbtAlfa15})
        // Both the radio switched off and the one switched on report the change;
        // one computation per choice is enough.
        connect(r, &QRadioButton::toggled, this, Protegido([this](bool ligado) {
                    if (ligado) rbtAlfaChange();
                }));
}

kodravin::RelacaoModulos TForm6::Relacao() const
{
    // When neither fixed ratio is checked, the ratio of the moduli is used.
    if (rbtAlfa10->isChecked()) return kodravin::RelacaoModulos::Alfa10;
    if (rbtAlfa15->isChecked()) return kodravin::RelacaoModulos::Alfa15;
    return kodravin::RelacaoModulos::Modulos;
}

void TForm6::Inicio()
{
    // Recorded before computing, so ConfereDados compares against the data these values come from
    // even if a stage throws.
    calculados_ = DadosDe(estado);
    ExecutaProtegido([this] {
        EstadioI();
        EstadioII();
    });
}

void TForm6::rbtAlfaChange()
{
    // A new choice of ratio recomputes from the current state and records that state again.
    calculados_ = DadosDe(estado);
    EstadioI();
    EstadioII();
}

bool TForm6::Dados::operator==(const Dados& o) const
{
    const kodravin::ModeloSecao& a = modelo;
    const kodravin::ModeloSecao& b = o.modelo;
    // The chosen ratio is not compared; only the polygon, the steel items and their counts, the
    // three moduli and the tolerance are.
    return a.SECAOT == b.SECAOT && a.NSEC == b.NSEC && a.PASSIVA == b.PASSIVA && a.NPASSIVA == b.NPASSIVA &&
           a.ATIVA == b.ATIVA && a.NATIVA == b.NATIVA && ES == o.ES && EP == o.EP && ECS == o.ECS &&
           TOLERANCIA == o.TOLERANCIA;
}

TForm6::Dados TForm6::DadosDe(const kodravin::EstadoAnalise& e)
{
    const kodravin::PropriedadesMateriais& m = e.materiais;
    return {e.modelo, m.ES, m.EP, m.ECS, e.parametros.TOLERANCIA};
}

void TForm6::ConfereDados(const kodravin::EstadoAnalise& atual)
{
    // A hidden window is left alone; only a visible one whose data differ is closed.
    if (isVisible() && !(DadosDe(atual) == calculados_)) Fecha();
}

void TForm6::EstadioI()
{
    // The engine writes into the copy, so estado stays as the preparation left it.
    kodravin::EstadoAnalise calculo = estado;
    kodravin::EstadioI(calculo, Relacao());
    // Kept as well as shown, for MostradoI.
    const kodravin::PropriedadesEstadioI& e = estadioI_ = calculo.estadioI;
    Escreve(txtAhI, e.AHI);
    Escreve(txtXcgI, e.XCGI);
    Escreve(txtYcgI, e.YCGI);
    Escreve(txtIxI, e.IXI);
    Escreve(txtIyI, e.IYI);
    Escreve(txtIxyI, e.IXYI);
    Escreve(txtAnguloI, e.ANGI);
    Escreve(txtAnguloLNI, e.ANGLNI);
}

void TForm6::EstadioII()
{
    kodravin::EstadoAnalise calculo = estado;
    // Besides the properties, the engine reports whether stage II reached equilibrium, with a
    // title and a message to show when it did not.
    const kodravin::ResultadoEstadioII r = kodravin::EstadioII(calculo, Relacao());
    const kodravin::PropriedadesEstadioII& e = estadioII_ = calculo.estadioII;
    Escreve(txtAhII, e.AHII);
    Escreve(txtXcgII, e.XCGII);
    Escreve(txtYcgII, e.YCGII);
    Escreve(txtIxII, e.IXII);
    Escreve(txtIyII, e.IYII);
    Escreve(txtIxyII, e.IXYII);
    Escreve(txtAnguloII, e.ANGII);
    Escreve(txtAnguloLNII, e.ANGLNII);
    // The values of the last step stay shown behind the warning.
    if (!r.equilibrio) Mensagens::MostraAviso(QString::fromStdString(r.titulo), QString::fromStdString(r.mensagem));
}

void TForm6::EscreveRelacaoPassiva(double es, double ecs) { EscreveRelacaoModular(lblAlfas, "alfas = ", es, ecs); }

void TForm6::EscreveRelacaoAtiva(double ep, double ecs) { EscreveRelacaoModular(lblAlfap, "alfap = ", ep, ecs); }

// Writes the prefix followed by modulo/ecs rounded to two places; 200000 over 25000 gives 8.
void TForm6::EscreveRelacaoModular(QLabel* rotulo, const QString& prefixo, double modulo, double ecs)
{
    // Before the concrete has been derived there is no ratio to show.
    rotulo->setText(prefixo + (ecs > 0 ? TextoArredondado(modulo / ecs, 2) : QString("-")));
}

void TForm6::LimpaResultados()
{
    // Clears all sixteen results of both stages; the ratio labels are kept.
    for (QLineEdit* edit : {txtAhI, txtIxI, txtIyI, txtIxyI, txtXcgI, txtYcgI, txtAnguloI, txtAnguloLNI, txtAhII,
                            txtIxII, txtIyII, txtIxyII, txtXcgII, txtYcgII, txtAnguloII, txtAnguloLNII})
        edit->clear();
}

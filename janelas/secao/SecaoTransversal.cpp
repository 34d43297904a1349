/*
 * Builds the cross-section window: a grid of polygon points fed by two edits, and a column of
 * read-only gross properties. Each insertion or removal checks again whether there are enough
 * points to enable the calculation, then redraws the polygon in the shared chart on a square
 * extent. Calculating reads the grid into secao_, closing an open polygon in the grid first, then
 * runs the gross geometry and shows its rounded results. Preparations and turned projects reach
 * the same grid and results through SecaoPreparada and MostraGirada.
 */
#include "SecaoTransversal.h"

#include "comum/Avisos.h"
#include "comum/Controles.h"
#include "comum/GradeEntrada.h"
#include "comum/GraficoSecao.h"
#include "comum/Simbolos.h"
#include "motor/Biblioteca.h"
#include "motor/EntradaTextos.h"
#include "motor/GeometriaBruta.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

const QStringList TITULOS = {"  X (cm)", "  Y (cm)"};

struct Faixa {
    double min, max;
};

// The square extent: the wider axis a spans the polygon, the narrower b is
// widened on both sides to the same width; bounds of zero width stay as they were.
void Quadra(Faixa a, Faixa b, double& a0, double& a1, double& b0, double& b1)
{
    // A zero-width a (all points at one coordinate along it) keeps the chart's previous bounds.
    if (a.max != a.min) {
        a0 = a.min;
        a1 = a.max;
    }
    // Half the difference in width: a 0..100 and b 0..40 give m = 30, so b becomes -30..70, as
    // wide as a.
    const double m = ((a.max - a.min) - (b.max - b.min)) / 2;
    // The two sides are equal only when a has zero width, and then b, the narrower range, has none
    // either.
    if (b.max + m != b.min - m) {
        b0 = b.min - m;
        b1 = b.max + m;
    }
}

} // namespace

TForm2::TForm2(GraficoSecao& grafico) : Janela("Form2", "Seção Transversal"), grafico_(grafico)
{
    DefineTamanho(620, 400);

    auto* pontos = new QGroupBox(" Pontos da Seção ", this);
    pontos->setObjectName("GroupBox1");
    pontos->setGeometry(8, 8, 268, 384);
    GridSecao = CriaGradeEntrada(pontos, "GridSecao", TITULOS);
    GridSecao->setGeometry(10, 24, 248, 200);
    GridSecao->horizontalHeader()->setDefaultSectionSize(110);
    txtPontoX = CriaEditRotulado(pontos, "txtPontoX", "X", "0", 14, 234, 16, 90);
    txtPontoY = CriaEditRotulado(pontos, "txtPontoY", "Y", "0", 14, 266, 16, 90);
    btInserir = CriaBotao(pontos, "btInserir", "Inserir", 140, 234, 110, 26);
    btRemover = CriaBotao(pontos, "btRemover", "Remover", 140, 266, 110, 26);
    Memo1 = new QPlainTextEdit(pontos);
    Memo1->setObjectName("Memo1");
    Memo1->setPlainText("Obs.: Os pontos devem ser \ninseridos no sentido anti-horário!!!");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet("QPlainTextEdit { color: red; background: transparent; }");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setGeometry(10, 304, 248, 70);

    auto* bruta = new QGroupBox(" Seção Bruta ", this);
    bruta->setObjectName("GroupBox2");
    bruta->setGeometry(284, 8, 328, 384);
    btCalcularSecao = CriaBotao(bruta, "btCalcularSecao", "Calcular Seção", 12, 26, 304, 30);
    // Enabled only by VerificaSecao, once the grid holds enough points.
    btCalcularSecao->setEnabled(false);
    const struct {
        QLineEdit** edit;
        const char* nome;
        const char* rotulo;
    } resultados[] = {
        {&txtAb, "txtAb", "Área (cm²): "},
        {&txtXcgb, "txtXcgb", "Xcg (cm): "},
        {&txtYcgb, "txtYcgb", "Ycg (cm): "},
        {&txtIxb, "txtIxb", "Momento de Inércia em X (cm  ): "},
        {&txtIyb, "txtIyb", "Momento de Inércia em Y (cm  ): "},
        {&txtIxyb, "txtIxyb", "Produto de Inércia (cm  ):"},
        {&txtAngulob, "txtAngulob", "Inclinação do Eixo P. Inércia (º):"},
        {&txtAnguloLNb, "txtAnguloLNb", "Inclinação da LN (º):"},
    };
    int y = 70;
    int expoente = 1;
    for (const auto& r : resultados) {
        QLineEdit* e = CriaEditRotulado(bruta, r.nome, r.rotulo, "", 12, y, 214, 96);
        e->setReadOnly(true);
        e->setFrame(false);
        e->setStyleSheet("QLineEdit { color: red; background: transparent; }");
        const QString rotulo = r.rotulo;
        // Only the three inertia labels carry the "(cm  )" gap, so they get Label1 to Label3, each
        // "4" placed after the text through "(cm".
        if (rotulo.contains("(cm  )"))
            ExpoenteNoRotulo(RotuloDe(e), QString("Label%1").arg(expoente++), rotulo.left(rotulo.indexOf("(cm") + 3),
                             "4");
        *r.edit = e;
        y += 36;
    }
    // The point edits and the eight results, which Mapa pairs with the project's GridSecao.
    campos_ = {{txtPontoX}, {txtPontoY}};
    for (const auto& r : resultados) campos_.push_back({*r.edit});

    connect(btInserir, &QPushButton::clicked, this, Protegido([this] { btInserirClick(); }));
    connect(btRemover, &QPushButton::clicked, this, Protegido([this] { btRemoverClick(); }));
    connect(btCalcularSecao, &QPushButton::clicked, this, Protegido([this] { btCalcularSecaoClick(); }));
}

MapaProjeto TForm2::Mapa() const { return MapaDe(campos_, &kodravin::DadosProjeto::GridSecao, GridSecao); }

void TForm2::MostraProjeto(const kodravin::DadosProjeto& dados)
{
    PreencheGrade(Mapa(), dados);
    DesenhoSecao();
}

void TForm2::Inicio() { EscreveTitulos(GridSecao, TITULOS); }

void TForm2::btInserirClick()
{
    std::vector<std::string> faltam;
    // Every empty coordinate is named in a single warning.
    for (const QLineEdit* e : {txtPontoX, txtPontoY})
        if (!Preenchido(e)) faltam.push_back(NomeDoCampo(e).toStdString());
    if (!faltam.empty()) {
        Atencao(QString::fromStdString("   " + kodravin::FaltaValor(faltam) + ": o ponto não foi inserido.   "));
    } else {
        const double x = NumeroDoCampo(txtPontoX, NumeroQueVolta);
        const double y = NumeroDoCampo(txtPontoY, NumeroQueVolta);
        InsereItem(GridSecao, {TextoGeral(x), TextoGeral(y)});
    }
    // Runs whether or not a point was inserted.
    VerificaSecao();
    DesenhoSecao();
}

void TForm2::btRemoverClick()
{
    RemoveItem(GridSecao);
    VerificaSecao();
    DesenhoSecao();
}

void TForm2::VerificaSecao()
{
    // Row 1 holds the first point and row rowCount − 2 the last, so there are rowCount − 2 items
    // in all.
    const int ultimo = GridSecao->rowCount() - 2;
    const bool fechada = TextoCelula(GridSecao, 1, 0) == TextoCelula(GridSecao, ultimo, 0) &&
                         TextoCelula(GridSecao, 1, 1) == TextoCelula(GridSecao, ultimo, 1);
    // At least three points are needed: an open triangle has 5 rows and passes 4, while a closed
    // one repeats its first point, has 6 rows, and passes 5.
    const bool habilita = GridSecao->rowCount() > (fechada ? 5 : 4);
    btCalcularSecao->setEnabled(habilita);
    emit SecaoEditada(habilita);
}

void TForm2::btCalcularSecaoClick() { CalculaSecao(); }

bool TForm2::CalculaSecao()
{
    // A grid the reader refuses stops here, and no signal is sent.
    if (!LeituraSecao()) return false;
    // SecaoCalculada is sent before the geometry runs, so it goes out even when the points enclose
    // no area.
    emit SecaoCalculada();
    return GeometriaBrutaClick();
}

bool TForm2::LeituraSecao()
{
    kodravin::LeituraPoligono leitura = kodravin::LeituraSecao(TextosGrade(GridSecao));
    if (!leitura.erro.empty()) {
        Atencao(QString::fromStdString(leitura.erro));
        return false;
    }
    // An open polygon gets its first point repeated at the end of the grid.
    if (leitura.aberta) FechaPoligono();
    secao_.modelo.SECAOT = std::move(leitura.SECAOT);
    secao_.modelo.NSEC = leitura.NSEC;
    return true;
}

void TForm2::FechaPoligono()
{
    const int r = GridSecao->rowCount() - 1;
    // The new row is inserted before the final row, which stays after the items.
    GridSecao->insertRow(r);
    DefineCelula(GridSecao, r, 0, TextoCelula(GridSecao, 1, 0));
    DefineCelula(GridSecao, r, 1, TextoCelula(GridSecao, 1, 1));
    DesenhoSecao();
}

void TForm2::SecaoPreparada(const kodravin::GradeTextos& preparada, const kodravin::PropriedadesBrutas* brutas)
{
    // The polygon is redrawn only when MostraGrade reports that the grid changed; SecaoCalculada
    // is sent either way.
    if (MostraGrade(Mapa(), preparada)) DesenhoSecao();
    emit SecaoCalculada();
    // Without brutas, the results on view stay as they were.
    if (brutas) {
        secao_.brutas = *brutas;
        MostraBrutas();
    }
}

bool TForm2::GeometriaBrutaClick()
{
    if (kodravin::GeometriaBruta(secao_) != kodravin::ResultadoGeometria::Valida) {
        Atencao("   Os pontos da seção não delimitam uma área (pontos alinhados ou coincidentes)!   ");
        return false;
    }
    MostraBrutas();
    emit SecaoAlterada();
    return true;
}

void TForm2::MostraBrutas()
{
    const kodravin::PropriedadesBrutas& b = secao_.brutas;
    txtAb->setText(TextoArredondado(b.AB, 2));
    txtIxb->setText(TextoArredondado(b.IXB, 2));
    txtIyb->setText(TextoArredondado(b.IYB, 2));
    txtIxyb->setText(TextoArredondado(b.IXYB, 2));
    txtXcgb->setText(TextoArredondado(b.XCGB, 2));
    txtYcgb->setText(TextoArredondado(b.YCGB, 2));
    txtAngulob->setText(TextoArredondado(b.ANGB, 2));
    txtAnguloLNb->setText(TextoArredondado(b.ANGLNB, 2));
}

void TForm2::DesenhoSecao()
{
    GraficoSecao* grafico = &grafico_;
    const int itens = NumeroItens(GridSecao);
    std::vector<QPointF> pontos;
    // The bounds are seeded from the first point at i == 1, so the zero starting values never
    // widen the range.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 1; i <= itens; ++i) {
        const double x = kodravin::VERIFICAFORMATO(Celula(GridSecao, i, 0).toStdString());
        const double y = kodravin::VERIFICAFORMATO(Celula(GridSecao, i, 1).toStdString());
        pontos.emplace_back(x, y);
        if (i == 1) {
            xmin = xmax = x;
            ymin = ymax = y;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    grafico->DefinePoligono(pontos);
    // The polygon is set even when empty, which clears the drawing; the extent is then left
    // untouched.
    if (itens == 0) return;

    // A square extent around the polygon, so the section is not distorted; a
    // pair of bounds of zero width is left as it was.
    double x0 = grafico->XMin(), x1 = grafico->XMax(), y0 = grafico->YMin(), y1 = grafico->YMax();
    // x is passed as a when it is at least as wide as y, otherwise y is; a tie goes to x.
    if (xmax - xmin >= ymax - ymin)
        Quadra({xmin, xmax}, {ymin, ymax}, x0, x1, y0, y1);
    else
        Quadra({ymin, ymax}, {xmin, xmax}, y0, y1, x0, x1);
    grafico->DefineExtensao(x0, x1, y0, y1);
}

void TForm2::Limpa()
{
    EsvaziaGrade(GridSecao);
    for (QLineEdit* e : {txtAb, txtIxb, txtIyb, txtIxyb, txtXcgb, txtYcgb, txtAngulob, txtAnguloLNb}) e->clear();
}

bool TForm2::MostraGirada(const kodravin::DadosProjeto& girado, std::size_t vertices)
{
    PreencheGrade(Mapa(), girado);
    // With vertices > 0, the edits show that row of the turned grid.
    if (vertices > 0) {
        txtPontoX->setText(QString::fromStdString(girado.GridSecao[vertices][0]));
        txtPontoY->setText(QString::fromStdString(girado.GridSecao[vertices][1]));
    }
    VerificaSecao();
    DesenhoSecao();
    // The result is whether the reading succeeded; the geometry runs only after a successful
    // reading, and its own outcome is not returned.
    const bool valida = LeituraSecao();
    if (valida) GeometriaBrutaClick();
    return valida;
}

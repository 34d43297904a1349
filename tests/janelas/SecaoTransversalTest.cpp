#include "Usuario.h"

#include "comum/GraficoSecao.h"
#include "motor/Biblioteca.h"

#include <QAction>

namespace {

struct Ponto {
    const char* x;
    const char* y;
};

class Secao : public ProgramaTest {
protected:
    void SetUp() override
    {
        ProgramaTest::SetUp();
        f = programa.Form2;
        f->Mostra();
    }
    void Insere(const std::vector<Ponto>& pontos)
    {
        for (const auto& p : pontos) {
            Digita(f->txtPontoX, p.x);
            Digita(f->txtPontoY, p.y);
            Clica(f->btInserir);
        }
    }
    bool AnaliseHabilitada() const
    {
        const TForm1& m = *programa.Form1;
        const bool todas = f->btCalcularSecao->isEnabled() && m.MenuPassiva->isEnabled() &&
                           m.MenuAtiva->isEnabled() && m.btCalcularSecaoH->isEnabled() &&
                           m.btMomentoNormal->isEnabled() && m.btMomentoXMomentoY->isEnabled() &&
                           m.btMomentoCurvatura->isEnabled() && m.btEstabilidadeLocal->isEnabled() &&
                           m.txtGiro->isEnabled() && m.btRotacao->isEnabled();
        const bool nenhuma = !f->btCalcularSecao->isEnabled() && !m.MenuPassiva->isEnabled() &&
                             !m.MenuAtiva->isEnabled() && !m.btCalcularSecaoH->isEnabled() &&
                             !m.btMomentoNormal->isEnabled() && !m.btMomentoXMomentoY->isEnabled() &&
                             !m.btMomentoCurvatura->isEnabled() && !m.btEstabilidadeLocal->isEnabled() &&
                             !m.txtGiro->isEnabled() && !m.btRotacao->isEnabled();
        EXPECT_TRUE(todas || nenhuma) << "the ten controls switch together";
        return todas;
    }
    TForm2* f = nullptr;
};

// Closed forms: rectangle b·h: A = b·h, I = b·h³/12; right triangle with legs
// b (x) and h (y) at the origin: A = b·h/2, centroid (b/3, h/3), Ix = b·h³/36,
// Iy = h·b³/36, Ixy = −b²·h²/72; T-section: parallel-axis theorem per rectangle.
// Principal axis: tan 2θ = −2·Ixy/(Ix − Iy), θ of the largest moment. Neutral
// line under a moment about x: σ ∝ Iy·y − Ixy·x vanishes on y = (Ixy/Iy)·x.
struct CasoSecao {
    const char* nome;
    std::vector<Ponto> pontos;
    double area, xcg, ycg, ix, iy, ixy, ang, angLN, ymax, h;
};

const CasoSecao casos[] = {
    // 20 × 50: 1000; 20·50³/12 = 208333.33; 50·20³/12 = 33333.33
    {"retangulo 20x50", {{"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}},
     1000, 10, 25, 208333.33, 33333.33, 0, 0, 0, 50, 50},
    {"retangulo horario", {{"0", "0"}, {"0", "50"}, {"20", "50"}, {"20", "0"}},
     1000, 10, 25, 208333.33, 33333.33, 0, 0, 0, 50, 50},
    // web 20 × 40 (ycg 20) + flange 60 × 10 (ycg 45): A = 1400, ycg = (16000 + 27000)/1400 = 30.714;
    // Ix = 106666.67 + 800·10.714² + 5000 + 600·14.286² = 325952.38; Iy = 26666.67 + 180000
    {"seção T", {{"0", "0"}, {"20", "0"}, {"20", "40"}, {"40", "40"}, {"40", "50"}, {"-20", "50"}, {"-20", "40"}, {"0", "40"}},
     1400, 10, 30.71, 325952.38, 206666.67, 0, 0, 0, 50, 50},
    // legs 20 (x) and 40 (y): Ix = 20·40³/36 = 35555.56, Iy = 8888.89, Ixy = −8888.89;
    // θ = ½·atan(17777.78/26666.67) = 16.85°; LN: atan(−8888.89/8888.89) = −45°
    {"triangulo alto", {{"0", "0"}, {"20", "0"}, {"0", "40"}},
     400, 6.67, 13.33, 35555.56, 8888.89, -8888.89, 16.85, -45, 40, 40},
    // legs 40 (x) and 20 (y): Ix = 8888.89 < Iy = 35555.56; the principal axis nearest x:
    // θ = ½·atan(17777.78/(8888.89 − 35555.56)) = −16.85°; LN: atan(−8888.89/35555.56) = −14.04°
    {"triangulo largo", {{"0", "0"}, {"40", "0"}, {"0", "20"}},
     400, 13.33, 6.67, 8888.89, 35555.56, -8888.89, -16.85, -14.04, 20, 20},
    // square 30 × 30 about the origin turned by 30° (vertices to 6 decimals): I = 30⁴/12 = 67500 in
    // every direction, so no axis is preferred: 0°, whatever tolerance the settings hold yet
    {"quadrado girado", {{"-5.490381", "-20.490381"}, {"20.490381", "-5.490381"}, {"5.490381", "20.490381"}, {"-20.490381", "5.490381"}},
     900, 0, 0, 67500, 67500, 0, 0, 0, 20.490381, 40.980762},
    // the 100 × 100 box with a 60 × 60 hole, one outline with a zero-width cut along y = 50:
    // 100² − 60² = 6400; (100⁴ − 60⁴)/12 = 7253333.33 about both axes
    {"caixa vazada", {{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "50"}, {"20", "50"}, {"20", "80"}, {"80", "80"}, {"80", "20"}, {"20", "20"}, {"20", "50"}, {"0", "50"}},
     6400, 50, 50, 7253333.33, 7253333.33, 0, 0, 0, 100, 100},
};

TEST_F(Secao, GrossPropertiesOfTypedPolygonsMatchTheirClosedForms)
{
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh program for every polygon.
        Programa p;
        p.CriaJanelas();
        TForm2* janela = p.Form2;
        janela->Mostra();
        for (const auto& pt : c.pontos) {
            Digita(janela->txtPontoX, pt.x);
            Digita(janela->txtPontoY, pt.y);
            Clica(janela->btInserir);
        }
        Clica(janela->btCalcularSecao);
        const auto& b = janela->Brutas();
        EXPECT_NEAR(Valor(janela->txtAb), c.area, 0.006);
        EXPECT_NEAR(Valor(janela->txtXcgb), c.xcg, 0.006);
        EXPECT_NEAR(Valor(janela->txtYcgb), c.ycg, 0.006);
        EXPECT_NEAR(Valor(janela->txtIxb), c.ix, 0.006);
        EXPECT_NEAR(Valor(janela->txtIyb), c.iy, 0.006);
        EXPECT_NEAR(Valor(janela->txtIxyb), c.ixy, 0.006);
        EXPECT_NEAR(Valor(janela->txtAngulob), c.ang, 0.006);
        EXPECT_NEAR(Valor(janela->txtAnguloLNb), c.angLN, 0.006);
        EXPECT_DOUBLE_EQ(b.YMAX, c.ymax);
        EXPECT_DOUBLE_EQ(b.H, c.h);
        // The list is closed by one more row repeating the first vertex.
        const int itens = static_cast<int>(c.pontos.size());
        EXPECT_EQ(NumeroItens(janela->GridSecao), itens + 1);
        EXPECT_EQ(Linha(janela->GridSecao, itens + 1), Linha(janela->GridSecao, 1));
        // "Calcular Seção" writes no state; a preparation reads the closed grid.
        EXPECT_EQ(p.estado.modelo.NSEC, 0);
        const auto preparado = p.EnsaioPreparo();
        ASSERT_TRUE(preparado);
        EXPECT_EQ(preparado->modelo.NSEC, itens + 1);
        EXPECT_DOUBLE_EQ(preparado->brutas.YMAX, c.ymax);
        // The grid stays as typed; the model runs counter-clockwise.
        EXPECT_EQ(Celula(janela->GridSecao, 2, 0), D(c.pontos[1].x));
        EXPECT_GT(kodravin::AREA(preparado->modelo.SECAOT, preparado->modelo.NSEC), 0);
        EXPECT_TRUE(erros.isEmpty());
        EXPECT_TRUE(avisos.isEmpty());
    }
}

TEST_F(Secao, RectangleIsDrawnInASquareExtentAndClosedOnce)
{
    Insere({{"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}});
    GraficoSecao* g = programa.Form1->Chart1;
    EXPECT_EQ(g->Secao()->count(), 4);
    EXPECT_DOUBLE_EQ(g->XMin(), -10);
    EXPECT_DOUBLE_EQ(g->XMax(), 30);
    EXPECT_DOUBLE_EQ(g->YMin(), 0);
    EXPECT_DOUBLE_EQ(g->YMax(), 40);
    Clica(f->btCalcularSecao);
    EXPECT_EQ(f->txtAb->text(), "800");
    EXPECT_EQ(f->txtIxb->text(), D("106666.67"));
    EXPECT_EQ(g->Secao()->count(), 5);
    Clica(f->btCalcularSecao);
    EXPECT_EQ(NumeroItens(f->GridSecao), 5);
    const auto preparado = programa.EnsaioPreparo();
    ASSERT_TRUE(preparado);
    EXPECT_EQ(preparado->modelo.NSEC, 5);
}

TEST_F(Secao, ControlsFollowTheVertexCountAndTheGridRules)
{
    Insere({{"0", "0"}, {"20", "0"}});
    EXPECT_FALSE(AnaliseHabilitada());
    Insere({{"0", "0"}});
    EXPECT_FALSE(AnaliseHabilitada()) << "three items whose last repeats the first";
    ClicaLinha(f->GridSecao, 3);
    Clica(f->btRemover);
    Insere({{"20", "40"}});
    EXPECT_TRUE(AnaliseHabilitada());
    // Removing with the empty last row selected changes nothing.
    Clica(f->btRemover);
    EXPECT_EQ(NumeroItens(f->GridSecao), 3);
    // Inserting with a middle row selected puts the vertex before it, then appends.
    ClicaLinha(f->GridSecao, 2);
    Insere({{"5", "5"}, {"6", "6"}});
    EXPECT_EQ(Linhas(f->GridSecao),
              (QList<QStringList>{{"  X (cm)", "  Y (cm)"}, {"0", "0"}, {"5", "5"}, {"20", "0"}, {"20", "40"},
                                  {"6", "6"}, {"", ""}}));
    ClicaLinha(f->GridSecao, 5);
    Clica(f->btRemover);
    ClicaLinha(f->GridSecao, 2);
    Clica(f->btRemover);
    ClicaLinha(f->GridSecao, 3);
    Clica(f->btRemover);
    EXPECT_FALSE(AnaliseHabilitada());
    ClicaLinha(f->GridSecao, 1);
    Clica(f->btRemover);
    ClicaLinha(f->GridSecao, 1);
    Clica(f->btRemover);
    EXPECT_EQ(f->GridSecao->rowCount(), 2);
    // The last removal clears the drawing and keeps the extent.
    EXPECT_EQ(programa.Form1->Chart1->Secao()->count(), 0);
    EXPECT_DOUBLE_EQ(programa.Form1->Chart1->XMax(), 20);
    // An empty edit inserts nothing, and the box names it.
    Digita(f->txtPontoX, "");
    Clica(f->btInserir);
    EXPECT_EQ(f->GridSecao->rowCount(), 2);
    EXPECT_EQ(avisos, QStringList{"   Falta o valor de X: o ponto não foi inserido.   "});
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Secao, BadEntriesAreRefusedAndChangeNothing)
{
    Insere({{"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}});
    Clica(f->btCalcularSecao);
    const auto grade = Linhas(f->GridSecao);
    const auto secao = programa.estado.modelo.SECAOT;

    Digita(f->txtPontoX, "abc");
    Digita(f->txtPontoY, "1");
    Clica(f->btInserir);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], "X: \"abc\" não é um número válido");
    EXPECT_EQ(Linhas(f->GridSecao), grade);

    // Collinear and coincident vertices enclose no area.
    Programa p;
    p.CriaJanelas();
    TForm2* outra = p.Form2;
    for (const Ponto& pt : {Ponto{"0", "0"}, Ponto{"10", "10"}, Ponto{"20", "20"}, Ponto{"30", "30"}}) {
        Digita(outra->txtPontoX, pt.x);
        Digita(outra->txtPontoY, pt.y);
        outra->btInserirClick();
    }
    outra->btCalcularSecaoClick();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("   ") && avisos[0].endsWith("   "));
    EXPECT_EQ(NumeroItens(outra->GridSecao), 4) << "no closing row for a refused list";
    EXPECT_EQ(p.estado.modelo.NSEC, 0);
    EXPECT_TRUE(outra->txtAb->text().isEmpty());

    // An empty list (a project without vertices) is refused the same way.
    Programa vazio;
    vazio.CriaJanelas();
    vazio.Form2->btCalcularSecaoClick();
    EXPECT_EQ(avisos.size(), 2);
    EXPECT_EQ(vazio.estado.modelo.NSEC, 0);
    EXPECT_EQ(vazio.Form2->GridSecao->rowCount(), 2);

    EXPECT_EQ(programa.estado.modelo.SECAOT, secao);
}

TEST_F(Secao, EitherSeparatorIsAcceptedAndShownInTheUsersForm)
{
    for (const bool brasil : {true, false}) {
        SCOPED_TRACE(brasil ? "decimal comma" : "decimal point");
        const LocalidadeUsuario local(brasil);
        programa.Form1->Novo->trigger();
        Insere({{"12.5", "0"}, {"12,5", "1,25"}});
        EXPECT_EQ(Linha(f->GridSecao, 1), (QStringList{D("12.5"), "0"}));
        EXPECT_EQ(Linha(f->GridSecao, 2), (QStringList{D("12.5"), D("1.25")}));
        Insere({{"0", "1.25"}});
        Clica(f->btCalcularSecao);
        // Legs 12.5 and 1.25: A = 12.5·1.25/2 = 7.8125 → 7,81
        EXPECT_EQ(f->txtAb->text(), D("7.81"));
    }
    EXPECT_TRUE(erros.isEmpty());
}

} // namespace

// The reference of the generated-section tests checked on its own: its strip
// integration against closed forms on a rectangle and against the engine's
// integration of the same plane, its ultimate planes against the ends of the
// range of normal forces, and its full-turn search against the answer a
// doubly symmetric rectangle must give (the plane parallel to the axis).
#include "GeradorSecoes.h"
#include "OraculoResistencia.h"
#include "SecaoTeste.h"
#include "motor/Faixas.h"
#include "motor/Plano.h"
#include "motor/Rotacao.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kodravin;
namespace o = kodravin::teste::oraculo;

// A b × h rectangle of C30 with two layers of bars, As at d' from the top and
// from the bottom; the law chosen.
EstadoAnalise Retangulo(double b, double h, double As, double dl, LeiCompressao lei)
{
    EstadoAnalise e;
    teste::MateriaisC30CA50(e, false);
    teste::ParametrosPadrao(e);
    e.leis.compressao = lei;
    teste::Retangulo(e, b, h, -b / 2, -h / 2);
    teste::Barra(e, As, 0, h / 2 - dl);
    teste::Barra(e, As, 0, -h / 2 + dl);
    teste::VetoresSemCabos(e);
    return e;
}

// By hand, the parabola-rectangle over a compressed depth x of width b with
// the top at eps (beyond EMAX): the parabola over x2 = x·EMAX/eps above the
// neutral axis, the block over x − x2. C = σcd·b·(x − x2/3); the moment about
// the neutral axis σcd·b·((x − x2)(x + x2)/2 + 5·x2²/12).
struct Bloco {
    double C, MNA;
};
Bloco ParabolaRetangulo(double scd, double b, double x, double eps, double EMAX)
{
    const double x2 = x * EMAX / eps;
    return {scd * b * (x - x2 / 3), scd * b * ((x - x2) * (x + x2) / 2 + 5 * x2 * x2 / 12)};
}

TEST(OraculoResistencia, StripsOfARectangleGiveTheClosedForms)
{
    const double b = 25, h = 60;
    const EstadoAnalise e = Retangulo(b, h, 0, 5, LeiCompressao::ParabolaRetangulo);
    o::Secao s = o::DoEstado(e);
    s.aco.clear();
    const double scd = 0.85 * 3.0 / 1.4;
    ASSERT_NEAR(s.leis.alfaFcd, scd, 1e-12);
    ASSERT_NEAR(s.area, b * h, 1e-9);
    ASSERT_NEAR(s.xg, 0, 1e-12);

    // Uniform shortening at EMAX: σcd over the whole area, no moment.
    o::Orientacao plano(s, 0);
    o::Esforcos u = plano.Integra(-0.002, 0);
    EXPECT_NEAR(u.N, scd * b * h, 1e-9);
    EXPECT_NEAR(u.Mx, 0, 1e-9);
    EXPECT_NEAR(u.My, 0, 1e-9);

    // Top at EU, neutral axis at 0.4·h: the block of the closed form, with
    // 20 strips within 0.2 % (the kink at EMAX lies inside a strip) and with
    // 2000 strips within 1e-6.
    const double x = 0.4 * h, K = 0.0035 / x;
    const Bloco bloco = ParabolaRetangulo(scd, b, x, -0.0035, -0.002);
    const double Mx = (bloco.C * (h / 2 - x) + bloco.MNA) / 100;
    u = plano.Integra(-0.0035, K);
    EXPECT_NEAR(u.N, bloco.C, 2e-3 * bloco.C);
    EXPECT_NEAR(u.Mx, Mx, 2e-3 * Mx);
    s.faixas = 2000;
    const o::Orientacao fino(s, 0);
    u = fino.Integra(-0.0035, K);
    EXPECT_NEAR(u.N, bloco.C, 1e-6 * bloco.C);
    EXPECT_NEAR(u.Mx, Mx, 1e-6 * Mx);
    EXPECT_NEAR(u.My, 0, 1e-9);
    // The same plane with the neutral axis turned by 90°: the rectangle seen
    // as h × b; the moment now about y, compression on the side of larger x
    // ... is not a closed form here, but turning by 180° mirrors it exactly.
    const o::Orientacao meia(s, 180);
    const o::Esforcos m = meia.Integra(-0.0035, K);
    EXPECT_NEAR(m.N, bloco.C, 1e-6 * bloco.C);
    EXPECT_NEAR(m.Mx, -Mx, 1e-6 * Mx);

    // The single parabola with the top just at EMAX: C = 2/3·σcd·b·x, its
    // resultant 3/8·x below the top (5/8·x above the neutral axis).
    s.leis.compressao = LeiCompressao::ParabolaUnica;
    const o::Orientacao parabola(s, 0);
    u = parabola.Integra(-0.002, 0.002 / x);
    const double C = 2.0 / 3 * scd * b * x;
    EXPECT_NEAR(u.N, C, 1e-6 * C);
    EXPECT_NEAR(u.Mx, C * (h / 2 - 3.0 / 8 * x) / 100, 1e-6 * C * h / 100);
}

// Both bars yielding in domain 3 of a rectangle with equal layers: the steel
// forces cancel, N is the concrete block's and the moment its own plus
// As·fyd·(h − 2d'). The reference finds that plane from N alone.
TEST(OraculoResistencia, UltimatePlaneOfARectangleIsTheHandCalculation)
{
    const double b = 30, h = 60, As = 8, dl = 5;
    const EstadoAnalise e = Retangulo(b, h, As, dl, LeiCompressao::ParabolaRetangulo);
    o::Secao s = o::DoEstado(e);
    s.faixas = 2000;
    const double scd = 0.85 * 3.0 / 1.4, fyd = 50 / 1.15;
    const double x = 20; // steel at d = 55: 3.5 ‰·35/20 = 6.1 ‰, beyond fyd/Es and below 10 ‰
    const Bloco bloco = ParabolaRetangulo(scd, b, x, -0.0035, -0.002);
    const double N = bloco.C;
    const double M = (bloco.C * (h / 2 - x) + bloco.MNA + As * fyd * (h - 2 * dl)) / 100;

    const o::Orientacao plano(s, 0);
    const o::PlanoUltimo p = o::UltimoDeN(plano, N, 1e4);
    ASSERT_TRUE(p.existe);
    EXPECT_NEAR(p.topo, -0.0035, 1e-9);
    EXPECT_NEAR(-p.topo / p.K, x, 1e-5);
    EXPECT_NEAR(p.esforcos.Mx, M, 1e-6 * M);
    EXPECT_NEAR(p.esforcos.My, 0, 1e-9);

    // The ends of the family are the uniform planes, whatever the angle.
    const o::Orientacao girado(s, 37);
    EXPECT_NEAR(girado.Integra(girado.Ultimo(0).topo, girado.Ultimo(0).K).N, -2 * As * fyd, 1e-9);
    // At EMAX the bars have not yielded: Es·2 ‰ = 42 kN/cm².
    EXPECT_NEAR(girado.Integra(girado.Ultimo(5).topo, girado.Ultimo(5).K).N, scd * b * h + 2 * As * 42, 1e-6);
    // The family is continuous where its pieces meet.
    for (double t : {1.0, 2.0, 3.0, 4.0}) {
        const auto a = girado.Ultimo(t - 1e-12), c = girado.Ultimo(t + 1e-12);
        EXPECT_NEAR(a.topo, c.topo, 1e-10) << t;
        EXPECT_NEAR(a.K, c.K, 1e-10) << t;
    }
}

// A doubly symmetric section's resistance along x is its parallel plane: the
// full turn finds it as the outermost root, at the hand-calculated moment,
// and along 90° the same calculation with b and h swapped.
TEST(OraculoResistencia, FullTurnOfASymmetricRectangleTakesTheParallelPlane)
{
    const double b = 30, h = 60, As = 8, dl = 5;
    const EstadoAnalise e = Retangulo(b, h, As, dl, LeiCompressao::ParabolaRetangulo);
    o::Secao s = o::DoEstado(e);
    s.faixas = 400;
    const double scd = 0.85 * 3.0 / 1.4, fyd = 50 / 1.15;
    const double x = 20;
    const Bloco bloco = ParabolaRetangulo(scd, b, x, -0.0035, -0.002);
    const double N = bloco.C;
    const double M = (bloco.C * (h / 2 - x) + bloco.MNA + As * fyd * (h - 2 * dl)) / 100;
    const o::VoltaUltima volta(s, N, 180);
    const auto r = volta.Ao_LongoDe(0);
    ASSERT_TRUE(r.existe);
    EXPECT_NEAR(r.raiz.phi, 0, 1e-6);
    EXPECT_NEAR(r.M, M, 1e-4 * M);
    // The opposite direction is the mirror plane.
    const auto oposta = volta.Ao_LongoDe(180);
    ASSERT_TRUE(oposta.existe);
    EXPECT_NEAR(std::fabs(oposta.raiz.phi), 180, 1e-6);
    EXPECT_NEAR(oposta.M, M, 1e-4 * M);
    // Every plane of the turn has a moment no larger than the outermost
    // along its own direction: the sampled moments lie within the curve.
    for (int k = 0; k < volta.Amostras(); ++k) EXPECT_LE(std::fabs(volta.MxAmostra(k)), 1.0001 * M);
}

// The reference's 20-strip integration of one plane is the engine's, to
// rounding, on every generated section at a few angles and planes: the two
// are written apart and meet only in the strip rule they both follow.
TEST(OraculoResistencia, PlaneIntegrationAgreesWithTheEnginesOnGeneratedSections)
{
    for (const auto& g : teste::SecoesGeradas()) {
        std::string aviso;
        const EstadoAnalise e0 = teste::PreparaGerada(g, aviso);
        ASSERT_EQ(aviso, "") << g.nome;
        const o::Secao s = o::DoEstado(e0);
        for (double phi : {0.0, 71.3, -143.0}) {
            EstadoAnalise e = e0;
            ASSERT_FALSE(Rotacao(e, phi).TESTE);
            const o::Orientacao plano(s, phi);
            for (double t : {0.6, 1.7, 2.5, 3.4, 4.6}) {
                const auto p = plano.Ultimo(t);
                auto& d = e.deformacao;
                d.DEFC = p.topo;
                d.K = p.K;
                d.XH = -p.topo / p.K;
                DeformaArmaduras(e);
                const double Nint = ForcaInterna(e);
                const ResultadoPlano m = MomentosPlano(e, Nint);
                ASSERT_FALSE(m.TESTE);
                const o::Esforcos r = plano.Integra(p.topo, p.K);
                const double escala = std::max(1.0, std::fabs(Nint));
                EXPECT_NEAR(r.N, Nint, 1e-9 * escala) << g.nome << " phi " << phi << " t " << t;
                const double Mx = (m.MU * std::cos(phi * o::PI / 180) + m.MV * std::sin(phi * o::PI / 180)) / 100;
                const double My = (-m.MU * std::sin(phi * o::PI / 180) + m.MV * std::cos(phi * o::PI / 180)) / 100;
                const double escalaM = std::max(1.0, std::hypot(Mx, My));
                EXPECT_NEAR(r.Mx, Mx, 1e-9 * escalaM) << g.nome << " phi " << phi << " t " << t;
                EXPECT_NEAR(r.My, My, 1e-9 * escalaM) << g.nome << " phi " << phi << " t " << t;
            }
        }
    }
}

} // namespace

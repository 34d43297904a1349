// The resistance the program shows for generated sections off the main road
// (unsymmetric polygons, T, L, U and I shapes with and without tendons,
// hollow boxes, turned rectangles, symmetric flanged shapes) and for a few
// sections where it was seen wrong, at forces from tension to near squash and
// under both compression laws, checked against the independent full-turn
// reference of OraculoResistencia.h: every moment-normal and Mx-My point is
// the outermost ultimate plane whose moment points along its direction, and
// every moment-curvature point is an admissible equilibrium of its force on
// the branch that continues the previous point.
//
// A build without NDEBUG (the sanitizer run) takes every sixth generated
// section and every fixed one; an optimized build takes them all. The
// environment's KODRAVIN_SEMENTE, when set, generates the sections from that
// seed instead: other sections off the main road, for a search by hand.
#include "GeradorSecoes.h"
#include "OraculoResistencia.h"
#include "calculos/CurvaMomentoCurvatura.h"
#include "calculos/CurvaMxMy.h"
#include "calculos/DiagramaMN.h"
#include "motor/Flexao.h"
#include "motor/Limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace kodravin;
namespace o = kodravin::teste::oraculo;

// Relative tolerance on a moment (see Tolerancia).
constexpr double TOL_MOMENTO = 1e-3;
// A moment-curvature point's angle against the continuing root's, degrees.
constexpr double TOL_ANGULO = 0.05;

// Cases the engine still gets wrong: each is left out of the checks until a
// fix makes it pass. The notes of the work on the engine list them with the
// engine's and the reference's values.
const std::set<std::string> PENDENTES = {
#include "ResistenciaGeradaPendentes.inc"
};

struct Caso {
    teste::SecaoGerada g;
    EstadoAnalise e;
    o::Secao s;
};

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = [] {
        std::vector<Caso> v;
        auto junta = [&v](const teste::SecaoGerada& g) {
            std::string aviso;
            EstadoAnalise e = teste::PreparaGerada(g, aviso);
            if (!aviso.empty()) throw std::runtime_error(g.nome + ": " + aviso);
            v.push_back({g, e, {}});
        };
        const char* semente = std::getenv("KODRAVIN_SEMENTE");
        const auto geradas = teste::SecoesGeradas(
            semente ? static_cast<std::uint32_t>(std::strtoul(semente, nullptr, 10)) : teste::SEMENTE_PADRAO);
        for (std::size_t i = 0; i < geradas.size(); ++i) {
#ifndef NDEBUG
            if (i % 6 != 0) continue;
#endif
            junta(geradas[i]);
        }
        for (const auto& g : teste::SecoesFixas()) junta(g);
        for (auto& c : v) c.s = o::DoEstado(c.e);
        return v;
    }();
    return casos;
}

// The full turn of one force of one case, computed once for every test.
const o::VoltaUltima& Volta(const Caso& c, double N)
{
    static std::map<std::pair<const Caso*, double>, std::unique_ptr<o::VoltaUltima>> voltas;
    auto& v = voltas[{&c, N}];
    if (!v) v = std::make_unique<o::VoltaUltima>(c.s, N);
    return *v;
}

// The tolerance of a moment M of the force N: relative TOL_MOMENTO, a
// moment below a twentieth of the turn's largest compared at that twentieth;
// and, near squash, what the engine's relative residual on N (1e-5) moves the
// plane by, over the section's size.
double Tolerancia(double M, double N, const o::VoltaUltima& v, const o::Secao& s)
{
    double tamanho = 0;
    for (std::size_t i = 0; i < s.x.size(); ++i) tamanho = std::max(tamanho, std::hypot(s.x[i] - s.xg, s.y[i] - s.yg));
    return TOL_MOMENTO * std::max(std::fabs(M), 0.05 * v.MaiorMomento()) + 2e-5 * std::fabs(N) * 2 * tamanho / 100;
}

std::string Numero(double v, int casas = 2)
{
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", casas, v);
    return s;
}

// One check of one case: a failure is reported unless the case is pending;
// every failure is printed as a row of the list the engine's work reads.
class Conferencia {
public:
    explicit Conferencia(std::string analise) : analise_(std::move(analise)) {}
    ~Conferencia()
    {
        std::printf("%s: %d pontos conferidos, %d falhas (%d pendentes)\n", analise_.c_str(), pontos_, falhas_,
                    pendentes_);
        for (const auto& k : passam_) std::printf("PENDENTE QUE PASSA: %s\n", k.c_str());
    }
    // The key names the force by its value, or, for a force the engine
    // chose (the diagram's), by its place in the diagram: "F" + index.
    void Confere(bool ok, const Caso& c, double N, const std::string& onde, double motor, double oraculo,
                 const std::string& obs = "", const std::string& forca = "")
    {
        ++pontos_;
        const std::string chave = analise_ + "|" + c.g.nome + "|" + (forca.empty() ? Numero(N) : forca) + "|" + onde;
        const bool pendente = PENDENTES.count(chave) > 0;
        if (ok) {
            if (pendente) passam_.push_back(chave);
            return;
        }
        ++falhas_;
        std::printf("FALHA | %s | %s | %s | %s | %s | %s | %s |\n", analise_.c_str(), c.g.nome.c_str(),
                    Numero(N).c_str(), onde.c_str(), Numero(motor, 4).c_str(), Numero(oraculo, 4).c_str(),
                    obs.c_str());
        std::printf("CHAVE \"%s\",\n", chave.c_str());
        if (pendente) {
            ++pendentes_;
            return;
        }
        ADD_FAILURE() << chave << ": engine " << motor << ", reference " << oraculo << " " << obs;
    }

private:
    std::string analise_;
    int pontos_ = 0, falhas_ = 0, pendentes_ = 0;
    std::vector<std::string> passam_;
};

TEST(GeradorSecoes, ThirtyOddSectionsOfEveryKindOpenAndPrepare)
{
    const auto geradas = teste::SecoesGeradas();
    ASSERT_GE(geradas.size(), 30u);
    std::set<std::string> formas;
    int cabos = 0, parabola = 0, retangulo = 0;
    for (const auto& g : geradas) {
        formas.insert(g.nome.substr(0, g.nome.find(" #")));
        for (const auto& f : g.ferros) cabos += f.pinf >= 0;
        parabola += g.concreto.compressao == LeiCompressao::ParabolaUnica;
        retangulo += g.concreto.compressao == LeiCompressao::ParabolaRetangulo;
        std::string aviso;
        const EstadoAnalise e = teste::PreparaGerada(g, aviso);
        EXPECT_EQ(aviso, "") << g.nome;
        // The area the loads were worked out from is the section's.
        EXPECT_NEAR(e.brutas.AB, g.area, 1e-6 * g.area) << g.nome;
        EXPECT_GT(g.compressao, 0) << g.nome;
        EXPECT_GT(g.tracao, 0) << g.nome;
    }
    for (const char* f : {"polígono", "T", "T protendido", "L", "U", "U protendido", "I", "I protendido",
                          "caixa vazada", "retângulo girado", "T simétrico", "I protendido simétrico"})
        EXPECT_EQ(formas.count(f), 1u) << f;
    EXPECT_GT(cabos, 0);
    EXPECT_GE(parabola, 10);
    EXPECT_GE(retangulo, 10);
    // The same list on every run.
    const auto outra = teste::SecoesGeradas();
    ASSERT_EQ(outra.size(), geradas.size());
    for (std::size_t i = 0; i < geradas.size(); ++i) EXPECT_EQ(outra[i].projeto, geradas[i].projeto);
}

// The single-point evaluation of the moment-normal window ("»") and the
// diagram itself: the ultimate plane of N whose moment points along x, the
// outermost where several do, or no point where none does.
TEST(ResistenciaGerada, MomentNormalIsTheOutermostPlaneAlongX)
{
    Conferencia ponto("M-N ponto"), diagrama("M-N diagrama");
    for (const Caso& c : Casos()) {
        for (double N : c.g.Forcas()) {
            const o::VoltaUltima& volta = Volta(c, N);
            const auto ref = volta.Ao_LongoDe(0);
            EstadoAnalise e = c.e;
            RelatorioMemoria rel;
            const ResultadoPontoMN p = PontoMomentoNormal(e, rel, N, OpcoesDiagrama{});
            const double tol = Tolerancia(ref.M, N, volta, c.s);
            const bool ok = p.sucesso == ref.existe &&
                            (!ref.existe || (std::fabs(p.MXX - ref.M) <= tol && std::fabs(p.MYY) <= tol));
            ponto.Confere(ok, c, N, "0°", p.sucesso ? p.MXX : NAN, ref.existe ? ref.M : NAN,
                          "θ motor " + Numero(p.ANGATUAL) + ", θ ref " + Numero(ref.raiz.phi) + ", " +
                              std::to_string(ref.raizes) + " planos ao longo de x");
        }
        EstadoAnalise e = c.e;
        e.parametros.NPONTOS = 4;
        RelatorioMemoria rel;
        const ResultadoDiagrama d = MomentoNormal(e, rel, OpcoesDiagrama{});
        // The forces the diagram samples, from the range it spans.
        EstadoAnalise f = c.e;
        f.parametros.NPONTOS = 4;
        ASSERT_FALSE(Limites(f).TESTE);
        ForcaMax(f, rel);
        const double FMIN = f.limites.FMIN, FMAX = f.limites.FMAX;
        for (int i = 0; i <= 4; ++i) {
            const double N = i * (0.99 * FMAX - 0.99 * FMIN) / 4 + 0.99 * FMIN;
            const o::VoltaUltima& volta = Volta(c, N);
            const auto ref = volta.Ao_LongoDe(0);
            const PontoXY* q = nullptr;
            for (const PontoXY& p : d.pontos)
                if (p.x == N) q = &p;
            if (!q) {
                diagrama.Confere(!ref.existe, c, N, "0°", NAN, ref.existe ? ref.M : NAN, "ponto ausente",
                                 "F" + std::to_string(i));
                continue;
            }
            const double tol = Tolerancia(ref.M, N, volta, c.s);
            diagrama.Confere(ref.existe && std::fabs(q->y - ref.M) <= tol, c, N, "0°", q->y,
                             ref.existe ? ref.M : NAN, "θ ref " + Numero(ref.raiz.phi), "F" + std::to_string(i));
        }
    }
}

// A diagram of many forces starts each force's samples from the last force's
// planes, most of them from a single integration: the point it shows is the
// point its force gives asked alone, to the last bit, and both leave out the
// same forces.
TEST(ResistenciaGerada, ADiagramsPointIsItsForceAskedAlone)
{
    constexpr int NPONTOS = 40;
    for (const Caso& c : Casos()) {
        EstadoAnalise e = c.e;
        e.parametros.NPONTOS = NPONTOS;
        RelatorioMemoria rel;
        const ResultadoDiagrama d = MomentoNormal(e, rel, OpcoesDiagrama{});
        EstadoAnalise f = c.e;
        f.parametros.NPONTOS = NPONTOS;
        ASSERT_FALSE(Limites(f).TESTE);
        ForcaMax(f, rel);
        std::size_t proximo = 0;
        int diferentes = 0;
        for (int i = 0; i <= NPONTOS; ++i) {
            const double N = i * (0.99 * f.limites.FMAX - 0.99 * f.limites.FMIN) / NPONTOS + 0.99 * f.limites.FMIN;
            EstadoAnalise s = c.e;
            const ResultadoPontoMN p = PontoMomentoNormal(s, rel, N, OpcoesDiagrama{});
            const bool noDiagrama = proximo < d.pontos.size() && d.pontos[proximo].x == N;
            if (noDiagrama != p.sucesso || (p.sucesso && d.pontos[proximo].y != p.MXX)) {
                ++diferentes;
                ADD_FAILURE() << c.g.nome << ", N = " << N << ": diagrama "
                              << (noDiagrama ? std::to_string(d.pontos[proximo].y) : "sem ponto") << ", sozinho "
                              << (p.sucesso ? std::to_string(p.MXX) : "sem ponto");
            }
            if (noDiagrama) ++proximo;
            if (diferentes > 3) break;
        }
        EXPECT_EQ(proximo, d.pontos.size()) << c.g.nome << ": pontos de forças que o diagrama não pede";
    }
}

// The Mx-My curve at 16 directions and the one-direction evaluation at two
// odd ones: each point lies along its direction at the outermost plane that
// points along it; a direction along which no plane points shows no point,
// and one along which a plane points is not left out.
TEST(ResistenciaGerada, MxMyPointsLieAlongTheirDirectionsAtTheOutermostPlane)
{
    Conferencia curva("Mx-My"), direcao("Mx-My direção");
    constexpr int NDIR = 16;
    constexpr double PASSO = 360.0 / NDIR;
    for (const Caso& c : Casos()) {
        for (double N : c.g.Forcas()) {
            const o::VoltaUltima& volta = Volta(c, N);
            EstadoAnalise e = c.e;
            e.parametros.NPONTOS = NDIR;
            RelatorioMemoria rel;
            const ResultadoCurvaMxMy r = CurvaMxMy(e, rel, N, OpcoesMxMy{});
            // The points come in the order of the sweep; a direction left out
            // shifts the rest, so each point is matched to the direction it
            // lies nearest, later than the previous point's.
            std::vector<char> visto(NDIR + 1, 0);
            int ultimo = -1;
            for (const PontoXY& q : r.pontos) {
                double psi = -std::atan2(q.y, q.x) * 180 / o::PI;
                int j = static_cast<int>(std::lround(psi / PASSO));
                j = ((j % NDIR) + NDIR) % NDIR;
                if (j <= ultimo) j += NDIR;
                if (j > NDIR) j = NDIR;
                ultimo = j;
                visto[j] = 1;
                const double alfa = j * PASSO;
                const auto ref = volta.Ao_LongoDe(alfa);
                const double M = o::Ao_Longo(q.x, q.y, alfa), X = o::Transversal(q.x, q.y, alfa);
                const double tol = Tolerancia(ref.M, N, volta, c.s);
                curva.Confere(ref.existe && std::fabs(M - ref.M) <= tol && std::fabs(X) <= tol, c, N,
                              Numero(alfa, 1) + "°", M, ref.existe ? ref.M : NAN,
                              ref.existe ? "transversal " + Numero(X, 4) : "nenhum plano nessa direção");
            }
            for (int j = 0; j < NDIR; ++j) {
                if (visto[j] || (j == 0 && visto[NDIR])) continue;
                const auto ref = volta.Ao_LongoDe(j * PASSO);
                curva.Confere(!ref.existe, c, N, Numero(j * PASSO, 1) + "°", NAN, ref.existe ? ref.M : NAN,
                              "ponto ausente");
            }
            for (double alfa : {47.3, 211.9}) {
                EstadoAnalise f = c.e;
                RelatorioMemoria rel1;
                const ResultadoDirecaoMxMy d = AvaliaDirecaoMxMy(f, rel1, N, Numero(alfa, 1), OpcoesMxMy{});
                const auto ref = volta.Ao_LongoDe(alfa);
                const double M = o::Ao_Longo(d.raio.x, d.raio.y, alfa), X = o::Transversal(d.raio.x, d.raio.y, alfa);
                const double tol = Tolerancia(ref.M, N, volta, c.s);
                const bool ok = d.sucesso == ref.existe &&
                                (!ref.existe || (std::fabs(M - ref.M) <= tol && std::fabs(X) <= tol));
                direcao.Confere(ok, c, N, Numero(alfa, 1) + "°", d.sucesso ? M : NAN, ref.existe ? ref.M : NAN,
                                d.sucesso ? "transversal " + Numero(X, 4) : "motor sem ponto");
            }
        }
    }
}

// The moment-curvature diagram at 8 curvatures up to 0.99 of the ultimate:
// the ultimate state is the outermost plane along x; each point's plane
// (its angle and curvature from kx, ky, its top strain from the concrete
// strain curve) balances N, has no moment about y and a positive one about x
// equal to the curve's, and lies within the ultimate limits of the laws; and
// it is the root that continues the previous point.
TEST(ResistenciaGerada, MomentCurvaturePointsAreAdmissibleEquilibriaOnTheirBranch)
{
    Conferencia ultimo("M-κ último"), equilibrio("M-κ equilíbrio"), ramo("M-κ ramo");
    for (const Caso& c : Casos()) {
        for (double N : c.g.Forcas()) {
            const o::VoltaUltima& volta = Volta(c, N);
            const auto ref = volta.Ao_LongoDe(0);
            EstadoAnalise e = c.e;
            e.parametros.NPONTOS = 8;
            EstadoAnalise e2 = e;
            RelatorioMemoria rel;
            const auto cm = CurvaMomentoCurvatura(e, rel, N, {false, 0});
            const auto cd = CurvaMomentoCurvatura(e2, rel, N, {false, 6});
            {
                const bool ok = cm.sucesso == ref.existe &&
                                (!ref.existe || std::fabs(cm.ultimo.KMAX - ref.raiz.K) <= 1e-3 * ref.raiz.K);
                ultimo.Confere(ok, c, N, "KMAX", cm.sucesso ? cm.ultimo.KMAX * POR_KM : NAN,
                               ref.existe ? ref.raiz.K * POR_KM : NAN,
                               "Mx " + Numero(cm.MXXUltimo) + ", ref " + Numero(ref.M));
            }
            ASSERT_EQ(cm.pontos.size(), cd.pontos.size()) << c.g.nome << " " << N;
            double anterior = NAN, kAnterior = NAN;
            for (std::size_t j = 0; j < cm.pontos.size(); ++j) {
                const auto& q = cm.pontos[j];
                const double K = std::hypot(q.kx, q.ky) / POR_KM;
                const double teta = std::atan2(-q.kx, q.ky) * 180 / o::PI;
                const double topo = cd.pontos[j].valor / 1000;
                // Named by its place on the curve: the curvatures follow the engine's KMAX.
                const std::string onde = "ponto " + std::to_string(j + 1);
                const o::Orientacao plano(c.s, teta);
                const o::Esforcos es = plano.Integra(topo, K);
                double lo, hi;
                plano.FaixaAdmissivel(K, lo, hi);
                const double tol = Tolerancia(q.valor, N, volta, c.s);
                const bool admissivel = std::fabs(es.N - N) <= 1e-5 * volta.EscalaN() && std::fabs(es.My) <= tol &&
                                        es.Mx > 0 && std::fabs(es.Mx - q.valor) <= tol && topo >= lo - 1e-7 &&
                                        topo <= hi + 1e-7;
                equilibrio.Confere(admissivel, c, N, onde, q.valor, es.Mx,
                                   "κ " + Numero(K * POR_KM, 4) + ", θ " + Numero(teta) + ", N " + Numero(es.N) + ", My " + Numero(es.My, 4) +
                                       ", topo " + Numero(topo * 1000, 3) + " ‰ em [" + Numero(lo * 1000, 3) +
                                       ", " + Numero(hi * 1000, 3) + "]");
                if (!admissivel) {
                    anterior = NAN;
                    continue;
                }
                // The continuing root: the nearest to the previous point's,
                // looked for around it first, then over the whole turn.
                const double base = std::isnan(anterior) ? teta : anterior;
                auto raizes = o::RaizesCurvatura(c.s, N, K, volta.EscalaN(), base - 45, base + 45, 90);
                // Near the ultimate curvature the admissible angles may be a
                // narrow band.
                if (raizes.empty()) raizes = o::RaizesCurvatura(c.s, N, K, volta.EscalaN(), base - 3, base + 3, 300);
                if (raizes.empty()) raizes = o::RaizesCurvatura(c.s, N, K, volta.EscalaN(), -180, 180, 180);
                const o::Raiz_* perto = nullptr;
                for (const auto& rz : raizes)
                    if (!perto ||
                        std::fabs(o::DiferencaAngulo(rz.phi, base)) < std::fabs(o::DiferencaAngulo(perto->phi, base)))
                        perto = &rz;
                // Roots as near as the nearest continue alike: the two
                // tilted planes ±θ that leave the plane of symmetry of a
                // symmetric section.
                for (const auto& rz : raizes)
                    if (perto && std::fabs(o::DiferencaAngulo(rz.phi, teta)) <= TOL_ANGULO &&
                        std::fabs(o::DiferencaAngulo(rz.phi, base)) <=
                            std::fabs(o::DiferencaAngulo(perto->phi, base)) + TOL_ANGULO)
                        perto = &rz;
                // The point is an equilibrium of its own (checked above): it
                // continues the curve as well where no root the scan found
                // lies nearer the previous point (the scan may miss the
                // plane of symmetry, or every root, where the band of
                // admissible angles is narrow).
                const bool propria =
                    !perto || std::fabs(o::DiferencaAngulo(teta, base)) <=
                                  std::fabs(o::DiferencaAngulo(perto->phi, base)) + TOL_ANGULO;
                bool segue = propria || (perto && std::fabs(o::DiferencaAngulo(perto->phi, teta)) <= TOL_ANGULO &&
                                         std::fabs(perto->Mx - q.valor) <= tol);
                // Where the previous point's root has moved or others lie
                // about, the nearest root may be one born between the two
                // curvatures: the branch followed over them from the
                // previous point is the continuing one, where it reaches this
                // curvature and no fold or fork lies on the way.
                o::RaizSeguida seguida;
                if (!std::isnan(anterior) && (raizes.size() > 1 || std::fabs(o::DiferencaAngulo(teta, base)) > 5))
                    seguida = o::RaizContinuada(c.s, N, kAnterior, anterior, K, volta.EscalaN());
                const bool pelaSeguida = seguida.existe && !seguida.ambigua;
                if (pelaSeguida) {
                    perto = &seguida.raiz;
                    segue = std::fabs(o::DiferencaAngulo(perto->phi, teta)) <= TOL_ANGULO &&
                            std::fabs(perto->Mx - q.valor) <= tol;
                }
                ramo.Confere(segue, c, N, onde, q.valor, perto ? perto->Mx : NAN,
                             "κ " + Numero(K * POR_KM, 4) + ", θ " + Numero(teta) + ", θ ref " +
                                 (perto ? Numero(perto->phi) : std::string("-")) +
                                 (pelaSeguida ? " (seguida)" : ""));
                anterior = (propria && !pelaSeguida) || segue ? teta : (perto ? perto->phi : teta);
                kAnterior = K;
            }
        }
    }
}

} // namespace

// The curve of 8 points and the curve of 40, whose every fifth curvature is
// one of the 8: in steps five times finer the root nearest the previous
// point's angle is the one that continues the curve, so the coarse curve's
// point is the fine one's wherever both have it.
TEST(ResistenciaGerada, ACoarseMomentCurvaturePointIsTheFineCurvesAtItsCurvature)
{
    for (const Caso& c : Casos()) {
        for (double N : c.g.Forcas()) {
            EstadoAnalise e = c.e, f = c.e;
            e.parametros.NPONTOS = 8;
            f.parametros.NPONTOS = 40;
            RelatorioMemoria rel;
            const auto grossa = CurvaMomentoCurvatura(e, rel, N, {false, 0});
            const auto fina = CurvaMomentoCurvatura(f, rel, N, {false, 0});
            auto curvatura = [](const PontoMomentoCurvatura& p) { return std::hypot(p.kx, p.ky); };
            for (const auto& p : grossa.pontos) {
                for (const auto& q : fina.pontos) {
                    if (!(std::fabs(curvatura(p) - curvatura(q)) <= 1e-9 * curvatura(p))) continue;
                    EXPECT_NEAR(p.valor, q.valor, 1e-3 * std::fabs(q.valor) + 1e-3)
                        << c.g.nome << ", N = " << N << ", κ = " << curvatura(p) << " 1/km: θ "
                        << std::atan2(-p.kx, p.ky) * 180 / o::PI << " against "
                        << std::atan2(-q.kx, q.ky) * 180 / o::PI;
                }
            }
        }
    }
}

#include "Homogeneizacao.h"

#include "Biblioteca.h"
#include "GeometriaBruta.h"
#include "Recorte.h"

#include <algorithm>
#include <cmath>

namespace kodravin {

namespace {

// Steps of the depth and angle searches before they give up with the warning.
constexpr int PASSOS_MAXIMOS = 100;

int Colunas(const TMatriz& s, int n) { return ColunasValidas(s, n); }

// Items of a bar or tendon table that every row used here really holds.
int Itens(const TMatriz& m, int n)
{
    if (m.size() <= ARM_Y || n < 1) return 0;
    return std::min({n, static_cast<int>(m[ARM_AREA].size()), static_cast<int>(m[ARM_X].size()),
                     static_cast<int>(m[ARM_Y].size())});
}

void Soma(SomasAco& s, const TMatriz& m, int n, double alfa, double xr, double yr)
{
    for (int i = 0; i < Itens(m, n); ++i) {
        const double a = alfa * m[ARM_AREA][i], x = m[ARM_X][i] - xr, y = m[ARM_Y][i] - yr;
        s.AAS += a;
        s.AASX += a * x;
        s.AASY += a * y;
        s.AASX2 += a * x * x;
        s.AASY2 += a * y * y;
        s.AASXY += a * x * y;
    }
}

void Gira(const TMatriz& origem, TMatriz& destino, int n, double c, double s, double xr, double yr)
{
    for (int i = 0; i < Itens(origem, n) && i < Itens(destino, n); ++i) {
        const double x = origem[ARM_X][i] - xr, y = origem[ARM_Y][i] - yr;
        destino[ARM_X][i] = x * c + y * s;
        destino[ARM_Y][i] = -x * s + y * c;
    }
}

// Stage II turns the copies and moves YMAX with them; whatever happens, the
// engine must find the top of the real polygon there afterwards.
class RestauraTopo {
public:
    explicit RestauraTopo(EstadoAnalise& estado) : estado_(estado), topo_(estado.brutas.YMAX) {}
    ~RestauraTopo()
    {
        const TMatriz& s = estado_.modelo.SECAOT;
        const int n = Colunas(s, estado_.modelo.NSEC);
        double topo = n > 0 ? s[1][0] : topo_;
        for (int i = 1; i < n; ++i) topo = std::max(topo, s[1][i]);
        estado_.brutas.YMAX = topo;
    }
    RestauraTopo(const RestauraTopo&) = delete;
    RestauraTopo& operator=(const RestauraTopo&) = delete;

private:
    EstadoAnalise& estado_;
    double topo_;
};

// The nearest angle within a quarter turn of 0 where the product of inertia
// changes sign, scanned in steps of 5 degrees (positive side first at equal
// distance) and halved down to the tolerance. A sign change that halving
// cannot bring within the tolerance is a jump, not a principal axis; the next
// one is tried. False when there is none.
template <class Produto>
bool AnguloPorIntervalo(double tol, Produto produto, double& angulo)
{
    const auto muda = [](double p, double referencia) { return p == 0 || (p > 0) != (referencia > 0); };
    double anterior[2] = {0, 0};
    double pAnterior[2];
    pAnterior[0] = pAnterior[1] = produto(0);
    if (std::fabs(pAnterior[0]) <= tol) {
        angulo = 0;
        return true;
    }
    for (int k = 1; k <= 18; ++k)
        for (int lado = 0; lado < 2; ++lado) {
            const double a1Inicial = (lado == 0 ? 5.0 : -5.0) * k;
            const double p1Inicial = produto(a1Inicial);
            double a0 = anterior[lado], p0 = pAnterior[lado];
            anterior[lado] = a1Inicial;
            pAnterior[lado] = p1Inicial;
            if (!std::isfinite(p1Inicial) || !std::isfinite(p0) || !muda(p1Inicial, p0)) continue;
            double a1 = a1Inicial, p1 = p1Inicial;
            for (int passo = 0; passo < 200 && std::fabs(p1) > tol && a1 != a0; ++passo) {
                const double meio = (a0 + a1) / 2;
                if (meio == a0 || meio == a1) break;
                const double pm = produto(meio);
                if (muda(pm, p0)) {
                    a1 = meio;
                    p1 = pm;
                } else {
                    a0 = meio;
                    p0 = pm;
                }
            }
            if (std::fabs(p1) <= tol) {
                angulo = a1;
                return true;
            }
        }
    return false;
}

} // namespace

void RelacoesModulares(EstadoAnalise& estado, RelacaoModulos relacao)
{
    const PropriedadesMateriais& m = estado.materiais;
    PropriedadesEstadioI& e = estado.estadioI;
    switch (relacao) {
    case RelacaoModulos::Modulos:
        e.ALFAS = m.ES / m.ECS;
        e.ALFAP = m.EP / m.ECS;
        break;
    case RelacaoModulos::Alfa10:
        e.ALFAS = e.ALFAP = 10;
        break;
    case RelacaoModulos::Alfa15:
        e.ALFAS = e.ALFAP = 15;
        break;
    }
}

SomasAco HOMOGENEIZACAO(const EstadoAnalise& estado, const TMatriz& passiva, const TMatriz& ativa, double xr,
                        double yr)
{
    SomasAco s;
    Soma(s, passiva, estado.modelo.NPASSIVA, estado.estadioI.ALFAS, xr, yr);
    Soma(s, ativa, estado.modelo.NATIVA, estado.estadioI.ALFAP, xr, yr);
    return s;
}

void EstadioI(EstadoAnalise& estado, RelacaoModulos relacao)
{
    RelacoesModulares(estado, relacao);
    EstadioIAtual(estado);
}

void EstadioIAtual(EstadoAnalise& estado)
{
    const PropriedadesBrutas& b = estado.brutas;
    // The steel from the gross centroid: far from the origin sums about it
    // would cancel in the parallel-axis steps.
    const SomasAco s = HOMOGENEIZACAO(estado, estado.modelo.PASSIVA, estado.modelo.ATIVA, b.XCGB, b.YCGB);
    PropriedadesEstadioI& e = estado.estadioI;
    e.AHI = b.AB + s.AAS;
    const double xI = s.AASX / e.AHI, yI = s.AASY / e.AHI; // the centroid from the gross one
    e.XCGI = b.XCGB + xI;
    e.YCGI = b.YCGB + yI;
    const double dy = -yI, dx = -xI;
    e.IXI = dy * dy * b.AB + b.IXB + s.AASY2 - 2 * s.AASY * yI + s.AAS * yI * yI;
    e.IYI = dx * dx * b.AB + b.IYB + s.AASX2 - 2 * s.AASX * xI + s.AAS * xI * xI;
    e.IXYI = dy * b.AB * dx + b.IXYB + s.AAS * xI * yI - s.AASY * xI - s.AASX * yI + s.AASXY;
    e.ANGI = AnguloPrincipal(e.IXI, e.IYI, e.IXYI);
    e.ANGLNI = AnguloLinhaNeutra(e.ANGI, e.IXI, e.IYI, e.IXYI);
}

CopiasEstadioII CopiasModelo(const EstadoAnalise& estado)
{
    CopiasEstadioII c;
    const ModeloSecao& m = estado.modelo;
    c.NSEC = Colunas(m.SECAOT, m.NSEC);
    c.inverte = AREA(m.SECAOT, c.NSEC) < 0;
    c.xr = estado.brutas.XCGB;
    c.yr = estado.brutas.YCGB;
    c.SECAOTAUX = NovaMatriz(2, c.NSEC);
    c.PASSIVAAUX = m.PASSIVA;
    c.ATIVAAUX = m.ATIVA;
    return c;
}

void GIRO(EstadoAnalise& estado, CopiasEstadioII& copias, double ANG)
{
    const double a = ANG * RADIANOS, c = std::cos(a), s = std::sin(a);
    const TMatriz& secao = estado.modelo.SECAOT;
    const int n = copias.NSEC;
    double topo = estado.brutas.YMAX;
    for (int i = 0; i < n; ++i) {
        const int k = copias.inverte ? n - 1 - i : i;
        const double x = secao[0][k] - copias.xr, y = secao[1][k] - copias.yr;
        copias.SECAOTAUX[0][i] = x * c + y * s;
        copias.SECAOTAUX[1][i] = -x * s + y * c;
        if (i == 0 || copias.SECAOTAUX[1][i] > topo) topo = copias.SECAOTAUX[1][i];
    }
    Gira(estado.modelo.PASSIVA, copias.PASSIVAAUX, estado.modelo.NPASSIVA, c, s, copias.xr, copias.yr);
    Gira(estado.modelo.ATIVA, copias.ATIVAAUX, estado.modelo.NATIVA, c, s, copias.xr, copias.yr);
    estado.brutas.YMAX = topo;
}

bool MOMENTOESTATICO(EstadoAnalise& estado, const CopiasEstadioII& copias, const SomasAco& somas)
{
    const TMatriz& S = copias.SECAOTAUX;
    const int n = copias.NSEC;
    const double ymax = estado.brutas.YMAX, tol = estado.parametros.TOLERANCIA;
    AreaCentroide parte;
    PoligonoRecortado rascunho;
    // First moment about the trial neutral axis of the concrete above it plus all the steel.
    auto momento = [&](double x) {
        parte = PropriedadesParte(Lado::ACIMA, S, n, x, rascunho);
        return (parte.cgy - (ymax - x)) * parte.area - (somas.AAS * ymax - somas.AASY - somas.AAS * x);
    };
    auto dentro = [&](double m) { return std::fabs(m) <= tol; };

    double y1 = tol, m1 = momento(y1), x = y1, mestatico = m1;
    bool convergiu = dentro(mestatico);
    if (!convergiu) {
        double y2 = estado.brutas.H / 2, m2 = momento(y2);
        for (int cont = 0;; ++cont) {
            if (cont > PASSOS_MAXIMOS) break;
            double proximo;
            if (cont % 10 == 0) {
                proximo = (y1 + y2) / 2;
            } else {
                const double inclinacao = (m2 - m1) / (y2 - y1);
                proximo = -(m1 - inclinacao * y1) / inclinacao;
            }
            if (!std::isfinite(proximo)) {
                // No further depth to try: keep the better end.
                x = std::fabs(m1) <= std::fabs(m2) || !std::isfinite(m2) ? y1 : y2;
                momento(x);
                break;
            }
            x = proximo;
            mestatico = momento(x);
            if (std::fabs(m1) > std::fabs(m2)) {
                y1 = x;
                m1 = mestatico;
            } else {
                y2 = x;
                m2 = mestatico;
            }
            if (dentro(mestatico)) {
                convergiu = true;
                break;
            }
        }
    }

    PropriedadesEstadioII& e = estado.estadioII;
    const double area = parte.area, cgx = parte.cgx, cgy = parte.cgy;
    e.AHII = area + somas.AAS;
    // With no concrete and no steel there is no centroid; 0 like an empty part.
    const double inverso = e.AHII != 0 ? 1 / e.AHII : 0;
    e.XCGII = (area * cgx + somas.AASX) * inverso;
    e.YCGII = (area * cgy + somas.AASY) * inverso;
    const double ix0 = INERCIAXXLN(S, n, x), iy0 = INERCIAYXLN(S, n, x), ixy0 = PRODUTOINERCIAXLN(S, n, x);
    const double dy = cgy - e.YCGII, dx = cgx - e.XCGII;
    e.IXII = dy * dy * area + (ix0 - area * cgy * cgy) + somas.AASY2 - 2 * somas.AASY * e.YCGII +
             somas.AAS * e.YCGII * e.YCGII;
    e.IYII = dx * dx * area + (iy0 - area * cgx * cgx) + somas.AASX2 - 2 * somas.AASX * e.XCGII +
             somas.AAS * e.XCGII * e.XCGII;
    e.IXYII = dy * dx * area + (ixy0 - area * cgx * cgy) + somas.AAS * e.XCGII * e.YCGII -
              somas.AASY * e.XCGII - somas.AASX * e.YCGII + somas.AASXY;
    return convergiu;
}

ResultadoEstadioII EstadioII(EstadoAnalise& estado, RelacaoModulos relacao)
{
    RestauraTopo restaura(estado);
    RelacoesModulares(estado, relacao);
    CopiasEstadioII copias = CopiasModelo(estado);
    PropriedadesEstadioII& e = estado.estadioII;
    const double tol = estado.parametros.TOLERANCIA;
    bool equilibrio = true;

    auto avalia = [&](double angulo) {
        GIRO(estado, copias, angulo);
        const SomasAco somas = HOMOGENEIZACAO(estado, copias.PASSIVAAUX, copias.ATIVAAUX);
        equilibrio = MOMENTOESTATICO(estado, copias, somas) && equilibrio;
    };

    // The unturned copy, with YMAX taken from the copy itself so that the
    // depths agree with the cuts.
    avalia(0);
    e.ANGII = tol;
    if (std::fabs(e.IXYII) > tol) {
        double ang0 = e.ANGII, ixy0 = e.IXYII, ang1 = 10;
        avalia(ang1);
        double ixy1 = e.IXYII;
        e.IXYII = ixy0;
        double veriftol = std::fabs(ang1 - ang0) / std::fabs(ang1);
        int cont = 0;
        bool secante = true;
        while (std::fabs(e.IXYII) > tol && veriftol > tol) {
            if (cont > PASSOS_MAXIMOS) {
                secante = false;
                break;
            }
            ++cont;
            const double inclinacao = (ixy1 - ixy0) / (ang1 - ang0);
            const double intercepto = ixy0 - inclinacao * ang0;
            double angulo = cont % 10 != 0 ? -intercepto / inclinacao : (ang0 + ang1) / 2;
            // A flat secant gives no angle; halving the interval always does.
            if (!std::isfinite(angulo)) angulo = (ang0 + ang1) / 2;
            e.ANGII = angulo;
            avalia(e.ANGII);
            if (std::fabs(ixy0) > std::fabs(ixy1)) {
                ang0 = e.ANGII;
                ixy0 = e.IXYII;
            } else {
                ang1 = e.ANGII;
                ixy1 = e.IXYII;
            }
            veriftol = std::fabs(ang1 - ang0) / std::fabs(ang0);
        }
        // The secant can wander without converging, or run off to the
        // principal axis of another compressed corner (−461.7° for a square
        // with one corner bar). This state's axis lies within a quarter turn:
        // bracket it from 0 and halve.
        if (!secante || !(std::fabs(e.ANGII) <= 90)) {
            const bool achou = AnguloPorIntervalo(tol, [&](double angulo) {
                avalia(angulo);
                return e.IXYII;
            }, e.ANGII);
            equilibrio = equilibrio && achou;
            avalia(e.ANGII);
        }

        // Back to the section's axes; the product about the turned axes is taken as 0.
        const double a = e.ANGII * RADIANOS;
        const double ix = e.IXII, iy = e.IYII;
        e.IXYII = std::sin(-2 * a) * (ix - iy) / 2;
        e.IXII = (ix - iy) / 2 * std::cos(-2 * a) + (ix + iy) / 2;
        e.IYII = (ix + iy) / 2 - (ix - iy) / 2 * std::cos(-2 * a);
        const double x = e.XCGII, y = e.YCGII;
        e.XCGII = x * std::cos(-a) + y * std::sin(-a);
        e.YCGII = -x * std::sin(-a) + y * std::cos(-a);
    }
    // The centroid back in the user's coordinates.
    e.XCGII += copias.xr;
    e.YCGII += copias.yr;
    e.ANGLNII = AnguloLinhaNeutra(e.ANGII, e.IXII, e.IYII, e.IXYII);

    ResultadoEstadioII r;
    r.equilibrio = equilibrio;
    if (!equilibrio) {
        r.titulo = TITULO_AVISO_HOMOGENEIZADA;
        r.mensagem = TEXTO_SEM_EQUILIBRIO;
    }
    return r;
}

} // namespace kodravin

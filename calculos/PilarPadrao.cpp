#include "Estabilidade.h"

#include "motor/Rotacao.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kodravin {

double RIGIDEZAPROXIMADA(double M1, double N, double h, double le)
{
    const double m1 = std::fabs(M1);
    // Without a first-order moment the root that follows M1 as le vanishes is
    // 0; the other root, −b/a, turns positive beyond λ ≈ 62 and is spurious.
    if (m1 == 0) return 0;
    const double a = 5 * h;
    const double b = h * h * N - N * le * le / 320 - 5 * h * m1;
    const double c = -N * h * h * m1;
    // The positive root of a·M² + b·M + c = 0 (c < 0: the roots have opposite
    // signs), in the form that does not cancel when b is large and positive.
    const double raiz = std::sqrt(b * b - 4 * a * c);
    const double MTOT = b > 0 ? 2 * c / (-b - raiz) : (-b + raiz) / (2 * a);
    return M1 < 0 ? -MTOT : MTOT;
}

double CURVATURAAPROXIMADA(double M1, double N, double h, double le, double area, double fcd)
{
    const double nu = N / (area * fcd);
    const double r = std::min(0.005 / (h * (nu + 0.5)), 0.005 / h);
    const double MTOT = std::fabs(M1) + N * le * le * r / 10;
    return M1 < 0 ? -MTOT : MTOT;
}

ResultadoRetangulo VerificaSecaoRetangular(const TMatriz& SECAOT, int NSEC, double TOLERANCIA)
{
    ResultadoRetangulo r;
    if (SECAOT.size() < 2 || NSEC < 1 || SECAOT[0].size() < static_cast<std::size_t>(NSEC) ||
        SECAOT[1].size() < static_cast<std::size_t>(NSEC)) {
        r.avisos = 1;
        return r;
    }
    // Distinct consecutive vertices of the closed list; a repeated vertex
    // would make an edge of zero length and a corner without an angle.
    std::vector<std::pair<double, double>> P;
    for (int i = 0; i < NSEC; ++i) {
        const std::pair<double, double> v{SECAOT[0][i], SECAOT[1][i]};
        if (P.empty() || v != P.back()) P.push_back(v);
    }
    while (P.size() > 1 && P.back() == P.front()) P.pop_back();
    const std::size_t n = P.size();
    bool retangular = n >= 3;
    double S = 0;
    for (std::size_t i = 0; retangular && i < n; ++i) {
        const auto& a = P[(i + n - 1) % n];
        const auto& b = P[i];
        const auto& c = P[(i + 1) % n];
        const double ux = a.first - b.first, uy = a.second - b.second;
        const double vx = c.first - b.first, vy = c.second - b.second;
        const double razao = std::fabs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
        // Rounding can carry the cosine of a straight corner just above 1.
        const double g = std::isnan(razao) ? NAN : std::acos(std::min(razao, 1.0));
        S += g;
        const bool canto = g <= TOLERANCIA || std::fabs(std::numbers::pi / 2 - g) <= TOLERANCIA;
        if (!canto) retangular = false;
    }
    if (!retangular) ++r.avisos;
    if (!(S - 2 * std::numbers::pi <= TOLERANCIA)) {
        retangular = false;
        ++r.avisos;
    }
    r.retangular = retangular;
    if (retangular) {
        const double dx = P[1].first - P[0].first, dy = P[1].second - P[0].second;
        r.anguloPrimeiraAresta = dx == 0 ? 0 : std::atan(dy / dx) * 180 / std::numbers::pi;
    }
    return r;
}

namespace {

std::string Milissegundos(const Cronometro& t) { return std::to_string(t.Milissegundos()); }

// (0.015 + 0.03·h) with h in m: the minimum first-order eccentricity factor.
double FatorMinimo(double H) { return 0.015 + 0.03 * H / 100; }

// The directional quantities of one axis of the aligned rectangle.
struct Direcao {
    double H = 0, lambda = 0, MMIN = 0;
};

double Limita(double v, double minimo, double maximo) { return std::min(std::max(v, minimo), maximo); }

// αb of NBR 6118:2014, 15.8.2, from the end moments (kNm) of one direction.
// A pinned column takes the larger and the smaller end moment; a cantilever the
// clamped-end moment MA = M0 and the mid-length moment MC.
double AlfaB(double M0, double Mn, CondicaoContorno contorno, double& MA)
{
    if (contorno == CondicaoContorno::Balanco) {
        MA = M0;
        const double MC = (M0 + Mn) / 2;
        return Limita(MA != 0 ? 0.8 + 0.2 * MC / MA : 1.0, 0.85, 1.0);
    }
    MA = M0;
    double MB = Mn;
    if (std::fabs(MB) > std::fabs(MA)) std::swap(MA, MB);
    return Limita(MA != 0 ? 0.6 + 0.4 * MB / MA : 1.0, 0.4, 1.0);
}

// A point of the project's axes in the axes of the rectangle turned by a, and back.
PontoXY ParaAlinhado(PontoXY q, double a)
{
    const PontoPlano g = GiraPonto(-a, q.x, q.y);
    return {g.x, g.y};
}

std::vector<PontoXY> ParaProjeto(std::vector<PontoXY> pontos, double a)
{
    for (auto& q : pontos) {
        const PontoPlano g = GiraPonto(a, q.x, q.y);
        q = {g.x, g.y};
    }
    return pontos;
}

double Elipse(double t) { return std::sqrt(std::fabs(1 - t * t)); }

// The total moment of the chosen approximate method, kN·cm, about one axis.
struct Aproximado {
    MetodoAproximado metodo;
    double FN, LEQ, AB, FCD;

    double Total(double M1, const Direcao& dir) const
    {
        return metodo == MetodoAproximado::CurvaturaAproximada ? CURVATURAAPROXIMADA(M1, FN, dir.H, LEQ, AB, FCD)
                                                               : RIGIDEZAPROXIMADA(M1, FN, dir.H, LEQ);
    }
};

// The first-order minimum envelope: the ellipse of the two minimum moments
// when simplified; otherwise the minimum moment of each of n directions, about
// the turned x axis, in the components of the interaction curve.
std::vector<PontoXY> EnvoltoriaMinima1(const EstadoAnalise& e, const DadosPilar& d, const Direcao& dx,
                                       const Direcao& dy, double FN, int n)
{
    if (d.EnvMin1CS) return QuatroQuadrantes(dx.MMIN / 100, dy.MMIN / 100, Elipse, n);
    std::vector<PontoXY> envoltoria;
    if (n < 1) return envoltoria;
    EstadoAnalise girado = e;
    for (int i = 1; i <= n; ++i) {
        const double ang = (i - 1) * 360.0 / n;
        // Only the turned height is read, which the turn gives whatever the
        // domain limits it also looks for; their flag is dropped.
        (void)Orienta(e, girado, ang);
        const PontoPlano q = GiraPonto(ang, FatorMinimo(girado.brutas.H) * FN, 0);
        envoltoria.push_back({q.x, q.y});
    }
    envoltoria.push_back(envoltoria.front());
    return envoltoria;
}

// Why the approximate methods do not apply: they hold only for moderate
// slenderness and for symmetric rectangles.
std::vector<std::string> AproximadosInvalidos(const Direcao& dx, const Direcao& dy, const ResultadoRetangulo& ret,
                                              const EstadoAnalise& e, double tol)
{
    std::vector<std::string> invalidos;
    if (dx.lambda > 90) invalidos.push_back(TEXTO_ESBELTEZ_X);
    if (dy.lambda > 90) invalidos.push_back(TEXTO_ESBELTEZ_Y);
    if (!ret.retangular) invalidos.push_back(TEXTO_SECAO_NAO_RETANGULAR);
    if (!(std::fabs(e.estadioI.IXYI) < tol)) invalidos.push_back(TEXTO_SECAO_NAO_SIMETRICA);
    return invalidos;
}

// The minimum envelope with second order: each minimum moment, raised by the
// approximate method about a slender axis; its rows of the report.
void EnvoltoriaMinima2(ResultadoPilarPadrao& r, const Aproximado& metodo, const Direcao& dx, const Direcao& dy,
                       double a, int n)
{
    auto minimo2 = [&](const Direcao& dir, double& lambda1) {
        lambda1 = Limita(25 + 12.5 * dir.MMIN / (metodo.FN * dir.H), 35, 90);
        return dir.lambda > lambda1 ? metodo.Total(dir.MMIN, dir) : dir.MMIN;
    };
    double l1x, l1y;
    const double mx = minimo2(dx, l1x), my = minimo2(dy, l1y);
    auto& v = r.relatorio;
    v[LinhaRelatorio::M2_MINIMO_X] = mx / 100;
    v[LinhaRelatorio::M2_MINIMO_Y] = my / 100;
    v[LinhaRelatorio::ESBELTEZ_LIMITE_X_MINIMO] = l1x;
    v[LinhaRelatorio::ESBELTEZ_LIMITE_Y_MINIMO] = l1y;
    r.envMom2 = ParaProjeto(QuatroQuadrantes(mx / 100, my / 100, Elipse, n), a);
}

// The resistant moment along one axis: on each side of the origin the curve
// point nearest to that axis, and the smaller of the two magnitudes. The
// envelope is the same in all four quadrants, so its semi-axis is a magnitude,
// and the weaker side keeps it inside an unsymmetric curve; taking the nearest
// point of the whole curve let rounding pick the side. Points equally near
// within rounding give the smaller magnitude, whatever their order.
double MomentoResistente(const std::vector<PontoXY>& curva, double PontoXY::* ao, double PontoXY::* fora)
{
    double menor[2] = {INFINITY, INFINITY}, M[2] = {NAN, NAN};
    for (const auto& q : curva) {
        const int lado = q.*ao < 0;
        const double distancia = std::fabs(q.*fora), ruido = 1e-9 * std::hypot(q.x, q.y);
        if (distancia < menor[lado] - ruido) {
            menor[lado] = distancia;
            M[lado] = std::fabs(q.*ao);
        } else if (distancia <= menor[lado] + ruido) {
            menor[lado] = std::fmin(menor[lado], distancia);
            M[lado] = std::fmin(M[lado], std::fabs(q.*ao));
        }
    }
    return std::fmin(M[0], M[1]);
}

// The resistant envelope through the resistant moments where the curve
// crosses the axes of the rectangle.
std::vector<PontoXY> EnvoltoriaResistente(const std::vector<PontoXY>& curva, double alfa, double a, int n)
{
    std::vector<PontoXY> alinhada;
    for (const auto& q : curva) alinhada.push_back(ParaAlinhado(q, a));
    const double MRESX = MomentoResistente(alinhada, &PontoXY::x, &PontoXY::y);
    const double MRESY = MomentoResistente(alinhada, &PontoXY::y, &PontoXY::x);
    return ParaProjeto(QuatroQuadrantes(
                           MRESX, MRESY, [alfa](double t) { return std::pow(std::fabs(1 - std::pow(t, alfa)), 1 / alfa); },
                           n),
                       a);
}

// The acting moments: the end moments and the critical one between them, with
// αb and the limit slenderness of each axis in the report.
void Solicitacoes(ResultadoPilarPadrao& r, const DadosPilar& d, const Aproximado& metodo, const Direcao& dx,
                  const Direcao& dy, double a, double tol)
{
    const double FN = metodo.FN;
    // The turn leaves rounding where a component was zero; a moment below
    // the tolerance is none, and the stiffness form treats none apart.
    auto momentos = [&](PontoXY q) {
        q = ParaAlinhado(q, a);
        for (double* v : {&q.x, &q.y})
            if (std::fabs(*v) < tol) *v = 0;
        return q;
    };
    const PontoXY pe = momentos({d.M0x, d.M0y}), pc = momentos({d.Mnx, d.Mny});
    double MAX, MAY;
    double ALFABX = AlfaB(pe.x, pc.x, d.contorno, MAX);
    double ALFABY = AlfaB(pe.y, pc.y, d.contorno, MAY);
    if (dx.MMIN / 100 > std::fabs(MAX)) ALFABX = 1;
    if (dy.MMIN / 100 > std::fabs(MAY)) ALFABY = 1;
    const double l1x = Limita((25 + 12.5 * (std::fabs(MAX) * 100 / FN) / dx.H) / ALFABX, 35, 90);
    const double l1y = Limita((25 + 12.5 * (std::fabs(MAY) * 100 / FN) / dy.H) / ALFABY, 35, 90);
    // Second order only about a slender axis, and never below the larger
    // end moment M1d,A.
    auto critica = [&](double MA, double alfab, double lambda1, const Direcao& dir) {
        const double M1 = alfab * MA * 100;
        if (!(dir.lambda > lambda1)) return M1;
        const double M = metodo.Total(M1, dir);
        return std::fabs(M) >= std::fabs(MA) * 100 ? M : MA * 100;
    };
    const double Mx = critica(MAX, ALFABX, l1x, dx);
    const double My = critica(MAY, ALFABY, l1y, dy);
    r.solic = ParaProjeto({pe, {Mx / 100, My / 100}, pc}, a);
    auto& v = r.relatorio;
    v[LinhaRelatorio::ESBELTEZ_LIMITE_X_SOLICITANTE] = l1x;
    v[LinhaRelatorio::ESBELTEZ_LIMITE_Y_SOLICITANTE] = l1y;
    v[LinhaRelatorio::ALFAB_X] = ALFABX;
    v[LinhaRelatorio::ALFAB_Y] = ALFABY;
}

} // namespace

ResultadoPilarPadrao MetodoPilarPadrao(EstadoAnalise e, const DadosPilar& d, RelatorioProcessamento& relatorio,
                                       const ServicoCurvaInteracao& curva)
{
    ResultadoPilarPadrao r;
    r.mensagens = ConfereDadosPilar(d, false);
    if (!r.mensagens.empty()) return r;

    Cronometro T1;
    relatorio.Escreve("     Início do Processamento do Estabilidade Local: " + HoraDoDia());
    relatorio.Escreve("     ---------------------- MÉTODO DO PILAR-PADRÃO: ");
    const auto& p = e.parametros;
    const double tol = p.TOLERANCIA;
    const int n = p.NPONTOSAUX;
    const double FN = d.Normal;

    // The interaction curve belongs to the section as the project holds it.
    const ResultadoRetangulo ret = VerificaSecaoRetangular(e.modelo.SECAOT, e.modelo.NSEC, tol);
    for (int i = 0; i < ret.avisos; ++i) r.mensagens.push_back(TEXTO_NAO_RETANGULAR);
    r.secaoRetangular = ret.retangular;
    const CurvaInteracao c = curva ? curva(e, FN, relatorio) : CurvaInteracao{};
    auto fim = [&] {
        relatorio.Escreve("     ------------------------------ (" + Milissegundos(T1) +
                          " ms) ------------------------------");
    };
    if (!c.obtida || c.pontos.empty()) {
        r.mensagens.push_back(TextoCurvaNaoObtida(FN));
        fim();
        return r;
    }
    r.curva = c.pontos;

    // A rectangle with inclined sides is computed on this copy turned so that
    // its sides lie along the axes; moments go in and out through the turn.
    const double a = ret.retangular && std::fabs(ret.anguloPrimeiraAresta * std::numbers::pi / 180) > tol
                         ? ret.anguloPrimeiraAresta
                         : 0.0;
    r.anguloAlinhamento = a;
    // The turns serve the gross properties the approximate methods read
    // (height, area, second moments); the domain limits they also recompute
    // are not used here, so their flags are dropped.
    if (a != 0) (void)Rotacao(e, a);
    const double LEQ = d.contorno == CondicaoContorno::Balanco ? 2 * d.L : d.L;
    EstadoAnalise ey = e;
    (void)Rotacao(ey, 90);
    Direcao dx, dy;
    for (auto [dir, est] : {std::pair{&dx, &e}, std::pair{&dy, &ey}}) {
        dir->H = est->brutas.H;
        dir->MMIN = FatorMinimo(dir->H) * FN * 100;
    }
    const auto& g = e.brutas;
    dx.lambda = r.LAMBDAX = LEQ / std::sqrt(g.IXB / g.AB);
    dy.lambda = r.LAMBDAY = LEQ / std::sqrt(g.IYB / g.AB);
    r.MMINX = dx.MMIN;
    r.MMINY = dy.MMIN;
    auto& v = r.relatorio;
    v[LinhaRelatorio::ESBELTEZ_X] = r.LAMBDAX;
    v[LinhaRelatorio::ESBELTEZ_Y] = r.LAMBDAY;
    v[LinhaRelatorio::M1_MINIMO_X] = dx.MMIN / 100;
    v[LinhaRelatorio::M1_MINIMO_Y] = dy.MMIN / 100;

    if (d.EnvMin1) r.envMom1 = EnvoltoriaMinima1(e, d, dx, dy, FN, n);

    const Aproximado metodo{d.metodo, FN, LEQ, g.AB, e.materiais.FCD};
    // The same checks guard both uses of the approximate methods.
    const std::vector<std::string> invalidos = AproximadosInvalidos(dx, dy, ret, e, tol);
    if ((d.EnvMin2 || d.Solicitacoes) && !invalidos.empty())
        r.mensagens.insert(r.mensagens.end(), invalidos.begin(), invalidos.end());
    const bool aproximadosValidos = invalidos.empty();

    if (d.EnvMin2 && aproximadosValidos) EnvoltoriaMinima2(r, metodo, dx, dy, a, n);
    if (d.EnvoltoriaRes) r.envRes = EnvoltoriaResistente(r.curva, d.alfa, a, n);
    if (d.Solicitacoes && aproximadosValidos) Solicitacoes(r, d, metodo, dx, dy, a, tol);
    r.envMom1 = ParaProjeto(r.envMom1, a);
    r.concluido = true;
    fim();
    return r;
}

} // namespace kodravin

/*
 * Turns the section model's polygon, bars and tendons by an angle and recomputes everything that
 * depends on the orientation. Rotacao turns the model in place, while Orienta copies a source
 * model's coordinates into another state and turns them there. Both first check with Coerente that
 * each table covers its count, then run Recalcula. MedeProfundidades and GiraPonto apply the same
 * turn to depths and to single points.
 */
#include "Rotacao.h"

#include "GeometriaBruta.h"
#include "Homogeneizacao.h"
#include "Limites.h"

#include <cmath>

namespace kodravin {

namespace {


// Writes into destino the points of origem turned by a (radians); destino has
// origem's shape already.
void GiraLinhas(const TMatriz& origem, TMatriz& destino, int colunas, int lx, int ly, double c, double s)
{
    for (int i = 0; i < colunas; ++i) {
        // Both coordinates are read before either is written, so origem and destino may be the
        // same table, as Rotacao passes them.
        const double x = origem[lx][i], y = origem[ly][i];
        destino[lx][i] = x * c + y * s;
        destino[ly][i] = -x * s + y * c;
    }
}

// Everything that follows the orientation, once the coordinates are turned.
ResultadoEtapa Recalcula(EstadoAnalise& e)
{
    GeometriaBruta(e);
    // YMAX is read only after GeometriaBruta has run on the turned coordinates, so depths are
    // measured from the new top fibre.
    MedeProfundidades(e.modelo, e.brutas.YMAX);
    EstadioIAtual(e);
    return Limites(e);
}

bool Coerente(const ModeloSecao& s)
{
    auto cobre = [](const TMatriz& m, std::size_t linhas, int n) {
        // A count of zero needs no rows, and a negative count fails the check.
        if (n <= 0) return n == 0;
        if (m.size() < linhas) return false;
        for (std::size_t i = 0; i < linhas; ++i)
            if (m[i].size() < static_cast<std::size_t>(n)) return false;
        return true;
    };
    // The polygon needs two rows, the bars five and the tendons six, each row at least as long as
    // its count.
    return cobre(s.SECAOT, 2, s.NSEC) && cobre(s.PASSIVA, 5, s.NPASSIVA) && cobre(s.ATIVA, 6, s.NATIVA);
}

} // namespace

void GiraCoordenadas(const ModeloSecao& de, ModeloSecao& para, double ANG)
{
    const double a = ANG * RADIANOS, c = std::cos(a), sn = std::sin(a);
    GiraLinhas(de.SECAOT, para.SECAOT, de.NSEC, 0, 1, c, sn);
    GiraLinhas(de.PASSIVA, para.PASSIVA, de.NPASSIVA, ARM_X, ARM_Y, c, sn);
    GiraLinhas(de.ATIVA, para.ATIVA, de.NATIVA, ARM_X, ARM_Y, c, sn);
}

void MedeProfundidades(ModeloSecao& s, double YMAX)
{
    for (int i = 0; i < s.NPASSIVA; ++i) s.PASSIVA[ARM_D][i] = YMAX - s.PASSIVA[ARM_Y][i];
    for (int j = 0; j < s.NATIVA; ++j) s.ATIVA[ARM_D][j] = YMAX - s.ATIVA[ARM_Y][j];
}

PontoPlano GiraPonto(double ANG, double x, double y)
{
    const double a = ANG * RADIANOS, c = std::cos(a), s = std::sin(a);
    return {x * c + y * s, -x * s + y * c};
}

ResultadoEtapa Rotacao(EstadoAnalise& e, double ANG)
{
    auto& s = e.modelo;
    // An incoherent model is left unturned, and a default-constructed result is returned.
    if (!Coerente(s)) return {};
    const double a = ANG * RADIANOS, c = std::cos(a), sn = std::sin(a);
    GiraLinhas(s.SECAOT, s.SECAOT, s.NSEC, 0, 1, c, sn);
    GiraLinhas(s.PASSIVA, s.PASSIVA, s.NPASSIVA, ARM_X, ARM_Y, c, sn);
    GiraLinhas(s.ATIVA, s.ATIVA, s.NATIVA, ARM_X, ARM_Y, c, sn);
    return Recalcula(e);
}

ResultadoEtapa Orienta(const EstadoAnalise& de, EstadoAnalise& para, double ANG)
{
    const ModeloSecao& o = de.modelo;
    if (!Coerente(o)) return {};
    auto& s = para.modelo;
    s.SECAOT = o.SECAOT;
    s.PASSIVA = o.PASSIVA;
    s.ATIVA = o.ATIVA;
    s.NSEC = o.NSEC;
    s.NPASSIVA = o.NPASSIVA;
    s.NATIVA = o.NATIVA;
    GiraCoordenadas(o, s, ANG);
    return Recalcula(para);
}

} // namespace kodravin

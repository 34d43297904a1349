#include "Materiais.h"

#include "Biblioteca.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kodravin {

namespace {

std::string Aviso(const std::string& texto) { return "   " + texto + "   "; }

// An empty text when valor lies in the range (NaN never does).
std::string VerificaFaixa(double valor, Faixa f, const std::string& nome, const std::string& unidade = "")
{
    if (valor >= f.minimo && valor <= f.maximo) return {};
    const std::string u = unidade.empty() ? "" : " " + unidade;
    return Aviso(nome + " deve estar entre " + FormatoGeral(f.minimo) + " e " + FormatoGeral(f.maximo) + u + "!");
}

// The first message of a list of checks, or an empty text.
std::string Primeiro(std::initializer_list<std::string> erros)
{
    for (const std::string& e : erros)
        if (!e.empty()) return e;
    return {};
}

} // namespace

double FatorAgregado(Agregado agregado)
{
    switch (agregado) {
    case Agregado::Basalto: return 1.2;
    case Agregado::Granito: return 1.0;
    case Agregado::Calcario: return 0.9;
    case Agregado::Arenito: return 0.7;
    case Agregado::Nenhum: break;
    }
    return 1.0;
}

ModulosConcreto ModulosNBR(double fck, double alfaE)
{
    ModulosConcreto m;
    // The exponent 0.333333 of the high-strength branch is the program's constant, not 1/3.
    m.ECI = fck <= 50 ? alfaE * 5600 * std::sqrt(fck) / 10
                      : 21500 * alfaE * std::pow(fck / 10 + 1.25, 0.333333) / 10;
    const double alfai = std::min(1.0, 0.8 + 0.2 * fck / 80);
    m.ECS = alfai * m.ECI;
    return m;
}

std::string VerificaFck(double fck)
{
    if (!(fck > 0 && fck <= FCK_MAXIMO))
        return Aviso("O fck deve ser maior que 0 e no máximo 90 MPa (ABNT NBR 6118:2014)!");
    return {};
}

std::string VerificaFaixasConcreto(const EntradaConcreto& e)
{
    if (e.nbr) {
        if (auto erro = VerificaFck(e.fck); !erro.empty()) return erro;
    } else if (!(e.fck > 0)) {
        return Aviso("O fck deve ser maior que 0!");
    }
    if (auto erro = Primeiro({VerificaFaixa(e.gamac, FAIXA_GAMA, "O coeficiente γc"),
                              VerificaFaixa(e.alfa, FAIXA_ALFA, "O coeficiente α"),
                              VerificaFaixa(e.beta, FAIXA_BETA, "O coeficiente β"),
                              VerificaFaixa(e.eut, FAIXA_EUT, "A deformação εut", "‰")});
        !erro.empty())
        return erro;
    if (!e.nbr) {
        if (auto erro = Primeiro({VerificaFaixa(e.eci, FAIXA_MODULO_CONCRETO, "O módulo Eci", "MPa"),
                                  VerificaFaixa(e.ecs, FAIXA_MODULO_CONCRETO, "O módulo Ecs", "MPa")});
            !erro.empty())
            return erro;
        if (!(e.emax > 0)) return Aviso("A deformação εc2 deve ser maior que 0!");
        if (!(e.eu > 0)) return Aviso("A deformação εcu deve ser maior que 0!");
        if (!(e.fctm > 0)) return Aviso("A resistência fctm deve ser maior que 0!");
    }
    return {};
}

std::string VerificaParConcreto(const EntradaConcreto& e)
{
    // εc2 = εcu is the parabola that ends at the ultimate strain (no plateau), as at C90.
    if (!e.nbr && !(e.emax <= e.eu)) return Aviso("As deformações devem satisfazer 0 < εc2 ≤ εcu!");
    return {};
}

std::string DerivaConcreto(const EntradaConcreto& e, PropriedadesMateriais& m)
{
    if (auto erro = Primeiro({VerificaFaixasConcreto(e), VerificaParConcreto(e)}); !erro.empty()) return erro;
    AtribuiConcreto(e, m);
    return {};
}

void AtribuiConcreto(const EntradaConcreto& e, PropriedadesMateriais& m)
{
    PropriedadesMateriais r = m;
    const double fck = e.fck;
    if (e.nbr) {
        const ModulosConcreto modulos = ModulosNBR(fck, e.alfaE);
        r.ECI = modulos.ECI;
        r.ECS = modulos.ECS;
        if (fck <= 50) {
            r.EMAX = -0.002;
            // The ultimate strain is kept as the single-precision value of −3.5 ‰ the engine was tuned with.
            r.EU = static_cast<double>(-0.0035f);
            r.FCTM = 0.3 * std::pow(fck, 0.6666666666666666) / 10;
        } else {
            r.EMAX = -(2.0 + 0.085 * std::pow(fck - 50, 0.53)) / 1000;
            r.EU = -(2.6 + 35 * std::pow((90 - fck) / 100, 4)) / 1000;
            r.FCTM = 2.12 * std::log(1 + 0.11 * fck) / 10;
        }
        // Near C90 the formula of εc2 passes εcu (2.6005 ‰ against 2.6 ‰ at
        // fck 90), which the standard's table gives as 2.6 ‰ both: the
        // parabola never ends beyond the ultimate strain.
        r.EMAX = std::max(r.EMAX, r.EU);
    } else {
        r.ECI = e.eci / 10;
        r.ECS = e.ecs / 10;
        r.EMAX = -e.emax / 1000;
        r.EU = -e.eu / 1000;
        r.FCTM = e.fctm / 10;
    }
    r.GAMAC = e.gamac;
    r.FCD = fck / r.GAMAC / 10;
    r.FCTKINF = 0.7 * r.FCTM;
    r.FCTD = e.tracao ? r.FCTKINF / r.GAMAC : 0.0;
    r.ALFA = e.alfa;
    r.BETA = e.beta;
    r.EYT = r.ALFA * r.FCTD / r.ECI;
    r.EUT = e.eut / 1000;
    m = r;
}

std::string DerivaAcoPassivo(const EntradaAcoPassivo& e, PropriedadesMateriais& m)
{
    if (auto erro = Primeiro({VerificaFaixa(e.fyk, FAIXA_FYK, "A resistência fyk", "MPa"),
                              VerificaFaixa(e.es, FAIXA_MODULO_ACO, "O módulo Es", "MPa"),
                              VerificaFaixa(e.gamas, FAIXA_GAMA, "O coeficiente γs")});
        !erro.empty())
        return erro;
    m.ES = e.es / 10;
    m.GAMAS = e.gamas;
    m.FYD = e.fyk / m.GAMAS / 10;
    m.EYD = m.FYD / m.ES;
    return {};
}

std::string VerificaFaixasAcoAtivo(const EntradaAcoAtivo& e)
{
    if (!(e.epud > 0)) return Aviso("A deformação εpud deve ser maior que 0!");
    return Primeiro({VerificaFaixa(e.fpyk, FAIXA_FPK, "A resistência fpyk", "MPa"),
                              VerificaFaixa(e.fptk, FAIXA_FPK, "A resistência fptk", "MPa"),
                              VerificaFaixa(e.ep, FAIXA_MODULO_ACO, "O módulo Ep", "MPa"),
                              VerificaFaixa(e.gamasp, FAIXA_GAMA, "O coeficiente γs da armadura ativa"),
                              VerificaFaixa(e.gamapf, FAIXA_GAMA_PROTENSAO, "O coeficiente γp fav."),
                     VerificaFaixa(e.gamapd, FAIXA_GAMA_PROTENSAO, "O coeficiente γp desfav.")});
}

std::string VerificaParesAcoAtivo(const EntradaAcoAtivo& e)
{
    // The tendon law rises from fpyd at εpyd to fptd at εpud: a step back in
    // either would give it an infinite or a falling slope.
    if (!(e.fptk >= e.fpyk)) return Aviso("A resistência fptk não pode ser menor que fpyk!");
    const double epyd = e.fpyk / e.gamasp / e.ep * 1000;
    if (!(e.epud > epyd))
        return Aviso("A deformação εpud deve ser maior que εpyd = fpyd/Ep = " + FormatoGeral(Arredonda(epyd, 2)) +
                     " ‰!");
    return {};
}

std::string DerivaAcoAtivo(const EntradaAcoAtivo& e, PropriedadesMateriais& m)
{
    if (auto erro = Primeiro({VerificaFaixasAcoAtivo(e), VerificaParesAcoAtivo(e)}); !erro.empty()) return erro;
    AtribuiAcoAtivo(e, m);
    return {};
}

void AtribuiAcoAtivo(const EntradaAcoAtivo& e, PropriedadesMateriais& m)
{
    m.EP = e.ep / 10;
    m.GAMASP = e.gamasp;
    m.GAMAPF = e.gamapf;
    m.GAMAPD = e.gamapd;
    m.FPYD = e.fpyk / m.GAMASP / 10;
    m.FPTD = e.fptk / m.GAMASP / 10;
    m.EPYD = m.FPYD / m.EP;
    m.EPUD = e.epud / 1000;
}

std::string VerificaGrupo(int n, double area)
{
    if (n < 1 || n > MAXIMO_GRUPO) return Aviso("O número de barras deve ser um inteiro de 1 a 1000!");
    if (!(area > 0)) return Aviso("A área deve ser maior que 0!");
    return {};
}

std::string VerificaPinf(double pinf)
{
    if (!(pinf >= 0)) return Aviso("A força P∞ não pode ser negativa!");
    return {};
}

double AreaBarras(int n, double diametro)
{
    // The program's π is 3.14159, so its areas are the familiar table values.
    return Arredonda(n * 3.14159 * (diametro / 10) * (diametro / 10) * 0.25, 4);
}

double AreaCordoalha(int indice)
{
    // Nominal areas of the wires and strands, a fixed table: not derived from the diameter.
    static constexpr std::array<double, NUMERO_CORDOALHAS> areas = {
        0.123, 0.192, 0.278, 0.215, 0.379, 0.3, 0.496, 0.376, 0.629, 0.548, 0.462, 0.657, 0.987, 1.4};
    return indice >= 0 && indice < NUMERO_CORDOALHAS ? areas[static_cast<std::size_t>(indice)] : 0.0;
}

double AreaCordoalhas(int n, int indice) { return Arredonda(n * AreaCordoalha(indice), 4); }

double EstimaPinf(double fpyd, double ap) { return Arredonda(0.75 * (fpyd / 10) * ap, 2); }

} // namespace kodravin

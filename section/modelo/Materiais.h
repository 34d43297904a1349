// Design values of the concrete, the reinforcing steel and the prestressing
// steel after NBR 6118:2014, from the values the user typed (MPa and ‰), and
// the areas and forces of the bars and tendons inserted in groups.
#pragma once

#include "EstadoAnalise.h"

#include <optional>
#include <string>

namespace kodravin {

// The aggregate of the concrete, which scales its modulus (αE).
enum class Agregado { Basalto, Granito, Calcario, Arenito, Nenhum };
double FatorAgregado(Agregado agregado);

// The formulas of the standard cover the classes C20 … C90; lower classes
// still give finite values, so only fck ≤ 0 and fck above 90 are refused.
inline constexpr double FCK_MAXIMO = 90;

// Initial and secant moduli of the standard (kN/cm²) for fck in MPa.
struct ModulosConcreto {
    double ECI = 0, ECS = 0;
};
ModulosConcreto ModulosNBR(double fck, double alfaE);

// The concrete entries as the window converted them.
struct EntradaConcreto {
    double fck = 0;   // MPa
    double gamac = 0;
    double alfa = 0;
    // Only the double parabola and Eurocode 2 show β; absent, BETA keeps its value.
    std::optional<double> beta;
    double eut = 0;   // ‰
    bool tracao = true;
    bool nbr = true;  // moduli, εc2, εcu and fctm from the standard
    double alfaE = 1.2;
    // The user's own values, read only when nbr is off.
    double eci = 0, ecs = 0; // MPa
    double emax = 0, eu = 0; // ‰, as shortenings (positive)
    double fctm = 0;         // MPa
};

// Checks the entries; when they are sound writes every concrete value of m and
// returns an empty text, otherwise returns the message and leaves m alone.
std::string DerivaConcreto(const EntradaConcreto& e, PropriedadesMateriais& m);

// Refuses an fck outside what the formulas of the standard cover.
std::string VerificaFck(double fck);

struct EntradaAcoPassivo {
    double fyk = 0; // MPa
    double es = 0;  // MPa
    double gamas = 0;
};
std::string DerivaAcoPassivo(const EntradaAcoPassivo& e, PropriedadesMateriais& m);

struct EntradaAcoAtivo {
    double fpyk = 0, fptk = 0, ep = 0; // MPa
    double gamasp = 0;
    double epud = 0; // ‰
    double gamapf = 0, gamapd = 0;
};
std::string DerivaAcoAtivo(const EntradaAcoAtivo& e, PropriedadesMateriais& m);

// A group of bars or tendons: at least one and no more than this many.
inline constexpr int MAXIMO_GRUPO = 1000;
// Refuses a count out of 1 … MAXIMO_GRUPO or a total area that is not positive.
std::string VerificaGrupo(int n, double area);
// Refuses a negative prestressing force.
std::string VerificaPinf(double pinf);

// Total area of n bars of diameter Ø mm, cm², rounded to 4 decimals (π taken as 3.14159).
double AreaBarras(int n, double diametro);

// Nominal area of one wire or strand of the tendon size list (0 … 13), cm².
inline constexpr int NUMERO_CORDOALHAS = 14;
double AreaCordoalha(int indice);
// Total area of n of them, cm², rounded to 4 decimals.
double AreaCordoalhas(int n, int indice);

// Estimate of the force after losses of tendons of total area ap (cm²) at 75 % of fpyd (MPa), kN, rounded to 2 decimals.
double EstimaPinf(double fpyd, double ap);

} // namespace kodravin

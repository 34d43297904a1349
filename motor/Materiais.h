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
    // Read whatever law is chosen: the law switches at once, without a derivation.
    double beta = 0;
    double eut = 0;   // ‰
    bool tracao = true;
    bool nbr = true;  // moduli, εc2, εcu and fctm from the standard
    double alfaE = 1.2;
    // The user's own values, read only when nbr is off.
    double eci = 0, ecs = 0; // MPa
    double emax = 0, eu = 0; // ‰, as shortenings (positive)
    double fctm = 0;         // MPa
};

// The plausible range of a material constant, as typed (MPa, ‰ or plain):
// wide enough for every real concrete and steel, narrow enough that a slip of
// the keyboard (γc 1e-300, Es 2.1e11) is caught before it reaches the engine.
struct Faixa {
    double minimo, maximo;
};
inline constexpr Faixa FAIXA_GAMA{1, 3};            // γc, γs and γs of the prestressing steel
inline constexpr Faixa FAIXA_GAMA_PROTENSAO{0.5, 2}; // the favourable and unfavourable prestress factors
// α reaches 1.1: the second-order (M, N, 1/r) relation of NBR 6118 15.3.1
// peaks at 1.10·fcd.
inline constexpr Faixa FAIXA_ALFA{0.5, 1.1};
inline constexpr Faixa FAIXA_BETA{0, 1};
inline constexpr Faixa FAIXA_EUT{0.001, 10};      // ‰
inline constexpr Faixa FAIXA_FYK{150, 1500};      // MPa
inline constexpr Faixa FAIXA_FPK{400, 3000};      // MPa, fpyk and fptk
inline constexpr Faixa FAIXA_MODULO_ACO{1e4, 1e6}; // MPa, Es and Ep
inline constexpr Faixa FAIXA_MODULO_CONCRETO{1e3, 1e5}; // MPa, the user's Eci and Ecs

// Checks the entries; when they are sound writes every concrete value of m and
// returns an empty text, otherwise returns the message and leaves m alone.
std::string DerivaConcreto(const EntradaConcreto& e, PropriedadesMateriais& m);
// The two halves of its checks. Each value against its own range, what leaving
// one edit asks; and the pair the law needs both of (εc2 before εcu, entered
// by hand), checked where the law is derived: the analysis buttons, saving
// and opening. A pair typed in either order is refused only if it is still
// out of order there.
std::string VerificaFaixasConcreto(const EntradaConcreto& e);
std::string VerificaParConcreto(const EntradaConcreto& e);
// The values of the derivation written without a check: what the window shows
// while a pair waits for its second value.
void AtribuiConcreto(const EntradaConcreto& e, PropriedadesMateriais& m);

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
// Its checks in two halves, as for the concrete: each value's own range, and
// the pairs of the law (fpyk up to fptk, εpyd below εpud).
std::string VerificaFaixasAcoAtivo(const EntradaAcoAtivo& e);
std::string VerificaParesAcoAtivo(const EntradaAcoAtivo& e);
void AtribuiAcoAtivo(const EntradaAcoAtivo& e, PropriedadesMateriais& m);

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

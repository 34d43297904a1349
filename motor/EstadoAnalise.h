// The shared analysis state of one section analysis: every value that the entry
// windows, the homogenized section, the resistance engine and the analysis
// windows exchange. One instance is owned by the application and handed to the
// computation by reference. Units: cm, cm², cm⁴, kN, kN/cm², plain strains,
// 1/cm, degrees; axial force positive in compression, concrete strain negative
// in compression, steel strain positive in tension.
#pragma once

#include <cstdint>
#include <vector>

namespace kodravin {

// Degrees to radians and back, the factors every stored angle goes through.
constexpr double RADIANOS = 0.017453292519943295;
constexpr double GRAUS = 57.29577951308232;
// A curvature in 1/cm times this is the curvature in 1/km that the windows,
// the exports and the report show and that the curvature edit takes.
constexpr double POR_KM = 100000;

// One property per row, one item per column, indexed [row][column] from 0.
using TMatriz = std::vector<std::vector<double>>;
using TVetorE = std::vector<double>;

// Sizes a matrix to rows × columns of zeros.
inline TMatriz NovaMatriz(int linhas, int colunas)
{
    return TMatriz(static_cast<std::size_t>(linhas),
                   std::vector<double>(static_cast<std::size_t>(colunas), 0.0));
}

// Rows of PASSIVA and ATIVA.
enum LinhaArmadura : int {
    ARM_DIAMETRO = 0, // mm; 0 for a bar entered by its area
    ARM_AREA = 1,     // cm²
    ARM_D = 2,        // depth below the top fibre of the current orientation, cm
    ARM_X = 3,        // cm
    ARM_Y = 4,        // cm
    ARM_PINF = 5,     // tendons only: prestressing force after losses, kN
};

struct ModeloSecao {
    TMatriz SECAOT;        // 2 × NSEC, closed list (last column repeats the first)
    std::int32_t NSEC = 0;
    TMatriz PASSIVA;       // 5 × NPASSIVA
    std::int32_t NPASSIVA = 0;
    TMatriz ATIVA;         // 6 × NATIVA
    std::int32_t NATIVA = 0;
};

struct PropriedadesBrutas {
    double AB = 0;                 // cm²
    double XCGB = 0, YCGB = 0;     // cm
    double IXB = 0, IYB = 0;       // cm⁴, centroidal
    double IXYB = 0;               // cm⁴, centroidal product
    double ANGB = 0, ANGLNB = 0;   // degrees
    double YMAX = 0;               // cm, level of the top fibre
    double YMIN = 0;               // cm
    double H = 0;                  // cm, YMAX − YMIN
};

struct PropriedadesEstadioI {
    double ALFAS = 0, ALFAP = 0;
    double AHI = 0;
    double XCGI = 0, YCGI = 0;
    double IXI = 0, IYI = 0, IXYI = 0;
    double ANGI = 0, ANGLNI = 0;
};

struct PropriedadesEstadioII {
    double AHII = 0;
    double XCGII = 0, YCGII = 0;
    double IXII = 0, IYII = 0, IXYII = 0;
    double ANGII = 0, ANGLNII = 0;
};

struct PropriedadesMateriais {
    // concrete
    double FCD = 0, GAMAC = 0, ALFA = 0, BETA = 0;
    double EMAX = 0, EU = 0;       // εc2 and εcu, negative
    double ECI = 0, ECS = 0;
    double FCTM = 0, FCTKINF = 0, FCTD = 0;
    double EYT = 0, EUT = 0;
    // passive steel
    double ES = 0, GAMAS = 0, FYD = 0, EYD = 0;
    // prestressing steel
    double EP = 0, GAMASP = 0, FPYD = 0, FPTD = 0, EPYD = 0, EPUD = 0;
    double GAMAPF = 0, GAMAPD = 0;
};

// The concrete laws chosen in the concrete window; its radio buttons write
// these whenever they change, and the engine reads them at each evaluation.
enum class LeiCompressao { ParabolaUnica, ParabolaDupla, ParabolaRetangulo, Eurocodigo2 };
enum class LeiTracao { Linear, Potencial, ElastoPlastico };

struct EscolhaLeis {
    LeiCompressao compressao = LeiCompressao::ParabolaUnica;
    LeiTracao tracao = LeiTracao::Linear;
};

struct ParametrosCalculo {
    double TOLERANCIA = 0;
    std::int32_t NPONTOS = 0;
    std::int32_t NPONTOSAUX = 0;
    std::int32_t NITMAX = 0;
};

// The strain plane that the engine left last. The normal force and the imposed
// curvature are arguments of the engine operations, never read from here.
struct EstadoDeformacao {
    double K = 0;      // 1/cm
    double XH = 0;     // cm, neutral-axis depth below the top fibre
    double DEFC = 0;   // strain of the top fibre
    double RCC = 0, RCT = 0;
    double XGC = 0, YGC = 0, XGT = 0, YGT = 0;
    TVetorE DEFS;      // NPASSIVA
    TVetorE DEFP;      // NATIVA: concrete strain at each tendon
    TVetorE DEFPN;     // NATIVA: prestrain of each tendon
};

struct LimitesDominios {
    double FMIN = 0;
    double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
    double FRB = 0;
    double XH1 = 0, XH2 = 0, XH3 = 0, XH4 = 0;
    double DMAX = 0;
    double FMAX = 0;
};

struct EstadoUltimo {
    double KMAX = 0;
    double ANGMAX = 0;
    double DEFCMAX = 0;
};

struct EstadoAnalise {
    ModeloSecao modelo;
    PropriedadesBrutas brutas;
    PropriedadesEstadioI estadioI;
    PropriedadesEstadioII estadioII;
    PropriedadesMateriais materiais;
    EscolhaLeis leis;
    ParametrosCalculo parametros;
    EstadoDeformacao deformacao;
    LimitesDominios limites;
};

// What a step that fills the state answers (the domain limits, a turn of the
// model, the tendons' prestrain), as the engine's evaluations answer with
// their results: TESTE is true when the step could not be done, and what it
// filled is then not to be used. Dropping it says so at the call.
struct [[nodiscard]] ResultadoEtapa {
    bool TESTE = true;
};

} // namespace kodravin

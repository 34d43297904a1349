// A project file of the 20 × 50 column with 4 + 4 bars of 1.25 cm² at 4 cm
// from the top and bottom faces, C30, CA-50, as the windows would save it.
#pragma once

#include "motor/ArquivoProjeto.h"
#include "motor/Arquivos.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <string>

namespace kodravin::teste {

// The material edits of C30, CA-50 and CP-190 as the windows start.
inline void MateriaisProjeto(DadosProjeto& d)
{
    d.txtFck = "30";
    d.txtEmax = "2";
    d.txtEu = "3.5";
    d.txtEut = "2.07";
    d.txtGamac = "1.4";
    d.txtAlfa = "0.85";
    d.txtFyk = "500";
    d.txtEs = "210000";
    d.txtGamas = "1.15";
    d.txtFpyk = "1710";
    d.txtEp = "200000";
    d.txtFptk = "1900";
    d.txtEpud = "35";
    d.txtGamasp = "1.15";
}

inline DadosProjeto ProjetoPilar20x50()
{
    DadosProjeto d;
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "50"}, {"0", "50"}, {"", ""}};
    d.GridAs = {TitulosAs};
    for (const char* y : {"46", "4"})
        for (const char* x : {"4", "8", "12", "16"})
            d.GridAs.push_back({"12.5", "1.25", std::string(y) == "46" ? "4" : "46", x, y});
    d.GridAs.emplace_back(5);
    d.GridAp = GradeVazia(TitulosAp);
    MateriaisProjeto(d);
    return d;
}

// A bridge pier of 300 × 300 cm with 36 bars of 25 mm (4.91 cm² each), ten
// on each face at 5 cm from it, corners shared, C30 and CA-50 as above.
inline DadosProjeto ProjetoPilar300x300()
{
    DadosProjeto d = ProjetoPilar20x50();
    d.GridSecao = {TitulosSecao, {"0", "0"}, {"300", "0"}, {"300", "300"}, {"0", "300"}, {"", ""}};
    d.GridAs = {TitulosAs};
    auto barra = [&d](double x, double y) {
        auto texto = [](double v) {
            char s[32];
            std::snprintf(s, sizeof s, "%.4f", v);
            return std::string(s);
        };
        d.GridAs.push_back({"25", "4.91", texto(300 - y), texto(x), texto(y)});
    };
    // Nine spaces of 290/9 cm along each face, counter-clockwise from (5, 5).
    for (int k = 0; k < 9; ++k) {
        const double a = 5 + k * 290.0 / 9, b = 295 - k * 290.0 / 9;
        barra(a, 5);
        barra(295, a);
        barra(b, 295);
        barra(5, b);
    }
    d.GridAs.emplace_back(5);
    return d;
}

// A file in the temporary folder, removed with the object.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(const std::string& nome)
        : caminho_((std::filesystem::temp_directory_path() / ("kodravin-" + std::to_string(::getpid()) + "-" + nome))
                       .string())
    {
    }
    ~ArquivoTemporario() { std::filesystem::remove(caminho_); }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

} // namespace kodravin::teste

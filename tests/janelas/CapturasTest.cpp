// Pictures of every window as a user first meets it, written into the build
// folder's "capturas" to be looked at.
#include "app/Janelas.h"
#include "app/Programa.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(Capturas, EveryWindowIsGrabbedToAPicture)
{
    Programa programa;
    programa.CriaJanelas();
    QDir().mkpath("capturas");
    const std::pair<const char*, QWidget*> janelas[] = {
        {"Form1", programa.Form1},   {"Form2", programa.Form2},   {"Form3", programa.Form3},
        {"Form4", programa.Form4},   {"Form5", programa.Form5},   {"Form6", programa.Form6},
        {"Form7", programa.Form7},   {"Form8", programa.Form8},   {"Form9", programa.Form9},
        {"Form10", programa.Form10}, {"Form11", programa.Form11}, {"Form12", programa.Form12},
        {"Form13", programa.Form13},
    };
    for (const auto& [nome, janela] : janelas) {
        const QPixmap imagem = janela->grab();
        EXPECT_FALSE(imagem.isNull()) << nome;
        EXPECT_TRUE(imagem.save(QString("capturas/%1.png").arg(nome))) << nome;
    }
}

} // namespace

#include "Aplicacao.h"
#include "Janelas.h"
#include "Programa.h"

int main(int argc, char** argv)
{
    Aplicacao aplicacao(argc, argv);
    Programa programa;
    programa.CriaJanelas();
    programa.Form1->show();
    // About was shown first; it stays on top of the main window.
    programa.Form13->raise();
    return aplicacao.exec();
}

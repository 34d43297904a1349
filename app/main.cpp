#include "Aplicacao.h"
#include "comum/Janela.h"
#include "Janelas.h"
#include "Programa.h"

int main(int argc, char** argv)
{
    Aplicacao aplicacao(argc, argv);
    Programa programa;
    programa.CriaJanelas();
    // The other windows do not keep the program running: closing the main window ends it.
    CentraNaTela(programa.Form1);
    programa.Form1->show();
    // About was shown first; it stays on top of the main window.
    programa.Form13->raise();
    return aplicacao.exec();
}

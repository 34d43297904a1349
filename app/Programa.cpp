#include "Programa.h"

#include "Janelas.h"

Programa::Programa() = default;

Programa::~Programa()
{
    // Windows have no parent; they go with the program, last created first.
    delete Form13;
    delete Form12;
    delete Form11;
    delete Form10;
    delete Form9;
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form2;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form1;
}

void Programa::CriaJanelas()
{
    Form1 = new TForm1(*this);
    Form3 = new TForm3(*this);
    Form4 = new TForm4(*this);
    Form5 = new TForm5(*this);
    Form2 = new TForm2(*this);
    Form6 = new TForm6(*this);
    Form7 = new TForm7(*this);
    Form8 = new TForm8(*this);
    Form9 = new TForm9(*this);
    Form10 = new TForm10(*this);
    Form11 = new TForm11(*this);
    Form12 = new TForm12(*this);
    Form13 = new TForm13(*this);
    // About is laid out visible: it opens as soon as it exists, above the main window.
    Form13->Mostra();
}

kodravin::RelatorioProcessamento& Programa::Relatorio()
{
    return *Form9;
}

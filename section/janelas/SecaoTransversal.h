#pragma once

#include "Janela.h"

class TForm2 : public Janela {
    Q_OBJECT
public:
    explicit TForm2(Programa& programa) : Janela(programa, "Form2", "Seção Transversal") { resize(640, 480); }
};

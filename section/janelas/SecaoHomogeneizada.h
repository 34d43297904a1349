#pragma once

#include "Janela.h"

class TForm6 : public Janela {
    Q_OBJECT
public:
    explicit TForm6(Programa& programa) : Janela(programa, "Form6", "Propriedades da Seção Homogeneizada") { resize(640, 480); }
};

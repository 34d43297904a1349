#pragma once

#include "Janela.h"

class TForm4 : public Janela {
    Q_OBJECT
public:
    explicit TForm4(Programa& programa) : Janela(programa, "Form4", "Armaduras Ativas") { resize(640, 480); }
};

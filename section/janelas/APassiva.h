#pragma once

#include "Janela.h"

class TForm3 : public Janela {
    Q_OBJECT
public:
    explicit TForm3(Programa& programa) : Janela(programa, "Form3", "Armaduras Passivas") { resize(640, 480); }
};

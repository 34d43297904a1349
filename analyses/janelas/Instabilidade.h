/*
 * Declares the local stability window, TForm12, sized 640 by 480.
 */
#pragma once

#include "Janela.h"

class TForm12 : public Janela {
    Q_OBJECT
public:
    explicit TForm12(Programa& programa) : Janela(programa, "Form12", "Estabilidade Local") { resize(640, 480); }
};

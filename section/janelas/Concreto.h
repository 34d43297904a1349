/*
 * An empty 640 by 480 window for the concrete's properties.
 */
#pragma once

#include "Janela.h"

class TForm5 : public Janela {
    Q_OBJECT
public:
    explicit TForm5(Programa& programa) : Janela(programa, "Form5", "Propriedades do Concreto") { resize(640, 480); }
};

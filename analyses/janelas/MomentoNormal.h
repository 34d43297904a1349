/*
 * Declares the moment–normal force window, TForm8, with an inline constructor.
 */
#pragma once

#include "Janela.h"

class TForm8 : public Janela {
    Q_OBJECT
public:
    explicit TForm8(Programa& programa) : Janela(programa, "Form8", "Diagrama Momento x Normal") { resize(640, 480); }
};

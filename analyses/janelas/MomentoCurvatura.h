/*
 * Declares the moment–curvature diagram window, TForm11, sized 640 by 480.
 */
#pragma once

#include "Janela.h"

class TForm11 : public Janela {
    Q_OBJECT
public:
    explicit TForm11(Programa& programa) : Janela(programa, "Form11", "Diagrama Momento x Curvatura") { resize(640, 480); }
};

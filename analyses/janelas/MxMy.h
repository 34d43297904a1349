/*
 * Declares the Mx–My interaction diagram window, TForm10, sized 640 by 480.
 */
#pragma once

#include "Janela.h"

class TForm10 : public Janela {
    Q_OBJECT
public:
    explicit TForm10(Programa& programa) : Janela(programa, "Form10", "Diagrama de Interação Mx x My") { resize(640, 480); }
};

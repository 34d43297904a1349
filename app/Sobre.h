// About: the program's name, version, emblem and credits.
#pragma once

#include "comum/Janela.h"

class QFrame;
class QLabel;

class TForm13 : public Janela {
    Q_OBJECT
public:
    TForm13();

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Label4;
    QLabel* Image1;
};

// The emblem: a column section with its bars and the neutral line, drawn at side × side pixels.
QPixmap Emblema(int lado);

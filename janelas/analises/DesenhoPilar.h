// The pictures of the two end conditions: the column with its supports, the
// normal force N on the head, the length L and the first-order moment diagram
// from M0 at the foot to Mn at the head.
#pragma once

#include "calculos/Estabilidade.h"

#include <QWidget>

class DesenhoPilar : public QWidget {
    Q_OBJECT
public:
    DesenhoPilar(const QString& nome, kodravin::CondicaoContorno contorno, QWidget* pai = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    kodravin::CondicaoContorno contorno_;
};

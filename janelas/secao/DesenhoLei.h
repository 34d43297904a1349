// Small pictures of the stress-strain laws beside their choices: the curve
// over two axes, with the names of its characteristic points.
#pragma once

#include <QWidget>

class DesenhoLei : public QWidget {
    Q_OBJECT
public:
    enum class Tipo {
        Parabola,
        ParabolaDupla,
        ParabolaRetangulo,
        Eurocodigo2,
        TracaoLinear,
        TracaoPotencial,
        TracaoElastoPlastica,
        AcoPassivo,
        AcoAtivo,
    };

    DesenhoLei(Tipo tipo, const QString& nome, QWidget* pai);
    Tipo tipo() const { return tipo_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Tipo tipo_;
};

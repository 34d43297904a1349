// Turning the numeric section model. A turn by a replaces every point (x, y)
// by (x·cos a + y·sin a, −x·sin a + y·cos a): the axes turn by +a
// counter-clockwise, so a neutral axis horizontal in the turned model lies at
// +a from the original x axis.
#pragma once

#include "EstadoAnalise.h"

namespace kodravin {

// Turns polygon, bars and tendons in place by ANG degrees and recomputes the
// gross properties, the bar and tendon depths, stage I and the domain limits
// (TESTE as Limites gives it). Prestrains and stage II are not recomputed.
ResultadoEtapa Rotacao(EstadoAnalise& e, double ANG);

// Writes into para the polygon, bars and tendons of de turned by ANG degrees;
// para has de's shape already. Nothing else of para changes.
void GiraCoordenadas(const ModeloSecao& de, ModeloSecao& para, double ANG);

// Writes into para the model of de turned by ANG degrees, with gross
// properties, depths, stage I and domain limits recomputed (TESTE as Limites
// gives it); the rest of para stays as it was. de is only read: a search
// turns its own scratch state this way, never the prepared section.
ResultadoEtapa Orienta(const EstadoAnalise& de, EstadoAnalise& para, double ANG);

// The bar and tendon depths below the top fibre YMAX of the model's orientation.
void MedeProfundidades(ModeloSecao& s, double YMAX);

// A point of the section's plane, cm.
struct PontoPlano {
    double x = 0, y = 0;
};

// (x, y) turned by ANG degrees with the turn above.
[[nodiscard]] PontoPlano GiraPonto(double ANG, double x, double y);

} // namespace kodravin

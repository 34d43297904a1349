// The neutral-axis angle of the service state for the normal force N and the
// imposed curvature K.
#pragma once

#include "AnguloFlexao.h"
#include "EstadoAnalise.h"
#include "RelatorioProcessamento.h"

#include <limits>

namespace kodravin {

// The service state of N (kN) at the imposed curvature K (1/cm). With the
// neutral axis kept parallel to x (LinhaNeutraParalela and AnguloZeroResolve)
// the angle is 0.
// Otherwise, starting from the ultimate state of N given (KMAX, ANGMAX, DEFCMAX),
// the angle is marched in steps of 360/NPONTOSAUX degrees (a degree at the
// least) until the imposed curvature is attainable and the global-y moment
// changes sign, then refined inside that bracket. The result carries the last
// service plane (K the imposed curvature) and the limits of its orientation;
// the section e is only read, the trials turn the workspace's state.
// DEFCINICIAL starts Equilibrio's march when the axis is kept parallel to x
// (see Equilibrio).
// Every state returned is checked once more (ConferePlano): its plane carries
// N within the ultimate strains, so that no curvature beyond the failure of
// its orientation has a state, and, with the axis inclined, it bends the
// section the asked way (Mx > 0) with no moment about y. Where the marches
// fail or end without a sign change, end on a state that fails the check, or
// end more than 10° from ANGANTERIOR (the previous curvature's angle, NaN for
// none), the root that continues the previous point's plane is followed from
// its curvature KANTERIOR up to K and taken where that branch reaches K (the
// root nearest ANGANTERIOR may be one born in between); where it does not, or
// the previous point is not given, the root with Mx > 0 next to ANGANTERIOR
// (or to the first orientation tried) is searched over a full turn (in
// half-steps of the marches), then next to the ultimate orientation, and
// taken when the marches' state failed or it lies more than a degree nearer;
// with none the search fails with its warning. With the axis kept parallel to x a plane
// that fails the check is refused with the warning of Equilibrio, or, with
// the axis free (a symmetric section), handed to the inclined search.
// The angle returned lies in (−180°, 180°].
ResultadoAngulo AvaliaAnguloEquilibrio(const EstadoAnalise& e, EspacoAngulo& espaco, RelatorioProcessamento& relatorio,
                                       double N, double K, const EstadoUltimo& ultimo,
                                       ModoLinhaNeutra modo = ModoLinhaNeutra::Inclinada,
                                       double DEFCINICIAL = std::numeric_limits<double>::quiet_NaN(),
                                       double ANGANTERIOR = std::numeric_limits<double>::quiet_NaN(),
                                       double KANTERIOR = std::numeric_limits<double>::quiet_NaN());

} // namespace kodravin

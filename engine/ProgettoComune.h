#pragma once

#include <cmath>

#include "model/DatiSoll.h"

#include "foundations/Normativa.h"
#include "model/PuntoSez.h"

// Small helpers shared by the sources of the automatic bar design.
namespace progetto {

inline PuntoSez piu(PuntoSez a, PuntoSez b) {
    return {a.x + b.x, a.y + b.y};
}
inline PuntoSez meno(PuntoSez a, PuntoSez b) {
    return {a.x - b.x, a.y - b.y};
}
inline PuntoSez per(PuntoSez a, double k) {
    return {a.x * k, a.y * k};
}
inline double distanza(PuntoSez a, PuntoSez b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
// The codes of the newer Italian formulas (2008 and 2018).
inline bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

// The set maps onto itself under the mirror about the line x = centro
// (asseY) or y = centro, in the axes of the outline: the mirror image of each
// combination (its moment about the line the other way, its axial force and
// its other moment kept) is a combination of the set, itself when it holds
// no moment about the line (the ± pairs of seismic combinations). The set's
// moments, about the origin, are given in axes turned by teta (radians) from
// the outline's, its axial force in the engine's sign. Shears and torques do
// not count: they are checked by their size alone, and a mirror that turns
// them the other way gives the same checks. Two loads 1e-9 of the larger
// combination's largest apart are one. A missing set holds none.
bool insiemeSpeculare(const DatiSoll* s, bool asseY, double teta, double centro);

}  // namespace progetto

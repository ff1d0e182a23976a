#pragma once

#include <cmath>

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

}  // namespace progetto

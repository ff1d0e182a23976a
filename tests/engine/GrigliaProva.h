#pragma once

#include <cmath>
#include <limits>

#include "engine/PuntoDominio.h"

// Domain grids of the tests: filled with NaN before a run, so that a point
// the run wrote and a point it left alone can be told apart.
inline void riempiNaN(GrigliaPunti& g) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto& riga : g)
        for (PuntoDominio& p : riga) p = {nan, nan, nan};
}

// Every point written (finite).
inline bool scritta(const GrigliaPunti& g) {
    for (const auto& riga : g)
        for (const PuntoDominio& p : riga)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

// No point written.
inline bool intatta(const GrigliaPunti& g) {
    for (const auto& riga : g)
        for (const PuntoDominio& p : riga)
            if (!std::isnan(p.x) || !std::isnan(p.y) || !std::isnan(p.z)) return false;
    return true;
}

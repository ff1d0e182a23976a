/*
 * Linear scan for the nearest of the first n points within a distance limit, giving a 1-based
 * index.
 */
#include "foundations/PuntoPiuVicino.h"

#include <algorithm>

#include "foundations/Matem.h"

namespace {
constexpr double kDistanzaInizialePunti = 1e9;
}  // namespace

int puntoPiuVicino(Punto2D punto, std::span<const Punto2D> punti, int n, double distanzaMassima) {
    // Caps n at the span size, so no point past its end is read.
    n = std::min(n, static_cast<int>(punti.size()));
    double migliore = kDistanzaInizialePunti;
    int scelto = 0;
    for (int i = 0; i < n; ++i) {
        const double d = distanza2D(punto.x, punto.y, punti[i].x, punti[i].y);
        if (d <= distanzaMassima && d <= migliore) {
            migliore = d;
            scelto = i + 1;
        }
    }
    return scelto;
}

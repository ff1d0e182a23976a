/*
 * Snaps a point onto the nearest side of a polygon. For each side, piedeSuLato finds the side's
 * nearest point using the line helpers of RetteSezione. puntoPiuVicinoPoligono then keeps the best
 * candidate within reach and writes it back.
 */
#include "model/PuntiVicini.h"

#include <algorithm>
#include <cmath>

#include "foundations/Matem.h"
#include "model/RetteSezione.h"

namespace {

// Larger than any reach in use, so the first side within reach always replaces it.
constexpr double kDistanzaInizialePoligono = 1e6;
// A candidate this much farther than the best still wins; the reach grows by it too.
constexpr double kMargineScatto = 0.01;
constexpr double kFattoreTolleranza = 4.0;

double distanza(PuntoSez p, PuntoSez q) {
    return distanza2D(p.x, p.y, q.x, q.y);
}

// The nearest point of side p -> q to punto.
PuntoSez piedeSuLato(PuntoSez p, PuntoSez q, PuntoSez punto) {
    const double theta = std::atan2(q.y - p.y, q.x - p.x);
    const double lunghezza = distanza(p, q);
    const PuntoSez locale = coordinateRuotate(punto, p, theta);
    // A foot before p or past q falls off the side, so that end point is the nearest.
    if (locale.x < 0.0) return p;
    if (locale.x > lunghezza) return q;
    const Retta lato = rettaPerDuePunti(p, q);
    const Retta normale = rettaPerPuntoDirezione(lato.a, lato.b, punto);
    PuntoSez piede = punto;
    incrocioRette(lato, normale, piede);
    return piede;
}

}  // namespace

int puntoPiuVicinoPoligono(std::span<const PuntoSez> poligono, int numLati, double tolleranza,
                           PuntoSez& punto) {
    // Side i needs point i + 1, so at most size - 1 sides are read; an empty polygon leaves punto
    // unchanged.
    numLati = std::min(numLati, static_cast<int>(poligono.size()) - 1);
    double migliore = kDistanzaInizialePoligono;
    PuntoSez risposta = punto;
    for (int i = 0; i < numLati; ++i) {
        const PuntoSez p = poligono[i];
        const PuntoSez q = poligono[i + 1];
        if (p == q) continue;  // zero-length side: exact equality only
        const PuntoSez candidato = piedeSuLato(p, q, punto);
        const double d = distanza(candidato, punto);
        // With tolleranza 1 the reach is 4.01; with a best of 2.0, a later side at 2.005 still
        // wins because 2.01 > 2.005.
        if (migliore + kMargineScatto > d && d <= kFattoreTolleranza * tolleranza + kMargineScatto) {
            migliore = d;
            risposta = candidato;
        }
    }
    punto = risposta;
    return 1;
}

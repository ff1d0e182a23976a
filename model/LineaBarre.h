#pragma once

#include <span>
#include <vector>

#include "model/PuntoSez.h"

// The line through the longitudinal bars as they are placed, on which the
// thin-walled section of the torsion checks of the decree of 1996, of the
// norms of 2005 and of the allowable stresses is taken.
struct LineaBarre {
    std::vector<PuntoSez> punti;     // closed: the last point repeats the first
    double profonditaMassima = 0.0;  // the greatest distance of a side (cm)
    double area = 0.0;               // cm2
    double perimetro = 0.0;          // cm
};

// Every side of the closed contour (clockwise or counter-clockwise, m + 1
// points) moved inwards to the deepest bar of its outer layer: the bars
// nearest that side (within the largest bar diameter of their nearest side),
// of which those within the largest diameter of the side's shallowest bar.
// So the line runs through the bars' centres where they stand at one depth,
// and never outside a bar where they stand at several (a larger bar, a bar
// set deeper); a second layer further in does not take it. A side is moved
// in by at least `minima`; a side with no bar of its own by the greatest
// distance of the others (by `minima` without bars). Empty when the contour
// has fewer than three sides or no area.
LineaBarre lineaPerLeBarre(std::span<const PuntoSez> contorno, std::span<const PuntoSez> centri,
                           std::span<const double> aree, double minima);

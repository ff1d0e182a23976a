#pragma once

#include <span>

#include "model/PuntoSez.h"

// Widths of an outline along the horizontal line at an ordinate. The outline
// is a closed list of n points (sides i -> i + 1); holes along bridge sides
// subtract. A side is crossed when the crossing lies within its ranges widened
// by 1e-4, so the line through a horizontal edge still meets the sides beside it.

// Crossings from this count on are reported (the computation goes on).
inline constexpr int kIncrociSegnalati = 50;

struct LarghezzaCorde {
    double b = 0.0;   // total width of the chords
    double xG = 0.0;  // abscissa of the centroid of the chords, 0 when b is none
};

// Width at ordinate y: the crossings sorted and taken in pairs. A vertex
// lying at y counts once where the contour passes on through it and twice
// where it turns back.
LarghezzaCorde calcB(int n, std::span<const PuntoSez> contorno, double y);

struct EstremiX {
    double xMin = 0.0;
    double xMax = 0.0;
};

// Smallest and largest crossing abscissa at ordinate y; (0, 0) when none.
EstremiX calcBxMinMax(int n, std::span<const PuntoSez> contorno, double y);

inline constexpr double kEstremoFerriNonCalcolato = 1e6;

struct EstremiY {
    double yMin = 0.0;  // outline
    double yMax = 0.0;
    double yMinFerri = kEstremoFerriNonCalcolato;  // bars; +1e6 / -1e6 without bars
    double yMaxFerri = -kEstremoFerriNonCalcolato;
};

// Extreme ordinates of the first n points of the outline and of the bars.
EstremiY calcEstremiY(int n, std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri = {});

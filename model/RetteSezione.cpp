/*
 * Line helpers of the section plane in the form a x + b y + c = 0: lines through two points or
 * along a direction, point-line distance, crossings, rotated coordinates and segment angles.
 */
#include "model/RetteSezione.h"

#include <cmath>

#include "foundations/Messaggi.h"
#include "model/GeometriaContorno.h"

namespace {
// A segment shorter than this in both directions has no direction.
constexpr double kDxMinAngolo = 1e-4;
constexpr double kDyMinAngolo = 1e-3;
}  // namespace

Retta rettaPerDuePunti(PuntoSez p1, PuntoSez p2) {
    // For (0,0) and (1,0): a = 0, b = 1, c = 0, the line y = 0.
    return {p1.y - p2.y, p2.x - p1.x, p1.x * p2.y - p2.x * p1.y};
}

double distanzaPuntoRettaCoef(PuntoSez p, const Retta& r) {
    if (r.a == 0.0 && r.b == 0.0) return -1.0;  // degenerate line: exact zeros only
    return std::fabs(r.a * p.x + r.b * p.y + r.c) / std::sqrt(r.a * r.a + r.b * r.b);
}

Retta rettaPerPuntoDirezione(double dx, double dy, PuntoSez p0) {
    return {dy, -dx, dx * p0.y - dy * p0.x};
}

int incrocioRette(const Retta& r1, const Retta& r2, PuntoSez& incrocio) {
    const double det = r1.a * r2.b - r2.a * r1.b;
    if (std::fabs(det) < kDeterminanteParallele) return 0;
    // Cramer's rule on a x + b y = -c for both lines.
    incrocio.x = -(r1.c * r2.b - r2.c * r1.b) / det;
    incrocio.y = -(r1.a * r2.c - r2.a * r1.c) / det;
    return 1;
}

PuntoSez coordinateRuotate(PuntoSez p, PuntoSez origine, double theta) {
    const double dx = p.x - origine.x;
    const double dy = p.y - origine.y;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Projects onto the turned axes; for theta = pi/2, an offset (0,1) gives (1,0).
    return {dx * c + dy * s, -dx * s + dy * c};
}

double angoloSegmento(PuntoSez p1, PuntoSez p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    // Refused only when both are short; dx 0 with dy 0.0005 is refused.
    if (std::fabs(dx) < kDxMinAngolo && std::fabs(dy) < kDyMinAngolo) {
        segnalaErrore(1, "Si e' cercato di calcolare l'arcotangente di DY/DX con DX=%g, DY=%g.", dx, dy);
        return 0.0;
    }
    return std::atan2(dy, dx);
}

#pragma once

#include "model/PuntoSez.h"

// Lines of the section plane by their coefficients: a x + b y + c = 0, not
// normalised.
struct Retta {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// The line through two points; two equal points give a = b = c = 0.
Retta rettaPerDuePunti(PuntoSez p1, PuntoSez p2);

// Distance of a point from a line, or -1 when a = b = 0.
double distanzaPuntoRettaCoef(PuntoSez p, const Retta& r);

// The line through p0 along (dx, dy). Given the (a, b) of another line as the
// direction, the perpendicular to that line through p0.
Retta rettaPerPuntoDirezione(double dx, double dy, PuntoSez p0);

// 1 and the crossing of two lines; 0 with the output untouched when parallel.
int incrocioRette(const Retta& r1, const Retta& r2, PuntoSez& incrocio);

// Coordinates (u, v) of p in axes through origine turned by theta (radians).
PuntoSez coordinateRuotate(PuntoSez p, PuntoSez origine, double theta);

// Direction angle of the segment p1 -> p2, atan2 in (-pi, pi]; 0, after an
// internal error, for a segment too short to have one.
double angoloSegmento(PuntoSez p1, PuntoSez p2);

#pragma once

#include "model/PuntoSez.h"

// Small routines on value and point arrays, used by the calculation classes
// to work in axes turned by the neutral-axis or principal angle.

// Smallest of n values; the first of equal values wins; n = 0 gives the first element.
double minimoVettore(const double* valori, int n);
// Absolute shoelace area over n - 1 sides (the last point repeats the first).
double areaPoligono(int n, const PuntoSez* punti);
// Length of the polyline through the first n points (n - 1 sides).
double perimetroPoligono(int n, const PuntoSez* punti);
// Coordinates of the points in axes through (x0, y0) turned counter-clockwise by angolo.
void coordinateRuotateVettore(int n, const PuntoSez* punti, double x0, double y0, double angolo,
                              PuntoSez* ruotati);
// The same with the cosine and sine of the angle given.
void coordinateRuotateVettore(int n, const PuntoSez* punti, double x0, double y0, double cosA, double sinA,
                              PuntoSez* ruotati);

// x squared; above 1e12 in size an internal error, and 0.
double quadrato(double x);

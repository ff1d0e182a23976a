#pragma once

#include "foundations/Punti.h"

// Plane geometry in double precision: tolerant range tests, the crossing of a
// line with a segment, guarded lengths and the point-in-polygon test.

// Output x of a crossing routine that found no crossing.
inline constexpr double kNessunIncrocio = -123000.0;

// Lengths beyond this component (in absolute value) are refused.
inline constexpr double kComponenteMassimaModulo = 1e12;

// True when lo < x < hi, or x lies strictly within tol of lo or of hi (single precision).
bool valoreInIntervallo(float x, float lo, float hi, float tol);
// The same test under the name the plane-cut routines use.
bool dentroIntervallo(float v, float lo, float hi, float tol);

// Crossing of the infinite line P1-P2 with the segment P3-P4. 1 when the
// crossing lies within the segment's x and y ranges widened by 0.001; 0
// otherwise (the computed point stays in x, y). Parallel lines give an end of
// the segment lying within 0.001 of the line. Failure (a line or segment of
// zero length, or parallel and apart): x = kNessunIncrocio, y untouched, 0.
int incrocioRettaSegmento(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double& x, double& y);

// Lengths. A component beyond kComponenteMassimaModulo shows the internal-error
// box and gives 0.
double moduloVettore3D(double dx, double dy, double dz);
double distanza3D(double x1, double y1, double z1, double x2, double y2, double z2);
double distanza2D(double x1, double y1, double x2, double y2);
double moduloVettore2D(double dx, double dy);
// The lengths of the calculation's actions and resultants (forces in kg,
// moments in kg*cm) and of the results' stored ones: the same numbers as the
// guarded ones within their bound, and the length itself beyond it (without
// overflow). The loads are bounded where they are typed; a section's
// resisting moments and the moments moved by the shear may pass 1e12 on
// large sections, where a length of 0 would turn a verdict, and a results
// file holds what it holds.
double lunghezzaAzioni(double x, double y, double z = 0.0);

// Distance of (px, py) from the line through (x1, y1) and (x2, y2); -1 when
// the two points coincide.
double distanzaPuntoRetta(double px, double py, double x1, double y1, double x2, double y2);

// True when the point lies in the segment's bounding box widened by tol: the
// x and y parameters are tested independently, so (2, 8) lies "on" the
// segment (0, 0)-(10, 10).
bool puntoSuSegmento(double px, double py, double x1, double y1, double x2, double y2, float tol);

// 1 when the point lies inside the polygon P[0]..P[n-1] (closed from P[n-1]
// back to P[0]) or within tol of one of its edges P[i]-P[i+1]; the closing
// edge counts only in the crossing count, not in the edge test.
int puntoInPoligono(double px, double py, const double* x, const double* y, int n, double tol);
int puntoInPoligono(double px, double py, const Punto2D* vertici, int n, double tol);

// x rounded to a multiple of |passo|, keeping the sign of x: an exact half
// rounds down (the fraction must reach 0.50000001). |x| < 1e-6 gives 0; a
// step of 0 (or one that gives no finite quotient) leaves x as it is.
double arrotondaMultiplo(double x, double passo);

// Relative difference of a and b in percent of the larger magnitude; 0 when
// both are negligible (below 1e-5).
double differenzaPercentuale(double a, double b);

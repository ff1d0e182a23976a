#pragma once

#include "model/PuntoSez.h"

// Area properties of an outline and the small plane routines shared by the
// outline, the calculation, the drawings and the viewers. Angles in radians.
// A list of n points has the sides i -> i + 1 for i = 0 .. n - 2; a clockwise
// contour gives positive area and moments, a counter-clockwise hole subtracts.

// Triangles from the origin smaller than this are skipped; an area below it is none.
constexpr double kAreaTrascurabile = 1e-5;
// Below this both 2 Ixy and Ix - Iy, the principal angle is 0.
constexpr double kInerziaIsotropa = 1e-4;
// Determinant below which two lines count as parallel.
constexpr double kDeterminanteParallele = 1e-4;
// Tolerance of the on-segment test of incrocioRettaCoefSegmento.
constexpr double kTolleranzaSuSegmento = 1e-4;
// x written by incrocioRettaCoefSegmento when the lines are parallel.
constexpr double kXNessunIncrocio = -123000.0;

struct InerzieSez {
    double area = 0.0;
    double xG = 0.0;
    double yG = 0.0;
    double Ix = 0.0;  // about the centroid, parallel to x
    double Iy = 0.0;
    double Ixy = 0.0;
    double Ixi = 0.0;   // principal, about the axis at alfa
    double Ieta = 0.0;  // principal, about the axis at alfa + pi/2
    double alfa = 0.0;
};

// Area and centroid; 1, or 0 (centroid 0, 0) when the area is below kAreaTrascurabile.
int calcAreaBaricentro(const PuntoSez* v, int n, double& area, double& xG, double& yG);
// Moments of inertia about (x0, y0).
void calcMomentiInerzia(const PuntoSez* v, int n, double x0, double y0, double& Ix, double& Iy, double& Ixy);
// Area, centroid, centroidal and principal moments, principal angle.
InerzieSez calcInerzie(const PuntoSez* v, int n);

// Properties and the central ellipse of inertia of an outline.
struct EllisseInerzia {
    InerzieSez inerzie;
    PuntoSez estremi[4];  // Q1..Q4: ends of the principal axes at 1.5 radii of gyration
};
// Fills inerzie and estremi, and passi + 2 points of the ellipse (the last repeats the first).
void calcEllisseInerzia(const PuntoSez* v, int n, EllisseInerzia& risultato, PuntoSez* ellisse, int passi);

// (x cos - y sin + x0, x sin + y cos + y0).
void ruotaTraslaPunto(double x, double y, double x0, double y0, double angolo, double& xr, double& yr);
// The point turned clockwise by angolo about (xc, yc).
void ruotaPunto(double x, double y, double xc, double yc, double angolo, double& xr, double& yr);
// Crossing of line P1P2 with line P3P4; 0 (outputs untouched) when parallel.
int incrocioLinee(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double& x, double& y);
// Crossing of a x + b y + c = 0 with the line P1P2; 1 only when it lies on the
// segment. Parallel: x = kXNessunIncrocio, y untouched, 0.
int incrocioRettaCoefSegmento(double a, double b, double c, double x1, double y1, double x2, double y2,
                              double& x, double& y);

double massimo(double a, double b);
double minimo(double a, double b);
double minimo3(double a, double b, double c);
double minimo4(double a, double b, double c, double d);
// Largest of n >= 1 values.
double massimoVettore(const double* valori, int n);

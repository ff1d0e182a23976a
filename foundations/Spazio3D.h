#pragma once

#include "foundations/Punti.h"

// Planes and lines in space and the 3 x 3 linear system.

// The plane a*x + b*y + c*z + d = 0.
struct Piano {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// Below this |a| + |b| + |c| three points span no plane.
inline constexpr double kNormaleMinimaPiano = 1e-5;
// Below this a component (or length) of a line's direction counts as 0.
inline constexpr double kDirezioneMinimaRetta = 1e-5;
// Below this |determinant| a 3 x 3 system is singular.
inline constexpr double kDeterminanteMinimo3x3 = 1e-6;

double determinante3x3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                       double a32, double a33);

// Cramer's rule. False, with x, y and z untouched, when |det| < kDeterminanteMinimo3x3.
bool risolviSistema3x3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                       double a32, double a33, double r1, double r2, double r3, double& x, double& y,
                       double& z);

// The plane through three points; false, with the plane untouched, when the
// points are aligned or coincide.
bool pianoPer3Punti(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Piano& piano);

// Two planes whose intersection is the line P1-P2; false, with the planes
// untouched, when the points coincide.
bool pianiPerRetta(const Punto3D& p1, const Punto3D& p2, Piano& piano1, Piano& piano2);

// Crossing of the line P1-P2 with a plane; false, with the point untouched,
// for a degenerate line or a line parallel to the plane.
bool intersecaRettaPiano(const Punto3D& p1, const Punto3D& p2, const Piano& piano, Punto3D& punto);

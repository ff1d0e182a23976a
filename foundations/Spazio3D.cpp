/*
 * Solves 3 x 3 linear systems by Cramer's rule and builds planes on them. intersecaRettaPiano asks
 * pianiPerRetta for two planes holding the line. It then passes them with the given plane to
 * risolviSistema3x3, so a too-short line or a singular system makes it fail.
 */
#include "foundations/Spazio3D.h"

#include <cmath>

#include "foundations/Matem.h"

namespace {

bool nulla(double componente) {
    return std::fabs(componente) < kDirezioneMinimaRetta;
}

}  // namespace

double determinante3x3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                       double a32, double a33) {
    return a11 * a22 * a33 + a12 * a23 * a31 + a13 * a21 * a32 - a13 * a22 * a31 - a11 * a23 * a32 -
           a12 * a33 * a21;
}

bool risolviSistema3x3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                       double a32, double a33, double r1, double r2, double r3, double& x, double& y,
                       double& z) {
    const double det = determinante3x3(a11, a12, a13, a21, a22, a23, a31, a32, a33);
    if (!(std::fabs(det) >= kDeterminanteMinimo3x3)) return false;  // NaN counts as singular
    x = determinante3x3(r1, a12, a13, r2, a22, a23, r3, a32, a33) / det;
    y = determinante3x3(a11, r1, a13, a21, r2, a23, a31, r3, a33) / det;
    z = determinante3x3(a11, a12, r1, a21, a22, r2, a31, a32, r3) / det;
    return true;
}

bool pianoPer3Punti(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Piano& piano) {
    // The coefficients are cofactors of the determinant with rows (x, y, z, 1). Points (0,0,0),
    // (1,0,0), (0,1,0) give a = b = d = 0 and c = 1.
    const double a = determinante3x3(p1.y, p1.z, 1.0, p2.y, p2.z, 1.0, p3.y, p3.z, 1.0);
    const double b = -determinante3x3(p1.x, p1.z, 1.0, p2.x, p2.z, 1.0, p3.x, p3.z, 1.0);
    const double c = determinante3x3(p1.x, p1.y, 1.0, p2.x, p2.y, 1.0, p3.x, p3.y, 1.0);
    const double d = -determinante3x3(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z);
    // The negated comparison also rejects a NaN sum.
    if (!(std::fabs(a) + std::fabs(b) + std::fabs(c) >= kNormaleMinimaPiano)) return false;
    piano = Piano{a, b, c, d};
    return true;
}

bool pianiPerRetta(const Punto3D& p1, const Punto3D& p2, Piano& piano1, Piano& piano2) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
    if (!(moduloVettore3D(dx, dy, dz) >= kDirezioneMinimaRetta)) return false;
    // Candidates in order of preference; the first two that apply are taken.
    const struct {
        bool applica;
        Piano piano;
    } candidati[] = {
        {nulla(dx), {1.0, 0.0, 0.0, -p1.x}},
        {nulla(dy), {0.0, 1.0, 0.0, -p1.y}},
        {nulla(dz), {0.0, 0.0, 1.0, -p1.z}},
        {!nulla(dx) && !nulla(dy), {dy, -dx, 0.0, p1.y * dx - p1.x * dy}},
        {!nulla(dx) && !nulla(dz), {-dz, 0.0, dx, p1.x * dz - p1.z * dx}},
        {!nulla(dy) && !nulla(dz), {0.0, dz, -dy, p1.z * dy - p1.y * dz}},
    };
    Piano trovati[2];
    int n = 0;
    for (const auto& c : candidati)
        if (c.applica && n < 2) trovati[n++] = c.piano;
    if (n < 2) return false;
    piano1 = trovati[0];
    piano2 = trovati[1];
    return true;
}

bool intersecaRettaPiano(const Punto3D& p1, const Punto3D& p2, const Piano& piano, Punto3D& punto) {
    Piano q1, q2;
    if (!pianiPerRetta(p1, p2, q1, q2)) return false;
    // Each plane reads a·x + b·y + c·z = -d, hence the negated d terms as right-hand sides.
    return risolviSistema3x3(q1.a, q1.b, q1.c, q2.a, q2.b, q2.c, piano.a, piano.b, piano.c, -q1.d, -q2.d,
                             -piano.d, punto.x, punto.y, punto.z);
}

/*
 * Small routines on point and value arrays: the smallest value, the shoelace area and the length
 * of an outline whose last point repeats the first, and the turn of points into axes through (x0,
 * y0). The angle form of the turn hands its cosine and sine to the second form, which works one
 * point at a time in a pair of doubles.
 */
#include "engine/RoutinePunti.h"

#include <cmath>
#include <cstring>

#include "foundations/Messaggi.h"

double minimoVettore(const double* valori, int n) {
    double m = valori[0];
    for (int i = 1; i < n; ++i)
        if (valori[i] < m) m = valori[i];
    return m;
}

double areaPoligono(int n, const PuntoSez* p) {
    double doppia = 0.0;
    // Each term is the cross product of two consecutive points. For the unit square
    // (0,0),(1,0),(1,1),(0,1),(0,0) with n = 5, the terms are 0, 1, 1 and 0, so the sum is 2 and
    // the area is 1.
    for (int i = 0; i + 1 < n; ++i) doppia += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return std::fabs(doppia) / 2.0;
}

double perimetroPoligono(int n, const PuntoSez* p) {
    double l = 0.0;
    for (int i = 0; i + 1 < n; ++i) l += std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
    return l;
}

void coordinateRuotateVettore(int n, const PuntoSez* p, double x0, double y0, double angolo, PuntoSez* r) {
    // With no turn and the origin at zero, the points are copied as they are, with no products by
    // cos 0 and sin 0.
    if (angolo == 0.0 && x0 == 0.0 && y0 == 0.0) {
        for (int i = 0; i < n; ++i) r[i] = p[i];
        return;
    }
    coordinateRuotateVettore(n, p, x0, y0, std::cos(angolo), std::sin(angolo), r);
}

void coordinateRuotateVettore(int n, const PuntoSez* p, double x0, double y0, double c, double s, PuntoSez* r) {
    // A point at a time in a pair of doubles, (dx c + dy s, -dx s + dy c):
    // each lane the scalar form's products and sum, in its order.
    using Coppia = double __attribute__((vector_size(2 * sizeof(double))));
    static_assert(sizeof(PuntoSez) == sizeof(Coppia));
    const Coppia origine{x0, y0}, cs{c, s}, sc{s, c}, piuMeno{1.0, -1.0};
    for (int i = 0; i < n; ++i) {
        Coppia d;
        std::memcpy(&d, &p[i], sizeof d);
        d -= origine;  // (dx, dy)
        // Multiplying the dx lanes by (1, -1) gives both coordinates from one product pair. For
        // example, d = (1, 0) with c = 0 and s = 1 gives q = (0, -1).
        const Coppia dx = __builtin_shufflevector(d, d, 0, 0) * piuMeno, dy = __builtin_shufflevector(d, d, 1, 1);
        const Coppia q = dx * cs + dy * sc;
        r[i] = {q[0], q[1]};
    }
}

double quadrato(double x) {
    // Above 1e12 in size, the square would exceed 1e24. The error is reported and 0 is returned
    // instead.
    if (std::fabs(x) > 1e12) {
        segnalaErrore(0, " base > 1e12 sub quadrato, Matemat.CPP");
        return 0.0;
    }
    return x * x;
}

#include "engine/RoutinePunti.h"

#include <cmath>

#include "foundations/Messaggi.h"

double minimoVettore(const double* valori, int n) {
    double m = valori[0];
    for (int i = 1; i < n; ++i)
        if (valori[i] < m) m = valori[i];
    return m;
}

double areaPoligono(int n, const PuntoSez* p) {
    double doppia = 0.0;
    for (int i = 0; i + 1 < n; ++i) doppia += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return std::fabs(doppia) / 2.0;
}

double perimetroPoligono(int n, const PuntoSez* p) {
    double l = 0.0;
    for (int i = 0; i + 1 < n; ++i) l += std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
    return l;
}

void coordinateRuotateVettore(int n, const PuntoSez* p, double x0, double y0, double angolo, PuntoSez* r) {
    if (angolo == 0.0 && x0 == 0.0 && y0 == 0.0) {
        for (int i = 0; i < n; ++i) r[i] = p[i];
        return;
    }
    coordinateRuotateVettore(n, p, x0, y0, std::cos(angolo), std::sin(angolo), r);
}

void coordinateRuotateVettore(int n, const PuntoSez* p, double x0, double y0, double c, double s, PuntoSez* r) {
    for (int i = 0; i < n; ++i) {
        const double dx = p[i].x - x0, dy = p[i].y - y0;
        r[i] = {dx * c + dy * s, -dx * s + dy * c};
    }
}

double quadrato(double x) {
    if (std::fabs(x) > 1e12) {
        segnalaErrore(0, " base > 1e12 sub quadrato, Matemat.CPP");
        return 0.0;
    }
    return x * x;
}

/*
 * Computes the area and the first and second moments of the part of a section that reacts under a
 * stress plane. The outline is clipped to the plane's positive side, and the result, or the whole
 * outline, is integrated side by side with exact polygon formulas. The bars are then added as
 * point areas. The clipped polygon and the crossing points go back through the caller's vectors,
 * which are cleared first.
 */
#include "model/ParteReagente.h"

#include <algorithm>
#include <cmath>

#include "model/GeometriaContorno.h"

namespace {

// A point where the plane is above this lies on the reacting side.
constexpr double kSogliaPiano = 1e-4;

double valorePiano(double a, double b, double c, PuntoSez p) {
    return a * p.x + b * p.y + c;
}

// Writes p at position k, growing the list as needed.
void scriviPunto(std::vector<PuntoSez>& lista, std::size_t k, PuntoSez p) {
    if (lista.size() <= k) lista.resize(k + 1);
    lista[k] = p;
}

// Clips the outline to s > 0; returns the number of sides of the clipped polygon.
std::size_t ritaglia(double a, double b, double c, int n, std::span<const PuntoSez> v,
                     std::vector<PuntoSez>& poligono, std::vector<PuntoSez>& incroci) {
    poligono.clear();
    incroci.clear();
    std::size_t k = 0;
    for (int j = 0; j + 1 < n; ++j) {
        const PuntoSez p = v[j];
        const PuntoSez q = v[j + 1];
        const double e = valorePiano(a, b, c, p);
        const double h = valorePiano(a, b, c, q);
        // Both ends lie on one side or on the line. The side is kept whole only when an end lies
        // beyond the threshold, so a side on or just above s = 0 is dropped.
        if (e * h >= 0.0) {
            if (e > kSogliaPiano || h > kSogliaPiano) {
                scriviPunto(poligono, k, p);
                scriviPunto(poligono, k + 1, q);
                // k advances by one only: q is overwritten as the start of the next kept side, so
                // consecutive kept sides share their point.
                k += 1;
            }
            continue;
        }
        // e and h differ in sign, so e - h is never 0.
        const double t = e / (e - h);
        const PuntoSez x{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        incroci.push_back(x);
        if (e > kSogliaPiano) {
            scriviPunto(poligono, k, p);
            scriviPunto(poligono, k + 1, x);
            // When leaving the positive side, both p-x and the crossing x stand, so k advances by
            // two; the side from x to the next kept point then runs along s = 0.
            k += 2;
        } else {
            scriviPunto(poligono, k, x);
            scriviPunto(poligono, k + 1, q);
            k += 1;
        }
    }
    // The polygon is closed by repeating its first point; an empty clip is one default point with
    // zero sides.
    const PuntoSez primo = poligono.empty() ? PuntoSez{} : poligono[0];
    scriviPunto(poligono, k, primo);
    poligono.resize(k + 1);
    return k;
}

void integraLati(std::span<const PuntoSez> punti, std::size_t lati, CaratReagente& r) {
    for (std::size_t i = 0; i < lati; ++i) {
        const double x1 = punti[i].x;
        const double y1 = punti[i].y;
        const double x2 = punti[i + 1].x;
        const double y2 = punti[i + 1].y;
        // Each side adds the triangle it forms with the origin; a side whose triangle is
        // negligible adds nothing.
        const double d = (x2 * y1 - x1 * y2) / 2.0;  // positive for a clockwise sweep
        if (std::fabs(d) < kAreaTrascurabile) continue;
        r.area += d;
        r.Sx += d * (y1 + y2) / 3.0;
        r.Sy += d * (x1 + x2) / 3.0;
        r.Jx += d * (y1 * y1 + y1 * y2 + y2 * y2) / 6.0;
        r.Jy += d * (x1 * x1 + x1 * x2 + x2 * x2) / 6.0;
        r.Jxy += d * (x1 * y1 + x1 * y2 / 2.0 + x2 * y1 / 2.0 + x2 * y2) / 6.0;
    }
}

void aggiungiFerri(std::span<const PuntoSez> ferri, std::span<const double> aree, double nOmog,
                   CaratReagente& r) {
    const std::size_t n = std::min(ferri.size(), aree.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double ab = nOmog * aree[i];
        const double x = ferri[i].x;
        const double y = ferri[i].y;
        r.area += ab;
        r.Sx += ab * y;
        r.Sy += ab * x;
        r.Jx += ab * y * y;
        r.Jy += ab * x * x;
        r.Jxy += ab * x * y;
    }
}

}  // namespace

CaratReagente calcCaratReagente(int modo, double a, double b, double c, int n,
                                std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                                std::span<const double> areeFerri, double nOmog,
                                std::vector<PuntoSez>& poligonoReagente, std::vector<PuntoSez>& incroci) {
    // n is clamped to the outline's size so the clipping never reads past it.
    n = std::max(0, std::min(n, static_cast<int>(contorno.size())));
    const std::size_t lati = ritaglia(a, b, c, n, contorno, poligonoReagente, incroci);
    CaratReagente r;
    if (modo == kModoSezioneParzializzata) {
        integraLati(poligonoReagente, lati, r);
    } else if (n > 1) {
        integraLati(contorno, static_cast<std::size_t>(n - 1), r);
    }
    aggiungiFerri(ferri, areeFerri, nOmog, r);
    return r;
}

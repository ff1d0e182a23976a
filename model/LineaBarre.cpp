#include "model/LineaBarre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundations/DiametriBarre.h"

namespace {

// Two side lines closer to parallel than this (sine of their angle) meet at
// no usable point: the corner takes the later side's line.
constexpr double kSenoParallele = 1e-9;
constexpr double kAreaMinima = 1e-9;

struct Lato {
    PuntoSez a, b;
    double nx = 0.0, ny = 0.0;  // unit normal towards the inside
    double lunghezza = 0.0;
};

double distanzaSegmento(PuntoSez p, const Lato& l) {
    const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, l2 = dx * dx + dy * dy;
    const double u = l2 > 0.0 ? std::clamp(((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (l.a.x + u * dx), p.y - (l.a.y + u * dy));
}

// Distance of p from the side's line, positive inside.
double profondita(PuntoSez p, const Lato& l) {
    return (p.x - l.a.x) * l.nx + (p.y - l.a.y) * l.ny;
}

}  // namespace

LineaBarre lineaPerLeBarre(std::span<const PuntoSez> contorno, std::span<const PuntoSez> centri,
                           std::span<const double> aree, double minima) {
    LineaBarre linea;
    if (contorno.size() < 4) return linea;
    const std::size_t m = contorno.size() - 1;
    // Twice the signed area: positive for a counter-clockwise contour, whose
    // inside lies left of each side.
    double doppia = 0.0;
    for (std::size_t i = 0; i < m; ++i)
        doppia += contorno[i].x * contorno[i + 1].y - contorno[i + 1].x * contorno[i].y;
    if (!(std::fabs(doppia) > kAreaMinima)) return linea;
    const double verso = doppia > 0.0 ? 1.0 : -1.0;
    std::vector<Lato> lati(m);
    for (std::size_t i = 0; i < m; ++i) {
        Lato& l = lati[i];
        l.a = contorno[i];
        l.b = contorno[i + 1];
        const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
        l.lunghezza = std::hypot(dx, dy);
        if (l.lunghezza > 0.0) {
            l.nx = -verso * dy / l.lunghezza;
            l.ny = verso * dx / l.lunghezza;
        }
    }

    const std::size_t nf = std::min(centri.size(), aree.size());
    double fascia = 0.0;  // the largest bar diameter, cm
    for (std::size_t k = 0; k < nf; ++k) fascia = std::max(fascia, 0.1 * diametroDaArea(aree[k]));
    // Each bar's distances from the sides, and from its nearest side.
    std::vector<double> vicina(nf, std::numeric_limits<double>::infinity());
    std::vector<double> distanze(nf * m);
    for (std::size_t k = 0; k < nf; ++k)
        for (std::size_t i = 0; i < m; ++i) {
            distanze[k * m + i] = distanzaSegmento(centri[k], lati[i]);
            vicina[k] = std::min(vicina[k], distanze[k * m + i]);
        }
    constexpr double kNessuna = -1.0;
    std::vector<double> scarto(m, kNessuna);
    double massima = kNessuna;
    for (std::size_t i = 0; i < m; ++i) {
        if (lati[i].lunghezza <= 0.0) continue;
        // The bars of this side and, of them, the outer layer.
        double menoProfonda = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < nf; ++k) {
            const double p = profondita(centri[k], lati[i]);
            if (p > 0.0 && distanze[k * m + i] <= vicina[k] + fascia) menoProfonda = std::min(menoProfonda, p);
        }
        if (!std::isfinite(menoProfonda)) continue;
        double piuProfonda = menoProfonda;
        for (std::size_t k = 0; k < nf; ++k) {
            const double p = profondita(centri[k], lati[i]);
            if (p > 0.0 && distanze[k * m + i] <= vicina[k] + fascia && p <= menoProfonda + fascia)
                piuProfonda = std::max(piuProfonda, p);
        }
        scarto[i] = std::max(piuProfonda, minima);
        massima = std::max(massima, scarto[i]);
    }
    if (massima < 0.0) massima = minima;
    for (double& s : scarto)
        if (s < 0.0) s = massima;
    linea.profonditaMassima = massima;

    // Each corner where the two moved lines meet.
    linea.punti.resize(m + 1);
    for (std::size_t i = 0; i < m; ++i) {
        const Lato& p = lati[(i + m - 1) % m];
        const Lato& q = lati[i];
        // Lines n . x = n . a + s, crossed by Cramer's rule.
        const double c1 = p.nx * p.a.x + p.ny * p.a.y + scarto[(i + m - 1) % m];
        const double c2 = q.nx * q.a.x + q.ny * q.a.y + scarto[i];
        const double det = p.nx * q.ny - p.ny * q.nx;
        if (std::fabs(det) > kSenoParallele)
            linea.punti[i] = {(c1 * q.ny - c2 * p.ny) / det, (p.nx * c2 - q.nx * c1) / det};
        else
            linea.punti[i] = {q.a.x + q.nx * scarto[i], q.a.y + q.ny * scarto[i]};
    }
    linea.punti[m] = linea.punti[0];
    double doppiaLinea = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        doppiaLinea += linea.punti[i].x * linea.punti[i + 1].y - linea.punti[i + 1].x * linea.punti[i].y;
        linea.perimetro +=
            std::hypot(linea.punti[i + 1].x - linea.punti[i].x, linea.punti[i + 1].y - linea.punti[i].y);
    }
    linea.area = std::fabs(doppiaLinea) / 2.0;
    return linea;
}

#include "model/CopriferroMassimo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "model/FormaSez.h"

namespace {

// Square cells searched at most: the search ends well before on any outline
// a user draws; the cap bounds it on any list a file holds.
constexpr int kMaxCelle = 200000;
// The cover field's one decimal.
constexpr double kDecimiPerCm = 10.0;

// Distance from p to the nearest side, positive inside the contour (even-odd
// rule), negative outside.
double distanzaConSegno(PuntoSez p, std::span<const PuntoSez> c) {
    bool dentro = false;
    double minimo = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const PuntoSez a = c[i], b = c[i + 1];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) dentro = !dentro;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        minimo = std::min(minimo, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return dentro ? minimo : -minimo;
}

// A square cell of the search: its centre, half its side, the distance of
// its centre and the most any point of the cell can reach.
struct Cella {
    PuntoSez centro;
    double mezzo;
    double distanza;
    double massimo;
};

Cella cella(PuntoSez centro, double mezzo, std::span<const PuntoSez> c) {
    const double d = distanzaConSegno(centro, c);
    return {centro, mezzo, d, d + mezzo * std::sqrt(2.0)};
}

}  // namespace

// The pole of the contour by subdividing square cells, best bound first: a
// cell is split only while some point of it could lie farther from the sides
// than the best centre found by more than the precision.
double raggioInscritto(std::span<const PuntoSez> c, double basta) {
    if (c.size() < 4) return 0.0;
    double xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (const PuntoSez& p : c) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0.0;
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const double lato = std::min(xMax - xMin, yMax - yMin);
    if (!(lato > 0.0)) return 0.0;
    const auto peggiore = [](const Cella& a, const Cella& b) { return a.massimo < b.massimo; };
    std::priority_queue<Cella, std::vector<Cella>, decltype(peggiore)> coda(peggiore);
    const double mezzo = lato / 2.0;
    for (double x = xMin; x < xMax; x += lato)
        for (double y = yMin; y < yMax; y += lato) coda.push(cella({x + mezzo, y + mezzo}, mezzo, c));
    Cella migliore = cella({(xMin + xMax) / 2.0, (yMin + yMax) / 2.0}, 0.0, c);
    int celle = static_cast<int>(coda.size());
    while (!coda.empty() && celle < kMaxCelle && !(migliore.distanza > basta)) {
        const Cella q = coda.top();
        coda.pop();
        if (q.distanza > migliore.distanza) migliore = q;
        if (migliore.distanza > basta) break;
        if (q.massimo - migliore.distanza <= kPrecisioneCopriferroMassimo) continue;
        const double m = q.mezzo / 2.0;
        for (const double sx : {-m, m})
            for (const double sy : {-m, m}) coda.push(cella({q.centro.x + sx, q.centro.y + sy}, m, c));
        celle += 4;
    }
    return std::max(migliore.distanza, 0.0);
}

double copriferroMassimo(const FormaSez& forma) {
    const int lati = std::min<int>(forma.numLati, forma.numVertici - 1);
    if (lati < 3) return 0.0;
    return raggioInscritto(std::span<const PuntoSez>(forma.vertici.data(), static_cast<std::size_t>(lati) + 1));
}

bool copriferroAmmesso(double copriferro, const FormaSez& forma, double& massimo) {
    massimo = 0.0;
    const int lati = std::min<int>(forma.numLati, forma.numVertici - 1);
    if (lati < 3) return true;
    // A centre farther than the cover from every side is enough to accept
    // it: the search stops there, with no cells kept (an outline whose
    // widest place is a line, as a rectangle's, keeps splitting the cells
    // along it down to the precision).
    const std::span<const PuntoSez> contorno(forma.vertici.data(), static_cast<std::size_t>(lati) + 1);
    if (raggioInscritto(contorno, copriferro) > copriferro) return true;
    const double raggio = raggioInscritto(contorno);
    // Said as the field holds it: the largest value of one decimal below the radius.
    massimo = std::max(std::ceil(raggio * kDecimiPerCm - kPrecisioneCopriferroMassimo) - 1.0, 0.0) / kDecimiPerCm;
    return copriferro < raggio;
}

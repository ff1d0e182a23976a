// The bars as they are placed, measured against the outer contour of the
// outline: the torsion's wall of both methods is taken on them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/CalcComm.h"
#include "engine/RoutinePunti.h"
#include "foundations/DiametriBarre.h"
#include "model/Copriferro.h"

double CalcComm::distanzaAsseBarre() const {
    if (*numFerri <= 0) return copriferro;
    return copriferro + 0.05 * diametroDaArea(minimoVettore(areeFerri, *numFerri));
}

// The line at c inside the outer contour of the outline: its points, none
// when the outline has no such line.
static std::vector<PuntoSez> lineaInterna(const CalcComm& k, double c) {
    std::vector<PuntoSez> linea;
    int lati = 0;
    if (calcCopriferro(
            k.tipoForma, c, k.numVertici, k.numLati,
            std::span<const PuntoSez>(k.vertici, static_cast<std::size_t>(std::max(k.numVertici, 0))), lati,
            linea) == 0 ||
        linea.size() < 2)
        linea.clear();
    return linea;
}

void CalcComm::lineaMediaTorsione(double c, double& area, double& perimetroLinea) const {
    area = perimetroLinea = 0.0;
    const std::vector<PuntoSez> linea = lineaInterna(*this, c);
    if (linea.empty()) return;
    area = areaPoligono(static_cast<int>(linea.size()), linea.data());
    perimetroLinea = perimetroPoligono(static_cast<int>(linea.size()), linea.data());
}

// The least distance of p from the sides of a closed line (infinite for a
// line of fewer than two points).
static double distanzaDaLinea(const std::vector<PuntoSez>& linea, PuntoSez p) {
    double minima = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j + 1 < linea.size(); ++j) {
        const PuntoSez a = linea[j], q = linea[j + 1];
        const double dx = q.x - a.x, dy = q.y - a.y, l2 = dx * dx + dy * dy;
        const double u = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
        minima = std::min(minima, std::hypot(p.x - (a.x + u * dx), p.y - (a.y + u * dy)));
    }
    return minima;
}

LineaBarre CalcComm::lineaBarreTorsione(double minima) const {
    const std::vector<PuntoSez> bordo = lineaInterna(*this, 0.0);
    const std::size_t nf = static_cast<std::size_t>(std::max(*numFerri, 0));
    return lineaPerLeBarre(bordo, std::span<const PuntoSez>(posFerri, nf), std::span<const double>(areeFerri, nf),
                           minima);
}

// The least distance of a bar's centre from the outer contour (the outer
// layer of bars). Without bars, the rules' cover.
double CalcComm::distanzaBarreDalBordo() const {
    if (*numFerri <= 0) return copriferro;
    const std::vector<PuntoSez> bordo = lineaInterna(*this, 0.0);
    if (bordo.size() < 2) return distanzaAsseBarre();
    double minima = std::numeric_limits<double>::infinity();
    for (int b = 0; b < *numFerri; ++b) minima = std::min(minima, distanzaDaLinea(bordo, posFerri[b]));
    return std::isfinite(minima) ? minima : distanzaAsseBarre();
}

double CalcComm::copriferroBarra(int b) const {
    if (b < 0 || b >= *numFerri) return copriferro;
    const double d = distanzaDaLinea(lineaInterna(*this, 0.0), posFerri[b]);
    return std::isfinite(d) ? std::max(0.0, d - 0.05 * diametroDaArea(areeFerri[b])) : copriferro;
}

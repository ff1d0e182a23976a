#include "engine/BarreBordi.h"

#include <algorithm>
#include <cmath>

#include "foundations/DiametriBarre.h"
#include "foundations/Normativa.h"

namespace {

// NTC 2008 7.4.6.2.1 and NTC 2018 7.4.6.2.1: at least two bars of 14 mm
// along the top and the bottom of a beam; 12 mm in the older rules.
constexpr double kDiametroNTC = 14.0;       // mm
constexpr double kDiametroPrecedenti = 12.0;  // mm
// A diameter read back from an area may fall short of its nominal value by rounding.
constexpr double kTolleranzaDiametro = 0.05;  // mm
constexpr double kCmPerMm = 0.1;

}  // namespace

double diametroMinimoBordi(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018 ? kDiametroNTC : kDiametroPrecedenti;
}

BarreBordi contaBarreBordi(std::span<const PuntoSez> vertici, std::span<const PuntoSez> barre,
                           std::span<const double> aree, double copriferro, double diamStaffe, int norma) {
    BarreBordi b;
    b.diametroMinimo = diametroMinimoBordi(norma);
    if (vertici.empty()) return b;
    const auto [basso, alto] =
        std::minmax_element(vertici.begin(), vertici.end(), [](PuntoSez p, PuntoSez q) { return p.y < q.y; });
    const double yMin = basso->y, yMax = alto->y;
    const std::size_t n = std::min(barre.size(), aree.size());
    for (std::size_t j = 0; j < n; ++j) {
        const double d = diametroDaArea(aree[j]);  // mm
        if (!std::isfinite(d) || d < b.diametroMinimo - kTolleranzaDiametro) continue;
        const double fascia = copriferro + (diamStaffe + d) * kCmPerMm;
        if (barre[j].y >= yMax - fascia) ++b.superiori;
        if (barre[j].y <= yMin + fascia) ++b.inferiori;
    }
    return b;
}

#include "engine/SezioneStrisce.h"

#include <algorithm>
#include <cmath>

namespace {

// Strips per cm of depth.
constexpr double kStrisceCm = 2.0;
// A chord total below this (cm) has no centroid.
constexpr double kLarghezzaNulla = 1e-12;

}  // namespace

int numeroStrisce(double altezza, double nStrisceMin) {
    int m = static_cast<int>(kStrisceCm * altezza);
    if (m < nStrisceMin) m = static_cast<int>(nStrisceMin);
    return m;
}

void SezioneStrisce::prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferriSezione,
                             std::span<const double> areeFerri, double nStrisceMin) {
    ferri = ferriSezione;
    aree = areeFerri;
    yMin = yMax = contorno.empty() ? 0.0 : contorno[0].y;
    for (const PuntoSez& p : contorno) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    yFerroMin = yMin;
    if (!ferri.empty()) {
        yFerroMin = ferri[0].y;
        for (const PuntoSez& p : ferri) yFerroMin = std::min(yFerroMin, p.y);
    }
    altezza = yMax - yMin;
    numStrisce = numeroStrisce(altezza, nStrisceMin);
    passo = altezza / numStrisce;
    const auto m = static_cast<std::size_t>(numStrisce);
    yStrisce.resize(m);
    for (std::size_t j = 0; j < m; ++j) yStrisce[j] = yMin + (static_cast<double>(j) + 0.5) * passo;
    larghezze(contorno);
}

// Each side adds, over the part of every strip it spans, the integral of its
// abscissa with a sign, + going down and - going up: on a clockwise contour
// (holes counter-clockwise) the sum is the strip's exact area and the sum of
// the integrals of x^2/2 its first moment, so a change of width inside a strip
// (a flange, the end of a hole) is taken where it is. The strip's width is its
// area over its height. Horizontal sides span nothing; bridges cancel out.
void SezioneStrisce::larghezze(std::span<const PuntoSez> contorno) {
    const auto m = static_cast<std::size_t>(numStrisce);
    bStrisce.assign(m, 0.0);
    xcStrisce.assign(m, 0.0);
    double doppiaArea = 0.0;
    for (std::size_t i = 0; i + 1 < contorno.size(); ++i) {
        const PuntoSez& p = contorno[i];
        const PuntoSez& q = contorno[i + 1];
        doppiaArea += p.x * q.y - q.x * p.y;
        const double basso = std::min(p.y, q.y), alto = std::max(p.y, q.y);
        if (!(alto > basso)) continue;
        const double segno = q.y < p.y ? 1.0 : -1.0;
        const double pendenza = (q.x - p.x) / (q.y - p.y);
        const double primo = std::floor((basso - yMin) / passo);
        for (std::size_t j = primo > 0.0 ? static_cast<std::size_t>(primo) : 0; j < m; ++j) {
            const double fondo = yMin + static_cast<double>(j) * passo;
            if (fondo >= alto) break;
            const double ya = std::max(fondo, basso), yb = std::min(fondo + passo, alto);
            if (yb <= ya) continue;
            const double xa = p.x + (ya - p.y) * pendenza, xb = p.x + (yb - p.y) * pendenza;
            bStrisce[j] += segno * (yb - ya) * (xa + xb) / 2.0;
            xcStrisce[j] += segno * (yb - ya) * (xa * xa + xa * xb + xb * xb) / 6.0;
        }
    }
    const double verso = doppiaArea > 0.0 ? -1.0 : 1.0;  // a counter-clockwise contour
    for (std::size_t j = 0; j < m; ++j) {
        xcStrisce[j] = std::fabs(bStrisce[j]) > kLarghezzaNulla ? xcStrisce[j] / bStrisce[j] : 0.0;
        bStrisce[j] *= verso / passo;
    }
}

// The strips that can be compressed lie on one side of the neutral axis: the
// range [da, a) holds them all (with a strip to spare at its ends), so the
// strips beyond it, all in tension, are not visited.
void SezioneStrisce::compresse(const PianoDeformazione& piano, std::size_t& da, std::size_t& a) const {
    if (numStrisce == 0) return;
    const double indice = (-piano.c / piano.k - yMin) / passo - 0.5;
    if (!std::isfinite(indice)) return;
    const double m = static_cast<double>(numStrisce);
    if (piano.k < 0.0) {
        const double primo = std::floor(indice) - 1.0;
        da = primo <= 0.0 ? 0 : (primo >= m ? a : static_cast<std::size_t>(primo));
    } else {
        const double ultimo = std::ceil(indice) + 2.0;
        a = ultimo <= 0.0 ? 0 : (ultimo >= m ? a : static_cast<std::size_t>(ultimo));
    }
}

Risultante SezioneStrisce::integra(const PianoDeformazione& piano, const LeggeCls& cls,
                                   const LeggeAcciaio& acciaio) const {
    Risultante r;
    std::size_t j = 0, m = static_cast<std::size_t>(numStrisce);
    compresse(piano, j, m);
    for (; j < m; ++j) {
        const double eps = piano.deformazione(yStrisce[j]);
        if (eps >= 0.0) continue;
        const double dF = bStrisce[j] * cls.tensione(eps) * passo;
        r.n += dF;
        r.mx += dF * yStrisce[j];
        r.my -= dF * xcStrisce[j];
    }
    for (std::size_t j = 0; j < ferri.size(); ++j) {
        const double dF = aree[j] * acciaio.tensione(piano.deformazione(ferri[j].y));
        r.n += dF;
        r.mx += dF * ferri[j].y;
        r.my -= dF * ferri[j].x;
    }
    return r;
}

#include "engine/PianoTensioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundations/Spazio3D.h"

namespace {

// The starts tried in turn: the whole section compressed (its first step is
// the uncracked plane, whatever the drawing's axes), then a zero line through
// the origin facing each of eight directions 45 degrees apart, so that a
// section turned by a right angle meets the same starts.
constexpr int kDirezioniPartenza = 8;
// The least stress range over the section a step is measured against: a plane
// whose stresses span less has settled once its steps move it by less than the
// tolerance in the stresses' own unit (kg/cm2 or N/cm2, both far below any
// stress that matters).
constexpr double kAmpiezzaMinima = 1.0;

// The largest |s| over the outline's vertices and the bars: the plane's size
// on the section, measured the same in any drawing frame.
double ampiezzaSullaSezione(const std::array<double, 3>& p, std::span<const PuntoSez> contorno,
                            std::span<const PuntoSez> barre) {
    double m = 0.0;
    for (const PuntoSez& q : contorno) m = std::max(m, std::fabs(tensionePiano(p, q.x, q.y)));
    for (const PuntoSez& q : barre) m = std::max(m, std::fabs(tensionePiano(p, q.x, q.y)));
    return m;
}

// How far two planes lie apart on the section.
double scartoSullaSezione(const std::array<double, 3>& p, const std::array<double, 3>& q,
                          std::span<const PuntoSez> contorno, std::span<const PuntoSez> barre) {
    return ampiezzaSullaSezione({p[0] - q[0], p[1] - q[1], p[2] - q[2]}, contorno, barre);
}

// One fixed-point run from a start: true when the plane stops moving on the
// section by less than tolleranza times its size (1 at least); false when the
// system is singular, the plane is not finite or maxSoluzioni steps do not
// settle it.
bool iteraDa(std::array<double, 3> p, int modo, double nComp, double mx, double my,
             std::span<const PuntoSez> contorno, std::span<const PuntoSez> barre, std::span<const double> aree,
             double nOmog, int maxSoluzioni, double tolleranza, PianoTensioni& piano) {
    const int n = static_cast<int>(contorno.size());
    for (int k = 0; k < maxSoluzioni; ++k) {
        piano.coeff = p;
        piano.carat = calcCaratReagente(modo, p[0], p[1], p[2], n, contorno, barre, aree, nOmog,
                                        piano.poligonoReagente, piano.incroci);
        const CaratReagente& s = piano.carat;
        double a = 0.0, b = 0.0, c = 0.0;
        if (!risolviSistema3x3(s.area, s.Sx, s.Sy, s.Sx, s.Jx, s.Jxy, s.Sy, s.Jxy, s.Jy, nComp, -mx, my, c, b,
                               a))
            return false;
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return false;
        p = {a, b, c};
        const double misura = std::max(kAmpiezzaMinima, ampiezzaSullaSezione(p, contorno, barre));
        if (scartoSullaSezione(p, piano.coeff, contorno, barre) < tolleranza * misura) return true;
    }
    return false;
}

}  // namespace

bool risolviPianoTensioni(int modo, double nComp, double mx, double my, std::span<const PuntoSez> contorno,
                          std::span<const PuntoSez> barre, std::span<const double> aree, double nOmog,
                          int maxSoluzioni, double tolleranza, PianoTensioni& piano) {
    if (iteraDa({0.0, 0.0, 1.0}, modo, nComp, mx, my, contorno, barre, aree, nOmog, maxSoluzioni, tolleranza,
                piano))
        return true;
    for (int i = 0; i < kDirezioniPartenza; ++i) {
        const double t = 2.0 * std::numbers::pi * i / kDirezioniPartenza;
        if (iteraDa({std::cos(t), std::sin(t), 0.0}, modo, nComp, mx, my, contorno, barre, aree, nOmog,
                    maxSoluzioni, tolleranza, piano))
            return true;
    }
    return false;
}

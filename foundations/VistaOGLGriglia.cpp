// Grid of the drawing plane and vertex sets of arcs and circles.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundations/VistaOGL.h"

namespace {

// A grid coordinate within this fraction of a step of its limit is inside.
constexpr double kTolleranzaGriglia = 1e-9;
// At most this many lines or points along one family.
constexpr int kMassimoPassiGriglia = 100000;
// Below this an arc start or end counts as negative.
constexpr double kAngoloNegativo = -0.0001;
constexpr int kPassiMinimiArco = 2;
// At most this many steps in one piece of an arc (a sweep of 200,000 degrees).
constexpr int kPassiMassimiArco = 100000;
constexpr double kPassoCerchioGradi = 10.0;

// The two runs of one family as the grid walks them: k = primoSu, primoSu + 1, ... while k * passo <= alto;
// then k = primoGiu, primoGiu - 1, ... while k * passo >= basso.
template <typename F>
void percorri(double passo, double basso, double alto, int primoSu, int primoGiu, F&& f) {
    if (!(passo > 0.0) || !std::isfinite(passo) || !std::isfinite(basso) || !std::isfinite(alto)) return;
    const double tol = kTolleranzaGriglia * passo;
    for (int k = primoSu; k < primoSu + kMassimoPassiGriglia && k * passo <= alto + tol; ++k) f(k * passo);
    for (int k = primoGiu; k > primoGiu - kMassimoPassiGriglia && k * passo >= basso - tol; --k) f(k * passo);
}

// Coordinate indices (0 x, 1 y, 2 z) of the first, second and fixed axis of a plane.
struct AssiPiano {
    int primo, secondo, terzo;
};
AssiPiano assiPiano(int piano) {
    switch (piano) {
        case PianoOGL::XZ:
            return {0, 2, 1};
        case PianoOGL::YZ:
            return {1, 2, 0};
        default:
            return {0, 1, 2};
    }
}

Punto3D puntoDaAssi(const AssiPiano& assi, double u, double v, double h) {
    double c[3] = {0, 0, 0};
    c[assi.primo] = u;
    c[assi.secondo] = v;
    c[assi.terzo] = h;
    return {c[0], c[1], c[2]};
}

}  // namespace

std::vector<Punto3D> VistaOGL::puntiGriglia() const {
    std::vector<Punto3D> punti;
    if (!grigliaVisibile) return punti;
    const AssiPiano assi = assiPiano(piano);
    using namespace LimiteGriglia;
    percorri(passiGriglia[assi.primo], limitiGriglia[XMin], limitiGriglia[XMax], 0, 0, [&](double u) {
        percorri(passiGriglia[assi.secondo], limitiGriglia[YMin], limitiGriglia[YMax], 0, -1,
                 [&](double v) { punti.push_back(puntoDaAssi(assi, u, v, terzaCoordinata)); });
    });
    return punti;
}

std::vector<LineaGrigliaOGL> VistaOGL::lineeGriglia() const {
    std::vector<LineaGrigliaOGL> linee;
    if (!grigliaVisibile) return linee;
    const AssiPiano assi = assiPiano(piano);
    // Lower and upper limits of each axis.
    const double basso[3] = {limitiGriglia[LimiteGriglia::XMin], limitiGriglia[LimiteGriglia::YMin],
                             limitiGriglia[LimiteGriglia::ZMin]};
    const double alto[3] = {limitiGriglia[LimiteGriglia::XMax], limitiGriglia[LimiteGriglia::YMax],
                            limitiGriglia[LimiteGriglia::ZMax]};
    const double h = terzaCoordinata * scalaAssi[assi.terzo];
    // A family of lines across axis `lungo`, at multiples of the step of axis `a`.
    auto famiglia = [&](int a, int lungo, bool primaFamiglia) {
        const double sa = scalaAssi[a];
        const double sl = scalaAssi[lungo];
        // The x lines of XY and the z lines of XZ and YZ take their labels below.
        const bool sotto = (piano == PianoOGL::XY) == primaFamiglia;
        percorri(passiGriglia[a], basso[a], alto[a], 1, 0, [&](double u) {
            LineaGrigliaOGL l;
            const double da = primaFamiglia ? basso[lungo] : alto[lungo];
            const double fino = primaFamiglia ? alto[lungo] : basso[lungo];
            const bool primoAsse = a == assi.primo;
            l.da = primoAsse ? puntoDaAssi(assi, u * sa, da * sl, h) : puntoDaAssi(assi, da * sl, u * sa, h);
            l.a =
                primoAsse ? puntoDaAssi(assi, u * sa, fino * sl, h) : puntoDaAssi(assi, fino * sl, u * sa, h);
            if (grigliaLinee && std::fabs(u) > kTolleranzaGriglia * passiGriglia[a]) {
                char testo[64];
                std::snprintf(testo, sizeof testo, "%.0f", u);
                l.etichetta = testo;
                l.puntoEtichetta =
                    primoAsse ? puntoDaAssi(assi, u * sa, 0.0, h) : puntoDaAssi(assi, 0.0, u * sa, h);
                // Each number beside its line, never on it (a minus crossed by
                // its line would read as a plus, or vanish): right of its line
                // below the axis, or above its line right of the axis.
                l.dx = sotto ? 3 : 5;
                l.dy = sotto ? -12 : 3;
            }
            linee.push_back(l);
        });
    };
    famiglia(assi.primo, assi.secondo, true);
    famiglia(assi.secondo, assi.primo, false);
    return linee;
}

std::vector<Punto3D> VistaOGL::verticiTracciaArco(double cx, double cy, double a0, double a1, double r) {
    std::vector<Punto3D> v;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(a0) || !std::isfinite(a1) ||
        !std::isfinite(r))
        return v;
    const double gradi = std::fabs(a1 - a0) * 180.0 / std::numbers::pi;
    int n = gradi >= 2.0 * kPassiMassimiArco ? kPassiMassimiArco : static_cast<int>(std::floor(gradi)) / 2;
    if (n <= 0) n = kPassiMinimiArco;
    v.reserve(n + 1);
    for (int k = 0; k <= n; ++k) {
        const double a = a0 + k * (a1 - a0) / n;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0.0});
    }
    return v;
}

std::vector<std::vector<Punto3D>> VistaOGL::verticiArco(double cx, double cy, double inizio, double fine,
                                                        double r) {
    constexpr double giro = 2.0 * std::numbers::pi;
    if (inizio < kAngoloNegativo) inizio += giro;
    if (fine < kAngoloNegativo) fine += giro;
    if (inizio > fine)
        return {verticiTracciaArco(cx, cy, inizio, giro, r), verticiTracciaArco(cx, cy, 0.0, fine, r)};
    return {verticiTracciaArco(cx, cy, inizio, fine, r)};
}

std::vector<Punto3D> VistaOGL::verticiCerchio(double x, double y, double z, double r) {
    std::vector<Punto3D> v;
    v.reserve(kVerticiCerchioOGL);
    for (int k = 0; k < kVerticiCerchioOGL; ++k) {
        const double a = k * kPassoCerchioGradi * std::numbers::pi / 180.0;
        v.push_back({x + r * std::cos(a), y + r * std::sin(a), z});
    }
    return v;
}

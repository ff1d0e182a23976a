#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "foundations/Normativa.h"
#include "model/PuntoSez.h"

// What the shear and the torsion of the Italian codes share.
namespace taglio {

// Required steel (cm2/m) that no stirrups can give: the strut fails.
inline constexpr double kSentinellaArmatura = 100.0;
// Cot theta bounds of codes 2 and 3 (NTC 2008 4.1.2.1.3.2), and 1 + 2.5^2.
inline constexpr double kCotMassimo = 2.5;
inline constexpr double kUnoPiuCot25Quadro = 7.25;
// Below this shear (kg) a combination has no shear check.
inline constexpr double kTaglioMinimo = 1.0;
// Below this torsion moment (kg cm) a combination has no torsion check.
inline constexpr double kTorsioneMinima = 1.0;
// Pitch of the bent bars (cm) when the design needs none.
inline constexpr double kPassoPiegatiNessuno = 1e6;
// Legs of a closed stirrup, each carrying the torsion steel of its wall.
inline constexpr int kBracciStaffaChiusa = 2;

// Shear resisted by inclined shear reinforcement of codes 2 and 3 (NTC 2018
// 4.1.2.3.5.2): VRsd = 0.9 d (A/s) fy (cot a + cot theta) sin a, with d in
// cm, A/s in cm2/m, fy in kg/cm2; the result in kg.
inline double resistenzaArmaturaTaglio(double fy, double d, double sinA, double cotA, double cotTeta,
                                       double areaPerMetro) {
    return fy * 0.9 * d * sinA * (cotA + cotTeta) * areaPerMetro / 100.0;
}

// Legs a steel per metre of all legs is shared by (at least one).
inline int legheStaffe(int bracci) {
    return bracci > 0 ? bracci : 1;
}

// A check asks closer stirrups than the ones stored (r.avS on r.nBracci
// legs) when it asks more steel on each of its own legs: the pitch is
// legs x A1 / (steel of all legs), and a shear across the plane of bending
// crosses other legs than one in it.
template <typename Risultati>
bool chiedeStaffePiuFitte(const Risultati& r, int bracci, double acciaio) {
    return r.combStaffe == 0 || r.avS / legheStaffe(r.nBracci) <= acciaio / legheStaffe(bracci);
}

// The shear asked reinforcement and its struts held, yet no stirrups were
// checked against it: the stirrup design laid none (it gives up when the
// struts of the torsion, or of shear and torsion together, fail) and no
// resistance of given reinforcement was compared. The results record says
// it with the fields it always had: a pitch of 0 (no stirrup check) and the
// resistance ratio still at its reset value (nothing compared).
template <typename Risultati>
bool armaturaTaglioNonVerificata(const Risultati& r) {
    constexpr int kTaglioFallito = -1;  // shear outcomes below this failed
    return r.combStaffe != 0 && r.esitoTaglio >= kTaglioFallito && !r.taglioArmaturaConfrontata() &&
           !(r.passoStaffe > 0.0);
}

// Sides within this angle (radians) are parallel.
inline constexpr double kAngoloParallelo = 1e-6;
// Share of the outer perimeter that the sides along the axes must make.
inline constexpr double kQuotaLatiSugliAssi = 0.75;

// The axes of the sides of the outer contour: the direction (reference axes,
// as a shear direction, modulo a right angle) along or across which the
// sides of the greatest total length run, when they make at least three
// quarters of the perimeter; false otherwise.
inline bool assiDeiLati(const PuntoSez* v, int numVertici, int numLati, double& asse) {
    const int lati = std::min(numLati, numVertici - 1);
    if (!v || lati < 3) return false;
    constexpr double kQuarto = std::numbers::pi / 2.0;
    // Each side's direction and length worked out once (the comparison of
    // every pair of sides needs them n times each).
    std::vector<double> direzioni(static_cast<std::size_t>(lati)), lunghezze(static_cast<std::size_t>(lati));
    for (int j = 0; j < lati; ++j) {
        const double a = std::atan2(v[j + 1].y - v[j].y, v[j + 1].x - v[j].x);
        direzioni[static_cast<std::size_t>(j)] = a - kQuarto * std::floor(a / kQuarto);  // in [0, pi/2)
        lunghezze[static_cast<std::size_t>(j)] = std::hypot(v[j + 1].x - v[j].x, v[j + 1].y - v[j].y);
    }
    double perimetro = 0.0, meglio = 0.0;
    for (std::size_t j = 0; j < direzioni.size(); ++j) {
        perimetro += lunghezze[j];
        double somma = 0.0;
        for (std::size_t q = 0; q < direzioni.size(); ++q) {
            const double diff = std::fabs(direzioni[q] - direzioni[j]);
            if (std::min(diff, kQuarto - diff) <= kAngoloParallelo) somma += lunghezze[q];
        }
        if (somma > meglio) {
            meglio = somma;
            asse = direzioni[j];
        }
    }
    return perimetro > 0.0 && meglio >= kQuotaLatiSugliAssi * perimetro;
}

// The axes of the sides of one outline, kept from the last outline asked
// about (compared bit by bit): the verification asks once per combination.
class AssiDeiLatiMemo {
  public:
    bool operator()(const PuntoSez* v, int numVertici, int numLati, double& asse) {
        const auto n = static_cast<std::size_t>(std::max(numVertici, 0));
        const bool uguali = valido && v && numLati == lati && n == vertici.size() &&
                            (n == 0 || std::memcmp(vertici.data(), v, n * sizeof(PuntoSez)) == 0);
        if (!uguali) {
            valido = v != nullptr;
            lati = numLati;
            vertici.assign(v, v ? v + n : v);
            // The direction is written as the search writes it: whenever
            // some side was taken, found or not.
            asseTrovato = std::numeric_limits<double>::quiet_NaN();
            trovato = assiDeiLati(v, numVertici, numLati, asseTrovato);
        }
        if (!std::isnan(asseTrovato)) asse = asseTrovato;
        return trovato;
    }

  private:
    bool valido = false;
    int lati = 0;
    std::vector<PuntoSez> vertici;
    bool trovato = false;
    double asseTrovato = 0.0;
};

// Codes 2 and 3, and codes 0 and 1.
inline bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}
inline bool codiceDM96(int norma) {
    return norma == kNormaDM96 || norma == kNormaNTC2005;
}

}  // namespace taglio

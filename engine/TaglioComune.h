#pragma once

#include "foundations/Normativa.h"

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

// Codes 2 and 3, and codes 0 and 1.
inline bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}
inline bool codiceDM96(int norma) {
    return norma == kNormaDM96 || norma == kNormaNTC2005;
}

}  // namespace taglio

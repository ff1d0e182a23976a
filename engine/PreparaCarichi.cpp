/*
 * Converts each combination of a user load set into the engine's convention. Moments are scaled
 * from kg*m to kg*cm. Depending on the axes the user chose, they are first turned from the
 * principal axes and then moved by the axial force from the centroid to the outline's origin.
 * Shears follow the turn, torsion is scaled, and N changes sign last.
 */
#include "engine/PreparaCarichi.h"

#include <cmath>

#include "model/DatiSoll.h"
#include "model/FormaSez.h"

namespace {
constexpr int kAssiPrincipali = 1;
constexpr int kAssiRiferimento = 2;
constexpr int kAssiBaricentrici = 3;
}  // namespace

// a and b are copied before ar and br are written, so calls that write back into their own inputs
// read the old values.
void ruotaVettore(double a, double b, double angolo, double& ar, double& br) {
    const double c = std::cos(angolo), s = std::sin(angolo);
    ar = a * c - b * s;
    br = a * s + b * c;
}

double trasportoMomentoUtente(int sollNote, double xG, double yG, double teta, double n, double phi) {
    if (sollNote != kAssiRiferimento) return 0.0;
    // Example: n = -1000, xG = 0, yG = 10 and phi + teta = 0 give -1000 * 10 = -10000.
    return n * (yG * std::cos(phi + teta) - xG * std::sin(phi + teta));
}

int preparaCarichi(FormaSez& forma, int sollNote, DatiSoll& soll) {
    forma.calcCaratteristiche();
    const double xG = forma.xG, yG = forma.yG, teta = forma.alfaPrinc;
    for (int i = 0; i < soll.numComb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double n = soll.n[k];
        double& mx = soll.mx[k];
        double& my = soll.my[k];
        switch (sollNote) {
            case kAssiBaricentrici:
                // The transfer uses n in the user's sign, read before the sign change at the end
                // of the loop. Example: mx = 5 kg*m, n = 1000, yG = 20 gives 500 - 20000 = -19500.
                mx = kCmPerMCarichi * mx - n * yG;
                my = kCmPerMCarichi * my + n * xG;
                break;
            case kAssiRiferimento:
                mx *= kCmPerMCarichi;
                my *= kCmPerMCarichi;
                break;
            case kAssiPrincipali:
                ruotaVettore(mx, my, teta, mx, my);
                mx = kCmPerMCarichi * mx - n * yG;
                my = kCmPerMCarichi * my + n * xG;
                if (soll.conTaglio) ruotaVettore(soll.tx[k], soll.ty[k], teta, soll.tx[k], soll.ty[k]);
                break;
            // Any other sollNote leaves moments and shears unscaled, while torsion and N are still
            // converted.
            default:
                break;
        }
        if (soll.conTorsione) soll.mt[k] *= kCmPerMCarichi;
        soll.n[k] = -n;
    }
    return soll.numComb;
}

// Search on the inclination when neither sweep finds the resisting direction
// of the check at constant axial force (directions taken from the axis point).
// On sections without symmetry the resisting direction can run through 2 pi
// between two sweep angles, or change so fast with the inclination that the
// sweep's quarter turns straddle it. Here every trial that finds a point is
// kept, inclinations without one are skipped, and the direction is compared
// with the acting one through the shortest turn between them. (Along the load
// ray the grid of ultimate planes takes this part: CalcSlReticolo.cpp.)
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/CalcSl.h"

namespace {

using std::numbers::pi;

// Trial inclinations of one turn.
constexpr int kCampioniGiro = 32;
// Steps per field of the boundary table: a boundary that crosses the line of
// the ray and comes back within one field shows no change of sign at the ends.
constexpr int kPassiCampoLatoAzione = 16;
// A bracket narrower than this (radians) is closed.
constexpr double kForcellaChiusa = 1e-12;

double segnoDi(double x) {
    return x < 0.0 ? -1.0 : 1.0;
}

}  // namespace

bool CalcSl::valutaLatoAzione(double theta, const Raggio& r, double phi, double& scarto) {
    soloLatoAzione = true;
    passiCampo = kPassiCampoLatoAzione;
    const int trovata = resistenzaAllInclinazione(r, theta, kRicerca, cRicerca);
    soloLatoAzione = false;
    passiCampo = 1;
    if (trovata == 0) return false;
    scarto = std::remainder(angoloVettore2Pi(mxRes - r.mxA, myRes - r.myA) - phi, 2.0 * pi);
    return std::isfinite(scarto);
}

CalcSl::Esito CalcSl::cercaInclinazioneRobusta(const Raggio& r, double phi, double& theta) {
    const double passo = 2.0 * pi / kCampioniGiro;
    double migliorTheta = 0.0, migliorScarto = std::numeric_limits<double>::infinity();
    bool okPrec = false;
    double thetaPrec = 0.0, scartoPrec = 0.0;
    for (int j = 0; j < kCampioniGiro; ++j) {
        const double t = j * passo;
        double s = 0.0;
        const bool ok = valutaLatoAzione(t, r, phi, s);
        if (ok && std::fabs(s) < r.tolleranza) {
            theta = t;
            return Esito::Accettata;
        }
        if (ok && okPrec && s * scartoPrec < 0.0 && std::fabs(s - scartoPrec) < pi)
            return bisezioneRobusta(r, phi, thetaPrec, scartoPrec, t, theta);
        if (ok && std::fabs(s) < std::fabs(migliorScarto)) {
            migliorTheta = t;
            migliorScarto = s;
        }
        okPrec = ok;
        thetaPrec = t;
        scartoPrec = s;
    }
    if (!std::isfinite(migliorScarto)) return Esito::Fallita;
    return raffinaInclinazione(r, phi, migliorTheta, migliorScarto, theta);
}

// From the best trial, steps towards the acting direction (the resisting one
// turns with the inclination), halved whenever a step finds no crossing or
// gets no closer, until the direction is reached or bracketed.
CalcSl::Esito CalcSl::raffinaInclinazione(const Raggio& r, double phi, double theta, double scarto,
                                          double& accettata) {
    double passo = pi / kCampioniGiro;
    for (int i = 0; i < kMaxPassiInclinazione && passo > kForcellaChiusa; ++i) {
        const double t = theta - segnoDi(scarto) * passo;
        double s = 0.0;
        if (valutaLatoAzione(t, r, phi, s)) {
            if (std::fabs(s) < r.tolleranza) {
                accettata = t;
                return Esito::Accettata;
            }
            if (s * scarto < 0.0) return bisezioneRobusta(r, phi, theta, scarto, t, accettata);
            if (std::fabs(s) < std::fabs(scarto)) {
                theta = t;
                scarto = s;
                continue;
            }
        }
        passo /= 2.0;
    }
    return Esito::Fallita;
}

// Bisection between two inclinations whose directions lie on either side of
// the acting one; the inclination accepted is the last one evaluated.
CalcSl::Esito CalcSl::bisezioneRobusta(const Raggio& r, double phi, double thetaA, double scartoA,
                                       double thetaB, double& accettata) {
    for (int i = 0; i < kMaxPassiInclinazione; ++i) {
        const double t = (thetaA + thetaB) / 2.0;
        double s = 0.0;
        if (!valutaLatoAzione(t, r, phi, s)) return Esito::Fallita;
        accettata = t;
        if (std::fabs(s) < r.tolleranza) return Esito::Accettata;
        if (std::fabs(thetaB - thetaA) < kForcellaChiusa) break;
        if (s * scartoA > 0.0) {
            thetaA = t;
            scartoA = s;
        } else {
            thetaB = t;
        }
    }
    // The direction jumps across the acting one: along the ray there is no
    // resisting point; at constant N the cut closes round the axis point, the
    // jump is one of the integration and the point reached is taken.
    return r.nCostante ? Esito::Accettata : Esito::Fallita;
}

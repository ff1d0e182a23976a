// Verification of an ultimate combination at its own axial force: the cut of
// the resistance domain at N, measured from the domain's axis (the broken line
// from the pure-compression point through the origin to the pure-tension
// point), in the direction of the acting moment measured from the same axis.
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/Matem.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"

namespace {

// Below this (kg*cm) a moment component, measured from the axis, counts as 0.
constexpr double kComponenteNulla = 1.0;
// Factor of a combination without axial force nor moment (as a null combination).
constexpr double kFattoreNullo = 60.0;
// Below this (kg) the axial force is nil.
constexpr double kAssialeNullo = 1e-9;

double nullaSotto1(double v) {
    return std::fabs(v) < kComponenteNulla ? 0.0 : v;
}

}  // namespace

int CalcSl::resistenzaInclinataNCost(double n, double theta, double& k, double& c) {
    return resistenzaAllInclinazione(raggioNCostante(n), theta, k, c);
}

double CalcSl::verificaDominio(int i, double& theta, std::uint8_t& trovato) {
    double n = 0.0, mx = 0.0, my = 0.0;
    iniziaVerifica(i, 0.0, theta, trovato, n, mx, my);
    const auto k = static_cast<std::size_t>(i);
    RisulSez2& r = *risultati;
    if (n > 0.0 && std::fabs(nT) > kAssialeNullo) {
        mxA = n * mxT / nT;
        myA = n * myT / nT;
    } else if (n < 0.0 && std::fabs(nC) > kAssialeNullo) {
        mxA = n * mxC / nC;
        myA = n * myC / nC;
    }
    r.mxi0Comb[k] = mxA;
    r.myi0Comb[k] = myA;
    mxAgg = mx;
    myAgg = my;

    if (std::fabs(mx - mxA) < kComponenteNulla && std::fabs(my - myA) < kComponenteNulla)
        return verificaAssiale(i, n, mx, my);
    const double dMx = nullaSotto1(mx - mxA), dMy = nullaSotto1(my - myA);

    const Raggio obiettivo = raggioNCostante(n);
    double phi = angoloVettore(dMx, dMy);
    Esito esito = cercaInclinazione(Giro::PiuMenoPi, obiettivo, phi, theta);
    if (esito == Esito::NessunaForcella) {
        phi = angoloVettore2Pi(dMx, dMy);
        esito = cercaInclinazione(Giro::ZeroDuePi, obiettivo, phi, theta);
    }
    if (esito != Esito::Accettata && ricercaRobusta) esito = cercaInclinazioneRobusta(obiettivo, phi, theta);
    if (esito != Esito::Accettata) {
        trovato = 0;
        return -1.0;
    }

    chiudiRicerca(theta);
    r.tipoVerificaComb[k] = 1;
    r.mxiRDomComb[k] = mxRes;
    r.myiRDomComb[k] = myRes;
    r.moduloRComb[k] = lunghezzaAzioni(mxRes - mxA, myRes - myA);
    r.moduloSComb[k] = lunghezzaAzioni(mx - mxA, my - myA);
    const double rapporto = r.moduloRComb[k] / r.moduloSComb[k];
    return norma <= kSogliaNormeAmericane ? rapporto : phiRidotto() * rapporto;
}

// Moments on the domain's axis: the resisting point is the pure-tension point
// (N >= 0) or the axis at the axial limit (N < 0), on the uniform plane of the
// first or of the last field.
double CalcSl::verificaAssiale(int i, double n, double mx, double my) {
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    ruotaGeometria(0.0);
    r.tipoVerificaComb[k] = 8;
    r.mxi0Comb[k] = r.myi0Comb[k] = 0.0;
    mxA = myA = 0.0;
    const bool trazione = n >= 0.0;
    nRes = trazione ? nT : r.nLimite;
    mxRes = trazione ? mxT : mxL;
    myRes = trazione ? myT : myL;
    r.moduloRComb[k] = lunghezzaAzioni(mxRes, myRes, nRes);
    r.nRDomComb[k] = nRes;
    r.mxiRDomComb[k] = mxRes;
    r.myiRDomComb[k] = myRes;
    r.moduloSComb[k] = lunghezzaAzioni(mx, my, n);
    campoTrovato = trazione ? 1 : kCampiResistenza;
    yMinTrovato = sezione.yMin;
    yMaxTrovato = sezione.yMax;
    yFerroTrovato = sezione.yFerroMin;
    kRicerca = 0.0;
    cRicerca = trazione ? limiti.epsSu : -limiti.epsC0;
    chiudiRicerca(0.0);
    // Neither axial force nor moment: nothing to resist.
    const double rapporto = std::fabs(n) > kAssialeNullo ? std::fabs(nRes / n) : kFattoreNullo;
    return norma <= kSogliaNormeAmericane ? rapporto : phiRidotto() * rapporto;
}

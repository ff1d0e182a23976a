// Centred-compression resistance, the axial points of the section and the
// storing of each combination's outcome and of the governing one.
#include <algorithm>
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "materials/Materiale.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "model/DatiSoll.h"

namespace {

// Strain of the bars in centred compression, codes 0 and 1.
constexpr double kEpsCompressioneCentrata = -0.002;
// Share of the concrete strength in centred compression (codes 0 to 3).
constexpr double kRiduzioneCompressioneCentrata = 0.8;
// ACI 318 22.4.2.1: Pn,max = 0.80 P0 (ties) or 0.85 P0 (spirals).
constexpr double kRiduzioneStaffeACI = 0.8;
constexpr double kRiduzioneSpiraleACI = 0.85;
constexpr double kEpsIniziale = 1e10;
// A combination within these (kg, kg*cm) is null: half its bars count as tensioned.
constexpr double kSollecitazioneNulla = 0.1;
constexpr double kMomentoNullo = 1.0;

// D.M. 1996 4.2.1.2 and NTC 2005: Nrd = As sigma_s(-0.002) - 0.8 f2 Ac.
double nrdDM96(double as, double sigmaS, double f2, double ac) {
    return as * sigmaS + kRiduzioneCompressioneCentrata * (-f2) * ac;
}

// NTC 2008 / 2018 4.1.2.1.2.4: Nrd = -(0.8 fcd Ac + As fyd).
double nrdNTC(double as, double fyd, double fcd, double ac) {
    return -kRiduzioneCompressioneCentrata * fcd * ac - as * fyd;
}

// ACI 318: P0 = As fy + (Ag - As) 0.85 f'c, Pn,max = 0.80 or 0.85 P0, times phi.
double nrdACI(double as, double fyd, double fcd, double ac, double phi, bool spirale) {
    const double p0 = as * fyd + (ac - as) * fcd;
    return spirale ? -kRiduzioneSpiraleACI * phi * p0 : -kRiduzioneStaffeACI * phi * p0;
}

}  // namespace

double CalcSl::calcolaNrd(double as) const {
    const Materiale& m = *materiale;
    const double ac = risultati->areaCls;
    if (norma == kNormaDM96 || norma == kNormaNTC2005)
        return nrdDM96(as, leggeAcciaio.tensione(kEpsCompressioneCentrata), m.f2, ac);
    if (norma == kNormaNTC2008 || norma == kNormaNTC2018) return nrdNTC(as, m.fyd, m.fcd, ac);
    if (norma > kSogliaNormeAmericane) {
        const bool spirale = opzioneCalcolo == 1;
        return nrdACI(as, m.fyd, m.fcd, ac, spirale ? m.phiSpirale : m.phiStaffe, spirale);
    }
    segnalaErrore(0, "CalcSl::calcolaNrd()");
    return 0.0;
}

// Uniform epsSu (field 1 at k = 0) and the end of the last field, about the
// centroid, moments in the principal frame.
void CalcSl::puntiAssiali(double& mxTr, double& myTr, double& nTr, double& mxCo, double& myCo, double& nCo) {
    ruotaGeometria(0.0);
    const double yMin = sezione.yMin, yMax = sezione.yMax, yFerro = sezione.yFerroMin;
    impostaCampo(1, yMin, yMax, yFerro);
    Risultante r = integraPiano(campo.kInizio);
    nTr = r.n;
    ruotaInverso(r.mx, r.my, angoloPrincipale, mxTr, myTr);
    // The end of the last field is a uniform strain: the concrete carries its
    // stress over the whole area with no moment about the centroid, the bars
    // their own; no strip enters, so turning the outline does not move it.
    impostaCampo(kCampiResistenza, yMin, yMax, yFerro);
    const double eps = campo.c(campo.kFine);
    const double sigmaCls = leggeCls.tensione(eps), sigmaFerri = leggeAcciaio.tensione(eps);
    r = {sigmaCls * areaContorno, 0.0, 0.0};
    for (std::size_t j = 0; j < sezione.numFerri(); ++j) {
        const double dF = areeFerri[j] * sigmaFerri;
        r.n += dF;
        r.mx += dF * ferriRuotati[j].y;
        r.my -= dF * ferriRuotati[j].x;
    }
    nCo = r.n;
    ruotaInverso(r.mx, r.my, angoloPrincipale, mxCo, myCo);
}

double CalcSl::areaBarreTese(const double* eps, double& areaTotale, double& epsMax) const {
    const int nf = std::clamp(*numFerri, 0, static_cast<int>(epsFerri.size()));
    double tese = 0.0;
    areaTotale = 0.0;
    epsMax = -kEpsIniziale;
    for (int j = 0; j < nf; ++j) {
        areaTotale += areeFerri[j];
        if (eps[j] > 0.0) tese += areeFerri[j];
        epsMax = std::max(epsMax, eps[j]);
    }
    return tese;
}

void CalcSl::memorizzaRisultatiComb(int i) {
    RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    r.inclinazioneComb[k] = inclinazione;
    r.phiComb[k] = phiR;
    r.sicComb[k] = fattoreSic;
    r.mnCostComb[k] = marcatoreMetodo;
    r.mxiRComb[k] = mxRes;
    r.myiRComb[k] = myRes;
    r.nRComb[k] = nRes;
    r.dxTraslComb[k] = hxTrasl;
    r.dyTraslComb[k] = hyTrasl;
    r.coeffAsseComb[0][k] = asseNeutro.a;
    r.coeffAsseComb[1][k] = asseNeutro.b;
    r.coeffAsseComb[2][k] = asseNeutro.c;
    double epsMax = -kEpsIniziale, epsMin = kEpsIniziale;
    for (int v = 0; v < numVertici; ++v) {
        epsMax = std::max(epsMax, epsVertici[static_cast<std::size_t>(v)]);
        epsMin = std::min(epsMin, epsVertici[static_cast<std::size_t>(v)]);
    }
    r.epsMaxVerticiComb[k] = epsMax;
    r.epsMinVerticiComb[k] = epsMin;
    const int nf = std::clamp(*numFerri, 0, static_cast<int>(epsFerri.size()));
    double totale = 0.0, epsMaxFerri = 0.0;
    const double tese = areaBarreTese(epsFerri.data(), totale, epsMaxFerri);
    r.epsMaxBarreComb[k] = nf > 0 ? epsMaxFerri : 0.0;
    r.epsMinBarreComb[k] = nf > 0 ? *std::min_element(epsFerri.begin(), epsFerri.begin() + nf) : 0.0;
    r.afTesaComb[k] = tese;
    r.afComprComb[k] = totale - tese;
}

void CalcSl::memorizzaCombPeggiore(int i) {
    RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    r.nComb = s.numComb;
    r.fattSicurezza = fattoreSic;
    // The design loop chooses the side to reinforce by the strain field in
    // which the governing combination fails.
    campoRottura = campoTrovato;
    r.mnCostante = static_cast<std::int32_t>(marcatoreMetodo);
    r.combFless = i + 1;
    r.nS = s.n[k];
    r.mxiS = s.mx[k];
    r.myiS = s.my[k];
    if (s.conTaglio != 0) {
        r.txiS = s.tx[k];
        r.tyiS = s.ty[k];
    }
    r.mxiR = mxRes;
    r.myiR = myRes;
    r.nR = nRes;
    r.mxi0 = mxA;
    r.myi0 = myA;
    r.mxiSEcc = mxAgg;
    r.myiSEcc = myAgg;
    r.dxTrasl = hxTrasl;
    r.dyTrasl = hyTrasl;
    r.cotTrasl = cotTrasl;
    r.nPuntiAsse = std::min(numIncroci, RisulSez2::kMaxPuntiAsse);
    std::copy_n(xIncroci.begin(), r.nPuntiAsse, r.xPuntiAsse.begin());
    std::copy_n(yIncroci.begin(), r.nPuntiAsse, r.yPuntiAsse.begin());
    r.coeffPiano = {asseNeutro.a, asseNeutro.b, asseNeutro.c};
    r.inclinazioneGov = inclinazione;
    r.numVerticiTens = std::min(numVertici, RisulSez2::kMaxVertici);
    std::copy_n(epsVertici.begin(), r.numVerticiTens, r.epsVertici.begin());
    r.numFerriTens = std::clamp(*numFerri, 0, RisulSez2::kMaxBarre);
    std::copy_n(epsFerri.begin(), r.numFerriTens, r.epsBarre.begin());
    r.afTesaGov = 0.0;
    for (int j = 0; j < r.numFerriTens; ++j)
        if (epsFerri[static_cast<std::size_t>(j)] > 0.0) r.afTesaGov += areeFerri[j];
}

// Tensioned and compressed bar areas of the combination, with the smallest and
// largest over the run. A combination without a strain state of its own (null
// or negligible actions) counts half its bars as tensioned.
void CalcSl::areeArmaturaComb(int i, double& epsMax, bool conDeformazioni) {
    epsMax = 0.0;
    afTesaComb = 0.0;
    if (*numFerri <= 0) return;
    RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    double totale = 0.0;
    double tese = areaBarreTese(epsFerri.data(), totale, epsMax);
    const bool nulla = std::fabs(s.mx[k]) <= kSollecitazioneNulla &&
                       std::fabs(s.my[k]) <= kSollecitazioneNulla &&
                       std::fabs(s.n[k]) <= kSollecitazioneNulla;
    if (nulla || !conDeformazioni) tese = totale / 2.0;
    afTesaComb = tese;
    if (tese < r.afTesa) {
        r.afTesa = tese;
        r.combAfTesa = i + 1;
    }
    if (tese > r.afTesaMax) {
        r.afTesaMax = tese;
        r.combAfTesaMax = i + 1;
    }
    const double compresse = totale - tese;
    if (std::fabs(s.mx[k]) <= kMomentoNullo && std::fabs(s.my[k]) <= kMomentoNullo) return;
    if (compresse > r.afComprMax) {
        r.afComprMax = compresse;
        r.combAfComprMax = i + 1;
    }
    if (compresse < r.afCompr) {
        r.afCompr = compresse;
        r.combAfCompr = i + 1;
    }
}

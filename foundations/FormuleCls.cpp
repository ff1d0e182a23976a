#include "foundations/FormuleCls.h"

#include <algorithm>
#include <cmath>

#include "foundations/Normativa.h"
#include "foundations/Unita.h"

namespace {

constexpr double kDueTerzi = 2.0 / 3.0;
constexpr double kUnTerzo = 1.0 / 3.0;
// f'c (MPa) up to which beta1 is 0.85.
constexpr double kFcLimiteBeta1Aci = 28.0;
constexpr double kFcLimiteBeta1Cirsoc = 30.0;
constexpr double kBeta1Massimo = 0.85;
constexpr double kBeta1Minimo = 0.65;

bool formulaInUnitaTecniche() {
    return unitaTecniche == 1;
}

// ((90 - fc) / 100)^4 of the high-strength laws, fc in MPa.
double fattoreAltaResistenza(double fcMPa) {
    return std::pow((90.0 - fcMPa) * 0.01, 4);
}

}  // namespace

// DM 9/1/1996, NTC 2008 11.2.10.1: fck = 0.83 Rck
double fckDaRck(double rck) {
    return 0.83 * rck;
}

// NTC 2008 11.2.10.2: fcfm = 1.2 fctm
double resistenzaFlessioneMedia(double fctm) {
    return 1.2 * fctm;
}

// NTC 2008 11.2.10.2: fctk = 0.7 fctm
double resistenzaTrazioneCaratteristica(double fctm) {
    return 0.7 * fctm;
}

// NTC 2008 4.1.2.1.1.2: fctd = fctk / gammaC
double resistenzaTrazioneCalcolo(double fctk, double gammaC) {
    return fctk / gammaC;
}

// NTC 2008 4.1.2.1.1.4: fbd = fbk / gammaC, fbk = 2.25 eta fctk (eta = 1)
double tensioneAderenzaCalcolo(double fctk, double gammaC) {
    return 2.25 * fctk / gammaC;
}

// DM 9/1/1996 2.1.3: Ec = 5700 sqrt(Rck) N/mm2, 18000 sqrt(Rck) kg/cm2
double moduloElasticoDM96(double rck) {
    if (formulaInUnitaTecniche()) return 18000.0 * std::sqrt(rck);
    return daMPa(5700.0 * std::sqrt(inMPa(rck)));
}

// DM 9/1/1996 2.1.2: fctm = 0.27 Rck^(2/3) N/mm2, 0.58 Rck^(2/3) kg/cm2
double resistenzaTrazioneMediaDM96(double rck) {
    if (formulaInUnitaTecniche()) return 0.58 * std::pow(rck, kDueTerzi);
    return daMPa(0.27 * std::pow(inMPa(rck), kDueTerzi));
}

// NTC 2005: Ec = 11000 Rcm^(1/3) N/mm2, taken as x 10 in both unit systems
double moduloElasticoNTC2005(double rcm) {
    return 11000.0 * kKgCm2PerMPaTecnico * std::pow(inMPa(rcm), kUnTerzo);
}

// NTC 2005: fcd = Rck / 1.9
double resistenzaCalcoloNTC2005(double rck) {
    return 0.5263157894736842 * rck;
}

// NTC 2005: fctm = 0.48 sqrt(Rck) N/mm2, taken as x 10 in both unit systems
double resistenzaTrazioneMediaNTC2005(double rck) {
    return 0.48 * kKgCm2PerMPaTecnico * std::sqrt(inMPa(rck));
}

// NTC 2008 11.2.10.1: fcm = fck + 8 N/mm2
double resistenzaMediaNTC2008(double fck) {
    return daMPa(inMPa(fck) + 8.0);
}

// NTC 2008 11.2.10.3: Ecm = 22000 (fcm / 10)^0.3 N/mm2
double moduloElasticoNTC2008(double fcm) {
    return daMPa(22000.0 * std::pow(0.1 * inMPa(fcm), 0.3));
}

// NTC 2008 4.1.2.1.1.1: fcd = alpha_cc fck / gammaC
double resistenzaCalcoloNTC2008(double alfa, double fck, double gammaC) {
    return alfa * fck / gammaC;
}

// NTC 2008 11.2.10.2: fctm = 0.30 fck^(2/3) up to C50/60,
// fctm = 2.12 ln(1 + fcm / 10) above, fcm taken as 0.1 fcm internal
double resistenzaTrazioneMediaNTC2008(double fck, double fcm, int classeCls) {
    if (classeCls <= kClasseMassimaOrdinaria) return daMPa(0.3 * std::pow(inMPa(fck), kDueTerzi));
    return daMPa(2.12 * std::log(1.0 + kMPaPerKgCm2Tecnico * fcm / 10.0));
}

// NTC 2008 4.1.2.1.2.1: eps_c2 = 0.20% up to C50/60; above with fck taken as 0.1 fck internal
double deformazionePiccoNTC2008(double fck, int classeCls) {
    if (classeCls <= kClasseMassimaOrdinaria) return 0.002;
    return deformazionePiccoAltaResistenza(kMPaPerKgCm2Tecnico * fck);
}

// NTC 2008 4.1.2.1.2.1: eps_cu = 0.35% up to C50/60; above with fck taken as 0.1 fck internal
double deformazioneUltimaNTC2008(double fck, int classeCls) {
    if (classeCls <= kClasseMassimaOrdinaria) return 0.0035;
    return deformazioneUltimaAltaResistenza(kMPaPerKgCm2Tecnico * fck);
}

// EN 1992-1-1 Table 3.1: n = 1.4 + 23.4 ((90 - fck) / 100)^4
double esponenteParabolaAltaResistenza(double fcMPa) {
    return 1.4 + 23.4 * fattoreAltaResistenza(fcMPa);
}

// EN 1992-1-1 Table 3.1: eps_c2 = 2.0 + 0.085 (fck - 50)^0.53 per mille.
// Below 50 MPa the power of a negative base has no value: the law keeps 2 per mille.
double deformazionePiccoAltaResistenza(double fcMPa) {
    return 0.002 + 0.000085 * std::pow(std::max(fcMPa - 50.0, 0.0), 0.53);
}

// EN 1992-1-1 Table 3.1: eps_cu2 = 2.6 + 35 ((90 - fck) / 100)^4 per mille
double deformazioneUltimaAltaResistenza(double fcMPa) {
    return 0.0026 + 0.035 * fattoreAltaResistenza(fcMPa);
}

// ACI 318M-08 8.5.1: Ec = 4700 sqrt(f'c) MPa
double moduloElasticoACI(double fc) {
    return daMPaSI(4700.0 * std::sqrt(inMPaSI(fc)));
}

// ACI 318M-08 8.6.1: fct = sqrt(f'c) / 1.8 MPa
double resistenzaTrazioneACI(double fc) {
    return daMPaSI(0.5555555555555556 * std::sqrt(inMPaSI(fc)));
}

// ACI 318M-08 10.2.7.3 (CIRSOC 201-05 10.2.7.3 from 30 MPa): beta1 = 0.85 up to
// 28 MPa, 0.05 less for each 7 MPa above, not below 0.65
double calcolaBeta1(double fc, int norma) {
    const double fcMPa = inMPa(fc);
    const double soglia = norma == kNormaCIRSOC201 ? kFcLimiteBeta1Cirsoc : kFcLimiteBeta1Aci;
    if (fcMPa > soglia) return std::max(kBeta1Massimo - 0.05 * (fcMPa - soglia) / 7.0, kBeta1Minimo);
    return kBeta1Massimo;
}

// Ordinance 3274 5.4.1.2: tau_Rd = Rck^(2/3) / 28 MPa
double calcTauRd(double rck) {
    return daMPa(std::pow(inMPa(rck), kDueTerzi) / 28.0);
}

// Amount of longitudinal steel of the member after all combinations: the
// column limits and the minimum and maximum tensile steel of beams.
#include <algorithm>
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"

namespace {

constexpr double kGrande = 1e6;
// Actions within these count as null (kg*cm, kg).
constexpr double kMomentoNullo = 1.0;
constexpr double kTrazioneNulla = 0.1;
// Beam steel of the older codes: at least 0.15 % of the concrete (D.M. 1996 5.3.1).
constexpr double kQuotaMinimaTrave = 0.0015;
// Beam steel of codes 2 and 3: at most 4 % in tension and in compression (NTC 2008 4.1.6.1.1).
constexpr double kQuotaMassimaTrave = 0.04;
// Column steel (NTC 2008 4.1.6.1.2, 7.4.6.2.2; D.M. 1996 5.3.4; ACI 318 10.9.1).
constexpr double kQuotaNNTC = 0.10;
constexpr double kQuotaNDM96 = 0.15;
constexpr double kQuotaMinimaPilastro = 0.003;
constexpr double kQuotaMinimaPilastroSismico = 0.01;
constexpr double kQuotaMassimaPilastroNTC = 0.04;
constexpr double kQuotaMassimaPilastroDM96 = 0.06;
constexpr double kQuotaMinimaPilastroACI = 0.01;
constexpr double kQuotaMassimaPilastroACI = 0.08;
constexpr double kDiametroMinimoPilastro = 12.0;  // mm
constexpr int kBarreMinimePilastro = 4;
constexpr int kBarreMinimePilastroTondo = 6;

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

bool tondo(int tipo) {
    return tipo == TipoForma::Circolare || tipo == TipoForma::CircolareCava;
}

}  // namespace

int CalcSl::verifArmaLongPilas() {
    const RisulSez2& r = *risultati;
    const double ac = r.areaCls;
    const double nSd = std::fabs(r.nSdMax);
    double asN = 0.0, asMin = 0.0, asMax = 0.0;
    if (codiceNTC(norma)) {
        asN = kQuotaNNTC * nSd / materiale->fyd;
        asMin = (tipoAnalisi != 0 ? kQuotaMinimaPilastroSismico : kQuotaMinimaPilastro) * ac;
        asMax = kQuotaMassimaPilastroNTC * ac;
    } else if (norma == kNormaDM96 || norma == kNormaNTC2005) {
        const bool sismico = dettagliSismici();
        asN = kQuotaNDM96 * nSd / materiale->fyd;
        asMin = (sismico ? kQuotaMinimaPilastroSismico : kQuotaMinimaPilastro) * ac;
        asMax = (sismico ? kQuotaMassimaPilastroNTC : kQuotaMassimaPilastroDM96) * ac;
    } else if (norma > kSogliaNormeAmericane) {
        asMin = kQuotaMinimaPilastroACI * ac;
        asMax = kQuotaMassimaPilastroACI * ac;
    } else {
        segnalaErrore(0, "CalcSl::verifArmaLongPilas()");
    }
    const int n = std::max(*numFerri, 0);
    double as = 0.0;
    double areaMinima = kGrande;
    for (int j = 0; j < n; ++j) {
        as += areeFerri[j];
        areaMinima = std::min(areaMinima, areeFerri[j]);
    }
    int esito = 1;
    if (as < asN || as < asMin)
        esito = -1;
    else if (as > asMax)
        esito = -2;
    if ((norma < kSogliaNormeAmericane || norma == kNormaCIRSOC201) && n > 0 &&
        diametroDaArea(areaMinima) < kDiametroMinimoPilastro)
        esito = -3;
    if (tondo(tipoForma)) {
        if (norma < kSogliaNormeAmericane && n < kBarreMinimePilastroTondo) esito = -4;
    } else if (n < kBarreMinimePilastro) {
        esito = -4;
    }
    return esito;
}

int CalcSl::verifArmaTrave() {
    RisulSez2& r = *risultati;
    const double n = r.nS;
    const double m = std::hypot(r.mxiS, r.myiS);
    const bool ntc = codiceNTC(norma);
    const double ac = r.areaCls;
    if (m > kMomentoNullo && n < 0.0) {
        if (!ntc && n / m <= -1.0 / rappMNLim) return r.esitoArmLong;
    } else if (m <= kMomentoNullo && n <= kTrazioneNulla) {
        r.esitoArmLong = 10;
        return r.esitoArmLong;
    }
    r.conArmMinima = 1;
    const double amin = ntc ? std::max(r.afMinTesa1, r.afMinTesa2) : kQuotaMinimaTrave * ac;
    if (r.afTesa < amin) {
        r.esitoArmLong = -1;
        r.esitoArmMinTrave = -1;
        r.afMinTrave = amin;
    }
    if (ntc && r.afComprMax > -kGrande &&
        (r.afTesaMax > kQuotaMassimaTrave * ac || r.afComprMax > kQuotaMassimaTrave * ac))
        r.esitoArmLong = -2;
    return r.esitoArmLong;
}

int CalcSl::verifArmaTraveACI() {
    RisulSez2& r = *risultati;
    const double amin = std::max(r.afMinTesa1, r.afMinTesa2);
    if (r.afTesa < amin) {
        r.esitoArmLong = -1;
        r.esitoArmMinTrave = -1;
        r.afMinTrave = amin;
    }
    return r.esitoArmLong;
}

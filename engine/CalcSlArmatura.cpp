// Amount of longitudinal steel of the member after all combinations: the
// column limits and the minimum and maximum tensile steel of beams.
#include <algorithm>
#include <cmath>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "engine/RoutinePunti.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Unita.h"
#include "materials/Materiale.h"
#include "model/FormaSez.h"
#include "model/LarghezzaSezione.h"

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

// --- minimum tensile steel of beams, per combination ---

namespace {

// NTC 2008 4.1.6.1.1: As,min = max(0.26 fctm / fyk bt d, 0.0013 bt d).
constexpr double kCoeffFctm = 0.26;
constexpr double kQuotaMinimaBtD = 0.0013;
// ACI 318 10.5.1 / 9.6.1.2: As,min = max(0.25 sqrt(f'c) / fy, 1.4 / fy) bw d (MPa).
constexpr double kCoeffRadiceFc = 0.25;
constexpr double kCoeffFy = 1.4;
constexpr int kStrisceMinime = 5;
constexpr double kLarghezzaMinimaBt = 0.01;  // cm
constexpr double kLarghezzaNulla = 5.0;      // cm, an empty strip of the web search
constexpr double kVariazioneAnima = 0.1;
constexpr double kLarghezzaMinimaAnima = 1.0;  // cm

int numeroStrisce(double altezza) {
    const int n = static_cast<int>(std::min(std::trunc(altezza), 1e6));
    return n > 0 ? n : kStrisceMinime;
}

}  // namespace

// Outline and bars of the section in axes through origine turned by theta.
void CalcSl::geometriaRuotata(PuntoSez origine, double theta, std::vector<PuntoSez>& contorno,
                              std::vector<PuntoSez>& barre) const {
    const int nf = std::max(*numFerri, 0);
    contorno.resize(static_cast<std::size_t>(numVertici));
    barre.resize(static_cast<std::size_t>(nf));
    coordinateRuotateVettore(numVertici, vertici, origine.x, origine.y, theta, contorno.data());
    coordinateRuotateVettore(nf, posFerri, origine.x, origine.y, theta, barre.data());
}

// Keeps the combination whose larger minimum is the smallest.
void CalcSl::registraArmaturaMinima(double as1, double as2, double larghezza, double d) {
    RisulSez2& r = *risultati;
    if (std::max(as1, as2) >= std::max(r.afMinTesa1, r.afMinTesa2)) return;
    r.afMinTesa1 = as1;
    r.afMinTesa2 = as2;
    r.bt = larghezza;
    r.dUtile = d;
}

void CalcSl::armMinimaTraviNTC(int i) {
    const RisulSez2& r = *risultati;
    const auto k = static_cast<std::size_t>(i);
    const double a = r.coeffAsseComb[0][k], b = r.coeffAsseComb[1][k], c = r.coeffAsseComb[2][k];
    const double q = a * a + b * b;
    if (!(q > 0.0) || !std::isfinite(q)) return;
    // O: the point of the neutral axis nearest the centroid (any point of it
    // gives the same width and depth in the turned axes).
    const double s = (a * r.xgCls + b * r.ygCls + c) / q;
    const PuntoSez o{r.xgCls - s * a, r.ygCls - s * b};
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata(o, r.inclinazioneComb[k], contorno, barre);
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    const double d = e.yMax - e.yMinFerri;
    double bt = 0.0;
    if (e.yMin <= 0.0) {
        const int strisce = numeroStrisce(std::fabs(e.yMin));
        const double h = std::fabs(e.yMin) / strisce;
        double somma = 0.0;
        int conte = 0;
        for (int j = 0; j < strisce; ++j) {
            const double y = e.yMin + (j + 0.5) * h;
            if (y >= 0.0) break;
            const double w = calcB(numVertici, contorno, y).b;
            if (w <= kLarghezzaMinimaBt) continue;
            somma += w;
            ++conte;
        }
        bt = conte > 0 ? somma / conte : 0.0;
    }
    const double as1 = kCoeffFctm * materiale->fctm * bt * d / materiale->fyk;
    const double as2 = kQuotaMinimaBtD * bt * d;
    registraArmaturaMinima(as1, as2, bt, d);
}

void CalcSl::armMinimaTraviACI(int i) {
    const RisulSez2& r = *risultati;
    std::vector<PuntoSez> contorno, barre;
    geometriaRuotata({r.xgCls, r.ygCls}, r.inclinazioneComb[static_cast<std::size_t>(i)], contorno, barre);
    const EstremiY e = calcEstremiY(numVertici, contorno, barre);
    const double yb = e.yMinFerri, ybt = e.yMaxFerri;
    const double d = e.yMax - yb;
    const int strisce = numeroStrisce(ybt - yb);
    const double h = (ybt - yb) / strisce;
    double bw = kGrande, wPrec = 0.0;
    for (int j = 0; j < strisce; ++j) {
        double w = calcB(numVertici, contorno, yb + (j + 0.5) * h).b;
        double variazione = 1.0;
        if (w > 0.0)
            variazione = std::fabs(wPrec - w) / w;
        else
            w = kLarghezzaNulla;
        if ((j == 0 || variazione <= kVariazioneAnima) && w < bw && std::fabs(w) > kLarghezzaMinimaAnima)
            bw = w;
        wPrec = w;
    }
    if (bw >= kGrande) bw = 0.0;
    const double fc = inMPaSI(materiale->fck), fy = inMPaSI(materiale->fyd);
    if (!(fy > 0.0)) return;
    const double as1 = kCoeffRadiceFc * std::sqrt(std::max(fc, 0.0)) * bw * d / fy;
    const double as2 = kCoeffFy * bw * d / fy;
    registraArmaturaMinima(as1, as2, bw, d);
}

/*
 * Keeps the program-wide unit flags and labels and converts between the internal technical units
 * and the user's system. The labels are copied text that does not follow the flags, so
 * impostaEtichetteUnita must run again after unitaTecniche or etichettaMPa changes. The display
 * conversions test unitaTecniche against 0, so any non-zero value counts as technical. The formula
 * conversions use the rounded factors only when unitaTecniche is exactly 1 and edizione is the
 * Italian edition.
 */
#include "foundations/Unita.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundations/Globali.h"

int unitaTecniche = 0;
int etichettaMPa = 0;
int sollecitazioniK = 0;

char umForzaBase[kLunghezzaUmForzaBase] = "N";
char umForza[kLunghezzaUmForza] = "kN";
char umTensione[kLunghezzaUmTensione] = "N/mm\xB2";
char umTensioneTesto[kLunghezzaUmTensione] = "N/mm^2";

namespace {

constexpr int kEdizioneItaliana = 0;

template <int N>
void imposta(char (&etichetta)[N], const char* testo) {
    // strncpy copies at most N-1 bytes and the next line writes the terminator, so a text longer
    // than the array is cut short but always ends in '\0'.
    std::strncpy(etichetta, testo, N - 1);
    etichetta[N - 1] = '\0';
}

bool inSI() {
    return unitaTecniche == 0;
}

// Technical units of the Italian edition: the codes' formulas use 10 and 0.1.
bool fattoriArrotondati() {
    return unitaTecniche == 1 && edizione == kEdizioneItaliana;
}

}  // namespace

void impostaEtichetteUnita() {
    if (!inSI()) {
        imposta(umForzaBase, "Kg");
        imposta(umForza, "Ton");
        imposta(umTensione, "Kg/cm\xB2");
        imposta(umTensioneTesto, "Kg/cm^2");
        return;
    }
    imposta(umForzaBase, "N");
    imposta(umForza, "kN");
    if (etichettaMPa != 0) {
        imposta(umTensione, "MPa");
        imposta(umTensioneTesto, "MPa");
    } else {
        imposta(umTensione, "N/mm\xB2");
        imposta(umTensioneTesto, "N/mm^2");
    }
}

double tensioneUtenteBase(double v) {
    // In SI, 100 kg/cm2 is shown as 9.81.
    return inSI() ? v * kMPaPerKgCm2 : v;
}
double forzaUtenteBase(double v) {
    return inSI() ? v * kNPerKg : v;
}
double tensioneInternaBase(double v) {
    return inSI() ? v * kKgCm2PerMPa : v;
}

// Every edition applies the same rule, so the edition test of these names
// leads to the same result as the Base forms.
double tensioneUtente(double v) {
    return tensioneUtenteBase(v);
}
double forzaUtente(double v) {
    return forzaUtenteBase(v);
}
double tensioneInterna(double v) {
    return tensioneInternaBase(v);
}
double forzaInterna(double v) {
    return inSI() ? v * kKgPerN : v;
}

double daMPa(double v) {
    // daMPa(25) gives 250 kg/cm2 in technical units of the Italian edition and 254.84 elsewhere.
    return fattoriArrotondati() ? v * kKgCm2PerMPaTecnico : v * kKgCm2PerMPa;
}
double inMPa(double v) {
    return fattoriArrotondati() ? v * kMPaPerKgCm2Tecnico : v * kMPaPerKgCm2;
}
double daKN(double v) {
    return fattoriArrotondati() ? v * kTPerKNTecnico : v * kKgPerN;
}
double daMPaSI(double v) {
    return v * kKgCm2PerMPa;
}
double inMPaSI(double v) {
    return v * kMPaPerKgCm2;
}
double daKNSI(double v) {
    return v * kKgPerN;
}
double inKNSI(double v) {
    return v * kNPerKg;
}

std::string testoPotenzaDieci(double v) {
    // Zero, negative, NaN and infinite values fall back to std::to_string, so 0 gives "0.000000".
    if (!(v > 0.0) || !std::isfinite(v)) return std::to_string(v);
    // floor(log10) puts the mantissa in [1, 10). "%.3g" can still round it up to "10", as 9.996e4
    // does, which the next test turns into "10^5".
    int esponente = static_cast<int>(std::floor(std::log10(v)));
    double mantissa = v / std::pow(10.0, esponente);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3g", mantissa);
    if (std::string(buf) == "10") {  // rounded up to the next power
        ++esponente;
        std::snprintf(buf, sizeof buf, "1");
    }
    // A mantissa of exactly "1" drops the factor, so 1e13 gives "10^13" while 9.81e13 gives "9.81
    // x 10^13".
    if (std::string(buf) == "1") {
        std::snprintf(buf, sizeof buf, "10^%d", esponente);
        return buf;
    }
    const std::string m = buf;
    std::snprintf(buf, sizeof buf, "%s x 10^%d", m.c_str(), esponente);
    return buf;
}

/*
 * Holds one constant table of steel grades and answers lookups against it. cercaTipoAcciaio
 * searches the table row by row for a grade code, and calcFykDaTipoAcc and nomeTipoAcciaio build
 * on that search, choosing technical or SI values through unitaTecniche. The yield strain and bar
 * weight functions do not use the table.
 */
#include "foundations/TipiAcciaio.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"

namespace {

constexpr int kLivelloErrore = 0;
// Steel density, kg/m3.
constexpr double kDensitaAcciaio = 7850.0;

// ACI 318 / ASTM A615, CIRSOC 201-05 (IRAM-IAS), NCh 430 (NCh 204) grades:
// ultimate elongation and ft / fy.
constexpr TipoAcciaio kTipiAcciaio[] = {
    {kFeB22k, "FeB22k", 0, 215.0, 2200.0, 0.0, 0.0},
    {kFeB32k, "FeB32k", 0, 315.0, 3200.0, 0.0, 0.0},
    {kFeB38k, "FeB38k", 0, 375.0, 3800.0, 0.0, 0.0},
    {kFeB44k, "FeB44k", 0, 430.0, 4400.0, 0.0, 0.0},
    {kB450A, "B450A", 0, 450.0, 0.0, 0.0, 0.0},
    {kB450C, "B450C", 0, 450.0, 0.0, 0.0, 0.0},
    {kGrado40, "", 10994, 280.0, 0.0, 0.11, 1.5},
    {kGrado60, "", 10995, 420.0, 0.0, 0.09, 620.0 / 420.0},
    {kGrado75, "", 10996, 520.0, 0.0, 0.07, 690.0 / 520.0},
    {kADN220, "ADN 220", 0, 220.0, 0.0, 0.18, 370.0 / 220.0},
    {kADN220S, "ADN 220 S", 0, 220.0, 0.0, 0.18, 370.0 / 220.0},
    {kADN420, "ADN 420", 0, 420.0, 0.0, 0.12, 500.0 / 420.0},
    {kADN420S, "ADN 420 S", 0, 420.0, 0.0, 0.12, 500.0 / 420.0},
    {kATR500N, "ATR 500 N", 0, 500.0, 0.0, 0.06, 1.1},
    {kAM500N, "AM 500 N", 0, 500.0, 0.0, 0.06, 1.1},
    {kA44_28H, "A44-28H", 0, 280.0, 0.0, 0.16, 440.0 / 280.0},
    {kA56_35H, "A56-35H", 0, 350.0, 0.0, 0.08, 1.6},
    {kA63_42H, "A63-42H", 0, 420.0, 0.0, 0.08, 1.5},
};

}  // namespace

const TipoAcciaio* cercaTipoAcciaio(int tipo) {
    for (const auto& t : kTipiAcciaio)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

double calcFykDaTipoAcc(int tipo) {
    const bool tecniche = unitaTecniche == 1;
    const TipoAcciaio* t = cercaTipoAcciaio(tipo);
    if (t == nullptr) {
        segnalaErrore(kLivelloErrore, tecniche ? "calcFykDaTipoAcc() 2" : "calcFykDaTipoAcc(");
        return 0.0;
    }
    // In technical units, FeB44k gives 4400 directly. Otherwise the value is converted: B450A
    // gives daMPaSI(450) ≈ 4587.16 kg/cm2, and FeB44k in SI gives 430 × 10.1937 ≈ 4383.28.
    if (tecniche && t->fykTecnico > 0.0) return t->fykTecnico;
    return daMPaSI(t->fykMPa);
}

std::string nomeTipoAcciaio(int tipo, const std::string& nomeAltro, double fy) {
    if (const TipoAcciaio* t = cercaTipoAcciaio(tipo))
        return t->chiaveNome != 0 ? std::string(testoMessaggio(t->chiaveNome)) : std::string(t->nome);
    if (!nomeAltro.empty()) return nomeAltro;
    // fy is internal kg/cm2 and is shown in the user's unit, so 4000 in SI prints as "fy=392.40"
    // followed by umTensione.
    return formattaC("fy=%.2f %s", tensioneUtenteBase(fy), umTensione);
}

// Every code the program passes takes fyd / Es.
double deformazioneSnervamento(double /*tipo*/, int /*norma*/, double es, double fyd) {
    // An Es that is zero, negative or NaN gives 0 instead of dividing.
    if (!(es > 0.0)) return 0.0;
    return fyd / es;
}

// W = n pi (0.05 d)^2 L rho: bar area in cm2 times length in cm, in m3
double pesoBarre(int n, double diametro, double lunghezza) {
    // The area is pi × 0.0025 × d² cm2. For example, 2 bars of 10 mm and 100 cm give 2 × 0.7854 ×
    // 100 × 1e-6 × 7850 ≈ 1.233 kg.
    const double area = std::numbers::pi * kCm2PerMm2Diametro * diametro * diametro;
    return n * area * lunghezza * kM3PerCm3 * kDensitaAcciaio;
}

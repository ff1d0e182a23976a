#include "foundations/TensioniAmmissibili.h"

#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"

namespace {

constexpr int kLivelloErrore = 0;
// Rck (MPa) from which the steel may work at fyk / 1.6.
constexpr double kRckSogliaTensAcc = 24.999;

// DM 9/1/1996: allowable stresses of FeB22k, FeB32k, FeB38k, FeB44k (and of
// B450A, B450C taken as FeB44k), kg/cm2 and MPa.
struct TensioneAccTabella {
    int tipo;
    double tecnica;
    double mpa;
};
constexpr TensioneAccTabella kTensioniAcc[] = {
    {kFeB22k, 1200.0, 115.0}, {kFeB32k, 1600.0, 155.0}, {kFeB38k, 2200.0, 215.0},
    {kFeB44k, 2600.0, 255.0}, {kB450A, 2600.0, 255.0},  {kB450C, 2600.0, 255.0},
};

double tensAccDaTabella(int tipoAcciaio) {
    for (const auto& t : kTensioniAcc)
        if (t.tipo == tipoAcciaio) return unitaTecniche == 1 ? t.tecnica : tensioneInternaBase(t.mpa);
    segnalaErrore(kLivelloErrore, unitaTecniche == 1 ? "calcTensAcc() 2" : "calcTensAcc(");
    return 0.0;
}

// NTC 2005: sigma_s = fyk / 1.6 from Rck 25 MPa, fyk / 2.4 below
double tensAccDaFyk(double fyk, double rckMPa) {
    return rckMPa >= kRckSogliaTensAcc ? fyk / 1.6 : fyk / 2.4;
}

// Reports an unknown code; Eurocode 2 is first named on its own.
double codiceSconosciuto(int norma, const char* testo35, const char* testo) {
    if (norma == kNormaEurocodice2) segnalaErrore(kLivelloErrore, testo35);
    segnalaErrore(kLivelloErrore, testo);
    return 0.0;
}

}  // namespace

double calcTensAcc(int tipoAcciaio, double fyk, double rck, int norma) {
    switch (famigliaNormativa(norma)) {
        case FamigliaNormativa::DM96:
        case FamigliaNormativa::NTC2008:
            return tensAccDaTabella(tipoAcciaio);
        case FamigliaNormativa::NTC2005:
            return tensAccDaFyk(fyk, kMPaPerKgCm2Tecnico * rck);
        case FamigliaNormativa::Eurocodice2:
            return tensAccDaFyk(fyk, inMPa(rck));
        default:
            segnalaErrore(kLivelloErrore, "calcTensAcc() 3");
            return 0.0;
    }
}

double calcTensCls(double rck, int norma) {
    switch (famigliaNormativa(norma)) {
        case FamigliaNormativa::DM96:
            return 60.0 + (rck - 150.0) / 4.0;  // DM 9/1/1996: sigma_c = 60 + (Rck - 150) / 4 kg/cm2
        case FamigliaNormativa::NTC2005:
        case FamigliaNormativa::NTC2008:
            return 0.3125 * rck;  // sigma_c = 0.3125 Rck
        default:
            return codiceSconosciuto(norma, "calcTensCls()", "calcTensCls() 2");
    }
}

double calcTauC0(double rck, double fctk, int norma) {
    switch (famigliaNormativa(norma)) {
        case FamigliaNormativa::DM96:
            return 4.0 + (rck - 150.0) / 75.0;  // DM 9/1/1996: tau_c0 = 4 + (Rck - 150) / 75 kg/cm2
        case FamigliaNormativa::NTC2005:
        case FamigliaNormativa::NTC2008:
            return 0.3125 * fctk;  // tau_c0 = 0.3125 fctk
        default:
            return codiceSconosciuto(norma, "calcTauC0(", "calcTauC0() 2");
    }
}

double calcTauC1(double rck, int norma) {
    switch (famigliaNormativa(norma)) {
        case FamigliaNormativa::DM96:
            return 14.0 + (rck - 150.0) / 35.0;  // DM 9/1/1996: tau_c1 = 14 + (Rck - 150) / 35 kg/cm2
        case FamigliaNormativa::NTC2005:
        case FamigliaNormativa::NTC2008:
            return rck / 12.0;  // tau_c1 = Rck / 12
        default:
            return codiceSconosciuto(norma, "calcTauC1(", "calcTauC1() 2");
    }
}

/*
 * Derives a concrete or steel material record from a design code number. famigliaNormativa maps
 * the code to a family, and calcolaDaNormativa dispatches on that family to one function per
 * family. The inputs are packed into DatiCls, and UsciteCls binds references to the caller's
 * outputs. The Italian families set their strength and strain values first, then finish with
 * completaItaliane. calcolaAcciaioDaNormativa handles the steel side separately with the same
 * family split. Any output a family does not set keeps the caller's value: codes 0 and 1 never
 * touch fcm or esponenteParabola.
 */
#include "foundations/Normativa.h"

#include "foundations/FormuleCls.h"
#include "foundations/Messaggi.h"
#include "foundations/TensioniAmmissibili.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"

namespace {

// Level passed to segnalaErrore when a code belongs to no handled family.
constexpr int kLivelloErrore = 0;
// Partial factors of the steel outside this range are replaced by the code's default.
constexpr double kGammaMinimo = 0.1;
constexpr double kGammaMassimo = 5.0;
// Partial factors of the concrete each code prescribes; the concrete values
// always take the code's own, whatever the material record holds (the
// calculation asks the user beforehand when the record holds the other one).
constexpr double kGammaCDM96 = 1.6;     // D.M. 9/1/1996 4.0.1, also code 1 for fctd and fbd
constexpr double kGammaCNTC2008 = 1.5;  // NTC 2008 4.1.2.1.1.1
constexpr double kGammaSDefault = 1.15;
// Modular ratio of the allowable-stress method.
constexpr double kCoefficienteOmogeneizzazione = 15.0;
// Ultimate strain of codes 0 and 1; the peak strain below also serves the American family under
// its high-strength threshold.
constexpr double kEpsCuOrdinaria = 0.0035;
constexpr double kEpsC0Ordinaria = 0.002;
constexpr double kEpsCuAci = 0.003;  // ACI 318M-08 10.2.3
constexpr double kEsponenteParabolaOrdinaria = 2.0;
// Steel elastic moduli: kg/cm2 in technical units, MPa otherwise.
constexpr double kEsTecnico = 2100000.0;
constexpr double kEsMPa = 206000.0;
constexpr double kEsAciMPa = 200000.0;  // ACI 318M-08 8.5.2

// Both bounds are kept: 0.1 and 5.0 pass, while 0 or 6 give the default, for example 1.15 for
// steel.
double gammaValido(double gamma, double predefinito) {
    return gamma < kGammaMinimo || gamma > kGammaMassimo ? predefinito : gamma;
}

// The input values of calcolaDaNormativa.
struct DatiCls {
    int norma;
    double rck, rcm, gammaC;
    int tipoAcciaioBarr;
    double fyk;
    int classeCls;
    double alfa;
};

// The output values of calcolaDaNormativa.
struct UsciteCls {
    // The members are references, so each family writes straight into the caller's variables; this
    // struct lives only inside calcolaDaNormativa.
    double &e, &fck, &fcd, &fcm, &fctm, &fcfm, &fctk, &fctd, &f2, &epsCu, &epsC0, &fbd, &coeN,
        &esponenteParabola, &tensAmmCls, &tauC0, &tauC1, &tensAmmAcc;
};

// Tensile, bond and allowable values shared by the codes 0 to 3.
void completaItaliane(const DatiCls& d, double gammaC, int normaAmm, UsciteCls& u) {
    // Needs u.fctm already set by the caller. fctk is computed before fctd, fbd and tauC0, which
    // read it. normaAmm selects the allowable-stress rules.
    u.fcfm = resistenzaFlessioneMedia(u.fctm);
    u.fctk = resistenzaTrazioneCaratteristica(u.fctm);
    u.fctd = resistenzaTrazioneCalcolo(u.fctk, gammaC);
    u.fbd = tensioneAderenzaCalcolo(u.fctk, gammaC);
    u.coeN = kCoefficienteOmogeneizzazione;
    u.tensAmmCls = calcTensCls(d.rck, normaAmm);
    u.tauC0 = calcTauC0(d.rck, u.fctk, normaAmm);
    u.tauC1 = calcTauC1(d.rck, normaAmm);
    u.tensAmmAcc = calcTensAcc(d.tipoAcciaioBarr, d.fyk, d.rck, normaAmm);
}

void clsDM96(const DatiCls& d, UsciteCls& u) {
    const double gammaC = kGammaCDM96;
    u.e = moduloElasticoDM96(d.rck);
    u.fck = fckDaRck(d.rck);
    // With fck 200 kg/cm2 and gammaC 1.6, fcd is 125.
    u.fcd = u.fck / gammaC;
    u.fctm = resistenzaTrazioneMediaDM96(d.rck);
    // Only code 0 scales f2 by alfa; with alfa 0.85 the 125 above becomes 106.25.
    u.f2 = d.alfa * u.fcd;
    u.epsCu = kEpsCuOrdinaria;
    u.epsC0 = kEpsC0Ordinaria;
    completaItaliane(d, gammaC, kNormaDM96, u);
}

void clsNTC2005(const DatiCls& d, UsciteCls& u) {
    const double gammaC = kGammaCDM96;
    // The modulus here comes from rcm, not from rck as in code 0.
    u.e = moduloElasticoNTC2005(d.rcm);
    u.fck = fckDaRck(d.rck);
    // fcd is taken from rck directly, so the fck above does not feed it.
    u.fcd = resistenzaCalcoloNTC2005(d.rck);
    u.fctm = resistenzaTrazioneMediaNTC2005(d.rck);
    u.f2 = u.fcd;
    u.epsCu = kEpsCuOrdinaria;
    u.epsC0 = kEpsC0Ordinaria;
    completaItaliane(d, gammaC, kNormaNTC2005, u);
}

void clsNTC2008(const DatiCls& d, UsciteCls& u) {
    const double gammaC = kGammaCNTC2008;
    // The order matters: fck feeds fcm, and fcm feeds both e and fctm.
    u.fck = fckDaRck(d.rck);
    u.fcm = resistenzaMediaNTC2008(u.fck);
    u.e = moduloElasticoNTC2008(u.fcm);
    u.fcd = resistenzaCalcoloNTC2008(d.alfa, u.fck, gammaC);
    u.fctm = resistenzaTrazioneMediaNTC2008(u.fck, u.fcm, d.classeCls);
    u.f2 = u.fcd;
    u.epsC0 = deformazionePiccoNTC2008(u.fck, d.classeCls);
    u.epsCu = deformazioneUltimaNTC2008(u.fck, d.classeCls);
    // d.norma is passed on, so codes 2 and 3 each get their own allowable stresses.
    completaItaliane(d, gammaC, d.norma, u);
}

// fck is the user's f'c.
void clsAmericane(const DatiCls& d, UsciteCls& u) {
    // fck is only read here. With alfa 0.85 and f'c 280, fcd and f2 are both 238.
    u.fcd = u.f2 = d.alfa * u.fck;  // ACI 318M-08 10.2.7.1: 0.85 f'c
    // The characteristic and design tensile strengths are equal, since no partial factor is
    // applied.
    u.fctk = u.fctd = resistenzaTrazioneACI(u.fck);
    u.e = moduloElasticoACI(u.fck);
    if (u.fck < kFcSogliaAltaResistenzaAci) {
        u.esponenteParabola = kEsponenteParabolaOrdinaria;
        u.epsC0 = kEpsC0Ordinaria;
        u.epsCu = kEpsCuAci;
    } else {
        // The high-strength formulas take f'c in MPa, so the value is converted first.
        const double fc = inMPaSI(u.fck);
        u.esponenteParabola = esponenteParabolaAltaResistenza(fc);
        u.epsC0 = deformazionePiccoAltaResistenza(fc);
        u.epsCu = deformazioneUltimaAltaResistenza(fc);
    }
    u.coeN = kCoefficienteOmogeneizzazione;
    // The allowable stresses follow the rules of code 2 from rck. The steel value is fyk itself.
    u.tensAmmCls = calcTensCls(d.rck, kNormaNTC2008);
    u.tauC0 = calcTauC0(d.rck, u.fctk, kNormaNTC2008);
    u.tauC1 = calcTauC1(d.rck, kNormaNTC2008);
    u.tensAmmAcc = d.fyk;
}

}  // namespace

// Any number not listed is named by its digits, so 4 gives "codice 4".
std::string nomeNormativa(int norma) {
    switch (norma) {
        case kNormaDM96:
            return "D.M. 9/1/1996";
        case kNormaNTC2005:
            return "Norme tecniche 2005";
        case kNormaNTC2008:
            return "Norme tecniche 2008";
        case kNormaNTC2018:
            return "Norme tecniche 2018";
        case kNormaEurocodice2:
            return "Eurocodici";
        case kNormaACI318_05:
            return "ACI 318-05";
        case kNormaACI318_08:
            return "ACI 318-08";
        case kNormaCIRSOC201:
            return "CIRSOC 201-05";
        case kNormaNCh430:
            return "NCh 430 Of.2008";
        default:
            break;
    }
    return "codice " + std::to_string(norma);
}

// Codes 2 and 3 share one family. Every number above 70 is American, even an unlisted one such as
// 150. Negative numbers and 4 to 70 other than 35 are unknown.
FamigliaNormativa famigliaNormativa(int norma) {
    if (norma == kNormaDM96) return FamigliaNormativa::DM96;
    if (norma == kNormaNTC2005) return FamigliaNormativa::NTC2005;
    if (norma == kNormaNTC2008 || norma == kNormaNTC2018) return FamigliaNormativa::NTC2008;
    if (norma == kNormaEurocodice2) return FamigliaNormativa::Eurocodice2;
    if (norma > kSogliaNormeAmericane) return FamigliaNormativa::Americana;
    return FamigliaNormativa::Sconosciuta;
}

void calcolaDaNormativa(int norma, double rck, double rcm, double gammaC, int tipoAcciaioBarr, double fyk,
                        int classeCls, double alfa, double& e, double& fck, double& fcd, double& fcm,
                        double& fctm, double& fcfm, double& fctk, double& fctd, double& f2, double& epsCu,
                        double& epsC0, double& fbd, double& coeN, double& esponenteParabola,
                        double& tensAmmCls, double& tauC0, double& tauC1, double& tensAmmAcc) {
    // The braces follow the member order of DatiCls, so the arguments must keep that order.
    const DatiCls d{norma, rck, rcm, gammaC, tipoAcciaioBarr, fyk, classeCls, alfa};
    // The references bind by position and all have type double. A swapped entry would compile and
    // silently write the wrong output.
    UsciteCls u{e,          fck,   fcd,   fcm,       fctm, fcfm, fctk,
                fctd,       f2,    epsCu, epsC0,     fbd,  coeN, esponenteParabola,
                tensAmmCls, tauC0, tauC1, tensAmmAcc};
    switch (famigliaNormativa(norma)) {
        case FamigliaNormativa::DM96:
            return clsDM96(d, u);
        case FamigliaNormativa::NTC2005:
            return clsNTC2005(d, u);
        case FamigliaNormativa::NTC2008:
            return clsNTC2008(d, u);
        case FamigliaNormativa::Americana:
            return clsAmericane(d, u);
        // Eurocode 2 (35) and unknown codes land here, which gives an internal-error report with
        // every output left as it was.
        default:
            segnalaErrore(kLivelloErrore, "calcolaDaNormativa()");
    }
}

void calcolaAcciaioDaNormativa(int norma, int tipoAcciaioBarr, int tipoAcciaioTg, double gammaS, double rck,
                               double& fyk, double& fyd, double& fyks, double& fyds, double& es,
                               double& epsSu, double& k, double& coeN, double& tensAmmAcc,
                               double& tensAmmStaffe) {
    const FamigliaNormativa famiglia = famigliaNormativa(norma);
    // The American family sets only es, plus epsSu and k when the bar type's record has a positive
    // epsSu. fyk and the design strengths stay as given.
    if (famiglia == FamigliaNormativa::Americana) {
        es = daMPaSI(kEsAciMPa);
        if (const TipoAcciaio* t = cercaTipoAcciaio(tipoAcciaioBarr); t != nullptr && t->epsSu > 0.0) {
            epsSu = t->epsSu;
            k = t->k;
        }
        return;
    }
    // Eurocode 2 and unknown codes return with nothing written.
    if (famiglia != FamigliaNormativa::DM96 && famiglia != FamigliaNormativa::NTC2005 &&
        famiglia != FamigliaNormativa::NTC2008)
        return;
    // The replacement holds only for this call; gammaS itself is a copy.
    const double gamma = gammaValido(gammaS, kGammaSDefault);
    fyk = calcFykDaTipoAcc(tipoAcciaioBarr);
    // With fyk 4500 kg/cm2 and gamma 1.15, fyd is about 3913.
    fyd = fyk / gamma;
    fyks = calcFykDaTipoAcc(tipoAcciaioTg);
    fyds = fyks / gamma;
    // Technical units take 2,100,000 kg/cm2 directly. Other units take 206,000 MPa through
    // daMPaSI.
    es = unitaTecniche == 1 ? kEsTecnico : daMPaSI(kEsMPa);
    // These defaults hold for codes 0 and 1 and for other bar types. Only codes 2 and 3 with B450A
    // or B450C override them.
    epsSu = 0.01;
    k = 1.0;
    if (famiglia == FamigliaNormativa::NTC2008 && tipoAcciaioBarr == kB450A) {
        epsSu = 0.0225;  // NTC 2008 11.3.2.1: B450A eps_uk 2.5% x 0.9, (ft/fy)k >= 1.05
        k = 1.05;
    } else if (famiglia == FamigliaNormativa::NTC2008 && tipoAcciaioBarr == kB450C) {
        epsSu = 0.0675;  // NTC 2008 11.3.2.1: B450C eps_uk 7.5% x 0.9, (ft/fy)k >= 1.15
        k = 1.15;
    }
    coeN = kCoefficienteOmogeneizzazione;
    // The full code number is passed, so codes 2 and 3 can differ here. Stirrups use their own
    // type and fyks.
    tensAmmAcc = calcTensAcc(tipoAcciaioBarr, fyk, rck, norma);
    tensAmmStaffe = calcTensAcc(tipoAcciaioTg, fyks, rck, norma);
}

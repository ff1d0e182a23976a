/*
 * Sets a material's defaults and derives its values from a design code. impostaDatiDefault picks
 * the laws and steel grades by code family. valoriDaNormativa then derives concrete before steel,
 * and bloccoAmericano sets the reduction factors from the values just derived. Each derivation
 * ends by copying the first elastic set into the second and third. valoriPerNormaLavoro recomputes
 * only materials that valoriDellaNorma finds were derived from a code, which it checks by deriving
 * on a scratch copy.
 */
#include "materials/Materiale.h"

#include <algorithm>
#include <cmath>

#include "foundations/ClasseCls.h"
#include "foundations/FormuleCls.h"
#include "foundations/Normativa.h"
#include "foundations/TipiAcciaio.h"
#include "foundations/Unita.h"
#include "materials/GestElemBase2.h"
#include "materials/MaterialeDefault.h"

namespace {

// Defaults.
constexpr double kRckDefaultMPa = 30.0;
constexpr double kFyStaffeAmericaneMPa = 420.0;
constexpr double kTauTorTADefault = 3.0;
constexpr double kPercTorDefault = 20.0;
constexpr double kDimTrDefault = 25.0;
constexpr double kPoissonDefault = 0.2;
constexpr double kPesoSpecificoTecnico = 2500.0;  // kg/m3
constexpr double kPesoSpecificoSIkN = 25000.0;    // N/m3, as daKNSI takes it
constexpr double kAlfaTermicoDefault = 1e-5;
// parametri139: a, a/b, b, c, c/d, d, e
constexpr double kParametroA = 10.0;
constexpr double kParametroB = 2.0;
constexpr double kParametroC = 15.0;
constexpr double kParametroD = 1.0;
constexpr double kParametroE = 1.0;
// Strength-reduction factors of the American codes.
constexpr double kPhiTrazione = 0.9;
constexpr double kPhiStaffe = 0.65;
constexpr double kPhiSpirale = 0.70;
constexpr double kPhiSpiraleAci08 = 0.75;
constexpr double kPhiTaglioTorsione = 0.75;
constexpr double kEpsTt = 0.005;

// American bar grades by code.
constexpr int kUltimaNormaAci = 198;

}  // namespace

// Codes above kSogliaNormeAmericane up to kUltimaNormaAci take kGrado40, and CIRSOC 201 and NCh430
// take their own bar grades. Any other code keeps tipoAttuale.
int tipoAcciaioNormaAmericana(int codice, int tipoAttuale) {
    if (codice > kSogliaNormeAmericane && codice <= kUltimaNormaAci) return kGrado40;
    if (codice == kNormaCIRSOC201) return kADN420;
    if (codice == kNormaNCh430) return kA44_28H;
    return tipoAttuale;
}

// Stirrup grade of a new material under the American codes: the grade of the
// code's family whose yield strength is the default stirrup fy of 420 MPa.
static int tipoStaffeNormaAmericana(int codice, int tipoAttuale) {
    // The ranges match the bar grades, but NCh430 takes a different stirrup grade, while CIRSOC
    // 201 uses the same one.
    if (codice > kSogliaNormeAmericane && codice <= kUltimaNormaAci) return kGrado60;
    if (codice == kNormaCIRSOC201) return kADN420;
    if (codice == kNormaNCh430) return kA63_42H;
    return tipoAttuale;
}

int Materiale::impostaDatiDefault() {
    const int c = codice();
    descrizione.clear();
    tipo = 0;
    tipoOrtotropia = 0;
    angoloMateriale = 0.0;
    Rck = Rcm = daMPa(kRckDefaultMPa);
    classeCls = kClasseClsDefault;
    G = G2 = G3 = 0.0;
    GDiverso = 0;
    alfaRidFc = kAlfaRidFcDefault;
    lambdaCls = 1.0;
    limiteRadiceFc = 1;
    fctSpecificato = 0;
    // Codes above the threshold use the rectangular block and the standard steel law. fck comes
    // from the default class, fyk and fyd both take the grade's strength, and stirrups take 420
    // MPa.
    if (c > kSogliaNormeAmericane) {
        leggeCls = leggeAcciaio = 0;
        fck = fckDaClasse(classeCls);
        tipoAcciaioBarr = tipoAcciaioNormaAmericana(c, tipoAcciaioBarr);
        tipoAcciaioTg = tipoStaffeNormaAmericana(c, tipoAcciaioTg);
        fyk = fyd = calcFykDaTipoAcc(tipoAcciaioBarr);
        fyks = fyds = daMPaSI(kFyStaffeAmericaneMPa);
        limiteDefCompressione = 0;
    } else {
        leggeCls = leggeAcciaio = 1;
        tipoAcciaioBarr = tipoAcciaioTg = kB450C;
        limiteDefCompressione = 1;
    }
    gammaC = kGammaCDefault;
    gammaS = kGammaSDefault;
    // With these constants, a, a/b, b, c, c/d, d, e are 10, 5, 2, 15, 15, 1, 1.
    parametri139 = {kParametroA, kParametroA / kParametroB, kParametroB,
                    kParametroC, kParametroC / kParametroD, kParametroD,
                    kParametroE};
    tauTorTA = kTauTorTADefault;
    percTor = kPercTorDefault;
    // Class, grades and partial factors must be set before this, since the derivation reads them.
    // bloccoAmericano must follow, since it reads the fck, Es and fyd just derived.
    valoriDaNormativa();
    bloccoAmericano(c);
    azzeraTabelle();
    verTensSempreParz = 1;
    return 1;
}

// Runs for every code. calcPhi interpolates between the two strains set here: with epsTy 0.002,
// epsTt 0.005 and epsT 0.0035, stirrups give 0.9 - 0.25 × 0.5 = 0.775.
void Materiale::bloccoAmericano(int c) {
    beta1 = calcolaBeta1(fck, c);
    phiTrazione = kPhiTrazione;
    phiStaffe = kPhiStaffe;
    phiSpirale = c == kNormaACI318_08 ? kPhiSpiraleAci08 : kPhiSpirale;
    phiTaglioTorsione = kPhiTaglioTorsione;
    epsTy = deformazioneSnervamento(tipoAcciaioBarr, c, Es, fyd);
    epsTt = kEpsTt;
}

void Materiale::azzeraTabelle() {
    for (auto& t : tabelle) t.fill(0.0);
}

void Materiale::valoriDaNormativa() {
    ridTens = 0;
    dimTr = kDimTrDefault;
    poisson = kPoissonDefault;
    // The specific weight depends on the unit system: 2500 kg/m3 in technical units, otherwise
    // 25000 N/m3 through daKNSI.
    pesoSpecifico = unitaTecniche ? kPesoSpecificoTecnico : daKNSI(kPesoSpecificoSIkN);
    alfaTermico = kAlfaTermicoDefault;
    // Both routines write coeN and tensAmmAcc. The steel routine runs second, so its values are
    // the ones kept.
    valoriClsDaNormativa();
    valoriAcciaioDaNormativa();
}

void Materiale::valoriClsDaNormativa() {
    valoriClsDaNormativa(codice());
}

void Materiale::valoriAcciaioDaNormativa() {
    valoriAcciaioDaNormativa(codice());
}

void Materiale::valoriClsDaNormativa(int c) {
    calcolaDaNormativa(c, Rck, Rcm, gammaC, tipoAcciaioBarr, fyk, classeCls, alfaRidFc, E, fck, fcd,
                       fcm, fctm, fcfm, fctk, fctd, f2, epsCu, epsC0, fbd, coeN, esponenteParabola,
                       tensAmmCls, tauC0, tauC1, tensAmmAcc);
    // A second or third elastic set the user entered is overwritten by the first.
    copiaPrimoInsieme();
}

void Materiale::valoriAcciaioDaNormativa(int c) {
    calcolaAcciaioDaNormativa(c, tipoAcciaioBarr, tipoAcciaioTg, gammaS, Rck, fyk, fyd, fyks, fyds, Es,
                              epsSu, K, coeN, tensAmmAcc, tensAmmStaffe);
    copiaPrimoInsieme();
}

namespace {

// Two derived values are the same when they agree to this relative amount
// (they come from the same formulas; the margin only absorbs the last bit).
constexpr double kTolleranzaValoriNorma = 1e-9;
constexpr double kValoreTrascurabile = 1e-12;

// Compares by relative difference: 210000 and 210000.0001 differ by 1e-4, which is under 1e-9 ×
// 210000 = 2.1e-4, so they match. Two values both below 1e-12 always match.
bool stessoValore(double a, double b) {
    const double m = std::max(std::fabs(a), std::fabs(b));
    return m < kValoreTrascurabile || std::fabs(a - b) <= kTolleranzaValoriNorma * m;
}

// Every value that the concrete and steel routines of the codes write.
constexpr double ValoriMateriale::* kValoriDerivati[] = {
    &ValoriMateriale::E,         &ValoriMateriale::fck,          &ValoriMateriale::fcd,
    &ValoriMateriale::fcm,       &ValoriMateriale::fctm,         &ValoriMateriale::fcfm,
    &ValoriMateriale::fctk,      &ValoriMateriale::fctd,         &ValoriMateriale::f2,
    &ValoriMateriale::epsCu,     &ValoriMateriale::epsC0,        &ValoriMateriale::fbd,
    &ValoriMateriale::coeN,      &ValoriMateriale::esponenteParabola, &ValoriMateriale::tensAmmCls,
    &ValoriMateriale::tauC0,     &ValoriMateriale::tauC1,        &ValoriMateriale::tensAmmAcc,
    &ValoriMateriale::fyk,       &ValoriMateriale::fyd,          &ValoriMateriale::fyks,
    &ValoriMateriale::fyds,      &ValoriMateriale::Es,           &ValoriMateriale::epsSu,
    &ValoriMateriale::K,         &ValoriMateriale::tensAmmStaffe, &ValoriMateriale::E2,
    &ValoriMateriale::E3,
};

constexpr int kCodiciItaliani[] = {kNormaDM96, kNormaNTC2005, kNormaNTC2008, kNormaNTC2018};
constexpr int kCodiciAmericani[] = {kNormaACI318_05, kNormaACI318_08, kNormaCIRSOC201, kNormaNCh430};
// Grades up to B450C count as Italian, and those above it as American.
constexpr int kUltimoGradoItaliano = kB450C;

// The grades the codes of a family know: the Italian codes know FeB 22K to
// B450C, the American codes their own grades.
bool gradoDellaFamiglia(int grado, bool americana) {
    // An unknown grade, such as a user-defined one, belongs to no family.
    if (cercaTipoAcciaio(grado) == nullptr) return false;
    return americana ? grado > kUltimoGradoItaliano : grado <= kUltimoGradoItaliano;
}

}  // namespace

bool Materiale::valoriDellaNorma(int c) const {
    // The scratch archive is not a materials archive, so the scratch material's constructor
    // defaults under kNormaDM96. Its values are then replaced by this material's values before
    // deriving under c.
    GestElemBase2 nessuno(nullptr);
    Materiale prova(&nessuno);
    static_cast<ValoriMateriale&>(prova) = *this;
    prova.valoriClsDaNormativa(c);
    prova.valoriAcciaioDaNormativa(c);
    for (auto campo : kValoriDerivati)
        if (!stessoValore(this->*campo, prova.*campo)) return false;
    return true;
}

// Only tipo 0 qualifies, not 6 or 7, and the Eurocodice2 and unknown families keep their values. A
// material counts as derived when any code of its family reproduces its values, and || stops at
// the first match.
bool Materiale::valoriPerNormaLavoro(int c) {
    const FamigliaNormativa famiglia = famigliaNormativa(c);
    if (tipo != 0 || famiglia == FamigliaNormativa::Eurocodice2 || famiglia == FamigliaNormativa::Sconosciuta)
        return false;
    const bool americana = famiglia == FamigliaNormativa::Americana;
    if (!gradoDellaFamiglia(tipoAcciaioBarr, americana) || !gradoDellaFamiglia(tipoAcciaioTg, americana))
        return false;
    bool derivato = false;
    if (americana) {
        for (int candidato : kCodiciAmericani) derivato = derivato || valoriDellaNorma(candidato);
    } else {
        for (int candidato : kCodiciItaliani) derivato = derivato || valoriDellaNorma(candidato);
    }
    if (!derivato) return false;
    valoriClsDaNormativa(c);
    valoriAcciaioDaNormativa(c);
    return true;
}

// Unlike valoriDaNormativa, it leaves Poisson's ratio, the specific weight and the other general
// defaults as they are.
void Materiale::ricalcolaDaNormativa() {
    valoriClsDaNormativa();
    valoriAcciaioDaNormativa();
}

void Materiale::copiaPrimoInsieme() {
    E2 = E3 = E;
    poisson2 = poisson3 = poisson;
    G2 = G3 = G;
    alfaTermico2 = alfaTermico3 = alfaTermico;
}

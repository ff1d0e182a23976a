// The verification loop of the limit-state class over the ultimate
// combinations, and the checks that follow it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/BarreBordi.h"
#include "engine/CalcSl.h"
#include "engine/CalcSlCopia.h"
#include "engine/RisulSez2.h"
#include "engine/TaglioComune.h"
#include "materials/Materiale.h"
#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Normativa.h"
#include "foundations/Spazio3D.h"
#include "model/DatiSoll.h"
#include "model/GeometriaContorno.h"

namespace {

constexpr double kGrande = 1e6;
// Actions within these are null (kg, kg*cm).
constexpr double kSollecitazioneNulla = 0.1;
// Actions below these need no resistance search (kg, kg*cm).
constexpr double kNPiccolo = 100.0;
constexpr double kMPiccolo = 200.0;
// Safety factor of a run with only null combinations, and the mark of no shear.
constexpr double kFattoreNullo = 60.0;
constexpr double kMarcaNessunTaglio = 0.12345678;
// Records of a combination whose resistance was not found.
constexpr double kSicurezzaNonTrovata = -100000.0;
constexpr double kFattoreMinimo = 0.001;
// The ultimate-state search at constant axial force (metodoSL).
constexpr std::int32_t kRicercaNCostante = 0;
// Seismic limits of the axial force, NTC 2008 7.4.4.2.2.1: 0.55 (high) and 0.65 (low ductility) fcd Ac.
constexpr double kLimiteAssialeCDA = 0.55;
constexpr double kLimiteAssialeCDB = 0.65;
// Upper bound of cot theta: 1 in the critical zones of high ductility (NTC 2008 7.4.4.1.2.1), else 2.5.
constexpr double kCotThetaCritico = 1.0;
constexpr double kCotThetaMassimo = 2.5;
// Retries of the resistance search.
constexpr int kTentativiProgetto = 5;
constexpr int kTentativiVerifica = 10;
constexpr double kFattoreTolleranza = 10.0;
constexpr double kFattoreStrisce = 2.0;
// Axial factors of the design retries.
constexpr double kNRitocco1 = 1.01;
constexpr double kNRitocco2 = 1.1;
constexpr double kNRitocco3 = 1.3;
constexpr double kNRitocco4 = 1.5;
// American family: least net tensile strain and the column axial share that skips it.
constexpr double kEpsTMinima = 0.004;
constexpr double kQuotaAssialePilastroACI = 0.1;
// Least stirrup diameter of columns: a quarter of the largest bar (D.M. 1996 5.3.2, NTC 2008 4.1.6.1.2).
constexpr double kQuotaDiametroStaffe = 0.25;
constexpr double kAltezzaUtileIniziale = 50.0;
constexpr double kMinimaArmaturaTorsione = 0.1;
// Corner point of the plane N = nLimite.
constexpr double kAngoloPiano = 1000.0;
constexpr double kDeltaCotTheta = 1e-12;
// Relative difference of two factors below which the two sides of a least
// eccentricity count as equal (the rounding of the search).
constexpr double kScartoVerso = 1e-9;

bool codiceNTC(int norma) {
    return norma == kNormaNTC2008 || norma == kNormaNTC2018;
}

bool zero(double v) {
    return std::fpclassify(v) == FP_ZERO;
}

// Least stirrup diameter (mm) of columns of the American family by the largest bar phi (mm).
double diamStaffeACI(int norma, double phi) {
    if (norma == kNormaCIRSOC201) return phi <= 16.0 ? 6.0 : phi <= 25.0 ? 8.0 : phi <= 32.0 ? 10.0 : 12.0;
    if (norma == kNormaNCh430) return phi > 32.0 ? 12.0 : 10.0;
    const double standard = diametroStandardVicino(phi);
    if (sistemaNormalizzato(sistemaDiametri) == SistemaDiametri::Imperial)
        return diametroImperial(numeroImperial(standard) >= 11 ? 4 : 3);
    return diametroSoftMetric(standard >= 33.0 ? 13 : 10);
}

}  // namespace

int CalcSl::_verificheNew(std::uint8_t inProgettoRichiesto, int progettoStaffeRichiesto) {
    progettoStaffe = progettoStaffeRichiesto;
    inProgetto = inProgettoRichiesto != 0 ? 1 : 0;
    RisulSez2& r = *risultati;
    r.reimposta();
    latoBordoCarente = 0;
    // The seismic rules on the section's sizes, which the reset above
    // counted satisfied: they are this run's too.
    geometriaSismica();
    if (inProgetto == 0 && !cartellaRisultati.empty()) RisulSez2::invalidaFile(cartellaRisultati, "risult");

    if (!verificaOgniCombinazione(nullptr)) return 0;
    if (inProgetto == 0 && sollSlu->numComb > 0 && !cartellaRisultati.empty())
        r.scriviVettori(cartellaRisultati);
    const int esito = dopoCombinazioni(inProgettoRichiesto);
    // A combination without a resisting point is not verified.
    if (numNonRisolte > 0) r.esitoTensioni = 0;
    return esito;
}

bool CalcSl::verificaOgniCombinazione(std::vector<EsitoCombinazioneSlu>* esiti) {
    RisulSez2& r = *risultati;
    limiteAssiale();
    puntiAssialiEdEccentricita();

    r.conFlessione = 0;
    r.nComb = sollSlu->numComb;
    r.bwAnima = spessoreAnima();
    nMinimo = nMassimo = 0.0;
    numNonRisolte = primaNonRisolta = 0;
    acciaioBraccioTaglioTorsione = 0.0;
    armMinimaGov = {};
    epsVerticiArmMinima.clear();
    if (esiti != nullptr) esiti->assign(static_cast<std::size_t>(std::max(sollSlu->numComb, 0)), {});
    // Every combination's row, also of those a stop leaves unverified: the
    // summary shows what acts on them, and nothing of an earlier run.
    const DatiSoll& s = *sollSlu;
    versiEccComb.assign(static_cast<std::size_t>(std::max(s.numComb, 0)), {});
    for (int i = 0; i < s.numComb; ++i) iniziaRigaComb(i);
    for (int i = 0; i < s.numComb; ++i) {
        bool interrompi = false;
        if (!verificaCombinazione(i, interrompi)) return false;
        if (esiti != nullptr) (*esiti)[static_cast<std::size_t>(i)] = esitoCombinazione(i);
        if (interrompi) {
            // The web struts of combination i + 1 failed: the loop stops, and
            // the combinations after it are not verified.
            if (i + 1 < s.numComb) r.esitoCombinazioni = -(i + 1);
            break;
        }
    }
    // The steel for shear and torsion together on the legs the stirrups keep:
    // the closest pitch any check of both asked, legs x A1 / this steel.
    if (acciaioBraccioTaglioTorsione > 0.0)
        r.asTaglioTorsione = acciaioBraccioTaglioTorsione * taglio::legheStaffe(r.nBracci);
    return true;
}

// What the verification of combination i, just run, found.
EsitoCombinazioneSlu CalcSl::esitoCombinazione(int i) const {
    const RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    EsitoCombinazioneSlu e;
    e.raggiunta = true;
    e.tipo = r.tipoVerificaComb[k];
    e.moduloR = r.moduloRComb[k];
    e.moduloS = r.moduloSComb[k];
    e.n = s.n[k];
    e.mx = s.mx[k];
    e.my = s.my[k];
    if (e.tipo == 1 || e.tipo == 8) {
        // The action as the search adjusted it and the point it found.
        e.fattore = r.sicComb[k];
        e.mx = mxAgg;
        e.my = myAgg;
        e.nR = nRes;
        e.mxR = mxRes;
        e.myR = myRes;
        e.mx0 = mxA;
        e.my0 = myA;
    } else {
        e.risolta = valComb[k] != kSicurezzaNonTrovata;
        e.fattore = e.moduloS != 0.0 ? e.moduloR / e.moduloS : 0.0;
        e.nR = r.nRDomComb[k];
    }
    return e;
}

void CalcSl::limiteAssiale() {
    RisulSez2& r = *risultati;
    const int nf = std::clamp(*numFerri, 0, RisulSez2::kMaxBarre);
    areaFerriTot = 0.0;
    for (int j = 0; j < nf; ++j) areaFerriTot += areeFerri[j];
    r.nRd = calcolaNrd(areaFerriTot);
    r.nLimite = r.nRd;
    if (tipoAnalisi != 0 && codiceNTC(norma)) {
        const double c = -materiale->fcd * r.areaCls;
        if (classDutt == 0 && opzioneB == 0) r.nLimite = massimo(r.nRd, kLimiteAssialeCDA * c);
        if (classDutt == 1) r.nLimite = massimo(r.nRd, kLimiteAssialeCDB * c);
    }
}

void CalcSl::puntiAssialiEdEccentricita() {
    RisulSez2& r = *risultati;
    puntiAssiali(mxT, myT, nT, mxC, myC, nC);
    r.nRt = nrt = nT;
    asseAlLimite();
    r.conVerificaEcc = verifEcc != 0 && (verifEccSoloPil == 0 || elemCostr == 0) ? 1 : 0;
    calcEccMinima(r.eccMinX, r.eccMinY, r.hXi, r.hYi);
}

// The domain's axis at the axial limit: the line from the origin to the
// pure-compression point cut by the plane N = nLimite.
void CalcSl::asseAlLimite() {
    const double n = risultati->nLimite;
    Piano p;
    Punto3D incrocio;
    if (pianoPer3Punti({-kAngoloPiano, -kAngoloPiano, n}, {-kAngoloPiano, kAngoloPiano, n},
                       {kAngoloPiano, kAngoloPiano, n}, p) &&
        intersecaRettaPiano({0.0, 0.0, 0.0}, {mxC, myC, nC}, p, incrocio)) {
        mxL = incrocio.x;
        myL = incrocio.y;
    }
}

// One combination, steps 1 to 15 of the loop; false stops the run with 0.
void CalcSl::iniziaRigaComb(int i) {
    RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    valComb[k] = 0.0;
    r.eccOkComb[k] = 1;
    r.eccXiComb[k] = r.eccYiComb[k] = kGrande;
    r.nSComb[k] = r.nSVerComb[k] = s.n[k];
    r.mxiSComb[k] = r.mxiSVerComb[k] = s.mx[k];
    r.myiSComb[k] = r.myiSVerComb[k] = s.my[k];
    r.tipoVerificaComb[k] = 0;
    r.moduloRComb[k] = r.moduloSComb[k] = 0.0;
}

bool CalcSl::verificaCombinazione(int i, bool& interrompi) {
    RisulSez2& r = *risultati;
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    const double n = s.n[k], mx = s.mx[k], my = s.my[k], tx = s.tx[k], ty = s.ty[k], mt = s.mt[k];
    iniziaRigaComb(i);

    const auto nulla = [](double v) { return std::fabs(v) <= kSollecitazioneNulla; };
    if (nulla(mx) && nulla(my) && nulla(n)) {
        r.moduloRComb[k] = r.moduloSComb[k] = 1.0;
        r.tipoVerificaComb[k] = 4;
        if (r.fattSicurezza >= kGrande && r.combFless == 0) {
            r.fattSicurezza = kFattoreNullo;
            r.combFless = i + 1;
        }
        if (std::fabs(tx) < kSollecitazioneNulla && std::fabs(ty) < kSollecitazioneNulla &&
            std::fabs(mt) < kSollecitazioneNulla) {
            if (r.combTaglio == 0) r.vEd = kMarcaNessunTaglio;
            return true;
        }
    }
    if (!nulla(mx) || !nulla(my)) r.conFlessione = 1;

    // Axial limits.
    const double c = -materiale->fcd * r.areaCls;
    if (n < 0.0 && n < nMinimo) {
        nMinimo = n;
        r.combNMax = i + 1;
        r.nRDomComb[k] = r.nLimite;
    }
    bool oltre = false;
    if (n < r.nRd) {
        r.esitoNMax = 0;
        oltre = true;
    }
    if (tipoAnalisi != 0 && codiceNTC(norma) &&
        ((classDutt == 0 && opzioneB == 0 && n < kLimiteAssialeCDA * c) ||
         (classDutt == 1 && n < kLimiteAssialeCDB * c))) {
        r.esitoSforzoSismico = 0;
        oltre = true;
    }
    if (oltre) {
        r.moduloRComb[k] = -r.nLimite;
        r.moduloSComb[k] = -n;
        r.nRDomComb[k] = r.nLimite;
        r.tipoVerificaComb[k] = 3;
        return true;
    }
    if (n > 0.0 && n > nMassimo) {
        nMassimo = n;
        r.combNTraz = i + 1;
    }
    if (n > nrt) {
        r.tipoVerificaComb[k] = 2;
        r.moduloRComb[k] = nrt;
        r.moduloSComb[k] = n;
        r.nRDomComb[k] = nrt;
        r.esitoNTrazione = 0;
        return true;
    }

    bool ricerca = false;
    if (std::fabs(n) < kNPiccolo && std::fabs(mx) < kMPiccolo && std::fabs(my) < kMPiccolo) {
        valComb[k] = zero(tx) && zero(ty) ? angoloPrincipale
                                          : std::atan2(std::fabs(tx), std::fabs(ty)) + angoloPrincipale;
    } else {
        ricerca = true;
        // Without bars the concrete, which takes no tension, balances no
        // moment without a compression: no strain plane resists it, and no
        // search may make one up.
        const bool senzaStatoResistente = *numFerri <= 0 && n >= 0.0;
        cotThetaMax = tipoAnalisi != 0 && codiceNTC(norma) && classDutt == 0 && opzioneB == 0 && posSez == 1
                          ? kCotThetaCritico
                          : kCotThetaMassimo;
        for (int passata = 1; passata <= 2; ++passata) {
            double theta = 0.0;
            std::uint8_t trovato = 0;
            if (!senzaStatoResistente) scegliVersoEccMinima(i);
            fattoreSic = senzaStatoResistente ? 0.0 : cercaResistenza(i, theta, trovato);
            // In a design an unsolved combination or a vanishing factor stops
            // the run. In a verification the combination is recorded without a
            // factor and counted as not verified; a small factor is a result.
            if (inProgetto != 0 && (trovato == 0 || fattoreSic < kFattoreMinimo)) return false;
            if (trovato == 0) {
                r.sicComb[k] = kSicurezzaNonTrovata;
                valComb[k] = kSicurezzaNonTrovata;
                ++numNonRisolte;
                if (primaNonRisolta == 0) primaNonRisolta = i + 1;
                interrompi = r.esitoTaglio < -2;
                return true;
            }
            valComb[k] = theta;
            if (inProgetto == 0) {
                memorizzaRisultatiComb(i);
            } else if (k < r.inclinazioneComb.size() && k < r.coeffAsseComb[0].size()) {
                // The beam minimum below reads the neutral axis of the
                // combination, in a design as in a verification.
                r.inclinazioneComb[k] = inclinazione;
                r.coeffAsseComb[0][k] = asseNeutro.a;
                r.coeffAsseComb[1][k] = asseNeutro.b;
                r.coeffAsseComb[2][k] = asseNeutro.c;
            }
            if (fattoreSic < r.fattSicurezza) memorizzaCombPeggiore(i);
            const bool minimaTrave = *numFerri > 0 && r.trave == 1;
            // The shear and the torsion act in the plane of the loads' own
            // moments under the acting axial force: the least eccentricity a
            // design added on its own is a rule of the bending, and the
            // verification of the bars designed, under the job's options,
            // takes that plane; a search at constant eccentricity reaches its
            // ultimate state under another axial force, whose plane the
            // struts, loaded by NEd, do not take. So are the bars in tension,
            // and so is the beam's least steel, a property of the bars and
            // the loads whichever search gives the bending's factor.
            const std::optional<StatoDelTaglio> sottoNEd = statoDelTaglio(i);
            const bool senzaStatoSottoNEd = statoDelTaglioCercato(i) && !sottoNEd;
            if (minimaTrave && !senzaStatoSottoNEd)
                armMinimaTraveComb(i, sottoNEd ? sottoNEd->rottura : statoDellaRicerca());
            if (inProgetto != 0 && r.fattSicurezza < 1.0 && passata == 2) return true;
            if (senzaStatoSottoNEd) {
                // No ultimate state under the acting axial force: the shear,
                // the torsion and the least steel of the combination are not
                // checked, and the combination is counted as not verified.
                // A design goes on growing the bars of a combination that
                // does not resist; one that resists and has no such state
                // stops it, as an unsolved combination does.
                if (inProgetto != 0) return fattoreSic < 1.0;
                ++numNonRisolte;
                if (primaNonRisolta == 0) primaNonRisolta = i + 1;
                controlliCombinazione(i, true);
                break;
            }
            controlliCombinazione(i, true);
            const double cotPrima = cotThetaMax;
            const StatoDelTaglio proprio{valComb[k], afTesaComb, statoDellaRicerca()};
            const StatoDelTaglio stato = sottoNEd.value_or(proprio);
            valComb[k] = stato.piano;
            afTesaComb = stato.afTesa;
            verificaTaglioComb(i);
            valComb[k] = proprio.piano;
            afTesaComb = proprio.afTesa;
            if (codiceNTC(norma) && passata == 1 && std::fabs(cotThetaMax - cotPrima) > kDeltaCotTheta)
                continue;
            break;
        }
    }
    if (!ricerca) {
        controlliCombinazione(i, false);
        verificaTaglioComb(i);
    }
    if (std::fabs(mt) > taglio::kTorsioneMinima && (r.trave == 0 || r.trave == 1)) {
        // The interaction with each shear component is the torsion check's own.
        verificaTorsioneComb(i);
    }
    interrompi = r.esitoTaglio < -2;
    return true;
}

// Bar areas of the combination and the net tensile strain of the American family.
void CalcSl::controlliCombinazione(int i, bool dopoRicerca) {
    RisulSez2& r = *risultati;
    double epsT = 0.0;
    areeArmaturaComb(i, epsT, dopoRicerca);
    if (norma <= kSogliaNormeAmericane || !dopoRicerca || *numFerri <= 0) return;
    const double n = sollSlu->n[static_cast<std::size_t>(i)];
    if (r.trave == 0 && n <= -kQuotaAssialePilastroACI * materiale->fck * r.areaCls) return;
    if (epsT <= 0.0) return;
    // The smallest net tensile strain governs: any combination below the
    // limit fails the check, whatever the others reached before it.
    const bool primo = r.conDeformAcciaio == 0;
    r.conDeformAcciaio = 1;
    if (primo || epsT < r.epsTMax) {
        r.epsTMax = epsT;
        r.combEpsT = i + 1;
    }
    if (epsT < kEpsTMinima) r.esitoEpsT = 0;
}

double CalcSl::tentativo(int i, bool deviata, double fattoreN, double& theta, std::uint8_t& trovato) {
    double& n = sollSlu->n[static_cast<std::size_t>(i)];
    const double n0 = n;
    n = n0 * fattoreN;
    double f = 0.0;
    if (deviata) {
        std::uint8_t nulli = 0;
        f = calcResistenzaDeviata(i, theta, nulli, trovato);
        if (nulli != 0) f = verificaDominio(i, theta, trovato);
    } else {
        f = verificaDominio(i, theta, trovato);
    }
    n = n0;
    return f;
}

// The resistance search of one combination with its retries on tolerance,
// strips and (in design) the axial force; the settings are restored after.
double CalcSl::cercaResistenza(int i, double& theta, std::uint8_t& trovato) {
    const double strisce = nStrisceMin, toll = tolleranza;
    double f = -1.0;
    trovato = 0;
    // The last-resort search on the inclination runs in the first try only: more
    // strips or a looser tolerance do not change what it finds.
    const auto prova = [&](bool deviata, double fattoreN) {
        if (trovato == 0) f = tentativo(i, deviata, fattoreN, theta, trovato);
        ricercaRobusta = false;
    };
    const auto raffina = [&](bool deviata, double fattoreN, int volte) {
        for (int t = 0; t < volte && trovato == 0; ++t) {
            nStrisceMin *= kFattoreStrisce;
            prova(deviata, fattoreN);
        }
    };
    if (inProgetto != 0) {
        // The job's method first: the design stops on the factor the
        // verification of its bars will find.
        const bool deviata = metodoSL == 1;
        prova(deviata, 1.0);
        prova(!deviata, 1.0);
        prova(false, kNRitocco1);
        if (trovato == 0) tolleranza *= kFattoreTolleranza;
        raffina(false, kNRitocco1, kTentativiProgetto);
        prova(true, kNRitocco2);
        if (trovato == 0) {
            tolleranza *= kFattoreTolleranza;
            nStrisceMin = strisce;
        }
        raffina(true, kNRitocco2, kTentativiProgetto);
        prova(true, kNRitocco3);
        prova(true, kNRitocco4);
        prova(false, kNRitocco3);
    } else {
        const bool deviata = metodoSL == 1;
        prova(deviata, 1.0);
        if (trovato == 0) tolleranza *= kFattoreTolleranza;
        raffina(deviata, 1.0, kTentativiVerifica);
        if (trovato == 0) {
            tolleranza *= kFattoreTolleranza;
            nStrisceMin = strisce;
        }
        raffina(deviata, 1.0, kTentativiVerifica);
    }
    nStrisceMin = strisce;
    tolleranza = toll;
    ricercaRobusta = true;
    return f;
}

// The least eccentricity acts on the side that gives the worse effect (NTC
// 2018 4.1.2.3.4, EC2 6.1(4)), and so does the shift of the moment diagram,
// the moment a1 along the member, which may lie either way of a section
// with no moment. Where either raises an axis that had no moment, neither
// the loads nor the drawing's orientation tell that side: working
// copies run the combination's own search with each side and the one of the
// lower factor governs (one not found governs before any found). The rule's
// own side stays unless another is lower by more than the search's
// rounding, so a section symmetric about that axis keeps its numbers.
void CalcSl::scegliVersoEccMinima(int i) {
    const auto k = static_cast<std::size_t>(i);
    if (k >= versiEccComb.size()) return;
    versiEccComb[k] = {};
    const AssiSenzaMomento assi = assiEccDaZero(i);
    if (!assi.x && !assi.y) return;
    const auto fattore = [&](VersoEccMinima v) {
        CopiaDiLavoro lavoro(*this, i, false, scortaDiLavoro());
        CalcSl& copia = lavoro.calcolo();
        copia.versiEccComb[k] = v;
        double theta = 0.0;
        std::uint8_t trovato = 0;
        const double f = copia.cercaResistenza(i, theta, trovato);
        return trovato != 0 ? f : -std::numeric_limits<double>::infinity();
    };
    std::vector<VersoEccMinima> versi{VersoEccMinima{}};
    std::vector<double> fattori{fattore(versi.front())};
    double peggiore = fattori.front();
    for (const double vx : {1.0, -1.0}) {
        for (const double vy : {1.0, -1.0}) {
            const VersoEccMinima v{vx, vy};
            const bool rovesciato = vx < 0.0 || vy < 0.0;
            if (!rovesciato || (vx < 0.0 && !assi.x) || (vy < 0.0 && !assi.y)) continue;
            versi.push_back(v);
            fattori.push_back(fattore(v));
            peggiore = std::min(peggiore, fattori.back());
        }
    }
    // The sides within the search's rounding of the lowest factor tie (a
    // section symmetric about the axis gives both one factor). Of those the
    // loads pick one (sceltaDeiCarichi, by the moment each side adds, turned
    // as direzioneDeiCarichi turns the loads' own), so that the job drawn
    // mirrored or turned takes the mirrored or turned side, whatever way its
    // principal axes run; the rule's own side where the loads pick none.
    std::vector<std::size_t> pari;
    std::vector<PuntoSez> posti;
    const double c = std::cos(angoloDeiCarichi()), sn = std::sin(angoloDeiCarichi());
    // A side whose search found no resisting state (-inf) ties only with another such.
    const double soglia = std::isfinite(peggiore) ? peggiore + kScartoVerso * std::fabs(peggiore) : peggiore;
    for (std::size_t j = 0; j < versi.size(); ++j) {
        if (!(fattori[j] <= soglia)) continue;
        // The moment the side adds, (v.x, v.y) on the raised axes, turned to
        // the drawing and by a right angle: (-My, Mx).
        const double ax = assi.x ? versi[j].x : 0.0, ay = assi.y ? versi[j].y : 0.0;
        const PuntoSez m{ax * c - ay * sn, ax * sn + ay * c};
        pari.push_back(j);
        posti.push_back({-m.y, m.x});
    }
    const bool propriaPari = !pari.empty() && pari.front() == 0;
    const int scelto = sceltaDeiCarichi(posti, propriaPari ? 0 : -1);
    versiEccComb[k] = scelto >= 0 ? versi[pari[static_cast<std::size_t>(scelto)]] : versi[pari.empty() ? 0 : pari.front()];
}

bool CalcSl::statoDelTaglioCercato(int i) const {
    return statoDelTaglioLetto() && (eccMinimaAggiuntaDalProgetto(i) || metodoSL != kRicercaNCostante);
}

bool CalcSl::statoDelTaglioLetto() const {
    return *numFerri > 0 && (sollSlu->conTaglio != 0 || risultati->trave == 1);
}

bool CalcSl::eccMinimaAggiuntaDalProgetto(int i) const {
    const DatiSoll& s = *sollSlu;
    const auto k = static_cast<std::size_t>(i);
    const double n = s.n[k];
    // Only a compressed combination below the least eccentricity on an axis
    // had its moments raised.
    return eccMinimaSoloDelProgetto && n < 0.0 &&
           (RisulSez2::sottoEccMinima(std::fabs(s.my[k] / n), risultati->eccMinX) ||
            RisulSez2::sottoEccMinima(std::fabs(s.mx[k] / n), risultati->eccMinY));
}

std::optional<CalcSl::StatoDelTaglio> CalcSl::statoDelTaglio(int i) {
    if (!statoDelTaglioCercato(i)) return std::nullopt;
    // A working copy searches at constant axial force, with a results record
    // of its own: the combination's results stay those of its own bending.
    // Outside a design the copy's search keeps to constant axial force.
    CopiaDiLavoro lavoro(*this, i, inProgetto == 0, scortaDiLavoro());
    CalcSl& copia = lavoro.calcolo();
    if (eccMinimaAggiuntaDalProgetto(i)) copia.flagEccAgg = 0;
    copia.metodoSL = kRicercaNCostante;
    double theta = 0.0;
    std::uint8_t trovato = 0;
    copia.cercaResistenza(i, theta, trovato);
    if (trovato == 0) return std::nullopt;
    double epsMax = 0.0;
    copia.areeArmaturaComb(i, epsMax, true);
    return StatoDelTaglio{theta, copia.afTesaComb, copia.statoDellaRicerca()};
}

// The outcome of the longitudinal torsion bars: their area against the least
// AL (TRld against TEd, always), and once the torsion asks for steel their
// distance along the perimeter, then a bar at each corner (-5, -4, -6 in
// this order); 1 when they pass.
static int esitoBarreTorsione(const BarreTorsione& b, double alMin) {
    if (!(alMin > kMinimaArmaturaTorsione)) return b.area < alMin ? -4 : 1;
    if (b.contate.empty()) return -4;
    if (b.distanzaEccessiva()) return -5;
    if (b.area < alMin) return -4;
    if (!b.verticiSenzaBarra.empty()) return -6;
    return 1;
}

// Steps 10 to 19 of the verification: the checks after the combinations.
int CalcSl::dopoCombinazioni(std::uint8_t inProgettoRichiesto) {
    RisulSez2& r = *risultati;
    const bool progetto = inProgetto != 0;
    int motivo = 0;
    // The web thickness serves the least stirrup steel of a shear: without
    // one the record keeps none.
    if (r.combStaffe == 0) r.bwAnima = 0.0;
    const auto esitoMotivo = [&motivo]() { return motivo == 1 ? -4 : motivo == 2 ? -5 : -6; };
    if (codiceNTC(norma) && r.fattSicurezza >= 1.0 && r.trave == 0 && verifInterasseBarre(motivo) != 0)
        r.esitoInterasse = esitoMotivo();
    // The longitudinal torsion steel there is, which the report's TRld takes:
    // its check is that TRld reaches TEd, so it is made whenever the report
    // prints it (a verification whatever its bending; a design once it
    // resists, as for the stirrups). A torsion neglected for the steel (met
    // only by the struts, with the shear) asks for no torsion bars.
    // The bars counted are those along the wall the torsion check takes
    // (the web alone of a tee or an I whose flanges hold no wall): their
    // area, how far apart they stand along it and a bar at each of its
    // corners.
    if (r.combTorsione != 0) {
        const BarreTorsione barre = barreTorsione();
        r.alPerimetrale = barre.area;
        if (r.fattSicurezza >= 1.0 || !progetto) {
            const int esito = esitoBarreTorsione(barre, r.alMin);
            if (esito < 0) r.esitoArmTorsione = esito;
            if (r.alMin > kMinimaArmaturaTorsione) memorizzaBarreTorsione(barre);
        }
    }
    if (r.combFless != 0) {
        if (r.fattSicurezza < 1.0) r.esitoTensioni = 0;
        r.hUtile = altezzaUtile(r.xSuD);
        const double m = lunghezzaAzioni(r.mxiS, r.myiS);
        if ((norma == kNormaDM96 || norma == kNormaNTC2005) && !zero(m) &&
            std::fabs(r.nS) / m < 1.0 / rappMNLim && r.xSuD > xdLim)
            r.esitoDuttilita = 0;
    }
    if (r.fattSicurezza >= 1.0 || !progetto) staffeDopoCombinazioni();
    if (r.trave == 0) {
        r.nSdMax = nMinimo;
        r.esitoArmLong = verifArmaLongPilas();
        // Steel beyond the largest amount ends a design, which lays other
        // bars; a verification goes on and says it, with the other checks.
        if (r.esitoArmLong == -2 && progetto) return 0;
        diametroMinimoStaffe();
    }
    if (r.trave == 1) {
        if (codiceNTC(norma) && tipoAnalisi != 0 && diamStaffe < diamMinStaffe) {
            r.esitoDiamStaffe = 0;
            r.diamStaffeMin = diamMinStaffe;
        }
        if (r.combFless != 0) {
            r.esitoArmLong = norma <= kSogliaNormeAmericane ? verifArmaTrave() : verifArmaTraveACI();
            if (r.esitoArmLong == -2 && progetto) return 0;
        }
        if (r.conFlessione != 0 && norma < kSogliaNormeAmericane) verificaPercentualiTravi();
        verificaBarreBordiTrave(*this);
    }
    if (r.afTesa >= kGrande) r.afTesa = 0.0;
    if (norma <= kSogliaNormeAmericane) {
        verifCombSLETens(inProgettoRichiesto);
        verifCombSLEFess(inProgettoRichiesto);
    }
    return 1;
}

// Effective depth of the shear checks and the stirrup design of the code.
void CalcSl::staffeDopoCombinazioni() {
    RisulSez2& r = *risultati;
    const bool progetto = inProgetto != 0;
    if (zero(r.dTaglio)) r.dTaglio = r.fattSicurezza >= kGrande ? kAltezzaUtileIniziale : r.hUtile;
    if (norma < kSogliaNormeAmericane && !progetto) {
        verifTranciamento();
        verifArmInfTaglio();
    }
    if (codiceNTC(norma))
        calcStaffe_NTC();
    else if (norma == kNormaDM96 || norma == kNormaNTC2005)
        calcStaffe_DM96();
    else if (norma > kSogliaNormeAmericane)
        calcStaffe_ACI();
    else
        segnalaErrore(0, "CalcSl::_verificheNew()");
    if (norma < kSogliaNormeAmericane) verificaStaffeTorsione();
    if (!progetto) verifInversioneTaglio();
}

// The closed stirrups there are against the stored torsion check: those
// given, or those the design adopted at the pitch the job keeps. Their TRsd
// below TEd fails the torsion (the struts held); the pitch check, which adds
// the shear, fails too.
void CalcSl::verificaStaffeTorsione() {
    RisulSez2& r = *risultati;
    if (r.combTorsione == 0 || r.esitoTorsione < -1) return;
    // A member without shear reinforcement has no stirrups to take it.
    const double passo = progettoStaffe != 0 ? r.passoStaffeProgettato() : passoStaffe;
    const bool staffe = insStaffe != 0 && nonArmaTg == 0 && passo > 0.0;
    const double asUnBraccio = staffe ? 100.0 * areaDaDiametro(diamStaffe) / passo : 0.0;
    if (r.staffeTorsioneScarse(r.resistenzaStaffeTorsione(asUnBraccio, materiale->fyds)))
        r.esitoTorsione = RisulSez2::kTorsioneStaffeScarse;
}

// Least stirrup diameter of a column from its largest bar.
void CalcSl::diametroMinimoStaffe() {
    RisulSez2& r = *risultati;
    double phiMax = 0.0;
    for (int j = 0; j < *numFerri; ++j) phiMax = std::max(phiMax, diametroDaArea(areeFerri[j]));
    const double d = norma <= kSogliaNormeAmericane ? std::max(diamMinStaffe, kQuotaDiametroStaffe * phiMax)
                                                    : diamStaffeACI(norma, phiMax);
    if (diamStaffe < d) {
        r.esitoDiamStaffe = 0;
        r.diamStaffeMin = d;
    }
}

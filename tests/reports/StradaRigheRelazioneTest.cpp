#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/ImpostaUnita.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// Lines of the calculation report read against their own numbers, on the
// user's road: the beam "Trave" (30 x 50, eight bars of 16 mm, stirrups of
// 8 mm with two legs at 20 cm) saved, opened again through the job reader,
// calculated by the calculation command, its results file and "Relaz.rtf"
// read back. Technical units (kg, kg/cm2).

namespace {

struct Combinazione {
    double n, mx, my, tx, ty, mt;  // kg and kg*m
};

// A job of the stirrup-pitch cases: code, element (1 beam, 0 column),
// position of the section, seismic analysis, the ultimate combination.
struct CasoPasso {
    int norma, elemento, posizione, analisi;
    Combinazione c;
    double raggio = 0;  // cm: a round column
};

class StradaRigheRelazione : public ::testing::Test, protected RelazioneLetta {
  protected:
    void SetUp() override { r.rispostaPredefinita = Id::No; }  // no results window afterwards
    void TearDown() override { metodoCalcolo = metodo; }

    // Saves the job with the ultimate combinations, opens it again and runs
    // the calculation command by the method (0 allowable stresses, 1 limit
    // states) under the code.
    void calcola(int metodoRichiesto, int norma, const std::vector<Combinazione>& slu) {
        metodoCalcolo = metodoRichiesto;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = norma > kSogliaNormeAmericane ? kNormaNTC2018 : norma;
        w.datiOpzioni->tipoAnalisi = analisiSismica;
        w.datiOpzioni->elemCostr = elemento;
        w.datiOpzioni->posSez = posizione;
        w.datiOpzioni->ambiente = ambiente;
        w.datiOpzioni->sensibArma = sensibile;
        w.datiArma->passoStaffe = 20;
        w.datiArma->nonArmaTg = senzaStaffe;
        if (senzaBarre) w.ferri->numFerri = 0;
        if (raggio > 0) {
            // A circle of that radius, eight bars of 16 mm 4 cm inside its edge.
            FormaSez& f = *w.formaSez;
            f.tipoForma = TipoForma::Circolare;
            f.base = raggio;
            generaCerchio(f);
            for (std::size_t i = 0; i < 8; ++i) {
                const double a = 2 * std::numbers::pi * double(i) / 8;
                w.ferri->posizioni[i] = {(raggio - 4) * std::cos(a), (raggio - 4) * std::sin(a)};
            }
        }
        for (const Combinazione& c : slu) aggiungiCombinazione(*w.sollSlu, c.n, c.mx, c.my, c.tx, c.ty, c.mt);
        for (const Combinazione& c : frequenti) {
            aggiungiCombinazione(*w.sollFreq, c.n, c.mx, c.my);
            aggiungiCombinazione(*w.sollRare, c.n, c.mx, c.my);
            aggiungiCombinazione(*w.sollQPerm, c.n, c.mx, c.my);
        }
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        // The American codes belong to the other edition: set on the opened job.
        l.datiOpzioni->norma = norma;
        if (norma > kSogliaNormeAmericane) materialeAci(*l.materialeLavoro());
        // The decree's partial factor differs from the material's: the run asks, the user goes on.
        if (norma == kNormaDM96) r.risposte.push_back(Id::Yes);
        l.metodoSL = 1;
        l.progettoBarre = 0;
        l.progettoStaffe = progettoStaffe;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
        righe = righeTabelle(leggiTestoFile(l.cartellaLavoro + "Relaz.rtf"));
    }
    // The cells of the summary row of combination n (empty when absent): the
    // row of 13 cells that starts with its number.
    std::vector<std::string> rigaRiepilogo(int n) const {
        for (const RigaRtf& riga : righe)
            if (riga.celle.size() == 13 && riga.celle[0] == std::to_string(n)) return riga.celle;
        return {};
    }
    // Calculates the case by the method and gives the report's text from
    // `da` to `a` (empty when either is missing).
    std::string bloccoPasso(const CasoPasso& k, int metodoRichiesto, const std::string& da, const std::string& a) {
        elemento = k.elemento;
        posizione = k.posizione;
        analisiSismica = k.analisi;
        raggio = k.raggio;
        calcola(metodoRichiesto, k.norma, {k.c});
        const std::size_t inizio = testo.find(da);
        const std::size_t fine = inizio == std::string::npos ? inizio : testo.find(a, inizio);
        return fine == std::string::npos ? std::string() : testo.substr(inizio, fine - inizio);
    }
    // The smallest of the pitch limits in a block, each the last number of
    // the text the expression's group takes before its " cm".
    static double minimoElencato(const std::string& blocco, const std::regex& limite) {
        double minimo = 1e9;
        for (auto it = std::sregex_iterator(blocco.begin(), blocco.end(), limite); it != std::sregex_iterator(); ++it) {
            const std::string v = (*it)[1].str();
            const std::size_t ultimo = v.find_last_not_of("0123456789.");
            minimo = std::min(minimo, std::strtod(v.c_str() + (ultimo == std::string::npos ? 0 : ultimo + 1), nullptr));
        }
        return minimo;
    }
    // The number that follows `prima` in the report (NaN when absent).
    double numeroDopo(const std::string& prima) const {
        const std::size_t p = testo.find(prima);
        if (p == std::string::npos) return std::nan("");
        return std::strtod(testo.c_str() + p + prima.size(), nullptr);
    }

    int elemento = 1;  // 1 beam, 0 column
    int posizione = 0;  // of the section: 1 end zone, 2 critical
    int analisiSismica = 0;
    std::vector<Combinazione> frequenti;  // each serviceability set's
    int ambiente = 0, sensibile = 0;  // the environment and the bars' sensitivity
    double raggio = 0;  // cm: a round section of eight bars instead of the beam's rectangle
    int senzaStaffe = 0;
    bool senzaBarre = false;
    int progettoStaffe = 0;
    int metodo = metodoCalcolo;
    ImpostaUnita unita{kUnitaTecniche};
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
    std::vector<RigaRtf> righe;
};

}  // namespace

// A member without shear reinforcement (NTC 2018 [4.1.23]): vmin = 0.035
// k^(3/2) fck^(1/2), a stress, with k = 1 + (200/d)^(1/2) (d in mm) and fck
// in MPa. Here d = 46 cm, k = 1.6594, fck = 249 kg/cm2 = 24.9 MPa (10 kg/cm2
// to the MPa of the technical units): vmin = 0.3733 MPa = 3.733 kg/cm2, and
// with no axial force VRd2 = vmin bw d = 3.733 x 30 x 46 = 5152 kg. The line
// prints vmin as that stress, so that it gives the VRd2 printed under it
// (it printed 0.0373, the force of the MPa on a square millimetre).
TEST_F(StradaRigheRelazione, TheMinimumShearStressIsAStressThatGivesVRd2) {
    senzaStaffe = 1;
    calcola(1, kNormaNTC2018, {{0, -8000, 0, 0, 6000, 0}});
    ASSERT_TRUE(contiene("Verifica dell'armatura longitudinale per elementi senza armatura trasversale")) << testo;
    const double k = 1 + std::sqrt(200.0 / 460.0);
    const double vMin = 0.035 * std::pow(k, 1.5) * std::sqrt(24.9) * 10;  // kg/cm2
    EXPECT_NEAR(vMin, 3.7333, 1e-4);
    EXPECT_NEAR(numeroDopo("Vmin="), vMin, 2e-4) << testo;
    EXPECT_TRUE(contiene(formattaC("Vmin=%.4f Kg/cm\xB2", numeroDopo("Vmin=")))) << testo;
    // The Greek letters are read as the Latin letters of their font.
    const double vRd2 = numeroDopo("VRd2=( Vmin  +  0.15\x95sCP)\x95" "bw\x95" "d = ");
    EXPECT_NEAR(vRd2, vMin * 30 * 46, 0.5) << testo;
    EXPECT_NEAR(numeroDopo("Vmin="), vRd2 / (30 * 46), 5e-5) << testo;
}

// Allowable stresses, a section without bars under shear and torsion: no
// bar takes the shear, so the check of the bottom steel for shear
// (tau = V / Af) is not made and no line says it satisfied ("Taglio/Af =
// 0.0000 < sigma amm.: VERIFICA POSITIVA" was written with Af = 0); the
// 0.8 d pitch the run leaves out with no effective depth is not written as
// "0.8 x 0.00 = 0.00 cm" over an adopted 33.3 cm; the torsion the run could
// not check for want of perimeter bars is said, the reason of the negative
// verdict.
TEST_F(StradaRigheRelazione, AllowableStressesWithoutBarsSayOnlyTheChecksMade) {
    senzaBarre = true;
    for (const int norma : {kNormaDM96, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        calcola(0, norma, {{10000, 0, 0, 0, 3000, 300}});
        EXPECT_EQ(ris.combTranciamento, 0);
        EXPECT_FALSE(contiene("VERIFICA ARMATURA INFERIORE A TAGLIO")) << testo;
        EXPECT_FALSE(contiene("Taglio/Af")) << testo;
        EXPECT_FALSE(contiene("h utile= 0.8\x95" "0.00")) << testo;
        EXPECT_TRUE(contiene("p= 33.3 cm")) << testo;
        EXPECT_EQ(conta("VERIFICHE TORSIONE"), 1) << testo;
        EXPECT_EQ(rossoDi("Area ferri longitudinali perimetrali nulla"), 0) << testo;
        EXPECT_EQ(rossoDi("*** VERIFICA NEGATIVA ***"), 255) << testo;
        EXPECT_EQ(rossoDi("LE VERIFICHE NON SONO TUTTE POSITIVE"), 255) << testo;
    }
}

// Allowable stresses, torsion on a bent beam: the perimeter bars need
// Afl = Mt p / (2 Omega sigma_f amm.) (Bredt), here far less than the 16.08
// cm2 they have, but their stress from the bending and the torsion together
// exceeds the allowable one. The verdict is the stress's: the block under it
// does not call the adopted area insufficient ("Area adottata
// insufficiente" stood under "AflTot=16.08 cm2" and the smaller area needed).
TEST_F(StradaRigheRelazione, TorsionBarsFailedByTheirStressAreNotCalledShortOfArea) {
    for (const int norma : {kNormaDM96, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        calcola(0, norma, {{0, -7000, 0, 0, 0, 800}});
        ASSERT_EQ(ris.combTorsione, 1);
        ASSERT_EQ(ris.esitoArmTorsione, -4);
        const double amm = l.materialeLavoro()->tensAmmAcc;
        EXPECT_GT(ris.tensAccTot, amm);
        // Bredt: 80000 kg cm x p / (2 Omega sigma amm.), with the p and Omega printed.
        const double p = numeroDopo("p=perimetro="), omega = numeroDopo("(W=");
        EXPECT_NEAR(numeroDopo("AflTor= Mt\x95p/(2\x95W\x95sf amm.) ="), 80000 * p / (2 * omega * amm), 1e-3) << testo;
        EXPECT_GT(numeroDopo("AflTot="), numeroDopo("AflTor= Mt\x95p/(2\x95W\x95sf amm.) =")) << testo;
        EXPECT_TRUE(contiene(formattaC("| =%.4f Kg/cm\xB2 > sf amm. : ", ris.tensAccTot))) << testo;
        EXPECT_FALSE(contiene("Area adottata insufficiente")) << testo;
        EXPECT_EQ(rossoDi("tensione nelle barre superiore a"), 0) << testo;
        EXPECT_EQ(rossoDi("LE VERIFICHE NON SONO TUTTE POSITIVE"), 255) << testo;
    }
}

// Allowable stresses, a beam under a compression without moment beyond the
// reduced allowable stress: the mean stress fails, and the least tensile
// steel of the beam is not checked (there is no moment to govern it). No
// "VERIFICHE POSITIVE" stands under the failed mean stress as if it were its
// verdict, nor says satisfied a steel check the run did not make.
TEST_F(StradaRigheRelazione, ABeamsUncheckedSteelHasNoVerdictUnderTheMeanStress) {
    for (const int norma : {kNormaDM96, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        calcola(0, norma, {{200000, 0, 0, 0, 3000, 0}});
        ASSERT_EQ(ris.conArmMinima, 0);
        ASSERT_LT(ris.esitoCompCentrata, 1);
        const std::size_t media = testo.find("VERIFICA TENSIONE MEDIA");
        ASSERT_NE(media, std::string::npos) << testo;
        const std::string dopo = testo.substr(media, testo.find("VERIFICA ARMATURA INFERIORE", media) - media);
        EXPECT_NE(dopo.find("> sc rid *** VERIFICA NEGATIVA ***"), std::string::npos) << dopo;
        EXPECT_EQ(conta("VERIFICHE POSITIVE"), 0) << testo;
        EXPECT_FALSE(contiene("VERIFICA QUANTITA' ARMATURA")) << testo;
    }
}

// Allowable stresses: the run designs the stirrups at the smallest of the
// largest pitches its rules give (the shear's steel, 0.8 d and 33.3 cm for a
// beam, 25 cm and 15 bar diameters for a column, the end zone's and the
// seismic detailing's limits where they apply). The report lists the limits
// it took and no other, so that the smallest listed is the pitch adopted:
// a column of a code with seismic detailing outside the end zone took 15 cm
// (half its smaller side) unsaid, while an end-of-member section (posSez 2)
// listed the end zone's limits the run never took.
TEST_F(StradaRigheRelazione, TheSmallestPitchListedIsThePitchAdopted) {
    const Combinazione trave{0, -6000, 0, 0, 8000, 0}, pilastro{150000, 6000, 4000, 5000, 8000, 0};
    for (const CasoPasso& k :
         {CasoPasso{kNormaDM96, 1, 0, 0, trave}, CasoPasso{kNormaDM96, 1, 1, 0, trave},
          CasoPasso{kNormaNTC2018, 1, 1, 0, trave}, CasoPasso{kNormaNTC2018, 1, 2, 0, trave},
          CasoPasso{kNormaDM96, 0, 0, 0, pilastro}, CasoPasso{kNormaNTC2018, 0, 0, 0, pilastro},
          CasoPasso{kNormaNTC2018, 0, 1, 0, pilastro}, CasoPasso{kNormaNTC2018, 0, 2, 0, pilastro},
          CasoPasso{kNormaNTC2018, 0, 0, 0, pilastro, 25}, CasoPasso{kNormaNTC2018, 0, 1, 0, pilastro, 25}}) {
        SCOPED_TRACE(testing::Message() << "code " << k.norma << ", element " << k.elemento << ", position "
                                        << k.posizione << ", radius " << k.raggio);
        const std::string blocco = bloccoPasso(k, 0, "Area staffe minima e passo staffe max", "Armatura staffe adottata");
        ASSERT_FALSE(blocco.empty()) << testo;
        // Each limit "p= ... = X cm": the last number before its " cm".
        EXPECT_NEAR(minimoElencato(blocco, std::regex("p=([^p]*?) cm")), ris.passoStaffe, 0.006) << blocco;
        // A round column's side limit is of its diameter.
        if (k.raggio > 0) { EXPECT_NE(blocco.find("=Diam/"), std::string::npos) << blocco; }
    }
}

// The American code's stirrup block is headed by what the run did: the
// pitch the user gave is verified against the limits ("Passo inserito"
// closes it), designed stirrups are a design. A verification was headed
// "PROGETTO PASSO STAFFE" over its own "Passo inserito ... VERIFICA".
TEST_F(StradaRigheRelazione, TheAmericanStirrupBlockIsHeadedByWhatTheRunDid) {
    for (const int progetto : {0, 1}) {
        SCOPED_TRACE(progetto);
        progettoStaffe = progetto;
        calcola(1, kNormaACI318_08, {{0, -5000, 0, 0, 20000, 0}});
        ASSERT_EQ(ris.combTaglio, 1);
        const std::string titolo = " PASSO STAFFE. (N.ro bracci: NL=2, Area singola staffa: A1s=50.2655 mm\xB2)";
        EXPECT_EQ(contiene("PROGETTO" + titolo), progetto == 1) << testo;
        EXPECT_EQ(contiene("VERIFICA" + titolo), progetto == 0) << testo;
        EXPECT_EQ(contiene("Passo inserito 20.00"), progetto == 0) << testo;
    }
}

// The American summary of the ultimate combinations gives a combination
// beyond the axial limits the axial factor the report's axial block gives,
// typed C (compression beyond phi Pn,max) or T (tension beyond what the bars
// carry), with that limit as Nn. Such a row said "N" (bending at constant
// N) with a factor of 0.00, a resistance of 0 and phi 0.00, for a bending
// the run never checked. Here phi Pn,max = 0.80 phi [0.85 fc' (Ag - Ast) +
// Ast fy] (ACI 318-08 (10-2)) = 0.52 x [0.85 x 280 x (1500 - 16.085) +
// 16.085 x 4200] = 218779 kg, over Pu = 300 t: 0.7293.
TEST_F(StradaRigheRelazione, TheAmericanSummaryGivesAnAxialCombinationItsAxialFactor) {
    calcola(1, kNormaACI318_08, {{300000, -2000, 0, 0, 0, 0}, {-90000, -1000, 0, 0, 0, 0}, {0, -3000, 0, 0, 0, 0}});
    const double astot = 8 * 3.14159265358979 * 0.64;
    const double phiPnMax = 0.8 * 0.65 * (0.85 * 280 * (1500 - astot) + astot * 4200);
    EXPECT_NEAR(phiPnMax, 218779, 1);
    EXPECT_TRUE(contiene(formattaC("Resistenza/Sollecitazione =  %.4f", phiPnMax / 300000)) ||
                contiene(formattaC("(\xD8\x95Pn)/Pu=  %.4f", phiPnMax / 300000)))
        << testo;
    const std::vector<std::string> compressa = rigaRiepilogo(1);
    ASSERT_EQ(compressa.size(), 13u) << testo;
    EXPECT_EQ(compressa[4], "218779");
    EXPECT_EQ(compressa[8], formattaC("%5.2f", phiPnMax / 300000));
    EXPECT_EQ(compressa[11], "C");
    EXPECT_EQ(compressa[12], "*");
    // The tension: the limit the calculation stored, over the load.
    const std::vector<std::string> tesa = rigaRiepilogo(2);
    ASSERT_EQ(tesa.size(), 13u) << testo;
    EXPECT_EQ(tesa[4], formattaC("%.0f", -ris.nRt));
    EXPECT_EQ(tesa[8], formattaC("%5.2f", ris.nRt / 90000));
    EXPECT_EQ(tesa[11], "T");
    EXPECT_EQ(tesa[12], "*");
    EXPECT_TRUE(contiene(formattaC("T = Nu oltre la resistenza a trazione (Nn=%.0f  Kg)", -ris.nRt))) << testo;
    // A bending check keeps its own type.
    const std::vector<std::string> flessa = rigaRiepilogo(3);
    ASSERT_EQ(flessa.size(), 13u);
    EXPECT_TRUE(flessa[11] == "M" || flessa[11] == "N") << flessa[11];
}

// The American shear under a compression whose Mm = Mu - Nu (4h - d) / 8 is
// negative: Vc = 0.29 lambda (fc')^1/2 bw d (1 + 0.29 Nu/Ag)^1/2 (ACI 318-08
// (11-7), SI). With fc' = 280 kg/cm2 = 27.47 MPa, bw d = 300 x 460 mm2 and
// Nu / Ag = 150 t / 1500 cm2 = 9.81 MPa: Vc = 411.3 kN = 41924 kg. The line
// names the coefficients that number was taken with (it named 0.3, the
// southern codes', which gives 43.9 t).
TEST_F(StradaRigheRelazione, TheAmericanVc1LineNamesTheCoefficientsOfItsValue) {
    calcola(1, kNormaACI318_08, {{150000, -2000, 0, 0, 8000, 0}});
    ASSERT_LT(ris.mMTaglio, 0);
    const double radFc = std::sqrt(280 * 0.0981);
    const double vc = 0.29 * radFc * 300 * 460 * std::sqrt(1 + 0.29 * 150000 * 9.81 / 150000) / 9.81;
    EXPECT_NEAR(vc, 41924, 1);
    const std::string riga = "Vc=0.29\x95l\x95(fc')\xBD\x95" "bw\x95" "d\x95(1+0.29\x95Nu/Ag)\xBD=";
    EXPECT_NEAR(numeroDopo(riga), vc, 1e-3 * vc) << testo;
    EXPECT_FALSE(contiene("(1+0.3\x95Nu/Ag)")) << testo;
}

// Limit states, every code family: a verified pitch is held to the smallest
// of the largest pitches the block lists ("Passo inserito ... s min="): the
// smallest listed is that s min, and the verdict is the comparison of the
// given 20 cm with it; designed stirrups take the smallest listed.
TEST_F(StradaRigheRelazione, TheLimitStatePitchIsHeldToTheSmallestListed) {
    const Combinazione trave{0, -6000, 0, 0, 8000, 500}, pilastro{150000, 6000, 4000, 5000, 8000, 0};
    for (const CasoPasso& k :
         {CasoPasso{kNormaDM96, 1, 0, 0, trave}, CasoPasso{kNormaDM96, 1, 1, 0, trave},
          CasoPasso{kNormaDM96, 1, 2, 0, trave}, CasoPasso{kNormaNTC2018, 1, 0, 0, trave},
          CasoPasso{kNormaNTC2018, 1, 1, 0, trave}, CasoPasso{kNormaNTC2018, 1, 2, 0, trave},
          CasoPasso{kNormaNTC2018, 1, 1, 1, trave}, CasoPasso{kNormaDM96, 0, 0, 0, pilastro},
          CasoPasso{kNormaDM96, 0, 1, 0, pilastro}, CasoPasso{kNormaDM96, 0, 2, 0, pilastro},
          CasoPasso{kNormaNTC2018, 0, 0, 0, pilastro}, CasoPasso{kNormaNTC2018, 0, 1, 0, pilastro},
          CasoPasso{kNormaNTC2018, 0, 0, 1, pilastro}, CasoPasso{kNormaNTC2018, 0, 1, 1, pilastro},
          CasoPasso{kNormaACI318_08, 1, 0, 0, trave}, CasoPasso{kNormaACI318_08, 0, 0, 0, pilastro},
          CasoPasso{kNormaDM96, 0, 0, 0, pilastro, 25}, CasoPasso{kNormaDM96, 0, 1, 0, pilastro, 25},
          CasoPasso{kNormaNTC2018, 0, 1, 1, pilastro, 25}}) {
        SCOPED_TRACE(testing::Message() << "code " << k.norma << ", element " << k.elemento << ", position "
                                        << k.posizione << ", seismic analysis " << k.analisi << ", radius "
                                        << k.raggio);
        const std::regex limite(" s<?= (.*?) cm(?!\xB2)");
        progettoStaffe = 0;
        std::string blocco = bloccoPasso(k, 1, "PASSO STAFFE", "Passo inserito");
        ASSERT_FALSE(blocco.empty()) << testo;
        const double sMin = numeroDopo("s min=");
        EXPECT_NEAR(minimoElencato(blocco, limite), sMin, 0.006) << blocco;
        EXPECT_EQ(contiene("Passo inserito 20.00 <= s min="), 20 <= sMin + 1e-6) << blocco;
        if (k.raggio > 0 && k.norma == kNormaDM96) { EXPECT_NE(blocco.find("=Diam/"), std::string::npos) << blocco; }
        // Designed, the stirrups take the smallest listed.
        progettoStaffe = 1;
        blocco = bloccoPasso(k, 1, "PASSO STAFFE", "Armatura staffe adottata");
        ASSERT_FALSE(blocco.empty()) << testo;
        EXPECT_NEAR(minimoElencato(blocco, limite), ris.passoStaffe, 0.006) << blocco;
    }
}

// The crack block of a frequent combination names the tensile strength the
// calculation took: fc = fcfm = 1.2 fctm under a moment (NTC 2018
// [11.2.3]: fctm = 0.30 fck^(2/3) = 0.30 x 24.9^(2/3) = 2.558 MPa = 25.58
// kg/cm2, fcfm = 30.70 kg/cm2), cracked beyond fcfk = 0.7 fcfm, and
// zeta = 1 - beta1 beta2 (fc / sigma t)^2, at least 0.4, of the stress sigma t
// of the uncracked section. The block read "sigma t = fctm/1.2 = -21.32"
// over "sigma t = -51..." two lines below, a sigma t of a limit the run never
// took, and gave no fc to make its zeta by hand. The older codes as well.
TEST_F(StradaRigheRelazione, TheCrackBlockNamesTheStrengthItsZetaWasTakenWith) {
    frequenti = {{0, -8000, 0, 0, 0, 0}};
    for (const int norma : {kNormaDM96, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        calcola(1, norma, {{0, -8000, 0, 0, 0, 0}});
        ASSERT_EQ(ris.combFessFreq, 1);
        const double fcfm = l.materialeLavoro()->fcfm;
        if (norma == kNormaNTC2018) { EXPECT_NEAR(fcfm, 1.2 * 0.30 * std::pow(24.9, 2.0 / 3.0) * 10, 0.01); }
        EXPECT_TRUE(contiene(formattaC("fc=fcfm=-%.2f Kg/cm\xB2, fcfk=-%.2f Kg/cm\xB2", fcfm, 0.7 * fcfm))) << testo;
        EXPECT_FALSE(contiene("fctm/1.2")) << testo;
        // zeta by hand from the block's own numbers.
        const double fc = numeroDopo("fc=fcfm=-"), sigmaT = numeroDopo("st=");
        EXPECT_NEAR(fc, fcfm, 0.005);
        EXPECT_LT(sigmaT, -0.7 * fc) << testo;  // cracked
        const double zeta = std::max(0.4, 1 - 1.0 * 0.5 * (fc / sigmaT) * (fc / sigmaT));
        EXPECT_GT(zeta, 0.4);
        EXPECT_NEAR(numeroDopo("srm="), ris.fessFreq[0], 1e-4) << testo;
        const std::size_t z = testo.find("z=");
        ASSERT_NE(z, std::string::npos);
        EXPECT_NEAR(std::strtod(testo.c_str() + z + 2, nullptr), zeta, 1e-4) << testo;
    }
}

// A very aggressive environment with sensitive bars. The older codes hold
// the rare combination to wk <= w1 = 0.1 mm and to the stress at which
// cracks form, 1.2 fctk (fcfk) in bending: a width within w1 with the stress
// beyond it failed as "wk = 0.07 > w1 = 0.1". The new codes hold the
// frequent combination to fctm / 1.2 (NTC 2018 4.1.2.2.4): its line named
// 1.2 fctk, a limit the run did not take. Each verdict line names the limit
// the run took, and its numbers agree with its verdict.
TEST_F(StradaRigheRelazione, AVeryAggressiveEnvironmentsCrackLinesNameTheLimitTaken) {
    ambiente = 2;
    sensibile = 1;
    frequenti = {{0, -4000, 0, 0, 0, 0}};
    calcola(1, kNormaDM96, {{0, -8000, 0, 0, 0, 0}});
    const Materiale& m = *l.materialeLavoro();
    ASSERT_EQ(ris.combFessRara, 1);
    EXPECT_LE(ris.wkRara, 0.1);
    EXPECT_LT(ris.tensMinRara, -1.2 * m.fctk);
    EXPECT_EQ(ris.esitoFessRara, 0);
    EXPECT_FALSE(contiene(formattaC("esm=%.4f mm > w1", ris.wkRara))) << testo;
    const std::string riga = formattaC("esm=%.4f mm < w1=0.1 mm; Tens. min. cls= %.2f < -fcfk=-%.2f Kg/cm\xB2 ",
                                       ris.wkRara, ris.tensMinRara, 1.2 * m.fctk);
    EXPECT_TRUE(contiene(riga + "*** VERIFICA NEGATIVA ***")) << testo;

    // The new codes: a frequent stress between fctm / 1.2 and 1.2 fctk.
    frequenti = {{0, -3358, 0, 0, 0, 0}};
    calcola(1, kNormaNTC2018, {{0, -8000, 0, 0, 0, 0}});
    const Materiale& n = *l.materialeLavoro();
    ASSERT_EQ(ris.combFessFreq, 1);
    const double limite = n.fctm / 1.2;
    EXPECT_LT(ris.tensMinFreq, -limite);
    EXPECT_GT(ris.tensMinFreq, -1.2 * n.fctk);
    EXPECT_EQ(ris.esitoFessFreq, 0);
    EXPECT_TRUE(contiene(formattaC("Tens. min. cls < -fctm/1.2=-%.2f Kg/cm\xB2        *** VERIFICA NEGATIVA ***",
                                   limite)))
        << testo;
    EXPECT_FALSE(contiene("fcfk=21")) << testo;
}

// The American codes' largest tension: under its heading the report says
// the check the calculation made, Pu against the tensile strength it stored,
// with its verdict (the heading stood alone, also over a failed tension).
TEST_F(StradaRigheRelazione, TheAmericanLargestTensionSaysItsCheck) {
    for (const double n : {-90000.0, -20000.0}) {
        SCOPED_TRACE(n);
        calcola(1, kNormaACI318_08, {{n, -1000, 0, 0, 0, 0}, {0, -3000, 0, 0, 0, 0}});
        ASSERT_EQ(ris.combNTraz, 1);
        const bool tiene = -n < ris.nRt;
        EXPECT_EQ(ris.esitoNTrazione > 0, tiene);
        const std::string riga = tiene ? formattaC("Comb. n.ro: 1; Pu=%.2f > Nn,t=%.2f Kg       VERIFICA POSITIVA", n, -ris.nRt)
                                       : formattaC("Comb. n.ro: 1; Pu=%.2f < Nn,t=%.2f Kg *** VERIFICA NEGATIVA ***", n, -ris.nRt);
        const std::size_t titolo = testo.find("VERIFICA AZIONE MASSIMA DI TRAZIONE");
        ASSERT_NE(titolo, std::string::npos) << testo;
        EXPECT_EQ(testo.find(riga), titolo + std::string("VERIFICA AZIONE MASSIMA DI TRAZIONE").size() + 1) << testo;
    }
}

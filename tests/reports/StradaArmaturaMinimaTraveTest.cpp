#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/RisulSez2.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Calcoli.h"
#include "frame/Quarvo2Base.h"
#include "materials/Materiale.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/reports/TokenRtf.h"
#include "tests/support/Combinazioni.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/RelazioneTrave.h"
#include "tests/support/TestEnv.h"

// The least tensile steel of a beam on the user's road: the job saved and
// opened through the job reader, the calculation command, then risult.ris and
// Relaz.rtf read back. Each combination that bends a tension zone into the
// beam is held to its own minimum, with its own tension reinforcement.

namespace {

constexpr double kKgPerKN = 1000.0 / 9.81;
constexpr double kArea16 = std::numbers::pi * 16.0 * 16.0 / 400.0;
constexpr double kArea20 = std::numbers::pi;

// The tee of the case: web 30, height 60, flange 160 x 10 at the top (Ac =
// 3100 cm2, centroid 10.48 cm above mid-height); 3 phi20 at the bottom (y =
// -26, 9.42 cm2) and 2 phi16 in the flange (x = +-50, y = 26, 4.02 cm2).
void teeConBarre(Quarvo2Base& w, double flangia = 160) {
    formaTeeAla(*w.formaSez, flangia, 10);
    Ferri& f = *w.ferri;
    f.numFerri = 5;
    const PuntoSez barre[] = {{-11, -26}, {0, -26}, {11, -26}, {-50, 26}, {50, 26}};
    for (std::size_t i = 0; i < 5; ++i) {
        f.posizioni[i] = barre[i];
        f.aree[i] = i < 3 ? kArea20 : kArea16;
    }
}

// Combination 1 stretches the bottom (150 kN m; a negative Mx of the job's
// loads stretches the bottom), combination 2 the top (N = 150 kN in
// compression, Mx = 60 kN m); both with a shear.
void dueCombinazioni(DatiSoll& s) {
    s.numComb = 0;
    aggiungiCombinazione(s, 0, -150 * kKgPerKN, 0, 0, 50 * kKgPerKN);
    aggiungiCombinazione(s, 150 * kKgPerKN, 60 * kKgPerKN, 0, 0, 20 * kKgPerKN);
}

class StradaArmaturaMinimaTrave : public ::testing::Test, protected RelazioneLetta {
  protected:
    void SetUp() override { metodo = metodoCalcolo; }
    void TearDown() override { metodoCalcolo = metodo; }
    // Saves the tee under the code and the two combinations, opens it again
    // and runs the calculation command (method 1 limit states, 0 allowable
    // stresses; metodoSL 1 along the load ray, 0 at constant N).
    void calcola(int norma, int metodoRichiesto, int metodoSL, int progetto, double flangia = 160) {
        r.rispostaPredefinita = Id::No;
        Quarvo2Base w;
        preparaLavoroTrave(w, t.percorso());
        w.datiOpzioni->norma = norma > kSogliaNormeAmericane ? kNormaNTC2018 : norma;
        w.datiOpzioni->tipoAnalisi = 0;
        w.datiOpzioni->elemCostr = 1;
        teeConBarre(w, flangia);
        dueCombinazioni(*w.sollSlu);
        w.segnaModificato();
        ASSERT_TRUE(w.salvaLavoro());
        ASSERT_EQ(riapriLavoro(w, l), 1);
        // The American codes belong to the other edition: set on the opened job.
        l.datiOpzioni->norma = norma;
        if (norma > kSogliaNormeAmericane) materialeAci(*l.materialeLavoro());
        // The older codes' partial factor differs from the material's: the run asks, the user goes on.
        if (norma == kNormaDM96 || norma == kNormaNTC2005) r.risposte.push_back(Id::Yes);
        metodoCalcolo = metodoRichiesto;
        l.metodoSL = metodoSL;
        l.progettoBarre = progetto;
        l.progettoStaffe = 1;
        l.partiRelazione.fill(1);
        ASSERT_EQ(eseguiCalcolo(l), 1);
        ASSERT_EQ(ris.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        leggi(l.cartellaLavoro + "Relaz.rtf");
    }
    std::string riga(const char* formato, double a, double b) const { return formattaC(formato, a, b); }

    int metodo = 0;
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base l;
    RisulSez2 ris;
};

// Combination 2 stretches the flange: whatever its neutral axis within the
// web, its tension zone holds the whole flange and some web, so bt >= (160
// x 10 + 30 x 50) / 60 = 51.67 cm; with d = 30 + 26 = 56 cm, NTC 2018
// [4.1.45] asks As1 >= 0.26 x 2.565 / 450 x 51.67 x 56 = 4.29 cm2 of its
// tension reinforcement, the two flange bars: 4.02 cm2 falls short.
// Combination 1's tension zone is the web (bt about 30 to 37 cm): its
// minimum is near 2.5 - 3.1 cm2 against its three bottom bars, 9.42 cm2.
// The report wrote "Armatura tesa (comb. 2): Aft=4.02 cm2 > ...", the
// smallest tensile steel of any combination against the smallest minimum
// of any, which was combination 1's: it now writes combination 2's own two
// numbers, its bt and d, says that combination governs, and fails.
struct CasoTee {
    const char* nome;
    int norma;
    int metodo;    // 1 limit states, 0 allowable stresses
    int metodoSL;  // 1 load ray, 0 constant N
    int comb;      // the combination that governs the least steel
    bool negativa;
};

class TeeMinimo : public StradaArmaturaMinimaTrave, public ::testing::WithParamInterface<CasoTee> {};

TEST_P(TeeMinimo, EachCombinationIsHeldToItsOwnMinimum) {
    const CasoTee& k = GetParam();
    calcola(k.norma, k.metodo, k.metodoSL, 0);
    const bool ntc = k.norma == kNormaNTC2008 || k.norma == kNormaNTC2018;
    const double aft = k.comb == 2 ? 2 * kArea16 : 3 * kArea20;
    EXPECT_EQ(ris.conArmMinima, 1);
    EXPECT_EQ(ris.combAfTesa, k.comb);
    EXPECT_NEAR(k.metodo == 1 ? ris.afTesaGov : ris.afTesa, aft, 1e-9);
    EXPECT_EQ(ris.esitoArmLong < 0, k.negativa) << ris.esitoArmLong;
    const std::string prima = formattaC("Armatura tesa (comb. %d): ", k.comb);
    if (k.metodo == 0 || !ntc) {
        // 0.15 % of the concrete: 0.0015 x 3100 = 4.65 cm2.
        if (k.norma < kSogliaNormeAmericane) {
            EXPECT_TRUE(contiene(prima + riga(k.negativa ? "Aft=%.2f cm\xB2 < 0.0015\x95" "AreaCls=%.2f cm\xB2"
                                                         : "Aft=%.2f cm\xB2 > 0.0015\x95" "AreaCls=%.2f cm\xB2",
                                              aft, 4.65)))
                << testo;
        }
    } else {
        // bt >= 51.67 cm and d = 56 cm: the combination's own numbers.
        EXPECT_GE(ris.bt, (160.0 * 10 + 30.0 * 50) / 60 - 1e-9);
        EXPECT_NEAR(ris.dUtile, 56.0, 1e-6);
        EXPECT_GT(ris.afMinTesa1, 4.28);
        EXPECT_TRUE(contiene(prima + riga("Aft=%.2f cm\xB2 < 0.26\x95" "fctm\x95" "bt\x95" "d/fyk=%.2f cm\xB2", aft,
                                          ris.afMinTesa1)))
            << testo;
        EXPECT_TRUE(contiene(riga("con: bt=%.2f cm; d=%.2f cm", ris.bt, ris.dUtile))) << testo;
    }
    if (k.norma > kSogliaNormeAmericane) {
        EXPECT_TRUE(contiene(formattaC("(comb. %d): As=%.2f mm\xB2 <", k.comb, aft * 100))) << testo;
    } else {
        EXPECT_TRUE(contiene(formattaC("dal lato teso; ogni combinazione con zona tesa ha il proprio minimo "
                                       "(governa la comb. %d)",
                                       k.comb)))
            << testo;
    }
    EXPECT_EQ(contiene("*** VERIFICHE NEGATIVE ****") || contiene("*** VERIFICA NEGATIVA ***"), k.negativa)
        << testo;
    if (k.negativa) {
        EXPECT_TRUE(contiene(k.metodo == 1 ? "ALCUNE VERIFICHE SONO NEGATIVE" : "LE VERIFICHE NON SONO TUTTE POSITIVE"))
            << testo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codici, TeeMinimo,
    ::testing::Values(
        CasoTee{"NTC2018_raggio", kNormaNTC2018, 1, 1, 2, true},
        CasoTee{"NTC2018_Ncostante", kNormaNTC2018, 1, 0, 2, true},
        CasoTee{"NTC2008", kNormaNTC2008, 1, 1, 2, true},
        // The older codes hold no beam mainly in compression (e = M / N = 40
        // cm below 1000 cm) to the least steel: combination 1 alone, 9.42 cm2
        // > 4.65 cm2.
        CasoTee{"NTC2005", kNormaNTC2005, 1, 1, 1, false},
        CasoTee{"DM96", kNormaDM96, 1, 1, 1, false},
        // ACI 318-08 10.5.1: the web, bw = 30 cm, d = 56 cm: max(0.25
        // sqrt(27.47), 1.4) / 412.0 x 30 x 56 = 5.71 cm2 against the flange bars.
        CasoTee{"ACI318", kNormaACI318_08, 1, 1, 2, true},
        // Allowable stresses, NTC 2018: 0.0015 Ac = 4.65 cm2 against each
        // combination's tension reinforcement; combination 2's 4.02 falls short
        // (the stresses are governed by combination 1).
        CasoTee{"NTC2018_TA", kNormaNTC2018, 0, 1, 2, true}),
    [](const auto& i) { return std::string(i.param.nome); });

// The tee of the review, flange 120 x 10 (Ac = 2700 cm2): the report wrote
// "Armatura tesa (comb. 2): Aft = 4.02 > 3.41", 3.41 cm2 being combination
// 1's minimum. Combination 2's own tension zone holds the whole flange, so
// bt >= (120 x 10 + 30 x 50) / 60 = 45 cm and, with d = 56 cm, its own
// minimum is at least 0.26 x 2.565 / 450 x 45 x 56 = 3.73 cm2. At the
// neutral axis of the load-ray resistance (48.4 cm of tension zone width
// on average) it asks 4.00 cm2: the report writes combination 2's two
// numbers, 4.02 > 4.00, and never 3.41.
TEST_F(StradaArmaturaMinimaTrave, TheReviewsTeeWritesTheSecondCombinationsOwnMinimum) {
    calcola(kNormaNTC2018, 1, 1, 0, 120);
    EXPECT_EQ(ris.combAfTesa, 2);
    EXPECT_NEAR(ris.afTesaGov, 2 * kArea16, 1e-9);
    EXPECT_GE(ris.bt, (120.0 * 10 + 30.0 * 50) / 60);
    EXPECT_NEAR(ris.dUtile, 56.0, 1e-6);
    const Materiale& m = *l.materialeLavoro();
    EXPECT_NEAR(ris.afMinTesa1, 0.26 * m.fctm / m.fyk * ris.bt * 56.0, 1e-9);
    EXPECT_GT(ris.afMinTesa1, 3.72);
    EXPECT_TRUE(contiene(riga("Armatura tesa (comb. 2): Aft=%.2f cm\xB2 > 0.26\x95" "fctm\x95" "bt\x95" "d/fyk=%.2f cm\xB2",
                              2 * kArea16, ris.afMinTesa1)))
        << testo;
    EXPECT_FALSE(contiene("=3.41 cm\xB2")) << testo;
}

// A design meets the same rule. The tee with a flange 300 x 10 (Ac = 4500
// cm2, centroid y = (3000 x 25 - 1500 x 5) / 4500 = 15 cm) designed under
// NTC 2018 (the job's bars cleared, the minimum reinforcement laid, steel
// added until no check asks for more): combination 2 stretches the flange,
// so whatever its neutral axis within the web bt >= (300 x 10 + 30 x 50) /
// 60 = 75 cm, and with d = 30 + the ordinate of the highest flange bar,
// [4.1.45] asks of the bars above the centroid at least 0.26 fctm / fyk x 75
// x d (5.9 cm2 or more). The design held to the smallest minimum of any
// combination laid 5.40 cm2 there; held to each combination's own, it lays
// what combination 2 asks, and a fresh verification of its bars agrees.
TEST_F(StradaArmaturaMinimaTrave, ADesignHoldsEachCombinationToItsOwnMinimum) {
    // Limit states, then allowable stresses: there 0.0015 Ac = 0.0015 x 4500
    // = 6.75 cm2 of the bars above the centroid, combination 2's tension
    // reinforcement (the design held to the governing stresses' steel laid 5.40).
    for (const int metodoRichiesto : {1, 0}) {
        SCOPED_TRACE(metodoRichiesto);
        calcola(kNormaNTC2018, metodoRichiesto, 1, 1, 300);
        const double yBaricentro = 15.0;
        double flangia = 0, yMax = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(l.ferri->numFerri); ++i) {
            if (l.ferri->posizioni[i].y <= yBaricentro) continue;
            flangia += l.ferri->aree[i];
            yMax = std::max(yMax, l.ferri->posizioni[i].y);
        }
        const Materiale& m = *l.materialeLavoro();
        const double minimo = metodoRichiesto == 1 ? 0.26 * m.fctm / m.fyk * 75.0 * (30.0 + yMax) : 0.0015 * 4500;
        EXPECT_GE(flangia, minimo);
        EXPECT_EQ(ris.combAfTesa, 2);
        EXPECT_NEAR(metodoRichiesto == 1 ? ris.afTesaGov : ris.afTesa, flangia, 1e-9);
        EXPECT_GT(ris.esitoArmLong, 0) << testo;
        EXPECT_EQ(ris.conArmMinima, 1);
        if (metodoRichiesto == 1) { EXPECT_GE(ris.afTesaGov, std::max(ris.afMinTesa1, ris.afMinTesa2)); }
        EXPECT_FALSE(contiene("*** VERIFICHE NEGATIVE ****")) << testo;
        // The designed bars verified again, as the user would after the design.
        l.progettoBarre = 0;
        l.segnaModificato();
        ASSERT_EQ(eseguiCalcolo(l), 1);
        RisulSez2 verifica;
        ASSERT_EQ(verifica.caricaDef(l.cartellaLavoro, "risult", "ris"), 1);
        EXPECT_GT(verifica.esitoArmLong, 0);
        EXPECT_EQ(verifica.combAfTesa, 2);
    }
}

}  // namespace

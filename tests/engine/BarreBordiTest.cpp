// The seismic rule of beams: at least two bars of 14 mm (12 mm for the older
// codes) along the top and along the bottom edge. Performed where the job asks
// for the seismic details of beams, reported satisfied or failed with the bars
// found, and not listed at all where it does not apply.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/BarreBordi.h"
#include "engine/RisulSez2.h"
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
#include "tests/reports/TokenRtf.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

double area(double diametroMm) {
    return std::numbers::pi * diametroMm * diametroMm / 400.0;
}

// The 30 x 50 rectangle about the origin, cover 2.8 cm, stirrups of 8 mm:
// a bar lies along an edge when its centre is within a quarter of the depth,
// 12.5 cm, of that face (never less than the first layer, 2.8 + 0.8 + its
// diameter); its area counts there, and with a diameter of the rule the bar.
TEST(BarreBordi, BarsAlongTheEdgesTable) {
    const std::vector<PuntoSez> rettangolo{{-15, -25}, {15, -25}, {15, 25}, {-15, 25}, {-15, -25}};
    struct Caso {
        const char* nome;
        std::vector<PuntoSez> barre;
        double diametro;
        int norma;
        int superiori, inferiori;
        bool soddisfatta;
    };
    const std::vector<PuntoSez> dueStrati{{-11, 21}, {11, 21}, {-11, -21}, {11, -21}};
    const Caso casi[] = {
        {"two of 16 at each edge, NTC", dueStrati, 16, kNormaNTC2018, 2, 2, true},
        {"12 mm under NTC 2008 do not count", dueStrati, 12, kNormaNTC2008, 0, 0, false},
        {"12 mm under the D.M. 1996 count", dueStrati, 12, kNormaDM96, 2, 2, true},
        {"one at the top, the second in a second layer 10 cm from the face",
         {{-11, 21}, {11, 15}, {-11, -21}, {11, -21}},
         16,
         kNormaNTC2018,
         2,
         2,
         true},
        {"side bars at mid depth are on no edge",
         {{-11, 21}, {-11, 0}, {11, 0}, {-11, -21}, {11, -21}},
         16,
         kNormaNTC2018,
         1,
         2,
         false},
        {"bar centre just inside the quarter (12.49 cm)",
         {{-11, 12.51}, {11, 12.51}, {-11, -21}, {11, -21}},
         16,
         kNormaNTC2018,
         2,
         2,
         true},
        {"bar centre just outside it (12.51 cm)",
         {{-11, 12.49}, {11, 12.49}, {-11, -21}, {11, -21}},
         16,
         kNormaNTC2018,
         0,
         2,
         false},
        {"no bars", {}, 16, kNormaNTC2018, 0, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<double> aree(c.barre.size(), area(c.diametro));
        const BarreBordi b = contaBarreBordi(rettangolo, c.barre, aree, 2.8, 8.0, c.norma);
        EXPECT_EQ(b.superiori, c.superiori);
        EXPECT_EQ(b.inferiori, c.inferiori);
        EXPECT_EQ(b.soddisfatta(), c.soddisfatta);
        // Every bar of the edge counts its area, whatever its diameter.
        int sopra = 0, sotto = 0;
        for (const PuntoSez& p : c.barre) {
            sopra += p.y >= 12.5 ? 1 : 0;
            sotto += p.y <= -12.5 ? 1 : 0;
        }
        EXPECT_NEAR(b.areaSuperiore, sopra * area(c.diametro), 1e-12);
        EXPECT_NEAR(b.areaInferiore, sotto * area(c.diametro), 1e-12);
        // Upside down the two edges trade places.
        std::vector<PuntoSez> capovolte = c.barre;
        for (PuntoSez& p : capovolte) p.y = -p.y;
        const BarreBordi g = contaBarreBordi(rettangolo, capovolte, aree, 2.8, 8.0, c.norma);
        EXPECT_EQ(g.superiori, c.inferiori);
        EXPECT_EQ(g.inferiori, c.superiori);
    }
}

// The bars of a flange are the top edge's at every level: a tee 60 deep
// (web 30, flange 100 x 15) with three bars of 16 mm 6.6 cm under the top
// and a fourth 2 cm higher, 4.6 cm under it, all within 15 cm of the top.
// Only the highest was counted, the others being beyond the first layer's
// 2.8 + 0.8 + 1.6 = 5.2 cm.
TEST(BarreBordi, EveryBarOfTheFlangeIsOnTheTopEdge) {
    const std::vector<PuntoSez> tee{{-15, -30}, {-15, 15}, {-50, 15}, {-50, 30}, {50, 30},
                                    {50, 15},   {15, 15},  {15, -30}, {-15, -30}};
    const std::vector<PuntoSez> barre{{-45, 23.4}, {-11, 23.4}, {11, 23.4},
                                      {45, 25.4},  {-11, -26},  {11, -26}};
    const std::vector<double> aree(barre.size(), area(16));
    const BarreBordi b = contaBarreBordi(tee, barre, aree, 2.8, 8.0, kNormaNTC2018);
    EXPECT_EQ(b.superiori, 4);
    EXPECT_EQ(b.inferiori, 2);
    EXPECT_NEAR(b.areaSuperiore, 4 * area(16), 1e-12);
    // A slab 10 cm deep: the first layer's band, 5.2 cm, is wider than a
    // quarter of the depth, and a bar within both bands (0.1 cm above the
    // middle) goes to the nearer face.
    const std::vector<PuntoSez> bassa{{-15, -5}, {15, -5}, {15, 5}, {-15, 5}, {-15, -5}};
    const std::vector<PuntoSez> dueFile{{-11, 0.6}, {11, 0.6}, {-11, -0.6}, {11, -0.6}, {0, 0.1}};
    const BarreBordi s =
        contaBarreBordi(bassa, dueFile, std::vector<double>(5, area(16)), 2.8, 8.0, kNormaNTC2018);
    EXPECT_EQ(s.superiori, 3);
    EXPECT_EQ(s.inferiori, 2);
}

// NTC 2018 7.4.6.2.1 by hand on a flanged section with second rows: the tee
// above (Ac = 30 x 45 + 100 x 15 = 2850 cm2), fyk = 450 MPa, critical zone.
// Top edge: 4 bars of 16 mm in the flange at y = 25.4 and a second row of 2
// at y = 20 (10 cm under the top, within 15): 6 x 2.0106193 = 12.063716 cm2,
// rho = 0.0042329. Bottom edge: 3 of 20 mm at y = -26 and a second row of 2
// at y = -21: 5 x 3.1415927 = 15.707963 cm2, rho = 0.0055116. Two 12 mm side
// bars at y = 0 stand 30 cm from either face, on neither edge. Each edge in
// tension in turn: 1.4 / fyk = 0.0031111 <= both; bottom 0.0055116 <=
// 0.0042329 + 3.5 / fyk (0.0077778) and 0.0042329 >= 0.5 x 0.0055116 =
// 0.0027558; top 0.0042329 <= 0.0055116 + 0.0077778, 0.0055116 >= 0.0021164.
// Without the top's second row the top holds 8.0424772 cm2, rho =
// 0.0028219 < 0.0031111: the least ratio fails there, as a sagging moment
// beside a hogging one would stretch that edge.
TEST(BarreBordi, TheRatiosOfAFlangedSectionWithSecondRowsByHand) {
    const std::vector<PuntoSez> tee{{-15, -30}, {-15, 15}, {-50, 15}, {-50, 30}, {50, 30},
                                    {50, 15},   {15, 15},  {15, -30}, {-15, -30}};
    const double ac = 30.0 * 45.0 + 100.0 * 15.0, fyk = 450.0;
    std::vector<PuntoSez> barre{{-45, 25.4}, {-11, 25.4}, {11, 25.4}, {45, 25.4}, {-11, 20.0}, {11, 20.0},
                                {-11, -26},  {0, -26},    {11, -26},  {-11, -21}, {11, -21},  {-11, 0},
                                {11, 0}};
    std::vector<double> aree{area(16), area(16), area(16), area(16), area(16), area(16), area(20),
                             area(20), area(20), area(20), area(20), area(12), area(12)};
    const BarreBordi b = contaBarreBordi(tee, barre, aree, 2.8, 8.0, kNormaNTC2018);
    EXPECT_NEAR(b.areaSuperiore, 12.063716, 1e-6);
    EXPECT_NEAR(b.areaInferiore, 15.707963, 1e-6);
    const RapportiBordi p = rapportiBordi(b, ac, fyk, true, false, true, true);
    EXPECT_NEAR(p.rhoSuperiore, 0.0042329, 1e-7);
    EXPECT_NEAR(p.rhoInferiore, 0.0055116, 1e-7);
    EXPECT_NEAR(p.minimo, 0.0031111, 1e-7);
    EXPECT_NEAR(p.margine, 0.0077778, 1e-7);
    EXPECT_NEAR(p.quotaCompr, 0.5, 1e-12);
    EXPECT_TRUE(p.minimi());
    EXPECT_TRUE(p.duttilita());

    barre.erase(barre.begin() + 4, barre.begin() + 6);
    aree.erase(aree.begin() + 4, aree.begin() + 6);
    const RapportiBordi q =
        rapportiBordi(contaBarreBordi(tee, barre, aree, 2.8, 8.0, kNormaNTC2018), ac, fyk, true, false, true, true);
    EXPECT_NEAR(q.rhoSuperiore, 0.0028219, 1e-7);
    EXPECT_FALSE(q.minimoSuperiore());
    EXPECT_TRUE(q.minimoInferiore());
    // With the bottom in tension 0.0028219 >= 0.5 x 0.0055116 = 0.0027558
    // still holds; 0.0055116 <= 0.0028219 + 0.0077778 too.
    EXPECT_TRUE(q.duttilita());
}

std::string testo(const std::string& percorso) {
    const auto b = leggiByteFile(percorso);
    return std::string(b.begin(), b.end());
}

// The verification of the 30 x 50 beam of the test job (three bars at the
// top, three at the bottom, two at the sides, 4 cm from the faces) under NTC
// 2018 with the seismic rules of beams and seismic analysis, as the user runs
// it: the results file and the report.
struct BarreBordiCalcolo : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    Quarvo2Base w;
    void SetUp() override {
        metodoCalcolo = 1;
        preparaLavoroTrave(w, t.percorso());
        w.partiRelazione.fill(1);
        w.progettoBarre = 0;
        w.progettoStaffe = 1;
        r.rispostaPredefinita = Id::No;
        w.datiOpzioni->norma = kNormaNTC2018;
        w.datiOpzioni->elemCostr = 1;
        w.datiOpzioni->normSism = 2;
        w.datiOpzioni->tipoAnalisi = 1;
        w.datiArma->copriferro = 2.8;
        w.datiArma->diamStaffe = 8;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 1;
        s.n[0] = 0;
        s.mx[0] = -5000;  // kg*m
    }
    RisulSez2 calcola() {
        EXPECT_EQ(eseguiCalcolo(w), 1);
        RisulSez2 ris;
        EXPECT_EQ(ris.caricaDef(w.cartellaLavoro, "risult", "ris"), 1);
        return ris;
    }
    std::string relazione() const { return testo(w.cartellaLavoro + "Relaz.rtf"); }
    // The report's text as read back by the RTF reader.
    std::string relazioneLetta() const {
        RelazioneLetta l;
        l.leggi(w.cartellaLavoro + "Relaz.rtf");
        return l.testo;
    }
};

TEST_F(BarreBordiCalcolo, SixteenMillimetreBarsSatisfyTheRule) {
    const RisulSez2 ris = calcola();
    EXPECT_EQ(ris.dueBarreBordi, 1);
    EXPECT_GT(ris.esitoArmLong, 0);
    const std::string rtf = relazione();
    EXPECT_NE(rtf.find("nel bordo superiore: 3; nel bordo inferiore: 3 (almeno 2 per bordo)"), std::string::npos);
    EXPECT_EQ(rtf.find("Almeno 2 Fi >= 14 nei bordi: verifica non eseguita"), std::string::npos);
}

TEST_F(BarreBordiCalcolo, TwelveMillimetreBarsFailItWithWhatWasFound) {
    for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[static_cast<std::size_t>(i)] = area(12);
    const RisulSez2 ris = calcola();
    EXPECT_EQ(ris.dueBarreBordi, 0);
    // The amounts themselves pass or fail on their own; the edge rule then fails through -24.
    if (ris.esitoArmLong != -1 && ris.esitoArmLong != -2) {
        EXPECT_EQ(ris.esitoArmLong, -24);
    }
    const std::string rtf = relazione();
    EXPECT_NE(rtf.find("Non sono presenti almeno due barre"), std::string::npos);
    EXPECT_NE(rtf.find("nel bordo superiore: 0; nel bordo inferiore: 0"), std::string::npos);
    EXPECT_EQ(rtf.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
}

// Without the seismic rules of beams the check does not apply: nothing is
// recorded, and neither the report nor the list of checks not performed names it.
// So under the seismic rules of the code in a job without seismic analysis
// (NTC 2018 7.4.6.2.1 details beams of seismic structures).
TEST_F(BarreBordiCalcolo, WithoutSeismicRulesTheCheckIsNotListed) {
    for (int i = 0; i < w.ferri->numFerri; ++i) w.ferri->aree[static_cast<std::size_t>(i)] = area(12);
    for (const int normSism : {0, 2}) {
        SCOPED_TRACE(normSism);
        w.datiOpzioni->normSism = normSism;
        w.datiOpzioni->tipoAnalisi = 0;
        const RisulSez2 ris = calcola();
        EXPECT_EQ(ris.dueBarreBordi, 1);
        EXPECT_NE(ris.esitoArmLong, -24);
        const std::string rtf = relazione();
        EXPECT_EQ(rtf.find("bordo superiore"), std::string::npos);
        EXPECT_EQ(rtf.find("nei bordi"), std::string::npos);
    }
}

// The edges' steel ratios of the 30 x 50 beam (NTC 2018, seismic): its
// edges hold 3 bars of 16 mm each, 6.0319 cm2, rho = 6.0319 / 1500 =
// 0.0040212 at the top and at the bottom; the side bars at mid depth are on
// neither. fyk = 450 MPa: 1.4 / fyk = 0.0031111, 3.5 / fyk = 0.0077778.
// With either edge in tension rho = 0.0040212 >= 0.0031111, rho <= 0.0040212
// + 0.0077778 = 0.0117990, rho,comp = 0.0040212 >= 0.25 rho = 0.0010053. A
// second combination, mostly compressed (N = 100 t, Mx = 0.5 t m), stretches
// no bar: the ratios do not read it. The least ratio was read from it (no
// stretched bar, 0.00 cm2) and failed. The report's reader gives the Greek
// rho, a letter of the Symbol font, as "r".
TEST_F(BarreBordiCalcolo, TheEdgesRatiosAreTheBarsOfEachEdge) {
    DatiSoll& s = *w.sollSlu;
    s.numComb = 2;
    s.n[1] = 100000;  // kg, compression
    s.mx[1] = 500;    // kg*m
    const RisulSez2 ris = calcola();
    EXPECT_EQ(ris.condDuttilita[0], 1);
    EXPECT_EQ(ris.condDuttilita[1], 1);
    const std::string rtf = relazioneLetta();
    for (const char* riga : {"Bordo superiore: Af=6.03 cm\xB2; r=Af/Acls=0.004021",
                             "Bordo inferiore: Af=6.03 cm\xB2; r=Af/Acls=0.004021",
                             "Bordo superiore teso: r=0.004021 > rmin=1.4/fyk=0.003111; r=0.004021 < "
                             "rcomp + 3.5/fyk=0.011799; rcomp=0.004021 > 0.25\x95r=0.001005",
                             "Bordo inferiore teso: r=0.004021 > rmin=1.4/fyk=0.003111; r=0.004021 < "
                             "rcomp + 3.5/fyk=0.011799; rcomp=0.004021 > 0.25\x95r=0.001005"})
        EXPECT_NE(rtf.find(riga), std::string::npos) << riga << "\n" << rtf;
    EXPECT_EQ(rtf.find("VERIFICA NEGATIVA"), std::string::npos);
}

// The same beam with 2 bars of 12 mm at the top (2.2619 cm2, rho =
// 0.0015080) in a critical zone: with the top in tension 0.0015080 <
// 0.0031111; with the bottom in tension (0.0040212) rho <= 0.0015080 +
// 0.0077778 = 0.0092858 but rho,comp = 0.0015080 < 0.5 x 0.0040212 =
// 0.0020106. Both lines carry the negative mark, the results file the
// failure, and the report closes negative.
TEST_F(BarreBordiCalcolo, AnEdgeShortOfItsRatiosIsSaidOnItsNumbers) {
    w.datiOpzioni->posSez = 1;
    Ferri& f = *w.ferri;
    f.numFerri = 7;
    f.posizioni[3] = {-11, 21};
    f.posizioni[4] = {11, 21};
    f.aree[3] = f.aree[4] = area(12);
    f.posizioni[5] = {-11, 0};
    f.posizioni[6] = {11, 0};
    const RisulSez2 ris = calcola();
    EXPECT_EQ(ris.condDuttilita[0], 0);
    EXPECT_EQ(ris.condDuttilita[1], 0);
    const std::string rtf = relazioneLetta();
    for (const char* riga :
         {"Bordo superiore teso: r=0.001508 < rmin=1.4/fyk=0.003111;",
          "Bordo inferiore teso: r=0.004021 > rmin=1.4/fyk=0.003111; r=0.004021 < "
          "rcomp + 3.5/fyk=0.009286; rcomp=0.001508 < 0.5\x95r=0.002011 *** VERIFICA NEGATIVA ***"})
        EXPECT_NE(rtf.find(riga), std::string::npos) << riga << "\n" << rtf;
    EXPECT_EQ(rtf.find("Verifiche positive:"), std::string::npos);
    EXPECT_NE(rtf.find("ALCUNE VERIFICHE SONO NEGATIVE"), std::string::npos);
}

// Seismic beam designs, NTC 2008 and 2018, 30 x 50 in a critical zone (rho,comp
// >= rho / 2), under a sagging moment of 25 t m and a hogging one of 6 t m:
// the designed bars meet every edge rule, read here from the bars themselves
// (those within 12.5 cm of each face): both ratios at least 1.4 / fyk, each
// at most the other plus 3.5 / fyk and at least half the other, two bars of
// 14 mm or more on each edge; the results file and the report agree.
TEST_F(BarreBordiCalcolo, ADesignMeetsEveryEdgeRuleItIsHeldTo) {
    for (const int norma : {kNormaNTC2008, kNormaNTC2018}) {
        SCOPED_TRACE(norma);
        w.datiOpzioni->norma = norma;
        w.datiOpzioni->posSez = 1;
        w.progettoBarre = 1;
        DatiSoll& s = *w.sollSlu;
        s.numComb = 2;
        s.n[0] = s.n[1] = 0;
        s.mx[0] = 25000;  // kg*m
        s.mx[1] = -6000;
        const RisulSez2 ris = calcola();
        EXPECT_FALSE(r.mostrata(20126));
        double sopra = 0, sotto = 0;
        int grossiSopra = 0, grossiSotto = 0;
        const Ferri& f = *w.ferri;
        for (int i = 0; i < f.numFerri; ++i) {
            const double y = f.posizioni[std::size_t(i)].y, a = f.aree[std::size_t(i)];
            const bool grosso = a >= area(14) - 1e-9;
            if (y >= 12.5) sopra += a, grossiSopra += grosso;
            if (y <= -12.5) sotto += a, grossiSotto += grosso;
        }
        const double fyk = w.materialeLavoro()->fyk * 0.0980665, rs = sopra / 1500, ri = sotto / 1500;
        EXPECT_GE(std::min(rs, ri), 1.4 / fyk);
        EXPECT_LE(std::max(rs, ri), std::min(rs, ri) + 3.5 / fyk);
        EXPECT_GE(std::min(rs, ri), 0.5 * std::max(rs, ri));
        EXPECT_GE(grossiSopra, 2);
        EXPECT_GE(grossiSotto, 2);
        EXPECT_EQ(ris.condDuttilita[0], 1);
        EXPECT_EQ(ris.condDuttilita[1], 1);
        EXPECT_EQ(ris.dueBarreBordi, 1);
        EXPECT_GE(ris.fattSicurezza, 1.0);
        const std::string rtf = relazioneLetta();
        EXPECT_NE(rtf.find("Verifiche positive:"), std::string::npos);
        EXPECT_EQ(rtf.find("NEGATIV"), std::string::npos) << rtf;
    }
}

}  // namespace

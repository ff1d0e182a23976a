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
#include "frame/Calcoli.h"
#include "engine/RisulSez2.h"
#include "foundations/Globali.h"
#include "foundations/Normativa.h"
#include "frame/Quarvo2Base.h"
#include "model/DatiArma.h"
#include "model/DatiOpzioni.h"
#include "model/DatiSoll.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/support/LavoroTrave.h"
#include "tests/support/TestEnv.h"

namespace {

double area(double diametroMm) {
    return std::numbers::pi * diametroMm * diametroMm / 400.0;
}

// The 30 x 50 rectangle about the origin, cover 2.8 cm, stirrups of 8 mm:
// a bar lies along an edge when its centre is within 2.8 + 0.8 + its
// diameter of that face (5.2 cm for 16 mm, 4.2 cm for 6 mm).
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
        {"one at the top, the second in a lower layer",
         {{-11, 21}, {11, 15}, {-11, -21}, {11, -21}}, 16, kNormaNTC2018, 1, 2, false},
        {"side bars at mid depth are on no edge",
         {{-11, 21}, {-11, 0}, {11, 0}, {-11, -21}, {11, -21}}, 16, kNormaNTC2018, 1, 2, false},
        {"bar centre just inside the band (5.2 cm)", {{-11, 19.81}, {11, 19.81}, {-11, -21}, {11, -21}}, 16,
         kNormaNTC2018, 2, 2, true},
        {"bar centre just outside the band", {{-11, 19.79}, {11, 19.79}, {-11, -21}, {11, -21}}, 16,
         kNormaNTC2018, 0, 2, false},
        {"no bars", {}, 16, kNormaNTC2018, 0, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<double> aree(c.barre.size(), area(c.diametro));
        const BarreBordi b = contaBarreBordi(rettangolo, c.barre, aree, 2.8, 8.0, c.norma);
        EXPECT_EQ(b.superiori, c.superiori);
        EXPECT_EQ(b.inferiori, c.inferiori);
        EXPECT_EQ(b.soddisfatta(), c.soddisfatta);
        // Upside down the two edges trade places.
        std::vector<PuntoSez> capovolte = c.barre;
        for (PuntoSez& p : capovolte) p.y = -p.y;
        const BarreBordi g = contaBarreBordi(rettangolo, capovolte, aree, 2.8, 8.0, c.norma);
        EXPECT_EQ(g.superiori, c.inferiori);
        EXPECT_EQ(g.inferiori, c.superiori);
    }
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

}  // namespace

#include <gtest/gtest.h>

#include "engine/CalcComm.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"

namespace {

class CalcCommTest : public ::testing::Test {
  protected:
    std::unique_ptr<CalcComm> costruisci() {
        return std::make_unique<CalcComm>(parametriCalcComm(job.lavoro()));
    }
    void diametri(std::initializer_list<double> d) {
        job.arma.numDiametri = static_cast<int>(d.size());
        std::copy(d.begin(), d.end(), job.arma.diametri.begin());
    }
    LavoroProva job;
};

// A rectangle gets the side tables of the design with their empty values and
// its first sides: vertex 0 is the bottom-left corner, so the bottom side is
// side 4 (vertex 3 -> 4) and the top one side 2 (vertex 1 -> 2).
TEST_F(CalcCommTest, RectangleHasSideTablesAndFirstSides) {
    job.combinazione(-1000.0, 0.0, 0.0);
    job.combinazione(-2000.0, 0.0, 0.0);
    auto c = costruisci();
    EXPECT_EQ(c->valComb.size(), 2u);
    ASSERT_EQ(c->tabLato.size(), 4u);
    EXPECT_EQ(c->tabLato[3].size(), 600u);
    EXPECT_EQ(c->tabLato[2][599], (PuntoSez{-1e6, 0.0}));
    EXPECT_EQ(c->estremiLato.size(), 5u);
    EXPECT_EQ(c->areaArmLato.size(), 4u);
    ASSERT_EQ(c->latoConFerri.size(), 4u);
    EXPECT_EQ(c->latoConFerri[0], 1);
    ASSERT_EQ(c->posFerriProg.size(), 4u);
    EXPECT_EQ(c->posLegature[0][29], (PuntoSez{1e100, 1e100}));
    EXPECT_EQ(c->posLegature[0][30], (PuntoSez{}));
    EXPECT_EQ(job.risultati.latoIniziale1, 4);
    EXPECT_EQ(job.risultati.latoIniziale2, 2);
    EXPECT_DOUBLE_EQ(c->nStrisceMin, 30.0);
    EXPECT_DOUBLE_EQ(c->tolleranza, 1e-6);
}

// A circle creates no design layout: one steel array, no first sides.
TEST_F(CalcCommTest, CircleHasNoDesignLayout) {
    job.cerchio(20.0);
    auto c = costruisci();
    EXPECT_TRUE(c->tabLato.empty());
    EXPECT_EQ(c->posFerriProg[0][0], (PuntoSez{kPosizioneVuota, kPosizioneVuota}));
    EXPECT_TRUE(c->estremiLato.empty());
    EXPECT_EQ(c->areaArmLato.size(), 35u);
    EXPECT_EQ(job.risultati.latoIniziale1, 0);
    EXPECT_EQ(job.risultati.latoIniziale2, 0);
    EXPECT_DOUBLE_EQ(job.risultati.lMin, 40.0);  // twice the radius
    EXPECT_DOUBLE_EQ(job.risultati.lMax, 40.0);
}

// Stirrup-holder diameters by element type.
TEST_F(CalcCommTest, StirrupHolderDiameters) {
    struct Caso {
        const char* nome;
        int elemCostr, norma, tipoAnalisi, normSism;
        std::initializer_list<double> disponibili;
        double reggi, attesoMin, attesoAdottato;
        bool messaggio;
    };
    const Caso casi[] = {
        {"column takes the first diameter of 12 mm", 0, kNormaNTC2008, 0, 0, {8, 10, 12}, 8, 12, 12, false},
        {"column without 12 mm: message and 12", 0, kNormaNTC2008, 0, 0, {8, 10}, 8, 12, 12, true},
        {"column holder above the first diameter is lowered to it",
         0,
         kNormaNTC2008,
         0,
         0,
         {12, 14, 16},
         14,
         12,
         12,
         false},
        {"seismic NTC beam raised to 14", 1, kNormaNTC2008, 1, 2, {12, 14, 16}, 12, 12, 14, false},
        {"beam without seismic analysis", 1, kNormaNTC2008, 0, 0, {12, 14, 16}, 12, 12, 12, false},
        {"beam with no holder diameter takes the first", 1, kNormaNTC2008, 0, 0, {10, 12}, 0, 10, 10, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        job.risponditore.boxes.clear();
        job.opzioni.elemCostr = k.elemCostr;
        job.opzioni.norma = k.norma;
        job.opzioni.tipoAnalisi = k.tipoAnalisi;
        job.opzioni.normSism = k.normSism;
        diametri(k.disponibili);
        job.arma.diamReggiStaffe = k.reggi;
        auto c = costruisci();
        // A holder diameter above the first available one is first lowered to it.
        EXPECT_DOUBLE_EQ(c->diamMinPilastri, k.attesoMin);
        EXPECT_DOUBLE_EQ(c->diamMinPilastriAdottato, k.attesoAdottato);
        EXPECT_EQ(job.risponditore.mostrata(20161), k.messaggio);
    }
}

// Least stirrup diameter: 8 mm for columns under the older seismic rules, 6 otherwise.
TEST_F(CalcCommTest, LeastStirrupDiameter) {
    struct Caso {
        int elemCostr, norma, tipoAnalisi, normSism, cir65;
        double atteso;
    };
    const Caso casi[] = {
        {0, kNormaDM96, 1, 0, 1, 8.0},     // column, D.M. 1996 with the circular 65
        {0, kNormaNTC2005, 0, 1, 0, 8.0},  // column, Ordinance rules
        {0, kNormaNTC2008, 1, 2, 0, 6.0},  // column, NTC 2008
        {1, kNormaDM96, 1, 0, 1, 6.0},     // beam
        {0, kNormaDM96, 0, 0, 1, 6.0},     // no seismic analysis
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.elemCostr << " " << k.norma << " " << k.normSism);
        job.opzioni.elemCostr = k.elemCostr;
        job.opzioni.norma = k.norma;
        job.opzioni.tipoAnalisi = k.tipoAnalisi;
        job.opzioni.normSism = k.normSism;
        job.opzioni.cir65 = static_cast<std::uint8_t>(k.cir65);
        EXPECT_DOUBLE_EQ(costruisci()->diamMinStaffe, k.atteso);
    }
}

// Seismic column sizes: NTC columns need 25 cm and no side ratio; the older rules 30 cm and 0.30.
TEST_F(CalcCommTest, SeismicColumnGeometry) {
    struct Caso {
        double b, h;
        int normSism;
        int dim, rapporto;
    };
    const Caso casi[] = {
        {24, 60, 2, 0, 1}, {25, 60, 2, 1, 1}, {25, 100, 7, 1, 1},  // ratio 0.25 not checked
        {29, 60, 1, 0, 1}, {30, 60, 1, 1, 1}, {30, 101, 1, 1, 0},  // 30 / 101 < 0.30
    };
    job.opzioni.elemCostr = 0;
    job.opzioni.tipoAnalisi = 1;
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.b << " x " << k.h << " rules " << k.normSism);
        job.rettangolo(k.b, k.h);
        job.opzioni.normSism = k.normSism;
        costruisci();
        EXPECT_DOUBLE_EQ(job.risultati.lMin, k.b);
        EXPECT_DOUBLE_EQ(job.risultati.lMax, k.h);
        EXPECT_EQ(job.risultati.esitoDimPilastro, k.dim);
        EXPECT_EQ(job.risultati.esitoRappLatiPilastro, k.rapporto);
    }
}

// Seismic beams: base at least 20 cm and base / height at least 0.25.
TEST_F(CalcCommTest, SeismicBeamGeometry) {
    job.opzioni.elemCostr = 1;
    job.opzioni.tipoAnalisi = 1;
    job.opzioni.normSism = 2;
    job.rettangolo(18.0, 80.0);
    costruisci();
    EXPECT_DOUBLE_EQ(job.risultati.baseTrave, 18.0);
    EXPECT_DOUBLE_EQ(job.risultati.altezzaTrave, 80.0);
    EXPECT_EQ(job.risultati.esitoBaseTrave, 0);
    EXPECT_EQ(job.risultati.esitoRappTrave, 0);
    job.rettangolo(20.0, 80.0);
    costruisci();
    EXPECT_EQ(job.risultati.esitoBaseTrave, 1);
    EXPECT_EQ(job.risultati.esitoRappTrave, 1);
}

// A hollow rectangle's bridge sides (14.1 cm) never count as the shortest side.
TEST_F(CalcCommTest, BridgeSidesAreNotSides) {
    job.rettangoloCavo(40.0, 60.0, 10.0);
    costruisci();
    EXPECT_DOUBLE_EQ(job.risultati.lMin, 20.0);  // the hole's width
    EXPECT_DOUBLE_EQ(job.risultati.lMax, 60.0);
}

// D.M. 1996 seismic beam with the circular 65: it becomes a column when |N| >
// 0.05 Ac Rck x 1.5 = 0.05 x 1500 x 300 x 1.5 = 33750 kg.
TEST_F(CalcCommTest, HeavilyCompressedBeamBecomesColumn) {
    job.materiale(kNormaDM96, 300.0, 2530, 3);
    job.opzioni.norma = kNormaDM96;
    job.opzioni.elemCostr = 1;
    job.opzioni.tipoAnalisi = 1;
    job.opzioni.normSism = 0;
    job.opzioni.cir65 = 1;
    job.combinazione(-33000.0, 0.0, 0.0);
    costruisci();
    EXPECT_EQ(job.risultati.trave, 1);
    job.combinazione(-34000.0, 0.0, 0.0);
    costruisci();
    EXPECT_EQ(job.risultati.trave, 0);
}

}  // namespace

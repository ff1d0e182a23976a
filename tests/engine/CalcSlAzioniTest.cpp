#include <gtest/gtest.h>

#include "engine/CalcSl.h"
#include "engine/RisulSez2.h"
#include "foundations/Normativa.h"
#include "tests/engine/LavoroProva.h"

namespace {

// 30 x 55 rectangle with four phi16 at (+-10, +-22.5): the lever depth for Mx is
// top fibre to lowest bar, hy = 27.5 + 22.5 = 50 cm; for My, hx = 15 + 10 = 25 cm.
class CalcSlAzioniTest : public ::testing::Test {
  protected:
    CalcSlAzioniTest() {
        job.rettangolo(30.0, 55.0);
        for (double x : {-10.0, 10.0})
            for (double y : {-22.5, 22.5}) job.ferro(x, y, 16.0);
    }
    std::unique_ptr<CalcSl> calcolo() {
        return job.calcoloSl();
    }
    LavoroProva job;
};

// Shift of the moment diagram, Mx0 = 100 000 and My0 = -30 000 kg cm with Ty = 1000 and
// Tx = 200 kg. NTC: a1 = 0.9 d (cot theta - cot alpha) / 2 (code 2; code 3 drops
// cot alpha), never negative; D.M. 1996 and NTC 2005: a1 = 0.9 d (1 - cot alpha), at
// least 0.2 d. Without stirrups the reinforcement counts as vertical (cot alpha = 0).
TEST_F(CalcSlAzioniTest, ShiftOfTheMomentDiagram) {
    const struct {
        const char* nome;
        int norma;
        std::uint8_t staffe;
        double inclinazione, cotTheta, mx0, a1x, a1y;
    } casi[] = {
        {"NTC 2018, cot theta 2.5: 0.9 x 50 x 2.5 / 2", kNormaNTC2018, 1, 45.0, 2.5, 100000, 56.25, 28.125},
        {"NTC 2008, vertical stirrups", kNormaNTC2008, 1, 90.0, 2.5, 100000, 56.25, 28.125},
        {"NTC 2008, stirrups at 45: (2.5 - 1) / 2", kNormaNTC2008, 1, 45.0, 2.5, 100000, 33.75, 16.875},
        {"NTC 2008, critical zone cot theta 1", kNormaNTC2008, 1, 90.0, 1.0, 100000, 22.5, 11.25},
        {"NTC 2008, cot alpha above cot theta: no shift", kNormaNTC2008, 1, 30.0, 1.0, 100000, 0.0, 0.0},
        {"D.M. 1996, vertical stirrups: 0.9 d", kNormaDM96, 1, 90.0, 2.5, 100000, 45.0, 22.5},
        {"D.M. 1996, stirrups at 45: at least 0.2 d", kNormaDM96, 1, 45.0, 2.5, 100000, 10.0, 5.0},
        {"D.M. 1996 without stirrups: as vertical", kNormaDM96, 0, 45.0, 2.5, 100000, 45.0, 22.5},
        {"NTC 2005, a null moment grows positive", kNormaNTC2005, 1, 90.0, 2.5, 0, 45.0, 22.5},
        {"D.M. 1996, a negative moment grows in size", kNormaDM96, 1, 90.0, 2.5, -100000, 45.0, 22.5},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.opzioni.norma = k.norma;
        job.arma.insStaffe = k.staffe;
        job.arma.inclinStaffe = k.inclinazione;
        auto c = calcolo();
        c->cotThetaMax = k.cotTheta;
        double mx = k.mx0, my = -30000.0, hx = 0.0, hy = 0.0;
        c->traslazioneMomenti(200.0, 1000.0, mx, my, hx, hy);
        EXPECT_DOUBLE_EQ(hy, 50.0);
        EXPECT_DOUBLE_EQ(hx, 25.0);
        const double segnoMx = k.mx0 < 0.0 ? -1.0 : 1.0;
        EXPECT_NEAR(mx, k.mx0 + segnoMx * 1000.0 * k.a1x, 1e-6);
        EXPECT_NEAR(my, -30000.0 - 200.0 * k.a1y, 1e-6);
    }
}

// Minimum eccentricity, eccMinX = 2 and eccMinY = 3 cm with N = -10 000 kg:
// Ex = 20 000 pairs with My, Ey = 30 000 with Mx.
TEST_F(CalcSlAzioniTest, MinimumEccentricityMoments) {
    const struct {
        const char* nome;
        double mx0, my0, tx, ty, mx, my;
    } casi[] = {
        {"axial force with Ty: Mx takes the sign of Ty", 0, 0, 0, 500, 30000, 20000},
        {"axial force with a negative Ty", 0, 0, 0, -500, -30000, 20000},
        {"axial force with Tx", 0, 0, 500, 0, 30000, 20000},
        {"axial force with a negative Tx: My takes its sign", 0, 0, -500, 0, 30000, -20000},
        {"axial force with both shears", 0, 0, 500, 500, 30000, 20000},
        {"small Mx, My below Ex", 0.5, 5000, 0, 0, 30000, 20000},
        {"small Mx, My beyond Ex stays", 0, -50000, 0, 0, 30000, -50000},
        {"Mx below Ey, small My", -10000, 0, 0, 0, -30000, 20000},
        {"Mx beyond Ey stays, My raised with its sign", 50000, -5000, 0, 0, 50000, -20000},
        {"both beyond", -40000, 25000, 0, 0, -40000, 25000},
    };
    auto c = calcolo();
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        double mx = k.mx0, my = k.my0;
        c->eccMinimaComb(2.0, 3.0, -10000.0, k.tx, k.ty, mx, my);
        EXPECT_DOUBLE_EQ(mx, k.mx);
        EXPECT_DOUBLE_EQ(my, k.my);
    }
}

// Who gets the minimum eccentricity: a beam not while the columns-only option is
// set (nor is its eccentricity recorded), a column yes, a tensile combination never
// (and it keeps no record).
TEST_F(CalcSlAzioniTest, MinimumEccentricityAppliesByElementAndSign) {
    const struct {
        const char* nome;
        int elemCostr;
        double n, mxAtteso;
        std::uint8_t registrato;
    } casi[] = {
        {"beam, columns only", 1, -100000.0, 50000.0, 0},
        {"column", 0, -100000.0, 200000.0, 1},
        {"tension", 0, 10000.0, 50000.0, 0},
    };
    job.opzioni.flagEccAgg = 1;
    job.opzioni.verifEcc = 1;
    job.opzioni.verifEccSoloPil = 1;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        job.opzioni.elemCostr = k.elemCostr;
        job.slu.numComb = 0;
        job.combinazione(k.n, 50000.0, 100000.0);
        job.risultati.dimensionaCombinazioni(1);
        job.risultati.mxiEccComb[0] = 0.0;
        auto c = calcolo();
        ASSERT_EQ(c->_verificheNew(0, 0), 1);
        EXPECT_DOUBLE_EQ(job.risultati.mxiSEcc, k.mxAtteso);
        EXPECT_EQ(job.risultati.mxiEccComb[0] != 0.0, k.registrato != 0);
    }
}

// The viewers' acting moments: the same rules, one value per combination, and the
// minimum eccentricities stored in the record (NTC 2018 without buckling lengths: 2 cm).
TEST_F(CalcSlAzioniTest, ViewersGetTheAdjustedMoments) {
    job.opzioni.elemCostr = 0;
    job.opzioni.flagEccAgg = 1;
    job.combinazione(-100000.0, 100000.0, 0.0);
    job.combinazione(5000.0, 100000.0, 0.0);
    auto c = calcolo();
    double mx[2], my[2], hXi = 0, hYi = 0, eccX = 0, eccY = 0;
    EXPECT_EQ(c->applicaEccMinima(mx, my, hXi, hYi, eccX, eccY), 2);
    EXPECT_DOUBLE_EQ(eccX, 2.0);
    EXPECT_DOUBLE_EQ(job.risultati.eccMinY, 2.0);
    EXPECT_DOUBLE_EQ(hYi, 55.0);
    EXPECT_DOUBLE_EQ(mx[0], 200000.0);
    EXPECT_DOUBLE_EQ(my[0], 200000.0);
    EXPECT_DOUBLE_EQ(mx[1], 100000.0);  // tension: unchanged
    EXPECT_DOUBLE_EQ(my[1], 0.0);
}

}  // namespace

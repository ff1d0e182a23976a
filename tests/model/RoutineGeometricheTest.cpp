#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/NumeriSezione.h"
#include "model/PuntiVicini.h"
#include "model/RetteSezione.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kEps = 1e-9;

TEST(RetteSezione, LineThroughTwoPointsAndDistance) {
    // hand calc: line through (0, 0) and (4, 3): a = -3, b = 4, c = 0; the point (4, 0) lies 12 / 5 away.
    const Retta r = rettaPerDuePunti({0, 0}, {4, 3});
    EXPECT_DOUBLE_EQ(r.a, -3.0);
    EXPECT_DOUBLE_EQ(r.b, 4.0);
    EXPECT_DOUBLE_EQ(r.c, 0.0);
    EXPECT_DOUBLE_EQ(distanzaPuntoRettaCoef({4, 0}, r), 2.4);
    const Retta nulla = rettaPerDuePunti({2, 2}, {2, 2});
    EXPECT_EQ(distanzaPuntoRettaCoef({0, 0}, nulla), -1.0);
}

TEST(RetteSezione, PerpendicularFootAndParallelLines) {
    // The perpendicular to y = x through (2, 0) meets it at (1, 1).
    const Retta diagonale = rettaPerDuePunti({0, 0}, {1, 1});
    const Retta normale = rettaPerPuntoDirezione(diagonale.a, diagonale.b, {2, 0});
    PuntoSez piede{-7, -7};
    ASSERT_EQ(incrocioRette(diagonale, normale, piede), 1);
    EXPECT_NEAR(piede.x, 1.0, kEps);
    EXPECT_NEAR(piede.y, 1.0, kEps);
    // Parallel lines leave the output as it was.
    const Retta parallela = rettaPerDuePunti({0, 1}, {1, 2});
    PuntoSez fermo{-7, -7};
    EXPECT_EQ(incrocioRette(diagonale, parallela, fermo), 0);
    EXPECT_EQ(fermo, (PuntoSez{-7, -7}));
}

TEST(RetteSezione, RotatedCoordinatesAndSegmentAngle) {
    // (1, 1) seen from (1, 0) in axes turned by 90 degrees: u = 1, v = 0.
    const PuntoSez uv = coordinateRuotate({1, 1}, {1, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(uv.x, 1.0, kEps);
    EXPECT_NEAR(uv.y, 0.0, kEps);
    EXPECT_DOUBLE_EQ(angoloSegmento({0, 0}, {-1, 0}), std::numbers::pi);
    EXPECT_DOUBLE_EQ(angoloSegmento({0, 0}, {0, -2}), -std::numbers::pi / 2);
}

TEST(RetteSezione, SegmentTooShortForAnAngleIsReported) {
    RisponditoreTest r;
    EXPECT_EQ(angoloSegmento({1, 1}, {1.00005, 1.0005}), 0.0);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].livello, 1);
    EXPECT_EQ(r.erroriInterni[0].testo,
              "Si e' cercato di calcolare l'arcotangente di DY/DX con DX=5e-05, DY=0.0005.");
    // Long enough in y alone: no report.
    r.erroriInterni.clear();
    EXPECT_NEAR(angoloSegmento({0, 0}, {0, 0.002}), std::numbers::pi / 2, kEps);
    EXPECT_TRUE(r.erroriInterni.empty());
}

TEST(PuntiVicini, SnapToPolygonSide) {
    const std::vector<PuntoSez> quadrato{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    struct Caso {
        PuntoSez punto;
        double tolleranza;
        PuntoSez atteso;
    } casi[] = {
        {{1, 5}, 1.0, {0, 5}},     // foot on side 0
        {{5, 9.5}, 1.0, {5, 10}},  // foot on side 1
        {{-1, 12}, 1.0, {0, 10}},  // beyond the ends: the corner
        {{5, 5}, 1.0, {5, 5}},     // 5 away, beyond 4 t + 0.01: unchanged
        {{5, 5}, 1.25, {5, 0}},    // within reach of every side: the last side within 0.01 wins
    };
    for (const Caso& c : casi) {
        PuntoSez p = c.punto;
        EXPECT_EQ(puntoPiuVicinoPoligono(quadrato, 4, c.tolleranza, p), 1);
        EXPECT_NEAR(p.x, c.atteso.x, kEps) << c.punto.x << "," << c.punto.y;
        EXPECT_NEAR(p.y, c.atteso.y, kEps) << c.punto.x << "," << c.punto.y;
    }
}

TEST(PuntiVicini, NearestPointOfAList) {
    const std::vector<PuntoSez> punti{{1, 0}, {0, 1}, {5, 5}};
    EXPECT_EQ(puntoPiuVicino({0, 0}, punti, 3, 2.0), 2);  // a tie: the later point
    EXPECT_EQ(puntoPiuVicino({5, 4}, punti, 3, 2.0), 3);
    EXPECT_EQ(puntoPiuVicino({0, 0}, punti, 3, 0.5), 0);    // all beyond the largest distance
    EXPECT_EQ(puntoPiuVicino({5, 5}, punti, 2, 100.0), 2);  // only the first two are looked at
}

TEST(NumeriSezione, SmallRoutines) {
    EXPECT_DOUBLE_EQ(arrotondaMultiploSup(12, 5), 15);
    EXPECT_DOUBLE_EQ(arrotondaMultiploSup(15, 5), 15);
    EXPECT_DOUBLE_EQ(arrotondaMultiploSup(0.2, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(arrotondaMultiploSup(0.3, 0.1), 0.3);  // 0.3 / 0.1 is 2.9999... in doubles
    EXPECT_DOUBLE_EQ(arrotondaMultiploSup(7, 0), 7);        // no step: unchanged, no division by zero
    EXPECT_EQ(ePari(3), 0);
    EXPECT_EQ(ePari(4), 1);
    EXPECT_EQ(ePari(0), 1);
    EXPECT_EQ(massimo3(2, 2, 1), 2);
    EXPECT_EQ(massimo3(1, 2, 3), 3);
    EXPECT_EQ(massimo3(3, 1, 2), 3);
    EXPECT_EQ(massimo3(1, 3, 2), 3);
}

TEST(NumeriSezione, AscendingSortKeepsEqualValuesAndPutsNaNLast) {
    std::vector<double> v{3, -1, std::nan(""), 2, -1, 0};
    ordinaCrescente(v.data(), static_cast<int>(v.size()));
    EXPECT_EQ(v[0], -1);
    EXPECT_EQ(v[1], -1);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 2);
    EXPECT_EQ(v[4], 3);
    EXPECT_TRUE(std::isnan(v[5]));
    // Only the first n are touched.
    std::vector<double> w{5, 4, 1};
    ordinaCrescente(w.data(), 2);
    EXPECT_EQ(w, (std::vector<double>{4, 5, 1}));
}

}  // namespace

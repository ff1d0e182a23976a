#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/LarghezzaSezione.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kEps = 1e-9;

int n(const std::vector<PuntoSez>& v) {
    return static_cast<int>(v.size());
}

// 30 x 60 rectangle centred on the origin, clockwise.
const std::vector<PuntoSez> kRettangolo{{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
// Tee: web 30, height 60, flange 55 x 10 at the top.
const std::vector<PuntoSez> kTee{{-15, -30}, {-15, 20}, {-27.5, 20}, {-27.5, 30}, {27.5, 30},
                                 {27.5, 20}, {15, 20},  {15, -30},   {-15, -30}};
// Hollow rectangle 30 x 60 with walls 5: bridge, inner contour counter-clockwise, bridge.
const std::vector<PuntoSez> kCavo{{-15, -30}, {-15, 30}, {15, 30},  {15, -30},  {-15, -30}, {-10, -25},
                                  {10, -25},  {10, 25},  {-10, 25}, {-10, -25}, {-15, -30}};

struct CasoLarghezza {
    const char* nome;
    const std::vector<PuntoSez>* contorno;
    double y;
    double b;
    double xG;
};

TEST(CalcB, WidthsOfRectangleTeeAndHollowRectangle) {
    const CasoLarghezza casi[] = {
        {"rectangle inside", &kRettangolo, 7.3, 30, 0},
        {"rectangle top edge (widened crossings)", &kRettangolo, 30, 30, 0},
        {"rectangle bottom edge", &kRettangolo, -30, 30, 0},
        {"rectangle above", &kRettangolo, 31, 0, 0},
        {"tee web", &kTee, 0, 30, 0},
        {"tee flange", &kTee, 25, 55, 0},
        {"tee top edge", &kTee, 30, 55, 0},
        // the underside of the flange: the horizontal edge belongs to the flange's chord
        {"tee under the flange", &kTee, 20, 55, 0},
        // hand calc: 30 - 20 through the hole, two walls of 5 centred on +-12.5
        {"hollow through the hole", &kCavo, 0, 10, 0},
        // the bridge (-15,-30)-(-10,-25) crossed twice at x = -12 adds nothing
        {"hollow through the bridge", &kCavo, -27, 30, 0},
        {"hollow at the inner bottom edge", &kCavo, -25, 30, 0},
    };
    for (const CasoLarghezza& c : casi) {
        const LarghezzaCorde r = calcB(n(*c.contorno), *c.contorno, c.y);
        EXPECT_NEAR(r.b, c.b, kEps) << c.nome;
        EXPECT_NEAR(r.xG, c.xG, kEps) << c.nome;
    }
}

TEST(CalcB, CentroidOfChords) {
    // L: 0 <= x <= 40 below y = 10, 0 <= x <= 10 above. Hand calc: at y = 5 one chord 0..40, centroid 20;
    // at y = 25 one chord 0..10, centroid 5; at y = 10 the horizontal edge belongs to the lower leg.
    const std::vector<PuntoSez> l{{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}, {0, 0}};
    const struct { double y, b, xG; } casi[] = {{5, 40, 20}, {25, 10, 5}, {10, 40, 20}};
    for (const auto& c : casi) {
        const LarghezzaCorde r = calcB(n(l), l, c.y);
        EXPECT_NEAR(r.b, c.b, kEps) << c.y;
        EXPECT_NEAR(r.xG, c.xG, kEps) << c.y;
    }
    // Two chords: the hollow rectangle shifted right by 15 through the hole: walls 0..5 and 25..30,
    // centroid (2.5 * 5 + 27.5 * 5) / 10 = 15.
    std::vector<PuntoSez> spostato = kCavo;
    for (PuntoSez& p : spostato) p.x += 15;
    const LarghezzaCorde r = calcB(n(spostato), spostato, 3);
    EXPECT_NEAR(r.b, 10, kEps);
    EXPECT_NEAR(r.xG, 15, kEps);
}

TEST(CalcB, VertexOnTheOrdinateCountsOnceWhereTheContourPassesOn) {
    // Regression: a vertex at the ordinate was taken once for each of its sides, so the rhombus
    // through its side vertices paired (-5, -5) and (5, 5) and got width 0.
    const std::vector<PuntoSez> rombo{{0, -10}, {-5, 0}, {0, 10}, {5, 0}, {0, -10}};
    EXPECT_NEAR(calcB(n(rombo), rombo, 0).b, 10, kEps);
    // Where the contour turns back (the apexes) the vertex counts twice: a chord of no width.
    EXPECT_NEAR(calcB(n(rombo), rombo, 10).b, 0, kEps);
    EXPECT_NEAR(calcB(n(rombo), rombo, -10).b, 0, kEps);
    // The closing vertex (point 0 = last point) passing on.
    const std::vector<PuntoSez> ruotato{{-5, 0}, {0, 10}, {5, 0}, {0, -10}, {-5, 0}};
    EXPECT_NEAR(calcB(n(ruotato), ruotato, 0).b, 10, kEps);
}

TEST(CalcB, PolygonalCircleAtTheOrdinateOfEachVertex) {
    // Regression: the generated circle (35 sides, radius 10) got width 0 at the ordinate of its
    // topmost vertex pair. Hand calc: the chord through vertex i and its mirror is 2 R |cos(theta_i)|.
    const double d = 2 * std::numbers::pi / 35;
    std::vector<PuntoSez> cerchio;
    for (int i = 0; i <= 35; ++i) {
        const double t = -d / 2 - std::numbers::pi / 2 - i * d;
        cerchio.push_back({10 * std::cos(t), 10 * std::sin(t)});
    }
    cerchio.back() = cerchio.front();
    for (int i = 0; i <= 16; ++i) {
        const double t = -d / 2 - std::numbers::pi / 2 - i * d;
        const LarghezzaCorde r = calcB(n(cerchio), cerchio, cerchio[i].y);
        EXPECT_NEAR(r.b, 2 * 10 * std::fabs(std::cos(t)), 1e-9) << "vertex " << i;
        EXPECT_NEAR(r.xG, 0, 1e-9) << "vertex " << i;
    }
    EXPECT_NEAR(calcB(n(cerchio), cerchio, 10).b, 0, kEps);  // the top vertex itself: a point
}

TEST(CalcB, MirrorInvariance) {
    // Mirrored about the y axis and listed backwards to stay clockwise: same width, centroid negated.
    const std::vector<PuntoSez> l{{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}, {0, 0}};
    std::vector<PuntoSez> specchio;
    for (auto it = l.rbegin(); it != l.rend(); ++it) specchio.push_back({-it->x, it->y});
    for (double y : {0.0, 5.0, 10.0, 20.0, 40.0}) {
        const LarghezzaCorde a = calcB(n(l), l, y);
        const LarghezzaCorde b = calcB(n(specchio), specchio, y);
        EXPECT_NEAR(a.b, b.b, kEps) << y;
        EXPECT_NEAR(a.xG, -b.xG, kEps) << y;
    }
}

TEST(CalcB, FiftyCrossingsAreReportedAndTheWidthStillCounts) {
    // A comb of 25 teeth 1 wide and 1 apart: 50 crossings at mid-height of the teeth.
    std::vector<PuntoSez> pettine{{0, 0}};
    for (int k = 0; k < 25; ++k) {
        pettine.push_back({2.0 * k, 10});
        pettine.push_back({2.0 * k + 1, 10});
        pettine.push_back({2.0 * k + 1, 1});
        pettine.push_back({2.0 * k + 2, 1});
    }
    pettine.back() = {49, 0};
    pettine.push_back({0, 0});
    RisponditoreTest r;
    const LarghezzaCorde larghezza = calcB(n(pettine), pettine, 5);
    EXPECT_NEAR(larghezza.b, 25, kEps);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].livello, 0);
    EXPECT_EQ(r.erroriInterni[0].testo, "Atan(0//0) commsez calcB()");
    r.erroriInterni.clear();
    const EstremiX e = calcBxMinMax(n(pettine), pettine, 5);
    EXPECT_NEAR(e.xMin, 0, kEps);
    EXPECT_NEAR(e.xMax, 49, kEps);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, "Atan(0//0) commsez calcBxMinMax()");
}

TEST(CalcBxMinMax, ExtremeAbscissae) {
    const EstremiX web = calcBxMinMax(n(kTee), kTee, 0);
    EXPECT_NEAR(web.xMin, -15, kEps);
    EXPECT_NEAR(web.xMax, 15, kEps);
    const EstremiX flangia = calcBxMinMax(n(kTee), kTee, 25);
    EXPECT_NEAR(flangia.xMin, -27.5, kEps);
    EXPECT_NEAR(flangia.xMax, 27.5, kEps);
    const EstremiX fuori = calcBxMinMax(n(kTee), kTee, 100);
    EXPECT_EQ(fuori.xMin, 0.0);
    EXPECT_EQ(fuori.xMax, 0.0);
}

TEST(CalcEstremiY, OutlineAndBars) {
    const std::vector<PuntoSez> ferri{{0, -26}, {3, 26}, {-3, 5}};
    const EstremiY e = calcEstremiY(n(kTee), kTee, ferri);
    EXPECT_EQ(e.yMin, -30);
    EXPECT_EQ(e.yMax, 30);
    EXPECT_EQ(e.yMinFerri, -26);
    EXPECT_EQ(e.yMaxFerri, 26);
    const EstremiY senza = calcEstremiY(n(kTee), kTee);
    EXPECT_EQ(senza.yMinFerri, 1e6);
    EXPECT_EQ(senza.yMaxFerri, -1e6);
}

}  // namespace

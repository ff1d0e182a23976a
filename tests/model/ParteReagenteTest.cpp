#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/ParteReagente.h"

namespace {

constexpr double kEps = 1e-7;

int n(const std::vector<PuntoSez>& v) {
    return static_cast<int>(v.size());
}

void attendi(const CaratReagente& r, const CaratReagente& atteso) {
    EXPECT_NEAR(r.area, atteso.area, kEps);
    EXPECT_NEAR(r.Sx, atteso.Sx, kEps);
    EXPECT_NEAR(r.Sy, atteso.Sy, kEps);
    EXPECT_NEAR(r.Jx, atteso.Jx, kEps);
    EXPECT_NEAR(r.Jy, atteso.Jy, kEps);
    EXPECT_NEAR(r.Jxy, atteso.Jxy, kEps);
}

// 20 x 40 rectangle with a corner at the origin, clockwise.
const std::vector<PuntoSez> kRett20x40{{0, 0}, {0, 40}, {20, 40}, {20, 0}, {0, 0}};

TEST(CalcCaratReagente, RectangleCutByAHorizontalPlane) {
    // s = y - 10: hand calc: 20 x 30 above y = 10, A = 600, int y dA = 600 * 25 = 15000,
    // int x dA = 600 * 10 = 6000, int y^2 dA = 20 (40^3 - 10^3) / 3 = 420000,
    // int x^2 dA = 30 * 20^3 / 3 = 80000, int xy dA = (20^2 / 2)(40^2 - 10^2) / 2 = 150000.
    std::vector<PuntoSez> poligono;
    std::vector<PuntoSez> incroci;
    const CaratReagente r =
        calcCaratReagente(2, 0, 1, -10, n(kRett20x40), kRett20x40, {}, {}, 15, poligono, incroci);
    attendi(r, {600, 15000, 6000, 420000, 80000, 150000});
    ASSERT_EQ(poligono.size(), 5u);  // 4 sides and the closing repeat
    EXPECT_EQ(poligono.front(), poligono.back());
    ASSERT_EQ(incroci.size(), 2u);
    EXPECT_NEAR(incroci[0].x, 0, kEps);
    EXPECT_NEAR(incroci[0].y, 10, kEps);
    EXPECT_NEAR(incroci[1].x, 20, kEps);
    EXPECT_NEAR(incroci[1].y, 10, kEps);

    // Mode 1: the whole rectangle, A = 800, with the same clipping returned.
    std::vector<PuntoSez> poligono1;
    std::vector<PuntoSez> incroci1;
    const CaratReagente intera =
        calcCaratReagente(1, 0, 1, -10, n(kRett20x40), kRett20x40, {}, {}, 15, poligono1, incroci1);
    EXPECT_NEAR(intera.area, 800, kEps);
    EXPECT_NEAR(intera.Sx, 16000, kEps);
    EXPECT_EQ(poligono1, poligono);
    EXPECT_EQ(incroci1, incroci);
}

// 30 x 60 rectangle with a corner at the origin and four bars of 2 cm2 at 4 cm from the faces.
const std::vector<PuntoSez> kRett30x60{{0, 0}, {0, 60}, {30, 60}, {30, 0}, {0, 0}};
const std::vector<PuntoSez> kFerri{{4, 4}, {26, 4}, {4, 56}, {26, 56}};
const std::vector<double> kAree{2, 2, 2, 2};

TEST(CalcCaratReagente, RectangleCutByAnInclinedPlaneWithHomogenisedBars) {
    // s = x + 2 y - 90: zero line from (0, 45) to (30, 30). Hand calc, the compressed part is the
    // rectangle [0,30] x [45,60] plus the triangle (0,45) (30,45) (30,30):
    //   rectangle: A 450, int y 23625, int x 6750, int y2 30 (60^3 - 45^3) / 3 = 1248750,
    //              int x2 15 * 30^3 / 3 = 135000, int xy (30^2 / 2)(60^2 - 45^2) / 2 = 354375;
    //   triangle:  A 225, centroid (20, 40): int y 9000, int x 4500,
    //              int y2 = A/6 (sum yi^2 + sum yi yj) = 37.5 * 9675 = 362812.5,
    //              int x2 = 37.5 * 2700 = 101250, int xy = A/12 (sum xi sum yi + sum xi yi) = 18.75 * 9450 =
    //              177187.5.
    // Bars, n = 15: each 30 cm2; sum y 120, sum x 60, sum y2 6304, sum x2 1384, sum xy 1800 (times 30):
    //   A 120, int y 3600, int x 1800, int y2 189120, int x2 41520, int xy 54000.
    std::vector<PuntoSez> poligono;
    std::vector<PuntoSez> incroci;
    const CaratReagente r =
        calcCaratReagente(2, 1, 2, -90, n(kRett30x60), kRett30x60, kFerri, kAree, 15, poligono, incroci);
    attendi(r, {795, 36225, 13050, 1800682.5, 277770, 585562.5});
    ASSERT_EQ(incroci.size(), 2u);
    EXPECT_NEAR(incroci[0].y, 45, kEps);
    EXPECT_NEAR(incroci[1].y, 30, kEps);
    EXPECT_EQ(poligono.size(), 5u);
}

TEST(CalcCaratReagente, PlaneNegativeEverywhereLeavesTheBars) {
    std::vector<PuntoSez> poligono;
    std::vector<PuntoSez> incroci;
    const CaratReagente r =
        calcCaratReagente(2, 0, 1, -100, n(kRett30x60), kRett30x60, kFerri, kAree, 15, poligono, incroci);
    attendi(r, {120, 3600, 1800, 189120, 41520, 54000});
    EXPECT_TRUE(incroci.empty());
    EXPECT_EQ(poligono.size(), 1u);
}

TEST(CalcCaratReagente, HollowSectionIntegratesToOuterLessHole) {
    // hand calc: 30 x 60 less 20 x 50 = 800; centred on the origin, so int y = int x = 0;
    // int y2 = 30 * 60^3 / 12 - 20 * 50^3 / 12 = 540000 - 208333.33.
    const std::vector<PuntoSez> cavo{{-15, -30}, {-15, 30}, {15, 30},  {15, -30},  {-15, -30}, {-10, -25},
                                     {10, -25},  {10, 25},  {-10, 25}, {-10, -25}, {-15, -30}};
    std::vector<PuntoSez> poligono;
    std::vector<PuntoSez> incroci;
    const CaratReagente r = calcCaratReagente(1, 0, 1, 100, n(cavo), cavo, {}, {}, 15, poligono, incroci);
    attendi(r, {800, 0, 0, 540000 - 20.0 * 125000 / 12, 135000 - 50.0 * 8000 / 12, 0});
    // Cut at y = 0 in mode 2: the upper half of the ring, 400 cm2.
    const CaratReagente meta = calcCaratReagente(2, 0, 1, 0, n(cavo), cavo, {}, {}, 15, poligono, incroci);
    EXPECT_NEAR(meta.area, 400, kEps);
}

PuntoSez ruota(PuntoSez p, double t) {
    return {p.x * std::cos(t) - p.y * std::sin(t), p.x * std::sin(t) + p.y * std::cos(t)};
}

TEST(CalcCaratReagente, RotationAndMirrorInvariance) {
    std::vector<PuntoSez> poligono;
    std::vector<PuntoSez> incroci;
    const CaratReagente base =
        calcCaratReagente(2, 1, 2, -90, n(kRett30x60), kRett30x60, kFerri, kAree, 15, poligono, incroci);
    for (double t : {0.4, 1.3, -2.2}) {
        // Turn the section, the bars and the plane together: s'(p') = s(R^-1 p').
        std::vector<PuntoSez> contorno;
        for (const PuntoSez& p : kRett30x60) contorno.push_back(ruota(p, t));
        std::vector<PuntoSez> ferri;
        for (const PuntoSez& p : kFerri) ferri.push_back(ruota(p, t));
        const double a = 1 * std::cos(t) - 2 * std::sin(t);
        const double b = 1 * std::sin(t) + 2 * std::cos(t);
        const CaratReagente r =
            calcCaratReagente(2, a, b, -90, n(contorno), contorno, ferri, kAree, 15, poligono, incroci);
        EXPECT_NEAR(r.area, base.area, kEps) << t;
        // The first moments turn as a vector.
        const PuntoSez s = ruota({base.Sy, base.Sx}, t);
        EXPECT_NEAR(r.Sy, s.x, 1e-6) << t;
        EXPECT_NEAR(r.Sx, s.y, 1e-6) << t;
        // The polar moment is invariant.
        EXPECT_NEAR(r.Jx + r.Jy, base.Jx + base.Jy, 1e-5) << t;
    }
    // Mirror about the y axis, listed backwards to stay clockwise; the plane mirrored too.
    std::vector<PuntoSez> specchio;
    for (auto it = kRett30x60.rbegin(); it != kRett30x60.rend(); ++it) specchio.push_back({-it->x, it->y});
    std::vector<PuntoSez> ferri;
    for (const PuntoSez& p : kFerri) ferri.push_back({-p.x, p.y});
    const CaratReagente m =
        calcCaratReagente(2, -1, 2, -90, n(specchio), specchio, ferri, kAree, 15, poligono, incroci);
    attendi(m, {base.area, base.Sx, -base.Sy, base.Jx, base.Jy, -base.Jxy});
}

}  // namespace

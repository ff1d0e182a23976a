#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/RoutinePunti.h"

namespace {

TEST(RoutinePunti, MinimoVettore) {
    const double v[] = {3, 1, 1};
    EXPECT_EQ(minimoVettore(v, 3), 1.0);
    EXPECT_EQ(minimoVettore(v, 0), 3.0);
    const double w[] = {-2, 5, -7.5, 0};
    EXPECT_EQ(minimoVettore(w, 4), -7.5);
}

TEST(RoutinePunti, AreaPoligonoIgnoresTheDirection) {
    // 30 x 60 rectangle: 1800 cm2 either way round.
    const PuntoSez orario[] = {{0, 0}, {0, 60}, {30, 60}, {30, 0}, {0, 0}};
    const PuntoSez antiorario[] = {{0, 0}, {30, 0}, {30, 60}, {0, 60}, {0, 0}};
    EXPECT_DOUBLE_EQ(areaPoligono(5, orario), 1800.0);
    EXPECT_DOUBLE_EQ(areaPoligono(5, antiorario), 1800.0);
}

TEST(RoutinePunti, PolylineLengthOverTheFirstPoints) {
    // Closed 30 x 40 rectangle: 140 cm; the first three points only: 30 + 40;
    // a 3-4-5 diagonal counts as 5.
    const PuntoSez rettangolo[] = {{0, 0}, {30, 0}, {30, 40}, {0, 40}, {0, 0}};
    EXPECT_DOUBLE_EQ(perimetroPoligono(5, rettangolo), 140.0);
    EXPECT_DOUBLE_EQ(perimetroPoligono(3, rettangolo), 70.0);
    const PuntoSez diagonale[] = {{1, 1}, {4, 5}};
    EXPECT_DOUBLE_EQ(perimetroPoligono(2, diagonale), 5.0);
    EXPECT_DOUBLE_EQ(perimetroPoligono(1, diagonale), 0.0);
}

TEST(RoutinePunti, CoordinatesInTurnedAxes) {
    const PuntoSez p[] = {{1, 0}, {3, 4}};
    PuntoSez r[2];
    coordinateRuotateVettore(1, p, 0, 0, std::numbers::pi / 2, r);
    EXPECT_NEAR(r[0].x, 0.0, 1e-12);
    EXPECT_NEAR(r[0].y, -1.0, 1e-12);
    // Origin (1, 0), 90 degrees: (3, 4) -> dx 2, dy 4 -> (4, -2).
    coordinateRuotateVettore(2, p, 1, 0, std::numbers::pi / 2, r);
    EXPECT_NEAR(r[1].x, 4.0, 1e-12);
    EXPECT_NEAR(r[1].y, -2.0, 1e-12);
    // Lengths are kept for any angle.
    coordinateRuotateVettore(2, p, 0.5, -0.25, 0.7, r);
    EXPECT_NEAR(std::hypot(r[1].x - r[0].x, r[1].y - r[0].y), std::hypot(2.0, 4.0), 1e-12);
    coordinateRuotateVettore(2, p, 0, 0, 0, r);
    EXPECT_EQ(r[1], p[1]);
}

// Every point turned (a pair of doubles at a time) is the scalar form's
// products and sum in its order, to the bit: the layout of an outline
// depends on those bits.
TEST(RoutinePunti, PointsTurnedAreTheScalarFormToTheBit) {
    const PuntoSez p[] = {{1, 0}, {3, 4}, {-0.0, 2.5}, {1e-3, -7}, {-12.25, 0.1}, {30, -30}, {0.3, 0.7}};
    const double x0 = 0.5, y0 = -0.25;
    for (const double angolo : {0.7, -2.1, std::numbers::pi / 2, 1e-9}) {
        SCOPED_TRACE(angolo);
        const double c = std::cos(angolo), s = std::sin(angolo);
        for (int n = 0; n <= 7; ++n) {
            SCOPED_TRACE(n);
            PuntoSez r[8];
            r[n] = {99.0, 99.0};
            coordinateRuotateVettore(n, p, x0, y0, c, s, r);
            for (int i = 0; i < n; ++i) {
                const double dx = p[i].x - x0, dy = p[i].y - y0;
                const double xc = dx * c, ys = dy * s, xs = -dx * s, yc = dy * c;
                const double x = xc + ys, y = xs + yc;
                EXPECT_EQ(std::memcmp(&r[i].x, &x, sizeof x), 0) << r[i].x << " != " << x;
                EXPECT_EQ(std::memcmp(&r[i].y, &y, sizeof y), 0) << r[i].y << " != " << y;
            }
            // Nothing beyond the last point is written.
            EXPECT_EQ(r[n].x, 99.0);
        }
    }
}

}  // namespace

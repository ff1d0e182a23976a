#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/GeometriaContorno.h"

namespace {

constexpr double kTol = 1e-6;

// Clockwise rectangle (x right, y up) with the first vertex repeated.
std::vector<PuntoSez> rettangolo(double x0, double y0, double b, double h) {
    return {{x0, y0}, {x0, y0 + h}, {x0 + b, y0 + h}, {x0 + b, y0}, {x0, y0}};
}

InerzieSez proprieta(const std::vector<PuntoSez>& v) {
    return calcInerzie(v.data(), static_cast<int>(v.size()));
}

TEST(GeometriaContornoTest, Rettangolo30x60) {
    // hand calc: 30 x 60 centred, A = 1800 cm2, Ix = b h^3 / 12 = 30 * 60^3 / 12 = 540000 cm4,
    // Iy = h b^3 / 12 = 60 * 30^3 / 12 = 135000 cm4, Ixy = 0, alpha = 0
    const InerzieSez p = proprieta(rettangolo(-15, -30, 30, 60));
    EXPECT_NEAR(p.area, 1800.0, kTol);
    EXPECT_NEAR(p.xG, 0.0, kTol);
    EXPECT_NEAR(p.yG, 0.0, kTol);
    EXPECT_NEAR(p.Ix, 540000.0, kTol);
    EXPECT_NEAR(p.Iy, 135000.0, kTol);
    EXPECT_NEAR(p.Ixy, 0.0, kTol);
    EXPECT_NEAR(p.alfa, 0.0, kTol);
    EXPECT_NEAR(p.Ixi, 540000.0, kTol);
    EXPECT_NEAR(p.Ieta, 135000.0, kTol);
}

TEST(GeometriaContornoTest, RettangoloSpostatoStesseInerzieBaricentriche) {
    // The same rectangle with its corner at (100, 50): centroid (115, 80), same centroidal moments.
    const InerzieSez p = proprieta(rettangolo(100, 50, 30, 60));
    EXPECT_NEAR(p.area, 1800.0, kTol);
    EXPECT_NEAR(p.xG, 115.0, kTol);
    EXPECT_NEAR(p.yG, 80.0, kTol);
    EXPECT_NEAR(p.Ix, 540000.0, 1e-4);
    EXPECT_NEAR(p.Iy, 135000.0, 1e-4);
    EXPECT_NEAR(p.Ixy, 0.0, 1e-4);
}

TEST(GeometriaContornoTest, SezioneAL) {
    // Equal-leg L 40 x 40, legs 10 thick: vertical leg 10 x 40 (A1 = 400, centroid (5, 20)),
    // horizontal leg 30 x 10 (A2 = 300, centroid (25, 5)).
    const std::vector<PuntoSez> v = {{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}, {0, 0}};
    const InerzieSez p = proprieta(v);
    // hand calc: A = 700; xG = yG = (400 * 5 + 300 * 25) / 700 = 95 / 7
    const double g = 95.0 / 7.0;
    // hand calc, parallel axes: Ix = 10*40^3/12 + 400 (20 - g)^2 + 30*10^3/12 + 300 (5 - g)^2
    const double ix =
        10 * 64000.0 / 12 + 400 * (20 - g) * (20 - g) + 30 * 1000.0 / 12 + 300 * (5 - g) * (5 - g);
    // Ixy = 400 (5 - g)(20 - g) + 300 (25 - g)(5 - g)
    const double ixy = 400 * (5 - g) * (20 - g) + 300 * (25 - g) * (5 - g);
    EXPECT_NEAR(p.area, 700.0, kTol);
    EXPECT_NEAR(p.xG, g, kTol);
    EXPECT_NEAR(p.yG, g, kTol);
    EXPECT_NEAR(p.Ix, ix, 1e-4);    // 94404.76
    EXPECT_NEAR(p.Iy, ix, 1e-4);    // symmetric about the bisector
    EXPECT_NEAR(p.Ixy, ixy, 1e-4);  // -51428.57
    // Ix = Iy: principal axes on the bisectors, alpha = atan2(-2 Ixy, 0) / 2 = pi/4,
    // Ixi = Ix - Ixy = 145833.33, Ieta = Ix + Ixy = 42976.19
    EXPECT_NEAR(p.alfa, std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(p.Ixi, ix - ixy, 1e-4);
    EXPECT_NEAR(p.Ieta, ix + ixy, 1e-4);
}

TEST(GeometriaContornoTest, RettangoloCavoConLatoPonte) {
    // Outer 40 x 60 clockwise, inner 20 x 40 counter-clockwise, joined by a bridge side.
    const std::vector<PuntoSez> v = {{-20, -30}, {-20, 30}, {20, 30},  {20, -30},  {-20, -30}, {-10, -20},
                                     {10, -20},  {10, 20},  {-10, 20}, {-10, -20}, {-20, -30}};
    const InerzieSez p = proprieta(v);
    // hand calc: A = 40*60 - 20*40 = 1600; Ix = 40*60^3/12 - 20*40^3/12 = 720000 - 106666.67;
    // Iy = 60*40^3/12 - 40*20^3/12 = 320000 - 26666.67
    EXPECT_NEAR(p.area, 1600.0, kTol);
    EXPECT_NEAR(p.xG, 0.0, kTol);
    EXPECT_NEAR(p.yG, 0.0, kTol);
    EXPECT_NEAR(p.Ix, 720000.0 - 320000.0 / 3.0, 1e-4);
    EXPECT_NEAR(p.Iy, 320000.0 - 80000.0 / 3.0, 1e-4);
    EXPECT_NEAR(p.Ixy, 0.0, 1e-6);
}

TEST(GeometriaContornoTest, QuadratoSenzaDirezionePrincipale) {
    // 30 x 30: Ix - Iy and Ixy below 1e-4, so alpha = 0 (30^4 / 12 = 67500 on both axes).
    const InerzieSez p = proprieta(rettangolo(-15, -15, 30, 30));
    EXPECT_EQ(p.alfa, 0.0);
    EXPECT_NEAR(p.Ixi, 67500.0, kTol);
    EXPECT_NEAR(p.Ieta, 67500.0, kTol);
}

TEST(GeometriaContornoTest, RotazioneLasciaInvariatiIMomentiPrincipali) {
    const std::vector<PuntoSez> base = rettangolo(-15, -30, 30, 60);
    for (double gradi : {30.0, 75.0, -120.0}) {
        std::vector<PuntoSez> v;
        for (const PuntoSez& q : base) {
            PuntoSez r;
            ruotaTraslaPunto(q.x, q.y, 7.0, -4.0, gradi * std::numbers::pi / 180.0, r.x, r.y);
            v.push_back(r);
        }
        const InerzieSez p = proprieta(v);
        EXPECT_NEAR(p.area, 1800.0, 1e-6) << gradi;
        EXPECT_NEAR(p.xG, 7.0, 1e-9) << gradi;
        EXPECT_NEAR(p.yG, -4.0, 1e-9) << gradi;
        EXPECT_NEAR(std::max(p.Ixi, p.Ieta), 540000.0, 1e-4) << gradi;
        EXPECT_NEAR(std::min(p.Ixi, p.Ieta), 135000.0, 1e-4) << gradi;
    }
}

TEST(GeometriaContornoTest, AreaNullaSenzaBaricentro) {
    double area = 9, xG = 9, yG = 9;
    const PuntoSez linea[] = {{1, 1}, {5, 5}, {1, 1}};
    EXPECT_EQ(calcAreaBaricentro(linea, 3, area, xG, yG), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(xG, 0.0);
    EXPECT_EQ(yG, 0.0);
    EXPECT_EQ(calcAreaBaricentro(linea, 0, area, xG, yG), 0);
}

TEST(GeometriaContornoTest, VersoAntiorarioDaAreaNegativa) {
    std::vector<PuntoSez> v = rettangolo(0, 0, 30, 60);
    std::reverse(v.begin(), v.end());
    double area = 0, xG = 0, yG = 0;
    EXPECT_EQ(calcAreaBaricentro(v.data(), static_cast<int>(v.size()), area, xG, yG), 1);
    EXPECT_NEAR(area, -1800.0, kTol);
    EXPECT_NEAR(xG, 15.0, kTol);  // the centroid does not depend on the direction
    EXPECT_NEAR(yG, 30.0, kTol);
}

TEST(GeometriaContornoTest, Rotazioni) {
    double x = 0, y = 0;
    // counter-clockwise by 90 degrees then moved by (1, 2): (1, 0) -> (0, 1) -> (1, 3)
    ruotaTraslaPunto(1, 0, 1, 2, std::numbers::pi / 2, x, y);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 3.0, 1e-12);
    // clockwise by 90 degrees about (1, 1): (2, 1) -> (1, 0)
    ruotaPunto(2, 1, 1, 1, std::numbers::pi / 2, x, y);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    // by a negative angle, counter-clockwise: (1, 0) -> (0, 1)
    ruotaPunto(1, 0, 0, 0, -std::numbers::pi / 2, x, y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
}

TEST(GeometriaContornoTest, IncrocioLinee) {
    double x = 77, y = 77;
    // hand calc: y = x meets x + y = 2 at (1, 1); either order of the lines
    ASSERT_EQ(incrocioLinee(0, 0, 1, 1, 0, 2, 2, 0, x, y), 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    ASSERT_EQ(incrocioLinee(0, 2, 2, 0, 0, 0, 1, 1, x, y), 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    // crossing beyond both segments: lines, not segments
    ASSERT_EQ(incrocioLinee(0, 0, 1, 0, 5, 1, 5, 2, x, y), 1);
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    x = y = 77;
    EXPECT_EQ(incrocioLinee(0, 0, 1, 0, 0, 1, 1, 1, x, y), 0);  // parallel
    EXPECT_EQ(x, 77);
    EXPECT_EQ(y, 77);
}

TEST(GeometriaContornoTest, IncrocioRettaCoefSegmento) {
    struct Caso {
        const char* nome;
        double x1, y1, x2, y2;
        int atteso;
        double x, y;
    };
    // The line y = 5: a = 0, b = 1, c = -5.
    const Caso casi[] = {
        {"crossing on the segment", 0, 0, 0, 10, 1, 0, 5},
        {"crossing off the segment", 0, 6, 0, 10, 0, 0, 5},
        {"horizontal segment", 0, 0, 10, 0, 0, kXNessunIncrocio, 77},
        {"at the end within 1e-4", 0, 5.00005, 0, 10, 1, 0, 5},
    };
    for (const Caso& c : casi) {
        double x = 77, y = 77;
        EXPECT_EQ(incrocioRettaCoefSegmento(0, 1, -5, c.x1, c.y1, c.x2, c.y2, x, y), c.atteso) << c.nome;
        EXPECT_NEAR(x, c.x, 1e-12) << c.nome;
        EXPECT_NEAR(y, c.y, 1e-12) << c.nome;
    }
}

TEST(GeometriaContornoTest, MassimiEMinimi) {
    EXPECT_EQ(massimo(2, -3), 2);
    EXPECT_EQ(minimo(2, -3), -3);
    EXPECT_EQ(minimo3(4, 1, 2), 1);
    EXPECT_EQ(minimo4(4, 3, 2, -1), -1);
    const double v[] = {3, 9, -2, 9, 4};
    EXPECT_EQ(massimoVettore(v, 5), 9);
    EXPECT_EQ(massimoVettore(v, 1), 3);
}

}  // namespace

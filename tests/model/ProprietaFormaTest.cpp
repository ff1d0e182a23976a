#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/ServiziProva.h"
#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/GeometriaContorno.h"
#include "tests/support/TestEnv.h"

namespace {

using std::numbers::pi;

constexpr double kTol = 1e-6;

class ProprietaFormaTest : public ::testing::Test {
protected:
    TestCartella cartella;
    RisponditoreTest risponditore;
    ServiziProva frame;
    FormaSez f{&frame, "", "sez"};

    void impostaL() {
        // Angle: vertical leg 10 wide and 40 high, horizontal leg 30 long and 10 thick.
        f.tipoForma = TipoForma::SezL;
        f.base = 10;
        f.altezza = 40;
        f.baseInf = 30;
        f.spessore2 = 10;
        generaSezL(f);
    }
};

// hand calc: 30x60 rectangle, A = 1800 cm2, Ix = b h^3 / 12 = 30 * 60^3 / 12 = 540000 cm4,
// Iy = 60 * 30^3 / 12 = 135000 cm4; radii of gyration sqrt(540000 / 1800) = sqrt(300)
// and sqrt(135000 / 1800) = sqrt(75).
TEST_F(ProprietaFormaTest, Rectangle30x60) {
    f.calcCaratteristiche();
    EXPECT_NEAR(f.area, 1800.0, kTol);
    EXPECT_NEAR(f.xG, 0.0, kTol);
    EXPECT_NEAR(f.yG, 0.0, kTol);
    EXPECT_NEAR(f.alfaPrinc, 0.0, kTol);
    EXPECT_NEAR(f.Ixi, 540000.0, kTol);
    EXPECT_NEAR(f.Ieta, 135000.0, kTol);
    const PuntoSez q[4] = {{-1.5 * std::sqrt(75.0), 0},
                           {1.5 * std::sqrt(75.0), 0},
                           {0, -1.5 * std::sqrt(300.0)},
                           {0, 1.5 * std::sqrt(300.0)}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(f.estremiAssi[k].x, q[k].x, kTol) << k;
        EXPECT_NEAR(f.estremiAssi[k].y, q[k].y, kTol) << k;
    }
    // Ellipse: semi-axis sqrt(75) along xi, sqrt(300) along eta; 37 points
    // from t = 0 to 2 pi and a copy of the first.
    EXPECT_NEAR(f.ellisse[0].x, std::sqrt(75.0), kTol);
    EXPECT_NEAR(f.ellisse[0].y, 0.0, kTol);
    EXPECT_NEAR(f.ellisse[9].x, 0.0, kTol);
    EXPECT_NEAR(f.ellisse[9].y, std::sqrt(300.0), kTol);
    EXPECT_NEAR(f.ellisse[36].x, f.ellisse[0].x, kTol);
    EXPECT_NEAR(f.ellisse[36].y, f.ellisse[0].y, kTol);
    EXPECT_EQ(f.ellisse[37], f.ellisse[0]);
    for (const PuntoSez& p : f.ellisse) {
        const double u = p.x / std::sqrt(75.0);
        const double v = p.y / std::sqrt(300.0);
        EXPECT_NEAR(u * u + v * v, 1.0, kTol);
    }
    EXPECT_DOUBLE_EQ(f.calcArea(), 1800.0);
    EXPECT_NEAR(f.calcPerimetro(), 180.0, kTol);
}

// hand calc: Ix - Iy = 0 and Ixy = 0 for a square, so the principal angle is 0.
TEST_F(ProprietaFormaTest, SquareTypedAsGenericOutlineHasAngleZero) {
    f.tipoForma = TipoForma::Generica;
    f.numVertici = 5;
    const PuntoSez q[] = {{0, 0}, {0, 30}, {30, 30}, {30, 0}, {0, 0}};
    std::copy(std::begin(q), std::end(q), f.vertici.begin());
    f.calcCaratteristiche();
    EXPECT_EQ(f.alfaPrinc, 0.0);
    EXPECT_NEAR(f.xG, 15.0, kTol);
    EXPECT_NEAR(f.yG, 15.0, kTol);
    EXPECT_NEAR(f.Ixi, 30.0 * 27000.0 / 12.0, kTol);  // b h^3 / 12 = 67500
    EXPECT_NEAR(f.Ieta, 67500.0, kTol);
}

// hand calc: tee bw 30, H 60, flange 55 x 10. Web 30 x 50 (A 1500, centre 25 cm
// above the bottom), flange 55 x 10 (A 550, centre 55): A = 2050,
// y from the bottom = (1500 * 25 + 550 * 55) / 2050 = 33.04878;
// Ix = 30 * 50^3 / 12 + 1500 (25 - y)^2 + 55 * 10^3 / 12 + 550 (55 - y)^2,
// Iy = 50 * 30^3 / 12 + 10 * 55^3 / 12.
TEST_F(ProprietaFormaTest, Tee) {
    f.tipoForma = TipoForma::SezT;
    f.base = 30;
    f.altezza = 60;
    f.spessore = 10;
    f.baseSup = 55;
    generaSezT(f);
    f.calcCaratteristiche();
    const double y = (1500.0 * 25.0 + 550.0 * 55.0) / 2050.0;
    const double ix = 30.0 * 125000.0 / 12.0 + 1500.0 * (25.0 - y) * (25.0 - y) + 55.0 * 1000.0 / 12.0 +
                      550.0 * (55.0 - y) * (55.0 - y);
    const double iy = 50.0 * 27000.0 / 12.0 + 10.0 * 55.0 * 55.0 * 55.0 / 12.0;
    EXPECT_NEAR(f.area, 2050.0, kTol);
    EXPECT_NEAR(f.xG, 0.0, kTol);
    EXPECT_NEAR(f.yG, y - 30.0, kTol);
    EXPECT_NEAR(f.alfaPrinc, 0.0, kTol);
    EXPECT_NEAR(f.Ixi, ix, kTol);
    EXPECT_NEAR(f.Ieta, iy, kTol);
}

// hand calc: 30 x 60 with walls 10 (horizontal) and 5 (vertical): the hole is
// 20 x 40. A = 1800 - 800 = 1000; Ix = 540000 - 20 * 40^3 / 12 = 433333.33;
// Iy = 135000 - 40 * 20^3 / 12 = 108333.33; perimeter 180 + 120 = 300.
TEST_F(ProprietaFormaTest, RectangleWithRectangularHole) {
    f.tipoForma = TipoForma::RettangolareCava;
    f.spessore = 10;
    f.spessore2 = 5;
    generaRettangoloCavo(f);
    f.calcCaratteristiche();
    EXPECT_NEAR(f.area, 1000.0, kTol);
    EXPECT_NEAR(f.xG, 0.0, kTol);
    EXPECT_NEAR(f.yG, 0.0, kTol);
    EXPECT_NEAR(f.Ixi, 540000.0 - 20.0 * 64000.0 / 12.0, kTol);
    EXPECT_NEAR(f.Ieta, 135000.0 - 40.0 * 8000.0 / 12.0, kTol);
    EXPECT_NEAR(f.calcArea(), 1000.0, kTol);
    EXPECT_NEAR(f.calcPerimetro(), 300.0, kTol);
}

// hand calc: L with legs 10 x 40 and 30 x 10. Parts 10 x 40 (A 400, centre
// (5, 20)) and 20 x 10 (A 200, centre (20, 5)): A = 600, G = (10, 15);
// Ix = 10*40^3/12 + 400*5^2 + 20*10^3/12 + 200*10^2 = 85000;
// Iy = 40*10^3/12 + 400*5^2 + 10*20^3/12 + 200*10^2 = 40000;
// Ixy = 400*(-5)(5) + 200*(10)(-10) = -30000;
// tan 2a = -2 Ixy / (Ix - Iy) = 60000 / 45000 -> a = atan(4/3) / 2 = 26.565 deg;
// I = 62500 +- sqrt(22500^2 + 30000^2) = 100000 and 25000.
TEST_F(ProprietaFormaTest, AngleHasInclinedPrincipalAxes) {
    impostaL();
    const InerzieSez in = calcInerzie(f.vertici.data(), f.numVertici);
    EXPECT_NEAR(in.area, 600.0, kTol);
    EXPECT_NEAR(in.xG, 10.0, kTol);
    EXPECT_NEAR(in.yG, 15.0, kTol);
    EXPECT_NEAR(in.Ix, 85000.0, kTol);
    EXPECT_NEAR(in.Iy, 40000.0, kTol);
    EXPECT_NEAR(in.Ixy, -30000.0, kTol);
    EXPECT_NEAR(in.alfa, std::atan(4.0 / 3.0) / 2.0, 1e-12);
    EXPECT_NEAR(in.Ixi, 100000.0, kTol);
    EXPECT_NEAR(in.Ieta, 25000.0, kTol);
    double Ix, Iy, Ixy;
    calcMomentiInerzia(f.vertici.data(), f.numVertici, 0.0, 0.0, Ix, Iy, Ixy);
    EXPECT_NEAR(Ix, 85000.0 + 600.0 * 15.0 * 15.0, kTol);  // parallel axes
    EXPECT_NEAR(Iy, 40000.0 + 600.0 * 10.0 * 10.0, kTol);
    EXPECT_NEAR(Ixy, -30000.0 + 600.0 * 10.0 * 15.0, kTol);
}

// Area and principal moments do not depend on the position, the rotation or a
// mirror of the outline; the principal angle turns with the outline and
// changes sign in a mirror.
TEST_F(ProprietaFormaTest, MirrorAndRotationInvariance) {
    impostaL();
    f.calcCaratteristiche();
    const double area = f.area, ixi = f.Ixi, ieta = f.Ieta, alfa = f.alfaPrinc, xg = f.xG, yg = f.yG;
    for (double gradi : {30.0, 90.0, 137.0, -75.0}) {
        SCOPED_TRACE(gradi);
        FormaSez r(&frame, "", "sez");
        r.copia(f);
        r.ruota(gradi);
        r.calcCaratteristiche();
        const double t = gradi * pi / 180.0;
        EXPECT_NEAR(r.area, area, kTol);
        EXPECT_NEAR(r.Ixi, ixi, 1e-4);
        EXPECT_NEAR(r.Ieta, ieta, 1e-4);
        EXPECT_NEAR(r.xG, xg * std::cos(t) - yg * std::sin(t), kTol);
        EXPECT_NEAR(r.yG, xg * std::sin(t) + yg * std::cos(t), kTol);
        // Same axis up to a half turn.
        const double d = std::remainder(r.alfaPrinc - alfa - t, pi);
        EXPECT_NEAR(d, 0.0, 1e-9);
    }
    // Mirror about the y axis, the order reversed to stay clockwise.
    FormaSez m(&frame, "", "sez");
    m.copia(f);
    for (int i = 0; i < f.numVertici; ++i)
        m.vertici[i] = {-f.vertici[f.numVertici - 1 - i].x, f.vertici[f.numVertici - 1 - i].y};
    m.calcCaratteristiche();
    EXPECT_NEAR(m.area, area, kTol);
    EXPECT_NEAR(m.xG, -xg, kTol);
    EXPECT_NEAR(m.yG, yg, kTol);
    EXPECT_NEAR(m.Ixi, ixi, 1e-4);
    EXPECT_NEAR(m.Ieta, ieta, 1e-4);
    EXPECT_NEAR(m.alfaPrinc, -alfa, 1e-12);
    // Moving the outline moves only the centroid.
    FormaSez s(&frame, "", "sez");
    s.copia(f);
    for (int i = 0; i < s.numVertici; ++i) s.vertici[i] = {s.vertici[i].x + 100.0, s.vertici[i].y - 50.0};
    s.calcCaratteristiche();
    EXPECT_NEAR(s.xG, xg + 100.0, kTol);
    EXPECT_NEAR(s.Ixi, ixi, 1e-4);
    EXPECT_NEAR(s.alfaPrinc, alfa, 1e-12);
}

// hand calc: the 35-sided polygon of circumradius R has A = 35 R^2 sin(2 pi / 35) / 2
// and, about any centroidal axis, I = A (6 R^2 - a^2) / 24 with side a = 2 R sin(pi / 35).
TEST_F(ProprietaFormaTest, CircleAreaIsExactWhileMomentsComeFromThePolygon) {
    f.tipoForma = TipoForma::Circolare;
    f.base = 10;
    generaCerchio(f);
    f.calcCaratteristiche();
    EXPECT_EQ(f.area, 100.0 * pi);
    EXPECT_EQ(f.calcArea(), 100.0 * pi);
    const double ap = 35.0 * 100.0 * std::sin(2.0 * pi / 35.0) / 2.0;
    const double lato = 20.0 * std::sin(pi / 35.0);
    const double i = ap * (600.0 - lato * lato) / 24.0;
    EXPECT_NEAR(f.xG, 0.0, 1e-9);
    EXPECT_NEAR(f.yG, 0.0, 1e-9);
    EXPECT_NEAR(f.Ixi, i, 1e-6);
    EXPECT_NEAR(f.Ieta, i, 1e-6);
    EXPECT_NEAR(f.calcPerimetro(), 20.0 * pi, 1e-12);
}

// hand calc: ring R 20, wall 5: pi (20^2 - 15^2) = 175 pi; the perimeter is
// only the outer circumference 40 pi.
TEST_F(ProprietaFormaTest, RingAreaIsExactAndPerimeterIsTheOuterCircle) {
    f.tipoForma = TipoForma::CircolareCava;
    f.base = 20;
    f.spessore = 5;
    generaCorona(f);
    f.calcCaratteristiche();
    EXPECT_DOUBLE_EQ(f.area, 175.0 * pi);
    EXPECT_DOUBLE_EQ(f.calcArea(), 175.0 * pi);
    EXPECT_DOUBLE_EQ(f.calcPerimetro(), 40.0 * pi);
}

// The bridge side of a generic outline with a hole cancels out of the perimeter.
TEST_F(ProprietaFormaTest, PerimeterOfAGenericOutlineWithAHole) {
    f.tipoForma = TipoForma::Generica;
    const PuntoSez v[] = {{0, 0},   {0, 40},  {40, 40}, {40, 0},  {0, 0},      {10, 10},
                          {30, 10}, {30, 30}, {10, 30}, {10, 10}, {0.05, 0.05}};
    std::copy(std::begin(v), std::end(v), f.vertici.begin());
    f.numVertici = 11;
    // hand calc: 4 * 40 + 4 * 20 = 240; the way back (within 0.1 cm of the
    // bridge) takes off its own length 9.95 sqrt(2), the way in added 10 sqrt(2).
    // Area 1600 - 400 = 1200.
    EXPECT_NEAR(f.calcPerimetro(), 240.0 + 0.05 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(f.calcArea(), 1200.0, 0.01);
    f.numVertici = 0;
    EXPECT_EQ(f.calcPerimetro(), 0.0);
}

TEST_F(ProprietaFormaTest, RotationAndNormalisedAngle) {
    f.tipoForma = TipoForma::Generica;
    f.numVertici = 1;
    f.vertici[0] = {1, 0};
    EXPECT_EQ(f.ruota(90), 1);
    EXPECT_NEAR(f.vertici[0].x, 0.0, 1e-15);
    EXPECT_NEAR(f.vertici[0].y, 1.0, 1e-15);
    // The base of an outline turned by the rotation, as a direction folded into -90..90.
    const struct { double rotazione, atteso; } casi[] = {{120, -60}, {30, 30}, {0, 0}, {-45, -45}, {200, 20}, {-100, 80}};
    for (const auto& c : casi) {
        f.rotazione = c.rotazione;
        EXPECT_NEAR(f.angoloNormalizzato(), c.atteso, 1e-9) << c.rotazione;
        // The base's direction after ruota, folded the same way.
        f.vertici[0] = {1, 0};
        f.ruota(c.rotazione);
        const double base = std::atan(f.vertici[0].y / f.vertici[0].x) * 180.0 / std::numbers::pi;
        EXPECT_NEAR(f.angoloNormalizzato(), base, 1e-9) << c.rotazione;
    }
}

TEST_F(ProprietaFormaTest, CentringMovesTheCentroidToTheOrigin) {
    impostaL();
    f.centraSuBaricentro();
    EXPECT_NEAR(f.vertici[0].x, -10.0, kTol);
    EXPECT_NEAR(f.vertici[0].y, -15.0, kTol);
    double a, x, y;
    EXPECT_EQ(calcAreaBaricentro(f.vertici.data(), f.numVertici, a, x, y), 1);
    EXPECT_NEAR(x, 0.0, kTol);
    EXPECT_NEAR(y, 0.0, kTol);
    // A degenerate outline does not move.
    f.numVertici = 3;
    f.vertici[0] = {5, 5};
    f.vertici[1] = {6, 6};
    f.vertici[2] = {5, 5};
    f.centraSuBaricentro();
    EXPECT_EQ(f.vertici[0], (PuntoSez{5, 5}));
}

// An outline without area gives zero properties and no NaN.
TEST_F(ProprietaFormaTest, EmptyOrDegenerateOutlineGivesZerosWithoutNaN) {
    for (int n : {0, 3}) {
        f.numVertici = n;
        f.vertici[0] = {5, 5};
        f.vertici[1] = {6, 6};
        f.vertici[2] = {5, 5};
        f.tipoForma = TipoForma::Generica;
        f.calcCaratteristiche();
        EXPECT_EQ(f.xG, 0.0);
        EXPECT_EQ(f.yG, 0.0);
        for (const PuntoSez& p : f.ellisse) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        for (const PuntoSez& p : f.estremiAssi) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

}  // namespace

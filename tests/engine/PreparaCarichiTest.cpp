/*
 * Tests how preparaCarichi readies one load combination on a 20 x 30 rectangle for the engine: N
 * changes sign, moments and torsion go from kg*m to kg*cm, and the axis code picks the treatment
 * of moments. Code 3 carries them from the centroid to the reference, code 2 only scales them,
 * code 1 turns moments and shears onto the principal axes, and an unknown code leaves Mx alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/PreparaCarichi.h"
#include "model/DatiSoll.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace {

// A clockwise 20 x 30 rectangle on x -10..10, y 0..30: centroid (0, 15).
void rettangolo(FormaSez& f) {
    const PuntoSez p[] = {{-10, 0}, {-10, 30}, {10, 30}, {10, 0}, {-10, 0}};
    // Five vertices: the last repeats the first to close the outline, so four sides.
    for (int i = 0; i < 5; ++i) f.vertici[static_cast<std::size_t>(i)] = p[i];
    f.numVertici = 5;
    f.numLati = 4;
    f.tipoForma = TipoForma::Generica;
}

struct Prova : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    FormaSez forma{nullptr, "", "sez"};
    DatiSoll soll{nullptr, 1, 1, 10};
    // Every test starts from this single combination; a test changes only what it checks.
    void SetUp() override {
        rettangolo(forma);
        soll.numComb = 1;
        soll.n[0] = 10;  // compression, kg
        soll.mx[0] = 2;  // kg*m
        soll.my[0] = 0;
        soll.tx[0] = 3;
        soll.ty[0] = 0;
        soll.mt[0] = 4;
    }
};

TEST_F(Prova, CentroidalAxesAreCarriedToTheReference) {
    // Hand: N = -10; Mx = 100*2 - 10*15 = 50; My = 100*0 + 10*0 = 0; Mt = 400.
    EXPECT_EQ(preparaCarichi(forma, 3, soll), 1);
    EXPECT_DOUBLE_EQ(soll.n[0], -10.0);
    EXPECT_NEAR(soll.mx[0], 50.0, 1e-9);
    EXPECT_NEAR(soll.my[0], 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(soll.mt[0], 400.0);
    EXPECT_DOUBLE_EQ(soll.tx[0], 3.0);
}

TEST_F(Prova, ReferenceAxesAreOnlyScaled) {
    preparaCarichi(forma, 2, soll);
    EXPECT_DOUBLE_EQ(soll.mx[0], 200.0);
    EXPECT_DOUBLE_EQ(soll.n[0], -10.0);
}

TEST_F(Prova, UnknownAxesStillScaleTorsionAndFlipN) {
    preparaCarichi(forma, 7, soll);
    // Mx stays at 2 kg*m, not 200, while Mt is still scaled to 400.
    EXPECT_DOUBLE_EQ(soll.mx[0], 2.0);
    EXPECT_DOUBLE_EQ(soll.mt[0], 400.0);
    EXPECT_DOUBLE_EQ(soll.n[0], -10.0);
}

TEST(RuotaVettore, QuarterTurn) {
    double a, b;
    // The turn is counter-clockwise: (1, 0) by pi/2 gives (0, 1). The second case checks that
    // length 5 is kept.
    ruotaVettore(1, 0, std::numbers::pi / 2, a, b);
    EXPECT_NEAR(a, 0.0, 1e-12);
    EXPECT_NEAR(b, 1.0, 1e-12);
    ruotaVettore(3, 4, 0.3, a, b);
    EXPECT_NEAR(a * a + b * b, 25.0, 1e-12);
}

TEST_F(Prova, PrincipalAxesTurnMomentsAndShears) {
    // The rectangle centred on the origin and turned by 30 degrees: its
    // principal axes lie at 30 degrees (modulo 90), the centroid at the origin.
    for (auto& v : forma.vertici) v.y -= 15;
    forma.ruota(30);
    // N is zeroed so that only the turned moment shows in Mx and My.
    soll.n[0] = 0;
    soll.mx[0] = 1;
    preparaCarichi(forma, 1, soll);
    const double teta = forma.alfaPrinc;
    // Adding 360 before fmod folds a negative angle into [0, 90), since principal axes repeat
    // every 90 degrees.
    const double gradi = std::fmod(teta * 180 / std::numbers::pi + 360, 90);
    EXPECT_NEAR(gradi, 30.0, 1e-6);
    // (1, 0) turned counter-clockwise by theta, then scaled to kg*cm.
    EXPECT_NEAR(soll.mx[0], 100 * std::cos(teta), 1e-9);
    EXPECT_NEAR(soll.my[0], 100 * std::sin(teta), 1e-9);
    EXPECT_NEAR(soll.tx[0], 3 * std::cos(teta), 1e-12);
    EXPECT_NEAR(soll.ty[0], 3 * std::sin(teta), 1e-12);
}

}  // namespace

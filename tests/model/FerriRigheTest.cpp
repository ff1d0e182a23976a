#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundations/DiametriBarre.h"
#include "model/FerriRighe.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kTol = 1e-9;
constexpr double kPi = std::numbers::pi;

// Bar arrays of the job's size with n bars in use.
struct Barre {
    explicit Barre(std::size_t capienza = 1000) : centri(capienza), aree(capienza) {}
    void metti(PuntoSez c, double diametroMm) {
        centri[n] = c;
        aree[n] = areaDaDiametro(diametroMm);
        ++n;
    }
    SlotFerri slot() { return SlotFerri{centri, aree}; }
    std::vector<PuntoSez> centri;
    std::vector<double> aree;
    int n = 0;
};

// The 22 x 50 and 30 x 50 rectangles about the origin as the generator
// writes them: clockwise from the bottom left corner, side 1 the left one,
// side 2 the top one.
std::vector<PuntoSez> rettangolo(double b, double h) {
    return {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}, {-b / 2, -h / 2}};
}

void vicino(PuntoSez p, double x, double y, double tol = 1e-6) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

TEST(FerriRighe, BetweenTwoPointsByCountAndBySpacing) {
    Barre b;
    SlotFerri s = b.slot();
    // Count 3: the segment in four equal parts.
    ASSERT_EQ(ferriTraDuePunti({0, 0}, {100, 0}, -3.0, 0, 16.0, s), 3);
    vicino(b.centri[0], 25, 0);
    vicino(b.centri[1], 50, 0);
    vicino(b.centri[2], 75, 0);
    EXPECT_NEAR(b.aree[0], areaDaDiametro(16.0), kTol);
    // Spacing 20 cm with 20 mm bars: trunc(100 / 22) = 4 bars at 20, 40, 60, 80.
    Barre c;
    SlotFerri sc = c.slot();
    ASSERT_EQ(ferriTraDuePunti({0, 0}, {100, 0}, 20.0, 0, 20.0, sc), 4);
    for (int k = 0; k < 4; ++k) vicino(c.centri[k], 20.0 * (k + 1), 0);
    // Zero places nothing and is no error.
    EXPECT_EQ(ferriTraDuePunti({0, 0}, {100, 0}, 0.0, 0, 20.0, sc), 0);
}

TEST(FerriRighe, BetweenTwoPointsLeavesOutOverlappingPositionsOnly) {
    Barre b;
    b.metti({50, 0}, 20.0);  // sits on the middle position
    SlotFerri s = b.slot();
    ASSERT_EQ(ferriTraDuePunti({0, 0}, {100, 0}, -3.0, 1, 20.0, s), 2);
    vicino(b.centri[1], 25, 0);
    vicino(b.centri[2], 75, 0);
}

TEST(FerriRighe, OnTheSectionCircle) {
    // R = 30, cover 3, 20 mm: centres on r = 30 - 3 - 1 = 26.
    Barre b;
    SlotFerri s = b.slot();
    ASSERT_EQ(ferriSuCirconferenza(30.0, 20.0, -8.0, 3.0, 0, s), 8);
    vicino(b.centri[0], 0, 26);  // first at the top
    vicino(b.centri[1], 26 * std::sin(kPi / 4), 26 * std::cos(kPi / 4));  // clockwise, 45 degrees on
    vicino(b.centri[2], 26, 0);
    // Spacing 10: trunc(2 pi 26 / 12) - 1 = trunc(13.61) - 1 = 12 bars.
    Barre c;
    SlotFerri sc = c.slot();
    EXPECT_EQ(ferriSuCirconferenza(30.0, 20.0, 10.0, 3.0, 0, sc), 12);
    // No circle of centres inside the section: nothing.
    EXPECT_EQ(ferriSuCirconferenza(3.0, 20.0, -8.0, 3.0, 0, sc), 0);
}

TEST(FerriRighe, OnAGivenCircleTheFirstBarIsOneStepPastTheStartAngle) {
    Barre b;
    SlotFerri s = b.slot();
    ASSERT_EQ(ferriSuCerchio({5, 7}, 10.0, 0.0, 4.0, 0, 16.0, s), 4);
    vicino(b.centri[0], 15, 7);   // 90 degrees clockwise from the top
    vicino(b.centri[1], 5, -3);   // 180
    vicino(b.centri[2], -5, 7);   // 270
    vicino(b.centri[3], 5, 17);   // 360
    // Negative: a spacing, trunc(2 pi 10 / (5 + 1.6)) = 9 bars.
    Barre c;
    SlotFerri sc = c.slot();
    EXPECT_EQ(ferriSuCerchio({0, 0}, 10.0, 0.0, -5.0, 0, 16.0, sc), 9);
}

TEST(FerriRighe, OverlapBoundaryTouchingAgainstOneThousandthCloser) {
    Barre b;
    b.metti({0, 0}, 20.0);  // radius 1 cm
    struct Caso {
        double x;
        int libera;
    };
    // A new 20 mm bar touches at a distance of 2 cm.
    for (const Caso c : {Caso{2.0, 1}, Caso{1.999, 0}, Caso{2.001, 1}, Caso{0.0, 0}}) {
        EXPECT_EQ(posizioneLibera({c.x, 0}, 2.0, b.n, b.centri, b.aree), c.libera) << c.x;
        // And the other way round: the existing bar tested against the new one.
        Barre altra;
        altra.metti({c.x, 0}, 20.0);
        EXPECT_EQ(posizioneLibera({0, 0}, 2.0, altra.n, altra.centri, altra.aree), c.libera) << c.x;
    }
}

TEST(FerriRighe, VertexBarsTouchBothSideLinesAndSkipAnOccupiedCorner) {
    // The cover line of a 30 x 50 section at cover 3: corners at (+-12, +-22).
    const std::vector<PuntoSez> linea = rettangolo(24, 44);
    Barre b;
    b.metti({-11.2, 21.2}, 16.0);  // already at the corner of point 1
    SlotFerri s = b.slot();
    const int aggiunti = calcferver(16.0, 4, linea, 1, s);
    ASSERT_EQ(aggiunti, 3);
    // Corners in the order 1, 2, 3, then 0; corner 1 is taken.
    vicino(b.centri[1], 11.2, 21.2);
    vicino(b.centri[2], 11.2, -21.2);
    vicino(b.centri[3], -11.2, -21.2);
}

TEST(FerriRighe, VertexBarsStopAtAZeroLengthSideKeepingThoseAdded) {
    RisponditoreTest r;
    std::vector<PuntoSez> linea = rettangolo(24, 44);
    linea[3] = linea[2];  // side 2 has no length
    Barre b;
    SlotFerri s = b.slot();
    EXPECT_EQ(calcferver(16.0, 4, linea, 0, s), 1);
    vicino(b.centri[0], -11.2, 21.2);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, "Atan2(0//0) commsezQd3  calcferver()");
}

TEST(FerriRighe, SpreadAlongARectangleGivesCornersAndTwoPerSide) {
    const std::vector<PuntoSez> linea = rettangolo(24, 44);
    Barre b;
    SlotFerri s = b.slot();
    int n = 0;
    EXPECT_EQ(ferriDiffusiPoligono(16.0, 4, linea, -2.0, n, s), 12);
    EXPECT_EQ(n, 12);
    // The left side between the corner bars at y = -21.2 and 21.2, in thirds.
    vicino(b.centri[4], -11.2, -21.2 + 42.4 / 3);
    vicino(b.centri[5], -11.2, -21.2 + 2 * 42.4 / 3);
    for (int k = 0; k < n; ++k)
        for (int j = k + 1; j < n; ++j)
            EXPECT_GT(std::hypot(b.centri[k].x - b.centri[j].x, b.centri[k].y - b.centri[j].y), 1.6);
}

// The arrays hold 1000 bars: a routine never writes past them and says so.
TEST(FerriRighe, WritesStopAtTheRoomOfTheArrays) {
    Barre b;
    b.n = 999;
    SlotFerri s = b.slot();
    EXPECT_EQ(ferriTraDuePunti({0, 0}, {100, 0}, -3.0, 999, 16.0, s), 1);
    EXPECT_TRUE(s.superata);
    SlotFerri c = b.slot();
    // 9999 bars of 8 mm 3.1 cm apart on a circle of 50 m: the first 1000 fit.
    EXPECT_EQ(ferriSuCerchio({0, 0}, 5000.0, 0.0, 9999.0, 0, 8.0, c), 1000);
    EXPECT_TRUE(c.superata);
    SlotFerri d = b.slot();
    EXPECT_EQ(ferriSuCirconferenza(30.0, 20.0, -9999.0, 3.0, 990, d), 10);
    EXPECT_TRUE(d.superata);
    SlotFerri e = b.slot();
    EXPECT_FALSE(e.scrivi(1000, {0, 0}, 1.0));
    EXPECT_FALSE(e.scrivi(-1, {0, 0}, 1.0));
}

TEST(FerriRighe, BarsOnASideLieStrictlyWithinTheBand) {
    const std::vector<PuntoSez> r = rettangolo(30, 50);
    Barre b;
    b.metti({0, 20}, 20.0);     // 5 cm from the top side
    b.metti({0, 15}, 16.0);     // 10 cm: on the band's edge, out
    b.metti({14, 22}, 25.0);    // 3 cm
    const FerriLato l = ferriSulLato(10.0, b.n, b.centri, b.aree, r, 2);
    EXPECT_EQ(l.numeri, (std::vector<int>{1, 3}));
    ASSERT_EQ(l.diametri.size(), 2u);
    EXPECT_NEAR(l.diametri[0], 2.0, kTol);
    EXPECT_NEAR(l.diametroMassimo, 2.5, kTol);
}

TEST(FerriRighe, AlternatingEndsAndGaps) {
    std::vector<double> giu{10, 9, 8, 7, 6};
    alternaEstremi(giu, 1, 5);
    EXPECT_EQ(giu, (std::vector<double>{10, 8, 6, 7, 9}));
    std::vector<double> su{6, 7, 8, 9, 10};
    alternaEstremi(su, 1, 5);
    EXPECT_EQ(su, (std::vector<double>{6, 8, 10, 9, 7}));
    const std::vector<double> d{2.5, 2.0, 1.6, 2.0};
    // 1.25 + 1.0 + 2.0 + 1.6 = 5.85; gaps max(2, 2.5, 2) + 2 + 2 = 6.5.
    EXPECT_NEAR(ingombroCentri(d, 1, 4), 5.85, kTol);
    EXPECT_NEAR(lunghezzaMinimaFerri(d, 1, 4, 2.0), 12.35, kTol);
    std::vector<double> v{1, 3, 2};
    ordinaDecrescente(v.data(), 3);
    EXPECT_EQ(v, (std::vector<double>{3, 2, 1}));
}

LayoutLato layoutLato(int lato, double copriferro) {
    LayoutLato l;
    l.tipoForma = 2;
    l.numVertici = 5;
    l.numLati = 4;
    l.lato = lato;
    l.copriferro = copriferro;
    l.distanzaMinima = 2.0;
    l.spazioAggiunto = 2.0;
    l.modo = 2;
    return l;
}

TEST(FerriRighe, SideLayoutOfOneAndTwoBars) {
    const std::vector<PuntoSez> r = rettangolo(30, 50);
    Barre b;
    b.metti({0, 0}, 20.0);
    std::vector<double> d{2.0};
    // Top side at cover 3: the cover side for a 20 mm bar runs at y = 25 - 4.
    ASSERT_EQ(calcPosFerLato(layoutLato(2, 3.0), r, b.centri, b.aree, {1}, d), 1);
    vicino(b.centri[0], 0, 21);
    b.metti({0, 0}, 16.0);
    std::vector<double> d2{2.0, 1.6};
    ASSERT_EQ(calcPosFerLato(layoutLato(2, 3.0), r, b.centri, b.aree, {1, 2}, d2), 1);
    vicino(b.centri[0], -11, 21);
    vicino(b.centri[1], 15 - 3.8, 25 - 3.8);
}

// Five bars of 16, 16, 20, 20, 25 mm on the 22 cm top side of a 22 x 50
// section at cover 3, minimum spacing 2: the first bar (25) starts at
// x = -11 + 4.25 and the second (20) ends at 11 - 4, O = |(-6.75, 20.75) -
// (7, 21)| = 13.7523; four bars need G = 12.35 (see above), five 15.95, so
// four stay in the first row, in the order 25, 20, 16, 20, with the extra gap
// H = (O - G) / 3; the last 16 goes in a second row at mid-side, 2.5 + 2 cm
// inside its cover line (y = 25 - 3.8 - 4.5).
TEST(FerriRighe, SideLayoutInTwoRows) {
    const std::vector<PuntoSez> r = rettangolo(22, 50);
    Barre b;
    for (double d : {16.0, 16.0, 20.0, 20.0, 25.0}) b.metti({0, 0}, d);
    std::vector<double> d{1.6, 1.6, 2.0, 2.0, 2.5};
    LayoutLato l = layoutLato(2, 3.0);
    l.diametroMassimo = 2.5;
    ASSERT_EQ(calcPosFerLato(l, r, b.centri, b.aree, {1, 2, 3, 4, 5}, d), 2);
    EXPECT_EQ(d, (std::vector<double>{2.5, 2.0, 1.6, 2.0, 1.6}));
    const double o = std::hypot(13.75, 0.25);
    const double h = (o - 12.35) / 3;
    vicino(b.centri[0], -6.75, 20.75);
    const double x2 = -6.75 + 1.25 + 1.0 + 2.0 + h;
    vicino(b.centri[1], x2, 21.0);  // snapped onto its own cover line
    vicino(b.centri[2], x2 + 1.0 + 0.8 + 2.0 + h, 21.2);
    vicino(b.centri[3], 7.0, 21.0);
    vicino(b.centri[4], 0.0, 25 - 3.8 - 4.5);
    EXPECT_NEAR(diametroDaArea(b.aree[0]), 25.0, 1e-9);
    EXPECT_NEAR(diametroDaArea(b.aree[2]), 16.0, 1e-9);
}

// Larger diameters inside (mode 1): ascending, the smallest at the ends.
TEST(FerriRighe, SideLayoutWithTheLargerDiametersInside) {
    const std::vector<PuntoSez> r = rettangolo(30, 50);
    Barre b;
    for (double d : {20.0, 12.0, 16.0}) b.metti({0, 0}, d);
    std::vector<double> d{2.0, 1.2, 1.6};
    LayoutLato l = layoutLato(2, 3.0);
    l.modo = 1;
    ASSERT_EQ(calcPosFerLato(l, r, b.centri, b.aree, {1, 2, 3}, d), 1);
    EXPECT_EQ(d, (std::vector<double>{1.2, 2.0, 1.6}));
    vicino(b.centri[0], -15 + 3.6, 25 - 3.6);
    vicino(b.centri[2], 15 - 3.8, 25 - 3.8);
    EXPECT_NEAR(diametroDaArea(b.aree[1]), 20.0, 1e-9);
    EXPECT_NEAR(b.centri[1].y, 25 - 4.0, 1e-9);
}

TEST(FerriRighe, DegenerateSideMovesNothing) {
    RisponditoreTest r;
    std::vector<PuntoSez> v = rettangolo(30, 50);
    v[2] = v[1];
    Barre b;
    b.metti({1, 2}, 20.0);
    b.metti({3, 4}, 20.0);
    b.metti({5, 6}, 20.0);
    std::vector<double> d{2.0, 2.0, 2.0};
    EXPECT_EQ(calcPosFerLato(layoutLato(2, 3.0), v, b.centri, b.aree, {1, 2, 3}, d), 0);
    vicino(b.centri[0], 1, 2);
    vicino(b.centri[2], 5, 6);
    ASSERT_FALSE(r.erroriInterni.empty());
    EXPECT_EQ(r.erroriInterni[0].testo, "Atan(0//0) commsez calcPosFerLato()");
}

TEST(FerriRighe, NearestBar) {
    Barre b;
    b.metti({0, 0}, 20.0);
    b.metti({10, 0}, 20.0);
    EXPECT_EQ(ferroPiuVicino({8, 1}, b.centri, b.n), 2);
    EXPECT_EQ(ferroPiuVicino({8, 1}, b.centri, 0), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "foundations/Unita.h"
#include "engine/GrigliaDominio.h"

namespace {

// Two rows of seven columns: Mx = 100 j, My = 10 i + 5 j and, along each row,
// N = -3000, -2000, -1000, 0, 1000, 2000, 2000 (the last segment lies at 2000).
GrigliaDominio grigliaDiProva() {
    GrigliaDominio g;
    g.dimensiona(1, 1);
    const double n[] = {-3000, -2000, -1000, 0, 1000, 2000, 2000};
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 6; ++j) g.grigliaDominio[i][j] = {100.0 * j, 10.0 * i + 5.0 * j, n[j]};
    return g;
}

TEST(GrigliaDominioTest, Dimensioni) {
    GrigliaDominio g;
    g.dimensiona(3, 2);
    EXPECT_EQ(g.righeDominio, 3);
    EXPECT_EQ(g.colonneDominio, 2);
    ASSERT_EQ(g.grigliaDominio.size(), 4u);
    EXPECT_EQ(g.grigliaDominio[3].size(), 13u);  // columns 0 .. 6 * 2
    EXPECT_EQ(g.grigliaDominioAux.size(), 4u);
    g.libera();
    EXPECT_EQ(g.righeDominio, -1);
    std::vector<Punto3D> punti;
    EXPECT_EQ(g.tagliaDominioN(0, punti), 0);  // no grid, no points
}

// The auxiliary grid holds the four principal meridians whatever the number
// of meridians: it used to get one row per meridian, so a domain of one or two
// meridians had no room for them and one of 36 carried 33 rows never written.
TEST(GrigliaDominioTest, AuxiliaryGridHasFourRowsForAnyMeridianCount) {
    for (int meridiani : {1, 2, 4, 36}) {
        GrigliaDominio g;
        g.dimensiona(meridiani, 10);
        EXPECT_EQ(g.grigliaDominio.size(), static_cast<std::size_t>(meridiani + 1)) << meridiani;
        ASSERT_EQ(g.grigliaDominioAux.size(), 4u) << meridiani;
        for (const auto& riga : g.grigliaDominioAux) EXPECT_EQ(riga.size(), 61u) << meridiani;
    }
}

TEST(GrigliaDominioTest, TaglioAMetaSegmento) {
    const GrigliaDominio g = grigliaDiProva();
    std::vector<Punto3D> punti;
    // hand calc: N = 500 halfway between columns 3 (N 0) and 4 (N 1000):
    // Mx = (300 + 400) / 2 = 350, My = 10 i + (15 + 20) / 2 = 10 i + 17.5
    ASSERT_EQ(g.tagliaDominioN(500, punti), 2);
    EXPECT_NEAR(punti[0].x, 350.0, 1e-9);
    EXPECT_NEAR(punti[0].y, 17.5, 1e-9);
    EXPECT_EQ(punti[0].z, 500.0);
    EXPECT_NEAR(punti[1].x, 350.0, 1e-9);
    EXPECT_NEAR(punti[1].y, 27.5, 1e-9);
    // hand calc: N = -2750 a quarter of the way from column 0 to 1: Mx = 25, My = 1.25
    ASSERT_EQ(g.tagliaDominioN(-2750, punti), 2);
    EXPECT_NEAR(punti[0].x, 25.0, 1e-9);
    EXPECT_NEAR(punti[0].y, 1.25, 1e-9);
}

TEST(GrigliaDominioTest, TaglioSuUnPuntoDellaGriglia) {
    const GrigliaDominio g = grigliaDiProva();
    std::vector<Punto3D> punti;
    // N = 0 falls on column 3: both of its segments find it, in each row.
    ASSERT_EQ(g.tagliaDominioN(0, punti), 4);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(punti[k].x, 300.0, 1e-9);
    EXPECT_NEAR(punti[2].y, 25.0, 1e-9);
}

TEST(GrigliaDominioTest, SegmentoGiacenteNelPianoNonDaPunti) {
    const GrigliaDominio g = grigliaDiProva();
    std::vector<Punto3D> punti;
    // N = 2000: column 5 through the segment 4-5; the segment 5-6 lies in the plane.
    ASSERT_EQ(g.tagliaDominioN(2000, punti), 2);
    EXPECT_NEAR(punti[0].x, 500.0, 1e-9);
    EXPECT_NEAR(punti[1].x, 500.0, 1e-9);
    // Outside the domain's range of N nothing is found.
    EXPECT_EQ(g.tagliaDominioN(5000, punti), 0);
    EXPECT_TRUE(punti.empty());
}

TEST(GrigliaDominioTest, ValoriPerLUtente) {
    const int prima = unitaTecniche;
    GrigliaDominio g;
    g.dimensiona(0, 1);
    g.grigliaDominio[0][2] = {1e5, 2e5, 3000};  // kg*cm, kg*cm, kg
    g.grigliaDominioAux[0][2] = {-4e5, 0, -1000};
    double mx = 0, my = 0, n = 0;
    g.puntoDominioInterno(0, 2, mx, my, n);
    EXPECT_EQ(mx, 1e5);
    EXPECT_EQ(my, 2e5);
    EXPECT_EQ(n, 3000);

    unitaTecniche = 1;
    // hand calc: 1e5 kg*cm = 1 t*m, shown -1; 2e5 kg*cm = 2 t*m; 3000 kg = 3 t, shown -3
    g.puntoDominio(0, 2, mx, my, n);
    EXPECT_NEAR(mx, -1.0, 1e-12);
    EXPECT_NEAR(my, 2.0, 1e-12);
    EXPECT_NEAR(n, -3.0, 1e-12);
    g.puntoDominioAux(0, 2, mx, my, n);
    EXPECT_NEAR(mx, 4.0, 1e-12);
    EXPECT_NEAR(my, 0.0, 1e-12);
    EXPECT_NEAR(n, 1.0, 1e-12);

    unitaTecniche = 0;
    // hand calc: 1 t*m * 9.81 = 9.81 kN*m; 3 t * 9.81 = 29.43 kN
    g.puntoDominio(0, 2, mx, my, n);
    EXPECT_NEAR(mx, -9.81, 1e-12);
    EXPECT_NEAR(my, 19.62, 1e-12);
    EXPECT_NEAR(n, -29.43, 1e-12);
    unitaTecniche = prima;
}

// The search by bisection on rows whose N never increases gives the same
// points in the same order as the scan of every segment: rows that fall, rows
// with flat runs (points exactly at the plane found by both segments, a
// segment lying in it finding none), and a row that turns back.
TEST(GrigliaDominioTest, BisectionOnMonotoneRowsGivesTheSamePoints) {
    GrigliaDominio g;
    g.dimensiona(3, 2);  // 4 rows of 13 points
    const double cadente[] = {3000, 2500, 2000, 1000, 0, -1000, -2000, -3000, -4000, -5000, -6000, -7000, -8000};
    const double piatto[] = {3000, 2000, 2000, 2000, 0, 0, -1000, -2000, -2000, -5000, -6000, -6000, -8000};
    const double torna[] = {3000, 2000, 1000, 2500, 0, -1000, -2000, -3000, -1500, -5000, -6000, -7000, -8000};
    const double* righe[] = {cadente, piatto, torna, cadente};
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 12; ++j) g.grigliaDominio[i][j] = {10.0 * j + i, 7.0 * j - i, righe[i][j]};
    const auto monotone = g.righeMonotone();
    EXPECT_EQ(monotone, (std::vector<std::uint8_t>{1, 1, 0, 1}));
    for (double n : {3500.0, 3000.0, 2700.0, 2000.0, 1500.0, 0.0, -500.0, -2000.0, -6000.0, -7999.0, -8000.0,
                     -9000.0}) {
        std::vector<Punto3D> attesi, trovati;
        g.tagliaDominioN(n, attesi, {});
        g.tagliaDominioN(n, trovati, monotone);
        EXPECT_EQ(trovati, attesi) << n;
    }
    std::vector<Punto3D> punti;
    // At 2000: twice in each falling row, a flat run gives its two ends, the
    // row that turns back meets the plane four times.
    EXPECT_EQ(g.tagliaDominioN(2000.0, punti, monotone), 2 + 2 + 4 + 2);
}

}  // namespace

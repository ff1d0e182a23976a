#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/BarreTorsione.h"

// The bars along the perimeter of the part that carries the torsion: which
// count, how far apart neighbours stand along it, which corners hold none.

namespace {

// A 30 x 50 rectangle about the origin, clockwise, closed.
const std::vector<PuntoSez> kRettangolo{{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}};
// The line of the bars' axes 3.4 cm in, a band of 2.9 cm inside it.
constexpr double kRientro = 3.4, kFascia = 2.9;

BarreTorsione esamina(const std::vector<PuntoSez>& contorno, const std::vector<PuntoSez>& barre,
                      bool conVertici = true) {
    const std::vector<double> aree(barre.size(), 1.0);
    return esaminaBarreTorsione(contorno, kRientro, kFascia, conVertici, barre, aree);
}

}  // namespace

// Four corner bars and a middle bar on each long side: all count, the
// largest distance is the top's and the bottom's 23.2 cm (the first of them
// along the line, from the top left corner: the top, side 1 of the contour;
// the last, the bottom, side 3). A bar 1 cm from the face, closer than the
// line, is of the outer layer and counts; one 10 cm in does not.
TEST(BarreTorsione, TheOuterLayerCountsAndTheLargestDistanceIsFound) {
    const std::vector<PuntoSez> barre{{-11.6, -21.6}, {-11.6, 21.6}, {11.6, 21.6}, {11.6, -21.6},
                                      {-14.0, 0.0},   {11.6, 0.0},   {0.0, 10.0}};
    const BarreTorsione b = esamina(kRettangolo, barre);
    std::vector<int> contate = b.contate;
    std::sort(contate.begin(), contate.end());
    EXPECT_EQ(contate, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(b.area, 6.0);
    EXPECT_NEAR(b.distanza, 23.2, 1e-9);
    EXPECT_EQ(b.barra1, 1);
    EXPECT_EQ(b.barra2, 2);
    EXPECT_EQ(b.latoDistanza, 1);
    EXPECT_EQ(b.latoDistanzaUltimo, 3);
    EXPECT_TRUE(b.verticiSenzaBarra.empty());
    EXPECT_FALSE(b.distanzaEccessiva());
}

// A bar of a second row at each bottom corner, 2.6 cm above the corner bar
// and 0.2 cm in from the side face's line: in the band of the bottom (2.6 <
// 2.9 cm in from its line) and of the side face. Each counts along the face
// whose line it stands nearer, whichever comes first along the line: both
// faces then hold the same largest distance, between the second-row bar and
// the top corner, (0.2^2 + (21.6 + 19.0)^2)^0.5 = 40.6005 cm (the top 23.2,
// the bottom 11.6 with its middle bar), their middles mirrored at (-11.5;
// 1.3) and (11.5; 1.3). Taken along the first side whose band held it (the
// line runs top, right, bottom, left), the left one counted for the bottom,
// before the corner bar: the left face alone, 43.2 cm from corner to corner.
TEST(BarreTorsione, ABarNearACornerCountsAlongTheFaceItStandsOn) {
    const std::vector<PuntoSez> barre{{-11.6, -21.6}, {-11.6, 21.6}, {11.6, 21.6}, {11.6, -21.6},
                                      {0.0, -21.6},   {-11.4, -19.0}, {11.4, -19.0}};
    for (const bool antiorario : {false, true}) {
        SCOPED_TRACE(antiorario ? "antiorario" : "orario");
        std::vector<PuntoSez> contorno = kRettangolo;
        if (antiorario) std::reverse(contorno.begin(), contorno.end());
        const BarreTorsione b = esamina(contorno, barre);
        EXPECT_EQ(b.contate.size(), barre.size());
        EXPECT_NEAR(b.distanza, std::hypot(0.2, 40.6), 1e-9);
        ASSERT_EQ(b.distanzeMassime.size(), 2u);
        std::vector<double> xMezzi;
        for (const BarreTorsione::DistanzaMassima& d : b.distanzeMassime) {
            EXPECT_NEAR(d.mezzo.y, 1.3, 1e-9);
            xMezzi.push_back(d.mezzo.x);
        }
        std::sort(xMezzi.begin(), xMezzi.end());
        EXPECT_NEAR(xMezzi[0], -11.5, 1e-9);
        EXPECT_NEAR(xMezzi[1], 11.5, 1e-9);
        EXPECT_TRUE(b.verticiSenzaBarra.empty());
    }
}

// Three corner bars: the empty corner (15; -25) is said, and the two bars
// beside it stand their centres' distance apart, across it: (23.2^2 +
// 43.2^2)^0.5 = 49.04 cm > 35. The same contour given the other way round
// says the same corner (its own number) and the same bars.
TEST(BarreTorsione, ACornerWithoutABarAndTheDistanceAcrossIt) {
    const std::vector<PuntoSez> barre{{-11.6, -21.6}, {-11.6, 21.6}, {11.6, 21.6}};
    const BarreTorsione b = esamina(kRettangolo, barre);
    ASSERT_EQ(b.verticiSenzaBarra.size(), 1u);
    EXPECT_EQ(kRettangolo[static_cast<std::size_t>(b.verticiSenzaBarra[0])], (PuntoSez{15, -25}));
    EXPECT_NEAR(b.distanza, 49.0355, 1e-4);
    EXPECT_EQ(b.barra1, 2);
    EXPECT_EQ(b.barra2, 0);
    EXPECT_TRUE(b.distanzaEccessiva());

    std::vector<PuntoSez> antiorario(kRettangolo.rbegin(), kRettangolo.rend());
    const BarreTorsione a = esamina(antiorario, barre);
    ASSERT_EQ(a.verticiSenzaBarra.size(), 1u);
    EXPECT_EQ(antiorario[static_cast<std::size_t>(a.verticiSenzaBarra[0])], (PuntoSez{15, -25}));
    EXPECT_NEAR(a.distanza, b.distanza, 1e-9);
    EXPECT_EQ(std::minmax(a.barra1, a.barra2), std::minmax(b.barra1, b.barra2));
}

// A tee taken whole asks a bar at its six corners that jut out, not at the
// two where the flange meets the web; one bar alone is as far from itself
// as the whole line is long; a round outline has no corners.
TEST(BarreTorsione, OnlyCornersThatJutOutAndRoundOutlines) {
    const std::vector<PuntoSez> tee{{-15, -30}, {-15, 20}, {-40, 20}, {-40, 30}, {40, 30},
                                    {40, 20},   {15, 20},  {15, -30}, {-15, -30}};
    const std::vector<PuntoSez> angoliTee{{-11, -26}, {-36, 26}, {36, 26}, {11, -26},
                                          {-36, 24},  {36, 24}};  // a bar deeper at each flange end
    BarreTorsione b = esamina(tee, angoliTee);
    EXPECT_TRUE(b.verticiSenzaBarra.empty());
    b = esamina(tee, {{-36, 26}, {36, 26}, {11, -26}, {-36, 24}, {36, 24}});
    ASSERT_EQ(b.verticiSenzaBarra.size(), 1u);
    EXPECT_EQ(tee[static_cast<std::size_t>(b.verticiSenzaBarra[0])], (PuntoSez{-15, -30}));

    b = esamina(kRettangolo, {{0.0, 21.6}});
    EXPECT_EQ(b.barra1, 0);
    EXPECT_EQ(b.barra2, 0);
    EXPECT_NEAR(b.distanza, 2 * (23.2 + 43.2), 1e-9);

    b = esamina(kRettangolo, {{-11.6, -21.6}, {-11.6, 21.6}, {11.6, 21.6}}, false);
    EXPECT_TRUE(b.verticiSenzaBarra.empty());
    b = esamina(kRettangolo, {});
    EXPECT_TRUE(b.contate.empty());
    EXPECT_EQ(b.barra1, -1);
    EXPECT_TRUE(b.distanzaEccessiva());
}

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundations/DiametriBarre.h"
#include "model/LineaBarre.h"

// The line through the bars as placed, on which the torsion of the decree
// and of the allowable stresses takes its thin-walled section.

namespace {

struct Barre {
    void metti(double x, double y, double diametro) {
        centri.push_back({x, y});
        aree.push_back(areaDaDiametro(diametro));
    }
    std::vector<PuntoSez> centri;
    std::vector<double> aree;
};

// The 30 x 50 rectangle, clockwise from the bottom left corner as the
// generator writes it, or the other way round.
std::vector<PuntoSez> rettangolo(bool orario) {
    std::vector<PuntoSez> r{{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}};
    if (!orario) std::reverse(r.begin(), r.end());
    return r;
}

// Four 20 mm bars 4.5 cm inside the bottom and the sides, two 14 mm bars
// 4.3 cm below the top: the polygon through their centres is 21 x 41.2
// (Be = 865.2 cm2, ue = 124.4 cm), 4.5 cm in at most, whichever way the
// outline runs. A second row 9 cm above the bottom, further in than the
// largest diameter, leaves it where it is; a 25 mm bar of the bottom row
// whose centre lies 0.25 cm deeper takes the bottom side with it.
TEST(LineaBarre, EachSideGoesInToTheDeepestBarOfItsOuterLayer) {
    Barre b;
    for (double x : {-10.5, -3.5, 3.5, 10.5}) b.metti(x, -20.5, 20);
    b.metti(-10.5, 20.7, 14);
    b.metti(10.5, 20.7, 14);
    for (bool orario : {true, false}) {
        SCOPED_TRACE(orario);
        const LineaBarre l = lineaPerLeBarre(rettangolo(orario), b.centri, b.aree, 0.0);
        EXPECT_NEAR(l.area, 21.0 * 41.2, 1e-9);
        EXPECT_NEAR(l.perimetro, 124.4, 1e-9);
        EXPECT_NEAR(l.profonditaMassima, 4.5, 1e-12);
        ASSERT_EQ(l.punti.size(), 5u);
        EXPECT_EQ(l.punti.front(), l.punti.back());
    }
    Barre secondaFila = b;
    for (double x : {-10.5, 10.5}) secondaFila.metti(x, -16.0, 20);
    EXPECT_NEAR(lineaPerLeBarre(rettangolo(true), secondaFila.centri, secondaFila.aree, 0.0).area, 865.2, 1e-9);
    Barre grossa = b;
    grossa.centri[1] = {-3.5, -20.25};
    grossa.aree[1] = areaDaDiametro(25);
    EXPECT_NEAR(lineaPerLeBarre(rettangolo(true), grossa.centri, grossa.aree, 0.0).area, 21.0 * 40.95, 1e-9);
}

// Without bars, or with bars shallower than the least distance asked, every
// side goes in by that distance: 3.6 cm gives 22.8 x 42.8.
TEST(LineaBarre, TheLeastDistanceHolds) {
    Barre nessuna;
    EXPECT_NEAR(lineaPerLeBarre(rettangolo(false), nessuna.centri, nessuna.aree, 3.6).area, 22.8 * 42.8, 1e-9);
    Barre vicine;
    for (auto [x, y] : {std::pair{-12.0, -22.0}, {-12.0, 22.0}, {12.0, 22.0}, {12.0, -22.0}}) vicine.metti(x, y, 16);
    EXPECT_NEAR(lineaPerLeBarre(rettangolo(true), vicine.centri, vicine.aree, 3.6).area, 22.8 * 42.8, 1e-9);
    EXPECT_TRUE(lineaPerLeBarre({}, vicine.centri, vicine.aree, 3.6).punti.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/Copriferro.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kEps = 1e-9;

void attendiPunti(const std::vector<PuntoSez>& ottenuti, const std::vector<PuntoSez>& attesi) {
    ASSERT_EQ(ottenuti.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_NEAR(ottenuti[i].x, attesi[i].x, kEps) << "point " << i;
        EXPECT_NEAR(ottenuti[i].y, attesi[i].y, kEps) << "point " << i;
    }
}

std::vector<PuntoSez> ruotato(const std::vector<PuntoSez>& v, double angolo) {
    std::vector<PuntoSez> r;
    for (const PuntoSez& p : v) {
        r.push_back({p.x * std::cos(angolo) - p.y * std::sin(angolo),
                     p.x * std::sin(angolo) + p.y * std::cos(angolo)});
    }
    return r;
}

int copriferroDi(int tipo, double d, const std::vector<PuntoSez>& contorno, int numLati,
                 std::vector<PuntoSez>& out) {
    int m = -1;
    const int esito = calcCopriferro(tipo, d, static_cast<int>(contorno.size()), numLati, contorno, m, out);
    if (esito == 1) {
        EXPECT_EQ(m, static_cast<int>(out.size()) - 1);
    }
    return esito;
}

TEST(Copriferro, UnitSquareClockwiseStartsWithTheInsetOfPointOne) {
    const std::vector<PuntoSez> quadrato{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::Generica, 0.1, quadrato, 4, c), 1);
    attendiPunti(c, {{0.1, 0.9}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.1}, {0.1, 0.9}});
}

TEST(Copriferro, CounterClockwiseSquareGrows) {
    const std::vector<PuntoSez> quadrato{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::Generica, 0.1, quadrato, 4, c), 1);
    attendiPunti(c, {{1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}, {-0.1, -0.1}, {1.1, -0.1}});
}

TEST(Copriferro, RectangleThirtyBySixtyWithCoverThreeIsTwentyFourByFiftyFour) {
    // hand calc: 30 x 60 centred on the origin, inset 3: corners at x = +-12, y = +-27.
    const std::vector<PuntoSez> r{{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::Rettangolare, 3.0, r, 4, c), 1);
    attendiPunti(c, {{-12, 27}, {12, 27}, {12, -27}, {-12, -27}, {-12, 27}});
}

TEST(Copriferro, ReflexCornerOfAnLMovesToTheCrossingOfTheInsetSides) {
    // L: 40 high, 40 wide, legs 10 thick; reflex corner (10, 10).
    const std::vector<PuntoSez> l{{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}, {0, 0}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::SezL, 2.0, l, 6, c), 1);
    // Insets of points 1, 2, 3 (reflex: the crossing of x = 8 and y = 8), 4, 5, 0.
    attendiPunti(c, {{2, 38}, {8, 38}, {8, 8}, {38, 8}, {38, 2}, {2, 2}, {2, 38}});
}

TEST(Copriferro, CollinearSidesMoveByTheDistance) {
    const std::vector<PuntoSez> r{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::Generica, 1.0, r, 5, c), 1);
    EXPECT_NEAR(c[0].x, 1.0, kEps);  // the inset of the midpoint (0, 5)
    EXPECT_NEAR(c[0].y, 5.0, kEps);
}

TEST(Copriferro, HollowRectangleUsesItsOuterContourOnly) {
    // generated hollow rectangle 30 x 60, walls 5: outer, bridge, inner counter-clockwise, bridge.
    const std::vector<PuntoSez> cavo{{-15, -30}, {-15, 30}, {15, 30},  {15, -30},  {-15, -30}, {-10, -25},
                                     {10, -25},  {10, 25},  {-10, 25}, {-10, -25}, {-15, -30}};
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::RettangolareCava, 3.0, cavo, 4, c), 1);
    attendiPunti(c, {{-12, 27}, {12, 27}, {12, -27}, {-12, -27}, {-12, 27}});
}

TEST(Copriferro, RotationAndMirrorInvariance) {
    const std::vector<PuntoSez> l{{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}, {0, 0}};
    std::vector<PuntoSez> base;
    ASSERT_EQ(copriferroDi(TipoForma::SezL, 2.0, l, 6, base), 1);
    for (double angolo : {0.3, 1.0, 2.5, -2.0}) {
        std::vector<PuntoSez> c;
        ASSERT_EQ(copriferroDi(TipoForma::SezL, 2.0, ruotato(l, angolo), 6, c), 1);
        attendiPunti(c, ruotato(base, angolo));
    }
    // Mirrored about the y axis and listed backwards, so that it stays clockwise.
    std::vector<PuntoSez> specchio;
    for (auto it = l.rbegin(); it != l.rend(); ++it) specchio.push_back({-it->x, it->y});
    std::vector<PuntoSez> c;
    ASSERT_EQ(copriferroDi(TipoForma::SezL, 2.0, specchio, 6, c), 1);
    // Point j is the inset of mirrored point j + 1, that is of original point 5 - j.
    for (int j = 0; j < 6; ++j) {
        const PuntoSez atteso = base[(4 - j + 6) % 6];
        EXPECT_NEAR(c[j].x, -atteso.x, kEps) << j;
        EXPECT_NEAR(c[j].y, atteso.y, kEps) << j;
    }
}

TEST(Copriferro, DegenerateOutlinesAreReported) {
    struct Caso {
        std::vector<PuntoSez> contorno;
        const char* testo;
    } casi[] = {
        // two equal consecutive points
        {{{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, "atan(0//0) commsezQd3 6calcCopriferro()"},
        // the last side doubles back on the first at the closing corner
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {-5, 0}, {0, 0}}, "Atan(0//0) commsezQd3 calcCopriferro() 3"},
        // a spike: side 2 doubles back on side 1 (would move the point to infinity)
        {{{0, 0}, {0, 10}, {10, 10}, {0, 10}, {0, 0}}, "Atan(0//0) commsezQd3 calcCopriferro() 3"},
    };
    for (const Caso& caso : casi) {
        RisponditoreTest r;
        std::vector<PuntoSez> c;
        EXPECT_EQ(copriferroDi(TipoForma::Generica, 1.0, caso.contorno,
                               static_cast<int>(caso.contorno.size()) - 1, c),
                  0);
        ASSERT_EQ(r.erroriInterni.size(), 1u) << caso.testo;
        EXPECT_EQ(r.erroriInterni[0].livello, 0);
        EXPECT_EQ(r.erroriInterni[0].testo, caso.testo);
    }
}

TEST(Copriferro, FewerThanTwoSidesOrTooShortAListIsRefused) {
    RisponditoreTest r;
    const std::vector<PuntoSez> segmento{{0, 0}, {1, 0}};
    std::vector<PuntoSez> c;
    int m = -1;
    EXPECT_EQ(calcCopriferro(TipoForma::Generica, 1.0, 2, 1, segmento, m, c), 0);
    // numLati beyond the points handed over is never read past.
    EXPECT_EQ(calcCopriferro(TipoForma::Generica, 1.0, 2, 5, segmento, m, c), 0);
    EXPECT_EQ(r.erroriInterni.size(), 2u);
    EXPECT_EQ(m, -1);
}

// Bars of 20 mm (area pi cm2) at the corners of a 30 x 60 rectangle.
std::vector<PuntoSez> ferriAgliAngoli(double inset) {
    return {{-15 + inset, -30 + inset},
            {-15 + inset, 30 - inset},
            {15 - inset, 30 - inset},
            {15 - inset, -30 + inset}};
}

TEST(Copriferro2, StirrupLineTouchesTheCornerBars) {
    const std::vector<PuntoSez> r{{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
    const std::vector<double> aree(4, std::numbers::pi);
    struct Caso {
        double insetBarre;
        double insetStaffa;
    } casi[] = {
        // hand calc: bar centre 4 cm from both faces; e = 4 - (0.8 + 2) / 2 = 2.6 = cover 3 - stirrup radius
        // 0.4.
        {4.0, 2.6},
        // bars deeper inside: e = 6 - 1.4 = 4.6, below 3 covers (9).
        {6.0, 4.6},
        // bars 12 cm in: e = 10.6 > 9, the corner has no bar of its own: e = 3 - 0.4.
        {12.0, 2.6},
    };
    for (const Caso& caso : casi) {
        std::vector<PuntoSez> c;
        int m = 0;
        ASSERT_EQ(calcCopriferro2(TipoForma::Rettangolare, 8.0, 3.0, 5, 4, r,
                                  ferriAgliAngoli(caso.insetBarre), aree, m, c),
                  1);
        const double e = caso.insetStaffa;
        attendiPunti(
            c,
            {{-15 + e, 30 - e}, {15 - e, 30 - e}, {15 - e, -30 + e}, {-15 + e, -30 + e}, {-15 + e, 30 - e}});
    }
}

TEST(Copriferro2, WithoutBarsTheCoverLessTheStirrupRadius) {
    const std::vector<PuntoSez> r{{-15, -30}, {-15, 30}, {15, 30}, {15, -30}, {-15, -30}};
    std::vector<PuntoSez> c;
    int m = 0;
    ASSERT_EQ(calcCopriferro2(TipoForma::Rettangolare, 10.0, 3.0, 5, 4, r, {}, {}, m, c), 1);
    EXPECT_NEAR(c[0].x, -12.5, kEps);
    EXPECT_NEAR(c[0].y, 27.5, kEps);
}

TEST(Copriferro2, ZeroLengthSideIsReportedWithItsOwnText) {
    RisponditoreTest rt;
    const std::vector<PuntoSez> r{{-15, -30}, {-15, 30}, {-15, 30}, {15, -30}, {-15, -30}};
    const std::vector<double> aree(4, 1.0);
    std::vector<PuntoSez> c;
    int m = 0;
    EXPECT_EQ(calcCopriferro2(TipoForma::Generica, 8.0, 3.0, 5, 4, r, ferriAgliAngoli(4), aree, m, c), 0);
    ASSERT_EQ(rt.erroriInterni.size(), 1u);
    EXPECT_EQ(rt.erroriInterni[0].testo, "atan(0//0) commsezQd3 calcCopriferro2()");
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "model/StaffeMultiple.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr double kEps = 1e-9;

void attendiLista(const std::vector<PuntoSez>& lista, const std::vector<PuntoSez>& attesi, int lato) {
    ASSERT_EQ(lista.size(), attesi.size()) << "side " << lato;
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_NEAR(lista[i].x, attesi[i].x, kEps) << "side " << lato << " point " << i;
        EXPECT_NEAR(lista[i].y, attesi[i].y, kEps) << "side " << lato << " point " << i;
    }
}

void attendiLati(const PuntiPerLato& p, const std::array<std::vector<PuntoSez>, 4>& attesi) {
    for (int k = 0; k < 4; ++k) attendiLista(p.lati[k], attesi[k], k);
}

// R0 (0, 0), R1 (0, 50), R2 (30, 50): u = (1, 0), v = (0, 1); cover 3, bars of 20 mm.
const PuntoSez kR0{0, 0};
const PuntoSez kR1{0, 50};
const PuntoSez kR2{30, 50};

TEST(DrawStaffeMultiple, TwoStirrupsSideBySideAcrossTheWidth) {
    // hand calc: g = 4, e1 = 30 - 8 = 22, w1 = o1 = 11. Stirrup 0 spans x 0..19, stirrup 1 x 11..30;
    // their bar centres lie 3 + 1 = 4 inside: x 4 and 15, then 15 and 26; y 4 and 46.
    const PuntiPerLato p = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 1, 2, 0);
    attendiLati(p, {{{}, {{4, 46}, {15, 46}, {15, 46}, {26, 46}}, {}, {{4, 4}, {15, 4}, {15, 4}, {26, 4}}}});
}

TEST(DrawStaffeMultiple, OverlappingStirrups) {
    // hand calc: w1 = 44 / 3, o1 = 22 / 3. Stirrup k spans x from k o1 to k o1 + w1 + 8.
    const double w = 44.0 / 3;
    const double o = 22.0 / 3;
    const PuntiPerLato p = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 0, 2, 0);
    attendiLati(p, {{{},
                     {{4, 46}, {w + 4, 46}, {o + 4, 46}, {o + w + 4, 46}},
                     {},
                     {{4, 4}, {w + 4, 4}, {o + 4, 4}, {o + w + 4, 4}}}});
}

TEST(DrawStaffeMultiple, StirrupsAcrossTheHeightAndTheSingleOuterStirrup) {
    // Two along v side by side: e2 = 50 - 8 = 42, w2 = 21: stirrups y 0..29 and 21..50.
    const PuntiPerLato v = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 1, 0, 2);
    attendiLati(v, {{{{4, 4}, {4, 25}, {4, 25}, {4, 46}}, {}, {{26, 25}, {26, 4}, {26, 46}, {26, 25}}, {}}});
    // c = 1, d <= 1: one stirrup around the whole rectangle.
    const PuntiPerLato uno = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 1, 1, 1);
    attendiLati(uno, {{{}, {{4, 46}, {26, 46}}, {}, {{4, 4}, {26, 4}}}});
    // c = 1, d = 2: only the family along v.
    const PuntiPerLato soloV = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 1, 1, 2);
    EXPECT_TRUE(soloV.lati[1].empty());
    EXPECT_EQ(soloV.lati[0].size(), 4u);
    // No stirrups at all.
    const PuntiPerLato nessuna = drawStaffeMultiple_(kR0, kR1, kR2, 20, 3, 1, 0, 1);
    for (const auto& l : nessuna.lati) EXPECT_TRUE(l.empty());
}

TEST(DrawStaffeMultiple, CoincidentCornersAreReported) {
    RisponditoreTest r;
    const PuntiPerLato p = drawStaffeMultiple_(kR0, kR1, kR1, 20, 3, 1, 2, 2);
    for (const auto& l : p.lati) EXPECT_TRUE(l.empty());
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].livello, 0);
    EXPECT_EQ(r.erroriInterni[0].testo, "atan2: drawStaffeMultiple_");
}

TEST(DrawStaffeMultiple, ListsBeyondTheirRoomAreReportedAndBounded) {
    // Regression: 16 stirrups give 32 points per side; the lists hold 30.
    RisponditoreTest r;
    const PuntiPerLato p = drawStaffeMultiple_({0, 0}, {0, 50}, {300, 50}, 20, 3, 1, 16, 0);
    EXPECT_EQ(p.lati[1].size(), static_cast<std::size_t>(kMaxPuntiLato));
    EXPECT_EQ(p.lati[3].size(), static_cast<std::size_t>(kMaxPuntiLato));
    EXPECT_EQ(r.erroriInterni.size(), 1u);
}

TEST(DrawSpillMultiple, PinsByNumberAndByDistance) {
    // hand calc: g = 4, h1 = 22 / 3: pins at x = 4 + 22/3 and 4 + 44/3, from y = 4 to y = 46.
    const double x1 = 4 + 22.0 / 3;
    const double x2 = 4 + 44.0 / 3;
    const std::array<std::vector<PuntoSez>, 4> attesi{{{}, {{x1, 46}, {x2, 46}}, {}, {{x1, 4}, {x2, 4}}}};
    attendiLati(drawSpillMultiple(kR0, kR1, kR2, 3, kSpilliPerNumero, 2, 0, 0, 0), attesi);
    // Method 1, largest distance 10: trunc((30 - 6) / 10) = 2 pins.
    attendiLati(drawSpillMultiple(kR0, kR1, kR2, 3, kSpilliPerDistanza, 0, 0, 10, 0), attesi);
    // One pin along v: h2 = 42 / 2 = 21, from (4, 25) to (26, 25).
    attendiLati(drawSpillMultiple(kR0, kR1, kR2, 3, kSpilliPerNumero, 0, 1, 0, 0),
                {{{{4, 25}}, {}, {{26, 25}}, {}}});
}

TEST(DrawSpillMultiple, NothingToPlaceOrCoincidentCorners) {
    RisponditoreTest r;
    for (const auto& l : drawSpillMultiple(kR0, kR1, kR1, 3, kSpilliPerNumero, 0, 0, 0, 0).lati) {
        EXPECT_TRUE(l.empty());
    }
    EXPECT_TRUE(r.erroriInterni.empty());  // nothing asked: no report even with R1 = R2
    for (const auto& l : drawSpillMultiple(kR0, kR1, kR1, 3, kSpilliPerNumero, 2, 0, 0, 0).lati) {
        EXPECT_TRUE(l.empty());
    }
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, "atan2: drawSpillMultiple");
}

}  // namespace

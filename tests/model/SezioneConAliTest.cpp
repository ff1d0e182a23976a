#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "model/FormaSez.h"
#include "model/GeneratoriForma.h"
#include "model/SezioneConAli.h"

// A tee or an I read from the corners of its outline, whatever shape type,
// position and turn gave it: its web b x h across the flanges and each
// flange's width and thickness; any other outline is none.

namespace {

// What the outline the function makes is read as.
std::optional<SezioneConAli> letta(const std::function<void(FormaSez&)>& genera) {
    FormaSez f(nullptr, "", "");
    genera(f);
    return sezioneConAli(f);
}

void tee(FormaSez& f) {
    f.tipoForma = TipoForma::SezT;
    f.base = 30;
    f.altezza = 60;
    f.baseSup = 80;
    f.spessore = 10;
    generaSezT(f);
}

// The web's four corners, whatever corner the list starts at.
std::vector<PuntoSez> angoli(const SezioneConAli& s) {
    std::vector<PuntoSez> v(s.rettangoloAnima.begin(), s.rettangoloAnima.end() - 1);
    std::sort(v.begin(), v.end(), [](PuntoSez a, PuntoSez b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return v;
}

void vicini(const std::vector<PuntoSez>& a, const std::vector<PuntoSez>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
    }
}

}  // namespace

TEST(SezioneConAli, TheTeeAndTheIOfTheEditor) {
    const auto t = letta(tee);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->anima, 30);
    EXPECT_DOUBLE_EQ(t->altezza, 60);
    ASSERT_EQ(t->ali.size(), 1u);
    EXPECT_DOUBLE_EQ(t->ali[0].larghezza, 80);
    EXPECT_DOUBLE_EQ(t->ali[0].spessore, 10);
    vicini(angoli(*t), {{-15, -30}, {-15, 30}, {15, -30}, {15, 30}});
    // Closed, turning as the outline turns (clockwise).
    EXPECT_EQ(t->rettangoloAnima.front(), t->rettangoloAnima.back());
    double doppia = 0;
    for (std::size_t i = 0; i + 1 < t->rettangoloAnima.size(); ++i)
        doppia += t->rettangoloAnima[i].x * t->rettangoloAnima[i + 1].y -
                  t->rettangoloAnima[i + 1].x * t->rettangoloAnima[i].y;
    EXPECT_LT(doppia, 0);

    const auto i = letta([](FormaSez& f) {
        f.tipoForma = TipoForma::SezI;
        f.base = 20;
        f.altezza = 70;
        f.baseSup = 60;
        f.spessore = 12;
        f.baseInf = 40;
        f.spessore2 = 15;
        generaSezI(f);
    });
    ASSERT_TRUE(i);
    EXPECT_DOUBLE_EQ(i->anima, 20);
    EXPECT_DOUBLE_EQ(i->altezza, 70);
    ASSERT_EQ(i->ali.size(), 2u);
    std::vector<double> larghezze{i->ali[0].larghezza, i->ali[1].larghezza};
    std::vector<double> spessori{i->ali[0].spessore, i->ali[1].spessore};
    std::sort(larghezze.begin(), larghezze.end());
    std::sort(spessori.begin(), spessori.end());
    EXPECT_EQ(larghezze, (std::vector<double>{40, 60}));
    EXPECT_EQ(spessori, (std::vector<double>{12, 15}));
    vicini(angoli(*i), {{-10, -35}, {-10, 35}, {10, -35}, {10, 35}});
}

// A free outline drawn as a tee: turned by 30 degrees and moved, started at
// another corner, with a point in the middle of the top, either way round.
TEST(SezioneConAli, ATeeDrawnAsAFreeOutline) {
    FormaSez t(nullptr, "", "");
    tee(t);
    std::vector<PuntoSez> punti(t.vertici.begin(), t.vertici.begin() + 8);
    punti.insert(punti.begin() + 4, PuntoSez{0, 30});  // between (-40, 30) and (40, 30)
    std::rotate(punti.begin(), punti.begin() + 3, punti.end());
    const double a = std::numbers::pi / 6;
    const auto turnato = [&](PuntoSez p) {
        return PuntoSez{p.x * std::cos(a) - p.y * std::sin(a) + 5, p.x * std::sin(a) + p.y * std::cos(a) - 7};
    };
    for (PuntoSez& p : punti) p = turnato(p);
    std::vector<PuntoSez> attesi;
    for (PuntoSez p : {PuntoSez{-15, -30}, PuntoSez{-15, 30}, PuntoSez{15, -30}, PuntoSez{15, 30}})
        attesi.push_back(turnato(p));
    std::sort(attesi.begin(), attesi.end(), [](PuntoSez p, PuntoSez q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    for (bool rovescio : {false, true}) {
        SCOPED_TRACE(rovescio ? "counter-clockwise" : "clockwise");
        std::vector<PuntoSez> c = punti;
        if (rovescio) std::reverse(c.begin(), c.end());
        c.push_back(c.front());
        const auto s = sezioneConAli(c);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->anima, 30, 1e-9);
        EXPECT_NEAR(s->altezza, 60, 1e-9);
        ASSERT_EQ(s->ali.size(), 1u);
        EXPECT_NEAR(s->ali[0].larghezza, 80, 1e-9);
        EXPECT_NEAR(s->ali[0].spessore, 10, 1e-9);
        vicini(angoli(*s), attesi);
    }
}

// Outlines that are no tee or I: a rectangle, an angle, a channel, a flange
// on one side only, flanges whose inner faces are not on one line, a corner
// not square.
TEST(SezioneConAli, OtherOutlinesAreNone) {
    const std::vector<std::vector<PuntoSez>> contorni{
        {{-15, -30}, {-15, 30}, {15, 30}, {15, -30}},
        {{0, 0}, {0, 60}, {10, 60}, {10, 10}, {50, 10}, {50, 0}},
        {{0, 0}, {0, 60}, {50, 60}, {50, 50}, {10, 50}, {10, 10}, {50, 10}, {50, 0}},
        // an overhang on the left only
        {{-15, -30}, {-15, 20}, {-40, 20}, {-40, 30}, {15, 30}, {15, -30}},
        // the right overhang's inner face 2 cm higher: a step, not one line
        {{-15, -30}, {-15, 20}, {-40, 20}, {-40, 30}, {40, 30}, {40, 22}, {15, 22}, {15, -30}},
        // a flange end slanted
        {{-15, -30}, {-15, 20}, {-40, 20}, {-42, 30}, {40, 30}, {40, 20}, {15, 20}, {15, -30}},
    };
    for (std::size_t k = 0; k < contorni.size(); ++k) {
        std::vector<PuntoSez> c = contorni[k];
        c.push_back(c.front());
        EXPECT_FALSE(sezioneConAli(c)) << k;
    }
    // A free outline drawn as the tee with a hole in its web.
    EXPECT_FALSE(letta([](FormaSez& f) {
        tee(f);
        f.tipoForma = TipoForma::Generica;
        const int n = f.numVertici;  // the closing repeat included
        const PuntoSez foro[] = {{-5, -10}, {5, -10}, {5, 10}, {-5, 10}, {-5, -10}};
        for (int k = 0; k < 5; ++k) f.vertici[static_cast<std::size_t>(n + k)] = foro[k];
        f.vertici[static_cast<std::size_t>(n + 5)] = f.vertici[0];
        f.numVertici = n + 6;
    }));
    // The shapes that are never read as one.
    EXPECT_FALSE(letta([](FormaSez& f) {
        tee(f);
        f.tipoForma = TipoForma::SezC;
    }));
}

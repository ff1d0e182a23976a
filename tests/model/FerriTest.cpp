/*
 * Tests a bar list of fixed capacity: its defaults file, its binary record, the 1000-bar limit,
 * copying, comparison and rotation. The helpers build an expected record body from plain bars and
 * load bars straight into a list's arrays. The Lavoro fixture owns the outline and the settings
 * whose addresses each new list receives. Each test works inside a TestCartella, because
 * constructing a list loads ferri.def from it or writes an empty one back. A RisponditoreTest
 * records the message boxes that are shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/support/ServiziProva.h"
#include "model/Ferri.h"
#include "model/FormaSez.h"
#include "tests/model/ImmagineByte.h"

namespace {

// One bar: its centre and its area, which the record stores in separate blocks.
struct Barra {
    double x, y, area;
};

// The body is a 32-bit count, then every centre as two doubles, then every area; three bars take 4
// + 3 x 16 + 3 x 8 = 76 bytes.
std::vector<unsigned char> corpoFerri(const std::vector<Barra>& barre) {
    ImmagineByte i;
    i.i32(static_cast<std::int32_t>(barre.size()));
    for (const auto& b : barre) i.f64(b.x).f64(b.y);
    for (const auto& b : barre) i.f64(b.area);
    return i.byte;
}

// Sets the count and fills only the first slots; slots past the count keep their old values, which
// the copy and compare tests rely on.
void metti(Ferri& ferri, const std::vector<Barra>& barre) {
    ferri.numFerri = static_cast<std::int32_t>(barre.size());
    for (std::size_t k = 0; k < barre.size(); ++k) {
        ferri.posizioni[k] = {barre[k].x, barre[k].y};
        ferri.aree[k] = barre[k].area;
    }
}

// The job's bar list with its outline and the pointers the main window gives.
struct Lavoro {
    // prog is declared before forma, so it is already constructed when forma receives its address.
    Lavoro() : forma(&prog, "", "") {}
    std::unique_ptr<Ferri> nuoviFerri() {
        // The list gets the addresses of these members, so later changes to them reach every list
        // this Lavoro made.
        return std::make_unique<Ferri>(&forma, &copriferro, &diamMaggiori, &vediNum, &vediDiam, &vediCoord);
    }
    ServiziProva prog;
    FormaSez forma;
    double copriferro = 2.8;
    int diamMaggiori = 2;
    unsigned char vediNum = 0, vediDiam = 0, vediCoord = 0;
};

// Each coordinate and area differs, so a swapped or misplaced field changes the bytes.
const std::vector<Barra> kTreBarre = {{-12.0, -27.0, 3.14}, {12.0, -27.0, 2.01}, {0.5, 27.25, 1.13}};

TEST(Ferri, NewListIsEmptyAndItsDefaultsFileHoldsTenBytes) {
    TestCartella t;
    RisponditoreTest r;
    Lavoro lav;
    auto ferri = lav.nuoviFerri();
    EXPECT_EQ(ferri->numFerri, 0);
    EXPECT_EQ(ferri->proprietario, &lav.prog);
    EXPECT_EQ(ferri->posizioni.size(), 1000u);
    // With no file present, construction writes the 4-byte zero-count body inside its file record,
    // 10 bytes in all.
    EXPECT_EQ(leggiByteFile(t.file("ferri.def")), ImmagineByte::fileRecord(ImmagineByte().i32(0).byte));
    EXPECT_EQ(corpoScritto(*ferri, t), (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(Ferri, RecordHoldsCountThenCentresThenAreas) {
    TestCartella t;
    Lavoro lav;
    auto ferri = lav.nuoviFerri();
    metti(*ferri, kTreBarre);
    const auto attesi = corpoFerri(kTreBarre);
    // Each bar adds 24 bytes: 16 for its centre and 8 for its area.
    EXPECT_EQ(attesi.size(), 4u + 24u * 3u);
    EXPECT_EQ(corpoScritto(*ferri, t), attesi);

    auto letti = lav.nuoviFerri();
    // The read must give result 1 and consume every byte.
    const auto e = leggiCorpo(*letti, t, attesi);
    EXPECT_EQ(e.risultato, 1);
    EXPECT_EQ(e.nonLetti, 0u);
    EXPECT_TRUE(letti->uguale(*ferri));
}

TEST(Ferri, DefaultsFileWithBarsIsLoaded) {
    TestCartella t;
    Lavoro lav;
    scriviByteFile(t.file("ferri.def"), ImmagineByte::fileRecord(corpoFerri(kTreBarre)));
    auto ferri = lav.nuoviFerri();
    ASSERT_EQ(ferri->numFerri, 3);
    EXPECT_DOUBLE_EQ(ferri->posizioni[2].y, 27.25);
    EXPECT_DOUBLE_EQ(ferri->aree[1], 2.01);
}

TEST(Ferri, AThousandBarsFitOneMoreIsRefused) {
    TestCartella t;
    Lavoro lav;
    std::vector<Barra> mille(1000, Barra{1.0, 2.0, 3.0});
    auto ferri = lav.nuoviFerri();
    EXPECT_EQ(leggiCorpo(*ferri, t, corpoFerri(mille)).risultato, 1);
    EXPECT_EQ(ferri->numFerri, 1000);

    // A count above 1000 and a negative count are both refused with message 21610, and the list
    // keeps its three bars. The 0x40 padding supplies data for 1001 bars, so the refusal comes
    // from the count alone.
    for (std::int32_t n : {1001, -5}) {
        RisponditoreTest r;
        metti(*ferri, kTreBarre);
        auto corpo = ImmagineByte().i32(n).byte;
        corpo.resize(4 + 24 * 1001, 0x40);
        const auto e = leggiCorpo(*ferri, t, corpo);
        EXPECT_EQ(e.risultato, 0) << n;
        EXPECT_FALSE(e.buono) << n;
        EXPECT_EQ(ferri->numFerri, 3) << n;
        EXPECT_DOUBLE_EQ(ferri->posizioni[0].x, -12.0) << n;
        ASSERT_EQ(r.boxes.size(), 1u) << n;
        EXPECT_EQ(r.boxes[0].chiave, 21610);
    }

    // A defaults file of too many bars is replaced by an empty list.
    RisponditoreTest r;
    // A defaults file with 1001 bars is refused at construction and rewritten as the 10-byte empty
    // record.
    scriviByteFile(t.file("ferri.def"), ImmagineByte::fileRecord(corpoFerri(std::vector<Barra>(1001))));
    auto nuovi = lav.nuoviFerri();
    EXPECT_EQ(nuovi->numFerri, 0);
    EXPECT_TRUE(r.mostrata(21610));
    EXPECT_EQ(leggiByteFile(t.file("ferri.def")).size(), 10u);
}

TEST(Ferri, CopyTakesTheCountAndLeavesTheSlotsBeyondIt) {
    TestCartella t;
    Lavoro lav;
    auto tre = lav.nuoviFerri();
    metti(*tre, kTreBarre);
    auto dieci = lav.nuoviFerri();
    metti(*dieci, std::vector<Barra>(10, Barra{5.0, 6.0, 7.0}));
    // Only the source's three slots are copied; slots 3 to 9 keep 5, 6 and 7.
    dieci->copia(*tre);
    EXPECT_EQ(dieci->numFerri, 3);
    EXPECT_TRUE(dieci->uguale(*tre));
    EXPECT_DOUBLE_EQ(dieci->posizioni[3].x, 5.0);  // slot 4: outside the list, unchanged
    EXPECT_DOUBLE_EQ(dieci->aree[9], 7.0);
}

TEST(Ferri, CompareTakesEveryBarExactlyAndNothingBeyondTheCount) {
    TestCartella t;
    Lavoro lav;
    struct Caso {
        const char* nome;
        std::function<void(Ferri&)> cambia;
        bool uguali;
    };
    // Each case changes b only. A change of 1e-10 in an area counts as a difference, so bars are
    // compared exactly, while a slot past the count is ignored.
    const std::vector<Caso> casi = {
        {"same", [](Ferri&) {}, true},
        {"slot beyond the count", [](Ferri& f) { f.aree[3] = 99.0; }, true},
        {"one bar fewer", [](Ferri& f) { f.numFerri = 2; }, false},
        {"area", [](Ferri& f) { f.aree[2] = 1.1300000001; }, false},
        {"x", [](Ferri& f) { f.posizioni[0].x = -12.000001; }, false},
        {"y", [](Ferri& f) { f.posizioni[1].y = -27.5; }, false},
    };
    auto a = lav.nuoviFerri();
    metti(*a, kTreBarre);
    for (const auto& c : casi) {
        auto b = lav.nuoviFerri();
        metti(*b, kTreBarre);
        c.cambia(*b);
        EXPECT_EQ(a->uguale(*b), c.uguali) << c.nome;
        // Both directions are checked, so the comparison must be symmetric.
        EXPECT_EQ(b->uguale(*a), c.uguali) << c.nome;
    }
}

TEST(Ferri, RotationTurnsEveryCentreAboutTheOrigin) {
    TestCartella t;
    Lavoro lav;
    struct Caso {
        double gradi, x, y, xAtteso, yAtteso;
    };
    // hand calc: (x cos a - y sin a, x sin a + y cos a)
    const Caso casi[] = {
        {90, 10, 0, 0, 10},
        {-90, 0, 10, 10, 0},
        {180, 3, 4, -3, -4},
        {30, 10, 0, 8.660254037844386, 5},  // 10 cos 30 = 5 sqrt 3
        {45, 1, 1, 0, 1.4142135623730951},  // (1 - 1) / sqrt 2, (1 + 1) / sqrt 2
        {360, -7.5, 2.5, -7.5, 2.5},
    };
    for (const auto& c : casi) {
        auto ferri = lav.nuoviFerri();
        // The second bar sits at the origin and must stay there; the areas must not change.
        metti(*ferri, {{c.x, c.y, 2.01}, {0, 0, 1.0}});
        // The angle is in degrees and positive turns counterclockwise: at 90, (10, 0) goes to (0,
        // 10).
        ferri->ruota(c.gradi);
        EXPECT_NEAR(ferri->posizioni[0].x, c.xAtteso, 1e-12) << c.gradi;
        EXPECT_NEAR(ferri->posizioni[0].y, c.yAtteso, 1e-12) << c.gradi;
        EXPECT_DOUBLE_EQ(ferri->aree[0], 2.01);
        EXPECT_EQ(ferri->posizioni[1], (PuntoSez{0, 0}));
    }
}

}  // namespace

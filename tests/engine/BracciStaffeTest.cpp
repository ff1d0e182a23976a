/*
 * Checks numeroBracciStaffe, the number of stirrup and pin legs a section offers across a
 * direction, against hand-worked tables. Each test lists Caso rows. bracci copies a row's Profilo
 * into a FormaSez, converts the direction to radians and passes every Regole field in order. A row
 * changes only the rules it names through con and keeps the Regole defaults otherwise. Rectangles
 * come from rettangolo, and other outlines set their fields directly.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/BracciStaffe.h"
#include "model/FormaSez.h"
#include "tests/support/TestEnv.h"

namespace {

// numeroBracciStaffe takes the direction in radians, and every row states it in degrees, so bracci
// multiplies by this factor.
constexpr double kGradi = std::numbers::pi / 180.0;

// The rules a case varies; the rest stay as the defaults of the job.
struct Regole {
    // 0 switches off the thickness test. A rectangle thinner than spessMin (its 30 cm side against
    // 40) loses its legs in every direction, while one equal to it (30 against 30) keeps them.
    double spessMin = 0.0;
    // Each stirrup counted along a dimension adds two legs: 2 along the base at 0 degrees gives 4,
    // and 3 along the height at 90 gives 6. With the base count at 0 the height count still gives
    // 2 there, and with both at 0 there are none.
    int nStaffeBase = 1, nStaffeAlt = 1, nStaffeSpesAli = 1, nStaffeLargAli = 1;
    // 1 selects the distance rule, which reads distSpill* and ignores nSpill*. 0 uses the counts
    // and ignores the distances.
    int metSpi = 0;
    // Pin counts deduct this cover from both faces: with 3 cm, a 50 cm base leaves 50 - 2 x 3 = 44
    // cm for the spacing rules.
    double copriferro = 3.0;
    // The spacing sets a least pin count only with sismiche 1 and passo above 0.
    int sismiche = 0;
    double passo = 0.0;
    int nSpillBase = 0;
    double distSpillBase = 0.0;
    int nSpillAlt = 0;
    double distSpillAlt = 0.0;
    int nSpillSpesAli = 0;
    double distSpillSpesAli = 0.0;
};

// The outline values the count reads (cm, degrees).
struct Profilo {
    int tipoForma = 0;
    double base = 0.0;
    double altezza = 0.0;
    double baseSup = 0.0;
    double baseInf = 0.0;
    double spessore2 = 0.0;
    double rotazione = 0.0;
};

// Returns the leg count for a direction in degrees, given an outline and its rules. The
// TestCartella lives for the whole call.
int bracci(double gradi, const Profilo& p, const Regole& r) {
    TestCartella cartella;
    // Only the outline fields the count reads are copied in, and everything else keeps what this
    // constructor gives.
    FormaSez f(nullptr, "", "sez");
    f.tipoForma = p.tipoForma;
    f.base = p.base;
    f.altezza = p.altezza;
    f.baseSup = p.baseSup;
    f.baseInf = p.baseInf;
    f.spessore2 = p.spessore2;
    f.rotazione = p.rotazione;
    return numeroBracciStaffe(gradi * kGradi, f, r.spessMin, r.nStaffeBase, r.nStaffeAlt, r.nStaffeSpesAli,
                              r.nStaffeLargAli, r.metSpi, r.copriferro, r.sismiche, r.passo, r.nSpillBase,
                              r.distSpillBase, r.nSpillAlt, r.distSpillAlt, r.nSpillSpesAli,
                              r.distSpillSpesAli);
}

// Builds a rectangular outline b wide and h high, turned counter-clockwise by rotazione degrees.
Profilo rettangolo(double b, double h, double rotazione = 0.0) {
    Profilo f;
    f.tipoForma = TipoForma::Rettangolare;
    f.base = b;
    f.altezza = h;
    f.rotazione = rotazione;
    return f;
}

// One table row: the label printed on failure, the direction in degrees, the outline, the rules
// and the expected number of legs.
struct Caso {
    const char* nome;
    double gradi;
    Profilo forma;
    Regole regole;
    int bracci;
};

// Starts from the default Regole and applies one change. The parameter is a plain function
// pointer, so only lambdas without captures convert to it.
Regole con(void (*modifica)(Regole&)) {
    Regole r;
    modifica(r);
    return r;
}

TEST(BracciStaffeTest, Rettangolo30x60) {
    const Caso casi[] = {
        {"one stirrup, along the base", 0, rettangolo(30, 60), {}, 2},
        {"one stirrup, along the height", 90, rettangolo(30, 60), {}, 2},
        {"two stirrups along the base", 0, rettangolo(30, 60), con([](Regole& r) { r.nStaffeBase = 2; }), 4},
        {"two along the base, height keeps 2", 90, rettangolo(30, 60),
         con([](Regole& r) { r.nStaffeBase = 2; }), 2},
        {"three along the height", 90, rettangolo(30, 60), con([](Regole& r) { r.nStaffeAlt = 3; }), 6},
        {"no count of its own: 2", 0, rettangolo(30, 60), con([](Regole& r) { r.nStaffeBase = 0; }), 2},
        {"no stirrups at all", 0, rettangolo(30, 60),
         con([](Regole& r) { r.nStaffeBase = r.nStaffeAlt = 0; }), 0},
        {"thinner than 40 cm, base", 0, rettangolo(30, 60), con([](Regole& r) { r.spessMin = 40; }), 0},
        {"thinner than 40 cm, height", 90, rettangolo(30, 60), con([](Regole& r) { r.spessMin = 40; }), 0},
        {"thinner than 40 cm, 45 degrees", 45, rettangolo(30, 60), con([](Regole& r) { r.spessMin = 40; }),
         0},
        {"exactly the minimum thickness", 0, rettangolo(30, 60), con([](Regole& r) { r.spessMin = 30; }), 2},
    };
    // Streaming the name labels any failing row.
    for (const auto& c : casi) EXPECT_EQ(bracci(c.gradi, c.forma, c.regole), c.bracci) << c.nome;
}

// Which dimension a direction crosses: delta = |rotation - direction| in -90..90.
TEST(BracciStaffeTest, DirezioniVicineA45Gradi) {
    const Regole r = con([](Regole& x) { x.nStaffeBase = 2; });  // 4 legs along the base, 2 along the height
    // The split lies at 45 degrees exactly: 44.9 crosses the base and 45 the height. Rotated 120
    // at direction -80, the difference is 120 - (-80) = 200, folded by 180 to 20, so the base is
    // crossed.
    const Caso casi[] = {
        {"40 degrees: base", 40, rettangolo(30, 60), r, 4},
        {"44.9 degrees: base", 44.9, rettangolo(30, 60), r, 4},
        {"45 degrees: height", 45, rettangolo(30, 60), r, 2},
        {"50 degrees: height", 50, rettangolo(30, 60), r, 2},
        {"135 degrees is -45: height", 135, rettangolo(30, 60), r, 2},
        {"140 degrees is -40: base", 140, rettangolo(30, 60), r, 4},
        {"-50 degrees: height", -50, rettangolo(30, 60), r, 2},
        {"180 degrees: base", 180, rettangolo(30, 60), r, 4},
        // ruota turns the outline counter-clockwise: turned by 120 degrees the
        // base lies at 120, folded -60; turned by 30 it lies at 30, so direction
        // 30 there is direction 0 of the section's own axes, and takes the
        // base's legs as the unturned section does at 0.
        {"rotated 120, direction -80: delta 20, base", -80, rettangolo(30, 60, 120), r, 4},
        {"rotated 120, direction 0: delta 60, height", 0, rettangolo(30, 60, 120), r, 2},
        {"rotated 120, direction 75.5: delta 135.5, base", 75.5, rettangolo(30, 60, 120), r, 4},
        {"rotated 120, direction 74.5: delta 134.5, height", 74.5, rettangolo(30, 60, 120), r, 2},
        {"rotated 120, direction -15.5: delta 44.5, base", -15.5, rettangolo(30, 60, 120), r, 4},
        {"rotated 120, direction -14.5: delta 45.5, height", -14.5, rettangolo(30, 60, 120), r, 2},
        {"rotated 30, direction 30: delta 0, base", 30, rettangolo(30, 60, 30), r, 4},
        {"rotated 30, direction -30: delta 60, height", -30, rettangolo(30, 60, 30), r, 2},
    };
    for (const auto& c : casi) EXPECT_EQ(bracci(c.gradi, c.forma, c.regole), c.bracci) << c.nome;
}

TEST(BracciStaffeTest, Spilli) {
    // Pins add to the stirrup legs only in their own direction: 3 pins along the base give 2 + 3 =
    // 5 at 0 degrees but leave the height direction at 2.
    const Caso casi[] = {
        {"minimum number along the base", 0, rettangolo(30, 60), con([](Regole& r) { r.nSpillBase = 3; }), 5},
        {"minimum number along the height only", 0, rettangolo(30, 60),
         con([](Regole& r) { r.nSpillAlt = 3; }), 2},
        {"minimum number along the height", 90, rettangolo(30, 60), con([](Regole& r) { r.nSpillAlt = 3; }),
         5},
        // (50 - 2 * 3) / 10 = 4.4: 4 pin legs
        {"distance 10 on a 50 base", 0, rettangolo(50, 60), con([](Regole& r) {
             // Distance rule on the 50 cm base: floor(44 / 10) = 4 pins plus the two stirrup legs
             // gives 6.
             r.metSpi = 1;
             r.distSpillBase = 10;
         }),
         6},
        {"distance rule ignores the count", 0, rettangolo(50, 60), con([](Regole& r) {
             r.metSpi = 1;
             r.nSpillBase = 9;
         }),
         2},
        {"count rule ignores the distance", 0, rettangolo(50, 60),
         con([](Regole& r) { r.distSpillBase = 10; }), 2},
        // (60 - 6) / 20 = 2.7: 2
        {"seismic spacing 20 along the height", 90, rettangolo(30, 60), con([](Regole& r) {
             // Seismic spacing along the 60 cm height: floor((60 - 6) / 20) = 2 pins, so 4 legs.
             // The flag without a spacing, or a spacing without the flag, adds none.
             r.sismiche = 1;
             r.passo = 20;
         }),
         4},
        {"seismic spacing below the pins already there", 90, rettangolo(30, 60), con([](Regole& r) {
             r.sismiche = 1;
             r.passo = 20;
             // Five pins already exceed the two the spacing asks for, so the total is 2 + 5 = 7,
             // not 2 + 5 + 2.
             r.nSpillAlt = 5;
         }),
         7},
        {"seismic spacing without the flag", 90, rettangolo(30, 60), con([](Regole& r) { r.passo = 20; }), 2},
        // A cover wider than half the section adds no negative pin count.
        {"distance rule, cover over half the base", 0, rettangolo(5, 60), con([](Regole& r) {
             // 5 - 2 x 3 = -1 cm is left for pins. The pin count is held at zero, leaving the two
             // stirrup legs.
             r.metSpi = 1;
             r.distSpillBase = 1;
         }),
         2},
        {"seismic flag with no spacing", 90, rettangolo(30, 60), con([](Regole& r) { r.sismiche = 1; }), 2},
        {"no pins without stirrups", 0, rettangolo(30, 60), con([](Regole& r) {
             // The 30 cm base is below 40, so the stirrup goes and its pins with it.
             r.spessMin = 40;
             r.nSpillBase = 3;
         }),
         0},
    };
    for (const auto& c : casi) EXPECT_EQ(bracci(c.gradi, c.forma, c.regole), c.bracci) << c.nome;
}

TEST(BracciStaffeTest, AltreForme) {
    // A circle keeps two legs whatever the thickness or pin rules.
    Profilo cerchio;
    cerchio.tipoForma = TipoForma::Circolare;
    cerchio.base = 20;

    // The trapezoid's thickness test reads its narrow bottom: 20 against a minimum of 25 gives 0.
    // Pins are never added to it.
    Profilo trapezio;
    trapezio.tipoForma = TipoForma::Trapezoidale;
    trapezio.baseSup = 40;
    trapezio.baseInf = 20;
    trapezio.altezza = 50;

    // The base of 10 is the thickness compared with spessMin, so a minimum of 12 gives 0.
    Profilo v;
    v.tipoForma = TipoForma::SezV;
    v.base = 10;
    v.spessore2 = 25;

    Profilo l;  // angle: vertical leg 20 thick, 60 high; horizontal leg 15 thick, 50 wide
    l.tipoForma = TipoForma::SezL;
    l.base = 20;
    l.altezza = 60;
    // spessore2 is the flange thickness the 90-degree direction crosses. spessMin 18 drops the
    // flange (15) but keeps the 20 cm web at 0 degrees.
    l.spessore2 = 15;
    l.baseInf = 50;

    Profilo t = rettangolo(30, 60);
    // A tee is counted as the rectangle of its base and height: 2 stirrups along the base plus 1
    // pin gives 5.
    t.tipoForma = TipoForma::SezT;

    Profilo libero = rettangolo(30, 60);
    libero.tipoForma = TipoForma::Generica;

    const Caso casi[] = {
        {"circle", 0, cerchio, {}, 2},
        {"circle, any rule", 90, cerchio, con([](Regole& r) {
             r.spessMin = 100;
             r.nSpillBase = 4;
         }),
         2},
        {"trapezoid", 0, trapezio, {}, 2},
        {"trapezoid, narrow bottom", 0, trapezio, con([](Regole& r) { r.spessMin = 25; }), 0},
        {"trapezoid takes no pins", 0, trapezio, con([](Regole& r) { r.nSpillBase = 4; }), 2},
        {"V", 0, v, {}, 2},
        // A free polygon has its one stirrup when any count asks for it (two
        // legs, no pins), none when all four are 0: as its drawing lays it.
        {"free polygon", 0, libero, con([](Regole& r) { r.nSpillBase = 3; }), 2},
        {"free polygon, a flange count only", 90, libero, con([](Regole& r) {
             r.nStaffeBase = r.nStaffeAlt = r.nStaffeSpesAli = 0;
         }),
         2},
        {"free polygon, no count", 0, libero, con([](Regole& r) {
             r.nStaffeBase = r.nStaffeAlt = r.nStaffeSpesAli = r.nStaffeLargAli = 0;
         }),
         0},
        {"V, thin base", 90, v, con([](Regole& r) { r.spessMin = 12; }), 0},
        {"V, no stirrup count", 0, v, con([](Regole& r) {
             r.nStaffeBase = r.nStaffeAlt = r.nStaffeSpesAli = r.nStaffeLargAli = 0;
         }),
         0},
        {"tee as a rectangle", 0, t, con([](Regole& r) {
             r.nStaffeBase = 2;
             r.nSpillBase = 1;
         }),
         5},
        {"angle along the base", 0, l, con([](Regole& r) { r.nStaffeBase = 2; }), 4},
        {"angle along the base, only height stirrups", 0, l, con([](Regole& r) { r.nStaffeBase = 0; }), 2},
        {"angle along the base, none", 0, l, con([](Regole& r) { r.nStaffeBase = r.nStaffeAlt = 0; }), 0},
        {"angle across the flange", 90, l, con([](Regole& r) { r.nStaffeSpesAli = 3; }), 6},
        {"angle across the flange, only length stirrups", 90, l, con([](Regole& r) { r.nStaffeSpesAli = 0; }),
         2},
        {"angle across the flange, none", 90, l,
         con([](Regole& r) { r.nStaffeSpesAli = r.nStaffeLargAli = 0; }), 0},
        {"angle, flange thinner than the minimum", 90, l, con([](Regole& r) { r.spessMin = 18; }), 0},
        {"angle, web still thick enough", 0, l, con([](Regole& r) { r.spessMin = 18; }), 2},
        // Pins across the flange use its thickness: (15 - 6) / 4 = 2.25: 2
        {"angle, pins across the flange", 90, l, con([](Regole& r) {
             r.metSpi = 1;
             r.distSpillSpesAli = 4;
             // If the height distance were read, a distance of 1 would give floor(54 / 1) = 54
             // pins. The expected 4 shows the flange's distance of 4 is the one used across it.
             r.distSpillAlt = 1;
         }),
         4},
    };
    for (const auto& c : casi) EXPECT_EQ(bracci(c.gradi, c.forma, c.regole), c.bracci) << c.nome;
}

}  // namespace

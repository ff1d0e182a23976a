#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "drawings/ScrittoreDxfMemoria.h"
#include "tests/support/TestEnv.h"

namespace {

// The same groups through dxflib's own file writer and through the one that
// keeps the file in memory give the same bytes (a file of loose groups, not a
// drawing: it is not named .dxf, so the real clients are not given it).
std::string dalFile(const std::string& percorso, const std::function<void(DL_WriterA&)>& scrivi,
                    unsigned long* maniglia = nullptr) {
    {
        DL_WriterA w(percorso.c_str(), DL_Codes::AC1015);
        scrivi(w);
        w.close();
        if (maniglia) *maniglia = w.getNextHandle();
    }
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void gruppi(DL_WriterA& w) {
    w.sectionHeader();
    w.dxfString(9, kSemeManiglie);
    w.dxfHex(5, 0x2F1);
    for (double x : {0.0, -0.0, 1.0, -1.5, 0.1, 1.0 / 3.0, 123456.789, 1e-7, -2.5e-12, 1e15, 3.0e20, 45.0,
                     1e100, std::numeric_limits<double>::denorm_min()})
        w.dxfReal(10, x);
    // Reals of every size the drawings hold, and the halfway cases of the
    // sixteenth decimal, formatted by the writer as the library does.
    std::mt19937_64 caso(20261213);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int esponente = -20; esponente <= 18; ++esponente)
        for (int i = 0; i < 20; ++i) w.dxfReal(20, mantissa(caso) * std::pow(10.0, esponente));
    for (double x : {0.5e-16, 1.5e-16, 2.5e-16, -0.5e-16, 0.99999999999999995, 9.99999999999999995e16, 0.125,
                     1e17, -1e17, std::numeric_limits<double>::infinity(), std::nan(""), 2.0, -7.0, -0.0, 30.0,
                     123456789.0, -99999999999999984.0, 9007199254740993.0, 4503599627370495.5})
        w.dxfReal(30, x);
    // Sixteenth decimals exactly halfway, rounded to even both ways; fractions
    // that round up to the next whole number; the smallest fractions.
    for (double x : {0x1p-17, 3 * 0x1p-17, 5 * 0x1p-17, -0x1p-17, 12345.0 + 0x1p-17, 12345.0 + 3 * 0x1p-17,
                     0.99999999999999994, 7.99999999999999999, -0.99999999999999994, 0x1p-60, 0x1p-70,
                     0x1p-1074, std::nextafter(std::numeric_limits<double>::min(), 0.0), 1.0 - 0x1p-53, 0x1p52 - 0.5, 0x1p51 + 0.25, 0.1, 0.7, 1e-16, 5e-17, 4.9e-17})
        w.dxfReal(50, x);
    // Whole numbers around the writer's own limits, and the extents of an empty drawing.
    for (double x : {1e18, -1e18, 999999999999999872.0, 1e18 + 256.0, 9223372036854775808.0, 1e20, -1e20,
                     9.999999999999999e119, 1e120, -1e120, 0x1p52, -0x1p52 - 1.0})
        w.dxfReal(40, x);
    // Hex values as the handles, owners and pointers take them.
    for (int gc : {5, 105, 330, 340, 350, 1005})
        for (int h : {0, 1, 0xA, 0x2F1, 0x10DB4, 0xABCDEF, 0x7FFFFFFF, -1, -2147483647 - 1}) w.dxfHex(gc, h);
    // A value longer than any line the writer lays out at once, and one
    // longer than the room a writer starts with.
    w.dxfString(1, std::string(300, 'x') + "fine");
    w.dxfString(1, std::string(70000, 'y') + "fine");
    w.dxfString(1000, "DSTYLE");
    for (int i : {0, 1, -1, 7, 256, -32768, 2147483647, -2147483647 - 1}) w.dxfInt(70, i);
    for (int gc : {0, 5, 9, 10, 99, 100, 330, 1001, 1071}) w.dxfInt(gc, gc);
    w.dxfString(1, std::string("Pilastro P1 — 30×50"));
    w.dxfString(2, "");
    w.entity("LINE");
    w.handle();
    w.entityAttributes(DL_Attributes("0", 256, -1, -1, "BYLAYER"));
    w.sectionEnd();
    w.dxfEOF();
}

TEST(ScrittoreDxfMemoria, StessiByteDelloScrittoreDellaLibreria) {
    TestCartella cartella;
    unsigned long maniglia = 0;
    const std::string atteso = dalFile(cartella.percorso() + "/libreria.gruppi", gruppi, &maniglia);
    ASSERT_FALSE(atteso.empty());
    ScrittoreInMemoria m;
    gruppi(m);
    EXPECT_FALSE(m.guasto);
    EXPECT_EQ(m.testo, atteso);
    EXPECT_EQ(m.getNextHandle(), maniglia);
    // Started again after a failed file with its seed elsewhere, a writer
    // writes the same file and puts the seed into this one.
    ScrittoreInMemoria diNuovo;
    diNuovo.dxfString(999, "un altro file");
    diNuovo.dxfString(9, kSemeManiglie);
    diNuovo.dxfHex(5, 0);
    diNuovo.handle();
    diNuovo.dxfString(1, static_cast<const char*>(nullptr));
    diNuovo.ricomincia();
    gruppi(diNuovo);
    EXPECT_FALSE(diNuovo.guasto);
    ASSERT_TRUE(diNuovo.impostaSeme(0x2F1));
    EXPECT_EQ(diNuovo.testo, atteso);
    EXPECT_EQ(diNuovo.getNextHandle(), maniglia);
}

// The seed set afterwards gives what writing it at once would have given.
TEST(ScrittoreDxfMemoria, SemeImpostatoDopo) {
    const auto conSeme = [](unsigned long seme) {
        return [seme](DL_WriterA& w) {
            w.sectionHeader();
            w.dxfString(9, "$ACADVER");
            w.dxfString(1, "AC1015");
            w.dxfString(9, kSemeManiglie);
            w.dxfHex(5, static_cast<int>(seme));
            w.dxfString(9, "$LTSCALE");
            w.dxfReal(40, 15.0);
            w.sectionEnd();
        };
    };
    TestCartella cartella;
    for (unsigned long seme : {0x31UL, 0xABCDEFUL, 0x7FFFFFFFUL}) {
        ScrittoreInMemoria m;
        conSeme(0)(m);
        ASSERT_TRUE(m.impostaSeme(seme));
        EXPECT_EQ(m.testo, dalFile(cartella.percorso() + "/seme.gruppi", conSeme(seme))) << seme;
    }
    ScrittoreInMemoria senza;
    senza.dxfString(9, "$ACADVER");
    EXPECT_FALSE(senza.impostaSeme(0x31));
}

TEST(ScrittoreDxfMemoria, ValoreNulloLasciaIlFileIncompleto) {
    ScrittoreInMemoria m;
    m.dxfString(1, static_cast<const char*>(nullptr));
    EXPECT_TRUE(m.guasto);
}

}  // namespace

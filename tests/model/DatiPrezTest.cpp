/*
 * Checks the prices record that DatiPrez keeps in prez.def in the working folder. Built on a
 * missing or truncated file, it takes zero prices and writes the file anew; built on a whole file,
 * it loads the four prices from it. The 80-byte body holds four doubles followed by reserved zero
 * bytes and round-trips unchanged.
 */
#include <gtest/gtest.h>

#include "tests/support/ServiziProva.h"
#include "model/DatiPrez.h"
#include "tests/model/ImmagineByte.h"

namespace {

// 4 doubles of 8 bytes each, then 16 + 32 zero bytes: 32 + 48 = 80 bytes, the record's body.
std::vector<unsigned char> corpoPrezzi(double cls, double barre, double staffe, double casseri) {
    return ImmagineByte().f64(cls).f64(barre).f64(staffe).f64(casseri).zeri(16).zeri(32).byte;
}

TEST(DatiPrez, NewJobWithoutDefaultsFileHasZeroPricesAndWritesTheFile) {
    TestCartella t;
    RisponditoreTest r;
    ServiziProva prog;
    DatiPrez prez(&prog);
    // The cast compares only the ValoriPrez part, the four prices, against its default values.
    EXPECT_EQ(static_cast<ValoriPrez&>(prez), ValoriPrez{});
    // float32 version, the 80-byte record, int16 trailer: 86 bytes.
    const auto file = leggiByteFile(t.file("prez.def"));
    EXPECT_EQ(file.size(), 86u);
    EXPECT_EQ(file, ImmagineByte::fileRecord(corpoPrezzi(0, 0, 0, 0)));
    EXPECT_TRUE(r.boxes.empty());
}

TEST(DatiPrez, RecordHoldsTheFourPricesThenReservedZeros) {
    TestCartella t;
    ServiziProva prog;
    DatiPrez prez(&prog);
    prez.prezzoCls = 120.5;
    prez.prezzoBarre = 1.25;
    prez.prezzoStaffe = 1.75;
    // A value this large still round-trips exactly because each price is written as an 8-byte
    // double.
    prez.prezzoCasseri = 9000001.0;
    const auto attesa = corpoPrezzi(120.5, 1.25, 1.75, 9000001.0);
    EXPECT_EQ(corpoScritto(prez, t), attesa);

    DatiPrez letti(&prog);
    const auto e = leggiCorpo(letti, t, attesa);
    EXPECT_EQ(e.risultato, 1);
    EXPECT_EQ(e.nonLetti, 0u);
    EXPECT_TRUE(letti.uguale(prez));
}

TEST(DatiPrez, LoadsItsDefaultsFile) {
    TestCartella t;
    ServiziProva prog;
    scriviByteFile(t.file("prez.def"), ImmagineByte::fileRecord(corpoPrezzi(100, 2, 3, 25)));
    DatiPrez prez(&prog);
    EXPECT_DOUBLE_EQ(prez.prezzoCls, 100);
    EXPECT_DOUBLE_EQ(prez.prezzoBarre, 2);
    EXPECT_DOUBLE_EQ(prez.prezzoStaffe, 3);
    EXPECT_DOUBLE_EQ(prez.prezzoCasseri, 25);

    // A truncated file gives the built-in prices and is written anew.
    auto corto = ImmagineByte::fileRecord(corpoPrezzi(100, 2, 3, 25));
    // One byte short of the 86 a whole file has.
    corto.resize(corto.size() - 1);
    scriviByteFile(t.file("prez.def"), corto);
    // inizializza still returns 1 when it falls back to the built-in prices.
    EXPECT_EQ(prez.inizializza(), 1);
    EXPECT_EQ(static_cast<ValoriPrez&>(prez), ValoriPrez{});
    EXPECT_EQ(leggiByteFile(t.file("prez.def")), ImmagineByte::fileRecord(corpoPrezzi(0, 0, 0, 0)));
}

}  // namespace

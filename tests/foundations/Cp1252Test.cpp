#include <gtest/gtest.h>

#include "foundations/Cp1252.h"
#include "foundations/SegnalazioneErrore.h"

namespace {

TEST(Cp1252, RoundTripsEveryDefinedByte) {
    for (int b = 1; b < 256; ++b) {
        const std::string s(1, static_cast<char>(b));
        if (codicePuntoCp1252(static_cast<unsigned char>(b)) == 0xFFFD) continue;
        EXPECT_EQ(cp1252DaUtf8(utf8DaCp1252(s)), s) << b;
    }
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(utf8DaCp1252("\x80"), "\u20AC");      // euro
    EXPECT_EQ(utf8DaCp1252("\xe0"), "\u00E0");      // a grave
    EXPECT_EQ(utf8DaCp1252("\x95"), "\u2022");      // bullet
    EXPECT_EQ(cp1252DaUtf8("\u03C3"), "?");         // sigma has no byte
    EXPECT_EQ(cp1252DaUtf8("\xC3"), "?");           // cut sequence
}

TEST(SegnalazioneErrore, FillsOnlyTheFourInsertions) {
    const int v[4] = {1, 2, 3, 4};
    const std::string link = linkSegnalazioneErrore(0, "a@b.it", "Quarvo", testoVersione(v), "x & y");
    EXPECT_EQ(link.rfind("mailto:a@b.it?subject=Segnalazione%20%20errore&body=%20%20Program=Quarvo%20%20"
                         "Ver.1.2.3.4;%20%20x %26 y.%20",
                         0),
              0u);
    EXPECT_NE(link.find("In che momento e' avvenuto l'errore?"), std::string::npos);
}

}  // namespace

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

// Job names cross from the file system (UTF-8) into the core's code page:
// only names the code page holds whole are representable.
TEST(Cp1252, NamesTheCodePageCanHold) {
    struct Caso {
        const char* nome;
        bool rappresentabile;
    };
    const Caso casi[] = {
        {"trave perch\u00E9 1", true},           // Italian
        {"Tr\u00E4ger Gr\u00F6\u00DFe \u20AC", true},  // German, and the euro sign of 0x80
        {"\u03B4\u03BF\u03BA\u03CC\u03C2", false},    // Greek: no byte in the code page
        {"trave \u03C6 20", false},
        {"\u6881", false},                        // an ideogram
        {"abc\xC3", false},                       // a cut sequence
        {"", true},
    };
    for (const Caso& c : casi) EXPECT_EQ(rappresentabileInCp1252(c.nome), c.rappresentabile) << c.nome;
    EXPECT_EQ(testoDaPercorso("/a/trave perch\u00E9 1.qvo"), "/a/trave perch\xE9 1.qvo");
}

TEST(Cp1252, CapitalsOfAccentedLetters) {
    const std::pair<unsigned char, unsigned char> casi[] = {
        {'a', 'A'}, {'Z', 'Z'}, {0xE8, 0xC8}, {0xF6, 0xD6}, {0xFE, 0xDE}, {0xF7, 0xF7},
        {0xDF, 0xDF}, {0x9A, 0x8A}, {0xFF, 0x9F}, {'1', '1'}, {0xC8, 0xC8},
    };
    for (const auto& [minuscola, maiuscola] : casi) EXPECT_EQ(maiuscolaCp1252(minuscola), maiuscola) << int(minuscola);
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

#include <gtest/gtest.h>

#include <string>

#include "foundations/CodificaFile.h"
#include "foundations/Cp1252.h"
#include "foundations/SegniNumero.h"
#include "tests/support/SegniProva.h"
#include "tests/support/TestEnv.h"

namespace {

// Every character that can stand before a number: read as '-', refused, or
// left as it is where it touches no number.
TEST(SegniNumero, EachDashAndSpaceNextToANumberIsAMinusOrRefused) {
    const struct {
        const char* testo;
        const char* letto;  // null when refused
        char32_t rifiutato;
    } casi[] = {
        {"\u221212 3", "-12 3", 0},             // minus sign
        {"\u201312", "-12", 0},                 // en dash
        {"\u201212", "-12", 0},                 // figure dash
        {"\uFE6312", "-12", 0},                 // small hyphen-minus
        {"\uFF0D12", "-12", 0},                 // full-width hyphen-minus
        {"1e\u22125", "1e-5", 0},               // in an exponent
        {"\u2212.5", "-.5", 0},                 // before a point
        {"\u2212 5", "- 5", 0},                 // apart, still the minus: "- 5" is refused as it is
        {"\u201012", nullptr, 0x2010},          // hyphen
        {"\u201112", nullptr, 0x2011},          // non-breaking hyphen
        {"\u201412", nullptr, 0x2014},          // em dash
        {"12\u2014", nullptr, 0x2014},          // after the number
        {"3\u2014.5", nullptr, 0x2014},         // between
        {"-\u00A012", nullptr, 0x00A0},         // no-break space after the sign
        {"\u2212\u202F12", nullptr, 0x202F},    // narrow no-break space after a typographic sign
        {"+\u2009\u00A0.5", nullptr, 0x2009},   // thin space: the first one is named
        {"12 \u2014 3", "12 \u2014 3", 0},      // an em dash among blanks touches no number
        {"SLU \u2010 sisma 1", "SLU \u2010 sisma 1", 0},
        {"\u00A012", "\u00A012", 0},            // a no-break space before a number without sign
        {"x\u00A0-12", "x\u00A0-12", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const TestoNumeri t = segniNumeri(c.testo);
        EXPECT_EQ(t.rifiutato, c.rifiutato);
        if (c.letto) {
            EXPECT_EQ(t.testo, c.letto);
        }
    }
}

TEST(SegniNumero, ARefusedCharacterIsNamedAsTheBoxCanShowIt) {
    EXPECT_EQ(utf8DaCp1252(descrizioneCarattere(0x2014)), "il carattere '\u2014' (U+2014)");
    EXPECT_EQ(utf8DaCp1252(descrizioneCarattere(0x2010)), "il carattere U+2010");
    EXPECT_EQ(utf8DaCp1252(descrizioneCarattere(0x00A0)), "lo spazio speciale U+00A0");
    // Quoted text keeps every character the boxes can show and names the others.
    EXPECT_EQ(utf8DaCp1252(testoCitato("\u2212" "5 \u2014 \u00E8 \u03C3")), "[U+2212]5 \u2014 \u00E8 [U+03C3]");
    EXPECT_EQ(utf8DaCp1252(testoCitato("\u00E8\u00E8\u00E8", 2)), "\u00E8\u00E8...");
}

// Import files in the encodings a spreadsheet or an editor writes are read
// as the same text; the ones the program cannot read are refused naming
// their encoding, never read as something else.
TEST(CodificaFile, ImportFilesAreReadInTheirEncodingOrRefusedNamingIt) {
    const std::string testo = "N \u2014 \u00E8\r\n\u221212 \U0001D7CE";
    const std::string ansi = "N \x97 \xE8\r\n\x96" "12";
    const struct {
        std::string byte;
        const char* letto;    // null when refused
        const char* nominato;  // in the refusal's box
    } casi[] = {
        {testo, testo.c_str(), nullptr},
        {"\xEF\xBB\xBF" + testo, testo.c_str(), nullptr},
        {"\xFF\xFE" + byteUtf16(u"N \u2014 \u00E8\r\n\u221212 \U0001D7CE", false), testo.c_str(), nullptr},
        {"\xFE\xFF" + byteUtf16(u"N \u2014 \u00E8\r\n\u221212 \U0001D7CE", true), testo.c_str(), nullptr},
        {ansi, "N \u2014 \u00E8\r\n\u201312", nullptr},
        {std::string("\xFF\xFE\0\0" "1\0\0\0", 8), nullptr, "UTF-32"},
        {"\xEF\xBB\xBF" "1 \xE8", nullptr, "UTF-8"},
        {"\xFF\xFE" + byteUtf16(u"12", false) + "3", nullptr, "UTF-16 little-endian"},
        {"\xFE\xFF" + byteUtf16(u"1\xD800", true), nullptr, "UTF-16 big-endian"},
        {std::string("1\0 \0002\0", 6), nullptr, "byte nulli"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.byte);
        RisponditoreTest r;
        std::string utf8;
        const bool letto = decodificaTestoImport(c.byte, "/tmp/carichi.txt", utf8);
        EXPECT_EQ(letto, c.letto != nullptr);
        if (c.letto) {
            EXPECT_EQ(utf8, c.letto);
            EXPECT_TRUE(r.boxes.empty());
            continue;
        }
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_NE(r.boxes[0].testo.find(c.nominato), std::string::npos) << r.boxes[0].testo;
        EXPECT_NE(r.boxes[0].testo.find("/tmp/carichi.txt"), std::string::npos) << r.boxes[0].testo;
    }
}

}  // namespace

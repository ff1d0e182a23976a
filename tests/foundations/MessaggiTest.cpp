/*
 * Tests message lookup by numeric key in the string table, and the message boxes built from that
 * text. RisponditoreTest captures internal reports and boxes so nothing is shown on screen. The
 * raw lookups (testoMessaggio and its 2 and 3 forms) return the stored format string.
 * leggiMessaggio and leggiMessaggioBuf fill in printf-style arguments. domanda, domandaErrore,
 * avviso and errore build boxes whose answers come from the responder. A missing or empty key
 * yields "Not Assigned" together with a report. The file also covers accelerator removal, debug
 * reports that depend on a probe file, and field names derived from window labels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"
#include "tests/support/TestEnv.h"

namespace {

// kChiaveAssente is never set here. SetUp rewrites the other two before every test, so the long
// text stored by one test does not carry over into the next.
constexpr int kChiaveAssente = 99999;
constexpr int kChiaveVuota = 19999;
constexpr int kChiaveFormato = 19998;

class MessaggiTest : public ::testing::Test {
protected:
    void SetUp() override {
        impostaStringa(kChiaveVuota, "");
        impostaStringa(kChiaveFormato, "Valore %d di %s");
    }
    // As a fixture member the responder lives for the whole test, so it receives the test's
    // reports and boxes.
    RisponditoreTest risponditore;
};

TEST_F(MessaggiTest, TextsOfTheTableAreWindows1252) {
    // 10106 holds "Utilità" and "è": one byte each in the code page.
    const std::string t = leggiMessaggio(10106);
    EXPECT_NE(t.find("Utilit\xe0"), std::string::npos);
    EXPECT_TRUE(risponditore.erroriInterni.empty());
    EXPECT_STREQ(testoMessaggio(10316), "Errore");
}

TEST_F(MessaggiTest, RawAndFormattedLookup) {
    EXPECT_STREQ(testoMessaggio(kChiaveFormato), "Valore %d di %s");
    EXPECT_EQ(leggiMessaggio(kChiaveFormato, 7, "sette"), "Valore 7 di sette");
    char buf[kLunghezzaBufferTesto];
    EXPECT_STREQ(leggiMessaggioBuf(kChiaveFormato, buf, 3, "tre"), "Valore 3 di tre");
}

// A key that was never set and a key set to empty text both give "Not Assigned". The formatted
// lookup also files a level 2 report "Key=<n>", and the raw and buffer forms return the same text.
TEST_F(MessaggiTest, MissingOrEmptyKeyReportsAndStandsIn) {
    for (int chiave : {kChiaveAssente, kChiaveVuota}) {
        // Cleared for each key, so the size check counts only that key's reports.
        risponditore.erroriInterni.clear();
        SCOPED_TRACE(chiave);
        EXPECT_EQ(leggiMessaggio(chiave, 1), "Not Assigned");
        ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
        EXPECT_EQ(risponditore.erroriInterni[0].livello, 2);
        EXPECT_EQ(risponditore.erroriInterni[0].testo, "Key=" + std::to_string(chiave));
        EXPECT_STREQ(testoMessaggio(chiave), "Not Assigned");
        // The buffer starts as "x", so the check shows the call overwrote it.
        char buf[kLunghezzaBufferTesto] = "x";
        EXPECT_STREQ(leggiMessaggioBuf(chiave, buf), "Not Assigned");
    }
}

// The default answer is Yes, yet a question on a missing key answers No, shows no box and reports
// the section (Warnings or Errors) with the key. avviso and errore return nothing, so their
// lambdas return -1 and the answer check is skipped for them.
TEST_F(MessaggiTest, MissingKeyInBoxesReportsSectionAndAnswersNo) {
    risponditore.rispostaPredefinita = Id::Yes;
    struct Caso {
        int (*chiama)(int);
        const char* sezione;
    } casi[] = {
        {[](int k) { return domanda(k); }, "Warnings"},
        {[](int k) { return domandaErrore(k); }, "Errors"},
        {[](int k) { avviso(k); return -1; }, "Warnings"},
        {[](int k) { errore(k); return -1; }, "Errors"},
    };
    for (const auto& c : casi) {
        risponditore.erroriInterni.clear();
        const int r = c.chiama(kChiaveAssente);
        if (r != -1) {
            EXPECT_EQ(r, Id::No);
        }
        ASSERT_EQ(risponditore.erroriInterni.size(), 1u);
        EXPECT_EQ(risponditore.erroriInterni[0].testo,
                  std::string("Section=") + c.sezione + "; Key=" + std::to_string(kChiaveAssente));
    }
    EXPECT_TRUE(risponditore.boxes.empty());
}

TEST_F(MessaggiTest, BoxesCarryTitleFlagsAndAnswer) {
    // The box titles are loaded first, so titolo can be compared.
    caricaTitoliBox();
    // The single queued answer, No, goes to the first question. The second question, with the
    // queue empty, gets Yes.
    risponditore.risposte = {Id::No};
    EXPECT_EQ(domanda(kChiaveFormato, 1, "a"), Id::No);
    EXPECT_EQ(domandaErrore(kChiaveFormato, 2, "b"), Id::Yes);
    // The text for this key takes the path as its argument; only the start of the box text is
    // checked.
    errore(10317, "/x/y");
    avviso(kChiaveFormato, 3, "c");
    ASSERT_EQ(risponditore.boxes.size(), 4u);
    EXPECT_EQ(risponditore.boxes[0].flags, 36u);
    EXPECT_EQ(risponditore.boxes[0].titolo, "Attenzione");
    EXPECT_EQ(risponditore.boxes[0].testo, "Valore 1 di a");
    EXPECT_EQ(risponditore.boxes[1].flags, 20u);
    EXPECT_EQ(risponditore.boxes[1].titolo, "Errore");
    EXPECT_EQ(risponditore.boxes[2].flags, 16u);
    EXPECT_EQ(risponditore.boxes[2].testo.rfind("Impossibile scrivere il file: /x/y.", 0), 0u);
    EXPECT_EQ(risponditore.boxes[3].flags, 48u);

    // The questions that delete: the same boxes with No as their default (0x100).
    risponditore.boxes.clear();
    // domandaNo and domandaErroreNo show the same flags as domanda and domandaErrore with
    // Mb::DefButton2 added. Their answers are again the queued No, then Yes.
    risponditore.risposte = {Id::No};
    EXPECT_EQ(domandaNo(kChiaveFormato, 4, "d"), Id::No);
    EXPECT_EQ(domandaErroreNo(kChiaveFormato, 5, "e"), Id::Yes);
    ASSERT_EQ(risponditore.boxes.size(), 2u);
    EXPECT_EQ(risponditore.boxes[0].flags, 36u | Mb::DefButton2);
    EXPECT_EQ(risponditore.boxes[0].testo, "Valore 4 di d");
    EXPECT_EQ(risponditore.boxes[1].flags, 20u | Mb::DefButton2);
    EXPECT_EQ(risponditore.boxes[1].titolo, "Errore");
}

// Each raw lookup writes its own buffer. A later testoMessaggio call therefore leaves the texts
// from testoMessaggio2 and testoMessaggio3 as they were.
TEST_F(MessaggiTest, ThreeRawBuffersAreIndependent) {
    const char* a = testoMessaggio(10316);
    const char* b = testoMessaggio2(10395);
    const char* c = testoMessaggio3(kChiaveFormato);
    EXPECT_STREQ(a, "Errore");
    EXPECT_STREQ(b, "Attenzione");
    EXPECT_STREQ(c, "Valore %d di %s");
    testoMessaggio(10395);
    EXPECT_STREQ(b, "Attenzione");
    EXPECT_STREQ(c, "Valore %d di %s");
}

// A raw text and a caller's buffer keep to their sizes; a formatted
// message and a box keep their whole text, the closing sentence of a long
// list included.
TEST_F(MessaggiTest, RawTextsKeepToTheirBuffersMessagesAreWhole) {
    // The format is 600 'a' followed by "%s. Fine.". The raw text is cut to 255 characters,
    // leggiMessaggio returns the whole 600 + 300 + 7 = 907 characters, and the buffer form stops
    // at 499.
    impostaStringa(kChiaveFormato, std::string(600, 'a') + "%s. Fine.");
    EXPECT_EQ(std::strlen(testoMessaggio(kChiaveFormato)), 255u);
    const std::string atteso = std::string(600, 'a') + std::string(300, 'b') + ". Fine.";
    EXPECT_EQ(leggiMessaggio(kChiaveFormato, std::string(300, 'b').c_str()), atteso);
    char buf[kLunghezzaBufferTesto];
    EXPECT_EQ(std::strlen(leggiMessaggioBuf(kChiaveFormato, buf, "b")), 499u);
    // A newer responder made here is the one the three boxes are read from.
    RisponditoreTest r;
    avviso(kChiaveFormato, std::string(300, 'b').c_str());
    errore(kChiaveFormato, std::string(300, 'b').c_str());
    // avvisoFormato takes a printf format instead of a key and must yield the same 907-character
    // text.
    avvisoFormato("%s%s. Fine.", std::string(600, 'a').c_str(), std::string(300, 'b').c_str());
    ASSERT_EQ(r.boxes.size(), 3u);
    for (const auto& b : r.boxes) EXPECT_EQ(b.testo, atteso);
}

// Every '&' is dropped, so "&&" leaves nothing behind and "A && B" keeps both spaces. The text is
// changed in place in buf.
TEST(TogliAcceleratore, RemovesEveryAmpersand) {
    const struct {
        const char* in;
        const char* out;
    } casi[] = {{"&File", "File"}, {"Sal&va", "Salva"}, {"A && B", "A  B"}, {"", ""}, {"no", "no"}};
    for (const auto& c : casi) {
        char buf[32];
        std::strcpy(buf, c.in);
        EXPECT_STREQ(togliAcceleratore(buf), c.out) << c.in;
    }
}

// Without eseguiDebug.txt in the test folder, segnalaDebug reports nothing and returns 0. Once the
// file exists, even empty, the call reports the formatted text at level 1 and returns 1.
TEST(SegnalaDebug, OnlyWhileTheProbeFileExists) {
    TestCartella cartella;
    RisponditoreTest r;
    EXPECT_EQ(segnalaDebug(0, "valore %d", 5), 0);
    EXPECT_TRUE(r.erroriInterni.empty());
    std::ofstream(cartella.file("eseguiDebug.txt")) << "";
    EXPECT_EQ(segnalaDebug(1, "valore %d", 5), 1);
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].livello, 1);
    EXPECT_EQ(r.erroriInterni[0].testo, "valore 5");
}

// The text is formatted printf-style, and the "//" passes through unchanged.
TEST(SegnalaErrore, FormatsTheText) {
    RisponditoreTest r;
    segnalaErrore(0, "Atan(0//0) commsez %s", "calcB()");
    ASSERT_EQ(r.erroriInterni.size(), 1u);
    EXPECT_EQ(r.erroriInterni[0].testo, "Atan(0//0) commsez calcB()");
}

}  // namespace

namespace {

// A box given its key alone shows the key's text; a ready text wins; a box
// with neither says so instead of showing nothing.
TEST_F(MessaggiTest, BoxTextComesFromItsKeyWhenTheCallerGivesNone) {
    // For keys with table text the expected box text comes from caricaStringa, so the check
    // follows the table's content.
    struct Caso {
        int chiave;
        std::string testo;
        std::string mostrato;
    };
    const Caso casi[] = {
        {10113, "", caricaStringa(10113)},
        {10438, "", caricaStringa(10438)},
        {29902, "", caricaStringa(29902)},
        {10113, "Pronto", "Pronto"},
        {0, "Pronto", "Pronto"},
        {0, "", ""},
        {kChiaveAssente, "", kNonAssegnato},
        {kChiaveVuota, "", kNonAssegnato},
    };
    // A caller's text is shown even under key 0. Key 0 with no text shows nothing. A missing or
    // empty key with no text shows kNonAssegnato.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiave);
        EXPECT_EQ(testoBox(RichiestaBox{c.chiave, "Info", c.testo, Mb::Ok}), c.mostrato);
    }
    // Makes sure key 29902 has text, so its row really tests the lookup and is not a second
    // empty-text case.
    EXPECT_FALSE(caricaStringa(29902).empty());
}

}  // namespace

// A field as a message names it: its window label without what only the
// window shows (accelerator, number, closing colon, unit in brackets),
// blanks run together; a field of a group carries the group's name.
TEST_F(MessaggiTest, FieldNamesAreTheLabelsWithoutWhatOnlyTheWindowShows) {
    // Two more keys below kChiaveFormato, rewritten for each case.
    constexpr int kEtichetta = 19997, kGruppo = 19996;
    const struct {
        const char* etichetta;
        const char* argomento;
        const char* atteso;
    } casi[] = {
        {"&Copriferro (cm):", "", "Copriferro"},
        {"1) &Passo staffe (cm):", "", "Passo staffe"},
        {"12) Numero  di   legature :", "", "Numero di legature"},
        {"Resistenza fck (%s):", "MPa", "Resistenza fck"},
        {"Funzione f(x):", "", "Funzione f(x)"},
        {"1)Senza spazio:", "", "1)Senza spazio"},
        {"Angolo theta", "", "Angolo theta"},
    };
    // Dropped: a leading '&', "n) " numbering (only when followed by a space), the closing ':' and
    // a bracketed unit, even one filled from %s. Runs of blanks become one. Brackets inside the
    // name, as in f(x), are kept.
    for (const auto& c : casi) {
        impostaStringa(kEtichetta, c.etichetta);
        EXPECT_EQ(nomeCampo(kEtichetta, c.argomento), c.atteso) << c.etichetta;
    }
    // With a group key, the group label and the field label are each cleaned, then joined by ": ".
    impostaStringa(kGruppo, "&Staffe:");
    impostaStringa(kEtichetta, "2) &Passo (cm):");
    EXPECT_EQ(nomeCampo(kGruppo, kEtichetta), "Staffe: Passo");
    // None of these lookups may file a report.
    EXPECT_TRUE(risponditore.erroriInterni.empty());
}

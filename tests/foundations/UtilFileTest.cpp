/*
 * Tests the file and text helpers: creating paths and checking folders, deleting by pattern,
 * copying bytes, splitting paths, strict and scanning number parsing, a value set with a
 * tolerance, and the colour and style helpers. TestCartella gives each test its own folder, and
 * t.file joins a name to it. RisponditoreTest captures message boxes, so a failure can be checked
 * by key and text. Results are ints: creaPercorso gives 1 on success and -1 with one message box
 * on failure, and copiaFile gives 1 or 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundations/UtilFile.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Read before and after creaPercorso to show that the process working folder is left unchanged.
std::string cartellaCorrente() { return fs::current_path().string(); }

TEST(CreaPercorso, CreatesMissingLevelsAndKeepsTheCurrentFolder) {
    TestCartella t;
    RisponditoreTest r;
    const std::string prima = cartellaCorrente();
    EXPECT_EQ(creaPercorso(t.file("a/b/c")), 1);
    EXPECT_TRUE(fs::is_directory(t.file("a/b/c")));
    // A trailing slash, and a path that already exists, still give 1.
    EXPECT_EQ(creaPercorso(t.file("a/b/c/")), 1);
    EXPECT_EQ(cartellaCorrente(), prima);
    EXPECT_EQ(esisteCartella(t.file("a/b")), 1);
    EXPECT_EQ(esisteCartella(t.file("a/x")), 0);
    EXPECT_TRUE(r.boxes.empty());
}

TEST(CreaPercorso, ReportsTheFolderThatCannotBeCreated) {
    TestCartella t;
    RisponditoreTest r;
    // The temporary stream is flushed and closed at the end of the statement, so the file exists
    // before the next line runs.
    std::ofstream(t.file("file")) << "x";  // a file blocks the path
    EXPECT_EQ(creaPercorso(t.file("file/sotto/altro")), -1);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].chiave, 10327);
    // The message names the first level that cannot be made, not the full path asked for.
    EXPECT_EQ(r.boxes[0].testo, "Impossibile creare la directory: " + t.file("file"));
    // creaCartella also fails with -1 when its parent is a regular file.
    EXPECT_EQ(creaCartella(t.file("file/x")), -1);
}

TEST(CancellaFileCartella, EmptiesTheFolderRecursivelyAndKeepsIt) {
    TestCartella t;
    fs::create_directories(t.file("lav/sub/sub2"));
    std::ofstream(t.file("lav/a.txt")) << "1";
    std::ofstream(t.file("lav/b")) << "1";
    std::ofstream(t.file("lav/sub/sub2/c.qv2")) << "1";
    // "*.*" also removes the dotless file b and the subfolders, returns 0, and keeps lav itself.
    EXPECT_EQ(cancellaFileCartella(t.file("lav/"), "*.*"), 0);
    EXPECT_TRUE(fs::is_directory(t.file("lav")));
    EXPECT_TRUE(fs::is_empty(t.file("lav")));
}

TEST(CancellaFileCartella, PatternSelectsFiles) {
    TestCartella t;
    std::ofstream(t.file("a.ris")) << "1";
    std::ofstream(t.file("b.qv2")) << "1";
    cancellaFileCartella(t.percorso(), "*.ris");
    EXPECT_FALSE(fs::exists(t.file("a.ris")));
    EXPECT_TRUE(fs::exists(t.file("b.qv2")));
}

TEST(CopiaFile, CopiesBytesOrFails) {
    TestCartella t;
    // The bytes 0, 255 and CR LF show the copy is byte for byte, with no line-ending translation.
    const std::vector<unsigned char> dati = {0, 1, 2, 255, 13, 10};
    scriviByteFile(t.file("s"), dati);
    EXPECT_EQ(copiaFile(t.file("s"), t.file("d")), 1);
    EXPECT_EQ(leggiByteFile(t.file("d")), dati);
    EXPECT_EQ(copiaFile(t.file("assente"), t.file("d2")), 0);
    // A destination in a missing folder also fails with 0.
    EXPECT_EQ(copiaFile(t.file("s"), t.file("no/d")), 0);
}

// Regression: an empty source was copied but reported as a failure.
TEST(CopiaFile, EmptyFileIsCopiedWithSuccess) {
    TestCartella t;
    scriviByteFile(t.file("vuoto"), {});
    // The destination is filled first, so the test shows it ends up at zero bytes.
    scriviByteFile(t.file("d"), {1, 2, 3});  // an older file of that name is replaced
    EXPECT_EQ(copiaFile(t.file("vuoto"), t.file("d")), 1);
    ASSERT_TRUE(fs::exists(t.file("d")));
    EXPECT_TRUE(leggiByteFile(t.file("d")).empty());
}

TEST(PartiDelPercorso, FolderNameAndExtension) {
    const struct {
        const char* p;
        const char* cartella;
        const char* nome;
        const char* est;
    } casi[] = {
        {"/home/u/lavoro.qvo", "/home/u/", "lavoro", ".qvo"},
        {"/home/u.d/lavoro", "/home/u.d/", "lavoro", ""},
        {"nome.tar.gz", "", "nome.tar", ".gz"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(cartellaFile(c.p), c.cartella) << c.p;
        EXPECT_EQ(nomeFile(c.p), c.nome) << c.p;
        EXPECT_EQ(estensioneFile(c.p), c.est) << c.p;
    }
}

TEST(TestoInReale, WholeTextMustBeOneNumber) {
    const struct {
        const char* testo;
        bool ok;
        double valore;
    } casi[] = {
        {"12", true, 12},    {"", true, 0},      {"12a", false, 0}, {"-3.5", true, -3.5}, {"+2", true, 2},
        {"3e2", true, 300},  {"1.2.3", false, 0}, {"e", false, 0},  {" 1", false, 0},     {"-", false, 0},
        {"+-8", false, 0},   {"++8", false, 0},   {"-+8", false, 0}, {"+", false, 0},     {"1e400", false, 0},
    };
    for (const auto& c : casi) {
        // v starts at -1 and is checked only for accepted texts.
        double v = -1;
        EXPECT_EQ(testoInReale(c.testo, v), c.ok) << c.testo;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
        }
    }
}

TEST(NumeroNelTesto, RunsOfNumberCharacters) {
    // Runs are counted from 1; only two runs come before ";x", so asking for the third fails.
    const std::string riga = "  12.5  3e2;x";
    double v = 0;
    EXPECT_TRUE(numeroNelTesto(riga, 1, v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_TRUE(numeroNelTesto(riga, 2, v));
    EXPECT_DOUBLE_EQ(v, 300);
    EXPECT_FALSE(numeroNelTesto(riga, 3, v));
    // The "e" of a word is a run that counts and fails.
    EXPECT_FALSE(numeroNelTesto("Rete 5\n", 1, v));
    // In "Rete 5" each "e" is its own run, so the 5 is run 3.
    EXPECT_TRUE(numeroNelTesto("Rete 5\n", 3, v));
    EXPECT_DOUBLE_EQ(v, 5);
    // A run at the very end of the text is not counted.
    EXPECT_FALSE(numeroNelTesto("1 2", 2, v));
    EXPECT_TRUE(numeroNelTesto("1 2\r\n", 2, v));
    // An over-long run is refused, not overflowed.
    EXPECT_FALSE(numeroNelTesto(std::string(80, '1') + " ", 1, v));
}

TEST(AggiungiValore, FindsWithinToleranceOrAppends) {
    // The array holds 4 and conta counts the used slots; the caller must leave room for an append.
    double valori[4] = {1, 2};
    int conta = 2;
    // A value within the tolerance of an entry is not added, so conta stays 2.
    EXPECT_EQ(aggiungiValore(2.000001, valori, conta), 2);
    EXPECT_EQ(conta, 2);
    // A new value goes into valori[conta] and conta grows to 3.
    EXPECT_EQ(aggiungiValore(3, valori, conta), 3);
    EXPECT_EQ(conta, 3);
    EXPECT_DOUBLE_EQ(valori[2], 3);
}

TEST(TestiVari, EmptyAllowedCopy) {
    EXPECT_TRUE(testoVuoto(""));
    EXPECT_TRUE(testoVuoto("   "));
    EXPECT_FALSE(testoVuoto(" a "));
    EXPECT_TRUE(soloCaratteriAmmessi("12.5", kCaratteriNumero));
    EXPECT_FALSE(soloCaratteriAmmessi("12,5", kCaratteriNumero));
    // The copy is allocated with new[], so the caller frees it with delete[]; null gives null.
    EXPECT_EQ(copiaTesto(nullptr), nullptr);
    char* c = copiaTesto("abc");
    EXPECT_STREQ(c, "abc");
    delete[] c;
}

TEST(Colori, FixedAndInverse) {
    EXPECT_EQ(coloreInverso(0xFFFFFF), 0u);
    // Each channel becomes 255 minus itself: the low byte 163 turns into 0x5C (92), and white
    // turns into 0.
    EXPECT_EQ(coloreInverso(colorePorpora()), 0x32AB5Cu);
    EXPECT_EQ(colorePorpora() & 0xFF, 163u);  // red in the low byte
    EXPECT_EQ(coloreVerde(), 0x40B717u);
    unsigned stili = StileCarattere::Grassetto;
    EXPECT_EQ(azzeraStileCarattere(stili, 2), StileCarattere::Sottolineato);
    EXPECT_EQ(azzeraStileCarattere(stili, 0), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/FileBinario.h"
#include "model/ImportSoll.h"
#include "model/LetturaImportSoll.h"
#include "tests/model/ImmagineByte.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kChiaveValoreNonValidoRiga = 30601;
constexpr int kChiaveFileNonAperto = 10318;
constexpr int kTecniche = 1;
constexpr int kSI = 0;

void scriviTesto(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

using Campi = std::array<std::string, kQuantitaImport>;

// --- Text lines --------------------------------------------------------------

TEST(ImportSollTesto, FieldsOfALine) {
    struct Caso {
        const char* riga;
        Campi campi;
    };
    const Caso casi[] = {
        // Semicolon and blanks both separate; a run separates once.
        {"1.5; -20  30", {"1.5", "-20", "30", "", "", ""}},
        {"1\t2\t3\r", {"1", "2", "3", "", "", ""}},
        {"  4 5 6", {"4", "5", "6", "", "", ""}},
        // A word without E or e is passed over; the blank after it comes before the first field.
        {"Comb 1 2 3", {"1", "2", "3", "", "", ""}},
        // A word with an e puts the letter into the first field.
        {"Combe 1 2 3", {"e", "1", "2", "3", "", ""}},
        // A comma between the characters of a field stays in it: "1,5" is not 15.
        {"1,5 2 3", {"1,5", "2", "3", "", "", ""}},
        {"1.5, -2, 3", {"1.5", "-2", "3", "", "", ""}},
        {"1..5 2 3", {"1..5", "2", "3", "", "", ""}},
        // A leading semicolon leaves the first field empty.
        {";1;2", {"", "1", "2", "", "", ""}},
        {"1 2 3 4 5 6 7 8", {"1", "2", "3", "4", "5", "6"}},
        {"1e3 2E-2 +4 kN", {"1e3", "2E-2", "+4", "", "", ""}},
    };
    for (const Caso& c : casi) EXPECT_EQ(campiRigaTesto(c.riga), c.campi) << c.riga;
}

TEST(ImportSollTesto, LinesWithTwoSignificantCharactersOrFewerAreSkipped) {
    struct Caso {
        const char* riga;
        bool conta;
    };
    const Caso casi[] = {{"12", false},      {"     12", false}, {"1;2;\t\r", false}, {"123", true},
                         {"1 2 3", true},    {"", false},       {" ; ;  ", false},  {"ab c", true}};
    for (const Caso& c : casi) EXPECT_EQ(rigaTestoSignificativa(c.riga), c.conta) << c.riga;
}

struct ImportSollFile : ::testing::Test {
    TestCartella t;
    RisponditoreTest r;
    std::string file = t.file("carichi.txt");
    ImpostazioniImportSoll imp = ImpostazioniImportSoll::predefinite(kTecniche);
};

TEST_F(ImportSollFile, ReadsEveryRowTheLastOneWithoutALineBreakToo) {
    scriviTesto(file, "Comb N Mx My\r\n1.5; -20  30\r\n     12\r\n4 5 6\n10 20 30");
    const EsitoImportTesto e = leggiFileTesto(file, imp, kTecniche);
    ASSERT_EQ(e.esito, 1);
    // A heading without E, e or digits is no row: it was a row of zeros,
    // which the editor keeps as a combination.
    ASSERT_EQ(e.righe.size(), 3u);
    EXPECT_EQ(e.righe[0], (RigaSoll{1.5, -20.0, 30.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(e.righe[1], (RigaSoll{4, 5, 6, 0, 0, 0}));
    EXPECT_EQ(e.righe[2], (RigaSoll{10, 20, 30, 0, 0, 0}));
    EXPECT_TRUE(r.boxes.empty());
}

// A pipe, a device or a folder chosen as the file is refused at once, never
// waited on or read without end.
TEST_F(ImportSollFile, OnlyARegularFileIsRead) {
    const std::string pipe = t.file("tubo.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string cartella = t.file("cartella.txt");
    std::filesystem::create_directory(cartella);
    for (const std::string& p : {pipe, cartella, std::string("/dev/zero")}) {
        SCOPED_TRACE(p);
        r.boxes.clear();
        EXPECT_EQ(leggiFileTesto(p, imp, kTecniche).esito, 0);
        EXPECT_EQ(leggiFileCsp(p, imp, 4, kTecniche).esito, 0);
        ASSERT_EQ(r.boxes.size(), 2u);
        EXPECT_EQ(r.boxes[0].chiave, kChiaveFileNonRegolare);
        EXPECT_EQ(r.boxes[1].chiave, kChiaveFileNonRegolare);
    }
}

TEST_F(ImportSollFile, PositionsPickTheFields) {
    imp.impostaPosizioni({5, 4, 3, 2, 1, 0});
    scriviTesto(file, "1 2 3 4 5 6\n");
    const EsitoImportTesto e = leggiFileTesto(file, imp, kTecniche);
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0], (RigaSoll{6, 5, 4, 3, 2, 1}));
}

// The message names the line (counted in the file, blank and skipped lines
// included), the field and the line's text, so the user finds what to mend.
TEST_F(ImportSollFile, AFieldThatIsNotANumberRefusesTheWholeFile) {
    struct Caso {
        std::string testo;
        std::string campo;
        std::string riga;
    };
    const Caso casi[] = {
        {"1 2 3\n1,5 2 3\n4 5 6\n", "'1,5'", "Riga 2 "},
        {"1 2 3\n1..5 2 3\n4 5 6\n", "'1..5'", "Riga 2 "},
        {"\n1 2 3\n  \ne 2 3\r\n4 5 6\n", "'e'", "Riga 4 "},
        {"abc def\n1 2 x\n", "'e'", "Riga 1 "},
    };
    const std::string righeMostrate[] = {"\"1,5 2 3\"", "\"1..5 2 3\"", "\"e 2 3\"", "\"abc def\""};
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso& c = casi[i];
        RisponditoreTest r2;
        scriviTesto(file, c.testo);
        const EsitoImportTesto e = leggiFileTesto(file, imp, kTecniche);
        EXPECT_EQ(e.esito, 0);
        EXPECT_TRUE(e.righe.empty());
        ASSERT_EQ(r2.boxes.size(), 1u);
        EXPECT_EQ(r2.boxes[0].chiave, kChiaveValoreNonValidoRiga);
        const std::string& t = r2.boxes[0].testo;
        EXPECT_EQ(t.rfind(c.riga, 0), 0u) << t;
        EXPECT_NE(t.find(c.campo), std::string::npos) << t;
        EXPECT_NE(t.find(righeMostrate[i]), std::string::npos) << t;
    }
}

TEST_F(ImportSollFile, AFileThatCannotBeOpenedSaysSo) {
    const EsitoImportTesto e = leggiFileTesto(t.file("manca.txt"), imp, kTecniche);
    EXPECT_EQ(e.esito, 0);
    EXPECT_TRUE(r.mostrata(kChiaveFileNonAperto));
}

TEST_F(ImportSollFile, KeepsFiveThousandRowsAndConvertsThem) {
    std::string testo;
    for (int i = 1; i <= kMaxRigheImport + 3; ++i) testo += std::to_string(i) + " 0 0\n";
    scriviTesto(file, testo);
    imp.unitaForze = UnitaForzaImport::T;
    const EsitoImportTesto e = leggiFileTesto(file, imp, kTecniche);
    ASSERT_EQ(e.esito, 1);
    ASSERT_EQ(e.righe.size(), static_cast<std::size_t>(kMaxRigheImport));
    EXPECT_TRUE(e.eccedenti);
    EXPECT_EQ(e.righe.back()[0], 5000.0 * 1000.0);
}

// --- Units -------------------------------------------------------------------

TEST(ImportSollUnita, ForcesGoToTheUsersBaseUnit) {
    // Hand values: 1 kg = 9.81 N (g as 9.81), 1 daN = 10 N, 1 kN = 1000 N, 1 t = 1000 kg.
    struct Caso {
        int unita, tecniche;
        double letto, atteso;
    };
    const Caso casi[] = {
        {UnitaForzaImport::N, kTecniche, 9.81, 1.0},     {UnitaForzaImport::DaN, kTecniche, 0.981, 1.0},
        {UnitaForzaImport::KN, kTecniche, 9.81, 1000.0}, {UnitaForzaImport::Kg, kTecniche, 7.0, 7.0},
        {UnitaForzaImport::T, kTecniche, 2.0, 2000.0},   {UnitaForzaImport::N, kSI, 5.0, 5.0},
        {UnitaForzaImport::DaN, kSI, 5.0, 50.0},         {UnitaForzaImport::KN, kSI, 5.0, 5000.0},
        {UnitaForzaImport::Kg, kSI, 1.0, 9.81},          {UnitaForzaImport::T, kSI, 1.0, 9810.0},
    };
    for (const Caso& c : casi) {
        RigaSoll r;
        r.fill(c.letto);
        convertiUnita(c.unita, UnitaLunghezzaImport::M, r, c.tecniche);
        for (double v : r) EXPECT_DOUBLE_EQ(v, c.atteso) << c.unita << " " << c.tecniche;
    }
}

TEST(ImportSollUnita, CentimetresTurnOnlyTheMomentsIntoMetres) {
    RigaSoll r{100.0, 500.0, 300.0, 40.0, 50.0, 60.0};
    convertiUnita(UnitaForzaImport::Kg, UnitaLunghezzaImport::Cm, r, kTecniche);
    EXPECT_EQ(r[0], 100.0);
    EXPECT_DOUBLE_EQ(r[1], 5.0);
    EXPECT_DOUBLE_EQ(r[2], 3.0);
    EXPECT_EQ(r[3], 40.0);
    EXPECT_EQ(r[4], 50.0);
    EXPECT_DOUBLE_EQ(r[5], 0.6);
    // kN*cm in SI: 2 kN*cm = 20 N*m.
    RigaSoll s{0.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    convertiUnita(UnitaForzaImport::KN, UnitaLunghezzaImport::Cm, s, kSI);
    EXPECT_DOUBLE_EQ(s[1], 20.0);
}

// --- Settings file -----------------------------------------------------------

TEST(ImportSollImpostazioni, DefaultsFollowTheUnitSystem) {
    TestCartella t;
    const auto tec = leggiImpostazioniImportSoll(t.percorso(), kTecniche);
    EXPECT_EQ(tec.posizioni(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tec.unitaForze, UnitaForzaImport::Kg);
    EXPECT_EQ(tec.unitaLunghezze, UnitaLunghezzaImport::M);
    const auto si = leggiImpostazioniImportSoll(t.percorso(), kSI);
    EXPECT_EQ(si.unitaForze, UnitaForzaImport::N);
    EXPECT_EQ(si.posizioni(), tec.posizioni());
}

TEST(ImportSollImpostazioni, FileIsEightLittleEndianInt32) {
    TestCartella t;
    ImpostazioniImportSoll imp;
    imp.impostaPosizioni({5, 4, 3, 2, 1, 0});
    imp.unitaForze = UnitaForzaImport::KN;
    imp.unitaLunghezze = UnitaLunghezzaImport::Cm;
    ASSERT_TRUE(scriviImpostazioniImportSoll(t.percorso(), imp));
    const auto atteso = ImmagineByte().i32(5).i32(4).i32(3).i32(2).i32(1).i32(0).i32(2).i32(1).byte;
    EXPECT_EQ(leggiByteFile(t.file("importSoll2.dat")), atteso);
    EXPECT_EQ(leggiImpostazioniImportSoll(t.percorso(), kSI), imp);
    EXPECT_EQ(leggiImpostazioniImportSoll(t.percorso(), kTecniche), imp);
}

TEST(ImportSollImpostazioni, AShortOrDamagedFileGivesTheDefaults) {
    TestCartella t;
    const auto predefinite = ImpostazioniImportSoll::predefinite(kTecniche);
    const std::vector<std::vector<unsigned char>> file = {
        ImmagineByte().i32(1).i32(0).i32(2).i32(3).i32(4).i32(5).i32(3).byte,          // 28 bytes
        ImmagineByte().i32(0).i32(0).i32(2).i32(3).i32(4).i32(5).i32(3).i32(0).byte,   // N twice
        ImmagineByte().i32(0).i32(1).i32(2).i32(3).i32(4).i32(9).i32(3).i32(0).byte,   // position 9
        ImmagineByte().i32(0).i32(1).i32(2).i32(3).i32(4).i32(5).i32(5).i32(0).byte,   // force unit 5
        ImmagineByte().i32(0).i32(1).i32(2).i32(3).i32(4).i32(5).i32(3).i32(-1).byte,  // length unit -1
    };
    for (const auto& b : file) {
        scriviByteFile(t.file("importSoll2.dat"), b);
        EXPECT_EQ(leggiImpostazioniImportSoll(t.percorso(), kTecniche), predefinite);
    }
}

// --- Grid room ---------------------------------------------------------------

TEST(ImportSollPosto, RowsGoAfterTheLastFilledRowAndNeverBeyondFiveThousand) {
    struct Caso {
        int ultima;
        long long n;
        int prima, righe;
        bool taglio;
        int numRighe;
    };
    const Caso casi[] = {
        {10, 30, 11, 30, false, 61},          // rows 11 to 40, 20 empty rows below
        {20, 4990, 21, 4980, true, 5021},     // 4980 kept
        {0, 5000, 1, 5000, false, 5021},      // exactly full
        {5000, 1, 5001, 0, true, 5021},       // no room
        {6000, 3, 6001, 0, true, 6021},       // rows typed beyond 5000 stay
        {3, -4, 4, 0, false, 24},             // nothing announced
        {0, 4000000000LL, 1, 5000, true, 5021},
    };
    for (const Caso& c : casi) {
        const PostoImport p = postoImport(c.ultima, c.n, 20);
        EXPECT_EQ(p.primaRiga, c.prima) << c.ultima << " " << c.n;
        EXPECT_EQ(p.righe, c.righe) << c.ultima << " " << c.n;
        EXPECT_EQ(p.taglio, c.taglio) << c.ultima << " " << c.n;
        EXPECT_EQ(p.numRighe, c.numRighe) << c.ultima << " " << c.n;
    }
}

// --- Combination files -------------------------------------------------------

TEST(ImportSollCsp, NumbersOfALineTheLastOneAtTheLineEndToo) {
    const auto n = numeriRigaCsp("Comb-e 10;20 x 3.5");
    ASSERT_EQ(n.size(), 4u);
    EXPECT_FALSE(n[0].valido);  // "-e" keeps its place
    EXPECT_EQ(n[0].testo, "-e");
    EXPECT_EQ(n[1].valore, 10.0);
    EXPECT_EQ(n[2].valore, 20.0);
    EXPECT_TRUE(n[3].valido);
    EXPECT_EQ(n[3].valore, 3.5);
    EXPECT_TRUE(numeriRigaCsp("").empty());
    // A character of several bytes (UTF-8) inside a number keeps it one
    // number, which is refused, as a character of one byte does.
    const auto punto = numeriRigaCsp("12\u00B75 \u00B73");
    ASSERT_EQ(punto.size(), 2u);
    EXPECT_EQ(punto[0].testo, "12\u00B75");
    EXPECT_FALSE(punto[0].valido);
    EXPECT_EQ(punto[1].testo, "3");
}

struct ImportSollCspFile : ImportSollFile {
    std::string csp = t.file("comb.csp");
};

TEST_F(ImportSollCspFile, ReadsEverySetInOrder) {
    // Three numbers per row: My, at the fourth place, stays 0.
    scriviTesto(csp,
                "3 numeri\r\n"
                "2\r\n1 2 3\r\n4 5 6\r\n"
                "1 righe\r\n7 8 9\r\n"
                "0\r\n"
                "1\r\n10 11 12");  // the last line has no line break
    imp.impostaPosizioni({0, 1, 3, 2, 4, 5});
    const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
    ASSERT_EQ(e.esito, 1);
    ASSERT_EQ(e.insiemi[0].size(), 2u);
    EXPECT_EQ(e.insiemi[0][0], (RigaSoll{1, 2, 0, 3, 0, 0}));
    EXPECT_EQ(e.insiemi[0][1], (RigaSoll{4, 5, 0, 6, 0, 0}));
    EXPECT_EQ(e.insiemi[1].size(), 1u);
    EXPECT_TRUE(e.insiemi[2].empty());
    ASSERT_EQ(e.insiemi[3].size(), 1u);
    EXPECT_EQ(e.insiemi[3][0], (RigaSoll{10, 11, 0, 12, 0, 0}));
    EXPECT_TRUE(r.boxes.empty());
}

TEST_F(ImportSollCspFile, OnlyTheUltimateSetWhenAsked) {
    scriviTesto(csp, "3\n1\n1 2 3\n1\n4 5 6\n");
    const EsitoImportCsp e = leggiFileCsp(csp, imp, 1, kTecniche);
    EXPECT_EQ(e.insiemi[0].size(), 1u);
    EXPECT_TRUE(e.insiemi[1].empty());
}

TEST_F(ImportSollCspFile, ConvertsUnits) {
    scriviTesto(csp, "6\n1\n9.81 500 0 0 0 100\n");
    imp.unitaForze = UnitaForzaImport::KN;
    imp.unitaLunghezze = UnitaLunghezzaImport::Cm;
    const EsitoImportCsp e = leggiFileCsp(csp, imp, 1, kTecniche);
    ASSERT_EQ(e.insiemi[0].size(), 1u);
    EXPECT_DOUBLE_EQ(e.insiemi[0][0][0], 1000.0);
    EXPECT_DOUBLE_EQ(e.insiemi[0][0][1], 500.0 * 0.01 * 1000.0 / 9.81);
    EXPECT_DOUBLE_EQ(e.insiemi[0][0][5], 100.0 * 0.01 * 1000.0 / 9.81);
}

// A count that is negative or no number refuses the file naming its line
// and its text; before, "nan" and "1e400" ended the import with success and
// no rows, and a negative count was named without its line.
TEST_F(ImportSollCspFile, CountsThatAreNegativeOrNoNumberRefuseTheFileNamingTheLine) {
    const struct {
        const char* testo;
        const char* riga;  // the start of the message
    } casi[] = {
        {"3\n1\n1 2 3\n-2\n1 2 3\n", "Riga 4 del file: il valore '-2'"},
        {"-3\n1\n1 2 3\n", "Riga 1 del file: il valore '-3'"},
        {"nan\n1\n1 2 3\n", "Riga 1 del file: il valore 'nan'"},
        {"1e400\n1\n1 2 3\n", "Riga 1 del file: il valore '1e400'"},
        {"3\nnan\n1 2 3\n", "Riga 2 del file: il valore 'nan'"},
        {"3\n1e400\n1 2 3\n", "Riga 2 del file: il valore '1e400'"},
        {"3\n1,5\n1 2 3\n", "Riga 2 del file: il valore '1,5'"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        RisponditoreTest r2;
        scriviTesto(csp, c.testo);
        const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
        EXPECT_EQ(e.esito, 0);
        for (const auto& s : e.insiemi) EXPECT_TRUE(s.empty());
        ASSERT_EQ(r2.boxes.size(), 1u);
        EXPECT_EQ(r2.boxes[0].chiave, kChiaveValoreNonValidoRiga);
        EXPECT_EQ(r2.boxes[0].testo.rfind(c.riga, 0), 0u) << r2.boxes[0].testo;
    }
}

// A value with a character inside it ("12,5", ",5", "0x10") is one value that
// is no number: the file is refused naming the line, where it was split into
// two numbers that took the places of the next quantities ("12,5 2 3 4 5 6"
// gave N 12, Mx 5, My 2, Tx 3, Ty 4, Mt 5).
TEST_F(ImportSollCspFile, ACharacterInsideANumberRefusesTheFileNamingTheLine) {
    const struct {
        const char* riga;
        const char* valore;
    } casi[] = {{"12,5 2 3 4 5 6", "12,5"}, {",5 2 3 4 5 6", ",5"}, {"0x10 2 3 4 5 6", "0x10"},
                {"1 2 3 4 5 1;5", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        RisponditoreTest r2;
        scriviTesto(csp, std::string("6\n1\n") + c.riga + "\n");
        const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
        if (*c.valore == '\0') {
            // ';' separates: seven numbers where the file announces six,
            // refused (the seventh was passed over without a word).
            EXPECT_EQ(e.esito, 0);
            ASSERT_EQ(r2.boxes.size(), 1u);
            EXPECT_EQ(r2.boxes[0].testo.rfind("Riga 3 del file: 7 valori", 0), 0u) << r2.boxes[0].testo;
            continue;
        }
        EXPECT_EQ(e.esito, 0);
        EXPECT_TRUE(e.insiemi[0].empty());
        ASSERT_EQ(r2.boxes.size(), 1u);
        EXPECT_EQ(r2.boxes[0].testo.rfind("Riga 3 del file: il valore '" + std::string(c.valore) + "'", 0), 0u)
            << r2.boxes[0].testo;
    }
}

// A load beyond what the calculation takes (10^9 kg, or kg*m) refuses the
// file naming the line, the quantity, the value and the bound, in the text
// import and in the combination file alike; at the bound it is read.
// A row whose values would not stand one per column is refused, in both
// imports, naming the line and what stands there: a word or an empty cell
// between the values moved the ones after it a column back ("12;;3;4;5;6"
// and "12 x 3 4 5 6" gave N 12, Mx 3 ... Mt 0), full-width digits were
// passed over as a label, a seventh value was dropped and a missing sixth
// read as 0, all without a word. Labels around the values and headings stay.
TEST_F(ImportSollCspFile, ARowWhoseValuesWouldLeaveTheirColumnsIsRefusedNamingTheLine) {
    constexpr int kParola = 32520, kCellaVuota = 32521, kCifre = 32522, kTroppi = 32523, kDiversi = 32524,
                  kDiversiCsp = 32525, kAccanto = 32746;
    const struct {
        const char* riga;
        int chiave;     // text import
        int chiaveCsp;  // combination file
        const char* trovato;
    } rifiutate[] = {
        {"12;;3;4;5;6", kCellaVuota, kCellaVuota, "una cella vuota"},
        {"12\t\t3\t4\t5\t6", kCellaVuota, kCellaVuota, "una cella vuota"},
        {";12;3;4;5;6", kCellaVuota, kCellaVuota, "una cella vuota"},
        {"Comb;;12;3;4;5;6", kCellaVuota, kCellaVuota, "una cella vuota"},
        {"12 n/a 3 4 5 6", kParola, kParola, "c'\xE8 'n/a'"},
        {"12 x 3 4 5 6", kParola, kParola, "c'\xE8 'x'"},
        {"12 \xE2\x80\x94 3 4 5 6", kParola, kParola, "c'\xE8 '\x97'"},  // UTF-8 em dash, shown as written
        {"12 ? 3 4 5 6", kParola, kParola, "c'\xE8 '?'"},
        {"\xEF\xBC\x91\xEF\xBC\x92 2 3 4 5 6", kCifre, kCifre, "'[U+FF11][U+FF12]' \xE8 scritto con cifre"},
        {"12 3 4 5 6 \xEF\xBC\x97", kCifre, kCifre, "cifre diverse"},
        {"12 3 4 5 6 7 8", kTroppi, kDiversiCsp, "7 valori"},
        {"12 3 4 5 6", kDiversi, kDiversiCsp, "5 valori"},
        // A comma after a number is no separator of the line ("1.5, -2" was
        // read as 1.5 and -2; "(80000)" as +80000).
        {"1.5, -2, 3, 4, 5, 6", kAccanto, kAccanto, "il carattere ',' (U+002C) accanto a un numero"},
    };
    for (const auto& c : rifiutate) {
        SCOPED_TRACE(c.riga);
        RisponditoreTest r2;
        scriviTesto(file, std::string("1 2 3 4 5 6\n") + c.riga + "\n");
        const EsitoImportTesto t = leggiFileTesto(file, imp, kTecniche);
        EXPECT_EQ(t.esito, 0);
        EXPECT_TRUE(t.righe.empty());
        scriviTesto(csp, std::string("6\n2\n1 2 3 4 5 6\n") + c.riga + "\n");
        const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
        EXPECT_EQ(e.esito, 0);
        EXPECT_TRUE(e.insiemi[0].empty());
        ASSERT_EQ(r2.boxes.size(), 2u);
        EXPECT_EQ(r2.boxes[0].chiave, c.chiave);
        EXPECT_EQ(r2.boxes[1].chiave, c.chiaveCsp);
        for (const auto& [box, riga] : {std::pair{r2.boxes[0], "Riga 2 "}, std::pair{r2.boxes[1], "Riga 4 "}}) {
            EXPECT_EQ(box.testo.rfind(riga, 0), 0u) << box.testo;
            EXPECT_NE(box.testo.find(c.trovato), std::string::npos) << box.testo;
            EXPECT_NE(box.testo.find(std::string("\"") + testoRigaMostrato(c.riga) + "\""), std::string::npos)
                << box.testo;
        }
    }
    // The count of the text file is its first row's with values; a heading has none.
    RisponditoreTest r3;
    scriviTesto(file, "N Mx My\n1 2 3\n4 50\n");
    EXPECT_EQ(leggiFileTesto(file, imp, kTecniche).esito, 0);
    ASSERT_EQ(r3.boxes.size(), 1u);
    EXPECT_EQ(r3.boxes[0].testo.rfind("Riga 3 del file: 2 valori, mentre la riga 2 ne ha 3", 0), 0u)
        << r3.boxes[0].testo;

    const struct {
        const char* riga;
        RigaSoll valori;
    } lette[] = {
        {"Comb 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}},
        {"Comb;1;2;3;4;5;6", {1, 2, 3, 4, 5, 6}},  // read N 0, Mx 1 ... Mt 5
        {"Comb\t1\t2\t3\t4\t5\t6", {1, 2, 3, 4, 5, 6}},
        {"1 2 3 4 5 6 kN", {1, 2, 3, 4, 5, 6}},
        {"\t1\t2\t3\t4\t5\t6", {1, 2, 3, 4, 5, 6}},
        {"1;2;3;4;5;6;", {1, 2, 3, 4, 5, 6}},
        {"1;2;3;4;5;6;;;", {1, 2, 3, 4, 5, 6}},
        {"1; 2; 3; 4; 5; 6", {1, 2, 3, 4, 5, 6}},
        {"SLU: 1 2 3 4 5 6 (kN, kNm)", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : lette) {
        SCOPED_TRACE(c.riga);
        RisponditoreTest r2;
        scriviTesto(file, std::string("N Mx My Tx Ty Mt\n===== ==\n") + c.riga + "\n");
        const EsitoImportTesto t = leggiFileTesto(file, imp, kTecniche);
        ASSERT_EQ(t.esito, 1);
        ASSERT_EQ(t.righe.size(), 1u);  // the headings are no rows
        EXPECT_EQ(t.righe[0], c.valori);
        scriviTesto(csp, std::string("6\n1\n") + c.riga + "\n");
        const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
        ASSERT_EQ(e.esito, 1);
        ASSERT_EQ(e.insiemi[0].size(), 1u);
        EXPECT_EQ(e.insiemi[0][0], c.valori);
        EXPECT_TRUE(r2.boxes.empty());
    }
}

TEST_F(ImportSollCspFile, ALoadBeyondTheBoundRefusesTheFileNamingLineAndQuantity) {
    RisponditoreTest r2;
    scriviTesto(csp, "3\n2\n1 2 3\n1 1000000001 3\n");
    EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
    EXPECT_EQ(e.esito, 0);
    EXPECT_TRUE(e.insiemi[0].empty());
    ASSERT_EQ(r2.boxes.size(), 1u);
    EXPECT_EQ(r2.boxes[0].chiave, 32262);
    EXPECT_NE(r2.boxes[0].testo.find("Riga 4 del file "), std::string::npos) << r2.boxes[0].testo;
    EXPECT_NE(r2.boxes[0].testo.find(": Mx = 1000000001 Kg x m supera il limite che il calcolo accetta (10^9 Kg x m"),
              std::string::npos)
        << r2.boxes[0].testo;
    const std::string testoFile = csp + ".txt";
    for (const char* riga : {"1e10 0 0 0 0 0\n", "0 0 0 0 -1.5e9 0\n"}) {
        r2.boxes.clear();
        scriviTesto(testoFile, std::string("1 2 3 4 5 6\n") + riga);
        const EsitoImportTesto t = leggiFileTesto(testoFile, imp, kTecniche);
        EXPECT_EQ(t.esito, 0) << riga;
        EXPECT_TRUE(t.righe.empty());
        ASSERT_EQ(r2.boxes.size(), 1u);
        EXPECT_NE(r2.boxes[0].testo.find("Riga 2 del file "), std::string::npos) << r2.boxes[0].testo;
    }
    r2.boxes.clear();
    scriviTesto(csp, "3\n1\n1000000000 -1000000000 3\n");
    e = leggiFileCsp(csp, imp, 4, kTecniche);
    EXPECT_EQ(e.esito, 1);
    ASSERT_EQ(e.insiemi[0].size(), 1u);
    EXPECT_EQ(e.insiemi[0][0][0], 1e9);
    EXPECT_TRUE(r2.boxes.empty());
}

TEST_F(ImportSollCspFile, AnnouncedRowsBeyondTheFileOrTheRoomAreNotInvented) {
    // A count of a billion rows with two in the file: two rows, no hang.
    scriviTesto(csp, "3\n1000000000\n1 2 3\n4 5 6\n");
    EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
    EXPECT_EQ(e.esito, 1);
    EXPECT_EQ(e.insiemi[0].size(), 2u);
    EXPECT_FALSE(e.eccedenti[0]);
    // More rows than a set holds: 5000 kept, the rest marked.
    std::string testo = "3\n5003\n";
    for (int i = 0; i < 5003; ++i) testo += "1 2 3\n";
    scriviTesto(csp, testo);
    e = leggiFileCsp(csp, imp, 4, kTecniche);
    EXPECT_EQ(e.insiemi[0].size(), 5000u);
    EXPECT_TRUE(e.eccedenti[0]);
}

TEST_F(ImportSollCspFile, WithoutACountTheImportEndsSilently) {
    for (const char* testo : {"", "nessun numero\n1\n1 2 3\n", "3\n"}) {
        RisponditoreTest r2;
        scriviTesto(csp, testo);
        const EsitoImportCsp e = leggiFileCsp(csp, imp, 4, kTecniche);
        EXPECT_EQ(e.esito, 1);
        for (const auto& s : e.insiemi) EXPECT_TRUE(s.empty());
        EXPECT_TRUE(r2.boxes.empty());
    }
}

}  // namespace

namespace {

// Numbers in the files are read with '.' whatever the user's locale.
TEST(ImportSollLocale, AnItalianLocaleDoesNotChangeTheNumbers) {
    TestCartella t;
    RisponditoreTest r;
    if (!std::setlocale(LC_ALL, "it_IT.utf8")) GTEST_SKIP() << "Italian locale not installed";
    scriviTesto(t.file("c.txt"), "1.5 2.25 -3.5\n");
    scriviTesto(t.file("c.csp"), "3\n1\n1.5 2.25 -3.5\n");
    const auto imp = ImpostazioniImportSoll::predefinite(kTecniche);
    const EsitoImportTesto testo = leggiFileTesto(t.file("c.txt"), imp, kTecniche);
    const EsitoImportCsp csp = leggiFileCsp(t.file("c.csp"), imp, 1, kTecniche);
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(testo.righe.size(), 1u);
    EXPECT_EQ(testo.righe[0], (RigaSoll{1.5, 2.25, -3.5, 0, 0, 0}));
    ASSERT_EQ(csp.insiemi[0].size(), 1u);
    EXPECT_EQ(csp.insiemi[0][0], testo.righe[0]);
}

}  // namespace

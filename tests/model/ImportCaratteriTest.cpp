#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundations/Cp1252.h"
#include "model/ImportSoll.h"
#include "model/ImportVert.h"
#include "model/LetturaImportSoll.h"
#include "tests/support/TestEnv.h"

// What stands beside a number on a line of the three imports (text loads,
// combination files, vertices): only a sign, a digit, a decimal point, an
// exponent or a separator of the line (blank, tab, ';'); anything else
// refuses the file, naming the character and the line as the file writes it.
// Before, every such character was passed over: "(80000)" was read as
// +80000, "12kN", "N=12", "$12" or a soft hyphen before 12 as 12, and a
// vertex "(12) 25" as (12; 25).

namespace {

constexpr int kTecniche = 1;
constexpr int kChiaveCarattereAccanto = 32746;
constexpr int kChiaveNulliDopoContrassegno = 32801;

std::string scrivi(const TestCartella& t, const std::string& nome, const std::string& byte) {
    const std::string p = t.file(nome);
    std::ofstream(p, std::ios::binary) << byte;
    return p;
}

std::string letto(const std::string& nome) {
    std::ifstream in(std::string(QUARVO_DATI_MODEL) + nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The three readers on one line: the load line (six values) as the second
// line of a text file and as the row of a combination file's only set (its
// third line); the vertex line as the second line of a vertex file. Each
// gives the first value read, or nothing after its box.
struct Lettore {
    const char* nome;
    int riga;  // where the line stands in the file
    std::function<bool(const TestCartella&, const std::string& carichi, const std::string& vertice, double&)> leggi;
};

const Lettore kLettori[] = {
    {"text", 2,
     [](const TestCartella& t, const std::string& carichi, const std::string&, double& primo) {
         const auto e = leggiFileTesto(scrivi(t, "c.txt", "1 2 3 4 5 6\r\n" + carichi + "\r\n"),
                                       ImpostazioniImportSoll::predefinite(kTecniche), kTecniche);
         if (e.esito != 1 || e.righe.size() != 2) return false;
         primo = e.righe[1][0];
         return true;
     }},
    {"csp", 3,
     [](const TestCartella& t, const std::string& carichi, const std::string&, double& primo) {
         const auto e = leggiFileCsp(scrivi(t, "c.csp", "6\r\n1\r\n" + carichi + "\r\n"),
                                     ImpostazioniImportSoll::predefinite(kTecniche), 1, kTecniche);
         if (e.esito != 1 || e.insiemi[0].size() != 1) return false;
         primo = e.insiemi[0][0][0];
         return true;
     }},
    {"vertices", 2,
     [](const TestCartella& t, const std::string&, const std::string& vertice, double& primo) {
         std::vector<PuntoSez> punti;
         if (leggiFileVertici(scrivi(t, "v.txt", "0 0\r\n" + vertice + "\r\n"), 0, punti) != 1 || punti.size() != 2)
             return false;
         primo = punti[1].x;
         return true;
     }},
};

}  // namespace

TEST(ImportCaratteri, ACharacterBesideANumberRefusesTheLineOnEveryReaderNamingItAndTheLineAsWritten) {
    struct Caso {
        const char* valore;    // UTF-8, the first value as the line writes it
        const char* nominato;  // how the box names the character (UTF-8); null when read
        double letto;          // the first value read, when read
        const char* citato = nullptr;  // the value as the box quotes it, when not as written
    };
    const Caso casi[] = {
        {"(80000)", "il carattere '(' (U+0028)", 0},  // a spreadsheet's accounting negative
        {"80000)", "il carattere ')' (U+0029)", 0},
        {"12kN", "il carattere 'k' (U+006B)", 0},
        {"~12", "il carattere '~' (U+007E)", 0},
        {"$12", "il carattere '$' (U+0024)", 0},
        {"N=12", "il carattere '=' (U+003D)", 0},
        {"'12", "il carattere ''' (U+0027)", 0},
        {"\u221312", "il carattere U+2213", 0, "[U+2213]12"},  // minus-or-plus sign
        {"\u00AD12", "il carattere '\u00AD' (U+00AD)", 0},  // soft hyphen
        {"12\u00A0", "lo spazio speciale U+00A0", 0},
        {"12,", "il carattere ',' (U+002C)", 0},
        {"5e", "il carattere 'e' (U+0065)", 0},
        {"P1", "il carattere 'P' (U+0050)", 0},
        {"x-12", "il carattere 'x' (U+0078)", 0},
        // What a number is made of, a sign and an exponent included.
        {"-12", nullptr, -12},
        {"+.5", nullptr, 0.5},
        {"1.5e2", nullptr, 150},
        {"2E-1", nullptr, 0.2},
        {"\u221212", nullptr, -12},  // the typographic minus is the minus
    };
    for (const Caso& c : casi)
        for (const Lettore& l : kLettori) {
            SCOPED_TRACE(std::string(c.valore) + " " + l.nome);
            TestCartella t;
            RisponditoreTest r;
            const std::string carichi = std::string(c.valore) + " 3 4 5 6 7";
            const std::string vertice = std::string(c.valore) + " 25";
            double primo = 0.0;
            const bool esito = l.leggi(t, carichi, vertice, primo);
            if (c.nominato == nullptr) {
                EXPECT_TRUE(esito);
                EXPECT_TRUE(r.boxes.empty());
                EXPECT_NEAR(primo, c.letto, 1e-12);
                continue;
            }
            EXPECT_FALSE(esito);
            ASSERT_EQ(r.boxes.size(), 1u);
            EXPECT_EQ(r.boxes[0].chiave, kChiaveCarattereAccanto);
            const std::string detto = utf8DaCp1252(r.boxes[0].testo);
            EXPECT_EQ(detto.rfind("Riga " + std::to_string(l.riga) + " del file: " + c.nominato + " accanto", 0), 0u)
                << detto;
            const std::string citato = c.citato ? c.citato : c.valore;
            const std::string riga = citato + (std::string(l.nome) == "vertices" ? " 25" : " 3 4 5 6 7");
            EXPECT_NE(detto.find("Testo della riga: \"" + riga + "\""), std::string::npos) << detto;
        }
}

// Between two numbers only the separators of the line stand: a word alone
// there refuses the line, naming it (the load readers name the word, whose
// skipping would move the values after it into the wrong columns; the
// vertex reader its character). "10 y 20" was read as the point (10; 20).
TEST(ImportCaratteri, AWordAloneBetweenTwoNumbersRefusesTheLineOnEveryReader) {
    constexpr int kChiaveParolaTraValori = 32520;
    struct Caso {
        const char* tra;       // UTF-8, what stands between the first two numbers
        const char* nominato;  // how the vertex reader names it; null when read
        // A word of a number's characters is a value to the load readers,
        // refused then as one more than the row holds.
        const char* conteggio = nullptr;
    };
    const Caso casi[] = {
        {" x ", "il carattere 'x' (U+0078)"},
        {" y\t", "il carattere 'y' (U+0079)"},
        {" e ", "il carattere 'e' (U+0065)", "7 valori"},  // no exponent of any number
        {" abc ", "il carattere 'a' (U+0061)"},
        {" , ", "il carattere ',' (U+002C)"},
        {" \u2014 ", "il carattere '\u2014' (U+2014)"},  // an em dash alone
        {" ; ", nullptr},
        {"\t", nullptr},
        {" \t ", nullptr},
    };
    for (const Caso& c : casi)
        for (const Lettore& l : kLettori) {
            SCOPED_TRACE(std::string("[") + c.tra + "] " + l.nome);
            TestCartella t;
            RisponditoreTest r;
            const bool vertici = std::string(l.nome) == "vertices";
            const std::string riga = vertici ? std::string("10") + c.tra + "20" : std::string("10") + c.tra + "2 3 4 5 6";
            double primo = 0.0;
            const bool esito = l.leggi(t, riga, riga, primo);
            if (c.nominato == nullptr) {
                EXPECT_TRUE(esito);
                EXPECT_TRUE(r.boxes.empty());
                EXPECT_EQ(primo, 10.0);
                continue;
            }
            EXPECT_FALSE(esito);
            ASSERT_EQ(r.boxes.size(), 1u);
            const std::string detto = utf8DaCp1252(r.boxes[0].testo);
            const std::string inizio = "Riga " + std::to_string(l.riga) + " del file: ";
            if (vertici) {
                EXPECT_EQ(r.boxes[0].chiave, kChiaveCarattereAccanto);
                EXPECT_EQ(detto.rfind(inizio + c.nominato + " accanto", 0), 0u) << detto;
            } else if (c.conteggio != nullptr) {
                EXPECT_EQ(detto.rfind(inizio + c.conteggio, 0), 0u) << detto;
            } else {
                EXPECT_EQ(r.boxes[0].chiave, kChiaveParolaTraValori);
                std::string parola = c.tra;
                parola.erase(0, parola.find_first_not_of(" \t"));
                parola.erase(parola.find_last_not_of(" \t") + 1);
                EXPECT_EQ(detto.rfind(inizio + "tra i valori c'\u00E8 '" + parola + "'", 0), 0u) << detto;
            }
            EXPECT_NE(detto.find("Testo della riga: \"" + riga + "\""), std::string::npos) << detto;
        }
}

// Labels stand apart from the numbers: before the first, after the last.
TEST(ImportCaratteri, ALabelApartFromTheNumbersIsNoCharacterBesideThem) {
    for (const Lettore& l : kLettori) {
        SCOPED_TRACE(l.nome);
        TestCartella t;
        RisponditoreTest r;
        double primo = 0.0;
        EXPECT_TRUE(l.leggi(t, "SLU: 9 3 4 5 6 7 (kN, kNm)", "P: 9 25 (cm)", primo));
        EXPECT_TRUE(r.boxes.empty());
        EXPECT_EQ(primo, 9.0);
    }
}

// The reproducers as a user's spreadsheet or editor saved them; the soft
// hyphen is byte 0xAD of Windows-1252.
TEST(ImportCaratteri, TheFilesAsSavedAreRefusedNamingTheCharacter) {
    const struct {
        const char* file;
        bool vertici;
        const char* inizio;
    } casi[] = {
        {"loads-accounting-parentheses-sign-lost.txt", false, "Riga 1 del file: il carattere '(' (U+0028)"},
        {"loads-cp1252-soft-hyphen-dropped.txt", false, "Riga 1 del file: il carattere '\u00AD' (U+00AD)"},
        {"vertices-parentheses-dropped.txt", true, "Riga 4 del file: il carattere '(' (U+0028)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        TestCartella t;
        RisponditoreTest r;
        const std::string p = scrivi(t, c.file, letto(c.file));
        std::vector<PuntoSez> punti;
        const int esito = c.vertici ? leggiFileVertici(p, 0, punti)
                                    : leggiFileTesto(p, ImpostazioniImportSoll::predefinite(kTecniche), kTecniche).esito;
        EXPECT_EQ(esito, 0);
        EXPECT_TRUE(punti.empty());
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(utf8DaCp1252(r.boxes[0].testo).rfind(c.inizio, 0), 0u) << utf8DaCp1252(r.boxes[0].testo);
    }
}

// A refused line is quoted as the file writes it: an en dash (read as the
// minus) stays an en dash in the quote.
TEST(ImportCaratteri, ARefusedLineIsQuotedAsWritten) {
    for (const Lettore& l : kLettori) {
        SCOPED_TRACE(l.nome);
        TestCartella t;
        RisponditoreTest r;
        const std::string scritta = "SLU \u2013 sisma 1 2 3 4 5 6";
        double primo = 0.0;
        EXPECT_FALSE(l.leggi(t, scritta, scritta, primo));
        ASSERT_EQ(r.boxes.size(), 1u);
        const std::string detto = utf8DaCp1252(r.boxes[0].testo);
        EXPECT_NE(detto.find("Testo della riga: \"" + scritta + "\""), std::string::npos) << detto;
    }
}

// A NUL character behind a byte-order mark is refused as NUL bytes without
// a mark are: "4\0 5" was read as 4 and 5.
TEST(ImportCaratteri, ANulBehindAByteOrderMarkIsRefused) {
    const std::string testo = letto("loads-bom-with-nul-accepted.txt");
    ASSERT_EQ(testo.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::string nulUtf16 = std::string("\xFF\xFE" "4\0\0\0 \0" "5\0 \0" "6\0\r\0\n\0", 18);
    const struct {
        const char* nome;
        std::string byte;
        const char* codifica;
        std::function<int(const std::string&)> leggi;
    } casi[] = {
        {"text, UTF-8", testo, "UTF-8",
         [](const std::string& p) {
             return leggiFileTesto(p, ImpostazioniImportSoll::predefinite(kTecniche), kTecniche).esito;
         }},
        {"csp, UTF-8", "\xEF\xBB\xBF" "6\r\n1\r\n" + testo.substr(3), "UTF-8",
         [](const std::string& p) {
             return leggiFileCsp(p, ImpostazioniImportSoll::predefinite(kTecniche), 1, kTecniche).esito;
         }},
        {"vertices, UTF-16", nulUtf16, "UTF-16 little-endian",
         [](const std::string& p) {
             std::vector<PuntoSez> punti;
             return leggiFileVertici(p, 0, punti);
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TestCartella t;
        RisponditoreTest r;
        const std::string p = scrivi(t, "nul.txt", c.byte);
        EXPECT_EQ(c.leggi(p), 0);
        ASSERT_EQ(r.boxes.size(), 1u);
        EXPECT_EQ(r.boxes[0].chiave, kChiaveNulliDopoContrassegno);
        EXPECT_NE(r.boxes[0].testo.find(std::string("scritto in ") + c.codifica), std::string::npos)
            << r.boxes[0].testo;
    }
}

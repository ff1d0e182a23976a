#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ImportSoll.h"

// Readers of the two kinds of load files. Numbers are always written with
// '.' as the decimal point, whatever the user's locale.

// A line (UTF-8) as a message shows it (testoCitato): without its line end
// and its outer blanks, cut with "..." when it is long.
std::string testoRigaMostrato(const std::string& riga);

// --- Text files: one combination per line -----------------------------------

// A line that counts: more than two characters, more than two of them other
// than blank, ';', tab, carriage return and line feed.
bool rigaTestoSignificativa(const std::string& riga);

// The first six fields of a line. Blanks and tabs before the first field are
// passed over, and so is the separator after a label before it ("Comb;1;2"); a run of blanks, tabs and ';' ends a field; the characters of
// "Ee-+1234567890." make up the fields; any other character is passed over
// when it stands before or after a field, and is kept in the field when it
// stands between two of its characters (a decimal comma: "1,5"), which makes
// the field invalid instead of silently reading 15.
std::array<std::string, kQuantitaImport> campiRigaTesto(const std::string& riga);

// What stands among the values of a load row. A value is a word holding a
// character of a number ("12", "1e3", "12kN", "e" of "Combe": the readers
// then judge it); any other word is a label, passed over before the first
// value and after the last. Between two values only separators belong: a
// word there ("x", "n/a", "—", "?") or an empty cell (two ';' or tabs in one
// run of separators, or a ';' opening the line, before the last value) would
// move the values after it into the wrong columns, and a number written with
// other digits ("１２") would be passed over as a label, so the row is
// refused instead.
struct EsameRiga {
    enum class Difetto { Nessuno, ParolaTraValori, CellaVuota, NonLeggibile };
    int valori = 0;              // values on the row
    Difetto difetto = Difetto::Nessuno;
    std::string trovato;         // the word found, for ParolaTraValori and NonLeggibile
};
EsameRiga esaminaRigaCarichi(const std::string& riga);

// The first word standing between two numbers of a line (a word holding a
// character of `caratteriNumero`, or "nan"), as the line writes it; empty
// when only blanks, tabs and ';' stand between them. Words before the first
// number and after the last are labels.
std::string parolaTraNumeri(const std::string& riga, const char* caratteriNumero);

struct EsitoImportTesto {
    int esito = 0;  // 1 read, 0 refused
    std::vector<RigaSoll> righe;  // at most kMaxRigheImport, converted
    bool eccedenti = false;       // data lines beyond the kMaxRigheImport-th were dropped
};

// Reads a text file and converts its rows into the user's base units; a
// line without a value (a heading) is no row.
// A field that is not a number refuses the whole file (message 30601 with the
// line number, the field and the line's text), as do a load beyond the bound
// of the calculation (32262 naming the line and the quantity) and a file that
// cannot be opened (10318).
EsitoImportTesto leggiFileTesto(const std::string& percorso, const ImpostazioniImportSoll& imp, int tecniche);

// --- Combination files (".csp") ---------------------------------------------

// A number of a line: a maximal run of "Ee-+1234567890."; the end of the line
// ends a run as any other character does, but for one that stands inside a
// number (estraneoNelNumero: "12,5", ",5", "0x10"), which stays in the run
// and makes it no number.
struct NumeroRiga {
    std::string testo;
    bool valido = false;
    double valore = 0.0;
};
std::vector<NumeroRiga> numeriRigaCsp(const std::string& riga);

struct EsitoImportCsp {
    int esito = 0;  // 1 read, 0 refused
    // Rows of each set in the order ultimate, rare, frequent, quasi-permanent,
    // at most kMaxRigheImport each, converted.
    std::array<std::vector<RigaSoll>, 4> insiemi;
    // Rows announced beyond the kMaxRigheImport-th of a set.
    std::array<bool, 4> eccedenti{};
};

// Reads the first `insiemi` sets of a combination file. A file that cannot be
// opened (10318) is refused; so is one whose count or row holds a value that
// is no number ("nan", "1e400", "12,5") or a negative count (30601 naming the
// line), or a load beyond the bound of the calculation (32262 naming the line
// and the quantity). The end of the file ends the sets silently; a count line
// without a number leaves its set empty; a set whose rows end early keeps
// the rows it has.
EsitoImportCsp leggiFileCsp(const std::string& percorso, const ImpostazioniImportSoll& imp, int insiemi,
                            int tecniche);

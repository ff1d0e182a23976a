/*
 * Turns string-table keys into texts and message boxes. It formats arguments, reports missing keys
 * as internal errors and cleans field labels for use inside messages. Each box goes through
 * dialoghi().box with the key, the shared error or warning title and the icon and button flags.
 * caricaTitoliBox must run after the string table is loaded, or the boxes keep the built-in
 * Italian titles. Missing texts become kNonAssegnato, or the message is skipped.
 */
#include "foundations/Messaggi.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "foundations/Cartelle.h"
#include "foundations/Dialoghi.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/TabellaStringhe.h"

// Stands in the place of any text whose key is missing from the table.
const char* const kNonAssegnato = "Not Assigned";
char bufferTesto[kLunghezzaBufferTesto];
std::string titoloErrore = "Errore";
std::string titoloAvviso = "Attenzione";

namespace {

constexpr int kChiaveTitoloErrore = 10316;
constexpr int kChiaveTitoloAvviso = 10395;
constexpr std::size_t kMaxTitoloErrore = 14;
constexpr int kLivelloTestoMancante = 2;

// testoMessaggio, testoMessaggio2 and testoMessaggio3 each own one buffer, so up to three
// looked-up texts can be held at once. A later call through the same function overwrites its
// earlier text.
char buffer1[kLunghezzaTestoMessaggio];
char buffer2[kLunghezzaTestoMessaggio];
char buffer3[kLunghezzaTestoMessaggio];

// Numbers keep the decimal point whatever the user's locale. A message is
// never cut: a box shows its whole text, so the sentence that closes a long
// list is read (a caller shortens its list, "e altre N", before it gets here).
std::string formatta(const char* formato, std::va_list args) { return vformattaC(formato, args); }

// Truncates to capienza - 1 bytes and always terminates. capienza must be at least 1.
void copiaLimitata(char* dest, std::size_t capienza, const std::string& s) {
    const std::size_t n = std::min(s.size(), capienza - 1);
    std::memcpy(dest, s.data(), n);
    dest[n] = '\0';
}

void chiaveMancante(int chiave) {
    char t[200];
    std::snprintf(t, sizeof t, "Key=%d", chiave);
    dialoghi().erroreInterno(kLivelloTestoMancante, t);
}

void chiaveMancanteSezione(const char* sezione, int chiave) {
    char t[200];
    std::snprintf(t, sizeof t, "Section=%s; Key=%d", sezione, chiave);
    dialoghi().erroreInterno(kLivelloTestoMancante, t);
}

// When the key is missing, the shared literal is returned in place of the buffer.
char* testoRaw(int chiave, char* buffer) {
    const std::string& t = caricaStringa(chiave);
    if (t.empty()) {
        chiaveMancante(chiave);
        return const_cast<char*>(kNonAssegnato);
    }
    copiaLimitata(buffer, kLunghezzaTestoMessaggio, t);
    return buffer;
}

int mostra(int chiave, const std::string& titolo, const std::string& testo, unsigned flags) {
    return dialoghi().box(RichiestaBox{chiave, titolo, testo, flags});
}

// Formats a key's text, or reports the key and returns false.
bool formattaChiave(int chiave, const char* sezione, std::string& out, std::va_list args) {
    const std::string& t = caricaStringa(chiave);
    if (t.empty()) {
        chiaveMancanteSezione(sezione, chiave);
        return false;
    }
    out = formatta(t.c_str(), args);
    return true;
}

// A Yes/No question from a key: a warning (question icon) or an error (hand
// icon); a missing text counts as No.
int chiedi(int chiave, bool comeErrore, unsigned predefinito, std::va_list args) {
    std::string t;
    // A missing text shows no box and answers No.
    if (!formattaChiave(chiave, comeErrore ? "Errors" : "Warnings", t, args)) return Id::No;
    return mostra(chiave, comeErrore ? titoloErrore : titoloAvviso, t,
                  (comeErrore ? Mb::IconHand : Mb::IconQuestion) | Mb::YesNo | predefinito);
}

}  // namespace

void caricaTitoliBox() {
    // Only the error title is cut, to 14 characters.
    titoloErrore = caricaStringa(kChiaveTitoloErrore).substr(0, kMaxTitoloErrore);
    titoloAvviso = caricaStringa(kChiaveTitoloAvviso);
}

std::string leggiMessaggio(int chiave, ...) {
    const std::string& t = caricaStringa(chiave);
    if (t.empty()) {
        chiaveMancante(chiave);
        return kNonAssegnato;
    }
    std::va_list args;
    va_start(args, chiave);
    std::string out = formatta(t.c_str(), args);
    va_end(args);
    return out;
}

// The key's text is copied into buffer and formatted from there. The result is cut to
// kLunghezzaBufferTesto, so buffer must hold that many bytes, not kLunghezzaTestoMessaggio.
char* leggiMessaggioBuf(int chiave, char* buffer, ...) {
    const std::string& t = caricaStringa(chiave);
    if (t.empty()) {
        chiaveMancante(chiave);
        copiaLimitata(buffer, kLunghezzaBufferTesto, kNonAssegnato);
        return buffer;
    }
    copiaLimitata(buffer, kLunghezzaBufferTesto, t);
    std::va_list args;
    va_start(args, buffer);
    const std::string out = formatta(buffer, args);
    va_end(args);
    copiaLimitata(buffer, kLunghezzaBufferTesto, out);
    return buffer;
}

char* testoMessaggio(int chiave) { return testoRaw(chiave, buffer1); }
char* testoMessaggio2(int chiave) { return testoRaw(chiave, buffer2); }
char* testoMessaggio3(int chiave) { return testoRaw(chiave, buffer3); }

// Works in place, dropping every '&': "&File" gives "File", and "&&" is dropped entirely.
char* togliAcceleratore(char* testo) {
    char* w = testo;
    for (const char* r = testo; *r; ++r) {
        if (*r != '&') *w++ = *r;
    }
    *w = '\0';
    return testo;
}

namespace {

// The label's text without what only a window shows: accelerators, its
// number, its colon and its unit in brackets; blanks run together.
std::string pulisciEtichetta(std::string t) {
    // Worked: "1) &Lunghezza  (cm):" loses '&', then its double blank, then the colon. Next it
    // loses " (cm)" and finally the "1) " prefix, leaving "Lunghezza".
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    std::string uno;
    for (char c : t)
        if (!(c == ' ' && (uno.empty() || uno.back() == ' '))) uno += c;
    while (!uno.empty() && (uno.back() == ' ' || uno.back() == ':')) uno.pop_back();
    if (!uno.empty() && uno.back() == ')') {
        const std::size_t a = uno.rfind(" (");
        // a > 0 keeps a label made only of a bracket, such as "(cm)", whole.
        if (a != std::string::npos && a > 0) uno.erase(a);
    }
    // "1) " before the text.
    std::size_t k = 0;
    while (k < uno.size() && uno[k] >= '0' && uno[k] <= '9') ++k;
    if (k > 0 && k + 1 < uno.size() && uno[k] == ')' && uno[k + 1] == ' ') uno.erase(0, k + 2);
    while (!uno.empty() && uno.front() == ' ') uno.erase(0, 1);
    return uno;
}

constexpr int kChiaveCampoDelGruppo = 32443;  // "%s: %s"

}  // namespace

std::string nomeCampo(int chiave, const char* argomento) {
    // The argument is passed twice, so a label text with one or two %s fields is filled either
    // way.
    return pulisciEtichetta(leggiMessaggio(chiave, argomento, argomento));
}

std::string nomeCampo(int chiaveGruppo, int chiave) {
    return leggiMessaggio(kChiaveCampoDelGruppo, nomeCampo(chiaveGruppo).c_str(), nomeCampo(chiave).c_str());
}

// Key 0 marks a box whose text comes from no table entry.
int erroreTesto(const char* testo) { return mostra(0, titoloErrore, testo, Mb::IconHand); }

int avvisoFormato(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    const std::string t = formatta(formato, args);
    va_end(args);
    return mostra(0, titoloAvviso, t, Mb::IconExclamation);
}

int erroreFormato(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    const std::string t = formatta(formato, args);
    va_end(args);
    return mostra(0, titoloErrore, t, Mb::IconHand);
}

void avviso(int chiave, ...) {
    std::string t;
    std::va_list args;
    va_start(args, chiave);
    const bool ok = formattaChiave(chiave, "Warnings", t, args);
    va_end(args);
    // A missing key is reported as an internal error under "Warnings", and no box is shown.
    if (ok) mostra(chiave, titoloAvviso, t, Mb::IconExclamation);
}

int domanda(int chiave, ...) {
    std::va_list args;
    va_start(args, chiave);
    const int r = chiedi(chiave, false, 0, args);
    va_end(args);
    return r;
}

int domandaErrore(int chiave, ...) {
    std::va_list args;
    va_start(args, chiave);
    const int r = chiedi(chiave, true, 0, args);
    va_end(args);
    return r;
}

int domandaNo(int chiave, ...) {
    std::va_list args;
    va_start(args, chiave);
    // Mb::DefButton2 makes No the default button.
    const int r = chiedi(chiave, false, Mb::DefButton2, args);
    va_end(args);
    return r;
}

int domandaErroreNo(int chiave, ...) {
    std::va_list args;
    va_start(args, chiave);
    const int r = chiedi(chiave, true, Mb::DefButton2, args);
    va_end(args);
    return r;
}

void errore(int chiave, ...) {
    std::string t;
    std::va_list args;
    va_start(args, chiave);
    const bool ok = formattaChiave(chiave, "Errors", t, args);
    va_end(args);
    // As with avviso, a missing key gives only the internal-error report, here under "Errors".
    if (ok) mostra(chiave, titoloErrore, t, Mb::IconHand);
}

void segnalaErrore(int livello, const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    const std::string t = formatta(formato, args);
    va_end(args);
    // Unlike segnalaDebug, this always shows the internal-error box.
    dialoghi().erroreInterno(livello, t);
}

int segnalaDebug(int livello, const char* formato, ...) {
    // The box appears only when eseguiDebug.txt exists in the program folder. Otherwise nothing is
    // formatted and 0 is returned, and 1 means the box was shown.
    const std::string sonda = unisciPercorso(cartellaProgrammaPredefinita(), "eseguiDebug.txt");
    if (std::FILE* f = std::fopen(sonda.c_str(), "rb")) {
        std::fclose(f);
    } else {
        return 0;
    }
    std::va_list args;
    va_start(args, formato);
    const std::string t = formatta(formato, args);
    va_end(args);
    dialoghi().erroreInterno(livello, t);
    return 1;
}

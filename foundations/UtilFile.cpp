/*
 * Gathers POSIX file helpers and small text helpers. Folder creation goes through crea, which
 * walks each '/' prefix and creates whatever is missing. creaPercorso reports the folder that
 * failed and creaPercorsoSilenzioso does not. copiaFile streams a regular source file into a
 * destination that scriviFileDiretto replaces. The text helpers check numbers against
 * kCaratteriNumero, read them through leggiNumeroIntero and find the n-th run of number characters
 * in a line.
 */
#include "foundations/UtilFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/LetturaDescrittore.h"
#include "foundations/Messaggi.h"
#include "foundations/SegniNumero.h"
#include "foundations/TestoNumerico.h"

// This set decides both which field texts are accepted and where numeroNelTesto splits a line into
// runs.
const char* const kCaratteriNumero = "Ee-+1234567890.";

namespace {

constexpr int kChiaveCartellaNonCreata = 10327;
constexpr double kTolleranzaValoreUguale = 1e-5;
// A run longer than this is marked too long and is never read as a number.
constexpr std::size_t kMaxCorsaNumero = 51;

bool eCartella(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The second eCartella accepts a folder that appeared between the first check and mkdir, so losing
// a race to create it is not a failure.
bool creaUno(const std::string& p) { return eCartella(p) || ::mkdir(p.c_str(), 0777) == 0 || eCartella(p); }

// Creates the path; on failure gives the folder that could not be made.
bool crea(const std::string& percorso, std::string& mancante) {
    std::string p = percorso;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty() || eCartella(p)) return true;
    // Starting at 1 keeps the leading '/' of an absolute path from yielding an empty prefix.
    // Prefixes are made in order, so "a/b/c" creates "a", then "a/b", then "a/b/c".
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (p[i] != '/') continue;
        const std::string prefisso = p.substr(0, i);
        if (!creaUno(prefisso)) {
            mancante = prefisso;
            return false;
        }
    }
    if (!creaUno(p)) {
        mancante = p;
        return false;
    }
    return true;
}

}  // namespace

int esisteCartella(const std::string& cartella) {
    // A folder counts as existing only if it can also be searched (X_OK).
    return eCartella(cartella) && ::access(cartella.c_str(), X_OK) == 0 ? 1 : 0;
}

int creaPercorso(const std::string& percorso) {
    std::string mancante;
    if (crea(percorso, mancante)) return 1;
    errore(kChiaveCartellaNonCreata, testoDaPercorso(mancante).c_str());
    return -1;
}

bool creaPercorsoSilenzioso(const std::string& percorso) {
    std::string mancante;
    return crea(percorso, mancante);
}

int creaCartella(const std::string& cartella) {
    // Gives 1 when the folder exists or was created and -1 otherwise, after creaPercorso has shown
    // its error.
    return esisteCartella(cartella) == 1 || creaPercorso(cartella) == 1 ? 1 : -1;
}

int cancellaFileCartella(const std::string& cartella, const std::string& modello) {
    DIR* d = ::opendir(cartella.c_str());
    if (!d) return 0;
    const std::string base = cartella.empty() || cartella.back() == '/' ? cartella : cartella + '/';
    // "*.*" is taken as every entry, including names without a dot that fnmatch would not match
    // with that pattern.
    const bool tutti = modello == "*.*" || modello == "*";
    while (const dirent* e = ::readdir(d)) {
        const std::string nome = e->d_name;
        if (nome == "." || nome == "..") continue;
        if (!tutti && ::fnmatch(modello.c_str(), nome.c_str(), 0) != 0) continue;
        const std::string p = base + nome;
        struct stat st;
        // lstat does not follow links, so a link to a folder is unlinked and its target is left
        // alone.
        if (::lstat(p.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            // The pattern also applies inside subfolders. A matching subfolder is emptied of
            // matching entries, and the rmdir fails without notice if anything is left in it.
            // Every failure is ignored and the result is always 0.
            cancellaFileCartella(p + '/', modello);
            ::rmdir(p.c_str());
        } else {
            ::unlink(p.c_str());
        }
    }
    ::closedir(d);
    return 0;
}

int copiaFile(const std::string& sorgente, const std::string& destinazione) {
    // Both ends must be regular files: a pipe, a device or a folder at either
    // path is refused at once, never waited on or read without end.
    bool nonRegolare = false;
    const int da = apriFileRegolare(sorgente, nonRegolare);
    if (da < 0) return 0;
    // The copy takes the destination's place by a rename: a link there is
    // replaced, never written through, and a pipe there is never opened.
    const bool ok = scriviFileDiretto(destinazione, [da](const std::function<bool(std::string_view)>& scrivi) {
        return leggiFinoAllaFine(da, [&scrivi](const char* b, std::size_t n) { return scrivi({b, n}); });
    });
    ::close(da);
    return ok ? 1 : 0;
}

std::string cartellaFile(const std::string& percorso) {
    const auto pos = percorso.find_last_of('/');
    // The trailing '/' is kept, so "a/b/c.txt" gives "a/b/", and a path with no slash gives "".
    return pos == std::string::npos ? std::string() : percorso.substr(0, pos + 1);
}

std::string nomeFile(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    std::string nome = barra == std::string::npos ? percorso : percorso.substr(barra + 1);
    const auto punto = nome.find_last_of('.');
    // Only the last extension is dropped, so "a/b/c.tar.gz" gives "c.tar" and ".profile" gives "".
    return punto == std::string::npos ? nome : nome.substr(0, punto);
}

std::string estensioneFile(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    const auto punto = percorso.find_last_of('.');
    // A dot before the last slash, as in "a.d/file", is not an extension. The result keeps its
    // dot, as in ".txt".
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return {};
    return percorso.substr(punto);
}

// Only spaces count as blank, so an empty text is blank but a tab is not.
bool testoVuoto(const std::string& testo) { return testo.find_first_not_of(' ') == std::string::npos; }

bool soloCaratteriAmmessi(const std::string& testo, const std::string& ammessi) {
    return testo.find_first_not_of(ammessi) == std::string::npos;
}

bool testoInReale(const std::string& testo, double& valore) {
    // The numeric fields' own reader: a typo never sets a sign.
    valore = 0.0;
    // The character filter comes first, so blanks and words such as "inf" are refused before
    // from_chars ever sees them.
    return soloCaratteriAmmessi(testo, kCaratteriNumero) && leggiNumeroIntero(testo, valore) == LetturaNumero::Numero;
}

std::size_t parolaNonNumero(const std::string& riga, std::size_t i) {
    const auto lettera = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // i inside a word, where the previous character is a letter, gives 0. Otherwise the length of
    // the whole word is returned when it is nan, inf or infinity, so "x infinity;" at index 2
    // gives 8, while "info" gives 0.
    if (i >= riga.size() || (i > 0 && lettera(riga[i - 1]))) return 0;
    std::size_t fine = i;
    while (fine < riga.size() && lettera(riga[fine])) ++fine;
    std::string parola = riga.substr(i, fine - i);
    for (char& c : parola) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return parola == "nan" || parola == "inf" || parola == "infinity" ? fine - i : 0;
}

bool estraneoNelNumero(const std::string& riga, std::size_t i, bool dentroNumero, const char* caratteriNumero) {
    const auto delNumero = [caratteriNumero](char c) { return c != '\0' && std::strchr(caratteriNumero, c) != nullptr; };
    if (i >= riga.size()) return false;
    const char c = riga[i];
    if (delNumero(c) || c == ' ' || c == '\t' || c == ';' || c == '\r' || c == '\n') return false;
    // A character written in several bytes (UTF-8) is one: the question is
    // what follows its last byte.
    std::size_t dopo = i + 1;
    while (dopo < riga.size() && !inizioCarattereUtf8(riga[dopo])) ++dopo;
    // The character is foreign only when a number character follows it. It must also be inside a
    // number or be a comma, so the ',' of "1,5" is foreign even at the start of a number.
    if (dopo >= riga.size() || !delNumero(riga[dopo])) return false;
    return dentroNumero || c == ',';
}

bool numeroNelTesto(const std::string& riga, int n, double& valore) {
    std::string corsa;
    bool troppoLunga = false;
    int conta = 0;
    for (char c : riga) {
        // The '\0' test is needed because strchr finds the terminator itself, so a NUL byte would
        // otherwise join the run.
        if (std::strchr(kCaratteriNumero, c) != nullptr && c != '\0') {
            if (corsa.size() < kMaxCorsaNumero)
                corsa += c;
            else
                troppoLunga = true;
            continue;
        }
        if (corsa.empty()) continue;
        // Runs are counted from 1: in "a 12 b 3.5;", n = 2 reads 3.5. An 'e' in a word such as
        // "see" forms a run of its own and is counted too.
        ++conta;
        // The n-th run decides the result: if it is too long or not one number, the result is
        // false and no later run is tried.
        if (conta == n) return !troppoLunga && testoInReale(corsa, valore);
        corsa.clear();
        troppoLunga = false;
    }
    return false;
}

char* copiaTesto(const char* testo) {
    if (!testo) return nullptr;
    const std::size_t n = std::strlen(testo);
    // The caller owns the copy and must free it with delete[].
    char* copia = new char[n + 1];
    std::memcpy(copia, testo, n + 1);
    return copia;
}

int aggiungiValore(double valore, double* valori, int& conta) {
    for (int i = 0; i < conta; ++i) {
        // A value within 1e-5 of a stored one is not added, and its 1-based position is returned.
        // For {2.0}, adding 2.000004 gives 1.
        if (std::fabs(valori[i] - valore) < kTolleranzaValoreUguale) return i + 1;
    }
    // valori must have room for one more element, because the new value is written at index conta
    // unchecked.
    valori[conta] = valore;
    return ++conta;
}

unsigned azzeraStileCarattere(unsigned& stili, int stile) {
    // The flags are reset first. Only stile 1, 2 or 3 sets a flag, so any other value leaves none
    // set.
    stili = 0;
    if (stile == 1) stili |= StileCarattere::Corsivo;
    if (stile == 2) stili |= StileCarattere::Sottolineato;
    if (stile == 3) stili |= StileCarattere::Barrato;
    return stili;
}

Colore colorePorpora() { return 0xCD54A3; }
Colore coloreVerde() { return 0x40B717; }
Colore coloreCremisi() { return 0x6000BF; }
Colore coloreTurchese() { return 0xAAAA00; }
// Flips each of the low 24 bits and leaves higher bits as they are.
Colore coloreInverso(Colore c) { return c ^ 0xFFFFFF; }

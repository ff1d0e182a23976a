#include "foundations/SegniNumero.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundations/Cp1252.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Messaggi.h"

namespace {

// Read as the minus sign.
constexpr char32_t kMeno[] = {0x2212, 0x2013, 0x2012, 0xFE63, 0xFF0D};
// Dashes and minus-like marks that are not read as a sign: the hyphens
// (U+2010, U+2011, the modifier and the bullet hyphen), the em dash and the
// horizontal bar, the superscript and subscript minus, the heavy minus, the
// small em dash, the two- and three-em dashes.
constexpr char32_t kTrattini[] = {0x02D7, 0x2010, 0x2011, 0x2014, 0x2015, 0x2043, 0x207B,
                                  0x208B, 0x2796, 0xFE58, 0x2E3A, 0x2E3B};
// Spaces other than the blank, the zero-width ones included.
constexpr char32_t kSpazi[] = {0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007,
                               0x2008, 0x2009, 0x200A, 0x200B, 0x202F, 0x205F, 0x2060, 0x3000, 0xFEFF};

template <std::size_t N>
bool tra(const char32_t (&insieme)[N], char32_t c) {
    return std::find(std::begin(insieme), std::end(insieme), c) != std::end(insieme);
}

bool cifra(char32_t c) { return c >= '0' && c <= '9'; }

std::u32string codiciPunto(const std::string& utf8) {
    std::u32string c;
    for (std::size_t i = 0; i < utf8.size();) c += leggiUtf8(utf8, i);
    return c;
}

// A number starts at t[i]: a digit, or a point before a digit.
bool inizioNumero(const std::u32string& t, std::size_t i) {
    if (i >= t.size()) return false;
    return cifra(t[i]) || (t[i] == '.' && i + 1 < t.size() && cifra(t[i + 1]));
}

// A number ends at t[i - 1]: a digit, or a point after a digit.
bool fineNumero(const std::u32string& t, std::size_t i) {
    if (i == 0) return false;
    return cifra(t[i - 1]) || (t[i - 1] == '.' && i >= 2 && cifra(t[i - 2]));
}

bool segno(char32_t c) { return c == '-' || c == '+' || tra(kMeno, c); }

constexpr int kChiaveCarattere = 32740;
constexpr int kChiaveCarattereCodice = 32741;
constexpr int kChiaveSpazio = 32742;

}  // namespace

TestoNumeri segniNumeri(const std::string& utf8) {
    TestoNumeri r;
    const std::u32string t = codiciPunto(utf8);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (segno(c)) {
            std::size_t j = i + 1;
            while (j < t.size() && tra(kSpazi, t[j])) ++j;
            if (j > i + 1 && inizioNumero(t, j)) {
                r.rifiutato = t[i + 1];
                return r;
            }
        }
        if (tra(kTrattini, c) && (inizioNumero(t, i + 1) || fineNumero(t, i))) {
            r.rifiutato = c;
            return r;
        }
        aggiungiUtf8(r.testo, tra(kMeno, c) ? U'-' : c);
    }
    return r;
}

namespace {

bool separatoreImport(char32_t c) { return c == ' ' || c == '\t' || c == ';' || c == '\r' || c == '\n'; }

// A number (its sign included) starts at t[i].
bool inizioNumeroConSegno(const std::u32string& t, std::size_t i) {
    return inizioNumero(t, i) || (i < t.size() && (t[i] == '-' || t[i] == '+') && inizioNumero(t, i + 1));
}

// The exponent letter of a number: after a digit or its point, before the
// exponent's digits or sign.
bool esponente(const std::u32string& t, std::size_t i) {
    return (t[i] == 'e' || t[i] == 'E') && i > 0 && (cifra(t[i - 1]) || t[i - 1] == '.') &&
           inizioNumeroConSegno(t, i + 1);
}

bool parteNumero(const std::u32string& t, std::size_t i) {
    const char32_t c = t[i];
    return cifra(c) || c == '.' || c == '-' || c == '+' || esponente(t, i);
}

}  // namespace

TestoNumeri segniRigaImport(const std::string& utf8) {
    TestoNumeri r = segniNumeri(utf8);
    if (r.rifiutato != 0) return r;
    const std::u32string t = codiciPunto(r.testo);
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (separatoreImport(t[i]) || parteNumero(t, i)) continue;
        const bool prima = inizioNumeroConSegno(t, i + 1);
        // A decimal comma before the digits (",5") stays in its value too.
        if (t[i] == ',' && prima) continue;
        const bool dopo = fineNumero(t, i);
        if (prima != dopo) {
            r.rifiutato = t[i];
            return r;
        }
    }
    return r;
}

std::string descrizioneCarattere(char32_t c) {
    const auto codice = static_cast<unsigned>(c);
    if (tra(kSpazi, c)) return leggiMessaggio(kChiaveSpazio, codice);
    char b = 0;
    if (c > ' ' && byteCp1252(c, b)) return leggiMessaggio(kChiaveCarattere, std::string(1, b).c_str(), codice);
    return leggiMessaggio(kChiaveCarattereCodice, codice);
}

std::string testoCitato(const std::string& utf8, std::size_t massimo) {
    std::string out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) {
        if (n >= massimo) return out + "...";
        const char32_t c = leggiUtf8(utf8, i);
        char b = 0;
        if (byteCp1252(c, b) && c != 0xFFFD)
            out += b;
        else
            out += formattaC("[U+%04X]", static_cast<unsigned>(c));
    }
    return out;
}

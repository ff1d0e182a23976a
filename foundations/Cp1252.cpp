/*
 * Converts between Windows-1252 bytes and UTF-8. kAlti gives the code points of bytes 0x80 to
 * 0x9F, and every other byte is its own code point. aggiungiUtf8 encodes one code point and
 * leggiUtf8 decodes one strictly. utf8DaCp1252 maps byte by byte through the table; cp1252DaUtf8
 * decodes more loosely and looks each code point back up through byteDaCodicePunto.
 * rappresentabileInCp1252 converts both ways and compares.
 */
#include "foundations/Cp1252.h"

#include <array>

namespace {

// Stands for the five undefined bytes; byteDaCodicePunto never maps it back, so U+FFFD has no
// byte.
constexpr char32_t kNonDefinito = 0xFFFD;

// Code points of the bytes 0x80 to 0x9F; 0xA0 to 0xFF equal their code points.
constexpr std::array<char32_t, 32> kAlti = {
    0x20AC, kNonDefinito, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,       0x0160, 0x2039, 0x0152, kNonDefinito, 0x017D, kNonDefinito,
    kNonDefinito, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,       0x0161, 0x203A, 0x0153, kNonDefinito, 0x017E, 0x0178};

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Any other is looked up by
// scanning the 32 table entries, the index plus 0x80 giving the byte, so 0x80 to 0x9F themselves
// find nothing. No match gives '?', which byteCp1252 tells apart from a real '?'.
char byteDaCodicePunto(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kAlti.size(); ++i) {
        if (kAlti[i] == cp && cp != kNonDefinito) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

// One to four bytes by range. U+20AC, below 0x10000, gives 0xE0|2 = 0xE2, then 0x80|0x02 = 0x82,
// then 0x80|0x2C = 0xAC.
void aggiungiUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t leggiUtf8(const std::string& testo, std::size_t& i, bool* valido) {
    const auto byte = [&testo](std::size_t k) { return static_cast<unsigned char>(testo[k]); };
    const unsigned char b = byte(i);
    const auto malformato = [&] {
        ++i;
        if (valido) *valido = false;
        return kNonDefinito;
    };
    if (valido) *valido = true;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Continuation bytes counted from the lead byte: 0xC2..0xDF one, 0xE0..0xEF two, 0xF0..0xF4
    // three. A continuation byte as lead, 0xC0, 0xC1 and 0xF5 up give 0 and are malformed.
    const std::size_t seguenti = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
    // The last continuation byte sits at i + seguenti, so it must be below the size.
    if (seguenti == 0 || i + seguenti >= testo.size()) return malformato();
    // Keeps the lead byte's payload bits: mask 0x1F for one follower, 0x0F for two, 0x07 for
    // three.
    char32_t c = b & (0x3Fu >> seguenti);
    for (std::size_t k = 1; k <= seguenti; ++k) {
        const unsigned char s = byte(i + k);
        if ((s & 0xC0) != 0x80) return malformato();
        c = (c << 6) | (s & 0x3Fu);
    }
    // Refuses overlong forms by the smallest value each length may carry: E0 80 80 decodes to 0,
    // below 0x800. It also refuses values past U+10FFFF and surrogates.
    constexpr char32_t kMinimi[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMinimi[seguenti] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return malformato();
    i += seguenti + 1;
    return c;
}

// '?' from the lookup means no byte, unless the code point was '?' itself.
bool byteCp1252(char32_t cp, char& byte) {
    byte = byteDaCodicePunto(cp);
    return byte != '?' || cp == '?';
}

char32_t codicePuntoCp1252(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return kAlti[c - 0x80];
    return c;
}

// Reserves a quarter more than the input, since bytes from 0x80 up grow to two or three UTF-8
// bytes.
std::string utf8DaCp1252(const std::string& testo) {
    std::string out;
    out.reserve(testo.size() + testo.size() / 4);
    for (unsigned char c : testo) aggiungiUtf8(out, codicePuntoCp1252(c));
    return out;
}

// A looser decoder than leggiUtf8: the lead byte is classed by its high bits only, with no
// overlong, surrogate or range check. A bare continuation byte or a byte from 0xF8 up becomes one
// '?'.
std::string cp1252DaUtf8(const std::string& testo) {
    std::string out;
    out.reserve(testo.size());
    std::size_t i = 0;
    const std::size_t n = testo.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(testo[i]);
        int seguito = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            seguito = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            seguito = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            seguito = 3;
        } else {
            out += '?';
            ++i;
            continue;
        }
        ++i;
        bool valido = true;
        for (int k = 0; k < seguito; ++k, ++i) {
            // On a break i is not advanced, so the byte that ended the sequence is read again as
            // the start of the next character.
            if (i >= n || (static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80) {
                valido = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(testo[i]) & 0x3F);
        }
        out += valido ? byteDaCodicePunto(cp) : '?';
    }
    return out;
}

// For example, é (C3 A9) becomes 0xE9 and comes back as C3 A9, so the two agree. A malformed
// sequence or U+FFFD comes back as '?' and fails.
bool rappresentabileInCp1252(const std::string& utf8) {
    const std::string cp = cp1252DaUtf8(utf8);
    // A character without a byte became '?': the way back differs.
    return utf8DaCp1252(cp) == utf8;
}

// The path bytes are read as UTF-8.
std::string testoDaPercorso(const std::string& percorso) { return cp1252DaUtf8(percorso); }

// Letters from 0xE0 to 0xFE sit 0x20 above their capitals, as in the lower half. The four letters
// whose capitals lie in 0x80..0x9F are mapped one by one.
unsigned char maiuscolaCp1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);  // à..þ, not ÷
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

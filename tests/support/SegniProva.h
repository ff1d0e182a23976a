#pragma once

#include <string>

#include "foundations/Cp1252.h"

// The characters a user may put before a number for its sign, as every road
// that reads a typed or imported number must take them: read as the minus,
// or refused with a box that names them.
struct SegnoProva {
    const char* segno;     // UTF-8, written where '-' would stand
    bool meno;             // read as '-'
    const char* nominato;  // how the refusal names it (UTF-8), when not read
    const char* mostrato;  // the sign as the refusal quotes it (UTF-8)
};

inline constexpr SegnoProva kSegniProva[] = {
    {"\u2212", true, nullptr, nullptr},  // minus sign
    {"\u2013", true, nullptr, nullptr},  // en dash
    {"\uFF0D", true, nullptr, nullptr},  // full-width hyphen-minus
    {"\u2012", true, nullptr, nullptr},  // figure dash
    {"\uFE63", true, nullptr, nullptr},  // small hyphen-minus
    {"\u2010", false, "il carattere U+2010", "[U+2010]"},
    {"\u2014", false, "il carattere '\u2014' (U+2014)", "\u2014"},
    {"-\u00A0", false, "lo spazio speciale U+00A0", "-\u00A0"},
    {"\u2212\u00A0", false, "lo spazio speciale U+00A0", "[U+2212]\u00A0"},
};

// UTF-16 code units as bytes in the byte order given, no mark.
inline std::string byteUtf16(const std::u16string& unita, bool bigEndian) {
    std::string b;
    for (const char16_t u : unita) {
        const char alto = static_cast<char>(u >> 8), basso = static_cast<char>(u & 0xFF);
        b += bigEndian ? alto : basso;
        b += bigEndian ? basso : alto;
    }
    return b;
}

// UTF-8 text as a UTF-16 file holds it: the byte-order mark, then the text.
inline std::string inUtf16(const std::string& utf8, bool bigEndian) {
    std::u16string unita;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = leggiUtf8(utf8, i);
        if (c < 0x10000) {
            unita += static_cast<char16_t>(c);
            continue;
        }
        unita += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        unita += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + byteUtf16(unita, bigEndian);
}

// The text with every '~' replaced by the sign.
inline std::string conSegno(std::string testo, const std::string& segno) {
    for (std::size_t i = testo.find('~'); i != std::string::npos; i = testo.find('~', i + segno.size()))
        testo.replace(i, 1, segno);
    return testo;
}

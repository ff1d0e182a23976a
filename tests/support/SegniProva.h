#pragma once

#include <string>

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

// The text with every '~' replaced by the sign.
inline std::string conSegno(std::string testo, const std::string& segno) {
    for (std::size_t i = testo.find('~'); i != std::string::npos; i = testo.find('~', i + segno.size()))
        testo.replace(i, 1, segno);
    return testo;
}

#pragma once

#include <string>

// What stands next to a number a user typed or imported, read one way on
// every road (the loads grid, the numeric fields of the dialogs, the load and
// vertex imports). Texts here are UTF-8, as typed or as decoded from a file.
//
// - The typographic minus signs are the minus: U+2212 (minus sign), U+2013
//   (en dash, which word processors put for a hyphen; byte 0x96 in
//   Windows-1252), U+2012 (figure dash), U+FE63 (small hyphen-minus) and
//   U+FF0D (full-width hyphen-minus) are read as '-', wherever they stand.
// - Any other dash (hyphen U+2010, em dash U+2014, ...) touching a number,
//   before its first character or after its last, is refused: nobody can tell
//   whether it is a sign.
// - A space other than the blank (no-break U+00A0, narrow U+202F, thin ...)
//   between a sign and its digits is refused, as "- 5" with a blank is.
// Nothing next to a number is passed over without a word.

// True for a byte that starts a UTF-8 character (any but a continuation byte).
inline bool inizioCarattereUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

struct TestoNumeri {
    std::string testo;       // UTF-8, each typographic minus written '-'
    char32_t rifiutato = 0;  // the character refused (0 when none)
};
TestoNumeri segniNumeri(const std::string& utf8);

// A line of an imported file (loads, combinations, vertices), read as the
// grid reads a cell: the signs as segniNumeri reads them, and then, between
// the numbers, only the separators of the line (blank, tab, ';' and the
// line-end characters). Any other character that touches a number from
// outside, before its sign or first digit or after its last digit, is
// refused: "(80000)" is an accounting negative, "12kN", "N=12", "$12", "'12"
// or a soft hyphen before the digits would otherwise be read as 12. A
// character standing inside a number ("12,5", "0x10"), or a decimal comma
// before its digits (",5"), stays in its value,
// which the reader then refuses as a whole; an exponent ("1e3", "2E-2") is
// part of its number.
TestoNumeri segniRigaImport(const std::string& utf8);

// A refused character named for a message (Windows-1252): "il carattere '—'
// (U+2014)", "il carattere U+2010", "lo spazio speciale U+00A0".
std::string descrizioneCarattere(char32_t c);

// UTF-8 text quoted in a box, as the core's Windows-1252 text: a character
// the code page cannot hold is named by its code in brackets, "[U+2010]",
// never turned into '?'. At most `massimo` characters, then "...".
std::string testoCitato(const std::string& utf8, std::size_t massimo = std::string::npos);

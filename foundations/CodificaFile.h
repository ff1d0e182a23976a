#pragma once

#include <string>

// The encodings of the text files a user imports. A file that opens with a
// byte-order mark is UTF-8, UTF-16 little-endian or UTF-16 big-endian as the
// mark says; without one it is UTF-8 when it is well-formed UTF-8 throughout,
// otherwise Windows-1252 (the "ANSI" text of spreadsheets). Everything is
// returned as UTF-8; line ends are left as they stand.
//
// Refused, with a box naming the file and the encoding: UTF-32 (by its mark),
// a file that carries a mark but breaks its encoding, one with NUL bytes
// and no mark (UTF-16 or UTF-32 whose encoding nothing says), and one whose
// text after its mark holds a NUL character, which no text holds.
bool decodificaTestoImport(const std::string& byte, const std::string& percorso, std::string& utf8);

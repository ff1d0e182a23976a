#pragma once

#include <string>

// Text in the core is 8-bit Windows-1252; these two functions are the one
// conversion table between it and UTF-8.

// Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string utf8DaCp1252(const std::string& testo);

// UTF-8 to Windows-1252 bytes. Characters without a code point in the code page
// become '?'; malformed sequences become '?'.
std::string cp1252DaUtf8(const std::string& testo);

// Appends a code point to UTF-8 text.
void aggiungiUtf8(std::string& out, char32_t cp);

// The code point of the UTF-8 sequence at testo[i], i moved past it. A
// malformed sequence (a stray or missing continuation byte, an overlong form,
// a surrogate, beyond U+10FFFF) gives U+FFFD, moves i by one byte and sets
// *valido false.
char32_t leggiUtf8(const std::string& testo, std::size_t& i, bool* valido = nullptr);

// The Windows-1252 byte of a code point; false when the code page has none.
bool byteCp1252(char32_t cp, char& byte);

// Code point of one Windows-1252 byte (0xFFFD for the undefined ones).
char32_t codicePuntoCp1252(unsigned char c);

// True when the UTF-8 text is well formed and every character of it has a
// byte in Windows-1252 (so cp1252DaUtf8 loses nothing).
bool rappresentabileInCp1252(const std::string& utf8);

// A path as the file system names it (UTF-8 bytes) turned into the core's
// Windows-1252 text, for the texts a user reads (captions, legends, reports);
// a character without a byte in the code page becomes '?'.
std::string testoDaPercorso(const std::string& percorso);

// The capital of a Windows-1252 letter (accented ones included); any other
// byte unchanged.
unsigned char maiuscolaCp1252(unsigned char c);

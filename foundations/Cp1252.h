#pragma once

#include <string>

// Text in the core is 8-bit Windows-1252; these two functions are the one
// conversion table between it and UTF-8.

// Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string utf8DaCp1252(const std::string& testo);

// UTF-8 to Windows-1252 bytes. Characters without a code point in the code page
// become '?'; malformed sequences become '?'.
std::string cp1252DaUtf8(const std::string& testo);

// Code point of one Windows-1252 byte (0xFFFD for the undefined ones).
char32_t codicePuntoCp1252(unsigned char c);

#include "reports/LettoreRtf.h"

#include <cctype>

#include "foundations/Cp1252.h"
#include "reports/LettoreRtfInterno.h"
#include "reports/ScrittoreRtf.h"

// Where a character of an RTF text goes in the document's Windows-1252 text,
// and back.

namespace LetturaRtf {

bool fontSimbolo(const std::string& nome, int charset) {
    std::string m = nome;
    for (char& c : m) c = char(std::tolower(static_cast<unsigned char>(c)));
    return charset == 2 || m == "symbol";
}

}  // namespace LetturaRtf

namespace {

constexpr unsigned char kSostituto = '?';

// Byte of the Symbol font that draws a Greek letter; 0 when none does.
unsigned char byteSimboloDaGreca(char32_t u) {
    for (int c = 'A'; c <= 'z'; ++c)
        if (std::isalpha(c) && char32_t(letteraGrecaSimbolo(static_cast<unsigned char>(c))) == u)
            return static_cast<unsigned char>(c);
    return 0;
}

// Byte of Windows-1252 for a code point; -1 when it has none.
int byteCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int b = 0x80; b < 0xA0; ++b)
        if (codicePuntoCp1252(static_cast<unsigned char>(b)) == u) return b;
    return -1;
}

}  // namespace

CarattereDocumento carattereDocumento(char32_t u, bool inSimbolo) {
    if (u == '\t' || u == '\n') return {static_cast<unsigned char>(u), inSimbolo, false};
    if (inSimbolo && u >= 0xF020 && u <= 0xF0FF) return {static_cast<unsigned char>(u - 0xF000), true, false};
    if (const unsigned char g = byteSimboloDaGreca(u)) return {g, true, false};
    const int b = byteCp1252(u);
    if (b >= 0) return {static_cast<unsigned char>(b), inSimbolo, false};
    // Typographic spaces (word processors write runs of blanks with them):
    // the no-break ones a no-break space, the others a space.
    if (u == 0x2007 || u == 0x202F) return {0xA0, false, false};
    if ((u >= 0x2000 && u <= 0x200A) || u == 0x205F || u == 0x3000) return {' ', false, false};
    return {kSostituto, false, true};
}

char32_t codicePuntoDocumento(unsigned char b, bool simbolo) {
    if (simbolo)
        if (const int g = letteraGrecaSimbolo(b)) return char32_t(g);
    return codicePuntoCp1252(b);
}

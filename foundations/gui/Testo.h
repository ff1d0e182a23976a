#pragma once

#include <QString>
#include <string>

// Crossing between the core's Windows-1252 text and QString.
QString qs(const std::string& cp1252);
QString qs(const char* cp1252);
std::string cp(const QString& testo);

// A number typed into a cell or a field, as its reader takes it: the core's
// text with each typographic minus written '-' (segniNumeri), or, when a
// character next to the number is refused (`rifiutato`), the text as typed.
struct NumeroDigitato {
    std::string testo;
    char32_t rifiutato = 0;
};
NumeroDigitato numeroDigitato(const QString& testo);
// What the user typed, quoted in a box (testoCitato: never a '?' for a
// character the code page lacks).
std::string testoDigitato(const QString& testo);

#pragma once

#include <string>

#include "reports/DocumentoRtf.h"

// What reading an RTF text gave.
struct EsitoLetturaRtf {
    // False when the text is not RTF or is damaged (truncated, unbalanced
    // groups, too deep a nesting); what was read before the damage is in the
    // document all the same.
    bool letto = false;
    bool rtf = false;  // it starts as an RTF document
    // Characters without a place in Windows-1252 (and not Greek letters,
    // which go to the Symbol font), written as '?'.
    int caratteriSostituiti = 0;
    // Pictures of a kind the document cannot hold (metafiles and the like)
    // or whose data is damaged; not shown.
    int immaginiNonMostrate = 0;
};

// Reads an RTF text into the document: the paragraphs are appended, and the
// text and paragraph styles they need are taken from the document's style
// sheet when an equal one is there, else appended to it. Fonts, colours,
// bold, italic, underline, strike-out, sizes, alignment, tab stops, tables
// (merged cells, backgrounds, borders) and pictures (PNG, JPEG, device
// independent bitmaps) are kept; Windows-1252 bytes and \u characters are
// read, Greek letters in the Symbol font. Control words it does not know
// are skipped, and the text of groups it does not know is kept as text.
EsitoLetturaRtf leggiRtf(const std::string& rtf, DocumentoRtf& documento);

// A text style equal to the given one (every property compared) from the
// list, else the given one appended; its number.
int trovaOAggiungiStile(std::vector<StileTesto>& stili, const StileTesto& stile);
// The same for paragraph styles (alignment and tab stops compared).
int trovaOAggiungiParagrafo(std::vector<StileParagrafo>& stili, const StileParagrafo& stile);

// Where a Unicode character goes in the document's Windows-1252 text: its
// byte and whether the Symbol font draws it (the Greek letters, and the
// Symbol font's private codes when inSimbolo); a typographic space is a space
// (a no-break space for the no-break ones). A character with no place is '?'
// with sostituito set.
struct CarattereDocumento {
    unsigned char byte = '?';
    bool simbolo = false;
    bool sostituito = false;
};
CarattereDocumento carattereDocumento(char32_t u, bool inSimbolo);
// The Unicode character of a byte of the document's text (in a Symbol-font
// run, a Latin letter is its Greek letter).
char32_t codicePuntoDocumento(unsigned char b, bool simbolo);

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "reports/DocumentoRtf.h"

// Page of the RTF files: A4 with 2 cm margins, in twips.
constexpr int kLarghezzaPaginaTwip = 11906;
constexpr int kAltezzaPaginaTwip = 16838;
constexpr int kMarginePaginaTwip = 1134;
constexpr int kLarghezzaTestoTwip = kLarghezzaPaginaTwip - 2 * kMarginePaginaTwip;
// Pixels of the document (96 per inch) to twips.
constexpr int kTwipPerPixel = 15;

// The document as RTF text: ANSI code page 1252, a font table with the
// Symbol font flagged as a symbol font, a colour table, paragraphs, bordered
// tables with merged cells and PNG pictures; every run is a group of its own.
// Text bytes of 0x80 and above are written as \'hh, backslashes and braces
// are escaped.
std::string testoRtf(const DocumentoRtf& documento);
// The same text handed to `uscita` in pieces of about 256 KB as it is
// made (the whole text is never held); false as soon as `uscita` refuses one.
bool scriviTestoRtf(const DocumentoRtf& documento, const std::function<bool(std::string_view)>& uscita);

// A text of Windows-1252 bytes escaped for an RTF run.
std::string testoRtfEscape(const std::string& testo);

// The text of a run in the Symbol font: every Latin letter is written as the
// Unicode Greek letter the font draws there (\uN), with the Symbol byte as the
// fallback of readers without Unicode; other bytes as testoRtfEscape.
std::string testoRtfSimboli(const std::string& testo);

// The Greek letter (Unicode) that the Symbol font draws at a Latin letter's
// byte; 0 for any other byte.
int letteraGrecaSimbolo(unsigned char c);

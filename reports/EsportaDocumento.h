#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reports/DocumentoRtf.h"

// Saves of the report document other than RTF, and the reading of text files.

// The document as plain text: one line per paragraph (CR LF), a table row
// per line with its cells parted by tabs, pictures left out. In Windows-1252
// (ANSI) or, with unicode, in UTF-8 with the Symbol font's Greek letters as
// their own characters.
std::string testoDocumento(const DocumentoRtf& documento, bool unicode);

// Writes the text: ANSI as Windows-1252 bytes, Unicode as UTF-16
// little-endian with its byte-order mark. False when the file could not be
// written (the previous file then stays).
bool salvaTestoDocumento(const DocumentoRtf& documento, const std::string& percorso, bool unicode);

// An HTML page of the document: the title, the text styles as a style sheet
// (conCss) or as plain font tags, tables with their merges and backgrounds,
// and each picture as a file named prefix + number + extension beside the
// page. Text in UTF-8.
struct PaginaHtml {
    std::string html;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> immagini;  // file name, bytes
};
PaginaHtml documentoHtml(const DocumentoRtf& documento, const std::string& titolo, const std::string& prefisso,
                         bool conCss);
// Writes the page and its pictures into the page's folder; false when any of
// them could not be written.
bool salvaHtmlDocumento(const DocumentoRtf& documento, const std::string& percorso, const std::string& titolo,
                        const std::string& prefisso, bool conCss);

// True when the bytes look like Unicode text: a UTF-16 or UTF-8 byte-order
// mark, UTF-16 little-endian text (a zero in most odd bytes), or well-formed
// UTF-8 with characters beyond ASCII.
bool testoUnicode(const std::string& dati);

// Reads a text file's bytes into the document in the given style, one
// paragraph per line. Unicode text (UTF-16 with or without its mark, UTF-8
// with or without it) is turned into Windows-1252, Greek letters into the Symbol
// font; the characters with no place there become '?' and are counted.
// Returns the count of such characters.
int leggiTestoDocumento(const std::string& dati, bool unicode, DocumentoRtf& documento, int stile, int paragrafo);

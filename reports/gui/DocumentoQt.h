#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <functional>
#include <memory>

#include "reports/DocumentoRtf.h"

class QTextBlock;
class QTextDocument;
class QTextTable;

// The report document shown in a QTextDocument and taken back from it. Every
// character format carries the number of its text style and every block the
// number of its paragraph style, so that what was not edited comes back as
// it was; text formatted by other means (pasted) gets an equal style of the
// sheet or a new one. Runs in the Symbol font are shown as the Greek letters
// they draw.

namespace ProprietaDocumento {
constexpr int Stile = 0x100000 + 1;       // int: text style of a character format
constexpr int Paragrafo = 0x100000 + 2;   // int: paragraph style of a block
constexpr int Segnaposto = 0x100000 + 3;  // bool: a block the editor needs, no paragraph of the document
constexpr int ImmagineDati = 0x100000 + 4;  // QByteArray: the picture's file bytes
constexpr int ImmagineJpeg = 0x100000 + 5;  // bool
}  // namespace ProprietaDocumento

// The character format of a text style and the block format of a paragraph style.
QTextCharFormat formatoStile(const DocumentoRtf& documento, int stile);
QTextBlockFormat formatoParagrafo(const DocumentoRtf& documento, int paragrafo);
// The text style of a character format (its own, or an equal or new one of the sheet).
int stileDiFormato(DocumentoRtf& documento, const QTextCharFormat& formato);
// The same without touching the sheet: the style shown at a place (0, the
// first style, when the sheet has none equal).
int stileMostrato(const DocumentoRtf& documento, const QTextCharFormat& formato);
// The same for a block's paragraph style.
int paragrafoDiFormato(DocumentoRtf& documento, const QTextBlockFormat& formato);

// Shows the document (the QTextDocument is cleared first). A long table is
// shown as parts of rows one under the other, which look as the whole table
// and are read back as one (Qt lays out a table whole, and a table of
// thousands of rows takes it seconds), and a table of thin borders draws
// each cell's own border over its neighbour's; unless tabelleInParti is
// false, for the printer. With a larghezzaPagina (the width, in pixels,
// inside the document's margins, of the narrowest page the editor shows),
// the columns of a table shown in parts that are narrower there than a word
// of their cells are widened, the same in every part, so no word is broken.
void documentoInQt(const DocumentoRtf& documento, QTextDocument& qt, bool tabelleInParti = true,
                   qreal larghezzaPagina = 0);
// The document to print: a copy, with its tables as the printer draws them,
// long ones whole (Qt breaks the pages of a table in parts elsewhere than of
// the whole table) and with collapsed borders; a document with tables shown
// the editor's way is copied through the report document, in the style sheet
// of `foglio`, as a save would write it.
std::unique_ptr<QTextDocument> copiaPerStampa(const QTextDocument& qt, const DocumentoRtf& foglio);
// The same in two steps: what needs the shown document is read now, and the
// function returned makes the copy from it, in any thread.
std::function<std::unique_ptr<QTextDocument>()> preparaCopiaPerStampa(const QTextDocument& qt,
                                                                      const DocumentoRtf& foglio);
// Puts the shown text back into the document (its paragraphs replaced, its
// style sheet kept and extended). The characters Windows-1252 cannot hold
// are written '?' and counted in the result.
int documentoDaQt(const QTextDocument& qt, DocumentoRtf& documento);

// The parts a long table is shown in: the part after `parte` and the one
// before it (nullptr when there is none), and whether a block is the empty
// one Qt keeps between two parts.
QTextTable* parteSeguente(const QTextTable* parte);
QTextTable* partePrecedente(const QTextTable* parte);
bool traParti(const QTextBlock& blocco);
// The table of the document's top level at a position (nullptr outside
// tables, or in a table inside a cell).
QTextTable* tabellaA(QTextDocument* documento, int posizione);

// The picture as an image of the shown document (its resource added under a
// name of its own).
QTextImageFormat immagineInQt(QTextDocument& qt, const ImmagineRtf& immagine);
// The alignment of a block.
Allineamento allineamentoDaQt(Qt::Alignment allineamento);

// A picture file's bytes as a picture of the document: a JPEG is kept, the
// other kinds are turned into PNG. False when the bytes are no picture.
bool immagineDaFile(const QByteArray& dati, bool jpeg, ImmagineRtf& immagine);

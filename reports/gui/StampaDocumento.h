#pragma once

class QPrinter;
class QTextDocument;

// Printing of the report editor's document.

// Margins of the printed page, on all four sides.
constexpr double kMarginiStampaMm = 20.0;

// Sets the 20 mm margins, the job title (key 10087), one uncollated copy.
void impostaStampante(QPrinter& stampante);
// The number of pages the document takes on the printer's page.
int pagineDocumento(const QTextDocument& documento, QPrinter& stampante);
// Prints the document page by page inside the margins; the pages printed
// (0 for an empty document), or -1 when the printer could not be started or
// refused a page.
int stampaDocumento(const QTextDocument& documento, QPrinter& stampante);

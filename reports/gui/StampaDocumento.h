#pragma once

#include <memory>

class QPrinter;
class QTextDocument;

// Printing of the report editor's document.

// Margins of the printed page, on all four sides.
constexpr double kMarginiStampaMm = 20.0;

// Sets the 20 mm margins, the job title (key 10087), one uncollated copy.
void impostaStampante(QPrinter& stampante);

// A document laid out once on a printer's printable area: its pages are
// counted and painted from that one layout (a long report takes Qt seconds
// to lay out, its tables whole).
class DocumentoImpaginato {
  public:
    // Takes the copy to print and lays it out on the printer's page (set up
    // by impostaStampante first).
    DocumentoImpaginato(std::unique_ptr<QTextDocument> copia, QPrinter& stampante);
    ~DocumentoImpaginato();

    int pagine() const { return numeroPagine; }
    // Paints the pages on the printer (or on a preview's), laid out again
    // only if its page is no longer the one laid out on: the pages printed
    // (0 for an empty document), or -1 when the printer could not be started
    // or refused a page.
    int stampa(QPrinter& stampante);

  private:
    void impagina(QPrinter& stampante);

    std::unique_ptr<QTextDocument> copia;
    int numeroPagine = 0;
};

// Paints the first `pagine` pages of a document laid out on the printer's
// page, inside the margins: the pages printed (0 for none), or -1 when the
// printer could not be started or refused a page.
int dipingiPagine(const QTextDocument& impaginato, int pagine, QPrinter& stampante);

// The number of pages the document takes on the printer's page.
int pagineDocumento(const QTextDocument& documento, QPrinter& stampante);
// Prints the document page by page inside the margins; the pages printed
// (0 for an empty document), or -1 when the printer could not be started or
// refused a page.
int stampaDocumento(const QTextDocument& documento, QPrinter& stampante);

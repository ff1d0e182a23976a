#pragma once

#include <functional>
#include <memory>

class AvanzamentoStampa;
class QPrinter;
class QSemaphore;
class QTextDocument;
class QThread;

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

    // The copy made by `crea` and laid out in a thread of its own, the pages
    // laid out so far told to `avanzamento` while the windows repaint;
    // nullptr when the user stopped it (nothing is kept of it). `crea` must
    // touch nothing the windows use: it runs in that thread.
    static std::unique_ptr<DocumentoImpaginato> inDisparte(std::function<std::unique_ptr<QTextDocument>()> crea,
                                                           QPrinter& stampante, AvanzamentoStampa& avanzamento);

    int pagine() const { return numeroPagine; }
    // Paints the pages on the printer (or on a preview's), laid out again
    // only if its page is no longer the one laid out on: the pages printed
    // (0 for an empty document), or -1 when the printer could not be started
    // or refused a page.
    int stampa(QPrinter& stampante);
    // The same, each page told to `pagina` (the pages painted so far and the
    // count); when it answers false the painting stops there and the result
    // is kStampaFermata: the printer's job is then given up (`annulla`,
    // nothing printed), or ends with the pages painted (a preview's).
    int stampa(QPrinter& stampante, const std::function<bool(int, int)>& pagina, bool annulla);

  private:
    DocumentoImpaginato() = default;
    // Lays the copy out; `passo` hears of the pages laid out so far, and a
    // false answer stops the layout (false then).
    bool impagina(QPrinter& stampante, const std::function<bool(int)>& passo = {});

    std::unique_ptr<QTextDocument> copia;
    int numeroPagine = 0;
    // The thread the copy was laid out in, which holds it till it is
    // released (none when laid out by the caller's).
    std::unique_ptr<QThread> filo;
    std::shared_ptr<QSemaphore> rilascio;
};

// Paints the first `pagine` pages of a document laid out on the printer's
// page, inside the margins: the pages printed (0 for none), or -1 when the
// printer could not be started or refused a page.
int dipingiPagine(const QTextDocument& impaginato, int pagine, QPrinter& stampante,
                  const std::function<bool(int, int)>& pagina = {}, bool annulla = true);
// The result of a painting stopped by the user.
constexpr int kStampaFermata = -2;

// The number of pages the document takes on the printer's page.
int pagineDocumento(const QTextDocument& documento, QPrinter& stampante);
// Prints the document page by page inside the margins; the pages printed
// (0 for an empty document), or -1 when the printer could not be started or
// refused a page.
int stampaDocumento(const QTextDocument& documento, QPrinter& stampante);

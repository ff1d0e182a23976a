#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundations/UtilFile.h"
#include "reports/ImmagineRtf.h"
#include "reports/TabellaRtf.h"

// A text style of the document: font, colour, style set and size in points.
struct StileTesto {
    std::string font;
    Colore colore = 0;
    unsigned stile = 0;  // StileCarattere set
    int dimensione = 10;
    bool operator==(const StileTesto&) const = default;
};

enum class Allineamento { Sinistra, Centro, Destra, Giustificato };

// A tab stop: position in pixels and the leader character (0 for none).
struct Tabulazione {
    int posizione = 0;
    char riempimento = 0;
    bool operator==(const Tabulazione&) const = default;
};

struct StileParagrafo {
    std::string nome;
    Allineamento allineamento = Allineamento::Sinistra;
    std::vector<Tabulazione> tabulazioni;
};

// One paragraph of the document: text runs, a picture or a table.
struct ParagrafoDoc {
    enum class Tipo { Testo, Immagine, Tabella };
    Tipo tipo = Tipo::Testo;
    int paragrafo = 0;  // paragraph style
    std::vector<RunTesto> testi;
    std::unique_ptr<ImmagineRtf> immagine;
    std::unique_ptr<TabellaRtf> tabella;
    std::string nome;  // item name of a picture or table
};

// The rich-text document in which a report is built before it is saved as
// RTF: a style sheet of text and paragraph styles and a list of paragraphs.
class DocumentoRtf {
  public:
    DocumentoRtf() = default;
    DocumentoRtf(const DocumentoRtf&) = delete;
    DocumentoRtf& operator=(const DocumentoRtf&) = delete;

    std::vector<StileTesto> stiliTesto;
    std::vector<StileParagrafo> stiliParagrafo;

    // Removes every paragraph; the style sheet stays.
    void pulisci() { paragrafi.clear(); }
    bool vuoto() const { return paragrafi.empty(); }

    // Starts a new paragraph holding a text.
    void aggiungiNL(const std::string& testo, int stile, int paragrafo);
    // Appends a text to the last paragraph; after a picture, a table or at the
    // start a new left-aligned paragraph begins.
    void aggiungi(const std::string& testo, int stile);
    // A text paragraph of the given runs (none: an empty paragraph).
    void aggiungiParagrafo(int paragrafo, std::vector<RunTesto> testi);
    // A picture in a paragraph of its own.
    void aggiungiImmagine(const std::string& nome, ImmagineRtf immagine, int paragrafo);
    // A table in a paragraph of its own, placed by its own paragraph number.
    void aggiungiTabella(const std::string& nome, std::unique_ptr<TabellaRtf> tabella);

    const std::vector<ParagrafoDoc>& elencoParagrafi() const { return paragrafi; }
    // Text of every run of the document paragraphs, one line per paragraph (for checks).
    std::string testoSemplice() const;

  private:
    std::vector<ParagrafoDoc> paragrafi;
};

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/UtilFile.h"

// A run of text in one text style of the document.
struct RunTesto {
    int stile = 0;
    std::string testo;  // Windows-1252
    bool operator==(const RunTesto&) const = default;
};

// A paragraph of text in one paragraph style (0 left, 1 centred, 2 right).
struct ParagrafoTesto {
    int paragrafo = 0;
    std::vector<RunTesto> testi;
    bool operator==(const ParagrafoTesto&) const = default;
};

// One cell of a table: its own paragraphs, a background and a preferred width.
struct CellaRtf {
    std::vector<ParagrafoTesto> paragrafi;
    std::optional<Colore> sfondo;  // none: the table's background shows
    int larghezzaMigliore = 0;     // negative: percent of the table; 0: not set
    int colonneUnite = 1;          // span of a merged cell, at its top-left cell
    int righeUnite = 1;
    bool coperta = false;  // hidden under a merged cell

    void cancella() { paragrafi.clear(); }
    // Starts a new paragraph with a text.
    void aggiungiNL(const std::string& testo, int stile, int paragrafo);
    // Continues the last paragraph (starts one in paragraph 0 when there is none).
    void aggiungi(const std::string& testo, int stile);
};

enum class StileBordo { Nessuno, Linea };

// A bordered table item of the report document. A cell that holds one
// paragraph of one run and nothing else can be written as text alone
// (scriviTesto): the long tables of a report then cost a few bytes a cell.
// Asking for a cell (cella) gives it its object, with what it holds.
class TabellaRtf {
  public:
    TabellaRtf(int righe, int colonne);

    int numRighe() const { return righe; }
    int numColonne() const { return colonne; }
    // The cell at (riga, colonna); a position outside the table is an error of the caller.
    CellaRtf& cella(int riga, int colonna);
    const CellaRtf& cella(int riga, int colonna) const;
    bool valida(int riga, int colonna) const;

    // The cell emptied and given one paragraph of one run, as cancella then
    // aggiungiNL do; a position outside the table is an error of the caller.
    void scriviTesto(int riga, int colonna, std::string_view testo, int stile, int paragrafo);
    // What a reader of the whole table takes without giving every cell its
    // object: the cell's object when it has one, else nullptr and, for a
    // cell written as text alone, its run and paragraph in `testo` (an empty
    // cell leaves testo without a value).
    struct TestoCella {
        std::string_view testo;
        int stile = 0;
        int paragrafo = 0;
    };
    const CellaRtf* cellaFatta(int riga, int colonna, std::optional<TestoCella>& testo) const;

    // Merges the block of cells starting at (riga, colonna) into its first
    // cell; the block is cut at the table's edges. Cells already covered by
    // another merge, or a block of one cell, leave the table unchanged.
    bool unisciCelle(int riga, int colonna, int nColonne, int nRighe);
    // The top-left cell of the merged block that covers (riga, colonna).
    std::pair<int, int> origine(int riga, int colonna) const;

    std::optional<Colore> sfondo;  // table background
    int larghezzaMigliore = 0;     // negative: percent of the text width; 0: full width
    StileBordo stileBordo = StileBordo::Linea;
    StileBordo stileBordoCelle = StileBordo::Linea;
    Colore coloreBordo = 0;
    Colore coloreBordoCelle = 0;
    int spessoreBordo = 1;  // pixels
    int spessoreBordoCelle = 1;
    int spaziaturaBordo = -1;  // -1: borders shared between cells
    int spaziaturaCelle = -1;
    int margineCelle = 0;  // inner margin of the cells, pixels
    int paragrafo = 0;     // placement: 0 left, 1 centred, 2 right

  private:
    // Where a cell is, in eight bytes: its object (lunghezza kOggetto,
    // inizio its place in fatte), or nothing but the default (kVuota), or a
    // run of text of testi (inizio, lunghezza) in a style and a paragraph.
    static constexpr std::uint16_t kOggetto = 0xFFFF;
    static constexpr std::uint16_t kVuota = 0xFFFE;
    static constexpr std::size_t kTestoMassimo = 0xFFFD;
    struct Posto {
        std::uint32_t inizio = 0;
        std::uint16_t lunghezza = kVuota;
        std::int8_t stile = 0;
        std::int8_t paragrafo = 0;
    };
    std::size_t indice(int riga, int colonna) const;
    // The cell's object, made (with what the cell held) when it has none:
    // every object keeps its place while the table lives.
    CellaRtf& oggetto(std::size_t i) const;
    // The object of a cell that has one, else nullptr.
    const CellaRtf* seFatta(std::size_t i) const;

    int righe;
    int colonne;
    mutable std::vector<Posto> posti;
    mutable std::deque<CellaRtf> fatte;
    std::string testi;
};

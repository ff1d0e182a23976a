#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/DocumentoRtf.h"

// Text styles of a report (rebuilt by every FileRtf from the report settings).
namespace StileRel {
constexpr int Normale = 0;
constexpr int Titoli = 1;
constexpr int Tabelle = 2;
constexpr int IntestTabelle = 3;
constexpr int Rosso = 4;
constexpr int Verde = 5;
constexpr int Simboli = 6;
constexpr int SimboliRosso = 7;
constexpr int SimboliTabelle = 8;
constexpr int TitoliSottolineati = 9;
constexpr int Numero = 10;
}  // namespace StileRel

// Paragraph styles of the host document.
namespace ParRel {
constexpr int Sinistra = 0;
constexpr int Centro = 1;
constexpr int Destra = 2;
}  // namespace ParRel

// In report texts this byte marks the next character as a Greek letter of the Symbol font.
constexpr char kMarcaGreca = '\xA5';
// Lines per page that mean "no page ends".
constexpr int kRigheSenzaPagine = 1000;
constexpr int kRigheInfoTitolo = 10;

using MatriceTesti = std::vector<std::vector<std::string>>;

// The emitter through which every report is written: formatted lines with
// line feeds, styles and paging, bordered tables, a framed title block and
// pictures, appended to a document and saved as an RTF file.
class FileRtf {
  public:
    // The three reserved values are kept and not used.
    FileRtf(DocumentoRtf* documento, const std::string& nomeFile, int primaPagina, int righePagina, int aCapo,
            int riservato1, int paginazione, int rientroNumPagina, int riservato2, int riservato3);
    virtual ~FileRtf() = default;
    FileRtf(const FileRtf&) = delete;
    FileRtf& operator=(const FileRtf&) = delete;

    // A line formatted printf-style (numbers always with a decimal point),
    // after aCapo line feeds: 0 continues the current line, 1 starts a new
    // one, 2 leaves an empty line first, and so on.
    [[gnu::format(printf, 3, 4)]] void scrivi(int aCapo, const char* formato, ...);
    // Append a text as it stands, with the pending line feeds and paging.
    void riga(const std::string& testo);
    void rigaSimboli(const std::string& testo);

    void testoNormale() { stileCorrente = StileRel::Normale; }
    void testoRosso() { stileCorrente = StileRel::Rosso; }
    void testoVerde() { stileCorrente = StileRel::Verde; }

    // A picture file (PNG or Windows bitmap) in a paragraph of its own; a
    // missing file is reported by key 10350, a picture too large to hold by key
    // 29520, and the report goes on.
    void inserisciImmagine(const std::string& percorso, int paragrafo);

    // The framed title block: with `completo` the non-empty info lines, the
    // title and the program line; otherwise the title alone.
    void titoloInfo(const std::string& titolo, const std::string info[kRigheInfoTitolo], int larghezza,
                    int completo);
    void titolo(const std::string& titolo, int larghezza, int completo);

    static MatriceTesti creaMatrice(int righe, int colonne);
    static std::vector<int> creaAllineamenti(int colonne);
    static void liberaMatrice(int righe, MatriceTesti& matrice, std::vector<int>* allineamenti,
                              std::vector<int>* larghezze);

    // The report look of a table: background, borders in the table-line
    // colour, width in percent of the page, every cell cleared.
    void formattaTabella(TabellaRtf& tabella, int righe, int colonne, int larghezza);
    // Formats the table and fills every cell; rows primaIntest to ultimaIntest are header rows.
    void riempiTabella(TabellaRtf& tabella, int righe, int colonne, int larghezza,
                       const std::vector<int>& larghezze, int rigaLarghezze,
                       const std::vector<int>* allineamenti, const MatriceTesti& testi, int primaIntest,
                       int ultimaIntest);
    void riempiTabellaUniforme(TabellaRtf& tabella, int righe, int colonne, int larghezza, int larghezzaPrima,
                               int larghezzaAltre, const MatriceTesti& testi, int primaIntest,
                               int ultimaIntest);
    void testoCella(TabellaRtf& tabella, int riga, int colonna, const std::string& testo, int paragrafo);
    void testoCellaSimboli(TabellaRtf& tabella, int riga, int colonna, const std::string& testo,
                           int paragrafo);

    // Writes the document as RTF and clears it; 1 when written, 0 after
    // reporting the path by key 10317.
    int salva();

    std::string nomeFile;
    int numPagina;
    int righePagina;
    int aCapo;
    int rientroNumPagina;
    DocumentoRtf* documento;
    unsigned char paginazione;
    int rigaPagina = 1;
    int stileCorrente = StileRel::Normale;
    int stileSimboli = StileRel::Simboli;
    int riservato[3];

  private:
    void creaStili();
    void aCapoConPagine();
    void finePagina();
    void formattaTabellaColore(TabellaRtf& tabella, int larghezza, Colore coloreLinee, bool pulisci);
};

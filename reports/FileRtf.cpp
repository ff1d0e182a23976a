/*
 * Builds the report's RTF document as the calculation writes it, then streams it to the report
 * file. The constructor sets up the style sheet from the report settings and clears the document.
 * scrivi formats each printf-style line, adds the requested line breaks with page footers, and
 * routes text holding the Greek mark through the symbol path. Tables get colours, borders and
 * widths from formattaTabellaColore and are filled from a text matrix by riempiTabella. salva
 * writes the whole document to nomeFile and clears it.
 */
#include "reports/FileRtf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "foundations/BaseFile.h"
#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/FormatoNumeri.h"
#include "foundations/Globali.h"
#include "foundations/Messaggi.h"
#include "reports/ImpostazioniRelazione.h"
#include "reports/ScrittoreRtf.h"

namespace {

constexpr int kChiaveImmagineMancante = 10350;
constexpr int kChiaveImmagineTroppoGrande = 29520;
constexpr int kRientroMinimoPiede = 3;  // the footer indent counts from here
constexpr int kLarghezzaMassima = 100;  // percent
constexpr Colore kNero = 0;
constexpr Colore kBianco = 0xFFFFFF;
constexpr Colore kRossoWindows = 0x0000FF;
constexpr Colore kVerdeWindows = 0x008000;
constexpr const char* kFontSimboli = "SYMBOL";

bool haMarcaGreca(const std::string& testo) {
    return testo.find(kMarcaGreca) != std::string::npos;
}

// Cells outside the matrix read as a shared empty string, so a matrix smaller than the table
// leaves the rest blank.
const std::string& testoMatrice(const MatriceTesti& m, int r, int c) {
    static const std::string vuoto;
    if (r < 0 || r >= int(m.size()) || c < 0 || c >= int(m[r].size())) return vuoto;
    return m[r][c];
}

}  // namespace

FileRtf::FileRtf(DocumentoRtf* documento, const std::string& nomeFile, int primaPagina, int righePagina,
                 int aCapo, int riservato1, int paginazione, int rientroNumPagina, int riservato2,
                 int riservato3)
    : nomeFile(nomeFile),
      numPagina(primaPagina),
      righePagina(righePagina),
      aCapo(aCapo),
      rientroNumPagina(rientroNumPagina),
      documento(documento),
      paginazione(static_cast<unsigned char>(paginazione)),
      riservato{riservato1, riservato2, riservato3} {
    creaStili();
    documento->pulisci();
}

// The list order fixes each style's index, the number the runs refer to. The Symbol styles are one
// point larger than their base.
void FileRtf::creaStili() {
    auto stile = [](int i) {
        return StileTesto{fontRelNome[i], coloriRel[i], fontRelStile[i], fontRelDim[i]};
    };
    const StileTesto corpo = stile(0), titoli = stile(1), tabelle = stile(2), intest = stile(3);
    documento->stiliTesto = {
        corpo,
        titoli,
        tabelle,
        intest,
        {corpo.font, kRossoWindows, corpo.stile, corpo.dimensione},
        {corpo.font, kVerdeWindows, corpo.stile, corpo.dimensione},
        {kFontSimboli, corpo.colore, corpo.stile, corpo.dimensione + 1},
        {kFontSimboli, kRossoWindows, corpo.stile, corpo.dimensione + 1},
        {kFontSimboli, intest.colore, intest.stile, intest.dimensione + 1},
        {titoli.font, titoli.colore, StileCarattere::Sottolineato, titoli.dimensione},
    };
}

// The count given is kept in aCapo and used for the breaks before this text.
void FileRtf::scrivi(int aCapo, const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    const std::string testo = vformattaC(formato, args);
    va_end(args);
    this->aCapo = aCapo;
    if (haMarcaGreca(testo))
        rigaSimboli(testo);
    else
        riga(testo);
}

void FileRtf::finePagina() {
    ++rigaPagina;
    documento->aggiungiNL(" ", StileRel::Normale, ParRel::Sinistra);
    // The number "- N -" follows rientroNumPagina - 3 spaces (10 gives 7, 3 or less none); with
    // numPagina 0 or below no number is written or counted.
    if (numPagina > 0) {
        for (int i = 0; i < rientroNumPagina - kRientroMinimoPiede; ++i)
            documento->aggiungi(" ", StileRel::Normale);
        char piede[32];
        std::snprintf(piede, sizeof piede, "- %d -", numPagina);
        documento->aggiungi(piede, StileRel::Normale);
        ++numPagina;
    }
    ++rigaPagina;
    documento->aggiungiNL(" ", StileRel::Normale, ParRel::Sinistra);
    // The line just started is the first of the next page, so every page gets its footer.
    rigaPagina = 1;
}

void FileRtf::aCapoConPagine() {
    for (int i = 0; i < aCapo; ++i) {
        ++rigaPagina;
        documento->aggiungiNL(" ", StileRel::Normale, ParRel::Sinistra);
        // The footer starts when the count reaches righePagina - 2, so with 60 lines it begins at
        // 58 and its two lines fill the page.
        if (paginazione == 1 && righePagina != kRigheSenzaPagine && rigaPagina == righePagina - 2)
            finePagina();
    }
}

void FileRtf::riga(const std::string& testo) {
    aCapoConPagine();
    // The text joins the last paragraph; with aCapo 0 it continues the current line.
    documento->aggiungi(testo, stileCorrente);
}

void FileRtf::rigaSimboli(const std::string& testo) {
    aCapoConPagine();
    // A mark sends only the next character into the Symbol style (SimboliRosso under Rosso). An LF
    // breaks only after pending text, a CR always does, and neither advances rigaPagina.
    const int stileGreco = stileCorrente == StileRel::Rosso ? StileRel::SimboliRosso : StileRel::Simboli;
    std::string attesa;
    bool greca = false;
    auto scarica = [&] {
        if (!attesa.empty()) documento->aggiungi(attesa, stileCorrente);
        attesa.clear();
    };
    for (char c : testo) {
        if (c == kMarcaGreca) {
            scarica();
            greca = true;
        } else if (c == '\n') {
            if (attesa.empty()) continue;
            scarica();
            documento->aggiungiNL(" ", StileRel::Normale, ParRel::Sinistra);
        } else if (c == '\r') {
            scarica();
            documento->aggiungiNL(" ", StileRel::Normale, ParRel::Sinistra);
        } else if (greca) {
            documento->aggiungi(std::string(1, c), stileGreco);
            greca = false;
        } else {
            attesa += c;
        }
    }
    scarica();
}

void FileRtf::inserisciImmagine(const std::string& percorso, int paragrafo) {
    ImmagineRtf immagine;
    const EsitoImmagine esito = leggiImmagine(percorso, immagine);
    // An oversized picture is reported with its path and the limit in millions of pixels; any
    // other failure reports a missing picture, and nothing is added.
    if (esito == EsitoImmagine::TroppoGrande) {
        errore(kChiaveImmagineTroppoGrande, testoDaPercorso(percorso).c_str(),
               static_cast<int>(kMaxPixelRelazione / 1000000));
        return;
    }
    if (esito != EsitoImmagine::Letta) {
        errore(kChiaveImmagineMancante);
        return;
    }
    documento->aggiungiImmagine("", std::move(immagine), paragrafo);
}

void FileRtf::titoloInfo(const std::string& titolo, const std::string info[kRigheInfoTitolo], int larghezza,
                         int completo) {
    // A one-cell table at most 100 percent wide, with black lines and a white cell over the table
    // background; the complete form puts the non-empty info lines above the title.
    auto tabella = std::make_unique<TabellaRtf>(1, 1);
    formattaTabellaColore(*tabella, std::min(larghezza, kLarghezzaMassima), kNero, true);
    CellaRtf& cella = tabella->cella(0, 0);
    cella.cancella();
    cella.sfondo = kBianco;
    if (completo) {
        for (int i = 0; i < kRigheInfoTitolo; ++i)
            if (!info[i].empty()) cella.aggiungiNL(info[i], StileRel::Titoli, ParRel::Centro);
        cella.aggiungiNL(titolo, StileRel::Titoli, ParRel::Centro);
        // The program's web line only for an address that leads somewhere.
        if (indirizzoImpostato(hostWeb))
            cella.aggiungiNL("Software: " + hostWeb + " ", StileRel::Tabelle, ParRel::Sinistra);
    } else {
        cella.aggiungiNL(titolo, StileRel::Titoli, ParRel::Centro);
    }
    tabella->paragrafo = tabelleCentrate ? ParRel::Centro : ParRel::Sinistra;
    documento->aggiungiTabella("Titolo4", std::move(tabella));
}

void FileRtf::titolo(const std::string& titolo, int larghezza, int completo) {
    const std::string vuote[kRigheInfoTitolo];
    titoloInfo(titolo, vuote, larghezza, completo);
}

MatriceTesti FileRtf::creaMatrice(int righe, int colonne) {
    // Negative counts give an empty matrix or row.
    return MatriceTesti(std::max(righe, 0), std::vector<std::string>(std::max(colonne, 0)));
}

std::vector<int> FileRtf::creaAllineamenti(int colonne) {
    return std::vector<int>(std::max(colonne, 0), ParRel::Centro);
}

void FileRtf::liberaMatrice(int, MatriceTesti& matrice, std::vector<int>* allineamenti,
                            std::vector<int>* larghezze) {
    // The first argument is not used; the optional vectors are cleared only when given.
    matrice.clear();
    if (allineamenti) allineamenti->clear();
    if (larghezze) larghezze->clear();
}

void FileRtf::formattaTabellaColore(TabellaRtf& t, int larghezza, Colore coloreLinee, bool pulisci) {
    t.sfondo = coloriRel[kColoreSfondoTabelle];
    // A negative width means a percentage, so 80 is stored as -80 and exported to HTML as 80%.
    t.larghezzaMigliore = -larghezza;
    t.stileBordo = t.stileBordoCelle = StileBordo::Linea;
    t.coloreBordo = t.coloreBordoCelle = coloreLinee;
    t.spessoreBordo = t.spessoreBordoCelle = 1;
    t.spaziaturaBordo = t.spaziaturaCelle = -1;
    t.margineCelle = 0;
    if (pulisci)
        for (int r = 0; r < t.numRighe(); ++r)
            for (int c = 0; c < t.numColonne(); ++c) t.cella(r, c).cancella();
    t.paragrafo = tabelleCentrate ? ParRel::Centro : ParRel::Sinistra;
}

void FileRtf::formattaTabella(TabellaRtf& tabella, int, int, int larghezza) {
    formattaTabellaColore(tabella, larghezza, coloreLineeTab, true);
}

void FileRtf::riempiTabella(TabellaRtf& t, int righe, int colonne, int larghezza,
                            const std::vector<int>& larghezze, int rigaLarghezze,
                            const std::vector<int>* allineamenti, const MatriceTesti& testi, int primaIntest,
                            int ultimaIntest) {
    formattaTabellaColore(t, larghezza, coloreLineeTab, false);
    // Counts beyond the table are cut to it. The widths go on one clamped row: 5 with three rows
    // uses row 2.
    righe = std::min(righe, t.numRighe());
    colonne = std::min(colonne, t.numColonne());
    if (righe <= 0 || colonne <= 0) return;
    const int rigaL = std::clamp(rigaLarghezze, 0, righe - 1);
    for (int c = 0; c < colonne && c < int(larghezze.size()); ++c)
        t.cella(rigaL, c).larghezzaMigliore = -larghezze[c];
    for (int c = 0; c < colonne; ++c)
        for (int r = 0; r < righe; ++r) {
            const std::string& testo = testoMatrice(testi, r, c);
            // Header rows get the header background and centred text. Otherwise, given alignments
            // apply per column, centred past the vector's end; without them the first column is
            // left-aligned in header style, using the symbol path when it holds the mark, and the
            // rest are centred.
            if (r >= primaIntest && r <= ultimaIntest) {
                CellaRtf& cella = t.cella(r, c);
                cella.cancella();
                cella.sfondo = coloriRel[kColoreSfondoIntestazioni];
                if (!testo.empty()) testoCella(t, r, c, testo, ParRel::Centro);
            } else if (allineamenti) {
                const int par = c < int(allineamenti->size()) ? (*allineamenti)[c] : ParRel::Centro;
                t.scriviTesto(r, c, testo, StileRel::Tabelle, par);
            } else if (c == 0 && haMarcaGreca(testo)) {
                t.cella(r, c).cancella();
                testoCellaSimboli(t, r, c, testo, ParRel::Sinistra);
            } else if (c == 0) {
                t.scriviTesto(r, c, testo, StileRel::IntestTabelle, ParRel::Sinistra);
            } else {
                t.scriviTesto(r, c, testo, StileRel::Tabelle, ParRel::Centro);
            }
        }
    t.paragrafo = tabelleCentrate ? ParRel::Centro : ParRel::Sinistra;
}

void FileRtf::riempiTabellaUniforme(TabellaRtf& tabella, int righe, int colonne, int larghezza,
                                    int larghezzaPrima, int larghezzaAltre, const MatriceTesti& testi,
                                    int primaIntest, int ultimaIntest) {
    // Widths go on row 0 and no alignments are passed, so the first-column layout applies.
    std::vector<int> larghezze(std::max(colonne, 0), larghezzaAltre);
    if (!larghezze.empty()) larghezze[0] = larghezzaPrima;
    riempiTabella(tabella, righe, colonne, larghezza, larghezze, 0, nullptr, testi, primaIntest,
                  ultimaIntest);
}

void FileRtf::testoCella(TabellaRtf& tabella, int riga, int colonna, const std::string& testo,
                         int paragrafo) {
    // An invalid cell is ignored; the text opens a new paragraph in the cell.
    if (!tabella.valida(riga, colonna)) return;
    if (haMarcaGreca(testo)) {
        testoCellaSimboli(tabella, riga, colonna, testo, paragrafo);
        return;
    }
    tabella.cella(riga, colonna).aggiungiNL(testo, StileRel::IntestTabelle, paragrafo);
}

void FileRtf::testoCellaSimboli(TabellaRtf& tabella, int riga, int colonna, const std::string& testo,
                                int paragrafo) {
    if (!tabella.valida(riga, colonna)) return;
    CellaRtf& cella = tabella.cella(riga, colonna);
    // The first piece opens the paragraph even when empty, so the alignment is set. The character
    // after each mark goes in the table symbol style, and a final mark is dropped: a, mark, b, c
    // gives a, b in symbols, then c.
    bool primo = true;
    auto pezzo = [&](const std::string& t, int stile) {
        if (primo)
            cella.aggiungiNL(t, stile, paragrafo);
        else if (!t.empty())
            cella.aggiungi(t, stile);
        primo = false;
    };
    std::size_t inizio = 0;
    while (true) {
        const std::size_t marca = testo.find(kMarcaGreca, inizio);
        pezzo(testo.substr(inizio, marca == std::string::npos ? std::string::npos : marca - inizio),
              StileRel::IntestTabelle);
        if (marca == std::string::npos || marca + 1 >= testo.size()) break;
        pezzo(testo.substr(marca + 1, 1), StileRel::SimboliTabelle);
        inizio = marca + 2;
    }
}

int FileRtf::salva() {
    // A report is written again from the results whenever it is asked for,
    // piece by piece as its text is made.
    const bool ok = scriviFileDiretto(
        nomeFile, [this](const std::function<bool(std::string_view)>& scrivi) { return scriviTestoRtf(*documento, scrivi); });
    // The document is cleared whether or not the write succeeded; a failure is reported with the
    // file name and returns 0.
    documento->pulisci();
    if (!ok) {
        segnalaFileNonScritto(nomeFile);
        return 0;
    }
    return 1;
}

/*
 * Ends paragraphs and turns the rows read into tables of the document. chiudiParagrafo sends the
 * current run either to the cell being read, when inside a table, or to the document. Before
 * writing to the document, it flushes any pending rows through chiudiTabella. An empty paragraph
 * right after a table is held back as a separator: it is dropped when another table follows and
 * written otherwise. chiudiTabella turns everything in `righe` into one TabellaRtf, working out
 * columns from the \cellx edges, then merges, widths, backgrounds and borders.
 */
#include "reports/LettoreRtfInterno.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "reports/ScrittoreRtf.h"

// The paragraphs and tables of the RTF reader: a paragraph ends in the
// document or in a cell, and the rows read make one table of the document.

namespace LetturaRtf {

int Lettore::paragrafoCorrente() {
    StileParagrafo p;
    p.allineamento = allineamento;
    p.tabulazioni = tab;
    // Index in doc.stiliParagrafo of a style with the current alignment and tabs, as
    // trovaOAggiungiParagrafo finds or adds it.
    return trovaOAggiungiParagrafo(doc.stiliParagrafo, p);
}

void Lettore::aggiungiParagrafo(std::vector<RunTesto> testi, int paragrafo) {
    doc.aggiungiParagrafo(paragrafo, std::move(testi));
}

// The end of a paragraph (\par, \cell, or the end of the text when fine is false).
void Lettore::chiudiParagrafo(bool fine) {
    // A \par-like word with no open group is ignored; the end of the text (fine false) still goes
    // on.
    if (pila.empty() && fine) return;
    if (inTabella) {
        // Inside a table every paragraph, even an empty one, goes to the cell; `run` is cleared
        // after the move so it is surely empty.
        cella.paragrafi.push_back({paragrafoCorrente(), std::move(run)});
        run.clear();
        immagineNelParagrafo = false;
        return;
    }
    // At the end of the text, an empty run adds nothing.
    if (!fine && run.empty()) return;
    const bool vuoto = run.empty();
    if (vuoto && immagineNelParagrafo) {  // the end of a picture's paragraph
        immagineNelParagrafo = false;
        return;
    }
    immagineNelParagrafo = false;
    // Taken before chiudiTabella empties the rows, so it tells whether this paragraph comes right
    // after a table.
    const bool dopoTabella = !righe.empty() || !riga.celle.empty();
    chiudiTabella();
    // A separator still pending is written now, since no table came after it.
    if (separatoreInAttesa) {
        aggiungiParagrafo({}, paragrafoSeparatore);
        separatoreInAttesa = false;
    }
    if (vuoto && dopoTabella) {
        // An empty paragraph right after a table may only part it from the
        // next table; it is kept unless a table follows.
        separatoreInAttesa = true;
        paragrafoSeparatore = paragrafoCorrente();
        return;
    }
    aggiungiParagrafo(std::move(run), paragrafoCorrente());
    run.clear();
}

void Lettore::chiudiTabella() {
    // A row never closed by \row still counts as a row of the table.
    if (!riga.celle.empty()) {
        righe.push_back(std::move(riga));
        riga = {};
    }
    if (righe.empty()) return;
    if (separatoreInAttesa) separatoreInAttesa = false;  // it parted two tables
    // The columns are the distinct right edges of every row.
    std::set<int> bordi;
    for (const auto& r : righe)
        for (std::size_t k = 0; k < r.def.size(); ++k) bordi.insert(r.def[k].bordo);
    int maxCelle = 0;
    for (const auto& r : righe) maxCelle = std::max(maxCelle, int(r.celle.size()));
    std::vector<int> colonne(bordi.begin(), bordi.end());
    std::sort(colonne.begin(), colonne.end());
    // Edges of 0 or below are dropped.
    colonne.erase(std::remove_if(colonne.begin(), colonne.end(), [](int b) { return b <= 0; }), colonne.end());
    // With no usable \cellx, each cell is one column and the widest row sets the count.
    const bool senzaDef = colonne.empty();
    const int nColonne = senzaDef ? maxCelle : int(colonne.size());
    const int nRighe = int(righe.size());
    // At least one column, even when no row has a cell.
    auto t = std::make_unique<TabellaRtf>(nRighe, std::max(nColonne, 1));
    const int larghezza = senzaDef ? kLarghezzaTestoTwip : colonne.back();
    // Full text width gives 0; a whole number of pixels gives that width; otherwise a negative
    // percentage of the text width, rounded and at least 1; for example, a third of the text width
    // gives -33.
    if (larghezza == kLarghezzaTestoTwip)
        t->larghezzaMigliore = 0;
    else if (larghezza % kTwipPerPixel == 0)
        t->larghezzaMigliore = larghezza / kTwipPerPixel;
    else
        t->larghezzaMigliore = -std::max(1, (larghezza * 100 + kLarghezzaTestoTwip / 2) / kLarghezzaTestoTwip);
    // The table's alignment and cell margin come from the first row only.
    t->paragrafo = righe[0].allineamento;
    t->margineCelle = righe[0].gap / kTwipPerPixel;
    std::map<int, int> conteggioSfondi;
    std::optional<Bordo> esterno, interno;
    bool latoInternoSenza = false;
    std::vector<int> primaRigaUnione(std::size_t(std::max(nColonne, 1)), -1);
    for (int r = 0; r < nRighe; ++r) {
        const RigaLetta& rl = righe[std::size_t(r)];
        int col = 0;
        // Cells beyond the table's columns are dropped; a cell without a definition gets a default
        // one.
        for (std::size_t k = 0; k < rl.celle.size() && col < t->numColonne(); ++k) {
            const DefCella def = k < rl.def.size() ? rl.def[k] : DefCella{};
            int fine = col;
            if (!senzaDef) {
                const auto it = std::lower_bound(colonne.begin(), colonne.end(), def.bordo);
                // The cell ends at the first column edge not before its \cellx, never before where
                // it starts; for example, with edges {2000, 4000, 6000}, a cell at column 0 with
                // \cellx4000 ends at column 1, so span is 2.
                fine = it == colonne.end() ? nColonne - 1 : std::max(col, int(it - colonne.begin()));
            }
            const int span = fine - col + 1;
            CellaRtf& c = t->cella(r, col);
            for (auto& p : rl.celle[k].paragrafi) c.paragrafi.push_back(std::move(p));
            // A cell whose only paragraph is empty is left with no paragraphs.
            if (c.paragrafi.size() == 1 && c.paragrafi[0].testi.empty()) c.paragrafi.clear();
            // The background is kept only for an index inside the colour table and other than 0,
            // the automatic colour.
            if (def.sfondo && *def.sfondo > 0 && *def.sfondo < int(colori.size())) {
                c.sfondo = colori[std::size_t(*def.sfondo)];
                ++conteggioSfondi[int(*c.sfondo)];
            }
            // Borders: the table's outer sides and the inner ones.
            const bool sopraEsterno = r == 0, sinistraEsterno = col == 0, destraEsterno = fine == nColonne - 1;
            // The bottom side is never read; the first present outer border and the first present
            // inner border set the table's two styles.
            const bool lati[4] = {sopraEsterno, sinistraEsterno, false, destraEsterno};
            for (int l = 0; l < 4; ++l) {
                if (l == 2) continue;
                const Bordo& b = def.lati[l];
                if (lati[l]) {
                    if (b.presente && !esterno) esterno = b;
                } else if (b.presente) {
                    if (!interno) interno = b;
                } else {
                    latoInternoSenza = true;
                }
            }
            // \clvmgf remembers its row for the column; each following \clvmrg stretches that
            // cell's righeUnite down to this row, and any other cell ends the run.
            if (def.unisciInizio) {
                primaRigaUnione[std::size_t(col)] = r;
            } else if (def.unisciSegue && primaRigaUnione[std::size_t(col)] >= 0) {
                const int r0 = primaRigaUnione[std::size_t(col)];
                t->cella(r0, col).righeUnite = r - r0 + 1;
            } else {
                primaRigaUnione[std::size_t(col)] = -1;
            }
            if (span > 1) t->cella(r, col).colonneUnite = span;
            col = fine + 1;
        }
    }
    // Merges: mark the covered cells (the merged cell keeps the first text).
    for (int r = 0; r < nRighe; ++r)
        for (int c = 0; c < t->numColonne(); ++c) {
            CellaRtf& x = t->cella(r, c);
            // Each starting cell's spans are taken out, reset to 1, and passed to unisciCelle.
            if (x.coperta || (x.colonneUnite == 1 && x.righeUnite == 1)) continue;
            const int nc = x.colonneUnite, nr = x.righeUnite;
            x.colonneUnite = x.righeUnite = 1;
            t->unisciCelle(r, c, nc, nr);
        }
    // Column widths, as weights in twips on a cell of one column.
    if (!senzaDef) {
        for (int c = 0; c < nColonne; ++c) {
            // A column's width is the gap between consecutive edges (edges 2000, 5000 give 2000
            // and 3000); it is set on the first uncovered single-column cell of that column.
            const int w = colonne[std::size_t(c)] - (c > 0 ? colonne[std::size_t(c - 1)] : 0);
            for (int r = 0; r < nRighe; ++r) {
                CellaRtf& x = t->cella(r, c);
                if (!x.coperta && x.colonneUnite == 1) {
                    x.larghezzaMigliore = -std::max(w, 1);
                    break;
                }
            }
        }
    }
    // When every cell has a background, the most frequent one is the table's own.
    int conSfondo = 0;
    for (const auto& [c, n] : conteggioSfondi) conSfondo += n;
    int celleVisibili = 0;
    for (int r = 0; r < nRighe; ++r)
        for (int c = 0; c < t->numColonne(); ++c) celleVisibili += t->cella(r, c).coperta ? 0 : 1;
    // Counts include only cells with a valid background; when they reach the visible cells, the
    // most frequent colour becomes the table's, and cells with that colour drop their own.
    if (!conteggioSfondi.empty() && conSfondo >= celleVisibili) {
        const auto piu = std::max_element(conteggioSfondi.begin(), conteggioSfondi.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
        t->sfondo = Colore(piu->first);
        for (int r = 0; r < nRighe; ++r)
            for (int c = 0; c < t->numColonne(); ++c)
                if (t->cella(r, c).sfondo == t->sfondo) t->cella(r, c).sfondo.reset();
    }
    // Index 0, or one outside the table, gives colour 0.
    auto colore = [&](int i) { return i > 0 && i < int(colori.size()) ? colori[std::size_t(i)] : 0u; };
    if (esterno) {
        t->stileBordo = StileBordo::Linea;
        // Twips to pixels, at least 1.
        t->spessoreBordo = std::max(1, esterno->spessore / kTwipPerPixel);
        t->coloreBordo = colore(esterno->colore);
    } else {
        t->stileBordo = StileBordo::Nessuno;
    }
    if (interno) {
        t->stileBordoCelle = StileBordo::Linea;
        t->spessoreBordoCelle = std::max(1, interno->spessore / kTwipPerPixel);
        t->coloreBordoCelle = colore(interno->colore);
    } else if (latoInternoSenza) {
        t->stileBordoCelle = StileBordo::Nessuno;
    }
    doc.aggiungiTabella("", std::move(t));
    righe.clear();
}

}  // namespace LetturaRtf

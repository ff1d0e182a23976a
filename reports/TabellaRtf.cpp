/*
 * Keeps each cell of a table either as a compact Posto or as a full CellaRtf object. Every place
 * starts as kVuota. scriviTesto stores a short single-run text in the shared string testi, with
 * its style and paragraph in 8 bits each. cella and oggetto turn a place into an object in the
 * deque fatte, copying what the place held, and the place then points at that object for good.
 * cellaFatta reads a cell without making an object, and the merge methods work only through
 * objects.
 */
#include "reports/TabellaRtf.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

void CellaRtf::aggiungiNL(const std::string& testo, int stile, int paragrafo) {
    // Each call opens a new paragraph holding one run, even when the text is empty.
    paragrafi.push_back({paragrafo, {{stile, testo}}});
}

void CellaRtf::aggiungi(const std::string& testo, int stile) {
    // An empty cell first gets a paragraph in style 0, so the run always has a paragraph to join.
    if (paragrafi.empty()) paragrafi.push_back({});
    paragrafi.back().testi.push_back({stile, testo});
}

TabellaRtf::TabellaRtf(int righe, int colonne)
    : righe(std::max(righe, 0)), colonne(std::max(colonne, 0)), posti(std::size_t(this->righe) * this->colonne) {}

bool TabellaRtf::valida(int riga, int colonna) const {
    return riga >= 0 && riga < righe && colonna >= 0 && colonna < colonne;
}

std::size_t TabellaRtf::indice(int riga, int colonna) const {
    if (!valida(riga, colonna)) throw std::out_of_range("TabellaRtf::cella");
    return std::size_t(riga) * colonne + colonna;
}

// This is const yet may add an object, because posti and fatte are mutable. Appending to the deque
// keeps the addresses of earlier objects, so references already handed out stay valid.
CellaRtf& TabellaRtf::oggetto(std::size_t i) const {
    Posto& p = posti[i];
    if (p.lunghezza == kOggetto) return fatte[p.inizio];
    CellaRtf& x = fatte.emplace_back();
    // A text place becomes a one-paragraph object holding its run. An empty place becomes an
    // object with no paragraphs.
    if (p.lunghezza != kVuota) x.aggiungiNL(testi.substr(p.inizio, p.lunghezza), p.stile, p.paragrafo);
    // A table has far fewer cells than places of 32 bits.
    p.inizio = std::uint32_t(fatte.size() - 1);
    p.lunghezza = kOggetto;
    return x;
}

const CellaRtf* TabellaRtf::seFatta(std::size_t i) const {
    const Posto& p = posti[i];
    return p.lunghezza == kOggetto ? &fatte[p.inizio] : nullptr;
}

CellaRtf& TabellaRtf::cella(int riga, int colonna) {
    return oggetto(indice(riga, colonna));
}

const CellaRtf& TabellaRtf::cella(int riga, int colonna) const {
    return oggetto(indice(riga, colonna));
}

void TabellaRtf::scriviTesto(int riga, int colonna, std::string_view testo, int stile, int paragrafo) {
    const std::size_t i = indice(riga, colonna);
    Posto& p = posti[i];
    // Style and paragraph must fit the int8_t fields, so a stile of 200 sends the cell to an
    // object.
    const bool piccoli = stile >= INT8_MIN && stile <= INT8_MAX && paragrafo >= INT8_MIN && paragrafo <= INT8_MAX;
    // Lengths up to 0xFFFD bytes stay clear of the two markers, and the new offset must still fit
    // in 32 bits.
    const bool lungo = testo.size() > kTestoMassimo || testi.size() > UINT32_MAX - testo.size();
    if (p.lunghezza == kOggetto || !piccoli || lungo) {
        CellaRtf& x = oggetto(i);
        x.cancella();
        x.aggiungiNL(std::string(testo), stile, paragrafo);
        return;
    }
    // A rewrite appends again and repoints the place, and the earlier bytes stay in testi.
    p.inizio = std::uint32_t(testi.size());
    p.lunghezza = std::uint16_t(testo.size());
    p.stile = std::int8_t(stile);
    p.paragrafo = std::int8_t(paragrafo);
    testi.append(testo);
}

const CellaRtf* TabellaRtf::cellaFatta(int riga, int colonna, std::optional<TestoCella>& testo) const {
    const std::size_t i = indice(riga, colonna);
    const Posto& p = posti[i];
    testo.reset();
    if (p.lunghezza == kOggetto) return &fatte[p.inizio];
    // The view points into testi, so it holds only until a later scriviTesto appends to it.
    if (p.lunghezza != kVuota) testo = TestoCella{std::string_view(testi).substr(p.inizio, p.lunghezza), p.stile, p.paragrafo};
    return nullptr;
}

bool TabellaRtf::unisciCelle(int riga, int colonna, int nColonne, int nRighe) {
    if (!valida(riga, colonna)) return false;
    // For example, 4 columns asked at column 10 of a 12-column table are cut to 2.
    nColonne = std::min(nColonne, colonne - colonna);
    nRighe = std::min(nRighe, righe - riga);
    if (nColonne < 1 || nRighe < 1 || nColonne * nRighe == 1) return false;
    // Only cells that have objects can already be merged or covered, so cells held as plain places
    // always pass this check.
    for (int r = riga; r < riga + nRighe; ++r)
        for (int c = colonna; c < colonna + nColonne; ++c) {
            const CellaRtf* x = seFatta(indice(r, c));
            if (x && (x->coperta || x->colonneUnite > 1 || x->righeUnite > 1)) return false;
        }
    // The table changes only from here on, so a refused merge leaves it as it was.
    CellaRtf& prima = cella(riga, colonna);
    prima.colonneUnite = nColonne;
    prima.righeUnite = nRighe;
    for (int r = riga; r < riga + nRighe; ++r)
        for (int c = colonna; c < colonna + nColonne; ++c) {
            if (r == riga && c == colonna) continue;
            CellaRtf& x = cella(r, c);
            // Merged content joins the first cell, as a word processor does:
            // the text of the others, not their empty paragraphs (the closing
            // row of a summary, one cell over twelve empty ones, showed eleven
            // empty lines under its verdict).
            for (auto& p : x.paragrafi)
                if (std::any_of(p.testi.begin(), p.testi.end(), [](const RunTesto& t) { return !t.testo.empty(); }))
                    prima.paragrafi.push_back(std::move(p));
            x.paragrafi.clear();
            x.coperta = true;
        }
    return true;
}

std::pair<int, int> TabellaRtf::origine(int riga, int colonna) const {
    // Scans up and to the left for the first uncovered object whose span reaches the position.
    // After a 2 by 2 merge at (0,0), origine(1,1) skips the covered cells and returns (0,0).
    for (int r = riga; r >= 0; --r)
        for (int c = colonna; c >= 0; --c) {
            const CellaRtf* x = seFatta(indice(r, c));
            // A cell without its object is one of its own.
            if (!x) {
                if (r == riga && c == colonna) return {r, c};
                continue;
            }
            if (!x->coperta && r + x->righeUnite > riga && c + x->colonneUnite > colonna) return {r, c};
        }
    return {riga, colonna};
}

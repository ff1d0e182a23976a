/*
 * Holds one set of load combinations in six parallel columns sized to a fixed capacity; the shear
 * and torsion flags choose which columns colonne() returns. azzera, scrivi and leggi go through
 * colonne(), so the record holds only the active columns, in the order N, Mx, My, Tx, Ty, Mt,
 * while copia moves all six. numComb counts the valid leading slots of every column, and copia and
 * leggi keep it within capacita.
 */
#include "model/DatiSoll.h"

#include <algorithm>

#include "foundations/Messaggi.h"
#include "model/ControlloConteggio.h"

namespace {

constexpr int kChiaveCombinazioniNonValide = 21611;

}  // namespace

DatiSoll::DatiSoll(ServiziProgramma* proprietario, int conTaglio, int conTorsione, int capacita)
    : BaseFile(proprietario),
      conTaglio(conTaglio),
      conTorsione(conTorsione),
      capacita(std::max(capacita, 0)),
      n(this->capacita),
      mx(this->capacita),
      my(this->capacita),
      tx(this->capacita),
      ty(this->capacita),
      mt(this->capacita) {
    azzera();
}

std::vector<std::vector<double>*> DatiSoll::colonne() {
    std::vector<std::vector<double>*> c{&n, &mx, &my};
    if (conTaglio) {
        c.push_back(&tx);
        c.push_back(&ty);
    }
    if (conTorsione) c.push_back(&mt);
    return c;
}

void DatiSoll::azzera() {
    // Only the active columns are cleared; the others keep what they hold.
    for (auto* c : colonne()) std::fill(c->begin(), c->end(), 0.0);
    numComb = 0;
}

void DatiSoll::copia(const DatiSoll& sorgente) {
    if (&sorgente == this) return;
    conTaglio = sorgente.conTaglio;
    conTorsione = sorgente.conTorsione;
    numComb = sorgente.numComb;
    // A source holding 3000 combinations copied into a set of capacity 2000 keeps its first 2000
    // after the error message.
    if (numComb > capacita) {
        segnalaErrore(0, "DatiSoll::copia(): %d combinazioni, capacita' %d", static_cast<int>(numComb),
                      static_cast<int>(capacita));
        numComb = capacita;
    }
    const auto fine = static_cast<std::ptrdiff_t>(numComb);
    // All six columns are copied whatever the flags, so the inactive ones take the source's values
    // too.
    for (auto [a, da] :
         {std::pair{&n, &sorgente.n}, std::pair{&mx, &sorgente.mx}, std::pair{&my, &sorgente.my},
          std::pair{&tx, &sorgente.tx}, std::pair{&ty, &sorgente.ty}, std::pair{&mt, &sorgente.mt}})
        std::copy(da->begin(), da->begin() + fine, a->begin());
}

int DatiSoll::scrivi(FileBinario& f) {
    f.scriviInt32(numComb);
    for (auto* c : colonne())
        for (std::int32_t k = 0; k < numComb; ++k) f.scriviFloat64((*c)[k]);
    return 1;
}

int DatiSoll::leggi(FileBinario& f) {
    std::int32_t conteggio = 0;
    f.leggiInt32(conteggio);
    if (!controllaConteggio(f, conteggio, capacita, kChiaveCombinazioniNonValide)) return 0;
    // Read into columns of their own: a set cut or refused part way keeps
    // the combinations it had.
    const auto cols = colonne();
    // How many columns are read depends on the flags at the time of reading, since the record does
    // not store them; they must match those of the writer.
    std::vector<std::vector<double>> letti(cols.size(), std::vector<double>(static_cast<std::size_t>(conteggio)));
    for (auto& c : letti)
        for (double& v : c) f.leggiFloat64(v);
    if (!f.buono()) return 0;
    numComb = conteggio;
    for (std::size_t i = 0; i < cols.size(); ++i) std::copy(letti[i].begin(), letti[i].end(), cols[i]->begin());
    return 1;
}

#include "reports/TabellaRtf.h"

#include <algorithm>
#include <stdexcept>

void CellaRtf::aggiungiNL(const std::string& testo, int stile, int paragrafo) {
    paragrafi.push_back({paragrafo, {{stile, testo}}});
}

void CellaRtf::aggiungi(const std::string& testo, int stile) {
    if (paragrafi.empty()) paragrafi.push_back({});
    paragrafi.back().testi.push_back({stile, testo});
}

TabellaRtf::TabellaRtf(int righe, int colonne)
    : righe(std::max(righe, 0)),
      colonne(std::max(colonne, 0)),
      celle(std::size_t(this->righe) * this->colonne) {}

bool TabellaRtf::valida(int riga, int colonna) const {
    return riga >= 0 && riga < righe && colonna >= 0 && colonna < colonne;
}

CellaRtf& TabellaRtf::cella(int riga, int colonna) {
    if (!valida(riga, colonna)) throw std::out_of_range("TabellaRtf::cella");
    return celle[std::size_t(riga) * colonne + colonna];
}

const CellaRtf& TabellaRtf::cella(int riga, int colonna) const {
    if (!valida(riga, colonna)) throw std::out_of_range("TabellaRtf::cella");
    return celle[std::size_t(riga) * colonne + colonna];
}

bool TabellaRtf::unisciCelle(int riga, int colonna, int nColonne, int nRighe) {
    if (!valida(riga, colonna)) return false;
    nColonne = std::min(nColonne, colonne - colonna);
    nRighe = std::min(nRighe, righe - riga);
    if (nColonne < 1 || nRighe < 1 || nColonne * nRighe == 1) return false;
    for (int r = riga; r < riga + nRighe; ++r)
        for (int c = colonna; c < colonna + nColonne; ++c) {
            const CellaRtf& x = cella(r, c);
            if (x.coperta || x.colonneUnite > 1 || x.righeUnite > 1) return false;
        }
    CellaRtf& prima = cella(riga, colonna);
    prima.colonneUnite = nColonne;
    prima.righeUnite = nRighe;
    for (int r = riga; r < riga + nRighe; ++r)
        for (int c = colonna; c < colonna + nColonne; ++c) {
            if (r == riga && c == colonna) continue;
            CellaRtf& x = cella(r, c);
            // Merged content joins the first cell, as a word processor does.
            for (auto& p : x.paragrafi) prima.paragrafi.push_back(std::move(p));
            x.paragrafi.clear();
            x.coperta = true;
        }
    return true;
}

std::pair<int, int> TabellaRtf::origine(int riga, int colonna) const {
    for (int r = riga; r >= 0; --r)
        for (int c = colonna; c >= 0; --c) {
            const CellaRtf& x = cella(r, c);
            if (!x.coperta && r + x.righeUnite > riga && c + x.colonneUnite > colonna) return {r, c};
        }
    return {riga, colonna};
}

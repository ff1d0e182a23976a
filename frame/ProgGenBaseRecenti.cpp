/*
 * Keeps the last job's path in one fixed-width file and the recent jobs in another, both in the
 * program folder. leggiRecenti and scriviRecenti load and save the list. aggiungiRecente keeps it
 * newest first, without duplicates and with at most kMaxRecenti entries. riempiMenuRecenti turns
 * it into menu items whose tags apriRecente maps back to list positions.
 */
#include "frame/ProgGenBase.h"

#include <algorithm>
#include <cstdio>

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"
#include "foundations/UtilFile.h"
#include "frame/ProgGenBaseTesti.h"

// The last job and the recent jobs of the program folder.

namespace {

const char* const kFileUltimo = "Prec_nom";
const char* const kFileRecenti = "List_Prec";

}  // namespace

int ProgGenBase::leggiUltimoLavoro(std::string& percorso) {
    // Returns 1 when the path was read; otherwise it returns 0 and the unnamed job's name.
    if (leggiTestoFisso(cartellaProgramma + kFileUltimo + estDati, percorso, true)) return 1;
    percorso = nomeSenzanome();
    return 0;
}

void ProgGenBase::scriviUltimoLavoro(const std::string& percorso) {
    scriviTestoFisso(cartellaProgramma + kFileUltimo + estDati, percorso, true);
}

void ProgGenBase::leggiRecenti() {
    recenti.clear();
    FileBinario f;
    if (!f.apriLettura(cartellaProgramma + kFileRecenti + estDati)) return;
    std::int16_t n = 0;
    // A count outside 1..kMaxRecenti leaves the list empty.
    if (!f.leggiInt16(n) || n < 1 || n > kMaxRecenti) return;
    for (int i = 0; i < n; ++i) {
        std::string p;
        // Reading stops at the first entry that cannot be read, and entries whose file no longer
        // exists are dropped.
        if (!f.leggiTesto(p, kLarghezzaPercorso)) break;
        if (esisteFile(p)) recenti.push_back(p);
    }
}

void ProgGenBase::scriviRecenti() {
    FileBinario f;
    if (!f.apriScrittura(cartellaProgramma + kFileRecenti + estDati)) return;
    f.scriviInt16(static_cast<std::int16_t>(recenti.size()));
    for (const auto& p : recenti) f.scriviTesto(p, kLarghezzaPercorso);
    f.chiudi();
}

// Paths are compared as the file system does, letter case included: on this
// system "Trave.qvo" and "trave.qvo" are two jobs.
int ProgGenBase::aggiungiRecente(const std::string& percorso, int flag) {
    // The unnamed job is never listed; here, unlike the path comparisons, letter case is ignored.
    if (ugualiSenzaCase(nomeFile(percorso), nomeSenzanome())) return 0;
    const auto trovato = std::find_if(recenti.begin(), recenti.end(),
                                      [&](const std::string& p) { return p == percorso; });
    if (flag == 1) {
        if (trovato != recenti.end()) recenti.erase(trovato);
        // The path is stored cut to kLarghezzaPercorso - 2 characters.
        recenti.insert(recenti.begin(), percorso.substr(0, kLarghezzaPercorso - 2));
        if (recenti.size() > static_cast<std::size_t>(kMaxRecenti)) recenti.resize(kMaxRecenti);
    } else if (trovato != recenti.end()) {
        recenti.erase(trovato);
    }
    // The first copy of each path is kept, so the list keeps its order.
    std::vector<std::string> unici;
    for (const auto& p : recenti) {
        if (std::none_of(unici.begin(), unici.end(), [&](const std::string& u) { return u == p; }))
            unici.push_back(p);
    }
    recenti = std::move(unici);
    return 1;
}

std::array<ProgGenBase::VoceMenuRecente, ProgGenBase::kMaxRecenti> ProgGenBase::riempiMenuRecenti() const {
    std::array<VoceMenuRecente, kMaxRecenti> voci;
    // Every item gets its tag, shown or not; items left unfilled keep their default values.
    for (int i = 0; i < kMaxRecenti; ++i) voci[i].tag = i + 1;
    int k = 0;
    for (std::size_t j = 0; j < recenti.size(); ++j) {
        // The open job gets no item, and k counts only the items shown.
        if (recenti[j] == fileLavoro) continue;
        ++k;
        if (k > kMaxVociMenuRecenti) break;
        // The path as the file system names it, read as text; an '&' of the
        // path is shown, not taken as the item's accelerator.
        std::string percorso;
        for (const char c : testoDaPercorso(recenti[j])) {
            // Each '&' is doubled.
            if (c == '&') percorso += '&';
            percorso += c;
        }
        char t[kLunghezzaBufferTesto];
        std::snprintf(t, sizeof t, "&%d) %s", k, percorso.c_str());
        // Items are indexed by j, not k, so each tag matches a list position. For example, if
        // recenti[0] is the open job, recenti[1] is labelled "&1) ..." with tag 2, and
        // apriRecente(2) opens recenti[1].
        voci[j].testo = t;
        voci[j].visibile = true;
        voci[j].abilitata = true;
    }
    return voci;
}

void ProgGenBase::apriRecente(int tag) {
    // A tag outside the list is ignored.
    if (tag < 1 || tag > static_cast<int>(recenti.size())) return;
    const std::string percorso = recenti[static_cast<std::size_t>(tag - 1)];
    apriLavoro(&percorso);
}

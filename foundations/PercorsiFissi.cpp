/*
 * Checks that a path fits a fixed-width path field and writes program paths into such fields,
 * leaving the field empty when a path would not fit.
 */
#include "foundations/PercorsiFissi.h"

#include "foundations/Cp1252.h"
#include "foundations/FileBinario.h"
#include "foundations/Messaggi.h"

namespace {
constexpr int kChiavePercorsoTroppoLungo = 29505;
}  // namespace

bool percorsoMemorizzabile(const std::string& percorso, std::size_t massimo) {
    if (percorso.size() <= massimo) return true;
    // The message receives the path as text and the limit, for example 255.
    errore(kChiavePercorsoTroppoLungo, testoDaPercorso(percorso).c_str(), static_cast<int>(massimo));
    return false;
}

void scriviPercorsoProgramma(FileBinario& f, const std::string& percorso) {
    const bool intero = percorsoMemorizzabile(percorso, kMaxPercorsoProgramma);
    f.scriviTesto(intero ? percorso : std::string(), kLarghezzaPercorso);
}

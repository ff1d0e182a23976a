#include "model/ImportVert.h"

#include "foundations/Cartelle.h"
#include "foundations/FileBinario.h"

namespace {
const char* const kFileUnita = "importVert.dat";
constexpr int kUnitaMassima = 2;
}  // namespace

int leggiUnitaImportVert(const std::string& cartellaProgramma) {
    FileBinario f;
    if (!f.apriLettura(unisciPercorso(cartellaProgramma, kFileUnita))) return 0;
    std::int32_t u = 0;
    if (!f.leggiInt32(u) || u < 0 || u > kUnitaMassima) return 0;
    return u;
}

bool scriviUnitaImportVert(const std::string& cartellaProgramma, int unita) {
    FileBinario f;
    if (!f.apriScrittura(unisciPercorso(cartellaProgramma, kFileUnita))) return false;
    f.scriviInt32(unita);
    return f.chiudi();
}

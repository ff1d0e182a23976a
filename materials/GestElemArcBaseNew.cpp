#include "materials/GestElemArcBaseNew.h"

#include "foundations/FileBinario.h"
#include "foundations/TabellaStringhe.h"
#include "frame/ProgGenBase.h"

namespace {

constexpr int kChiaveNomeFileDati = 10579;
const char* const kNomeCopiaPrec = "ArchivioPrec";
const char* const kNomeLibreriaDefault = "LibDefault";

}  // namespace

GestElemArcBaseNew::GestElemArcBaseNew(ProgGenBase* proprietario) : GestElemBase2(proprietario) {
    ordinatoPerNome = 1;
}

std::string GestElemArcBaseNew::percorsoCopiaPrec() const {
    const std::string cartella = proprietario ? proprietario->cartellaLavoro : std::string();
    return cartella + kNomeCopiaPrec + "." + estensione;
}

std::string GestElemArcBaseNew::percorsoLibreriaDefault() const {
    const std::string cartella = proprietario ? proprietario->cartellaLibreria : std::string();
    return cartella + kNomeLibreriaDefault + "." + estensione;
}

std::string GestElemArcBaseNew::percorsoArchivioLibreria() const {
    const std::string cartella = proprietario ? proprietario->cartellaLibreria : std::string();
    return cartella + caricaStringa(kChiaveNomeFileDati) + "." + estensione;
}

int GestElemArcBaseNew::salvaCopiaPrec() {
    return salvaArchivio(percorsoCopiaPrec());
}

int GestElemArcBaseNew::ripristinaCopiaPrec() {
    const std::string p = percorsoCopiaPrec();
    if (!esisteFile(p)) return -1;
    return caricaArchivio(p);
}

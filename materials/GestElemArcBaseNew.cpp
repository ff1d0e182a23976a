/*
 * Builds the file paths that a name-ordered archive uses and keeps a backup copy of it. The backup
 * sits in the owner's work folder as ArchivioPrec with the archive's extension. The default
 * library and the data archive sit in the Library folder; the data archive takes the file name
 * that string 10579 gives. Saving and restoring the backup go through the base class's
 * salvaArchivio and caricaArchivio.
 */
#include "materials/GestElemArcBaseNew.h"

#include "foundations/Cartelle.h"
#include "foundations/FileBinario.h"
#include "foundations/ServiziProgramma.h"
#include "foundations/TabellaStringhe.h"

namespace {

constexpr int kChiaveNomeFileDati = 10579;
const char* const kNomeCopiaPrec = "ArchivioPrec";
const char* const kNomeLibreriaDefault = "LibDefault";
const char* const kCartellaLibreria = "Library/";

}  // namespace

GestElemArcBaseNew::GestElemArcBaseNew(ServiziProgramma* proprietario) : GestElemBase2(proprietario) {
    // With this flag set, inserisci places elements by name through inserisciPerNome instead of by
    // ID.
    ordinatoPerNome = 1;
}

std::string GestElemArcBaseNew::percorsoCopiaPrec() const {
    const std::string cartella = proprietario ? proprietario->cartellaDelLavoro() : std::string();
    // Without an owner the folder part is empty, so the backup path is a bare file name.
    return cartella + kNomeCopiaPrec + "." + estensione;
}

// The owner's Library folder, or the program folder's when there is none: an
// archive is never looked for relative to the current folder.
std::string GestElemArcBaseNew::cartellaLibreria() const {
    if (proprietario && !proprietario->cartellaDellaLibreria().empty()) return proprietario->cartellaDellaLibreria();
    return (proprietario ? proprietario->cartellaDelProgramma() : cartellaProgrammaPredefinita()) + kCartellaLibreria;
}

std::string GestElemArcBaseNew::percorsoLibreriaDefault() const {
    return cartellaLibreria() + kNomeLibreriaDefault + "." + estensione;
}

std::string GestElemArcBaseNew::percorsoArchivioLibreria() const {
    return cartellaLibreria() + caricaStringa(kChiaveNomeFileDati) + "." + estensione;
}

int GestElemArcBaseNew::salvaCopiaPrec() {
    return salvaArchivio(percorsoCopiaPrec());
}

int GestElemArcBaseNew::ripristinaCopiaPrec() {
    const std::string p = percorsoCopiaPrec();
    // A missing backup gives -1 before anything is emptied; caricaArchivio would otherwise clear
    // the archive first.
    if (!esisteFile(p)) return -1;
    return caricaArchivio(p);
}

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "materials/GestElemBase2.h"

class GrigliaArchivio;

// Modes of consentiModifica.
constexpr int kModificaElimina = 0;
constexpr int kModificaRinomina = 1;

// An archive kept in name order, with what its archive window needs: texts,
// help context, window-geometry key, the grid and the permission to delete or
// rename an element.
class GestElemArcBaseNew : public GestElemBase2 {
  public:
    explicit GestElemArcBaseNew(ServiziProgramma* proprietario);

    virtual void riempiGriglia(GrigliaArchivio& griglia) = 0;
    // True when the element may be deleted (mode 0) or renamed to nuovoNome (mode 1).
    virtual bool consentiModifica(const std::string& nome, int modo, const std::string& nuovoNome) = 0;

    // A new empty archive of the same kind (import and export read other
    // archive files into one); null for a kind without one.
    virtual std::unique_ptr<GestElemArcBaseNew> archivioTemporaneo() const { return nullptr; }
    // Makes sure the elements every archive of the kind holds are there.
    virtual void assicuraElementiBase() {}
    // What outside the archive its window may change (the job's choice of an
    // element renamed in it), remembered when the window opens and restored
    // when the user undoes the window's changes.
    virtual void ricordaStato() {}
    virtual void ripristinaStato() {}
    // The renames made since the archive window opened, in their order (old
    // name, new name); none after the user undid the window's changes. A
    // window that shows a name of the archive follows them.
    std::vector<std::pair<std::string, std::string>> rinominati;

    // Backup of the archive while its window is open, in the work folder.
    int salvaCopiaPrec();
    // Reloads the archive from the backup (the load's result), -1 when there is none.
    int ripristinaCopiaPrec();
    std::string percorsoCopiaPrec() const;
    // The default library in the Library folder.
    std::string percorsoLibreriaDefault() const;
    // The archive "dati" in the Library folder.
    std::string percorsoArchivioLibreria() const;
    // The Library folder (the owner's, else the program folder's).
    std::string cartellaLibreria() const;

    int contestoAiuto = 0;
    std::string nomeSingolare;
    std::string nomePlurale;
    std::string didascaliaNuovo;
    std::string chiaveFinestra;
    std::string nomeCorrente;
};

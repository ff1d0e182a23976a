#pragma once

#include <string>

#include "materials/GestElemArcBaseNew.h"

class DatiMate2;
class DatiOpzioni;
class Materiale;

// The materials archive: materials with unique names (letter case ignored),
// always holding the default material "C25/30_B450C".
class GestMateriali : public GestElemArcBaseNew {
  public:
    explicit GestMateriali(ServiziProgramma* proprietario);

    ElemBase2* getNewPoint() override;
    void riempiGriglia(GrigliaArchivio& griglia) override;
    // The job's material may not be deleted, and it follows a rename (the user
    // is told); the default material may not be deleted.
    bool consentiModifica(const std::string& nome, int modo, const std::string& nuovoNome) override;

    std::unique_ptr<GestElemArcBaseNew> archivioTemporaneo() const override;
    void assicuraElementiBase() override { creaMaterialeDefault(); }
    void ricordaStato() override;
    void ripristinaStato() override;

    // Adds the default material when the archive lacks it.
    void creaMaterialeDefault();
    Materiale* cercaMateriale(const std::string& nome) const;

    // Seeds the Library folder on first start: the default library
    // "LibDefault" holding the default material, and the archive "dati" as
    // its copy. Nothing already there is overwritten. 1 done, -1 failed.
    int preparaLibreria();

    // Name of the default material (key 10310).
    static std::string nomeMaterialeDefault();

    // The job's material choice, told of renames; set by DatiMate2.
    DatiMate2* sceltaLavoro = nullptr;
    // The job's options: the materials follow their design code, and an old
    // record that moves the job to another code sets it there. Null outside
    // a job (the code is then the 1996 decree's).
    DatiOpzioni* opzioni = nullptr;

  private:
    std::string sceltaRicordata;
    bool sceltaInMemoria = false;
};

#pragma once

#include <string>

#include "foundations/BaseFile.h"

class GestMateriali;

// The job's material: the name of a material of the materials archive.
class DatiMate2 : public BaseFile {
  public:
    // Registers itself with the archive, which tells it of renames.
    DatiMate2(ServiziProgramma* proprietario, GestMateriali* materiali);
    ~DatiMate2() override;
    DatiMate2(const DatiMate2&) = delete;
    DatiMate2& operator=(const DatiMate2&) = delete;

    int scrivi(FileBinario& f) override;
    // A name the archive does not hold becomes the default material's name.
    int leggi(FileBinario& f) override;

    // Loads the defaults file; when that fails, the default material's name.
    void inizializza();
    bool salvaDefault();

    // The fixed block kept in the job data file for older readers.
    void scriviBloccoPrec(FileBinario& f);
    int leggiBloccoPrec(FileBinario& f);

    ServiziProgramma* principale;
    GestMateriali* materiali;
    std::string nomeMateriale;
    // The name the job's data held before the archive renamed the material
    // or the reader put the default in place of a name the archive lacks;
    // empty when the job's name is the one it was read with.
    std::string nomePrecedente;

  private:
    std::string cartellaDefault() const;
    bool leggendoDefault = false;
};

constexpr std::int32_t kVersioneDatiMate = 120;
constexpr std::size_t kLarghezzaNomeMateriale = 30;
constexpr std::size_t kDimensioneBloccoPrec = 565;

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/FileBinario.h"

class ServiziProgramma;

// Base of every data object saved to disk. A subclass writes and reads its own
// record body; the base adds the record file: float32 data version, body,
// int16 trailer 1.
class BaseFile {
public:
    explicit BaseFile(ServiziProgramma* proprietario) : proprietario(proprietario) {}
    virtual ~BaseFile() = default;

    virtual int scrivi(FileBinario& f) = 0;
    virtual int leggi(FileBinario& f) = 0;
    // How salvaDef writes the file: durable, unless the object is a work file
    // written again at every run.
    virtual ScritturaFile tipoScrittura() const { return ScritturaFile::Durevole; }
    // Whether every float read from the object's record file must be finite
    // (a NaN or an infinity then refuses the file).
    virtual bool soloValoriFiniti() const { return true; }
    // The largest record file the layout allows; caricaDef refuses a larger
    // one from its size, unread (key 30640).
    virtual std::uintmax_t dimensioneMassima() const { return UINTMAX_MAX; }
    // Older layout with 16-bit integers.
    virtual int leggiDos(FileBinario&) { return 1; }

    // Writes the object to folder/name.ext; a failure is reported by key 10317.
    // Returns true when the file was written.
    bool salvaDef(const std::string& cartella, const std::string& nome, const std::string& estensione,
                  int flag = 0);
    // Reads the object; 1 when the file was read up to its trailer, else 0 and
    // the file is deleted.
    int caricaDef(const std::string& cartella, const std::string& nome, const std::string& estensione,
                  int flag = 0);
    // The same from the file's bytes, already read whole (the file is still
    // deleted when they do not hold the object up to its trailer).
    int caricaDefDaByte(const std::string& cartella, const std::string& nome, const std::string& estensione,
                        std::string_view dati);

    ServiziProgramma* proprietario;
    // Stamp (foundations/Impronta.h) of the bytes the last salvaDef wrote, when
    // it wrote a work file whole.
    std::optional<std::uint64_t> improntaSalvata;

  private:
    // The object from an open file, up to its trailer: 1, else 0.
    int leggiRecord(FileBinario& f);
};

// folder + '/' (unless present) + name + extension (a '.' added when missing).
std::string percorsoRecord(const std::string& cartella, const std::string& nome, const std::string& estensione);
// True for a folder named from the root. A view file is read and written only
// in such a folder: an empty or relative one would mean the current folder.
bool cartellaAssoluta(const std::string& cartella);

constexpr int kChiaveFileNonScrivibile = 10317;
constexpr std::int16_t kTrailerRecord = 1;

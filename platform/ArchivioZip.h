#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundations/FileBinario.h"

// Zip files through libzip, for the job backups and archives.
//
// Names inside the zip use '/' as the standard zip tools expect; '\' is also
// taken as a separator when reading. Each file's permission bits are stored
// as its external attributes and restored on extraction.

struct VoceZip {
    std::string sorgente;  // file on disk
    std::string nome;      // its name inside the zip
};

// Writes the zip with the entries in order. The zip is first written beside
// its final name and only then put in its place, so an existing file of that
// name is replaced only by a complete zip. permessi (when not 0) are the
// permission bits the zip's file is created with, so a private job never has
// a readable copy, not even for a moment. A source that is a symbolic link or
// not a regular file fails the zip. False with the reason (Italian text) in
// errore.
bool scriviZip(const std::string& percorsoZip, const std::vector<VoceZip>& voci, std::string& errore,
               unsigned permessi = 0);

// How far an archive may go once extracted: far above any real job, so that
// a hostile zip can neither fill the disk nor run for ever.
struct LimitiZip {
    std::uint64_t maxVoci = 4096;
    std::uint64_t maxByteVoce = kMassimoFileIntero;           // 256 MiB
    std::uint64_t maxByteTotali = std::uint64_t{1} << 30;     // 1 GiB
};

enum class EsitoZip {
    Estratto,
    Danneggiato,       // the zip or an entry's data cannot be read
    VoceNonAmmessa,    // an absolute name, a name with ".."
    VoceCollegamento,  // an entry that is a symbolic link
    TroppeVoci,        // more entries than maxVoci (valore: their number)
    VoceTroppoGrande,  // an entry declares more than maxByteVoce (valore: its size)
    TroppoGrande,      // the entries together declare more than maxByteTotali (valore: the sum)
    DimensioneErrata,  // an entry's data are not as long as it declares
    TipoDiverso,       // a file entry whose name in the folder is a folder, a link or other non-file
    NomeCartella,      // a file entry named as one of nomiCartelle
    NonScritto,        // the disk refused a file or the folder could not be put in place
};

struct EstrazioneZip {
    LimitiZip limiti;
    EsitoZip esito = EsitoZip::Estratto;
    std::string motivo;  // what failed, for the message
    std::string voce;    // the entry concerned, when one is
    std::uint64_t valore = 0;
    // Names the target keeps for folders of its own (the job's backups): a
    // file entry of such a name refuses the archive, even when the folder
    // does not exist yet.
    std::vector<std::string> nomiCartelle;
};

// Extracts every file entry of the zip directly into the folder (the folders
// of the entry names are not recreated; a file of the folder with the name of
// an entry is replaced, the others stay). The entry names, kinds and declared
// sizes are checked against the limits before anything is written; then each
// entry is streamed to its file in a new folder beside the target, its length
// checked against its declared size, and only when every entry is complete
// does that folder take the target's place. On any failure the target is as
// it was and the temporary folder is gone. A file entry whose name in the
// folder is held by anything but a file (a sub-folder such as the backups, a
// link) refuses the archive before anything is written. Files are created
// with the entry's read, write and execute bits narrowed by the user's umask;
// set-user, set-group and sticky bits are never restored. False with
// e.esito and e.motivo (Italian text) set.
bool estraiZipPiatto(const std::string& percorsoZip, const std::string& cartella, EstrazioneZip& e);

// True when an entry name could point outside the folder it is extracted to:
// absolute ('/' or '\' first, a drive letter), or with a ".." component.
bool nomeVoceZipPericoloso(const std::string& nome);

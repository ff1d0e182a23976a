#pragma once

#include <string>
#include <vector>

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
// name is replaced only by a complete zip. False with the reason in errore.
bool scriviZip(const std::string& percorsoZip, const std::vector<VoceZip>& voci, std::string& errore);

// Extracts every file entry of the zip directly into the folder (the folders
// of the entry names are not recreated; an existing file is overwritten).
// The whole zip is read and checked before anything is written: a damaged
// zip, or an entry that is a link or whose name is absolute or holds "..",
// leaves the folder as it was. False with the reason in errore (for a refused
// entry, its name in voceRifiutata).
bool estraiZipPiatto(const std::string& percorsoZip, const std::string& cartella, std::string& errore,
                     std::string* voceRifiutata = nullptr);

// True when an entry name could point outside the folder it is extracted to:
// absolute ('/' or '\' first, a drive letter), or with a ".." component.
bool nomeVoceZipPericoloso(const std::string& nome);

#pragma once

#include <cstdint>
#include <string>

// A file refused when read because it is far larger than any the program
// writes (a settings file, the job record, the materials archive) holds
// something that is not the program's own: the program runs on its defaults
// and writes over the file only with the user's consent. A No is remembered until the program ends: the file stays as it
// was however many settings change meanwhile.

// True when a regular file larger than `massimo` bytes stands at the path.
bool fileOltreMisura(const std::string& percorso, std::uintmax_t massimo);

// True when a regular file larger than `massimo` bytes stands at the path
// and its refusal was already said in this run; the first time false, and the
// refusal the caller then shows counts as said. A file read again and again
// (the ini at every setting, the materials archive at every job, the domain
// viewer's settings at every opening) is named once.
bool rifiutoGiaDetto(const std::string& percorso, std::uintmax_t massimo);

// The question about a settings file (32781).
constexpr int kChiaveSovrascriviImpostazioni = 32781;

// True when the file may be written: it is no such file, or the user said
// Yes to writing over it (the question `chiave` with the path, default No).
bool sovrascritturaConsentita(const std::string& percorso, std::uintmax_t massimo,
                              int chiave = kChiaveSovrascriviImpostazioni);

#pragma once

#include <cstdint>
#include <string>

// A settings file refused when read because it is far larger than any the
// program writes holds something that is not the program's own: the program
// runs on its defaults and writes over the file only with the user's
// consent. A No is remembered until the program ends: the file stays as it
// was however many settings change meanwhile.

// True when a regular file larger than `massimo` bytes stands at the path.
bool fileOltreMisura(const std::string& percorso, std::uintmax_t massimo);

// True when the file may be written: it is no such file, or the user said
// Yes to writing over it (key 32781, default No).
bool sovrascritturaConsentita(const std::string& percorso, std::uintmax_t massimo);

#pragma once

#include <string>

// Small helpers shared by the frame's files.

// Equal when letter case is ignored (job paths and names as the frame compares them).
bool ugualiSenzaCase(const std::string& a, const std::string& b);
// A path in a fixed field of ProgGenBase::kLarghezzaPercorso bytes (after four
// spare bytes when conSpare); true when the file was written or read.
bool scriviTestoFisso(const std::string& percorso, const std::string& testo, bool conSpare);
bool leggiTestoFisso(const std::string& percorso, std::string& testo, bool conSpare);

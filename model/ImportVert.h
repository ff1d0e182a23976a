#pragma once

#include <string>

// Length unit of a vertex import, kept in "importVert.dat" of the program
// folder as one int32: 0 cm, 1 mm, 2 m. A missing file counts as 0.
int leggiUnitaImportVert(const std::string& cartellaProgramma);
bool scriviUnitaImportVert(const std::string& cartellaProgramma, int unita);

#pragma once

#include <string>
#include <vector>

#include "model/PuntoSez.h"

// Length unit of a vertex import, kept in "importVert.dat" of the program
// folder as one int32: 0 cm, 1 mm, 2 m. A missing file counts as 0.
int leggiUnitaImportVert(const std::string& cartellaProgramma);
bool scriviUnitaImportVert(const std::string& cartellaProgramma, int unita);

// Most points a vertex file may hold (the points of the outline).
constexpr int kMaxPuntiImportVert = 200;
// Most characters of one number of a vertex file.
constexpr std::size_t kMaxCaratteriNumeroVert = 19;
// Lines of a vertex file are read in pieces of at most this many characters.
constexpr std::size_t kMaxCaratteriRigaVert = 255;

// Message keys of the vertex file.
constexpr int kChiaveValoreVertNonValido = 30601;
constexpr int kChiaveTroppiVerticiFile = 29601;
constexpr int kChiaveNumeroVertTroppoLungo = 29602;
constexpr int kChiaveFileVertNonLeggibile = 29603;

// Reads the points of a vertex text file in the unit given (0 cm, 1 mm, 2 m)
// into punti, in cm. On each line the characters - + 0-9 . make up numbers and
// every other character separates them; the first number is x, the second y,
// the rest of the line is ignored. A line of two characters or fewer, its line
// end counted as the two characters CR LF whether the file ends its lines with
// CR LF or LF alone, is skipped. Returns 1 when every line was read; 0 after
// an error box (a value that is not a number, a number longer than 19
// characters, more than 200 points, a file that cannot be read), with punti
// empty.
int leggiFileVertici(const std::string& file, int unita, std::vector<PuntoSez>& punti);

#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/drawings/LetturaDxf.h"
#include "tests/rassegna/Rassegna.h"

// The ties of the construction drawing the run wrote, counted in its section
// as a site counts them, against the schedule's ties (Distinta.rtf) and the
// legs the shear check counts (the report's lines that print them).
void verificaLegature(const EsitoCalcolo& e, const LetturaDxf& x, std::vector<Violazione>& v);

// The rules of verificaLegature, as their violations name them. Each counts
// what it compared; a line the report or the schedule words otherwise is
// not found, and its rule compares nothing.
inline constexpr const char* kRegolaLegatureDistinta = "disegno: legature disegnate e legature in distinta";
inline constexpr const char* kRegolaLegatureBracci = "disegno: legature disegnate e bracci del taglio";
// How many values each rule compared since the program started, by rule,
// and how many of them held ties.
struct ConfrontiLegature {
    int confronti = 0;
    int conLegature = 0;
};
std::map<std::string, ConfrontiLegature> confrontiLegature();

#pragma once

#include <vector>

#include "tests/rassegna/Rassegna.h"

// Rules between two runs of jobs that must agree, and on the symmetry of
// a design.

// A job and its twin (mirrored, turned, loads doubled): the same closing
// banner and the same verdict of every check, the same bending factor
// (halved under doubled loads) and, for a design, the bars turned alike.
void verificaGemelloTrasformato(Gemello g, const EsitoCalcolo& originale, const EsitoCalcolo& gemello,
                                std::vector<Violazione>& v);

// A limit-state design verified afresh by the other search of the
// ultimate state (constant N, constant M/N): every check the design met is
// met (the seismic rules on the section's sizes, which no steel meets, and
// the least eccentricity the design alone added, excepted).
void verificaAltraRicerca(const EsitoCalcolo& progetto, const EsitoCalcolo& verifica, std::vector<Violazione>& v);

// A design of an outline that is its own mirror across a vertical axis,
// under loads that are their own mirror (no My, Tx, Mt), lays bars that are
// their own mirror across that axis.
void verificaProgettoSimmetrico(const EsitoCalcolo& progetto, std::vector<Violazione>& v);

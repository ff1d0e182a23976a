#pragma once

#include <vector>

#include "tests/rassegna/Rassegna.h"

// What must hold after any run, whatever the numbers; each broken rule is
// appended to `v` with its invariant's name and what was read.
void verificaInvarianti(const EsitoCalcolo& e, std::vector<Violazione>& v);

// A design and the verification of the designed job, saved and opened
// again: the design passes every check it could meet (a section the design
// itself said to resize is held only to the checks of its steel).
void verificaProgettoRiverificato(const EsitoCalcolo& progetto, const EsitoCalcolo& verifica,
                                  std::vector<Violazione>& v);

// The same section given as a generic outline and as its shape, verified
// alike: the torsion takes the same parts of it (the enclosed area and the
// perimeter of its walls' mean line), and bending resists alike.
void verificaGemelli(const EsitoCalcolo& generica, const EsitoCalcolo& forma, std::vector<Violazione>& v);

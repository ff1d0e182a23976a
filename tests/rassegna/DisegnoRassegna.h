#pragma once

#include <vector>

#include "tests/rassegna/Rassegna.h"

// The construction drawing the run wrote ("<job>.dxf" in the work folder),
// read back: every bar drawn stands inside a closed stirrup and crosses no
// stirrup's line; its ties are those the schedule lists and the shear
// check counts (LegatureRassegna.h).
void verificaDisegno(const EsitoCalcolo& e, std::vector<Violazione>& v);

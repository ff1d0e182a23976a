#pragma once

#include "engine/ParametriCalcolo.h"

// The ties the rules ask along each dimension of the outline: the web's base
// and height, the flange's length and thickness, and for a V the flange
// distance of its two arms (both from the flange's rule).
struct ContoLegature {
    // The largest tie distance of the seismic rule of columns (cm), 0 when
    // the rule does not apply to the run.
    double passoSismico = 0.0;
    int base = 0;
    int altezza = 0;
    int largAli = 0;
    int spesAli = 0;
    int braccioV1 = 0;
    int braccioV2 = 0;
};

// The detailing rules of seismic zones apply to a run of these values.
bool dettagliSismici(const ParametriCalcComm& p);

// The counts of a run of the given element type (0 column, 1 beam), as the
// calculation lays them. A count never falls below 0; a count too large to
// hold is 1 000 000.
ContoLegature contaLegature(const ParametriCalcComm& p, int trave);

// The element type of a run before its loads are looked at: a beam that the
// older seismic rules may turn into a column (high axial force) is taken as
// a column, whose ties are the more.
int travePerLegature(const ParametriCalcComm& p);

// The rule (0 base, 1 height, 2 flange length, 3 flange thickness) whose
// count exceeds what one dimension takes (kMaxLegatureLato), with that count
// in n; -1 when every count is within.
int legatureOltreLimite(const ContoLegature& c, int& n);

#pragma once

#include <array>
#include <vector>

#include "model/PuntoSez.h"

// Where the legs of inner stirrups and of pins meet a rectangular part of the
// section. The rectangle is given by three consecutive corners R0, R1, R2,
// clockwise with y up; R3 = R0 + (R2 - R1). Side 0 runs R0 -> R1, side 1
// R1 -> R2, side 2 R2 -> R3, side 3 R3 -> R0; u is the unit vector R1 -> R2,
// v the unit vector R0 -> R1. Both routines keep the legs cover + 1 cm from
// the sides and only compute points.

// Room of each side's list; points beyond it are reported and dropped.
inline constexpr int kMaxPuntiLato = 30;

struct PuntiPerLato {
    std::array<std::vector<PuntoSez>, 4> lati;
};

// Bar centres at the corners of the inner stirrups: nStaffeU stirrups across
// the width (each spanning the full height) and nStaffeV across the height,
// side by side (staffeNonSovrapposte = 1) or each covering half of the next;
// a single stirrup along u and at most one along v is the stirrup around the
// whole rectangle. Bars of diametroFerro (mm) at copriferro (cm).
PuntiPerLato drawStaffeMultiple_(PuntoSez r0, PuntoSez r1, PuntoSez r2, double diametroFerro,
                                 double copriferro, int staffeNonSovrapposte, int nStaffeU, int nStaffeV);

// Pin methods.
inline constexpr int kSpilliPerNumero = 0;
inline constexpr int kSpilliPerDistanza = 1;

// End points of straight pins: along u (pins parallel to v, ends on sides 3
// and 1) and along v (parallel to u, ends on sides 0 and 2), given by count
// (method 0) or by the largest distance between them (method 1).
PuntiPerLato drawSpillMultiple(PuntoSez r0, PuntoSez r1, PuntoSez r2, double copriferro, int metodo,
                               int nSpilliU, int nSpilliV, double distMaxU, double distMaxV);

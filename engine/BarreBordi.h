#pragma once

#include <span>

#include "model/PuntoSez.h"

// The bars along the top and the bottom edge of a beam for the seismic rule
// of beams: at least two bars of the least diameter along each edge (14 mm
// for NTC 2008 and 2018, 12 mm for the older codes). A bar lies along an edge
// when its centre is no farther from that extreme fibre of the outline than
// the cover plus the stirrup diameter plus its own diameter: the first layer
// of bars, never a second one.
struct BarreBordi {
    int superiori = 0;  // bars of at least the least diameter along the top edge
    int inferiori = 0;  // along the bottom edge
    double diametroMinimo = 0;  // mm

    static constexpr int kBarrePerBordo = 2;
    bool soddisfatta() const { return superiori >= kBarrePerBordo && inferiori >= kBarrePerBordo; }
};

// Least bar diameter of the rule by the design code (mm).
double diametroMinimoBordi(int norma);

// Counts the bars (centres and areas, cm and cm2) along the edges of the
// outline (its vertices, cm); cover in cm, stirrup diameter in mm.
BarreBordi contaBarreBordi(std::span<const PuntoSez> vertici, std::span<const PuntoSez> barre,
                           std::span<const double> aree, double copriferro, double diamStaffe, int norma);

class CalcSl;
// The rule in a limit-state verification: performed for a beam (not round)
// of the Italian codes when the job asks for the seismic details; the bars
// found go into RisulSez2::dueBarreBordi, and a failure, when the amounts of
// steel passed, into RisulSez2::esitoArmLong as -24. Where it does not apply
// nothing is recorded.
void verificaBarreBordiTrave(CalcSl& c);

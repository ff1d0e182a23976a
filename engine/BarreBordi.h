#pragma once

#include <span>

#include "model/PuntoSez.h"

// The bars along the top and the bottom edge of a beam, for the seismic
// rules of beams (NTC 2008 and 2018 7.4.6.2.1): the steel ratio of each edge
// and at least two bars of the least diameter along each (14 mm for NTC
// 2008 and 2018, 12 mm for the older codes). A bar belongs to an edge when
// its centre lies within the quarter of the section's depth next to that
// extreme fibre of the outline, and never less than the first layer (the
// cover plus the stirrup diameter plus the bar's own diameter): the bars of
// the top or bottom reinforcement in every layer and at every level they
// stand (the bars of a flange, a second layer), not the side bars of the
// web. A bar within both bands (a section shallower than four layers)
// belongs to the nearer edge.
struct BarreBordi {
    int superiori = 0;  // bars of at least the least diameter along the top edge
    int inferiori = 0;  // along the bottom edge
    double areaSuperiore = 0.0;  // cm2, every bar of the top edge
    double areaInferiore = 0.0;  // of the bottom edge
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

// The seismic steel ratios of a beam's edges (NTC 2008 and 2018 7.4.6.2.1),
// each edge in tension in turn with the other compressed: rho = As / Ac of
// the edge in tension, rho,comp of the other.
struct RapportiBordi {
    double rhoSuperiore = 0.0;
    double rhoInferiore = 0.0;
    double minimo = 0.0;   // least rho: 1.4 / fyk, max(0.002, 1.4 / fyk) for foundation beams
    double margine = 0.0;  // rho <= rho,comp + margine: 3.5 / fyk (NTC), 0 for the D.M. 1996 rules
    double massimo = 0.0;  // rho <= massimo: 7 / fyk of the D.M. 1996 rules, 0 under the NTC
    double quotaCompr =
        0.0;  // rho,comp >= quotaCompr rho: 0.5 critical zone, 0.25 elsewhere (NTC 2008, 2018), 0
    bool minimoSuperiore() const { return rhoSuperiore >= minimo; }
    bool minimoInferiore() const { return rhoInferiore >= minimo; }
    // The rules with the edge given in tension (true: the top one).
    bool margineRispettato(bool superioreTeso) const;
    bool quotaRispettata(bool superioreTeso) const;
    bool massimoRispettato(bool superioreTeso) const;
    // Every rule but the least ratio; the least ratio of both edges.
    bool duttilita() const;
    bool minimi() const { return minimoSuperiore() && minimoInferiore(); }
};

// The ratios of the edges of the bars (areas in cm2) over the concrete area
// Ac (cm2), under the rules: fyk in MPa; nuove the NTC seismic rules
// (normSism 1, 2, 7; else the D.M. 1996 ones); fondazione a foundation beam
// of those rules; the share of rho,comp of NTC 2008 and 2018 (ntc) by the
// section's position (critical zone).
RapportiBordi rapportiBordi(const BarreBordi& b, double ac, double fyk, bool nuove, bool fondazione, bool ntc,
                            bool zonaCritica);

class CalcSl;
// The rule in a limit-state verification: performed for a beam (not round)
// of the Italian codes when the job asks for the seismic details; the bars
// found go into RisulSez2::dueBarreBordi, and a failure, when the amounts of
// steel passed, into RisulSez2::esitoArmLong as -24. Where it does not apply
// nothing is recorded.
void verificaBarreBordiTrave(CalcSl& c);

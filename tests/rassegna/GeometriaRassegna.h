#pragma once

#include <optional>
#include <vector>

#include "tests/rassegna/Rassegna.h"

// The geometry the sweep's rules measure with, from the job as it stood.

// The outer contour of the outline, closed (numLati sides).
std::vector<PuntoSez> contornoEsterno(const SezioneLetta& s);
// The web b x h of a tee or an I, closed: centred across the section's
// width, from its bottom up (the whole height when h is 0).
std::vector<PuntoSez> animaDellaSezione(const SezioneLetta& s, double b, double h);
// The bar's centre inside the closed polygon and within t of its sides.
bool barraNellaParete(const std::vector<PuntoSez>& poligono, PuntoSez centro, double t);

// The tension side of an ultimate combination at its resisting state, from
// the neutral axis the vectors file keeps for it: the bars beyond the
// centroidal axis parallel to the neutral axis (their area), the concrete
// beyond the neutral axis (its area and depth across the axis), the depth
// of those bars' centroid from the most compressed fibre, and whether no
// concrete is in tension.
struct LatoTeso {
    double areaBarre = 0;
    double areaTesa = 0, altezzaTesa = 0;
    double altezzaUtile = 0;
    bool tuttaCompressa = false;
};
std::optional<LatoTeso> latoTeso(const EsitoCalcolo& e, std::size_t combinazione);
// The neutral axis the vectors file keeps for the governing combination
// divides the outline's vertices as their strains in the results file do
// (shortened where a x + b y + c > 0): the axis the rules above read is the
// run's. The vertices that disagree, none when it cannot be told.
int verticiDiscordiAsse(const EsitoCalcolo& e);

// The designed bars: none overlaps another, each keeps the rules' cover
// from the concrete's faces, and the bars of a side's outer row stand at
// one cover from it.
void verificaBarreProgettate(const EsitoCalcolo& e, std::vector<Violazione>& v);
// The same bars, at the same places.
bool stesseBarre(const SezioneLetta& a, const SezioneLetta& b);

#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/FormaSez.h"

class Ferri;

// Checks of the outline's geometry that the readers, the section editor and
// the checks before a calculation or a drawing share. The vertices are named
// by their numbers as the editor shows them (1 to numVertici).

// Largest coordinate (cm, in absolute value) of a vertex of any real section.
constexpr double kLimiteCoordinataContorno = 10000.0;
// Two consecutive vertices closer than this (cm) are one point: the side
// between them has no length and no direction.
constexpr double kDistanzaVerticiCoincidenti = 1e-6;

// What makes an outline unusable, in words ("i vertici 3 e 4 coincidono ...");
// empty when the list is sound: a vertex beyond kLimiteCoordinataContorno,
// two consecutive vertices at one point, or a vertex where the outline runs
// straight back along the side it came by (a spike of no area: -15,25 ->
// -15,10 -> -15,25). Collinear vertices that go on in the same direction, and
// the junctions of the bridge sides that lead into holes and back, are sound;
// then difettoAnelli.
std::string difettoContorno(const DatiFormaSez& f);

// The first point of the list (numbered from 1) beyond kLimiteCoordinataContorno,
// in the words of difettoContorno; empty when all are within.
std::string difettoCoordinate(std::span<const PuntoSez> punti);

// What every reader that makes an outline checks (the job file, a DOS
// project): the counts of its shape, the dimensions that generate it
// (difettoDimensioniForma), difettoContorno and then the outline the
// dimensions generate (difettoContornoDimensioni); false after the box
// (30784) that names the file and the defect. An empty outline passes.
// A rotation stored beyond a full turn is first brought within one
// (rotazioneLetta).
bool contornoLetto(DatiFormaSez& f, const std::string& percorso);

// The vertex count the generator of a shape type 2..14 makes (closing repeat
// included), with the side count of the outer contour; false for the generic
// type, whose list is the user's. Types 6 and 7 take the side count stored,
// type 14 its sub-type.
bool verticiDellaForma(const DatiFormaSez& f, int& vertici, int& lati);

// The counts of a parametric shape differ from those its generator makes (the
// drawing and the calculation index its vertices by the shape): in words,
// empty when they agree or the outline is generic.
std::string difettoConteggiForma(const DatiFormaSez& f);

// The bars (0-based indices) whose circle is not wholly inside the concrete:
// centre outside the outer contour or inside a hole, or the circle crossing
// a side of the outline (bridge sides excepted).
std::vector<int> barreFuoriDalCalcestruzzo(const FormaSez& f, const Ferri& ferri);
// One bar's circle (centre, radius in cm) wholly inside the concrete, by the
// same rule.
bool barraNelCalcestruzzo(const FormaSez& f, PuntoSez centro, double raggio);

// The clear cover of a bar's circle (centre, radius in cm): the distance
// from its surface to the nearest face of the outline, bridge sides
// excepted, below 0 when the circle crosses a face or the centre lies
// outside the concrete; `foro` when that face bounds a hole. A circle or a
// ring is measured on its circles (radius base, the hole's base - spessore)
// round the middle of its outline, as the tools lay bars on them.
struct CopriferroBarra {
    double netto = 0.0;
    bool foro = false;
};
CopriferroBarra copriferroBarra(const FormaSez& f, PuntoSez centro, double raggio);

// The pairs of bars (0-based, the lower first) whose circles overlap: the
// same place would hold the steel of both, and a calculation would count it
// twice. Bars that touch (within 1e-3 cm) do not overlap.
std::vector<std::pair<int, int>> barreSovrapposte(const Ferri& ferri);

// The pairs by number and position, "n. 1 (x = ...) e n. 2 (x = ...)", at
// most `massimo` of them and then how many more.
std::string elencoCoppieBarre(const Ferri& ferri, const std::vector<std::pair<int, int>>& coppie,
                              std::size_t massimo = 12);

// The bars of the list by number and position, "n. 3 (x = 12.0, y = -15.0)",
// at most `massimo` of them and then how many more.
std::string elencoBarre(const Ferri& ferri, const std::vector<int>& indici, std::size_t massimo = 12);

// A generic outline of several closed loops joined by bridge sides, whose
// first loop lies inside another while no loop holds all the others: the
// list starts with a hole and has no outer contour. In words naming the
// loops by their vertices; empty otherwise (separate pieces side by side are
// a section too).
std::string difettoAnelli(const DatiFormaSez& f);

// A generic outline of several loops whose outer contour (the loop that
// holds all the others) is not the first, or whose loops do not run the
// senses of an outer contour and its holes (a hole the other way from the
// loop around it, an island inside a hole the same way again): the list is
// written again in the order of the hollow shapes, the outer contour first
// with its own sense and first vertex, then each other loop from its first
// vertex, reached from the outer contour's first vertex along a bridge and
// left back to it; numLati the outer contour's sides. The same section; true
// when the list changed.
bool ordinaAnelli(DatiFormaSez& f);

// The same outline run the other way: the outer contour (points 0 ..
// numLati) and the rest of the list (the bridges and holes, numLati ..
// numVertici - 1) each reversed, so that the list still starts and ends at
// point 0.
void invertiVerso(DatiFormaSez& f);

// Turns an outline as the calculation and the drawings take it: the loops
// in order (ordinaAnelli), then an outer contour running counter-clockwise
// (y up) turned clockwise: the outer contour (points 0 .. numLati) and the
// rest of the list (the bridges and holes, numLati .. numVertici - 1, from
// and back to point 0) are each reversed, so that the holes run the other
// way too and the list still starts and ends at point 0. The geometry is the
// same; true when the list changed.
bool rendiContornoOrario(DatiFormaSez& f);

// The editors' checks on OK. An outline with vertices whose list is not
// sound is refused with its defect (30790); an empty one is accepted.
bool contornoAccettabile(const FormaSez& f);
// Bars that the outline would leave outside the concrete are named and the
// user confirms (30789); true when there are none or the answer is Yes.
bool confermaBarreFuori(const FormaSez& f, const Ferri& ferri);

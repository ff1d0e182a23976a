#pragma once

#include <span>
#include <vector>

#include "model/PuntoSez.h"

// Cover polygon: the outer contour of the outline moved inwards by distanza
// (cover + bar radius gives the line of the bar centres). Each corner moves
// along its bisector to distance distanza from both side lines. Writes m + 1
// points: point j is the inset of outline point j + 1, point m - 1 the inset of
// point 0 and point m repeats point 0; m is numVertici - 1 for the shapes
// without holes, numLati for the others (holes and bridges never take part).
// Returns 1 and sets numLatiCopriferro to m, or 0 after an internal error
// (the points already written stay). Inside only for a clockwise contour.
int calcCopriferro(int tipoForma, double distanza, int numVertici, int numLati,
                   std::span<const PuntoSez> contorno, int& numLatiCopriferro,
                   std::vector<PuntoSez>& poligono);

// The centre line of the outer stirrup: the same walk, with the distance of
// each corner chosen so that a stirrup of diametroStaffe (mm) touches the bar
// nearest to the corner (cover in cm); a corner without a bar of its own
// (or no bars at all) is inset by the cover less the stirrup radius.
int calcCopriferro2(int tipoForma, double diametroStaffe, double copriferro, int numVertici, int numLati,
                    std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                    std::span<const double> areeFerri, int& numLatiCopriferro,
                    std::vector<PuntoSez>& poligono);

// Side p -> q is too short to have a direction.
bool latoNullo(PuntoSez p, PuntoSez q);
// The point inside corner p (sides prec -> p -> succ of a clockwise polygon)
// at the perpendicular distance d from both side lines; 0 when the sides
// double back and the corner has no such point.
int puntoInternoAngolo(PuntoSez prec, PuntoSez p, PuntoSez succ, double d, PuntoSez& interno);

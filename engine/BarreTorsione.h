#pragma once

#include <span>
#include <vector>

#include "model/PuntoSez.h"

// The largest distance between the longitudinal torsion bars along the
// perimeter (cm), and what a placing of the bars may exceed it by.
constexpr double kInterasseBarreTorsione = 35.0;
constexpr double kTolleranzaInterasseTorsione = 0.1;

// The longitudinal torsion bars of the part of the section that carries the
// torsion: the bars in the band along its perimeter, how far apart they
// stand along it and which of its corners holds none.
struct BarreTorsione {
    std::vector<int> contate;  // the bars counted (0-based, in the job's list)
    double area = 0.0;         // their area (cm2)
    // The largest distance between the centres of two bars next to each
    // other along the line of the bars (cm), the bar before it and the bar
    // after it (0-based; one bar alone is both, and the distance the whole
    // line); -1 without bars.
    double distanza = 0.0;
    int barra1 = -1;
    int barra2 = -1;
    // The side of the part's contour (0-based, side i from corner i to
    // corner i + 1) that holds the middle of the largest distance: of equal
    // distances the first along the contour, and the last.
    int latoDistanza = -1;
    int latoDistanzaUltimo = -1;
    // Every distance equal to the largest: the side that holds its middle
    // and that middle (the point halfway between its two bars), along the
    // contour.
    struct DistanzaMassima {
        int lato;
        PuntoSez mezzo;
    };
    std::vector<DistanzaMassima> distanzeMassime;
    // Corners of the contour (0-based) where no bar stands: the corners that
    // jut out, none on a round outline.
    std::vector<int> verticiSenzaBarra;

    // The largest distance exceeds the limit; no bar at all also fails.
    bool distanzaEccessiva() const {
        return barra1 < 0 || distanza > kInterasseBarreTorsione + kTolleranzaInterasseTorsione;
    }
};

// The bars of the closed contour (its last point repeating the first, either
// turning sense) in the band along its perimeter: a bar's centre lies,
// across a side of the line `rientro` cm inside the contour (the axes of the
// bars at the rules' cover), between the outer face and `fascia` cm inside
// that line, and along the side within the corner's square (and half a
// centimetre) of its ends: the bars of the outer layer, whatever their own
// cover. A corner holds a bar when a bar lies in the band of both its sides.
// `conVertici` false: a round outline, whose sides are no corners.
BarreTorsione esaminaBarreTorsione(std::span<const PuntoSez> contorno, double rientro, double fascia,
                                   bool conVertici, std::span<const PuntoSez> barre, std::span<const double> aree);

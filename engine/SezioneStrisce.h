#pragma once

#include <span>
#include <vector>

#include "engine/LeggeAcciaio.h"
#include "engine/LeggeCls.h"
#include "model/PuntoSez.h"

// A strain plane over the ordinate y' of the turned section: eps = k y' + c.
struct PianoDeformazione {
    double k = 0.0;
    double c = 0.0;

    double deformazione(double y) const { return k * y + c; }
};

// Resultants of a strain plane: N (tension positive), Mx' = sum F y',
// My' = -sum F x' (kg, kg*cm), in the frame of the turned section.
struct Risultante {
    double n = 0.0;
    double mx = 0.0;
    double my = 0.0;
};

// The section turned by one inclination of the neutral axis, ready for the
// strip integration: horizontal strips (two per cm of depth, at least a given
// number) with the width and chord centroid at their centre, and the bars.
// The strips depend only on the inclination, so they are laid out once and
// every strain plane of that inclination reuses them.
class SezioneStrisce {
  public:
    // Lays out the strips of the outline (a closed list of points: the outer
    // contour and the holes reached along bridge sides) and takes the bars.
    void prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                 std::span<const double> aree, double nStrisceMin);
    // Concrete strips, then the bars; the bars' areas are not taken off the strips.
    Risultante integra(const PianoDeformazione& piano, const LeggeCls& cls,
                       const LeggeAcciaio& acciaio) const;

    std::size_t numFerri() const { return ferri.size(); }

    // Extremes: the outline's and the lowest bar's ordinate (the lowest
    // fibre when there are no bars).
    double yMin = 0.0;
    double yMax = 0.0;
    double yFerroMin = 0.0;
    double altezza = 0.0;
    int numStrisce = 0;
    double passo = 0.0;             // strip height
    std::vector<double> yStrisce;   // centres
    std::vector<double> bStrisce;   // widths
    std::vector<double> xcStrisce;  // abscissae of the chord centroids

  private:
    void larghezze(std::span<const PuntoSez> contorno);
    void compresse(const PianoDeformazione& piano, std::size_t& da, std::size_t& a) const;
    std::span<const PuntoSez> ferri;
    std::span<const double> aree;
};

// Number of strips of a depth: two per cm, at least the minimum.
int numeroStrisce(double altezza, double nStrisceMin);

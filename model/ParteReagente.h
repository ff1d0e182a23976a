#pragma once

#include <span>
#include <vector>

#include "model/PuntoSez.h"

// Area and moments about the origin of the coordinates.
struct CaratReagente {
    double area = 0.0;
    double Sx = 0.0;   // integral of y dA
    double Sy = 0.0;   // integral of x dA
    double Jx = 0.0;   // integral of y^2 dA
    double Jy = 0.0;   // integral of x^2 dA
    double Jxy = 0.0;  // integral of x y dA
};

// Integration modes: the cracked section (concrete only where the plane is
// positive); any other value integrates the whole outline.
inline constexpr int kModoSezioneParzializzata = 2;

// The reacting part of the section beyond the stress plane s = a x + b y + c:
// clips the first n points of the outline to s > 0 into poligonoReagente (its
// last point repeats the first) and lists in incroci where the line s = 0
// crosses the outline. Integrates the clipped polygon in mode 2, the whole
// outline otherwise, and adds every bar (on either side of the plane) with
// its area times nOmog at its centre; the concrete displaced by a bar is not
// deducted.
CaratReagente calcCaratReagente(int modo, double a, double b, double c, int n,
                                std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                                std::span<const double> areeFerri, double nOmog,
                                std::vector<PuntoSez>& poligonoReagente, std::vector<PuntoSez>& incroci);

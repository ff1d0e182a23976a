#pragma once

#include <vector>

// What the viewers' runs give besides their grids: per ultimate combination
// the acting moments after the minimum and additional eccentricities (kg*cm,
// principal axes), the section's depths along the principal axes and the
// minimum eccentricities (cm).
struct AzioniVisualizzatore {
    std::vector<double> mx;
    std::vector<double> my;
    double hXi = 0.0;
    double hYi = 0.0;
    double eccX = 0.0;
    double eccY = 0.0;
};

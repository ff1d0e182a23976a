#pragma once

#include <vector>

// What the verification of one ultimate combination found, as the
// calculation stores it (engine units and sign, principal axes through the
// centroid). `tipo` is the calculation's check type; `raggiunta` is false for
// a combination after one that stopped the run, `risolta` false when the
// resistance search found no resisting point. With types 1 and 8,
// R and S are the lengths the calculation measured, the action (n, mx, my)
// is the one it verified (moments adjusted by its rules), the resisting
// point (nR, mxR, myR) the one it found, (mx0, my0) the origin of its ray.
struct EsitoCombinazioneSlu {
    int tipo = 0;
    bool raggiunta = false;
    bool risolta = true;
    double fattore = 0.0;
    double moduloR = 0.0, moduloS = 0.0;
    double n = 0.0, mx = 0.0, my = 0.0;
    double nR = 0.0, mxR = 0.0, myR = 0.0;
    double mx0 = 0.0, my0 = 0.0;
};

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
    // The calculation's verdict of every combination (both viewers' runs).
    std::vector<EsitoCombinazioneSlu> esiti;
};

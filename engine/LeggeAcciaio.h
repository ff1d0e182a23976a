#pragma once

// Stress-strain law of the bars, the same in tension and compression:
// elastic up to the yield strain, then fyd plus a hardening term Eh * eps
// (the whole strain times the slope). Strains positive in tension, kg/cm2.
struct LeggeAcciaio {
    double es = 0.0;            // modulus
    double fyd = 0.0;           // design yield stress
    double epsYd = 0.0;         // fyd / Es
    double incrudimento = 0.0;  // slope Eh of the hardening branch

    double tensione(double eps) const {
        if (eps <= -epsYd) return -fyd + incrudimento * eps;
        if (eps >= epsYd) return fyd + incrudimento * eps;
        return es * eps;
    }
};

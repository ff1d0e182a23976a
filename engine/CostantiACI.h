#pragma once

// Constants of the shear, torsion and stirrup formulas of the American family
// (code 108 and 105 in decimals, 200 and 300 in fractions), and the two
// stirrup limits that differ for code 200.
struct CostantiACI {
    double kVs, kV, kN, kRho, kV0, kR, kT, kS3, kS2, kL, kL2;
    double passoMassimo;     // smax (cm)
    double diametriPilastro; // column pitch in longitudinal bar diameters
};
CostantiACI costantiACI(int norma);

// The web width and effective depth (cm) of the American shear, torsion and
// stirrup rules when the shear geometry found none (below 1 cm): by shape,
// and for the shapes without a width of their own the fixed fallback. The
// calculation and the report take them from here alike; riserva* say that
// the fixed fallback stands in.
struct LarghezzaAltezzaACI {
    double bw = 0, d = 0;
    bool bwRiserva = false, dRiserva = false;
};
LarghezzaAltezzaACI completaBwDACI(int tipoForma, double base, double altezza, double hUtile, int norma,
                                   double bw, double d);

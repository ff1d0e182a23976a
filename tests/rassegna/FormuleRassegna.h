#pragma once

#include <vector>

#include "tests/rassegna/Rassegna.h"

// The numbers of a run checked against hand formulas of the code's clauses
// on the jobs where they are exact (rectangles under NTC 2018 in limit
// states): the struts' and the stirrups' shear resistance, the torsion's
// struts, the beam's least steel and the bending strength of one row of
// bars. Each value is read from the report and computed again from the
// job's sizes, its bars and the material the report states.
void verificaFormule(const RigaRassegna& riga, const EsitoCalcolo& e, std::vector<Violazione>& v);

// The bending strength (kg*cm) of a rectangle b x h (cm) with one row of
// bars As (cm2) at depth d (cm), under no axial force, by an integration of
// the stresses independent of the engine's: concrete parabola-rectangle
// (NTC 2018 4.1.2.1.2.1, exponent 2, strains ec2 and ecu), steel bilinear
// from fyd at fyd/Es to k fyd at esu / 0.9 (4.1.2.1.2.2, up to esu), the
// neutral axis where the forces balance and the section fails by its
// concrete or its steel.
struct MaterialeMano {
    double fcd = 0, ec2 = 0.002, ecu = 0.0035, fyd = 0, es = 0, esu = 0, k = 1;
};
double momentoResistenteUnaRiga(double b, double h, double d, double as, const MaterialeMano& m);

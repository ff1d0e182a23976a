#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/rassegna/Rassegna.h"

// The numbers of a run checked against hand formulas of the code's clauses
// on the jobs where they are exact (rectangles under NTC 2018 in limit
// states): the struts' and the stirrups' shear resistance, the torsion's
// struts, the beam's least steel and the bending strength of one row of
// bars. Each value is read from the report and computed again from the
// job's sizes, its bars and the material the report states.
void verificaFormule(const RigaRassegna& riga, const EsitoCalcolo& e, std::vector<Violazione>& v);

// The rules of verificaFormule, as their violations name them. Each finds
// its lines in the report and compares nothing where they are not there.
inline constexpr const char* kRegolaVRcd = "formula: VRcd (4.1.2.3.5.2)";
inline constexpr const char* kRegolaVRsd = "formula: VRsd (4.1.2.3.5.2)";
inline constexpr const char* kRegolaTRcd = "formula: TRcd (4.1.2.3.6)";
inline constexpr const char* kRegolaMinima = "formula: armatura minima della trave [4.1.45]";
inline constexpr const char* kRegolaMRd = "formula: MRd di una riga tesa";
// How many values each rule compared since the program started, by rule.
std::map<std::string, int> confrontiFormule();

// The bending strength of a rectangle b x h (cm) with one row of
// bars As (cm2) at depth d (cm), under no axial force, by an integration of
// the stresses independent of the engine's: concrete parabola-rectangle
// (NTC 2018 4.1.2.1.2.1, exponent 2, strains ec2 and ecu), steel bilinear
// from fyd at fyd/Es to k fyd at esu / 0.9 (4.1.2.1.2.2, up to esu), the
// neutral axis where the forces balance and the section fails by its
// concrete or its steel. In the unit of fcd times cm3 (N*m with fcd in
// N/mm2, as the report gives it under SI units).
struct MaterialeMano {
    double fcd = 0, ec2 = 0.002, ecu = 0.0035, fyd = 0, es = 0, esu = 0, k = 1;
};
double momentoResistenteUnaRiga(double b, double h, double d, double as, const MaterialeMano& m);

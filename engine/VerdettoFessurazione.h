#pragma once

class RisulSez2;

// Crack-width limits (mm) of a code.
struct LimitiFessurazione {
    double w1 = 0.0;
    double w2 = 0.0;
    double w3 = 0.0;
};

// The limits of the Italian codes; false for any other code.
bool limitiFessurazione(int norma, LimitiFessurazione& w);

// A governing minimum stress of the crack check still at this value was not computed.
inline constexpr double kTensMinFessNonCalcolata = 1e6;

// The verdict of the crack check by environment (0 little, 1 moderately, 2
// very aggressive) and sensitivity of the reinforcement (1 sensitive, 0
// little), from the governing widths wkFreq, wkQp, wkRara (mm) and the
// smallest uncracked concrete stresses tensMinFreq, tensMinQp, tensMinRara
// of r (kg/cm2, still at kTensMinFessNonCalcolata when not computed), with
// the crack-formation stresses of the rare and of the frequent set. A
// condition not met sets esitoFessFreq, esitoFessQp or esitoFessRara to 0;
// the others are left as they are. false, nothing decided, for an
// environment or a sensitivity out of range.
bool verdettoFessurazione(int norma, int ambiente, int sensibArma, const LimitiFessurazione& w, double frRara,
                          double frFreq, RisulSez2& r);

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/PuntoSez.h"

class Ferri;
struct ValoriArma;

// The least clear distance between longitudinal bars: bar surfaces at
// least one diameter (the larger of the two) and 2 cm apart, and never
// closer than the reinforcement rules ask (D.M. 9/1/1996, NTC: "interferro").

// A clear distance this much (cm) short of the least still passes: rounding
// of positions computed to be exactly at it.
inline constexpr double kTolleranzaNetta = 1e-3;

// The rules' distance the least clear distance takes: the smaller of the
// lateral and the layer distance, the rules allowing either between two bars.
double distanzaRegoleInterferro(const ValoriArma& regole);

// The least clear distance (cm) between bars of diameters a and b (cm).
double interferroMinimo(double diametroA, double diametroB, double distanzaRegole);

// Two bars (0-based) closer than the least clear distance: their clear
// distance (negative when they overlap) and the least.
struct CoppiaRavvicinata {
    std::int32_t a = 0, b = 0;
    double netta = 0.0, minima = 0.0;
    bool operator==(const CoppiaRavvicinata&) const = default;
};

// Every pair of the first n bars closer than the least clear distance, in
// the order of their first bar, then their second.
std::vector<CoppiaRavvicinata> barreRavvicinate(std::span<const PuntoSez> centri, std::span<const double> aree,
                                                int n, double distanzaRegole);

// A bar of diametroCm at centro against the first n bars: the nearest one
// below the least clear distance (its clear distance the smallest below it)
// into coppia (b = -1 for the new bar), true when there is one.
bool barraRavvicinata(PuntoSez centro, double diametroCm, int n, std::span<const PuntoSez> centri,
                      std::span<const double> aree, double distanzaRegole, CoppiaRavvicinata& coppia);

// "n. 3 e n. 4 a 0.4 cm netti (minimo 2.0 cm)", pairs by number, at most
// `massimo` of them and then how many more.
std::string elencoBarreRavvicinate(const std::vector<CoppiaRavvicinata>& coppie, std::size_t massimo = 12);

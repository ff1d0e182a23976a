#pragma once

#include <limits>
#include <span>

#include "model/PuntoSez.h"

class FormaSez;

// The largest cover an outline allows: the radius of the largest circle
// inside its outer contour (cm). A cover of that or more leaves no concrete
// inside the stirrups: the contour moved inwards by it has no area. Within
// kPrecisioneCopriferroMassimo of the true radius; 0 for a contour of fewer
// than three sides or of no area.
double copriferroMassimo(const FormaSez& forma);
// The same for a closed polygon (the last point repeats the first); with
// `basta`, the search ends at the first centre farther than that from
// every side, and gives its distance.
double raggioInscritto(std::span<const PuntoSez> contorno,
                       double basta = std::numeric_limits<double>::infinity());

// The cover leaves concrete inside the stirrups of the outline (true also
// for an outline with no contour yet, which has nothing to compare); when
// it does not, the largest cover the outline allows, to the cover field's
// one decimal, in massimo (0 otherwise).
bool copriferroAmmesso(double copriferro, const FormaSez& forma, double& massimo);

// The cover typed in "Dati armatura" that leaves no concrete inside the
// stirrups: the cover and the largest one the section allows.
constexpr int kChiaveCopriferroTroppoGrande = 31940;
// The same, before a calculation.
constexpr int kChiaveCopriferroTroppoGrandeCalcolo = 31941;
// The same, said when a job is read.
constexpr int kChiaveCopriferroTroppoGrandeLettura = 31942;

constexpr double kPrecisioneCopriferroMassimo = 1e-3;  // cm

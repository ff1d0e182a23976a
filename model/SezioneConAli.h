#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/PuntoSez.h"

class FormaSez;

// A flanged outline read from its corners: a tee (a web and one flange that
// overhangs it on both sides) or an I (a web between two such flanges),
// whatever its position, turn and the shape type it was given with (the
// tee and the I of the section editor, a free outline drawn as one).
struct SezioneConAli {
    struct Ala {
        double larghezza = 0.0;  // across the web (cm)
        double spessore = 0.0;   // cm
    };
    double anima = 0.0;    // web thickness b (cm)
    double altezza = 0.0;  // height h across the flanges (cm)
    std::vector<Ala> ali;  // one for a tee, two for an I
    // The web b x h through the flanges, in the contour's own turning
    // sense, closed (the last point repeats the first).
    std::array<PuntoSez, 5> rettangoloAnima{};
};

// The tee or I of a closed contour (its last point repeating the first):
// eight or twelve sides at right angles once points along a straight side
// are dropped, the flanges' inner faces each on one line. None for any other
// outline (an angle, a channel, a rectangle, a flange on one side only).
std::optional<SezioneConAli> sezioneConAli(std::span<const PuntoSez> contorno);

// The same for the outer contour of an outline of the shape types that can
// be a tee or an I: the tee, the I, the inverted tee and the free outline
// (without holes).
std::optional<SezioneConAli> sezioneConAli(const FormaSez& f);

#pragma once

#include <string>

#include "model/FormaSez.h"

// The outline a parametric shape stores against the one its stored
// dimensions generate. The editor writes the outline from the dimensions
// (generated, centred, turned by the rotation) and the moves of the whole
// outline keep it so: a translation moves it, a rotation turns it and adds
// to the rotation, a calculation turns a counter-clockwise outline
// clockwise (either way round is the same section, and a job may hold it so). A circle and a ring are not turned by their generator, so any
// turn of theirs is taken; so is any turn of an outline of a file the
// program did not write (a DOS project), whose rotation nobody knows to
// have turned it.

// The largest gap (cm) between a stored vertex and the generated one, above
// a part of the outline's size, that a stored outline may show: far above
// the rounding of the generators and of many turns and moves, far below any
// dimension a field shows.
constexpr double kScartoContornoAssoluto = 1e-3;
constexpr double kScartoContornoRelativo = 1e-9;

// In words for the box of a reader, naming every dimension with its value
// ("il contorno salvato non è quello che generano le dimensioni salvate con
// esso (Base = 32, Altezza = 50, Rotazione = 0) ..."); empty when the two
// agree, for the generic outline and for an empty list. `giroScritto`: the
// file is the program's own, its outline turned by its rotation.
std::string difettoContornoDimensioni(const DatiFormaSez& f, bool giroScritto);

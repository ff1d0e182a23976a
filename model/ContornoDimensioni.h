#pragma once

#include <string>

#include "model/FormaSez.h"

// The outline a parametric shape stores against the one its stored
// dimensions generate. The editor writes the outline from the dimensions
// (generated, centred, turned by the rotation) and the moves of the whole
// outline keep its shape: a translation moves it, a rotation turns it, a
// calculation turns a counter-clockwise outline clockwise (either way round
// is the same section, and a job may hold it so). The outline is compared
// after its best turn: a circle's generator does not turn it by the
// rotation, and a DOS project's rotation is not known to have turned its
// outline, nor then the job it becomes (the rotation is held to its range
// by difettoDimensioniForma).

// The largest gap (cm) between a stored vertex and the generated one, above
// a part of the outline's size, that a stored outline may show: far above
// the rounding of the generators and of many turns and moves, far below any
// dimension a field shows.
constexpr double kScartoContornoAssoluto = 1e-3;
constexpr double kScartoContornoRelativo = 1e-9;

// In words for the box of a reader, naming every dimension with its value
// ("il contorno salvato non è quello che generano le dimensioni salvate con
// esso (Base = 32, Altezza = 50) ..."); empty when the two
// agree, for the generic outline and for an empty list.
std::string difettoContornoDimensioni(const DatiFormaSez& f);

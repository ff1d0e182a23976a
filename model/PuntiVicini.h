#pragma once

#include <span>

#include "foundations/PuntoPiuVicino.h"
#include "model/PuntoSez.h"

// Moves punto onto the nearest point of the polygon's sides 0 .. numLati - 1
// (each side i runs from point i to point i + 1) when that point lies within
// 4 tolleranza + 0.01; a later side within 0.01 of the best wins. Returns 1.
int puntoPiuVicinoPoligono(std::span<const PuntoSez> poligono, int numLati, double tolleranza,
                           PuntoSez& punto);

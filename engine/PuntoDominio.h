#pragma once

#include <vector>

#include "foundations/Punti.h"

// One point of the resistance domain: x = Mx, y = My, z = N in the engine's
// units (kg*cm, kg, tension positive).
using PuntoDominio = Punto3D;
// A grid of the domain: rows of points, each row a meridian from pure tension
// to pure compression. The caller sizes it; the engine writes the points.
using GrigliaPunti = std::vector<std::vector<PuntoDominio>>;

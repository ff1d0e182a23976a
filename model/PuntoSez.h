#pragma once

#include "foundations/Punti.h"

// A point of the section plane, cm (x to the right, y upwards): the plane
// point of the geometry routines, so outline vertices pass to them as they are.
using PuntoSez = Punto2D;

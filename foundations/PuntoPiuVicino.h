#pragma once

#include <span>

#include "foundations/Punti.h"

// 1-based index of the point of the list nearest to punto within
// distanzaMassima (a later point at an equal distance wins); 0 when none.
int puntoPiuVicino(Punto2D punto, std::span<const Punto2D> punti, int n, double distanzaMassima);

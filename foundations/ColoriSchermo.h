#pragma once

#include "foundations/UtilFile.h"

// Program-wide screen colours (Windows colour values); the configuration sets them.
extern Colore coloreAssi;  // axes, ticks and grid of the drawing

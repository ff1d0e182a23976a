#pragma once

#include "foundations/UtilFile.h"
#include "model/PuntoSez.h"

class FDC;

// Bars whose radius is this or less (cm) are empty slots and are not drawn.
inline constexpr double kRaggioFerroMinimo = 0.01;

// Draws the first n bars as circles of radius sqrt(area / pi) at their centres
// in the colour. In the background colour the brush takes it too, so that
// drawing the bars again erases them.
void disegnaCerchiFerri(FDC* fdc, const PuntoSez* posizioni, const double* aree, int n, Colore colore);

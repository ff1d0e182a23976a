/*
 * Draws bars as circles whose radius comes from each bar's area, leaving out empty slots.
 */
#include "model/DisegnaCerchiFerri.h"

#include <cmath>
#include <numbers>

#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"

void disegnaCerchiFerri(FDC* fdc, const PuntoSez* posizioni, const double* aree, int n, Colore colore) {
    if (!fdc) return;
    fdc->impostaColorePenna(colore);
    if (colore == coloreSfondo) fdc->controllo->impostaColorePennello(colore);
    for (int k = 0; k < n; ++k) {
        // An area of 1 cm2 gives a radius of about 0.564 cm; an area of 0 gives 0 and is not
        // drawn.
        const double raggio = std::sqrt(aree[k] / std::numbers::pi);
        if (raggio > kRaggioFerroMinimo) fdc->cerchio(posizioni[k].x, posizioni[k].y, raggio);
    }
}

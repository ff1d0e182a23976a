/*
 * Writes the length of each side of a section outline beside that side and works out how much room
 * those labels need around the outline. Both functions size their text from latoPiuLungo, so the
 * text size and the band stay in step. The labels go on their own layer, drawn on the outline's
 * device, and the text height is one thirty-fifth of the longest side.
 */
#include "drawings/QuoteLatiSezione.h"

#include <algorithm>
#include <cmath>

#include "drawings/Layer.h"
#include "drawings/Quota.h"
#include "foundations/ColoriSchermo.h"
#include "foundations/FDC.h"
#include "foundations/Matem.h"
#include "model/ControlloContorno.h"
#include "model/DatiCad.h"
#include "model/FormaSez.h"

namespace {

constexpr double kQuoteLatoPerCarattere = 35.0;  // longest side / character height of the dimensions
constexpr int kColoreDxfQuoteCls = 3;  // index of the concrete dimensions among the DXF colours
const char* const kLayerQuote = "QUOLATI";
constexpr int kAllineaCentroAlto = AllineaTesto::Alto | AllineaTesto::Centro;  // 6

// Sides join consecutive vertices only, so fewer than two vertices give 0. A NaN distance never
// wins std::max, because every comparison with NaN is false.
double latoPiuLungo(const FormaSez& forma) {
    double lMax = 0.0;
    const auto& v = forma.vertici;
    for (int i = 0; i + 1 < forma.numVertici; ++i)
        lMax = std::max(lMax, distanza2D(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y));
    return lMax;
}

}  // namespace

double fasciaQuoteLati(const FormaSez& forma) {
    const double l = latoPiuLungo(forma);
    // The band is four character heights. Example: a longest side of 700 gives characters 20 high
    // and a band of 80. A side of infinite length gives no band.
    return std::isfinite(l) ? 4.0 * l / kQuoteLatoPerCarattere : 0.0;
}

void disegnaQuoteLati(const FormaSez& forma, const DatiCad& datiCad) {
    FDC* fdc = forma.fdc;
    const int numVertici = forma.numVertici;
    const auto& vertici = forma.vertici;
    if (!fdc || numVertici <= 0) return;
    // Vertices no section has (the readers and the editor refuse them) get no
    // dimensions: as floats their sides would have no length or direction.
    for (int i = 0; i < numVertici; ++i)
        if (!(std::fabs(vertici[i].x) <= kLimiteCoordinataContorno &&
              std::fabs(vertici[i].y) <= kLimiteCoordinataContorno))
            return;
    GestLayers layers(forma.proprietario, fdc);
    layers.nuovoLayer(kLayerQuote, coloreLatiSez, datiCad.coloriDxf[kColoreDxfQuoteCls], StilePenna::Continua,
                      0);
    GestQuote quote(forma.proprietario, &layers);
    // The same h serves as both the character width and the character height.
    const auto h = static_cast<float>(latoPiuLungo(forma) / kQuoteLatoPerCarattere);
    quote.impostaStile(kLayerQuote, 0.0f, h, h, AllineaTesto::Centro, AllineaTesto::Basso);
    fdc->impostaAllineamento(kAllineaCentroAlto);
    for (int i = 0; i + 1 < numVertici; ++i) {
        // Bridge sides get no label here, even though latoPiuLungo counts them when it sizes the
        // text.
        if (forma.latoPonte(i)) continue;
        quote.inserisci_(static_cast<float>(vertici[i].x), static_cast<float>(vertici[i].y),
                         static_cast<float>(vertici[i + 1].x), static_cast<float>(vertici[i + 1].y),
                         TipoQuota::Sinistra);
    }
    quote.disegnaTutte(&datiCad, false);
    quote.svuota();
}

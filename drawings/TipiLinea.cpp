/*
 * Gives the dash pattern of each of the three patterned LayerOGL line types; any other value gets
 * an empty pattern.
 */
#include "drawings/TipiLinea.h"

#include "drawings/LayerOGL.h"

std::vector<double> schemaTipoLinea(std::uint8_t tipoLinea) {
    switch (tipoLinea) {
        case LayerOGL::kTratteggiata:
            return {0.25, -0.25};
        case LayerOGL::kPunti:
            return {0.05, -0.2};
        case LayerOGL::kTrattoPunto:
            return {0.5, -0.25, 0.0, -0.25};
        default:
            return {};
    }
}

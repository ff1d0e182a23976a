/*
 * Builds the OpenGL layers with names cut to kMaxNome characters, appends each to its list, and
 * maps line types to DXF names. It looks up the first layer of a name, letter case aside, to read
 * it or to change its line type.
 */
#include "drawings/LayerOGL.h"

#include <strings.h>

#include "foundations/Messaggi.h"

LayerOGL::LayerOGL(GestElemBase* gestore, const std::string& nome, Colore colore, int coloreDxf,
                   std::uint8_t tipoLinea, int spessore, int riservato)
    : ElemBase(gestore),
      riservato(riservato),
      coloreDxf(coloreDxf),
      colore(colore),
      tipoLinea(tipoLinea),
      spessore(spessore),
      nome(nome.substr(0, kMaxNome)) {}

// Any value outside 1..3, kContinua included, gets the default name.
const char* LayerOGL::nomeTipoLinea(std::uint8_t tipoLinea) {
    switch (tipoLinea) {
        case kTratteggiata:
            return "DASHED";
        case kPunti:
            return "DOT";
        case kTrattoPunto:
            return "DASHDOT";
        default:
            return "CONTINUOUS";
    }
}

LayerOGL* GestLayersOGL::nuovoLayer(const std::string& nome, Colore colore, int coloreDxf,
                                    std::uint8_t tipoLinea, int spessore, int riservato) {
    auto* l = new LayerOGL(this, nome, colore, coloreDxf, tipoLinea, spessore, riservato);
    aggiungi(l);
    return l;
}

LayerOGL* GestLayersOGL::cerca(const std::string& nome) const {
    for (ElemBase* e = primo; e; e = e->successivo) {
        auto* l = static_cast<LayerOGL*>(e);
        // The first match wins: a later layer with the same name in any letter case is never
        // found.
        if (::strcasecmp(l->nome.c_str(), nome.c_str()) == 0) return l;
    }
    return nullptr;
}

void GestLayersOGL::impostaTipoLinea(const std::string& nome, std::uint8_t tipoLinea) {
    LayerOGL* l = cerca(nome);
    if (!l) {
        // An unknown name is reported and no layer is changed.
        errore(kChiaveLayerInesistente, nome.c_str());
        return;
    }
    // Any value is stored as given; nomeTipoLinea writes values outside 1..3 as CONTINUOUS.
    l->tipoLinea = tipoLinea;
}

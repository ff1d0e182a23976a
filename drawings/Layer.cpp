/*
 * Creates main-window layers with names cut to kMaxNome characters, appends each to its list, and
 * finds a layer by name with a comparison that ignores letter case. cerca returns the first match,
 * so a later layer whose name matches an earlier one, letter case aside, is never found.
 */
#include "drawings/Layer.h"

#include <strings.h>

Layer::Layer(GestElemBase* gestore, const std::string& nome, Colore colore, int coloreDxf, std::uint8_t stile,
             int spessore)
    : ElemBase(gestore),
      coloreDxf(coloreDxf),
      colore(colore),
      stile(stile),
      spessore(spessore),
      nome(nome.substr(0, kMaxNome)) {}

Layer* GestLayers::nuovoLayer(const std::string& nome, Colore colore, int coloreDxf, std::uint8_t stile,
                              int spessore) {
    auto* l = new Layer(this, nome, colore, coloreDxf, stile, spessore);
    aggiungi(l);
    return l;
}

Layer* GestLayers::cerca(const std::string& nome) const {
    for (ElemBase* e = primo; e; e = e->successivo) {
        auto* l = static_cast<Layer*>(e);
        if (::strcasecmp(l->nome.c_str(), nome.c_str()) == 0) return l;
    }
    return nullptr;
}

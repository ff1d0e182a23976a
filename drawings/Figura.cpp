#include "drawings/Figura.h"

#include <exception>

#include "drawings/Layer.h"
#include "foundations/Messaggi.h"

GestFigure::GestFigure(ServiziProgramma* proprietario, GestLayers* layers)
    : GestElemBase(proprietario, layers->dispositivo), layers(layers) {}

void GestFigure::setLayerCorrente(const std::string& nome) {
    layerCorrente = layers->cerca(nome);
    if (!layerCorrente) errore(kChiaveLayerInesistente, nome.c_str());
}

void GestFigure::disegnaTutte(const DatiCad* impostazioni, bool anteprima) {
    for (ElemBase* e = primo; e; e = e->successivo) {
        try {
            static_cast<Figura*>(e)->disegna(impostazioni, anteprima);
        } catch (const std::exception& ex) {
            erroreTesto(ex.what());
        }
    }
}

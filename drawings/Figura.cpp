/*
 * Builds a figure list over a layer list, selects its current layer by name, and draws every
 * figure through disegnaOgniFigura, so that each figure that fails is counted and all failures are
 * reported together in one message while the rest are still drawn.
 */
#include "drawings/Figura.h"


#include "drawings/Layer.h"
#include "foundations/Messaggi.h"
#include "foundations/TabellaStringhe.h"

namespace {
constexpr int kChiaveFigureNonDisegnate = 31988;
constexpr int kChiaveMemoriaInsufficiente = 31989;
constexpr int kChiaveErroreInternoFigura = 31990;
}  // namespace

GestFigure::GestFigure(ServiziProgramma* proprietario, GestLayers* layers)
    : GestElemBase(proprietario, layers->dispositivo), layers(layers) {}

void GestFigure::setLayerCorrente(const std::string& nome) {
    layerCorrente = layers->cerca(nome);
    if (!layerCorrente) errore(kChiaveLayerInesistente, nome.c_str());
}

void segnalaFigureNonDisegnate(int quante, bool memoria) {
    // A count of zero or less means every figure was drawn, so nothing is shown.
    if (quante <= 0) return;
    errore(kChiaveFigureNonDisegnate, quante,
           caricaStringa(memoria ? kChiaveMemoriaInsufficiente : kChiaveErroreInternoFigura).c_str());
}

void GestFigure::disegnaTutte(const DatiCad* impostazioni, bool anteprima) {
    disegnaOgniFigura<Figura>(primo, [&](Figura& f) { f.disegna(impostazioni, anteprima); });
}

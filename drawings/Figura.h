#pragma once

#include <exception>
#include <new>
#include <string>

#include "foundations/ElemBase.h"
#include "foundations/GestElemBase.h"

class DatiCad;
class FDCDxf_dxflib;
class GestLayers;
class Layer;
class SuperficieStampa;

// A figure drawn on the main window's drawing device, on a layer.
class Figura : public ElemBase {
  public:
    Figura(GestElemBase* gestore, Layer* layer) : ElemBase(gestore), layer(layer) {}

    // Draws on the list's device; anteprima: the page preview.
    virtual void disegna(const DatiCad* impostazioni, bool anteprima) = 0;
    // Writes to the DXF writer, moved by (dx, dy).
    virtual void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) = 0;
    // Prints on a page (coordinates multiplied by fattoreStampa).
    virtual void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) = 0;

    Layer* layer;  // not owned
};

// Says once, in words, that `quante` figures of a drawing could not be drawn
// (memoria: for want of memory, else an internal fault): the drawing shown is
// incomplete. Never an exception's own text.
void segnalaFigureNonDisegnate(int quante, bool memoria);

// Draws every figure of a list from primo (disegna on each, as a Fig); the
// ones that throw are reported together, and the others still drawn.
template <class Fig, class F>
void disegnaOgniFigura(ElemBase* primo, F&& disegna) {
    int fallite = 0;
    bool memoria = false;
    for (ElemBase* e = primo; e != nullptr; e = e->successivo) {
        try {
            disegna(static_cast<Fig&>(*e));
        } catch (const std::bad_alloc&) {
            ++fallite;
            memoria = true;
        } catch (const std::exception&) {
            ++fallite;
        }
    }
    segnalaFigureNonDisegnate(fallite, memoria);
}

// Base of the figure lists: the layers the figures take and the current one.
// The drawing device is the layer list's.
class GestFigure : public GestElemBase {
  public:
    static constexpr int kChiaveLayerInesistente = 10324;

    GestFigure(ServiziProgramma* proprietario, GestLayers* layers);

    // The layer of that name becomes current; an unknown name shows key
    // kChiaveLayerInesistente and leaves no current layer.
    void setLayerCorrente(const std::string& nome);
    // Every figure in list order; the figures that fail are reported in one
    // message (segnalaFigureNonDisegnate) and the others still drawn.
    void disegnaTutte(const DatiCad* impostazioni, bool anteprima);

    GestLayers* layers;
    Layer* layerCorrente = nullptr;
};

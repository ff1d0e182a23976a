#pragma once

#include <string>

#include "drawings/DispositivoFigure.h"
#include "drawings/LayerOGL.h"
#include "foundations/ElemBase.h"
#include "foundations/GestElemBase.h"

class DatiCad;
class FDCDxf_dxflib;

// Printed coordinates are multiplied by this factor (the print job sets it before each page).
extern int fattoreStampa;

// A figure of the drawings shown in the OpenGL windows: it draws itself on
// the list's device, writes itself to the DXF writer and prints itself.
// A figure without a layer (inserted while no layer was current) puts
// nothing out.
class FiguraOGL : public ElemBase {
  public:
    static constexpr Colore kBianco = 0xFFFFFF;
    static constexpr Colore kNero = 0x000000;
    static constexpr int kNessunColore = -1;

    // A null layer is reported (key 10324 with an empty name); the figure is still made.
    FiguraOGL(GestElemBase* gestore, LayerOGL* layer);

    virtual void disegna(bool anteprima, const DatiCad* impostazioni) = 0;
    virtual void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) = 0;
    virtual void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) = 0;

    // The screen colour: the override, else the layer's, black in the page
    // preview when the layer is white or colour printing is off.
    Colore coloreSchermo(bool anteprima, const DatiCad* impostazioni) const;
    // The paper colour: the layer's, black when white or colour printing is off.
    Colore coloreCarta(const DatiCad* impostazioni) const;
    // The list's device; null while no window shows the drawing.
    DispositivoFigureOGL* dispositivo() const;

    LayerOGL* layer;  // not owned
    int colore = kNessunColore;
};

class LineaOGL : public FiguraOGL {
  public:
    LineaOGL(GestElemBase* g, LayerOGL* l, float x1, float y1, float x2, float y2)
        : FiguraOGL(g, l), x1(x1), y1(y1), x2(x2), y2(y2) {}
    void disegna(bool anteprima, const DatiCad* impostazioni) override;
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) override;
    void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) override;
    float x1, y1, x2, y2;
};

class CerchioOGL : public FiguraOGL {
  public:
    CerchioOGL(GestElemBase* g, LayerOGL* l, float xc, float yc, float raggio)
        : FiguraOGL(g, l), xc(xc), yc(yc), raggio(raggio) {}
    void disegna(bool anteprima, const DatiCad* impostazioni) override;
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) override;
    void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) override;
    float xc, yc, raggio;
};

// Counter-clockwise from angoloIniziale to angoloFinale (degrees).
class ArcoOGL : public FiguraOGL {
  public:
    ArcoOGL(GestElemBase* g, LayerOGL* l, float xc, float yc, float inizio, float fine, float raggio)
        : FiguraOGL(g, l), xc(xc), yc(yc), angoloIniziale(inizio), angoloFinale(fine), raggio(raggio) {}
    void disegna(bool anteprima, const DatiCad* impostazioni) override;
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) override;
    void stampa(SuperficieStampa& dc, const DatiCad* impostazioni) override;
    float xc, yc, angoloIniziale, angoloFinale, raggio;
};

// Base of the figure lists: the layer list they share, the current layer,
// and the settings handed to every figure. The context word (the device)
// is copied from the layer list at construction.
class GestFigureOGL : public GestElemBase {
  public:
    static constexpr int kChiaveLayerInesistente = 10324;

    GestFigureOGL(ServiziProgramma* proprietario, GestLayersOGL* layers, const DatiCad* datiCad);

    // The first layer of that name (letter case aside) becomes current; none:
    // key 10324 with the name and no current layer.
    void setLayerCorrente(const std::string& nome);
    // Every figure in list order; one that throws is reported and the others still drawn.
    void disegnaTutte(bool anteprima);
    void scriviDxf(FDCDxf_dxflib* writer, float dx, float dy);
    void stampaTutte(SuperficieStampa& dc);

    const DatiCad* datiCad;
    GestLayersOGL* layers;
    LayerOGL* layerCorrente = nullptr;

  protected:
    // Appends and returns the figure.
    template <class F>
    F* aggiungiFigura(F* f) {
        aggiungi(f);
        return f;
    }
    // A given, non-empty name selects the current layer first.
    void layerDaNome(const char* nome);
};

class GestLineeOGL : public GestFigureOGL {
  public:
    using GestFigureOGL::GestFigureOGL;
    LineaOGL* inserisci_(float x1, float y1, float x2, float y2, const char* layer = nullptr);
    void spostaA(float x, float y);
    // A line from the pen point by (dx, dy); the pen point moves to its end.
    LineaOGL* lineaRelativa(float dx, float dy);
    double xPenna = 0.0;
    double yPenna = 0.0;
};

class GestCerchiOGL : public GestFigureOGL {
  public:
    using GestFigureOGL::GestFigureOGL;
    CerchioOGL* inserisci_(float xc, float yc, float raggio, const char* layer = nullptr);
};

class GestArchiOGL : public GestFigureOGL {
  public:
    using GestFigureOGL::GestFigureOGL;
    // The arc of that radius through the two points, counter-clockwise from
    // the second to the first (centre on the right of P1->P2), on the current
    // layer; null, and nothing added, for equal points or radius 0.
    ArcoOGL* inserisci_(float x1, float y1, float x2, float y2, float raggio);
};

class GestQuoteOGL;

// The box of the figures of the lists (any may be null); the number of points taken.
int estensioneFigure(const GestQuoteOGL* q1, const GestQuoteOGL* q2, const GestQuoteOGL* q3,
                     const GestLineeOGL* l1, const GestLineeOGL* l2, const GestCerchiOGL* c, double& xMin,
                     double& yMin, double& xMax, double& yMax);

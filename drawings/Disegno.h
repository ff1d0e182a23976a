#pragma once

#include <cstdint>

#include "drawings/DispositivoFigure.h"
#include "drawings/FiguraOGL.h"
#include "drawings/QuotaOGL.h"

class ServiziProgramma;
class DatiCad;
class MisuraTesto;

// The job's construction drawing as data: one layer list and the lists of
// lines, dimensions and texts, circles and arcs, plus the lines and texts of
// the page frame, drawn only in page preview and never printed, written,
// turned or moved. All seven lists share the one layer list.
class Disegno {
  public:
    // The device is the OpenGL window's (null until one shows the drawing);
    // the canvas measures texts for the DXF writer.
    Disegno(ServiziProgramma* proprietario, DispositivoFigureOGL* fdcogl, const MisuraTesto* canvas,
            const DatiCad* datiCad);
    ~Disegno();
    Disegno(const Disegno&) = delete;
    Disegno& operator=(const Disegno&) = delete;

    // Empties the layers and every figure list; the lists stay.
    void cancella();
    // A new layer; a display colour equal to the drawings' background
    // becomes black (white on a black background).
    LayerOGL* nuovoLayer(const char* nome, Colore colore, int coloreDxf, std::uint8_t tipoLinea, int spessore);
    void impostaAltezzaTesto(float h);
    // The device on which the layers and every list draw (null: none).
    void impostaDispositivo(DispositivoFigureOGL* d);

    GestLineeOGL* listaLinee() { return linee; }
    GestQuoteOGL* listaQuote() { return quote; }
    GestCerchiOGL* listaCerchi() { return cerchi; }
    GestArchiOGL* listaArchi() { return archi; }

    // In preview the page frame first, then the drawing.
    void disegna(bool anteprima);
    void stampa(SuperficieStampa& dc);
    // Writes the drawing (never the page frame) as a DXF file; false when the
    // file could not be written (the writer has said so). fileDiLavoro: the
    // drawing of the work folder, written again at every run (FDCDxf_dxflib).
    bool esportaDxf(const char* nomeFile, float versione, bool fileDiLavoro = false);
    // The box of every figure, page frame included: circles by their centre,
    // arcs by their full circle. Unchanged (1e6, 1e6, -1e6, -1e6) when empty.
    void estensione(double* xmin, double* ymin, double* xmax, double* ymax) const;
    // Every point of the drawing in axes with origin (x0, y0) turned by angolo
    // (radians): the drawing turns clockwise and (x0, y0) goes to the origin.
    void ruotaTrasla(double x0, double y0, double angolo);
    // Quarter turns clockwise, then the lower-left corner of the extents to
    // (originX, originY) when origineCoordinate is non-zero, else the drawing
    // centred on a page of that size with its lower-left corner at the origin.
    void adattaPagina(int origineCoordinate, int originX, int originY, int quarterTurns, int pageWidth,
                      int pageHeight);

    GestLayersOGL* layers;
    GestLineeOGL* linee;
    GestQuoteOGL* quote;
    GestCerchiOGL* cerchi;
    GestArchiOGL* archi;
    GestQuoteOGL* testiBordo;
    GestLineeOGL* lineeBordo;
    ServiziProgramma* proprietario;
    DispositivoFigureOGL* fdcogl;
    const DatiCad* datiCad;
    const MisuraTesto* canvas;
};

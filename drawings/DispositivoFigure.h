#pragma once

#include <string>

#include "foundations/Punti.h"
#include "foundations/UtilFile.h"

// The one drawing interface through which the figures of the OpenGL family
// reach the screen: the GUI binds it to a window's OpenGL device, tests
// replace it by a recording one. Coordinates are drawing units in the plane
// of the figures; angles of arcs are radians.
class DispositivoFigureOGL {
  public:
    virtual ~DispositivoFigureOGL() = default;

    virtual void impostaColorePenna(Colore c) = 0;
    // Line type of the layer (0 continuous, 1 dashed, 2 dotted, 3 dash-dot) and width in pixels.
    virtual void impostaStileLinea(int tipo, int spessore) = 0;
    virtual void linea(double x1, double y1, double z1, double x2, double y2, double z2) = 0;
    virtual void cerchio(double x, double y, double z, double r) = 0;
    // Counter-clockwise from inizio to fine.
    virtual void arco(double cx, double cy, double inizio, double fine, double r) = 0;
    // The colour of texts, and of the lines drawn after it.
    virtual void usaColoreTesto(Colore c) = 0;
    // Width and height of a Windows-1252 text in the device's outline font,
    // in the font's own units (what a scale of 1 draws).
    virtual void misuraTesto3D(const std::string& testo, double& larghezza, double& altezza) = 0;
    // Writes a text whose lower left corner is (x, y), scaled by scala and
    // turned by angoloGradi about that corner.
    virtual void testo3D(double x, double y, double scala, double angoloGradi, const std::string& testo) = 0;
    // A filled quadrilateral in the pen colour (the paper of the page preview).
    virtual void quadrilatero(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& d) = 0;
};

// A printed page as the figures print on it: integer logical coordinates
// (the figures multiply theirs by fattoreStampa), one selected pen and one
// selected font at a time. The GUI draws on a QPainter; tests record.
class SuperficieStampa {
  public:
    virtual ~SuperficieStampa() = default;

    // Creates a pen (style 0 solid, 1 dash, 2 dot, 3 dash-dot; width in
    // logical units, 0 one device pixel) and selects it; ripristinaPenna
    // selects the previous one back and deletes the created one.
    virtual void selezionaPenna(int stile, int spessore, Colore c) = 0;
    virtual void ripristinaPenna() = 0;
    // The length in logical units of one unit of the line types' dash
    // patterns (schemaTipoLinea, drawings/TipiLinea.h), for the pens selected after it;
    // 0 leaves the device's own patterns.
    virtual void impostaScalaTratteggio(double logichePerUnita) { (void)logichePerUnita; }
    virtual void spostaA(int x, int y) = 0;
    // Line from the pen position to (x, y), that point left out.
    virtual void lineaA(int x, int y) = 0;
    virtual void impostaPixel(int x, int y, Colore c) = 0;
    // Ellipse in the rectangle, its inside filled with the current brush.
    virtual void ellisse(int left, int top, int right, int bottom) = 0;
    // Arc of the ellipse in the rectangle from the ray through (x1, y1) to the ray through (x2, y2).
    virtual void arco(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
    // Creates a font (face, cell height, escapement in tenths of a degree,
    // counter-clockwise as seen on the paper) and selects it; ripristinaFont
    // selects the previous one back.
    virtual void selezionaFont(const std::string& nome, int altezza, int inclinazione) = 0;
    virtual void ripristinaFont() = 0;
    // Metrics of the selected font: cell height and average character width.
    virtual int altezzaCella() const = 0;
    virtual int larghezzaMediaCarattere() const = 0;
    virtual void sfondoTrasparente() = 0;
    // Windows text-alignment flags (AllineaTesto).
    virtual void allineamentoTesto(int flags) = 0;
    virtual void testo(int x, int y, const std::string& testo) = 0;
};

/*
 * Lines, circles and arcs of the OpenGL drawings each put themselves out three ways: on the screen
 * device taken from their list's context word, to a DXF writer shifted by (dx, dy), and on a
 * printed page scaled by the global fattoreStampa. The list classes append figures on the current
 * layer, which a layer name given at insertion selects first. The line list keeps a pen point for
 * relative lines, and the arc list derives the centre and angles from two points and a radius.
 * estensioneFigure folds the points of several lists into one bounding box.
 */
#include "drawings/FiguraOGL.h"

#include <cmath>
#include <numbers>

#include "drawings/FDCDxf_dxflib.h"
#include "drawings/Figura.h"
#include "drawings/QuotaOGL.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Tela.h"
#include "model/DatiCad.h"

// perStampa multiplies by this and truncates toward zero, e.g. 12.37 with factor 10 gives 123.7,
// printed as 123.
int fattoreStampa = 10;

namespace {

// Degrees per radian: a degree angle divided by it is in radians, and a radian angle multiplied by
// it is in degrees.
constexpr double kGradi = 180.0 / std::numbers::pi;

int perStampa(double v) { return static_cast<int>(v * fattoreStampa); }

// A null settings pointer counts as colour printing.
bool stampaInBianconero(const DatiCad* impostazioni) {
    return impostazioni != nullptr && impostazioni->stampaColori == 0;
}

}  // namespace

// ---------------------------------------------------------------- FiguraOGL

FiguraOGL::FiguraOGL(GestElemBase* gestore, LayerOGL* layer) : ElemBase(gestore), layer(layer) {
    // The key is shown with an empty name; each subclass's output methods test layer and put out
    // nothing when it is null.
    if (layer == nullptr) errore(GestFigureOGL::kChiaveLayerInesistente, "");
}

Colore FiguraOGL::coloreSchermo(bool anteprima, const DatiCad* impostazioni) const {
    // An explicit colour override wins even in the page preview and on a white layer, with no
    // switch to black.
    if (colore != kNessunColore) return static_cast<Colore>(colore);
    const Colore c = layer != nullptr ? layer->colore : kNero;
    // Black replaces the layer colour only in the preview with settings present, so a white layer
    // stays visible on white paper and black-and-white printing is mimicked; without settings the
    // layer colour is kept.
    if (impostazioni != nullptr && anteprima && (c == kBianco || impostazioni->stampaColori == 0)) return kNero;
    return c;
}

Colore FiguraOGL::coloreCarta(const DatiCad* impostazioni) const {
    const Colore c = layer != nullptr ? layer->colore : kNero;
    if (c == kBianco || stampaInBianconero(impostazioni)) return kNero;
    return c;
}

DispositivoFigureOGL* FiguraOGL::dispositivo() const {
    // The list's context word is read as the OpenGL device; GestFigureOGL copies it from the layer
    // list when it is constructed, and it is null if that list was null.
    return gestore != nullptr ? static_cast<DispositivoFigureOGL*>(gestore->contesto) : nullptr;
}

namespace {

// Colour and line style of a figure on the screen; null when it cannot be drawn.
DispositivoFigureOGL* preparaSchermo(const FiguraOGL& f, bool anteprima, const DatiCad* impostazioni) {
    DispositivoFigureOGL* d = f.dispositivo();
    // Both tests come before any pen change, so a figure that cannot be drawn leaves the device's
    // colour and style as they were.
    if (d == nullptr || f.layer == nullptr) return nullptr;
    d->impostaColorePenna(f.coloreSchermo(anteprima, impostazioni));
    // The screen width is always 1; the layer's width is used only on paper.
    d->impostaStileLinea(f.layer->tipoLinea, 1);
    return d;
}

}  // namespace

// ----------------------------------------------------------------- LineaOGL

void LineaOGL::disegna(bool anteprima, const DatiCad* impostazioni) {
    if (DispositivoFigureOGL* d = preparaSchermo(*this, anteprima, impostazioni)) d->linea(x1, y1, 0, x2, y2, 0);
}

void LineaOGL::scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) {
    if (writer == nullptr || layer == nullptr) return;
    // The coordinates are widened to double before the offset is added, and the figure is written
    // on its layer's name.
    writer->linea2D(double(x1) + dx, double(y1) + dy, double(x2) + dx, double(y2) + dy, layer->nome.c_str());
}

void LineaOGL::stampa(SuperficieStampa& dc, const DatiCad* impostazioni) {
    if (layer == nullptr) return;
    dc.selezionaPenna(layer->tipoLinea, layer->spessore, coloreCarta(impostazioni));
    // With factor 10, a line from (1.25, 2) to (3, 4.5) prints from (12, 20) to (30, 45).
    dc.spostaA(perStampa(x1), perStampa(y1));
    dc.lineaA(perStampa(x2), perStampa(y2));
    dc.ripristinaPenna();
}

// --------------------------------------------------------------- CerchioOGL

void CerchioOGL::disegna(bool anteprima, const DatiCad* impostazioni) {
    if (DispositivoFigureOGL* d = preparaSchermo(*this, anteprima, impostazioni)) d->cerchio(xc, yc, 0, raggio);
}

void CerchioOGL::scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) {
    if (writer == nullptr || layer == nullptr) return;
    writer->cerchio2D(double(xc) + dx, double(yc) + dy, raggio, layer->nome.c_str());
}

void CerchioOGL::stampa(SuperficieStampa& dc, const DatiCad* impostazioni) {
    if (layer == nullptr) return;
    // Circles print one device pixel wide whatever the layer's width.
    dc.selezionaPenna(layer->tipoLinea, 0, coloreCarta(impostazioni));
    // Each corner is computed in double and truncated once, e.g. centre (2, 3), radius 1.5, factor
    // 10: x 20, y 30, r 15, so the ellipse box is (5, 15) to (35, 45).
    const int k = fattoreStampa;
    const double x = double(xc) * k;
    const double y = double(yc) * k;
    const double r = double(raggio) * k;
    dc.ellisse(int(x - r), int(y - r), int(x + r), int(y + r));
    dc.ripristinaPenna();
}

// ------------------------------------------------------------------ ArcoOGL

void ArcoOGL::disegna(bool anteprima, const DatiCad* impostazioni) {
    if (DispositivoFigureOGL* d = preparaSchermo(*this, anteprima, impostazioni))
        d->arco(xc, yc, angoloIniziale / kGradi, angoloFinale / kGradi, raggio);
}

void ArcoOGL::scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) {
    if (writer == nullptr || layer == nullptr) return;
    // DXF receives the angles in degrees as stored, and the radius without the offset.
    writer->arco(double(xc) + dx, double(yc) + dy, angoloIniziale, angoloFinale, raggio, layer->nome.c_str());
}

void ArcoOGL::stampa(SuperficieStampa& dc, const DatiCad* impostazioni) {
    if (layer == nullptr) return;
    dc.selezionaPenna(layer->tipoLinea, layer->spessore, coloreCarta(impostazioni));
    const int k = fattoreStampa;
    const double x = double(xc) * k;
    const double y = double(yc) * k;
    const double r = double(raggio) * k;
    // The page call takes the scaled box and the two end points on the circle, each scaled and
    // truncated separately, e.g. centre (0, 0), radius 1, angles 0 and 90, factor 10: box (-10,
    // -10, 10, 10), start (10, 0), end (0, 10).
    const double a1 = angoloIniziale / kGradi;
    const double a2 = angoloFinale / kGradi;
    dc.arco(int(x - r), int(y - r), int(x + r), int(y + r), perStampa(xc + raggio * std::cos(a1)),
            perStampa(yc + raggio * std::sin(a1)), perStampa(xc + raggio * std::cos(a2)),
            perStampa(yc + raggio * std::sin(a2)));
    dc.ripristinaPenna();
}

// ------------------------------------------------------------ GestFigureOGL

GestFigureOGL::GestFigureOGL(ServiziProgramma* proprietario, GestLayersOGL* layers, const DatiCad* datiCad)
    : GestElemBase(proprietario, layers != nullptr ? layers->contesto : static_cast<void*>(nullptr)),
      datiCad(datiCad),
      layers(layers) {}

void GestFigureOGL::setLayerCorrente(const std::string& nome) {
    // A null layer list is treated as no match: the key is shown and no layer is current.
    layerCorrente = layers != nullptr ? layers->cerca(nome) : nullptr;
    if (layerCorrente == nullptr) errore(kChiaveLayerInesistente, nome.c_str());
}

void GestFigureOGL::layerDaNome(const char* nome) {
    // A null or empty name keeps the current layer, so figures inserted without a name go on the
    // last layer selected.
    if (nome != nullptr && nome[0] != '\0') setLayerCorrente(nome);
}

void GestFigureOGL::disegnaTutte(bool anteprima) {
    // The list's settings go to every figure.
    disegnaOgniFigura<FiguraOGL>(primo, [&](FiguraOGL& f) { f.disegna(anteprima, datiCad); });
}

void GestFigureOGL::scriviDxf(FDCDxf_dxflib* writer, float dx, float dy) {
    // DXF writing and printing walk the list in order with no per-figure catch, unlike
    // disegnaTutte.
    for (ElemBase* e = primo; e != nullptr; e = e->successivo) static_cast<FiguraOGL*>(e)->scriviDxf(writer, dx, dy);
}

void GestFigureOGL::stampaTutte(SuperficieStampa& dc) {
    for (ElemBase* e = primo; e != nullptr; e = e->successivo) static_cast<FiguraOGL*>(e)->stampa(dc, datiCad);
}

// ------------------------------------------------------------------- lists

LineaOGL* GestLineeOGL::inserisci_(float x1, float y1, float x2, float y2, const char* layer) {
    // The pen moves to the line's end first, so a following lineaRelativa starts at (x2, y2).
    xPenna = x2;
    yPenna = y2;
    layerDaNome(layer);
    // After an unknown name layerCorrente is null, and the line is then built with a null layer.
    return aggiungiFigura(new LineaOGL(this, layerCorrente, x1, y1, x2, y2));
}

void GestLineeOGL::spostaA(float x, float y) {
    // Only the pen moves; no figure is added.
    xPenna = x;
    yPenna = y;
}

LineaOGL* GestLineeOGL::lineaRelativa(float dx, float dy) {
    // E.g. with the pen at (1, 1), lineaRelativa(2, -1) adds the line from (1, 1) to (3, 0) and
    // leaves the pen at (3, 0).
    auto* l = aggiungiFigura(new LineaOGL(this, layerCorrente, float(xPenna), float(yPenna), float(xPenna + dx),
                                          float(yPenna + dy)));
    xPenna += dx;
    yPenna += dy;
    return l;
}

CerchioOGL* GestCerchiOGL::inserisci_(float xc, float yc, float raggio, const char* layer) {
    // As with lines, a given name selects the layer before the circle takes layerCorrente.
    layerDaNome(layer);
    return aggiungiFigura(new CerchioOGL(this, layerCorrente, xc, yc, raggio));
}

ArcoOGL* GestArchiOGL::inserisci_(float x1, float y1, float x2, float y2, float raggio) {
    const double r = raggio;
    // Radius 0 would divide by zero below, so it is reported and nothing is added.
    if (r == 0.0) {
        segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ 1");
        return nullptr;
    }
    const double ax = x1, ay = y1, bx = x2, by = y2;
    // t is the half chord over the radius, the sine of half the central angle; when the points are
    // more than a diameter apart, t is held at 1 and the centre lands at distance r from P1,
    // straight towards P2.
    double t = distanza2D(ax, ay, bx, by) / (2.0 * r);
    t = std::fmax(-1.0, std::fmin(1.0, t));
    // beta is the angle at P1 between the chord and the line to the centre: 90 degrees minus half
    // the central angle.
    const double beta = std::numbers::pi / 2.0 - std::asin(t);
    // Equal points give the chord no direction; null is returned with no message.
    if (bx - ax == 0.0 && by - ay == 0.0) return nullptr;
    // Turning the chord direction clockwise by beta puts the centre on the right of P1->P2.
    const double phi = std::atan2(by - ay, bx - ax) - beta;
    const double mx = ax + r * std::cos(phi);
    const double my = ay + r * std::sin(phi);
    // A point lying on the centre has no direction from it, so no angle could be taken.
    if (ax - mx == 0.0 && ay - my == 0.0) {
        segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ 2");
        return nullptr;
    }
    if (bx - mx == 0.0 && by - my == 0.0) {
        segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ 3");
        return nullptr;
    }
    // The end angle is taken at P1 and the start at P2, so the counter-clockwise arc runs from P2
    // to P1, e.g. P1 (0, 0), P2 (2, 0), r 1.4142: t 0.7071, beta 45, phi -45, centre (1, -1), end
    // 135 and start 45 degrees.
    const double fine = std::atan2(ay - my, ax - mx) * kGradi;
    const double inizio = std::atan2(by - my, bx - mx) * kGradi;
    return aggiungiFigura(new ArcoOGL(this, layerCorrente, float(mx), float(my), float(inizio), float(fine), raggio));
}

// ----------------------------------------------------------------- extents

namespace {

void allarga(double x, double y, double& xMin, double& yMin, double& xMax, double& yMax) {
    xMin = std::fmin(xMin, x);
    yMin = std::fmin(yMin, y);
    xMax = std::fmax(xMax, x);
    yMax = std::fmax(yMax, y);
}

// A free text reaches from its anchor along its direction by its characters'
// width, to the side its horizontal alignment says (a text aligned right
// lies wholly before its anchor), and across it by its height as its
// vertical alignment says: the box takes the text's four corners, so a view
// fitted to it shows the whole text. The width is the stroke font's, which
// no system font's characters exceed.
void allargaTesto(const QuotaOGL& f, double& xMin, double& yMin, double& xMax, double& yMax) {
    // E.g. 4 characters of width 2.5, height 3, right and top aligned, angle 0, anchor (100, 50):
    // u runs from -10 to 0, v from -3 to 0, and the box grows to (90, 47)-(100, 50).
    const double lung = double(f.testo.size()) * f.larghezzaCarattere;
    const double h = f.altezzaCarattere;
    const int orizzontale = f.allineamentoOrizzontale;
    const int verticale = f.allineamentoVerticale;
    const double u0 = orizzontale == AllineaTesto::Destra ? -lung : orizzontale == AllineaTesto::Centro ? -lung / 2.0 : 0.0;
    const double v0 = verticale == AllineaTesto::Alto ? -h : verticale == AllineaTesto::Centro ? -h / 2.0 : 0.0;
    // angolo is taken in radians.
    const double c = std::cos(f.angolo), s = std::sin(f.angolo);
    for (const double u : {u0, u0 + lung})
        for (const double v : {v0, v0 + h}) allarga(f.x1 + u * c - v * s, f.y1 + u * s + v * c, xMin, yMin, xMax, yMax);
}

}  // namespace

int estensioneFigure(const GestQuoteOGL* q1, const GestQuoteOGL* q2, const GestQuoteOGL* q3,
                     const GestLineeOGL* l1, const GestLineeOGL* l2, const GestCerchiOGL* c, double& xMin,
                     double& yMin, double& xMax, double& yMax) {
    // The box starts inverted so the first point sets it; with no points it stays inverted and 0
    // is returned.
    xMin = yMin = 1e16;
    xMax = yMax = -1e16;
    int conta = 0;
    for (const GestLineeOGL* l : {l1, l2}) {
        if (l == nullptr) continue;
        for (const ElemBase* e = l->primo; e != nullptr; e = e->successivo) {
            const auto* f = static_cast<const LineaOGL*>(e);
            allarga(f->x1, f->y1, xMin, yMin, xMax, yMax);
            allarga(f->x2, f->y2, xMin, yMin, xMax, yMax);
            conta += 2;
        }
    }
    for (const GestQuoteOGL* q : {q1, q2, q3}) {
        if (q == nullptr) continue;
        for (const ElemBase* e = q->primo; e != nullptr; e = e->successivo) {
            const auto* f = static_cast<const QuotaOGL*>(e);
            // A dimension counts two points even when its text corners also widen the box.
            conta += 2;
            allarga(f->x1, f->y1, xMin, yMin, xMax, yMax);
            allarga(f->x2, f->y2, xMin, yMin, xMax, yMax);
            // Only tipo 0 adds its text corners; other types give just their two points.
            if (f->tipo == 0) allargaTesto(*f, xMin, yMin, xMax, yMax);
        }
    }
    if (c != nullptr) {
        for (const ElemBase* e = c->primo; e != nullptr; e = e->successivo) {
            const auto* f = static_cast<const CerchioOGL*>(e);
            // Only the centre is taken, not the radius, and it counts as one point.
            allarga(f->xc, f->yc, xMin, yMin, xMax, yMax);
            conta += 1;
        }
    }
    return conta;
}

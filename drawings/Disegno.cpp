/*
 * Owns one layer list and six figure lists that all share it, and points every list at the same
 * drawing device. Drawing, printing and DXF export each walk the figure lists in turn. Among
 * these, the page-frame lists take part only in preview drawing and in the extents. ruotaTrasla
 * rewrites coordinates in place. adattaPagina chains a quarter-turn, a measurement of the extents
 * and a shift to place the drawing on a page.
 */
#include "drawings/Disegno.h"

#include <cmath>
#include <numbers>

#include "drawings/FDCDxf_dxflib.h"
#include "foundations/ColoriSchermo.h"
#include "model/DatiCad.h"

// Members start in declaration order and layers is declared first, so every figure list gets an
// existing layer list. fdcogl starts null so that impostaDispositivo sets it together with every
// list's context.
Disegno::Disegno(ServiziProgramma* proprietario, DispositivoFigureOGL* fdcogl, const MisuraTesto* canvas,
                 const DatiCad* datiCad)
    : layers(new GestLayersOGL(proprietario, nullptr)),
      linee(new GestLineeOGL(proprietario, layers, datiCad)),
      quote(new GestQuoteOGL(proprietario, layers, datiCad)),
      cerchi(new GestCerchiOGL(proprietario, layers, datiCad)),
      archi(new GestArchiOGL(proprietario, layers, datiCad)),
      testiBordo(nullptr),
      lineeBordo(new GestLineeOGL(proprietario, layers, datiCad)),
      proprietario(proprietario),
      fdcogl(nullptr),
      datiCad(datiCad),
      canvas(canvas) {
    testiBordo = new GestQuoteOGL(proprietario, layers, datiCad);
    // Going through impostaDispositivo gives all seven lists the device, not just the member.
    impostaDispositivo(fdcogl);
}

// The drawing owns all seven lists, which is why copying is deleted.
Disegno::~Disegno() {
    delete linee;
    delete quote;
    delete cerchi;
    delete archi;
    delete layers;
    delete lineeBordo;
    delete testiBordo;
}

void Disegno::cancella() {
    // The layer list is emptied too, so the figure lists' current-layer pointers must be cleared
    // afterwards.
    for (GestElemBase* l : {static_cast<GestElemBase*>(layers), static_cast<GestElemBase*>(linee),
                            static_cast<GestElemBase*>(quote), static_cast<GestElemBase*>(cerchi),
                            static_cast<GestElemBase*>(archi), static_cast<GestElemBase*>(lineeBordo),
                            static_cast<GestElemBase*>(testiBordo)})
        l->svuota();
    // The lists no longer point at layers that are gone.
    for (GestFigureOGL* l : {static_cast<GestFigureOGL*>(linee), static_cast<GestFigureOGL*>(quote),
                             static_cast<GestFigureOGL*>(cerchi), static_cast<GestFigureOGL*>(archi),
                             static_cast<GestFigureOGL*>(lineeBordo), static_cast<GestFigureOGL*>(testiBordo)})
        l->layerCorrente = nullptr;
}

LayerOGL* Disegno::nuovoLayer(const char* nome, Colore colore, int coloreDxf, std::uint8_t tipoLinea, int spessore) {
    // With a black background, a black layer colour becomes white; with any other background, a
    // colour equal to it becomes black.
    if (colore == coloreSfondoCad) colore = coloreSfondoCad == FiguraOGL::kNero ? FiguraOGL::kBianco : FiguraOGL::kNero;
    return layers->nuovoLayer(nome != nullptr ? nome : "", colore, coloreDxf, tipoLinea, spessore, 0);
}

void Disegno::impostaAltezzaTesto(float h) {
    quote->impostaAltezzaTesto(h);
    testiBordo->impostaAltezzaTesto(h);
}

void Disegno::impostaDispositivo(DispositivoFigureOGL* d) {
    fdcogl = d;
    for (GestElemBase* l : {static_cast<GestElemBase*>(layers), static_cast<GestElemBase*>(linee),
                            static_cast<GestElemBase*>(quote), static_cast<GestElemBase*>(cerchi),
                            static_cast<GestElemBase*>(archi), static_cast<GestElemBase*>(lineeBordo),
                            static_cast<GestElemBase*>(testiBordo)})
        l->contesto = d;
}

// The page frame goes first so that the drawing is painted over it.
void Disegno::disegna(bool anteprima) {
    if (anteprima) {
        lineeBordo->disegnaTutte(anteprima);
        testiBordo->disegnaTutte(anteprima);
    }
    linee->disegnaTutte(anteprima);
    quote->disegnaTutte(anteprima);
    cerchi->disegnaTutte(anteprima);
    archi->disegnaTutte(anteprima);
}

void Disegno::stampa(SuperficieStampa& dc) {
    linee->stampaTutte(dc);
    quote->stampaTutte(dc);
    cerchi->stampaTutte(dc);
    archi->stampaTutte(dc);
}

bool Disegno::esportaDxf(const char* nomeFile, float versione, bool fileDiLavoro) {
    // Without CAD data, both dimension settings default to 1.
    const int posizione = datiCad != nullptr ? datiCad->posizioneTestoQuote : 1;
    const int estremi = datiCad != nullptr ? datiCad->estremiQuote : 1;
    FDCDxf_dxflib writer(nomeFile, versione, posizione, estremi, layers, canvas, 0.0, 0.0, fileDiLavoro);
    writer.unita = FDCDxf_dxflib::kCentimetri;  // the section is drawn in centimetres
    if (writer.aperto()) {
        linee->scriviDxf(&writer, 0.0f, 0.0f);
        quote->scriviDxf(&writer, 0.0f, 0.0f);
        cerchi->scriviDxf(&writer, 0.0f, 0.0f);
        archi->scriviDxf(&writer, 0.0f, 0.0f);
    }
    // chiudi is called even when the file did not open, and its result is what the caller gets.
    return writer.chiudi();
}

namespace {

// Grows the box so that it holds (x, y).
void allarga(double x, double y, double* xmin, double* ymin, double* xmax, double* ymax) {
    *xmin = std::fmin(*xmin, x);
    *ymin = std::fmin(*ymin, y);
    *xmax = std::fmax(*xmax, x);
    *ymax = std::fmax(*ymax, y);
}

// Walks the list from primo through successivo, so the caller must name the type the list really
// holds.
template <class F, class G>
void perOgni(const GestElemBase* l, G g) {
    for (const ElemBase* e = l->primo; e != nullptr; e = e->successivo) g(*static_cast<const F*>(e));
}

template <class F, class G>
void perOgniMod(GestElemBase* l, G g) {
    for (ElemBase* e = l->primo; e != nullptr; e = e->successivo) g(*static_cast<F*>(e));
}

}  // namespace

// The box starts inverted, so the first point sets both corners.
void Disegno::estensione(double* xmin, double* ymin, double* xmax, double* ymax) const {
    *xmin = *ymin = 1e6;
    *xmax = *ymax = -1e6;
    auto linea = [&](const LineaOGL& f) {
        allarga(f.x1, f.y1, xmin, ymin, xmax, ymax);
        allarga(f.x2, f.y2, xmin, ymin, xmax, ymax);
    };
    auto quota = [&](const QuotaOGL& f) {
        allarga(f.x1, f.y1, xmin, ymin, xmax, ymax);
        allarga(f.x2, f.y2, xmin, ymin, xmax, ymax);
    };
    perOgni<LineaOGL>(linee, linea);
    perOgni<QuotaOGL>(quote, quota);
    perOgni<QuotaOGL>(testiBordo, quota);
    perOgni<LineaOGL>(lineeBordo, linea);
    // The radius is ignored, so a circle only reaches the box at its centre.
    perOgni<CerchioOGL>(cerchi, [&](const CerchioOGL& f) { allarga(f.xc, f.yc, xmin, ymin, xmax, ymax); });
    // Centre (10, 5) with radius 2 adds the square (8, 3) to (12, 7).
    perOgni<ArcoOGL>(archi, [&](const ArcoOGL& f) {
        allarga(double(f.xc) - f.raggio, double(f.yc) - f.raggio, xmin, ymin, xmax, ymax);
        allarga(double(f.xc) + f.raggio, double(f.yc) + f.raggio, xmin, ymin, xmax, ymax);
    });
}

// With angolo = pi/2 and origin (0, 0), the point (1, 0) gives dx = 1, dy = 0, c = 0, s = 1, so it
// becomes (0, -1): a clockwise turn.
void Disegno::ruotaTrasla(double x0, double y0, double angolo) {
    const double c = std::cos(angolo);
    const double s = std::sin(angolo);
    auto gira = [&](float& x, float& y) {
        const double dx = x - x0;
        const double dy = y - y0;
        x = float(dx * c + dy * s);
        y = float(-dx * s + dy * c);
    };
    // Only the four drawing lists move; the page-frame lists keep their coordinates.
    perOgniMod<LineaOGL>(linee, [&](LineaOGL& f) {
        gira(f.x1, f.y1);
        gira(f.x2, f.y2);
    });
    perOgniMod<QuotaOGL>(quote, [&](QuotaOGL& f) {
        gira(f.x1, f.y1);
        gira(f.x2, f.y2);
    });
    perOgniMod<CerchioOGL>(cerchi, [&](CerchioOGL& f) { gira(f.xc, f.yc); });
    // Arc angles are kept in degrees, so the turn is converted before being subtracted: pi/2 takes
    // 90 off both ends.
    const double gradi = angolo * 180.0 / std::numbers::pi;
    perOgniMod<ArcoOGL>(archi, [&](ArcoOGL& f) {
        gira(f.xc, f.yc);
        f.angoloIniziale = float(f.angoloIniziale - gradi);
        f.angoloFinale = float(f.angoloFinale - gradi);
    });
}

void Disegno::adattaPagina(int origineCoordinate, int originX, int originY, int quarterTurns, int pageWidth,
                           int pageHeight) {
    // Each quarter turn is pi/2 clockwise about the origin.
    ruotaTrasla(0.0, 0.0, quarterTurns * 1.5707963267948966);
    double xmin, ymin, xmax, ymax;
    estensione(&xmin, &ymin, &xmax, &ymax);
    if (origineCoordinate != 0) {
        // A zero angle makes a pure shift of minus (x0, y0), which moves xmin to originX and ymin
        // to originY.
        ruotaTrasla(xmin - originX, ymin - originY, 0.0);
    } else {
        // Page width 1000 and extent width 600 give cx = 200, leaving 200 on each side; the int
        // cast truncates half units.
        const int cx = int((pageWidth - (xmax - xmin)) * 0.5);
        const int cy = int((pageHeight - (ymax - ymin)) * 0.5);
        ruotaTrasla(xmin - cx, ymin - cy, 0.0);
    }
}

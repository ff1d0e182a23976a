/*
 * Runs the view commands of the owner's drawing device. Most commands call leggiFinestra first,
 * which stores the view in the device history, takes the step as a tenth of the window's larger
 * side and copies the window. They then set a new world window, refresh the projection and ask the
 * owner to redraw. The int bound by inizializza tells the owner's next paint either to fit the
 * drawing (2) or to keep the window set here (3). Zoom window and pan get their points from
 * inputFinestra, which shows the shared prompt with a rubber rectangle or line and waits on device
 * input; inizializza must come first, since esegui does nothing while unbound.
 */
#include "frame/TVistaEsec.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundations/InputInterattivo.h"
#include "foundations/Messaggi.h"
#include "frame/ProgGenBase.h"

namespace {

// Redraw modes of the owner's next paint.
constexpr int kRidisegnoAdatta = 2;
constexpr int kRidisegnoMantieni = 3;

// Message keys of the prompt's title and text, zoom window first, then pan; inputFinestra picks
// the pair by its modo.
constexpr int kChiaveTitoloZoom = 11470;
constexpr int kChiaveMessaggioZoom = 11471;
constexpr int kChiaveTitoloPan = 11472;
constexpr int kChiaveMessaggioPan = 11473;

}  // namespace

// A null owner leaves dispositivo null, so the view stays unbound and neither the redraw mode nor
// the device is touched; when bound, the first paint is told to fit and the window is read once.
void TVistaEsec::inizializza(ProgGenBase* p, int* modo) {
    proprietario = p;
    modoRidisegno = modo;
    dispositivo = p ? p->fdc : nullptr;
    if (!collegata()) return;
    *modoRidisegno = kRidisegnoAdatta;
    leggiFinestra();
}

void TVistaEsec::leggiFinestra() {
    FDC& d = *dispositivo;
    d.memorizzaVista();
    const FinestraMondo& f = d.finestra;
    // The step is a tenth of the window's larger side, and fabs makes it the same whichever way
    // the bounds run: a window of x 0..200 and y 0..50 gives 0.1 × 200 = 20.
    passo = kFrazionePasso * std::max(std::fabs(f.xMin - f.xMax), std::fabs(f.yMax - f.yMin));
    finestra = f;
}

// The move and zoom commands: each side of the window as it is when the
// command starts, moved by its number of steps.
void TVistaEsec::applica(int passiXMax, int passiXMin, int passiYMax, int passiYMin) {
    // Reading the window first recomputes the step from the current size, so each zoom in takes a
    // smaller step: with x 0..200 and y 0..100 (step 20), zoomPiu gives x 20..180 and y 20..80,
    // and the next step is 16.
    leggiFinestra();
    *modoRidisegno = kRidisegnoMantieni;
    const double s = passo;
    FDC& d = *dispositivo;
    d.impostaFinestra(finestra.xMax + passiXMax * s, finestra.xMin + passiXMin * s, finestra.yMax + passiYMax * s,
                      finestra.yMin + passiYMin * s);
    d.aggiornaProiezione();
    proprietario->ridisegna();
}

void TVistaEsec::traslaSu() {
    applica(0, 0, 1, 1);
}

void TVistaEsec::traslaGiu() {
    applica(0, 0, -1, -1);
}

void TVistaEsec::traslaDestra() {
    applica(1, 1, 0, 0);
}

void TVistaEsec::traslaSinistra() {
    applica(-1, -1, 0, 0);
}

void TVistaEsec::zoomPiu() {
    applica(-1, 1, -1, 1);
}

void TVistaEsec::zoomMeno() {
    applica(1, -1, 1, -1);
}

void TVistaEsec::adatta() {
    leggiFinestra();
    *modoRidisegno = kRidisegnoAdatta;
    proprietario->ridisegna();
}

// The restored window is kept by the next paint: after a fit, a paint that
// fitted again would bring the fitted view straight back.
void TVistaEsec::vistaPrecedente() {
    // The history is walked back without leggiFinestra, which would push the current view and make
    // the next press come back to it.
    FDC& d = *dispositivo;
    d.ripristinaVista();
    d.aggiornaProiezione();
    const FinestraMondo f = d.finestra;
    d.impostaFinestra(f.xMax, f.xMin, f.yMax, f.yMin);
    *modoRidisegno = kRidisegnoMantieni;
    proprietario->ridisegna();
}

void TVistaEsec::zoomFinestra() {
    leggiFinestra();
    // The current bounds are the defaults: a rectangle without width or height gives them back,
    // and the window is set to itself.
    double a1 = finestra.xMax, a2 = finestra.xMin, b1 = finestra.yMax, b2 = finestra.yMin;
    // Ending the prompt leaves the window and the redraw mode as they were.
    if (inputFinestra(a1, a2, b1, b2, 0) != EsitoInput::Dato) return;
    FDC& d = *dispositivo;
    d.memorizzaVista();
    *modoRidisegno = kRidisegnoMantieni;
    d.impostaFinestra(a1, a2, b1, b2);
    d.aggiornaProiezione();
    proprietario->ridisegna();
}

// The drawing follows the pointer: the window moves against each displacement.
void TVistaEsec::panMouse() {
    leggiFinestra();
    for (;;) {
        // Zeros are the defaults of a pan: a displacement without extent gives dx = dy = 0, and
        // the window stays.
        double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
        if (inputFinestra(a1, a2, b1, b2, 1) != EsitoInput::Dato) return;
        // The window is read again on every pass, so each displacement applies to the window the
        // previous one left.
        leggiFinestra();
        *modoRidisegno = kRidisegnoMantieni;
        // From start (a2, b2) to end (a1, b1): dragging from x = 10 to x = 15 gives dx = 5, and x
        // 0..100 becomes -5..95, so the drawing moves right with the pointer.
        const double dx = a1 - a2;
        const double dy = b1 - b2;
        FDC& d = *dispositivo;
        d.impostaFinestra(finestra.xMax - dx, finestra.xMin - dx, finestra.yMax - dy, finestra.yMin - dy);
        d.aggiornaProiezione();
        proprietario->ridisegna();
    }
}

bool TVistaEsec::esegui(int tag) {
    // The range check relies on the ten tags being consecutive (871 to 880); every other tag
    // returns false before the binding is looked at.
    if (tag < TagVista::TraslaSu || tag > TagVista::VistaPrecedente) return false;
    if (!collegata()) return false;
    switch (tag) {
        case TagVista::TraslaSu:
            traslaSu();
            break;
        case TagVista::TraslaGiu:
            traslaGiu();
            break;
        case TagVista::TraslaDestra:
            traslaDestra();
            break;
        case TagVista::TraslaSinistra:
            traslaSinistra();
            break;
        case TagVista::PanMouse:
            panMouse();
            break;
        case TagVista::ZoomPiu:
            zoomPiu();
            break;
        case TagVista::ZoomMeno:
            zoomMeno();
            break;
        case TagVista::ZoomFinestra:
            zoomFinestra();
            break;
        case TagVista::Adatta:
            adatta();
            break;
        // Only VistaPrecedente (880) reaches the default, since the range check lets nothing else
        // through.
        default:
            vistaPrecedente();
            break;
    }
    return true;
}

int TVistaEsec::inputFinestra(double& a1, double& a2, double& b1, double& b2, int modo) {
    // A request made while another one is waiting returns Finito at once instead of taking over
    // the shared prompt.
    if (!collegata() || !dispositivo->piattaformaInput || richiestaInCorso) return EsitoInput::Finito;
    FDC& d = *dispositivo;
    // The values on entry, given back when the drawn shape has no extent.
    const double passati[4] = {a1, a2, b1, b2};
    const bool pan = modo == 1;
    richiestaInCorso = true;
    int esito = EsitoInput::Finito;
    {
        // The frame lives only for this block, so it ends before the flag is cleared and the
        // result returned.
        FDC::CorniceInput cornice(d);
        d.impostaSnap(false);
        PromptFinestra& prompt = d.piattaformaInput->promptFinestra();
        prompt.collega(proprietario, pan ? kContestoPan : kContestoZoom);
        prompt.mostra(testoMessaggio(pan ? kChiaveTitoloPan : kChiaveTitoloZoom),
                      testoMessaggio(pan ? kChiaveMessaggioPan : kChiaveMessaggioZoom));
        d.impostaModo(0);
        if (pan)
            d.elasticoLinea();
        else
            d.elasticoRettangolo();
        // Cleared so that an end left over from an earlier request does not stop this one before
        // it starts.
        prompt.fine = 0;
        for (;;) {
            // A cancel request from the device ends the prompt and is consumed, so it does not end
            // the next request too.
            if (d.richiestaAnnullo) {
                prompt.fine = 1;
                d.richiestaAnnullo = 0;
            }
            if (prompt.fine) break;
            if (d.rettangoloDato || d.lineaData) {
                const bool rettangolo = d.rettangoloDato != 0;
                // Both flags are cleared so the same shape is not taken again.
                d.rettangoloDato = 0;
                d.lineaData = 0;
                const PuntoPixel inizio = d.pixelAncora;
                const PuntoPixel fine = d.pixelCorrente;
                // The anchor gives (a2, b2) and the current pixel gives (a1, b1), in view
                // coordinates.
                d.pixelAVista(inizio.x, inizio.y, a2, b2);
                d.pixelAVista(fine.x, fine.y, a1, b1);
                bool senzaEstensione = inizio == fine;
                if (rettangolo) {
                    // A rectangle is sorted into max and min: drawn from (50, 10) to (20, 40), it
                    // gives a1 = 50, a2 = 20, b1 = 40, b2 = 10.
                    if (a1 < a2) std::swap(a1, a2);
                    if (b1 < b2) std::swap(b1, b2);
                    // A zoom window needs both sides; a pan may run along one axis.
                    senzaEstensione = inizio.x == fine.x || inizio.y == fine.y;
                }
                if (senzaEstensione) {
                    a1 = passati[0];
                    a2 = passati[1];
                    b1 = passati[2];
                    b2 = passati[3];
                }
                esito = EsitoInput::Dato;
                break;
            }
            // When the device stops giving input, the loop ends with Finito.
            if (!d.attendiInput(proprietario)) break;
        }
        // Cleared again, since the prompt is shared with the next request.
        prompt.fine = 0;
        prompt.nascondi();
    }
    richiestaInCorso = false;
    return esito;
}

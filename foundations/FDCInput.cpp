// The interactive input requests of FDC: a position and a node pick, each
// with its prompt, run in their own event loop until the user gives the
// input, ends the command or cancels.
#include <algorithm>
#include <cmath>

#include "foundations/FDC.h"
#include "foundations/InputInterattivo.h"
#include "foundations/PuntoPiuVicino.h"

namespace {

constexpr double kPuntoAzzerato = -1e9;

// A typed number that is not finite counts as text that is not a number.
double finitoOZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The loop of a request whose prompt has an ok and a cancel flag: a point
// given in the drawing, then the numbers typed (Enter or OK), then the end
// (Esc, the end button, a right release, or the program closing).
template <class Prompt, class SuPunto, class SuOk>
int cicloPrompt(FDC& d, ServiziProgramma* finestra, Prompt& prompt, int esitoFine, SuPunto suPunto, SuOk suOk) {
    d.puntoDato = 0;
    d.richiestaAnnullo = 0;
    int esito = esitoFine;
    for (;;) {
        if (d.richiestaAnnullo) {
            prompt.annulla = 1;
            d.richiestaAnnullo = 0;
        }
        if (d.puntoDato) {
            suPunto();
            esito = EsitoInput::Dato;
            break;
        }
        if (prompt.ok) {
            suOk();
            esito = EsitoInput::Dato;
            break;
        }
        if (prompt.annulla || !d.attendiInput(finestra)) break;
    }
    prompt.ok = 0;
    prompt.annulla = 0;
    prompt.nascondi();
    return esito;
}

}  // namespace

FDC::CorniceInput::CorniceInput(FDC& dispositivo)
    : d(dispositivo),
      annidata(dispositivo.inputAttivo != 0),
      modoElastico(dispositivo.modoElastico),
      ancoraFissa(dispositivo.ancoraFissa),
      puntoAncora(dispositivo.puntoAncora),
      pixelAncora(dispositivo.pixelAncora),
      snap(dispositivo.snap) {
    if (annidata) {
        // The outer request's band leaves the screen while this one runs.
        d.cancellaElastico();
        d.modoElastico = Elastico::Nessuno;
        d.pulsantePremuto = 0;
    } else {
        d.inputAttivo = 1;
        d.azzeraInput();
        if (d.piattaformaInput) d.piattaformaInput->cursoreInput(true);
    }
    d.ancoraFissa = 0;
    d.puntoDato = 0;
    d.richiestaAnnullo = 0;
}

FDC::CorniceInput::~CorniceInput() {
    d.cancellaElastico();
    d.pulsantePremuto = 0;
    d.puntoDato = 0;
    d.rettangoloDato = 0;
    d.lineaData = 0;
    d.richiestaAnnullo = 0;
    d.snap = snap;
    if (annidata) {
        d.modoElastico = modoElastico;
        d.ancoraFissa = ancoraFissa;
        d.puntoAncora = puntoAncora;
        d.pixelAncora = pixelAncora;
        // The view may have changed meanwhile; the next movement draws the band again.
        if (d.ancoraFissa) d.punto3DAPixel(puntoAncora.x, puntoAncora.y, puntoAncora.z, d.pixelAncora.x,
                                           d.pixelAncora.y);
        d.ultimoPunto = {kPuntoAzzerato, kPuntoAzzerato, kPuntoAzzerato};
        return;
    }
    d.modoElastico = Elastico::Nessuno;
    d.ancoraFissa = 0;
    d.inputAttivo = 0;
    if (d.piattaformaInput) d.piattaformaInput->cursoreInput(false);
}

bool FDC::attendiInput(ServiziProgramma* finestra) {
    return piattaformaInput && piattaformaInput->attendi(finestra);
}

void FDC::segnalaInput() {
    if (piattaformaInput) piattaformaInput->sveglia();
}

void FDC::dopoRidisegno() {
    if (!inputAttivo) return;
    elasticoVisibile = 0;
    if (ancoraFissa) punto3DAPixel(puntoAncora.x, puntoAncora.y, puntoAncora.z, pixelAncora.x, pixelAncora.y);
    ultimoPunto = {kPuntoAzzerato, kPuntoAzzerato, kPuntoAzzerato};
}

int FDC::inputPosizione2D(ServiziProgramma* finestra, const TestiPosizione2D& testi, int contestoAiuto, double& x,
                          double& y, int ancora, int modo) {
    if (!piattaformaInput) return EsitoInput::Finito;
    CorniceInput cornice(*this);
    impostaModo(0);
    if (ancora == 1) fissaAncora(x, y, 0.0);
    PromptPosizione2D& prompt = piattaformaInput->promptPosizione();
    prompt.collega(*this, contestoAiuto, modo);
    prompt.mostra(testi, x, y);
    // Ended, or the program closing: no point.
    return cicloPrompt(
        *this, finestra, prompt, EsitoInput::Finito,
        [&] {
            x = puntoCorrente.x;
            y = puntoCorrente.y;
        },
        [&] {
            x = finitoOZero(prompt.leggiX());
            y = finitoOZero(prompt.leggiY());
        });
}

int FDC::selezionaPunto(ServiziProgramma* finestra, const TestiSelezionaPunto& testi, int contestoAiuto,
                        int iniziale, int minimo, int numero, int& nodo, int ancora, int indiceAncora,
                        std::span<const Punto2D> punti) {
    nodo = 0;
    if (!piattaformaInput) return EsitoInput::Annullato;
    CorniceInput cornice(*this);
    impostaSnap(false);
    impostaModo(0);
    const int contati = std::max(0, std::min(numero, static_cast<int>(punti.size())));
    if (ancora == 1 && indiceAncora >= 1 && indiceAncora <= contati) {
        const Punto2D& a = punti[static_cast<std::size_t>(indiceAncora - 1)];
        fissaAncora(a.x, a.y, 0.0);
    }
    PromptSelezionaPunto& prompt = piattaformaInput->promptPunto();
    prompt.collega(*this, contestoAiuto);
    prompt.mostra(testi, iniziale, minimo, numero);
    const int esito = cicloPrompt(
        *this, finestra, prompt, EsitoInput::Annullato,
        [&] {
            nodo = puntoPiuVicino({puntoCorrente.x, puntoCorrente.y}, punti, contati, kDistanzaNodo);
            prompt.attiva();
        },
        [&] {
            // A number outside the list would name no point: none is picked.
            const int n = prompt.leggiNodo();
            nodo = n >= minimo && n <= contati ? n : 0;
        });
    if (esito != EsitoInput::Dato) nodo = 0;
    return esito;
}

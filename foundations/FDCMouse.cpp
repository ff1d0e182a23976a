// Mouse events of FDC's interactive input: the pointer followed, snapped and
// shown, the rubber band drawn, and the point, band or end request noted.
#include <cmath>

#include "foundations/FDC.h"
#include "foundations/FormatoNumeri.h"

namespace {

// Two snapped points closer than this are the same point.
constexpr double kTolleranzaStessoPunto = 1e-12;

bool stessoPunto(const Punto3D& a, const Punto3D& b) {
    return std::fabs(a.x - b.x) < kTolleranzaStessoPunto && std::fabs(a.y - b.y) < kTolleranzaStessoPunto &&
           std::fabs(a.z - b.z) < kTolleranzaStessoPunto;
}

}  // namespace

void FDC::movimentoMouse(const TestoStato& stato, int, int px, int py) {
    if (!inputAttivo) return;
    Punto3D p;
    pixelAPunto3D(px, py, p.x, p.y, p.z);
    pixelCorrente = {px, py};
    if (snapAttivo()) {
        arrotondaSnap(p.x, p.y, p.z);
        punto3DAPixel(p.x, p.y, p.z, pixelCorrente.x, pixelCorrente.y);
    }
    puntoCorrente = p;
    if (stessoPunto(p, ultimoPunto)) return;
    if (pulsantePremuto || ancoraFissa) {
        if (modoElastico == Elastico::Rettangolo) {
            cancellaRettangoloElastico();
            disegnaRettangoloElastico();
        } else if (modoElastico == Elastico::Linea) {
            cancellaLineaElastica();
            disegnaLineaElastica();
        }
    }
    ultimoPixel = pixelCorrente;
    ultimoPunto = p;
    if (modoElastico == Elastico::Rettangolo || !stato) return;
    if (soloXY)
        stato(formattaC("X= %-.2f, Y= %-.2f  ", p.x, p.y));
    else
        stato(formattaC("X= %-.2f, Y= %-.2f, Z= %-.2f", p.x, p.y, p.z));
}

void FDC::pressioneMouse(const TestoStato& stato, int pulsante, int, int px, int py) {
    pulsantePremuto = 0;
    if (pulsante == PulsanteMouse::Sinistro && inputAttivo) {
        pulsantePremuto = 1;
        const bool conElastico = modoElastico == Elastico::Linea || modoElastico == Elastico::Rettangolo;
        if (conElastico && !ancoraFissa) pixelAncora = {px, py};
        return;
    }
    if (stato) stato("");
}

void FDC::rilascioMouse(int pulsante, int tasti, int px, int py) {
    if (pulsante == PulsanteMouse::Destro) {
        richiestaAnnullo = 1;
        segnalaInput();
        return;
    }
    if (!inputAttivo || !(pulsantePremuto || ancoraFissa)) return;
    // The point given is the one under the release, even when no movement
    // reported it before.
    movimentoMouse({}, tasti, px, py);
    pulsantePremuto = 0;
    rettangoloDato = 0;
    lineaData = 0;
    // A release at the anchor gives a point but completes no band.
    if (px != pixelAncora.x || py != pixelAncora.y) {
        if (modoElastico == Elastico::Rettangolo) {
            rettangoloDato = 1;
            cancellaRettangoloElastico();
        } else if (modoElastico == Elastico::Linea) {
            lineaData = 1;
            cancellaLineaElastica();
        }
    }
    puntoDato = 1;
    segnalaInput();
}

// Rubber band and snap of FDC's interactive input.
#include <cmath>

#include "foundations/FDC.h"
#include "foundations/Matem.h"

namespace {

// A point no pointer reaches, so after a reset the first mouse movement never matches the last
// point and is always handled.
constexpr double kPuntoAzzerato = -1e9;
constexpr std::int32_t kPixelAzzerato = -10000;
constexpr double kPassoSnapMinimo = 1e-9;

void snapCoordinata(double& v, double passo) {
    double p = passo;
    v = arrotondaMultiplo(v, p);
}

}  // namespace

void FDC::azzeraInput() {
    modoInput = 0;
    modoElastico = Elastico::Nessuno;
    pulsantePremuto = 0;
    ultimoPunto = {kPuntoAzzerato, kPuntoAzzerato, kPuntoAzzerato};
    ultimoPixel = {kPixelAzzerato, kPixelAzzerato};
    puntoDato = 0;
    rettangoloDato = 0;
    lineaData = 0;
    richiestaAnnullo = 0;
}

// Sets a line band with a fixed anchor. The band is then drawn from this pixel on each movement,
// even with no button pressed.
void FDC::fissaAncora(double x, double y, double z) {
    modoElastico = Elastico::Linea;
    ancoraFissa = 1;
    puntoAncora = {x, y, z};
    punto3DAPixel(x, y, z, pixelAncora.x, pixelAncora.y);
    ultimoPixel = pixelAncora;
}

// A snap step of 0 (or not a number) leaves the point where it is.
void FDC::arrotondaSnap(double& x, double& y, double& z) const {
    // The negated comparison also refuses NaN. A step of 1e-10, for example, leaves the point
    // unrounded.
    if (!std::isfinite(passoSnap) || !(std::fabs(passoSnap) > kPassoSnapMinimo)) return;
    // Only the two coordinates of the drawing plane are rounded, and the third is left as given.
    // An unknown plane leaves all three untouched.
    switch (piano) {
        case PianoDisegno::XY:
            snapCoordinata(x, passoSnap);
            snapCoordinata(y, passoSnap);
            break;
        case PianoDisegno::XZ:
            snapCoordinata(x, passoSnap);
            snapCoordinata(z, passoSnap);
            break;
        case PianoDisegno::YZ:
            snapCoordinata(y, passoSnap);
            snapCoordinata(z, passoSnap);
            break;
        default:
            break;
    }
}

// Draws the remembered band with the inverting pen, so drawing it twice erases it.
void FDC::tracciaElastico(bool rettangolo) {
    // The caller's pen mode is saved here and put back at the end, so the dotted, inverting style
    // lasts only for this band.
    const ModoPenna modo = controllo->modoPenna();
    impostaStileLinea(StilePenna::Punti, 1);
    controllo->impostaModoPenna(ModoPenna::Inverti);
    // Uses the stored copies rather than pixelAncora and pixelCorrente. Erasing then retraces
    // exactly the band that was drawn, even after the pointer has moved.
    const PuntoPixel a = ancoraElastico;
    const PuntoPixel p = puntatoreElastico;
    controllo->spostaA(a.x, a.y);
    if (rettangolo) {
        controllo->lineaA(p.x, a.y);
        controllo->lineaA(p.x, p.y);
        controllo->lineaA(a.x, p.y);
        controllo->lineaA(a.x, a.y);
    } else {
        controllo->lineaA(p.x, p.y);
    }
    controllo->impostaStilePenna(StilePenna::Continua);
    controllo->impostaModoPenna(modo);
}

void FDC::disegnaRettangoloElastico() {
    ancoraElastico = pixelAncora;
    puntatoreElastico = pixelCorrente;
    elasticoVisibile = 1;
    tracciaElastico(true);
}

void FDC::disegnaLineaElastica() {
    ancoraElastico = pixelAncora;
    puntatoreElastico = pixelCorrente;
    elasticoVisibile = 1;
    tracciaElastico(false);
}

void FDC::cancellaRettangoloElastico() {
    // Drawing twice erases, so erasing a band that is not shown would draw it instead.
    if (!elasticoVisibile) return;
    elasticoVisibile = 0;
    tracciaElastico(true);
}

void FDC::cancellaLineaElastica() {
    if (!elasticoVisibile) return;
    elasticoVisibile = 0;
    tracciaElastico(false);
}

void FDC::cancellaElastico() {
    // Outside an input request no band is drawn, so there is nothing to erase.
    if (!inputAttivo) return;
    if (modoElastico == Elastico::Rettangolo)
        cancellaRettangoloElastico();
    else if (modoElastico == Elastico::Linea)
        cancellaLineaElastica();
}

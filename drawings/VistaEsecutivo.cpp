/*
 * Fits a scene's extents into a view's panel by trial and correction. boxProiettato turns the
 * extents reported by an EstensioneScena callback into a window-pixel box through the view's
 * current projection. centraScenaEsecutivo pans and adattaScenaEsecutivo zooms, each reading that
 * box again after every change. Both searches halve their step whenever the direction reverses, so
 * they close in on the target like a bisection. After each change the view's projection is
 * recomputed with calcolaProiezione, because boxProiettato reads the projection as it stands.
 */
#include "drawings/VistaEsecutivo.h"

#include <cmath>

#include "foundations/VistaOGL.h"

namespace {

constexpr int kPassiCentratura = 100;
constexpr int kPassiAdattamento = 20;
constexpr double kTolleranzaCentro = 10.0;  // pixels
constexpr double kLatoVuoto = 10.0;         // half side of the box of an empty scene

// Points that modelloAFinestra cannot project are skipped. If none projects, the box keeps its
// inverted start values, with min above max.
void allarga(BoxPixel& b, const VistaOGL& v, double x, double y, double z) {
    PuntoFinestra f;
    if (!v.modelloAFinestra(x, y, z, f)) return;
    b.minX = std::fmin(b.minX, f.x);
    b.maxX = std::fmax(b.maxX, f.x);
    b.minY = std::fmin(b.minY, f.y);
    b.maxY = std::fmax(b.maxY, f.y);
}

}  // namespace

BoxPixel boxProiettato(const VistaOGL& v, const EstensioneScena& estensione) {
    BoxPixel b;
    double xmax = -1e16, ymax = -1e16, xmin = 1e16, ymin = 1e16;
    // A null callback counts as an empty scene. The ±1e16 start values only matter if the callback
    // leaves some of them unset.
    const int n = estensione ? estensione(xmax, ymax, xmin, ymin) : 0;
    if (n >= 1) {
        // One point alone is a box without size: its corners are the point.
        allarga(b, v, xmin, ymin, 0.0);
        allarga(b, v, xmin, ymax, 0.0);
        allarga(b, v, xmax, ymax, 0.0);
        allarga(b, v, xmax, ymin, 0.0);
    } else {
        allarga(b, v, -kLatoVuoto, -kLatoVuoto, 0.0);
        allarga(b, v, -kLatoVuoto, kLatoVuoto, 0.0);
        allarga(b, v, kLatoVuoto, kLatoVuoto, 0.0);
        allarga(b, v, kLatoVuoto, -kLatoVuoto, 0.0);
        // This fifth point lies off the z = 0 plane, so the box still gets extent when the view
        // flattens that plane onto a line.
        allarga(b, v, kLatoVuoto, kLatoVuoto, kLatoVuoto);
    }
    return b;
}

void centraScenaEsecutivo(VistaOGL& v, const EstensioneScena& estensione) {
    using namespace LatoBox;
    const int cx = v.larghezza / 2;
    const int cy = v.altezza / 2;
    // Each step is a fraction of the view's box side. Since verso starts at 1, the first move
    // toward negative halves at once: 0.1 becomes 0.05, and a later reversal makes it 0.025.
    double passo[2] = {0.1, 0.1};
    int verso[2] = {1, 1};
    v.calcolaProiezione();
    for (int i = 0; i < kPassiCentratura; ++i) {
        const BoxPixel b = boxProiettato(v, estensione);
        const double centro[2] = {(b.maxX + b.minX) * 0.5, (b.maxY + b.minY) * 0.5};
        const int meta[2] = {cx, cy};
        const double lato[2] = {std::fabs(v.box[Sinistra] - v.box[Destra]), std::fabs(v.box[Alto] - v.box[Basso])};
        bool spostato = false;
        for (int k = 0; k < 2; ++k) {
            if (centro[k] > meta[k] + kTolleranzaCentro) {
                if (verso[k] == 1) passo[k] *= 0.5;
                verso[k] = -1;
                // A centre right of or above the middle lowers that axis's translation.
                v.traslazione[k] = float(v.traslazione[k] - lato[k] * passo[k]);
                spostato = true;
            } else if (centro[k] < meta[k] - kTolleranzaCentro) {
                if (verso[k] == -1) passo[k] *= 0.5;
                verso[k] = 1;
                v.traslazione[k] = float(v.traslazione[k] + lato[k] * passo[k]);
                spostato = true;
            }
        }
        // The loop stops once both axes are within tolerance.
        if (!spostato) break;
        v.calcolaProiezione();
    }
}

void adattaScenaEsecutivo(VistaOGL& v, const EstensioneScena& estensione) {
    const float passo = v.frazionePasso;
    const double w = v.larghezza, h = v.altezza;
    // The margins are a fifteenth of the panel: with w = 900, the box must span x from 60 to 840.
    const double sinistra = w / 15.0, basso = h / 15.0, destra = 14.0 * w / 15.0, alto = 14.0 * h / 15.0;
    int verso = 0;
    for (int i = 0; i < kPassiAdattamento; ++i) {
        v.calcolaProiezione();
        const BoxPixel b = boxProiettato(v, estensione);
        // If any side is outside its margin, the view zooms out. If all sides are inside and one
        // is strictly inside, it zooms in. The loop ends early only when every side lies exactly
        // on its margin; otherwise it runs all 20 steps with ever smaller steps.
        if (b.minX < sinistra || b.minY < basso || b.maxX > destra || b.maxY > alto) {
            if (verso == -1) v.frazionePasso *= 0.5f;
            verso = 1;
            v.zoomMeno();
        } else if (b.minX > sinistra || b.minY > basso || b.maxX < destra || b.maxY < alto) {
            if (verso == 1) v.frazionePasso *= 0.5f;
            verso = -1;
            v.zoomPiu();
        } else {
            break;
        }
    }
    // The saved step is restored, because the reversals halved the view's own zoom step.
    v.frazionePasso = passo;
    v.calcolaProiezione();
}

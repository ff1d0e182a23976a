#pragma once

#include <functional>

class VistaOGL;

// The box of a scene in drawing units; returns the number of points seen.
using EstensioneScena = std::function<int(double& xmax, double& ymax, double& xmin, double& ymin)>;

// The window box (window pixels, y upwards) of the scene as the view projects
// it: the corners of the extents, or a 20-unit box about the origin when the
// scene is empty.
struct BoxPixel {
    double minX = 1e10, maxX = -1e10, minY = 1e10, maxY = -1e10;
};
BoxPixel boxProiettato(const VistaOGL& v, const EstensioneScena& estensione);

// Pans the view in halving steps until the projected box's centre lies
// within 10 pixels of the panel's centre (at most 100 steps).
void centraScenaEsecutivo(VistaOGL& v, const EstensioneScena& estensione);
// Zooms the view in halving steps until the projected box touches the
// margins of a fifteenth of the panel (at most 20 steps); the view's own
// zoom step is kept.
void adattaScenaEsecutivo(VistaOGL& v, const EstensioneScena& estensione);

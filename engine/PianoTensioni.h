#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/ParteReagente.h"
#include "model/PuntoSez.h"

// The elastic stress plane s(x, y) = a x + b y + c of a section under an axial
// force and two moments: concrete (only where s > 0 in the cracked mode 2,
// everywhere otherwise) and bars homogenised by nOmog. Compression positive:
// the integral of s dA is nComp, of s y dA is -mx, of s x dA is my.
struct PianoTensioni {
    std::array<double, 3> coeff{};  // a, b, c of the plane that produced carat
    CaratReagente carat;            // the reacting part of that plane
    std::vector<PuntoSez> incroci;  // where s = 0 crosses the outline
    std::vector<PuntoSez> poligonoReagente;
};

// The fixed point of the plane and of its reacting part. It starts from the
// whole section compressed, then from zero lines through the origin facing
// eight directions 45 degrees apart, and a run stops when the plane moves on
// the section (outline vertices and bars) by less than tolleranza times its
// size there (1 at least). False when no start settles within maxSoluzioni
// steps: each ended on a singular system, a plane not finite, or still moving.
// A plane that never settled is no elastic state and is never returned as one.
bool risolviPianoTensioni(int modo, double nComp, double mx, double my, std::span<const PuntoSez> contorno,
                          std::span<const PuntoSez> barre, std::span<const double> aree, double nOmog,
                          int maxSoluzioni, double tolleranza, PianoTensioni& piano);

// s at (x, y).
inline double tensionePiano(const std::array<double, 3>& p, double x, double y) {
    return p[0] * x + p[1] * y + p[2];
}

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

// The fixed point of the plane and of its reacting part: starts from
// (0, 1, 1) and stops when a, b and c all move by less than tolleranza, or
// after maxSoluzioni solutions (the last plane stored is then taken).
// False when the equilibrium system is singular or gives no finite plane.
bool risolviPianoTensioni(int modo, double nComp, double mx, double my, std::span<const PuntoSez> contorno,
                          std::span<const PuntoSez> barre, std::span<const double> aree, double nOmog,
                          int maxSoluzioni, double tolleranza, PianoTensioni& piano);

// s at (x, y).
inline double tensionePiano(const std::array<double, 3>& p, double x, double y) {
    return p[0] * x + p[1] * y + p[2];
}

#pragma once

#include <string>
#include <vector>

#include "foundations/Punti.h"
#include "foundations/UtilFile.h"

// The primitives a domain scene is drawn with; the window replays them on its
// OpenGL device in the order of the list.
enum class PrimitivaScena {
    Assi,           // the device's axes and grid (AssiScena of the scene)
    Punto,          // a point of `misura` pixels at a
    Linea,          // a line from a to b
    Sfera,          // a sphere of radius `misura` at a
    CerchioPixel,   // a circle of `misura` pixels radius around a
    TestoOffset,    // `testo` at a shifted by (dx, dy) pixels
    TestoSpostato,  // `testo` at a shifted right by the projected length `misura`
};

struct ElementoScena {
    PrimitivaScena tipo = PrimitivaScena::Punto;
    Punto3D a;
    Punto3D b;
    Colore colore = 0;  // pen colour; for texts the text colour
    int tipoLinea = 0;  // 0 solid, 3 dash-dot
    int spessore = 1;
    double misura = 0;
    double dx = 0, dy = 0;
    std::string testo;
};

// What the device is told before the scene: grid, steps, limits and scale of
// the axes, the arrow size, the plane and the axis names.
struct AssiScena {
    bool vediGriglia = true;
    bool vediNumeriGriglia = true;
    double passoGriglia[3] = {};
    double limitiAssi[6] = {};  // in the order of the device's grid limits (LimiteGriglia)
    double scalaAssi[3] = {1, 1, 1};
    double dimensioneFreccia = 0;
    int piano = 0;  // 0 XY (3-D and Mx-My), 1 N-Mx, 2 N-My
    std::string nomi[3];
    Colore colore = 0;
};

struct ScenaDominio {
    Colore sfondo = 0xFFFFFF;
    AssiScena assi;
    std::vector<ElementoScena> elementi;
};

// True when the value has no fractional part.
bool eIntero(double v);

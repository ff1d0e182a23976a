#pragma once

#include "foundations/ElemBase.h"
#include "foundations/Punti.h"

// The values of one saved view of the GDI drawing device.
struct DatiVista {
    double elevazione = 0.0;  // radians
    double azimut = 0.0;      // radians
    double xMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double yMin = 0.0;
    Punto3D mira;
    Punto3D occhio;
    double scala = 0.0;  // pixels per cm
    bool operator==(const DatiVista&) const = default;
};

// One saved view, an element of the view history.
class PVista : public ElemBase {
  public:
    PVista(GestElemBase* gestore, const DatiVista& dati) : ElemBase(gestore), dati(dati) {}

    DatiVista dati;
};

#pragma once

// An ultimate resistance written apart from the engine, to check it: the
// section cut into a fine grid of square fibres (each cell clipped exactly to
// the outline, holes included), the same material laws restated here, the
// failure planes of the three strain fields, and the resisting point on the
// load ray found by Newton's method on the neutral-axis direction and the
// position of the plane along the failure configurations.
//
// Conventions of the engine's loads: cm, kg, kg*cm; N positive in tension;
// Mx = sum F y, My = -sum F x about the origin of the outline coordinates.

#include <vector>

#include "model/PuntoSez.h"

struct LeggiFibre {
    double f2, epsC0, epsCu;  // parabola-rectangle concrete
    double es, fyd, eh, epsSu;  // bars: elastic, then +-fyd + Eh eps
};

class FibreIndipendenti {
  public:
    // The outline as a closed list of points (holes joined by bridge sides).
    FibreIndipendenti(const PuntoSez* contorno, int numPunti, const PuntoSez* ferri, const double* aree,
                      int numFerri, const LeggiFibre& leggi, double lato);

    struct Punto {
        double n, mx, my;
    };
    // Resultant of the failure plane at direction a (the compressed side
    // towards (cos a, sin a)) and position t in [0, 3] along the fields.
    Punto resistenza(double a, double t) const;
    // Resultant of the plane eps = k s + c, s = x cos a + y sin a.
    Punto piano(double a, double k, double c) const;
    // The factor lambda of the resisting point lambda (n, mx, my); 0 when the
    // search failed (then angoloResiduo is large).
    double fattore(double n, double mx, double my, double* angoloResiduo = nullptr) const;

    std::size_t numFibre() const { return fibre.size(); }

  private:
    struct Fibra {
        double x, y, area;
    };
    struct Barra {
        double x, y, area;
    };
    double tensioneCls(double eps) const;
    double tensioneAcciaio(double eps) const;
    std::vector<Fibra> fibre;
    std::vector<Fibra> fibreGrosse;  // a coarse grid for the starting point
    std::vector<Barra> barre;
    std::vector<PuntoSez> vertici;
    LeggiFibre l;
    double scalaN = 1.0, scalaM = 1.0;
    Punto integra(const std::vector<Fibra>& f, double a, double t) const;
    Punto integraPiano(const std::vector<Fibra>& f, double a, double k, double c) const;
};

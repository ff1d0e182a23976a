#pragma once

// An ultimate resistance written apart from the engine, to check it: the
// section cut into a fine grid of square fibres (each cell clipped exactly to
// the outline, holes included), the same material laws restated here, and the
// ultimate planes described by the depth of their neutral axis, the
// curvature being the largest that keeps every limit (bars at most epsSu,
// top fibre at least -epsCu, the fibre at (epsCu - epsC0) / epsCu of the depth
// at least -epsC0).
//
// The resisting point on the load ray is the farthest crossing of the ray with
// the image of those planes (every one lies in the convex domain and the
// domain's boundary belongs to the image): a dense scan of directions and
// depths on a coarser grid of fibres finds the farthest cells the ray
// crosses, and Newton's method on the fine grid from each of them puts the
// point on the ray; the farthest converged point is kept.
//
// Conventions of the engine's loads: cm, kg, kg*cm; N positive in tension;
// Mx = sum F y, My = -sum F x about the origin of the outline coordinates.

#include <vector>

#include "model/PuntoSez.h"

struct LeggiFibre {
    double f2, epsC0, epsCu;    // parabola-rectangle concrete
    double es, fyd, eh, epsSu;  // bars: elastic, then +-fyd + Eh eps
};

// The laws of a material of the archive. The bars' hardening reaches K fyd
// at eps_uk = eps_ud / 0.9 (NTC 2008 4.1.2.1.2.3).
template <class M>
LeggiFibre leggiFibreDi(const M& m) {
    return {m.f2, m.epsC0, m.epsCu, m.Es, m.fyd, (m.K - 1.0) * m.fyd / (m.epsSu / 0.9), m.epsSu};
}

class FibreIndipendenti {
  public:
    // The outline as a closed list of points (holes joined by bridge sides).
    FibreIndipendenti(const PuntoSez* contorno, int numPunti, const PuntoSez* ferri, const double* aree,
                      int numFerri, const LeggiFibre& leggi, double lato);

    struct Punto {
        double n, mx, my;
    };
    // Resultant of the ultimate plane with the compressed side towards
    // (cos a, sin a) and its neutral axis at position u in (0, 1): u = 1/4 at
    // the most compressed fibre, 3/4 at the opposite one, 0 and 1 far away
    // on either side (uniform tension and uniform compression).
    Punto ultimo(double a, double u) const;
    // Resultant of the plane eps = -chi y' + c, with y' = -(x - x0) sin t + (y - y0) cos t
    // the ordinate in the axes through (x0, y0) turned by t: the moments about (x0, y0).
    Punto piano(double t, double chi, double c, double x0, double y0) const;
    // The factor lambda of the resisting point lambda (n, mx, my); 0 when no
    // point was found (then angoloResiduo is large).
    double fattore(double n, double mx, double my, double* angoloResiduo = nullptr) const;

    std::size_t numFibre() const { return fibre.size(); }

  private:
    struct Fibra {
        double x, y, area;
    };
    double tensioneCls(double eps) const;
    double tensioneAcciaio(double eps) const;
    Punto integra(const std::vector<Fibra>& f, double a, double u) const;
    std::vector<Fibra> fibre;
    std::vector<Fibra> fibreScansione;  // the coarser grid of the scan
    std::vector<Fibra> barre;
    std::vector<PuntoSez> vertici;
    LeggiFibre l;
    double scalaN = 1.0, scalaM = 1.0;
    std::vector<Punto> scansione;  // kDirezioni x (kPosizioni + 1), scaled
};

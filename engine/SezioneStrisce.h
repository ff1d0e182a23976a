#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/LeggeAcciaio.h"
#include "engine/LeggeCls.h"
#include "model/PuntoSez.h"

// A strain plane over the ordinate y' of the turned section: eps = k y' + c.
struct PianoDeformazione {
    double k = 0.0;
    double c = 0.0;

    double deformazione(double y) const { return k * y + c; }
};

// Resultants of a strain plane: N (tension positive), Mx' = sum F y',
// My' = -sum F x' (kg, kg*cm), in the frame of the turned section.
struct Risultante {
    double n = 0.0;
    double mx = 0.0;
    double my = 0.0;
};

// The section turned by one inclination of the neutral axis, ready for the
// strip integration: horizontal strips (two per cm of depth, at least a given
// number) with the width and chord centroid at their centre, and the bars.
// The strips depend only on the inclination, so they are laid out once and
// every strain plane of that inclination reuses them. A strip's width is
// worked out the first time a plane compresses it (the strips in tension are
// never needed), always from the same sides in the same order, so it does
// not depend on which planes came first.
class SezioneStrisce {
  public:
    // Lays out the strips of the outline (a closed list of points: the outer
    // contour and the holes reached along bridge sides) and takes the bars.
    void prepara(std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                 std::span<const double> aree, double nStrisceMin);
    // Concrete strips, then the bars; the bars' areas are not taken off the strips.
    Risultante integra(const PianoDeformazione& piano, const LeggeCls& cls,
                       const LeggeAcciaio& acciaio) const;
    // The same, with the tangent dN/dc of the axial force to the strain at
    // y' = 0 (the bars' at the side of a jump they are on); NaN for a
    // concrete law other than the parabola-rectangle.
    Risultante integra(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                       double& tangente) const;
    // Works out the widths of every strip (integra works out those it needs).
    void completa() const { larghezze(0, static_cast<std::size_t>(numStrisce)); }
    // Takes the current inclination of altra (its strips, bars and extremes)
    // and keeps the inclinations this one laid out: a strip's width is the
    // same whoever works it out, so it then integrates as altra does.
    void allinea(const SezioneStrisce& altra);

    std::size_t numFerri() const { return ferri.size(); }

    // Extremes: the outline's and the lowest bar's ordinate (the lowest
    // fibre when there are no bars).
    double yMin = 0.0;
    double yMax = 0.0;
    double yFerroMin = 0.0;
    double altezza = 0.0;
    int numStrisce = 0;
    double passo = 0.0;                     // strip height
    std::vector<double> yStrisce;           // centres
    mutable std::vector<double> bStrisce;   // widths
    mutable std::vector<double> xcStrisce;  // abscissae of the chord centroids

  private:
    template <bool conTangente>
    Risultante integraPiano(const PianoDeformazione& piano, const LeggeCls& cls, const LeggeAcciaio& acciaio,
                            double* tangente) const;
    // Widths of the strips [da, a) not yet worked out.
    void larghezze(std::size_t da, std::size_t a) const;
    void larghezzeIntervallo(std::size_t da, std::size_t a) const;
    // The strips of an outline turned by one inclination, kept so that the
    // inclinations met again (the grid's, at every pass of a design) find
    // their widths worked out.
    struct Orientamento {
        std::vector<PuntoSez> lati;
        double nStrisceMin = 0.0;
        double yMin = 0.0, yMax = 0.0, altezza = 0.0, passo = 0.0, verso = 1.0;
        int numStrisce = 0;
        std::vector<double> y, b, xc;
        std::size_t da = 0, a = 0;
    };
    // Puts the strips of the current inclination back among those kept.
    void riponi();
    std::vector<Orientamento> memoria;
    std::vector<std::uint64_t> chiavi;  // the entries' keys, from their outline's first point
    std::size_t attuale = 0;   // the kept entry the members stand for (memoria.size(): none)
    std::size_t prossimo = 0;  // the entry replaced when memoria is full
    std::vector<PuntoSez> lati;  // the outline of the current inclination
    double nStrisce = 0.0;       // the least number of strips asked for it
    double verso = 1.0;          // -1 for a counter-clockwise outline
    mutable std::size_t calcolateDa = 0, calcolateA = 0;  // strips whose widths are known
    std::span<const PuntoSez> ferri;
    std::span<const double> aree;
};

// The sums of a resultant: N, Mx', My' and the tangent dN/dc.
struct SommeRisultante {
    double n = 0.0, mx = 0.0, my = 0.0, dn = 0.0;
};

// The sums with the bars' forces under a strain plane added (their areas are
// not taken off the concrete) and, when asked, their tangent: the hardening
// slope beyond yield, the modulus before it.
template <bool conTangente>
[[gnu::always_inline]] inline SommeRisultante sommaBarre(const PianoDeformazione piano, std::span<const PuntoSez> ferri,
                                  std::span<const double> aree, const LeggeAcciaio barre, SommeRisultante s) {
    const double k = piano.k, c = piano.c;
    for (std::size_t j = 0; j < ferri.size(); ++j) {
        const double eps = k * ferri[j].y + c;
        const double dF = aree[j] * barre.tensione(eps);
        s.n += dF;
        s.mx += dF * ferri[j].y;
        s.my -= dF * ferri[j].x;
        if constexpr (conTangente)
            s.dn += aree[j] * (eps <= -barre.epsYd || eps >= barre.epsYd ? barre.incrudimento : barre.es);
    }
    return s;
}

// Number of strips of a depth: two per cm, at least the minimum.
int numeroStrisce(double altezza, double nStrisceMin);

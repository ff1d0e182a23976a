#include "model/Copriferro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundations/DiametriBarre.h"
#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "model/FormaSez.h"

namespace {

constexpr double kPi = std::numbers::pi;
// A corner whose sides double back (full angle within this of 0 or 2 pi) has
// no inset point.
constexpr double kAngoloMinimo = 1e-5;
// A side shorter than this has no direction.
constexpr double kLatoNullo = 1e-9;
// Starting best distance of the nearest-bar search, cm.
constexpr double kDistanzaIniziale = 1e6;
// A corner farther than this many covers from its nearest bar has none.
constexpr double kCopriferriSenzaBarra = 3.0;

constexpr const char* kTestoLatoZeroChiusura = "atan(0//0) commsezQd3 calcCopriferro() 2";
constexpr const char* kTestoAngoloNullo = "Atan(0//0) commsezQd3 calcCopriferro() 3";

// Sides of the polygon that is inset: the whole list for the shapes that
// cannot carry holes, the outer contour for the others.
int latiDaPercorrere(int tipoForma, int numVertici, int numLati) {
    switch (tipoForma) {
        case TipoForma::Generica:
        case TipoForma::RettangolareCava:
        case TipoForma::CircolareCava:
        case TipoForma::PoligonaleCava:
            return numLati;
        default:
            return numVertici - 1;
    }
}

// Direction of side p -> q in [0, 2 pi).
double direzioneLato(PuntoSez p, PuntoSez q) {
    double t = std::atan2(q.y - p.y, q.x - p.x);
    if (t < 0.0) t += 2.0 * kPi;
    return t;
}

// Full angle of the corner between sides of directions tPrec and t.
double angoloPieno(double tPrec, double t) {
    return kPi - tPrec + t;
}

bool angoloDegenere(double phi) {
    return std::fabs(phi) < kAngoloMinimo || std::fabs(phi - 2.0 * kPi) < kAngoloMinimo;
}

// The inset of corner p at the perpendicular distance d from both side lines.
PuntoSez puntoInterno(PuntoSez p, double tPrec, double t, double d) {
    const double phi = angoloPieno(tPrec, t);
    const double beta = (t + tPrec - kPi) / 2.0;
    const double rho = d / std::sin(phi / 2.0);
    return {p.x + rho * std::cos(beta), p.y + rho * std::sin(beta)};
}

// The walk shared by both cover polygons; distanzaAngolo(p, phi) gives the
// perpendicular inset of corner p of full angle phi.
template <class DistanzaAngolo>
int percorriContorno(int tipoForma, int numVertici, int numLati, std::span<const PuntoSez> contorno,
                     const char* testoLatoNullo, const char* routine, DistanzaAngolo distanzaAngolo,
                     int& numLatiCopriferro, std::vector<PuntoSez>& poligono) {
    const int m = latiDaPercorrere(tipoForma, numVertici, numLati);
    if (m < 2 || static_cast<std::size_t>(m) >= contorno.size()) {
        segnalaErrore(0, "%s: contorno di %d lati su %d punti", routine, m,
                      static_cast<int>(contorno.size()));
        return 0;
    }
    poligono.resize(m + 1);

    double t0 = 0.0;
    double tPrec = 0.0;
    for (int i = 0; i < m; ++i) {
        if (latoNullo(contorno[i], contorno[i + 1])) {
            segnalaErrore(0, "%s", testoLatoNullo);
            return 0;
        }
        const double t = direzioneLato(contorno[i], contorno[i + 1]);
        if (i == 0) {
            t0 = t;
        } else {
            const double phi = angoloPieno(tPrec, t);
            if (angoloDegenere(phi)) {
                segnalaErrore(0, "%s", kTestoAngoloNullo);
                return 0;
            }
            poligono[i - 1] = puntoInterno(contorno[i], tPrec, t, distanzaAngolo(contorno[i], phi));
        }
        tPrec = t;
    }
    // Closing corner at point 0, between side m - 1 and side 0.
    if (latoNullo(contorno[0], contorno[1])) {
        segnalaErrore(0, "%s", kTestoLatoZeroChiusura);
        return 0;
    }
    const double phi = angoloPieno(tPrec, t0);
    if (angoloDegenere(phi)) {
        segnalaErrore(0, "%s", kTestoAngoloNullo);
        return 0;
    }
    poligono[m - 1] = puntoInterno(contorno[0], tPrec, t0, distanzaAngolo(contorno[0], phi));
    poligono[m] = poligono[0];
    numLatiCopriferro = m;
    return 1;
}

}  // namespace

bool latoNullo(PuntoSez p, PuntoSez q) {
    return std::hypot(q.x - p.x, q.y - p.y) < kLatoNullo;
}

int puntoInternoAngolo(PuntoSez prec, PuntoSez p, PuntoSez succ, double d, PuntoSez& interno) {
    const double tPrec = direzioneLato(prec, p);
    const double t = direzioneLato(p, succ);
    if (angoloDegenere(angoloPieno(tPrec, t))) return 0;
    interno = puntoInterno(p, tPrec, t, d);
    return 1;
}

int calcCopriferro(int tipoForma, double distanza, int numVertici, int numLati,
                   std::span<const PuntoSez> contorno, int& numLatiCopriferro,
                   std::vector<PuntoSez>& poligono) {
    return percorriContorno(
        tipoForma, numVertici, numLati, contorno, "atan(0//0) commsezQd3 6calcCopriferro()", "calcCopriferro",
        [distanza](PuntoSez, double) { return distanza; }, numLatiCopriferro, poligono);
}

int calcCopriferro2(int tipoForma, double diametroStaffe, double copriferro, int numVertici, int numLati,
                    std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri,
                    std::span<const double> areeFerri, int& numLatiCopriferro,
                    std::vector<PuntoSez>& poligono) {
    const std::size_t nFerri = std::min(ferri.size(), areeFerri.size());
    const double raggioStaffa = 0.5 * kCmPerMm * diametroStaffe;
    const double senzaBarra = copriferro - raggioStaffa;
    auto distanza = [&](PuntoSez p, double phi) {
        double migliore = kDistanzaIniziale;
        std::size_t scelto = nFerri;
        for (std::size_t k = 0; k < nFerri; ++k) {
            const double t = distanza2D(p.x, p.y, ferri[k].x, ferri[k].y);
            if (t < migliore) {
                migliore = t;
                scelto = k;
            }
        }
        if (scelto == nFerri) return senzaBarra;
        const double db = kCmPerMm * diametroDaArea(areeFerri[scelto]);
        const double e = std::fabs(migliore * std::sin(phi / 2.0)) - (kCmPerMm * diametroStaffe + db) / 2.0;
        return e > kCopriferriSenzaBarra * copriferro ? senzaBarra : e;
    };
    return percorriContorno(tipoForma, numVertici, numLati, contorno,
                            "atan(0//0) commsezQd3 calcCopriferro2()", "calcCopriferro2", distanza,
                            numLatiCopriferro, poligono);
}

#include "model/StaffeMultiple.h"

#include <algorithm>
#include <cmath>

#include "foundations/Matem.h"
#include "foundations/Messaggi.h"
#include "foundations/Unita.h"
#include "model/Copriferro.h"
#include "model/FormaSez.h"

namespace {

// Legs keep this much more than the cover from the sides, cm.
constexpr double kMargineOltreCopriferro = 1.0;
// A rectangle side shorter than this has no direction.
constexpr double kLatoNullo = 1e-9;

bool coincidono(PuntoSez p, PuntoSez q) { return moduloVettore2D(q.x - p.x, q.y - p.y) < kLatoNullo; }

PuntoSez piu(PuntoSez p, PuntoSez dir, double l) { return {p.x + l * dir.x, p.y + l * dir.y}; }

// Appends p to list lato; reports the first point that finds it full.
class Raccolta {
public:
    explicit Raccolta(const char* routine) : routine(routine) {}

    void aggiungi(int lato, PuntoSez p) {
        auto& lista = punti.lati[lato];
        if (static_cast<int>(lista.size()) < kMaxPuntiLato) {
            lista.push_back(p);
        } else if (!segnalato) {
            segnalaErrore(2, "%s: piu' di %d punti sul lato %d", routine, kMaxPuntiLato, lato);
            segnalato = true;
        }
    }

    PuntiPerLato punti;

private:
    const char* routine;
    bool segnalato = false;
};

struct Assi {
    PuntoSez u;
    PuntoSez v;
    double l01 = 0.0;
    double l12 = 0.0;
};

Assi assiRettangolo(PuntoSez r0, PuntoSez r1, PuntoSez r2) {
    Assi a;
    a.l01 = moduloVettore2D(r1.x - r0.x, r1.y - r0.y);
    a.l12 = moduloVettore2D(r2.x - r1.x, r2.y - r1.y);
    a.u = {(r2.x - r1.x) / a.l12, (r2.y - r1.y) / a.l12};
    a.v = {-a.u.y, a.u.x};
    return a;
}

// Width and offset of each of n stirrups over the free length e.
void larghezzaPasso(double e, int n, bool nonSovrapposte, double& w, double& o) {
    if (nonSovrapposte) {
        w = e / n;
        o = e / n;
    } else {
        w = 2.0 * e / (n + 1);
        o = w / 2.0;
    }
}

// Bar centres at the corners of stirrup t (t0, t1, t2, t3 clockwise), in the
// order of t; false after the cover polygon reported an error.
bool angoliStaffa(const std::array<PuntoSez, 4>& t, double distanza, std::array<PuntoSez, 4>& angoli) {
    const std::array<PuntoSez, 5> contorno{t[0], t[1], t[2], t[3], t[0]};
    std::vector<PuntoSez> poligono;
    int m = 0;
    if (!calcCopriferro(TipoForma::Rettangolare, distanza, 5, 4, contorno, m, poligono)) return false;
    angoli = {poligono[3], poligono[0], poligono[1], poligono[2]};
    return true;
}

int pinPerLunghezza(int metodo, int conteggio, double distMax, double lunghezza, double copriferro) {
    if (metodo == kSpilliPerNumero && conteggio >= 1) return conteggio;
    if (metodo == kSpilliPerDistanza && distMax > 0.0) {
        return std::max(0, static_cast<int>(std::trunc((lunghezza - 2.0 * copriferro) / distMax)));
    }
    return 0;
}

}  // namespace

PuntiPerLato drawStaffeMultiple_(PuntoSez r0, PuntoSez r1, PuntoSez r2, double diametroFerro, double copriferro,
                                 int staffeNonSovrapposte, int nStaffeU, int nStaffeV) {
    Raccolta r("drawStaffeMultiple_");
    if (coincidono(r1, r2)) {
        segnalaErrore(0, "atan2: drawStaffeMultiple_");
        return r.punti;
    }
    const Assi a = assiRettangolo(r0, r1, r2);
    const double g = copriferro + kMargineOltreCopriferro;
    const double distanza = copriferro + 0.5 * kCmPerMm * diametroFerro;
    const bool nonSovrapposte = staffeNonSovrapposte != 0;
    std::array<PuntoSez, 4> angoli{};

    if (nStaffeU > 1 || (nStaffeU == 1 && nStaffeV <= 1)) {
        double w = 0.0;
        double o = 0.0;
        larghezzaPasso(a.l12 - 2.0 * g, nStaffeU, nonSovrapposte, w, o);
        for (int k = 0; k < nStaffeU; ++k) {
            const PuntoSez t0 = piu(r0, a.u, k * o);
            const PuntoSez t3 = piu(r0, a.u, k * o + w + 2.0 * g);
            if (!angoliStaffa({t0, piu(t0, a.v, a.l01), piu(t3, a.v, a.l01), t3}, distanza, angoli)) continue;
            r.aggiungi(3, angoli[0]);
            r.aggiungi(3, angoli[3]);
            r.aggiungi(1, angoli[1]);
            r.aggiungi(1, angoli[2]);
        }
    }
    if (nStaffeV > 1) {
        double w = 0.0;
        double o = 0.0;
        larghezzaPasso(a.l01 - 2.0 * g, nStaffeV, nonSovrapposte, w, o);
        for (int k = 0; k < nStaffeV; ++k) {
            const PuntoSez t0 = piu(r0, a.v, k * o);
            const PuntoSez t1 = piu(r0, a.v, k * o + w + 2.0 * g);
            if (!angoliStaffa({t0, t1, piu(t1, a.u, a.l12), piu(t0, a.u, a.l12)}, distanza, angoli)) continue;
            r.aggiungi(0, angoli[0]);
            r.aggiungi(0, angoli[1]);
            r.aggiungi(2, angoli[2]);
            r.aggiungi(2, angoli[3]);
        }
    }
    return r.punti;
}

PuntiPerLato drawSpillMultiple(PuntoSez r0, PuntoSez r1, PuntoSez r2, double copriferro, int metodo, int nSpilliU,
                               int nSpilliV, double distMaxU, double distMaxV) {
    Raccolta r("drawSpillMultiple");
    const double l01 = moduloVettore2D(r1.x - r0.x, r1.y - r0.y);
    const double l12 = moduloVettore2D(r2.x - r1.x, r2.y - r1.y);
    const int nu = pinPerLunghezza(metodo, nSpilliU, distMaxU, l12, copriferro);
    const int nv = pinPerLunghezza(metodo, nSpilliV, distMaxV, l01, copriferro);
    if (nu == 0 && nv == 0) return r.punti;
    if (coincidono(r1, r2)) {
        segnalaErrore(0, "atan2: drawSpillMultiple");
        return r.punti;
    }
    const Assi a = assiRettangolo(r0, r1, r2);
    const double g = copriferro + kMargineOltreCopriferro;
    const double h1 = (l12 - 2.0 * g) / (nu + 1);
    const double h2 = (l01 - 2.0 * g) / (nv + 1);
    for (int i = 1; i <= nu; ++i) {
        const PuntoSez inizio = piu(piu(r0, a.u, g + i * h1), a.v, g);
        r.aggiungi(3, inizio);
        r.aggiungi(1, piu(inizio, a.v, l01 - 2.0 * g));
    }
    for (int j = 1; j <= nv; ++j) {
        const PuntoSez inizio = piu(piu(r0, a.u, g), a.v, g + j * h2);
        r.aggiungi(0, inizio);
        r.aggiungi(2, piu(inizio, a.u, l12 - 2.0 * g));
    }
    return r.punti;
}

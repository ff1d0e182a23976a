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

bool coincidono(PuntoSez p, PuntoSez q) {
    return moduloVettore2D(q.x - p.x, q.y - p.y) < kLatoNullo;
}

PuntoSez piu(PuntoSez p, PuntoSez dir, double l) {
    return {p.x + l * dir.x, p.y + l * dir.y};
}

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

// A family of n stirrups that follow each other along `lungo`, each spanning
// the whole rectangle across it. Along u the near corners lie on side 3 and
// the far ones on side 1; along v on sides 0 and 2.
struct Famiglia {
    PuntoSez lungo;
    PuntoSez attraverso;
    double lunghezza = 0.0;
    double lunghezzaAttraverso = 0.0;
    int n = 0;
    bool lungoU = true;
    int latoVicino = 0;
    int latoLontano = 0;
};

void costruisciFamiglia(const Famiglia& f, PuntoSez r0, double g, double distanza, bool nonSovrapposte,
                        Raccolta& r) {
    double w = 0.0;
    double o = 0.0;
    larghezzaPasso(f.lunghezza - 2.0 * g, f.n, nonSovrapposte, w, o);
    // Clockwise corner order: along u a, a', b', b; along v a, b, b', a'. The
    // near corners (a, b) and the far ones, each pair in that order.
    const std::array<int, 4> ordine =
        f.lungoU ? std::array<int, 4>{0, 3, 1, 2} : std::array<int, 4>{0, 1, 2, 3};
    std::array<PuntoSez, 4> angoli{};
    for (int k = 0; k < f.n; ++k) {
        const PuntoSez pa = piu(r0, f.lungo, k * o);
        const PuntoSez pb = piu(r0, f.lungo, k * o + w + 2.0 * g);
        const PuntoSez paL = piu(pa, f.attraverso, f.lunghezzaAttraverso);
        const PuntoSez pbL = piu(pb, f.attraverso, f.lunghezzaAttraverso);
        const std::array<PuntoSez, 4> t =
            f.lungoU ? std::array<PuntoSez, 4>{pa, paL, pbL, pb} : std::array<PuntoSez, 4>{pa, pb, pbL, paL};
        if (!angoliStaffa(t, distanza, angoli)) continue;
        r.aggiungi(f.latoVicino, angoli[ordine[0]]);
        r.aggiungi(f.latoVicino, angoli[ordine[1]]);
        r.aggiungi(f.latoLontano, angoli[ordine[2]]);
        r.aggiungi(f.latoLontano, angoli[ordine[3]]);
    }
}

int pinPerLunghezza(int metodo, int conteggio, double distMax, double lunghezza, double copriferro) {
    if (metodo == kSpilliPerNumero && conteggio >= 1) return conteggio;
    if (metodo == kSpilliPerDistanza && distMax > 0.0) {
        return std::max(0, static_cast<int>(std::trunc((lunghezza - 2.0 * copriferro) / distMax)));
    }
    return 0;
}

}  // namespace

PuntiPerLato drawStaffeMultiple_(PuntoSez r0, PuntoSez r1, PuntoSez r2, double diametroFerro,
                                 double copriferro, int staffeNonSovrapposte, int nStaffeU, int nStaffeV) {
    Raccolta r("drawStaffeMultiple_");
    if (coincidono(r1, r2)) {
        segnalaErrore(0, "atan2: drawStaffeMultiple_");
        return r.punti;
    }
    const Assi a = assiRettangolo(r0, r1, r2);
    const double g = copriferro + kMargineOltreCopriferro;
    const double distanza = copriferro + 0.5 * kCmPerMm * diametroFerro;
    const bool nonSovrapposte = staffeNonSovrapposte != 0;
    if (nStaffeU > 1 || (nStaffeU == 1 && nStaffeV <= 1)) {
        const Famiglia lungoU{a.u, a.v, a.l12, a.l01, nStaffeU, true, 3, 1};
        costruisciFamiglia(lungoU, r0, g, distanza, nonSovrapposte, r);
    }
    if (nStaffeV > 1) {
        const Famiglia lungoV{a.v, a.u, a.l01, a.l12, nStaffeV, false, 0, 2};
        costruisciFamiglia(lungoV, r0, g, distanza, nonSovrapposte, r);
    }
    return r.punti;
}

PuntiPerLato drawSpillMultiple(PuntoSez r0, PuntoSez r1, PuntoSez r2, double copriferro, int metodo,
                               int nSpilliU, int nSpilliV, double distMaxU, double distMaxV) {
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

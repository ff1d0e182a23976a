#include "model/LarghezzaSezione.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundations/Messaggi.h"
#include "model/FormaSez.h"
#include "model/GeometriaContorno.h"
#include "model/NumeriSezione.h"

namespace {

// A side rising less than this is never crossed; a vertex this near the
// ordinate lies on it.
constexpr double kTolleranzaOrdinata = 1e-4;
// Room for a crossing on every side of the longest outline.
constexpr int kMaxIncroci = kSlotVertici;

struct Incroci {
    std::array<double, kMaxIncroci> x{};
    int n = 0;
};

// The horizontal line at y, 0 x + 1 y - y = 0, against side p -> q.
bool incrociaLato(PuntoSez p, PuntoSez q, double y, double& x) {
    double yIncrocio = 0.0;
    return incrocioRettaCoefSegmento(0.0, 1.0, -y, p.x, p.y, q.x, q.y, x, yIncrocio) == 1;
}

bool allaQuota(PuntoSez p, double y) {
    return std::fabs(p.y - y) < kTolleranzaOrdinata;
}

int segno(double v) {
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

// The sides of an outline met by the line at one ordinate. A side crossed at
// a vertex lying on the line shares that crossing with the contour beyond the
// vertex: where the contour passes on across the line, through the vertex or
// along horizontal sides, the crossing counts once; where it turns back,
// twice. Along horizontal sides the end on the side of the material (right of
// the direction of travel) is kept, so a horizontal edge belongs to its chord.
class Scansione {
  public:
    Scansione(int n, std::span<const PuntoSez> v, double y) : n(n), v(v), y(y) {
        chiuso = n > 2 && std::fabs(v[n - 1].x - v[0].x) < kTolleranzaOrdinata && allaQuota(v[n - 1], v[0].y);
    }

    bool incrocia(int i, double& x) const { return incrociaLato(v[i], v[i + 1], y, x); }

    // The crossing of side i (already known to cross) is counted by another side.
    bool giaContato(int i) const {
        if (allaQuota(v[i], y) && saltaAllInizio(i)) return true;
        return allaQuota(v[i + 1], y) && saltaAllaFine(i);
    }

  private:
    bool orizzontale(int lato) const { return std::fabs(v[lato + 1].y - v[lato].y) < kTolleranzaOrdinata; }
    int precedente(int lato) const { return lato > 0 ? lato - 1 : (chiuso ? n - 2 : -1); }
    int successivo(int lato) const { return lato + 1 <= n - 2 ? lato + 1 : (chiuso ? 0 : -1); }

    // Side of the line (+1 above, -1 below) on which the material lies along
    // the horizontal run from point da to point a; 0 for a run of no length.
    int latoMateriale(int da, int a) const {
        const double dx = v[a].x - v[da].x;
        if (std::fabs(dx) < kTolleranzaOrdinata) return 0;
        return dx > 0.0 ? -1 : 1;
    }

    // Side i starts on the line: p is the non-horizontal side that reaches the
    // line before it, across any horizontal run.
    bool saltaAllInizio(int i) const {
        int p = precedente(i);
        for (int passi = 0; p >= 0 && orizzontale(p); ++passi) {
            if (passi > n) return false;
            p = precedente(p);
        }
        if (p < 0 || p == i) return false;
        if (segno(v[p].y - y) * segno(v[i + 1].y - y) >= 0) return false;  // turns back
        const int materiale = latoMateriale(p + 1, i);
        if (materiale == 0) return true;  // passes through a vertex: counted by side p
        return segno(v[i + 1].y - y) != materiale;
    }

    // Side i ends on the line and a horizontal run follows it.
    bool saltaAllaFine(int i) const {
        int s = successivo(i);
        if (s < 0 || !orizzontale(s)) return false;  // a vertex: decided at the next side
        for (int passi = 0; s >= 0 && orizzontale(s); ++passi) {
            if (passi > n) return false;
            s = successivo(s);
        }
        if (s < 0 || s == i) return false;
        if (segno(v[i].y - y) * segno(v[s + 1].y - y) >= 0) return false;
        const int materiale = latoMateriale(i + 1, s);
        if (materiale == 0) return false;  // kept here, dropped at side s
        return segno(v[i].y - y) != materiale;
    }

    int n;
    std::span<const PuntoSez> v;
    double y;
    bool chiuso = false;
};

Incroci raccogliIncroci(int n, std::span<const PuntoSez> contorno, double y, const char* testoErrore) {
    Incroci incroci;
    n = std::min(n, static_cast<int>(contorno.size()));
    bool segnalato = false;
    const Scansione scansione(n, contorno, y);
    for (int i = 0; i + 1 < n; ++i) {
        double x = 0.0;
        if (!scansione.incrocia(i, x) || scansione.giaContato(i)) continue;
        if (incroci.n < kMaxIncroci) incroci.x[incroci.n++] = x;
        if (incroci.n >= kIncrociSegnalati && !segnalato) {
            segnalaErrore(0, "%s", testoErrore);
            segnalato = true;
        }
    }
    ordinaCrescente(incroci.x.data(), incroci.n);
    return incroci;
}

}  // namespace

LarghezzaCorde calcB(int n, std::span<const PuntoSez> contorno, double y) {
    const Incroci incroci = raccogliIncroci(n, contorno, y, "Atan(0//0) commsez calcB()");
    double b = 0.0;
    double s = 0.0;
    for (int k = 0; k + 1 < incroci.n; k += 2) {
        const double x0 = incroci.x[k];
        const double x1 = incroci.x[k + 1];
        b += x1 - x0;
        s += (x0 + x1) / 2.0 * (x1 - x0);
    }
    LarghezzaCorde r;
    r.b = b;
    r.xG = std::fabs(b) >= kTolleranzaOrdinata ? s / b : 0.0;
    return r;
}

EstremiX calcBxMinMax(int n, std::span<const PuntoSez> contorno, double y) {
    const Incroci incroci = raccogliIncroci(n, contorno, y, "Atan(0//0) commsez calcBxMinMax()");
    if (incroci.n == 0) return {};
    return {incroci.x[0], incroci.x[incroci.n - 1]};
}

EstremiY calcEstremiY(int n, std::span<const PuntoSez> contorno, std::span<const PuntoSez> ferri) {
    EstremiY e;
    n = std::min(n, static_cast<int>(contorno.size()));
    if (n > 0) e.yMin = e.yMax = contorno[0].y;
    for (int i = 0; i < n; ++i) {
        if (contorno[i].y > e.yMax) e.yMax = contorno[i].y;
        if (contorno[i].y < e.yMin) e.yMin = contorno[i].y;
    }
    for (const PuntoSez& f : ferri) {
        if (f.y > e.yMaxFerri) e.yMaxFerri = f.y;
        if (f.y < e.yMinFerri) e.yMinFerri = f.y;
    }
    return e;
}

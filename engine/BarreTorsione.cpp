#include "engine/BarreTorsione.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/Copriferro.h"
#include "model/FormaSez.h"

namespace {

// A bar this far (cm) beyond either end of a side, past the part's outer
// face, still lies along it: a rounding only. A bar beyond the face of a
// flanged section's web stands in the flange, outside the web's stirrups.
constexpr double kOltreEstremo = 1e-6;
// Distances along the line within this (cm) are equal.
constexpr double kDistanzeUguali = 1e-9;
constexpr double kLatoNullo = 1e-9;

double vettoriale(PuntoSez o, PuntoSez a, PuntoSez b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The contour turned clockwise (the inside on the right of each side):
// the points and whether they were reversed.
std::vector<PuntoSez> orario(std::span<const PuntoSez> contorno, bool& invertito) {
    std::vector<PuntoSez> c(contorno.begin(), contorno.end());
    double doppia = 0.0;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) doppia += c[i].x * c[i + 1].y - c[i + 1].x * c[i].y;
    invertito = doppia > 0.0;
    if (invertito) std::reverse(c.begin(), c.end());
    return c;
}

struct Linea {
    std::vector<PuntoSez> punti;  // m + 1 points, point j the inset of contour corner j + 1
    std::vector<double> inizio;   // distance along the line to the start of each side
    double lunghezza = 0.0;
    int lato(double s) const {
        const auto it = std::upper_bound(inizio.begin(), inizio.end(), s);
        return std::max(0, static_cast<int>(it - inizio.begin()) - 1);
    }
};

}  // namespace

BarreTorsione esaminaBarreTorsione(std::span<const PuntoSez> contorno, double rientro, double fascia,
                                   bool conVertici, std::span<const PuntoSez> barre, std::span<const double> aree) {
    BarreTorsione esito;
    if (contorno.size() < 4) return esito;
    const int m = static_cast<int>(contorno.size()) - 1;
    bool invertito = false;
    const std::vector<PuntoSez> c = orario(contorno, invertito);
    Linea l;
    int lati = 0;
    if (calcCopriferro(TipoForma::Generica, rientro, m + 1, m, c, lati, l.punti) == 0 || lati != m) return esito;
    for (int j = 0; j < m; ++j) {
        l.inizio.push_back(l.lunghezza);
        const PuntoSez a = l.punti[static_cast<std::size_t>(j)], b = l.punti[static_cast<std::size_t>(j + 1)];
        l.lunghezza += std::hypot(b.x - a.x, b.y - a.y);
    }
    // Each bar's place along the line and the sides whose band holds it. A
    // bar in the bands of two sides (a bar of an inner row near a corner, a
    // few cm from one side's line and on the other's) takes its place along
    // the side whose line it stands nearest, the first of equal ones: taken
    // along the first side in the line's order, the bar of a bottom's second
    // row at a left corner counted for the bottom, its mirror at the right
    // corner for the right face, and the left face alone was found too
    // sparse (the same face in the job drawn mirrored).
    const std::size_t nf = std::min(barre.size(), aree.size());
    std::vector<double> posto(nf, -1.0), scartoPosto(nf, 0.0);
    std::vector<char> nellaFascia(nf * static_cast<std::size_t>(m), 0);
    for (int j = 0; j < m; ++j) {
        const PuntoSez a = l.punti[static_cast<std::size_t>(j)], b = l.punti[static_cast<std::size_t>(j + 1)];
        const double ls = std::hypot(b.x - a.x, b.y - a.y);
        if (ls < kLatoNullo) continue;
        const double tx = (b.x - a.x) / ls, ty = (b.y - a.y) / ls;
        for (std::size_t k = 0; k < nf; ++k) {
            const double dx = barre[k].x - a.x, dy = barre[k].y - a.y;
            const double s = dx * tx + dy * ty;
            const double d = dx * ty - dy * tx;  // inside, on the right of the side
            // From the outer face (rientro outside the line) to the band's inner edge.
            if (s < -rientro - kOltreEstremo || s > ls + rientro + kOltreEstremo || d < -rientro || d >= fascia)
                continue;
            nellaFascia[k * static_cast<std::size_t>(m) + static_cast<std::size_t>(j)] = 1;
            if (posto[k] < 0.0 || std::fabs(d) < scartoPosto[k] - kDistanzeUguali) {
                posto[k] = l.inizio[static_cast<std::size_t>(j)] + std::clamp(s, 0.0, ls);
                scartoPosto[k] = std::fabs(d);
            }
        }
    }
    for (std::size_t k = 0; k < nf; ++k)
        if (posto[k] >= 0.0) {
            esito.contate.push_back(static_cast<int>(k));
            esito.area += aree[k];
        }
    // Contour side of side j of the line: it joins the insets of corners j + 1 and j + 2.
    const auto latoContorno = [&](int j) {
        const int s = (j + 1) % m;
        return invertito ? m - 1 - s : s;
    };
    std::vector<int> ordine = esito.contate;
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return posto[static_cast<std::size_t>(a)] < posto[static_cast<std::size_t>(b)];
    });
    const std::size_t n = ordine.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int k1 = ordine[i], k2 = ordine[(i + 1) % n];
        const double p1 = posto[static_cast<std::size_t>(k1)];
        double lungo = posto[static_cast<std::size_t>(k2)] - p1;
        if (i + 1 == n) lungo += l.lunghezza;
        // Two bars next to each other along the line stand their centres'
        // distance apart; one bar alone, the whole line.
        const PuntoSez b1 = barre[static_cast<std::size_t>(k1)], b2 = barre[static_cast<std::size_t>(k2)];
        const double g = n == 1 ? l.lunghezza : std::hypot(b2.x - b1.x, b2.y - b1.y);
        const int lato = latoContorno(l.lato(std::fmod(p1 + lungo / 2.0, l.lunghezza)));
        if (esito.barra1 < 0 || g > esito.distanza + kDistanzeUguali) {
            esito.distanza = g;
            esito.barra1 = k1;
            esito.barra2 = k2;
            esito.latoDistanza = lato;
            esito.distanzeMassime.clear();
        }
        if (g >= esito.distanza - kDistanzeUguali) {
            esito.latoDistanzaUltimo = lato;
            esito.distanzeMassime.push_back({lato, n == 1 ? b1 : PuntoSez{(b1.x + b2.x) / 2.0, (b1.y + b2.y) / 2.0}});
        }
    }
    if (!conVertici) return esito;
    for (int j = 0; j < m; ++j) {
        // Corner j + 1 of the contour, between the sides j - 1 and j of the line.
        const int v = (j + 1) % m;
        const PuntoSez prec = c[static_cast<std::size_t>((v + m - 1) % m)], p = c[static_cast<std::size_t>(v)],
                       succ = c[static_cast<std::size_t>(v + 1)];
        if (vettoriale(prec, p, succ) >= 0.0) continue;  // a re-entrant corner (or none)
        const std::size_t j0 = static_cast<std::size_t>((j + m - 1) % m), j1 = static_cast<std::size_t>(j);
        bool barra = false;
        for (std::size_t k = 0; k < nf && !barra; ++k)
            barra = nellaFascia[k * static_cast<std::size_t>(m) + j0] && nellaFascia[k * static_cast<std::size_t>(m) + j1];
        if (!barra) esito.verticiSenzaBarra.push_back(invertito ? (m - v) % m : v);
    }
    return esito;
}

#include "tests/rassegna/GeometriaRassegna.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundations/FormatoNumeri.h"
#include "model/FormaSez.h"

namespace {

// Two bars whose circles meet by less than this (cm) touch, and a bar this
// near its place is on it.
constexpr double kToccano = 1e-6;
constexpr double kSullaRiga = 0.01;
// The strain below which a vertex counts as shortened or stretched.
constexpr double kDeformazioneNulla = 1e-9;

double raggio(double area) {
    return area > 0 ? std::sqrt(area / std::numbers::pi) : 0.0;
}

double distanzaSegmento(PuntoSez p, PuntoSez a, PuntoSez b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool dentro(const std::vector<PuntoSez>& poligono, PuntoSez p) {
    bool d = false;
    for (std::size_t i = 0; i + 1 < poligono.size(); ++i) {
        const PuntoSez a = poligono[i], b = poligono[i + 1];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) d = !d;
    }
    return d;
}

double areaPoligono(const std::vector<PuntoSez>& p) {
    double a = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) a += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return std::fabs(a) / 2;
}

// The part of the closed outline (holes joined by bridges) where f < 0.
template <typename F>
std::vector<PuntoSez> taglia(const std::vector<PuntoSez>& p, F f) {
    std::vector<PuntoSez> out;
    if (p.size() < 2) return out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const PuntoSez a = p[i], b = p[i + 1];
        const double fa = f(a), fb = f(b);
        if (fa < 0) out.push_back(a);
        if ((fa < 0) != (fb < 0)) {
            const double t = fa / (fa - fb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    if (!out.empty()) out.push_back(out.front());
    return out;
}

// The concrete centroid of the outline (holes joined by bridges).
PuntoSez baricentro(const std::vector<PuntoSez>& p) {
    double a = 0, x = 0, y = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double c = p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
        a += c;
        x += (p[i].x + p[i + 1].x) * c;
        y += (p[i].y + p[i + 1].y) * c;
    }
    if (std::fabs(a) < 1e-12) return {};
    return {x / (3 * a), y / (3 * a)};
}

}  // namespace

std::vector<PuntoSez> contornoEsterno(const SezioneLetta& s) {
    std::vector<PuntoSez> p;
    const auto n = std::min<std::size_t>(s.contorno.size(), static_cast<std::size_t>(std::max(0, s.numLati)) + 1);
    p.assign(s.contorno.begin(), s.contorno.begin() + static_cast<long>(n));
    if (!p.empty() && (p.back().x != p.front().x || p.back().y != p.front().y)) p.push_back(p.front());
    return p;
}

std::vector<PuntoSez> animaDellaSezione(const SezioneLetta& s, double b, double h) {
    double xMin = 1e30, xMax = -1e30, yMin = 1e30, yMax = -1e30;
    for (const PuntoSez& p : s.contorno) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    const double xc = (xMin + xMax) / 2;
    const double cima = h > 0 ? std::min(yMax, yMin + h) : yMax;
    return {{xc - b / 2, yMin}, {xc - b / 2, cima}, {xc + b / 2, cima}, {xc + b / 2, yMin}, {xc - b / 2, yMin}};
}

bool barraNellaParete(const std::vector<PuntoSez>& poligono, PuntoSez centro, double t) {
    if (!dentro(poligono, centro)) return false;
    double d = 1e30;
    for (std::size_t i = 0; i + 1 < poligono.size(); ++i)
        d = std::min(d, distanzaSegmento(centro, poligono[i], poligono[i + 1]));
    return d <= t + kToccano;
}

std::optional<LatoTeso> latoTeso(const EsitoCalcolo& e, std::size_t c) {
    const RisulSez2& r = e.ris;
    if (c >= r.tipoVerificaComb.size() || c >= r.coeffAsseComb[0].size() || r.tipoVerificaComb[c] != 1)
        return std::nullopt;
    const double a = r.coeffAsseComb[0][c], b = r.coeffAsseComb[1][c], k = r.coeffAsseComb[2][c];
    const double norma = std::hypot(a, b);
    if (!(norma > 0) || !std::isfinite(k)) return std::nullopt;
    const SezioneLetta& s = e.dopo;
    // The axis kept with the combination: compressed where a x + b y + c > 0.
    const auto f = [&](PuntoSez p) { return (a * p.x + b * p.y + k) / norma; };
    LatoTeso l;
    double compresso = -1e30, teso = 0;
    for (const PuntoSez& p : s.contorno) {
        compresso = std::max(compresso, f(p));
        teso = std::max(teso, -f(p));
    }
    l.tuttaCompressa = teso <= kDeformazioneNulla;
    l.altezzaTesa = teso;
    l.areaTesa = areaPoligono(taglia(s.contorno, f));
    const PuntoSez g = baricentro(s.contorno);
    const double fg = f(g);
    double momento = 0;
    for (std::size_t i = 0; i < s.barre.size(); ++i) {
        const double fb = f(s.barre[i]);
        if (fb < fg) {
            l.areaBarre += s.aree[i];
            momento += s.aree[i] * (compresso - fb);
        }
    }
    l.altezzaUtile = l.areaBarre > 0 ? momento / l.areaBarre : 0;
    return l;
}

int verticiDiscordiAsse(const EsitoCalcolo& e) {
    const RisulSez2& r = e.ris;
    if (r.combFless < 1) return 0;
    const auto c = static_cast<std::size_t>(r.combFless - 1);
    if (c >= r.tipoVerificaComb.size() || c >= r.coeffAsseComb[0].size() || r.tipoVerificaComb[c] != 1) return 0;
    const double a = r.coeffAsseComb[0][c], b = r.coeffAsseComb[1][c], k = r.coeffAsseComb[2][c];
    const double norma = std::hypot(a, b);
    if (!(norma > 0)) return 0;
    // Strains well away from the axis only (the axis itself is 0).
    constexpr double kLontano = 1e-4;
    int discordi = 0;
    const std::size_t n = std::min(e.dopo.contorno.size(), r.epsVertici.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double eps = r.epsVertici[i];
        if (std::fabs(eps) < kLontano) continue;
        const PuntoSez p = e.dopo.contorno[i];
        const bool compresso = (a * p.x + b * p.y + k) / norma > 0;
        if (compresso != (eps < 0)) ++discordi;
    }
    return discordi;
}

namespace {

// The sides of the outline that are faces of the concrete (bridges left out).
std::vector<std::pair<PuntoSez, PuntoSez>> facce(const SezioneLetta& s) {
    std::vector<std::pair<PuntoSez, PuntoSez>> out;
    const auto& p = s.contorno;
    const auto uguali = [](PuntoSez u, PuntoSez w) { return std::hypot(u.x - w.x, u.y - w.y) < 0.1; };
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        bool ponte = false;
        for (std::size_t j = 0; j + 1 < p.size() && !ponte; ++j)
            ponte = j != i && ((uguali(p[i], p[j]) && uguali(p[i + 1], p[j + 1])) ||
                               (uguali(p[i], p[j + 1]) && uguali(p[i + 1], p[j])));
        if (!ponte && !uguali(p[i], p[i + 1])) out.emplace_back(p[i], p[i + 1]);
    }
    return out;
}

}  // namespace

namespace {

bool tonda(const SezioneLetta& s) {
    return s.tipoForma == TipoForma::Circolare || s.tipoForma == TipoForma::CircolareCava;
}

// The clear distance of a bar of radius r to the concrete's faces: to the
// sides of the outline, or to the circle of a round section (its sides are
// chords of the circle the cover is taken from; a ring's hole as its sides).
double coperturaNetta(const SezioneLetta& s, const std::vector<std::pair<PuntoSez, PuntoSez>>& lati, PuntoSez p,
                      double r) {
    double d = 1e30;
    for (const auto& [a, b] : lati) d = std::min(d, distanzaSegmento(p, a, b) - r);
    if (tonda(s)) {
        const double esterna = s.base - std::hypot(p.x, p.y) - r;
        // Only the outer sides are chords of the circle: the hole's stay.
        double foro = 1e30;
        for (const auto& [a, b] : lati)
            if (std::hypot(a.x, a.y) < s.base - 1e-6) foro = std::min(foro, distanzaSegmento(p, a, b) - r);
        d = std::min(esterna, foro);
    }
    return d;
}

}  // namespace

void verificaBarreProgettate(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    const SezioneLetta& s = e.dopo;
    const auto n = s.barre.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const double d = std::hypot(s.barre[i].x - s.barre[j].x, s.barre[i].y - s.barre[j].y);
            if (d < raggio(s.aree[i]) + raggio(s.aree[j]) - kToccano)
                v.push_back({"barre progettate sovrapposte",
                             formattaC("barre %d (%.2f, %.2f) e %d (%.2f, %.2f)", int(i + 1), s.barre[i].x,
                                       s.barre[i].y, int(j + 1), s.barre[j].x, s.barre[j].y)});
        }
    // Each bar keeps the rules' cover from every face.
    const auto lati = facce(s);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = raggio(s.aree[i]);
        const double d = coperturaNetta(s, lati, s.barre[i], r);
        if (d < s.copriferro - kSullaRiga)
            v.push_back({"barra progettata nel copriferro",
                         formattaC("barra %d (%.2f, %.2f) a %.2f cm dal bordo, copriferro %.2f cm", int(i + 1),
                                   s.barre[i].x, s.barre[i].y, d, s.copriferro)});
    }
    // The outer row of each face (the bars nearest to it along it, none
    // behind another) stands at one cover: the bars' faces on one line, or
    // their centres, where the diameters differ.
    if (tonda(s)) return;
    for (const auto& [a, b] : lati) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        if (!(l2 > 0)) continue;
        std::vector<std::pair<double, std::size_t>> riga;  // clear cover, bar
        for (std::size_t i = 0; i < n; ++i) {
            const double t = ((s.barre[i].x - a.x) * dx + (s.barre[i].y - a.y) * dy) / l2;
            if (t < 0 || t > 1) continue;
            const double r = raggio(s.aree[i]);
            const double d = distanzaSegmento(s.barre[i], a, b) - r;
            if (d > coperturaNetta(s, lati, s.barre[i], r) + kSullaRiga || d > s.copriferro + 2 * r) continue;
            riga.emplace_back(d, i);
        }
        if (riga.size() < 2) continue;
        std::sort(riga.begin(), riga.end());
        const auto [dMin, iMin] = riga.front();
        const double rMin = raggio(s.aree[iMin]);
        // A row's bars may stand on the line through its corner bars' centres,
        // which slants where the corners differ: a centre no deeper than the
        // largest bar's centre at the row's cover is on the row.
        double rMax = 0.0;
        for (const auto& [d, i] : riga) rMax = std::max(rMax, raggio(s.aree[i]));
        for (const auto& [d, i] : riga) {
            const double r = raggio(s.aree[i]);
            if (d - dMin <= std::max(std::fabs(r - rMin), rMax - r) + kSullaRiga) continue;
            v.push_back({"barra progettata fuori dalla sua riga",
                         formattaC("barra %d (%.2f, %.2f) a %.2f cm dal bordo, la riga a %.2f cm (barra %d)",
                                   int(i + 1), s.barre[i].x, s.barre[i].y, d, dMin, int(iMin + 1))});
        }
    }
}

bool stesseBarre(const SezioneLetta& a, const SezioneLetta& b) {
    if (a.barre.size() != b.barre.size()) return false;
    for (std::size_t i = 0; i < a.barre.size(); ++i)
        if (a.barre[i].x != b.barre[i].x || a.barre[i].y != b.barre[i].y || a.aree[i] != b.aree[i]) return false;
    return true;
}

#include "tests/rassegna/DisegnoRassegna.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <numeric>

#include "foundations/FormatoNumeri.h"
#include "tests/drawings/SezioneDxf.h"
#include "tests/rassegna/LegatureRassegna.h"

namespace {

// Drawing units: the ends of one stirrup's lines and arcs meet to this share
// of the drawing's size; a bar may reach into a stirrup's outline by this
// share of its radius (the bends are drawn round the bar's outline, the
// stirrup's own thickness aside).
constexpr double kTolleranzaEstremi = 1e-4;
constexpr double kQuotaRaggio = 0.15;
// A closed stirrup has its four bends (a tie, its hooks only).
constexpr int kPieghe = 4;

using Punto = PuntoDxf;

// A stirrup's line, or an arc by its points (its ends joined for the
// groups, its points for the outline).
struct Tratto {
    Punto a, b;
    bool arco = false;
    std::vector<Punto> punti;
};

// Points of an arc for its outline: a chord of 360 / kPuntiArco degrees
// stands 0.5 % of the radius inside it at most.
constexpr int kPuntiArco = 32;

Punto suArco(const DL_ArcData& a, double gradi) {
    const double r = gradi * std::numbers::pi / 180.0;
    return {a.cx + a.radius * std::cos(r), a.cy + a.radius * std::sin(r)};
}

std::vector<Tratto> tratti(const LetturaDxf& x) {
    std::vector<Tratto> t;
    for (std::size_t i = 0; i < x.linee.size(); ++i) {
        if (x.layerLinee[i] != "STAFFE") continue;
        const Punto a{x.linee[i].x1, x.linee[i].y1}, b{x.linee[i].x2, x.linee[i].y2};
        t.push_back({a, b, false, {a, b}});
    }
    for (std::size_t i = 0; i < x.archi.size(); ++i) {
        if (x.layerArchi[i] != "STAFFE") continue;
        const DL_ArcData& a = x.archi[i];
        double fine = a.angle2;
        while (fine < a.angle1) fine += 360.0;
        Tratto u{suArco(a, a.angle1), suArco(a, fine), true, {}};
        const int n = std::max(2, static_cast<int>(std::ceil((fine - a.angle1) / 360.0 * kPuntiArco)));
        for (int k = 0; k <= n; ++k) u.punti.push_back(suArco(a, a.angle1 + (fine - a.angle1) * k / n));
        t.push_back(u);
    }
    return t;
}

// The stirrups: the lines and arcs whose ends meet, by a union of their ends.
std::vector<int> gruppi(const std::vector<Tratto>& t, double tolleranza) {
    std::vector<int> padre(t.size());
    std::iota(padre.begin(), padre.end(), 0);
    const auto radice = [&padre](int i) {
        while (padre[static_cast<std::size_t>(i)] != i) i = padre[static_cast<std::size_t>(i)];
        return i;
    };
    const auto tocca = [tolleranza](const Tratto& u, const Tratto& w) {
        for (Punto p : {u.a, u.b})
            for (Punto q : {w.a, w.b})
                if (std::hypot(p.x - q.x, p.y - q.y) < tolleranza) return true;
        return false;
    };
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j)
            if (tocca(t[i], t[j])) padre[static_cast<std::size_t>(radice(int(i)))] = radice(int(j));
    std::vector<int> g(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) g[i] = radice(int(i));
    return g;
}

// The convex hull of points (Andrew's monotone chain), counter-clockwise.
std::vector<Punto> inviluppo(std::vector<Punto> p) {
    std::sort(p.begin(), p.end(), [](Punto a, Punto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto croce = [](Punto o, Punto a, Punto b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Punto> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && croce(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && croce(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

bool dentro(const std::vector<Punto>& h, Punto p, double tolleranza) {
    if (h.size() < 3) return false;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const Punto a = h[i], b = h[(i + 1) % h.size()];
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        if (l > 0 && ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l < -tolleranza) return false;
    }
    return true;
}

// The bars the drawing said it holds in no stirrup (their places as the
// message gives them, to a tenth of a centimetre).
constexpr int kChiaveBarreFuoriStaffe = 32625;
constexpr double kDecimoDetto = 0.051;

std::vector<Punto> barreDetteFuori(const EsitoCalcolo& e) {
    std::vector<Punto> p;
    for (std::size_t i = 0; i < e.box.size() && i < e.testiBox.size(); ++i) {
        if (e.box[i] != kChiaveBarreFuoriStaffe) continue;
        const std::string& t = e.testiBox[i];
        for (std::size_t k = t.find("(x = "); k != std::string::npos; k = t.find("(x = ", k + 1)) {
            double x = 0, y = 0;
            if (std::sscanf(t.c_str() + k, "(x = %lf, y = %lf)", &x, &y) == 2) p.push_back({x, y});
        }
    }
    return p;
}

}  // namespace

void verificaDisegno(const EsitoCalcolo& e, std::vector<Violazione>& v) {
    const std::string percorso = e.cartella + "Rassegna.dxf";
    if (!e.risultatiScritti || !std::filesystem::exists(percorso)) return;
    LetturaDxf x;
    if (!x.leggi(percorso)) {
        v.push_back({"disegno: DXF non letto", percorso});
        return;
    }
    verificaLegature(e, x, v);
    const std::vector<Tratto> t = tratti(x);
    if (t.empty()) return;
    double estensione = 0;
    for (const Tratto& s : t) estensione = std::max({estensione, std::fabs(s.a.x), std::fabs(s.a.y)});
    const std::vector<int> g = gruppi(t, kTolleranzaEstremi * std::max(1.0, estensione));
    // The closed stirrups: each group of lines with its four bends or more.
    std::vector<int> chiusi;
    for (int r : g) {
        int archi = 0;
        for (std::size_t i = 0; i < t.size(); ++i) archi += g[i] == r && t[i].arco ? 1 : 0;
        if (archi >= kPieghe && std::find(chiusi.begin(), chiusi.end(), r) == chiusi.end()) chiusi.push_back(r);
    }
    if (chiusi.empty()) return;
    std::vector<std::vector<Punto>> inviluppi;
    for (int r : chiusi) {
        std::vector<Punto> p;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (g[i] == r) p.insert(p.end(), t[i].punti.begin(), t[i].punti.end());
        inviluppi.push_back(inviluppo(p));
    }
    // Each bar inside a closed stirrup, unless the drawing said it is not
    // (and then it is not); none across a stirrup's outline.
    const std::vector<Punto> dette = barreDetteFuori(e);
    for (std::size_t k = 0; k < x.cerchi.size(); ++k) {
        if (x.layerCerchi[k] != "BARRE") continue;
        const DL_CircleData& c = x.cerchi[k];
        const Punto p{c.cx, c.cy};
        const double margine = kQuotaRaggio * c.radius;
        const bool inStaffa = std::any_of(inviluppi.begin(), inviluppi.end(),
                                          [&](const std::vector<Punto>& h) { return dentro(h, p, margine); });
        const bool detta = std::any_of(dette.begin(), dette.end(), [&p](Punto q) {
            return std::fabs(q.x - p.x) < kDecimoDetto && std::fabs(q.y - p.y) < kDecimoDetto;
        });
        if (inStaffa && detta)
            v.push_back({"disegno: barra detta fuori dalle staffe",
                         formattaC("barra in (%.2f, %.2f), dentro una staffa chiusa", c.cx, c.cy)});
        if (!inStaffa && !detta)
            v.push_back({"disegno: barra fuori dalle staffe",
                         formattaC("barra in (%.2f, %.2f), raggio %.2f, fuori da %d staffe chiuse", c.cx, c.cy, c.radius,
                                   int(chiusi.size()))});
        for (const std::vector<Punto>& h : inviluppi)
            for (std::size_t i = 0; i < h.size(); ++i) {
                const Punto a = h[i], b = h[(i + 1) % h.size()];
                const double d = distanzaDaSegmentoDxf(p, a, b);
                if (d >= c.radius - margine) continue;
                v.push_back({"disegno: barra attraverso una staffa",
                             formattaC("barra in (%.2f, %.2f), raggio %.2f, a %.2f dal lato (%.2f, %.2f)-(%.2f, %.2f)",
                                       c.cx, c.cy, c.radius, d, a.x, a.y, b.x, b.y)});
                return;
            }
    }
}

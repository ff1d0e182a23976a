#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/drawings/LetturaDxf.h"

// The section of a construction drawing's DXF as a site reads it: the
// outline's extents (layer CLS), the bars (circles of layer BARRE) and the
// stirrups and ties drawn in the section (lines and arcs of layer STAFFE
// within the outline's extents; their exploded details stand to the right).

// The DXF holds the figures as floats (cm).
constexpr double kTolleranzaDxf = 0.02;

struct PuntoDxf {
    double x, y;
};

inline double distanzaDxf(PuntoDxf a, PuntoDxf b) { return std::hypot(b.x - a.x, b.y - a.y); }

inline double distanzaDaSegmentoDxf(PuntoDxf p, PuntoDxf a, PuntoDxf b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return distanzaDxf(p, {a.x + t * dx, a.y + t * dy});
}

// The arc's points, counter-clockwise from angle1 to angle2 (degrees), one a
// tenth of a degree.
inline std::vector<PuntoDxf> puntiArcoDxf(const DL_ArcData& a) {
    double fine = a.angle2;
    while (fine < a.angle1) fine += 360.0;
    std::vector<PuntoDxf> p;
    for (double g = a.angle1; g <= fine + 1e-9; g += 0.1)
        p.push_back({a.cx + a.radius * std::cos(g * std::numbers::pi / 180.0),
                     a.cy + a.radius * std::sin(g * std::numbers::pi / 180.0)});
    return p;
}

struct SezioneDxf {
    struct Barra {
        PuntoDxf c;
        double r;
    };
    struct Tratto {
        PuntoDxf a, b;
    };
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;  // the outline's extents
    std::vector<Barra> barre;
    std::vector<Tratto> tratti;        // straight legs of stirrups and ties
    std::vector<DL_ArcData> pieghe;    // their bends

    bool nellaSezione(PuntoDxf p) const {
        return p.x >= x0 - kTolleranzaDxf && p.x <= x1 + kTolleranzaDxf && p.y >= y0 - kTolleranzaDxf &&
               p.y <= y1 + kTolleranzaDxf;
    }

    explicit SezioneDxf(const LetturaDxf& x) {
        const auto allarga = [&](double px, double py) {
            x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        };
        for (std::size_t i = 0; i < x.linee.size(); ++i)
            if (x.layerLinee[i] == "CLS") allarga(x.linee[i].x1, x.linee[i].y1), allarga(x.linee[i].x2, x.linee[i].y2);
        for (std::size_t i = 0; i < x.cerchi.size(); ++i)
            if (x.layerCerchi[i] == "CLS") {
                const DL_CircleData& c = x.cerchi[i];
                allarga(c.cx - c.radius, c.cy - c.radius), allarga(c.cx + c.radius, c.cy + c.radius);
            }
        for (std::size_t i = 0; i < x.cerchi.size(); ++i)
            if (x.layerCerchi[i] == "BARRE") barre.push_back({{x.cerchi[i].cx, x.cerchi[i].cy}, x.cerchi[i].radius});
        for (std::size_t i = 0; i < x.linee.size(); ++i) {
            const DL_LineData& d = x.linee[i];
            if (x.layerLinee[i] == "STAFFE" && nellaSezione({d.x1, d.y1}) && nellaSezione({d.x2, d.y2}))
                tratti.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
        }
        for (std::size_t i = 0; i < x.archi.size(); ++i)
            if (x.layerArchi[i] == "STAFFE" && nellaSezione({x.archi[i].cx, x.archi[i].cy}))
                pieghe.push_back(x.archi[i]);
    }

    // The ends of an arc.
    static std::pair<PuntoDxf, PuntoDxf> estremiArco(const DL_ArcData& a) {
        const double k = std::numbers::pi / 180.0;
        return {{a.cx + a.radius * std::cos(a.angle1 * k), a.cy + a.radius * std::sin(a.angle1 * k)},
                {a.cx + a.radius * std::cos(a.angle2 * k), a.cy + a.radius * std::sin(a.angle2 * k)}};
    }
    // How many ends of the lines and arcs, other than figure salvo of the
    // lines (or of the arcs, with arco), meet at p.
    int estremiIn(PuntoDxf p, std::size_t salvo, bool arco) const {
        int n = 0;
        for (std::size_t i = 0; i < tratti.size(); ++i)
            if (arco || i != salvo)
                n += (distanzaDxf(p, tratti[i].a) < kTolleranzaDxf) + (distanzaDxf(p, tratti[i].b) < kTolleranzaDxf);
        for (std::size_t i = 0; i < pieghe.size(); ++i)
            if (!arco || i != salvo) {
                const auto [a, b] = estremiArco(pieghe[i]);
                n += (distanzaDxf(p, a) < kTolleranzaDxf) + (distanzaDxf(p, b) < kTolleranzaDxf);
            }
        return n;
    }
    // The legs of the stirrups: lines joined to another figure at both ends
    // (a hook's tail has a free end).
    bool gamba(std::size_t i) const {
        return estremiIn(tratti[i].a, i, false) > 0 && estremiIn(tratti[i].b, i, false) > 0;
    }
    // The bends between two legs (a hook's bend leads to its tail).
    bool piegaTraGambe(std::size_t i) const {
        const auto [a, b] = estremiArco(pieghe[i]);
        const auto tocca = [&](PuntoDxf p) {
            for (std::size_t j = 0; j < tratti.size(); ++j)
                if ((distanzaDxf(p, tratti[j].a) < kTolleranzaDxf || distanzaDxf(p, tratti[j].b) < kTolleranzaDxf) &&
                    gamba(j))
                    return true;
            return false;
        };
        return tocca(a) && tocca(b);
    }

    // What of the stirrups and ties runs through a bar: their axis closer
    // than half their diameter ds (cm) to its surface. With soloGambe, only
    // the legs of the stirrups and the bends between them, not the hooks.
    // Empty when none does.
    std::vector<std::string> attraversamenti(double ds, bool soloGambe = false) const {
        std::vector<std::string> v;
        for (const Barra& s : barre) {
            const double minimo = s.r + ds / 2 - kTolleranzaDxf;
            const std::string barra = "the bar at (" + std::to_string(s.c.x) + ", " + std::to_string(s.c.y) + ")";
            for (std::size_t i = 0; i < tratti.size(); ++i) {
                const Tratto& q = tratti[i];
                if ((!soloGambe || gamba(i)) && distanzaDaSegmentoDxf(s.c, q.a, q.b) < minimo)
                    v.push_back("line (" + std::to_string(q.a.x) + ", " + std::to_string(q.a.y) + ")-(" +
                                std::to_string(q.b.x) + ", " + std::to_string(q.b.y) + ") through " + barra);
            }
            for (std::size_t i = 0; i < pieghe.size(); ++i) {
                const DL_ArcData& a = pieghe[i];
                if (soloGambe && !piegaTraGambe(i)) continue;
                double d = 1e9;
                for (const PuntoDxf p : puntiArcoDxf(a)) d = std::min(d, distanzaDxf(s.c, p));
                if (d < minimo)
                    v.push_back("bend centred at (" + std::to_string(a.cx) + ", " + std::to_string(a.cy) +
                                ") through " + barra);
            }
        }
        return v;
    }
};

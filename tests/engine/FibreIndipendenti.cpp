#include "tests/engine/FibreIndipendenti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

struct Poligono {
    std::vector<PuntoSez> p;
};

// Sutherland-Hodgman against the half-plane dentro(p) >= 0 (linear in p): the
// signed area of the result is the winding-weighted area of the subject inside
// the half-plane, so bridged holes come out right.
template <class F>
std::vector<PuntoSez> taglia(const std::vector<PuntoSez>& in, F dentro) {
    std::vector<PuntoSez> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoSez& a = in[i];
        const PuntoSez& b = in[(i + 1) % n];
        const double da = dentro(a), db = dentro(b);
        if (da >= 0.0) out.push_back(a);
        if ((da >= 0.0) != (db >= 0.0)) {
            const double t = da / (da - db);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

// Signed area and centroid of a point list.
void areaBaricentro(const std::vector<PuntoSez>& p, double& area, double& xg, double& yg) {
    double a2 = 0.0, sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PuntoSez& u = p[i];
        const PuntoSez& v = p[(i + 1) % p.size()];
        const double c = u.x * v.y - v.x * u.y;
        a2 += c;
        sx += (u.x + v.x) * c;
        sy += (u.y + v.y) * c;
    }
    area = a2 / 2.0;
    xg = std::fabs(a2) > 1e-300 ? sx / (3.0 * a2) : 0.0;
    yg = std::fabs(a2) > 1e-300 ? sy / (3.0 * a2) : 0.0;
}

template <class Fibra>
std::vector<Fibra> griglia(const std::vector<PuntoSez>& contorno, double lato) {
    double x0 = contorno[0].x, x1 = x0, y0 = contorno[0].y, y1 = y0;
    for (const PuntoSez& p : contorno) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    double areaTot = 0.0, gx = 0.0, gy = 0.0;
    areaBaricentro(contorno, areaTot, gx, gy);
    const double verso = areaTot < 0.0 ? -1.0 : 1.0;
    std::vector<Fibra> f;
    const int nx = static_cast<int>(std::ceil((x1 - x0) / lato));
    const int ny = static_cast<int>(std::ceil((y1 - y0) / lato));
    for (int i = 0; i < nx; ++i) {
        const double xa = x0 + i * lato, xb = xa + lato;
        std::vector<PuntoSez> colonna = taglia(contorno, [xa](const PuntoSez& p) { return p.x - xa; });
        colonna = taglia(colonna, [xb](const PuntoSez& p) { return xb - p.x; });
        if (colonna.size() < 3) continue;
        for (int j = 0; j < ny; ++j) {
            const double ya = y0 + j * lato, yb = ya + lato;
            std::vector<PuntoSez> c = taglia(colonna, [ya](const PuntoSez& p) { return p.y - ya; });
            c = taglia(c, [yb](const PuntoSez& p) { return yb - p.y; });
            if (c.size() < 3) continue;
            double a = 0.0, xc = 0.0, yc = 0.0;
            areaBaricentro(c, a, xc, yc);
            a *= verso;
            if (a > 1e-12) f.push_back({xc, yc, a});
        }
    }
    return f;
}

}  // namespace

FibreIndipendenti::FibreIndipendenti(const PuntoSez* contorno, int numPunti, const PuntoSez* ferri,
                                     const double* aree, int numFerri, const LeggiFibre& leggi, double lato)
    : vertici(contorno, contorno + numPunti), l(leggi) {
    fibre = griglia<Fibra>(vertici, lato);
    fibreGrosse = griglia<Fibra>(vertici, lato * 6.0);
    for (int j = 0; j < numFerri; ++j) barre.push_back({ferri[j].x, ferri[j].y, aree[j]});
    double area = 0.0, dimensione = 0.0;
    for (const Fibra& f : fibre) area += f.area;
    for (const PuntoSez& p : vertici) dimensione = std::max(dimensione, std::hypot(p.x, p.y));
    scalaN = l.f2 * area;
    scalaM = scalaN * dimensione;
}

double FibreIndipendenti::tensioneCls(double eps) const {
    if (eps >= 0.0) return 0.0;
    if (eps <= -l.epsC0) return -l.f2;
    const double r = eps / l.epsC0;
    return l.f2 * (2.0 * r + r * r);
}

double FibreIndipendenti::tensioneAcciaio(double eps) const {
    const double epsY = l.fyd / l.es;
    if (eps >= epsY) return l.fyd + l.eh * eps;
    if (eps <= -epsY) return -l.fyd + l.eh * eps;
    return l.es * eps;
}

FibreIndipendenti::Punto FibreIndipendenti::integra(const std::vector<Fibra>& f, double a, double t) const {
    const double ca = std::cos(a), sa = std::sin(a);
    double sMax = -1e300, sMin = 1e300, sBarra = 1e300;
    for (const PuntoSez& p : vertici) {
        const double s = p.x * ca + p.y * sa;
        sMax = std::max(sMax, s);
        sMin = std::min(sMin, s);
    }
    for (const Barra& b : barre) sBarra = std::min(sBarra, b.x * ca + b.y * sa);
    if (barre.empty()) sBarra = sMin;
    // The plane eps = k s + c on the failure configurations.
    t = std::clamp(t, 0.0, 3.0);
    double k = 0.0, c = 0.0;
    if (t <= 1.0) {
        k = t * (-l.epsCu - l.epsSu) / (sMax - sBarra);
        c = l.epsSu - k * sBarra;
    } else if (t <= 2.0) {
        const double k0 = (l.epsSu + l.epsCu) / (sBarra - sMax), k1 = l.epsCu / (sMin - sMax);
        k = k0 + (t - 1.0) * (k1 - k0);
        c = -l.epsCu - k * sMax;
    } else {
        const double sPerno = sMax - (l.epsCu - l.epsC0) / l.epsCu * (sMax - sMin);
        k = l.epsC0 / (sMin - sPerno) * (3.0 - t);
        c = -l.epsC0 - k * sPerno;
    }
    return integraPiano(f, a, k, c);
}

FibreIndipendenti::Punto FibreIndipendenti::piano(double a, double k, double c) const {
    return integraPiano(fibre, a, k, c);
}

FibreIndipendenti::Punto FibreIndipendenti::integraPiano(const std::vector<Fibra>& f, double a, double k,
                                                         double c) const {
    const double ca = std::cos(a), sa = std::sin(a);
    Punto r{0.0, 0.0, 0.0};
    for (const Fibra& x : f) {
        const double df = x.area * tensioneCls(k * (x.x * ca + x.y * sa) + c);
        r.n += df;
        r.mx += df * x.y;
        r.my -= df * x.x;
    }
    for (const Barra& b : barre) {
        const double df = b.area * tensioneAcciaio(k * (b.x * ca + b.y * sa) + c);
        r.n += df;
        r.mx += df * b.y;
        r.my -= df * b.x;
    }
    return r;
}

FibreIndipendenti::Punto FibreIndipendenti::resistenza(double a, double t) const {
    return integra(fibre, a, t);
}

double FibreIndipendenti::fattore(double n, double mx, double my, double* angoloResiduo) const {
    const double s[3] = {n / scalaN, mx / scalaM, my / scalaM};
    const double ls = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    const double u[3] = {s[0] / ls, s[1] / ls, s[2] / ls};
    // Two unit vectors square to the load ray.
    double e1[3] = {0.0, 0.0, 0.0};
    e1[std::fabs(u[0]) < 0.6 ? 0 : 1] = 1.0;
    const double d = e1[0] * u[0] + e1[1] * u[1] + e1[2] * u[2];
    for (int i = 0; i < 3; ++i) e1[i] -= d * u[i];
    const double l1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
    for (double& v : e1) v /= l1;
    const double e2[3] = {u[1] * e1[2] - u[2] * e1[1], u[2] * e1[0] - u[0] * e1[2], u[0] * e1[1] - u[1] * e1[0]};

    struct Scarto {
        double f1, f2, lungo;  // off the ray (per unit length) and along it
    };
    const auto scarto = [&](const std::vector<Fibra>& f, double a, double t) {
        const Punto p = integra(f, a, t);
        const double r[3] = {p.n / scalaN, p.mx / scalaM, p.my / scalaM};
        const double lr = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        return Scarto{(r[0] * e1[0] + r[1] * e1[1] + r[2] * e1[2]) / lr,
                      (r[0] * e2[0] + r[1] * e2[1] + r[2] * e2[2]) / lr,
                      (r[0] * u[0] + r[1] * u[1] + r[2] * u[2])};
    };
    const auto norma = [](const Scarto& x) { return std::hypot(x.f1, x.f2) + (x.lungo > 0.0 ? 0.0 : 10.0); };

    // Start: the closest direction on a coarse grid of the failure surface.
    double a = 0.0, t = 1.5, migliore = 1e300;
    for (int i = 0; i < 72; ++i)
        for (int j = 0; j <= 60; ++j) {
            const double ai = i * pi / 36.0, tj = j * 0.05;
            const double v = norma(scarto(fibreGrosse, ai, tj));
            if (v < migliore) {
                migliore = v;
                a = ai;
                t = tj;
            }
        }
    // Newton's method on (a, t) with the fine grid, halving a step that gets no closer.
    Scarto f = scarto(fibre, a, t);
    for (int it = 0; it < 60 && norma(f) > 1e-13; ++it) {
        const double ha = 1e-7, ht = 1e-7;
        const double tt = t + ht <= 3.0 ? ht : -ht;
        const Scarto fa = scarto(fibre, a + ha, t), ft = scarto(fibre, a, t + tt);
        const double j11 = (fa.f1 - f.f1) / ha, j12 = (ft.f1 - f.f1) / tt;
        const double j21 = (fa.f2 - f.f2) / ha, j22 = (ft.f2 - f.f2) / tt;
        const double det = j11 * j22 - j12 * j21;
        if (!std::isfinite(det) || std::fabs(det) < 1e-300) break;
        const double da = -(j22 * f.f1 - j12 * f.f2) / det, dt = -(-j21 * f.f1 + j11 * f.f2) / det;
        double passo = 1.0;
        bool meglio = false;
        for (int h = 0; h < 40; ++h, passo /= 2.0) {
            const double an = a + passo * da, tn = std::clamp(t + passo * dt, 0.0, 3.0);
            const Scarto fn = scarto(fibre, an, tn);
            if (norma(fn) < norma(f)) {
                a = an;
                t = tn;
                f = fn;
                meglio = true;
                break;
            }
        }
        if (!meglio) break;
    }
    if (angoloResiduo) *angoloResiduo = std::hypot(f.f1, f.f2);
    if (f.lungo <= 0.0) return 0.0;
    return f.lungo / ls;
}

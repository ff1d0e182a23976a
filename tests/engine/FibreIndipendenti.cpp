/*
 * Computes the ultimate resistance of a polygonal section with bars by fibre integration,
 * independently of the engine, and finds how far a load (N, Mx, My) can be scaled before it
 * reaches the ultimate surface. The constructor clips the contour into a fine fibre grid and a
 * coarser one, then fills `scansione` with ultimate points of the coarse grid over 240 directions
 * and 161 neutral-axis positions, normalised by `scalaN` and `scalaM`. `fattore` intersects the
 * load ray with that tabulated surface, then refines the farthest crossings on the fine grid
 * through `integra`. `ultimo` and `piano` evaluate the fine grid directly, for an ultimate state
 * or for a given strain plane.
 */
#include "tests/engine/FibreIndipendenti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// The scan: directions over a turn and positions of the neutral axis.
constexpr int kDirezioni = 240;
// The scan table holds kDirezioni × (kPosizioni + 1) points: the position index runs from 0 to
// kPosizioni inclusive, so u = 0 and u = 1 are both present.
constexpr int kPosizioni = 160;
// Fibres of the scan, as a multiple of the fine ones.
constexpr double kLatoScansione = 3.0;
// Farthest cells of the scan polished by Newton's method.
constexpr int kCandidati = 4;
constexpr int kIterazioniNewton = 40;
constexpr double kResiduoNewton = 1e-10;
constexpr double kPassoDifferenze = 1e-7;
// Shrinking triangles where Newton's method stalls: points per side, the
// first half-width (radians and positions), the shrinking and the levels.
constexpr int kZoom = 5;
// The zoom grid spans offsets −2..2 times the half-width, so its first extent is ±2e-4 around the
// Newton point, scaled by 4 at each level.
constexpr double kZoomIniziale = 1e-4;
constexpr double kRiduzioneZoom = 4.0;
constexpr int kLivelliZoom = 14;

struct Poligono {
    std::vector<PuntoSez> p;
};

// Sutherland-Hodgman against the half-plane dentro(p) >= 0 (linear in p): the
// signed area of the result is the winding-weighted area of the subject inside
// the half-plane, so bridged holes come out right.
template <class F>
std::vector<PuntoSez> taglia(const std::vector<PuntoSez>& in, F dentro) {
    // Each edge a→b keeps a when it is inside and adds the crossing point when the edge changes
    // side, so a polygon entirely outside returns empty.
    std::vector<PuntoSez> out;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoSez& a = in[i];
        const PuntoSez& b = in[(i + 1) % n];
        const double da = dentro(a), db = dentro(b);
        if (da >= 0.0) out.push_back(a);
        if ((da >= 0.0) != (db >= 0.0)) {
            // The crossing sits where the linear measure vanishes: with da = 2 and db = −6, t =
            // 2/8 = 0.25 of the way from a to b.
            const double t = da / (da - db);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

// Signed area and centroid of a point list.
void areaBaricentro(const std::vector<PuntoSez>& p, double& area, double& xg, double& yg) {
    // Shoelace sums: a2 is twice the signed area; sx and sy give the first moments, so the
    // centroid is sx/(3·a2), sy/(3·a2).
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
    // A degenerate list gives area 0 and centroid (0, 0) instead of dividing by zero.
    xg = std::fabs(a2) > 1e-300 ? sx / (3.0 * a2) : 0.0;
    yg = std::fabs(a2) > 1e-300 ? sy / (3.0 * a2) : 0.0;
}

// The crossing of the ray (the third axis of the projected points) with the
// triangle p0 p1 p2: its weights w1, w2 on p1, p2 and its length along the ray.
bool attraversa(const double* p0, const double* p1, const double* p2, double& w1, double& w2, double& lungo) {
    // Solves p0 + w1(p1 − p0) + w2(p2 − p0) = (0, 0) in the first two projected coordinates by
    // Cramer's rule; the ray is where both transverse coordinates vanish.
    const double det = (p1[0] - p0[0]) * (p2[1] - p0[1]) - (p2[0] - p0[0]) * (p1[1] - p0[1]);
    if (std::fabs(det) < 1e-300) return false;
    w1 = (-p0[0] * (p2[1] - p0[1]) + p0[1] * (p2[0] - p0[0])) / det;
    w2 = (-(p1[0] - p0[0]) * p0[1] + p0[0] * (p1[1] - p0[1])) / det;
    // The barycentric weights must lie in the triangle, edges included, or the ray misses it.
    if (w1 < 0.0 || w2 < 0.0 || w1 + w2 > 1.0) return false;
    lungo = p0[2] + w1 * (p1[2] - p0[2]) + w2 * (p2[2] - p0[2]);
    // Only crossings ahead of the origin along the load direction count; a crossing behind it
    // belongs to the opposite load.
    return lungo > 0.0;
}

// Builds fibres of side `lato` over the contour's bounding box: each column strip is clipped
// first, then each cell of the strip, and a fibre is placed at the clipped cell's centroid with
// the clipped area.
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
    // Cell areas take the orientation of the whole contour, so a clockwise contour still yields
    // positive fibre areas.
    const double verso = areaTot < 0.0 ? -1.0 : 1.0;
    std::vector<Fibra> f;
    // ceil covers the box with whole cells; for a width of 31 and `lato` 3 that is 11 columns, the
    // last one partly outside and trimmed by the clipping.
    const int nx = static_cast<int>(std::ceil((x1 - x0) / lato));
    const int ny = static_cast<int>(std::ceil((y1 - y0) / lato));
    for (int i = 0; i < nx; ++i) {
        const double xa = x0 + i * lato, xb = xa + lato;
        std::vector<PuntoSez> colonna = taglia(contorno, [xa](const PuntoSez& p) { return p.x - xa; });
        colonna = taglia(colonna, [xb](const PuntoSez& p) { return xb - p.x; });
        // A strip or cell with fewer than three points has no area inside the contour.
        if (colonna.size() < 3) continue;
        for (int j = 0; j < ny; ++j) {
            const double ya = y0 + j * lato, yb = ya + lato;
            std::vector<PuntoSez> c = taglia(colonna, [ya](const PuntoSez& p) { return p.y - ya; });
            c = taglia(c, [yb](const PuntoSez& p) { return yb - p.y; });
            if (c.size() < 3) continue;
            double a = 0.0, xc = 0.0, yc = 0.0;
            areaBaricentro(c, a, xc, yc);
            // Slivers of 1e-12 or less are dropped so that the tangent clips leave no zero-area
            // fibres.
            a *= verso;
            if (a > 1e-12) f.push_back({xc, yc, a});
        }
    }
    return f;
}

}  // namespace

// Only the concrete fibres enter `area`, and `dimensione` is the largest vertex distance from the
// origin; together they make N and M of comparable size in the scan and in `fattore`.
FibreIndipendenti::FibreIndipendenti(const PuntoSez* contorno, int numPunti, const PuntoSez* ferri,
                                     const double* aree, int numFerri, const LeggiFibre& leggi, double lato)
    : vertici(contorno, contorno + numPunti), l(leggi) {
    fibre = griglia<Fibra>(vertici, lato);
    fibreScansione = griglia<Fibra>(vertici, lato * kLatoScansione);
    for (int j = 0; j < numFerri; ++j) barre.push_back({ferri[j].x, ferri[j].y, aree[j]});
    double area = 0.0, dimensione = 0.0;
    for (const Fibra& f : fibre) area += f.area;
    for (const PuntoSez& p : vertici) dimensione = std::max(dimensione, std::hypot(p.x, p.y));
    scalaN = l.f2 * area;
    scalaM = scalaN * dimensione;
    scansione.reserve(static_cast<std::size_t>(kDirezioni) * (kPosizioni + 1));
    // Filled direction by direction, so the point (i, j) sits at index i·(kPosizioni + 1) + j, the
    // layout `fattore` relies on.
    for (int i = 0; i < kDirezioni; ++i)
        for (int j = 0; j <= kPosizioni; ++j) {
            const Punto p =
                integra(fibreScansione, 2.0 * pi * i / kDirezioni, static_cast<double>(j) / kPosizioni);
            scansione.push_back({p.n / scalaN, p.mx / scalaM, p.my / scalaM});
        }
}

// Compression is negative: zero in tension, a parabola up to −epsC0, then constant −f2.
double FibreIndipendenti::tensioneCls(double eps) const {
    if (eps >= 0.0) return 0.0;
    if (eps <= -l.epsC0) return -l.f2;
    const double r = eps / l.epsC0;
    // With r = eps/epsC0 in (−1, 0): at eps = −epsC0/2, r = −0.5 and the stress is f2·(−1 + 0.25)
    // = −0.75·f2; at r = −1 it joins −f2.
    return l.f2 * (2.0 * r + r * r);
}

double FibreIndipendenti::tensioneAcciaio(double eps) const {
    const double epsY = l.fyd / l.es;
    // Beyond the yield strain fyd/es the stress is ±fyd plus eh times the whole strain, not just
    // the strain in excess of yield.
    if (eps >= epsY) return l.fyd + l.eh * eps;
    if (eps <= -epsY) return -l.fyd + l.eh * eps;
    return l.es * eps;
}

// Same ultimate state as the scan uses, evaluated on the fine fibres for a direction a and a
// position u in (0, 1).
FibreIndipendenti::Punto FibreIndipendenti::ultimo(double a, double u) const {
    return integra(fibre, a, u);
}

// The strain is linear in the distance from the line through (x0, y0) at angle t, scaled by −chi
// and offset by c; moments are taken about (x0, y0) rather than the origin.
FibreIndipendenti::Punto FibreIndipendenti::piano(double t, double chi, double c, double x0, double y0) const {
    const double ct = std::cos(t), st = std::sin(t);
    Punto r{0.0, 0.0, 0.0};
    const auto somma = [&](const Fibra& q, double sigma) {
        const double df = q.area * sigma;
        r.n += df;
        r.mx += df * (q.y - y0);
        r.my -= df * (q.x - x0);
    };
    const auto eps = [&](const Fibra& q) { return -chi * (-(q.x - x0) * st + (q.y - y0) * ct) + c; };
    for (const Fibra& q : fibre) somma(q, tensioneCls(eps(q)));
    for (const Fibra& b : barre) somma(b, tensioneAcciaio(eps(b)));
    return r;
}

// The state is parametrised so that every (a, u) is an ultimate state: a fixes the compressed
// direction, u the neutral axis, and the curvature is the largest that no strain limit exceeds.
FibreIndipendenti::Punto FibreIndipendenti::integra(const std::vector<Fibra>& f, double a, double u) const {
    // Depths z below the most compressed fibre, along (cos a, sin a).
    const double ca = std::cos(a), sa = std::sin(a);
    // sBarra tracks the bar farthest from the compressed edge; with no bars the effective depth d
    // falls back to the whole height.
    double sMax = -1e300, sMin = 1e300, sBarra = 1e300;
    for (const PuntoSez& p : vertici) {
        const double s = p.x * ca + p.y * sa;
        sMax = std::max(sMax, s);
        sMin = std::min(sMin, s);
    }
    for (const Fibra& b : barre) sBarra = std::min(sBarra, b.x * ca + b.y * sa);
    const double h = sMax - sMin, d = barre.empty() ? h : sMax - sBarra;
    // Neutral axis at depth x; eps(z) = kappa (z - x), kappa the largest within the limits.
    const double x = h / 2.0 + h / 2.0 * std::tan(pi * (std::clamp(u, 1e-9, 1.0 - 1e-9) - 0.5));
    // The pivot of the fully compressed section: with epsCu 0.0035 and epsC0 0.002 it lies 3h/7
    // below the compressed edge.
    const double zPerno = (l.epsCu - l.epsC0) / l.epsCu * h;
    double kappa = 1e300;
    // Three limits, each only where it applies: steel strain at the deepest bar when the axis lies
    // above it, concrete strain at the edge when there is compression, and epsC0 at the pivot
    // depth when the axis is below it.
    if (d > x) kappa = std::min(kappa, l.epsSu / (d - x));
    if (x > 0.0) kappa = std::min(kappa, l.epsCu / x);
    if (x > zPerno) kappa = std::min(kappa, l.epsC0 / (x - zPerno));
    Punto r{0.0, 0.0, 0.0};
    const auto somma = [&](const Fibra& q, double sigma) {
        const double df = q.area * sigma;
        r.n += df;
        r.mx += df * q.y;
        r.my -= df * q.x;
    };
    for (const Fibra& q : f) somma(q, tensioneCls(kappa * (sMax - (q.x * ca + q.y * sa) - x)));
    for (const Fibra& b : barre) somma(b, tensioneAcciaio(kappa * (sMax - (b.x * ca + b.y * sa) - x)));
    return r;
}

// Returns the largest factor λ found such that λ·(n, mx, my) lies on the ultimate surface, or 0
// when no candidate meets the 1e-5 residual; in that case the residual written out is 1e300.
double FibreIndipendenti::fattore(double n, double mx, double my, double* angoloResiduo) const {
    const double s[3] = {n / scalaN, mx / scalaM, my / scalaM};
    const double ls = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    const double u[3] = {s[0] / ls, s[1] / ls, s[2] / ls};
    // Two unit vectors square to the load ray.
    double e1[3] = {0.0, 0.0, 0.0};
    // The helper axis is N unless the load is mostly along N (|u0| ≥ 0.6), in which case Mx is
    // used, so the Gram–Schmidt step never divides by a near-zero length.
    e1[std::fabs(u[0]) < 0.6 ? 0 : 1] = 1.0;
    const double d = e1[0] * u[0] + e1[1] * u[1] + e1[2] * u[2];
    for (int i = 0; i < 3; ++i) e1[i] -= d * u[i];
    const double l1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
    for (double& v : e1) v /= l1;
    const double e2[3] = {u[1] * e1[2] - u[2] * e1[1], u[2] * e1[0] - u[0] * e1[2],
                          u[0] * e1[1] - u[1] * e1[0]};
    const auto proietta = [&](const Punto& p, double* v) {
        v[0] = p.n * e1[0] + p.mx * e1[1] + p.my * e1[2];
        v[1] = p.n * e2[0] + p.mx * e2[1] + p.my * e2[2];
        v[2] = p.n * u[0] + p.mx * u[1] + p.my * u[2];
    };

    // The scan: every cell, cut in two triangles, that the ray crosses.
    struct Cella {
        double lambda, a, u;
    };
    std::vector<Cella> celle;
    // Projected scan points: components 0 and 1 are transverse to the load, component 2 is along
    // it, as `attraversa` expects.
    std::vector<double> v(scansione.size() * 3);
    for (std::size_t q = 0; q < scansione.size(); ++q) proietta(scansione[q], &v[3 * q]);
    const auto punto = [&](int i, int j) {
        // The direction index wraps, so cells of the last direction join the first and close the
        // turn.
        return 3 * (static_cast<std::size_t>(i % kDirezioni) * (kPosizioni + 1) + j);
    };
    for (int i = 0; i < kDirezioni; ++i)
        for (int j = 0; j < kPosizioni; ++j) {
            const std::size_t c[4] = {punto(i, j), punto(i + 1, j), punto(i + 1, j + 1), punto(i, j + 1)};
            const double ca[4] = {0.0, 1.0, 1.0, 0.0}, cu[4] = {0.0, 0.0, 1.0, 1.0};
            for (int t = 0; t < 2; ++t) {
                // Each cell is split along its diagonal into triangles (0, 1, 2) and (0, 2, 3);
                // the crossing's weights interpolate the corner coordinates back to a fractional
                // (a, u).
                const int k0 = 0, k1 = t == 0 ? 1 : 2, k2 = t == 0 ? 2 : 3;
                const double* p0 = &v[c[k0]];
                const double* p1 = &v[c[k1]];
                const double* p2 = &v[c[k2]];
                double w1 = 0.0, w2 = 0.0, lungo = 0.0;
                if (!attraversa(p0, p1, p2, w1, w2, lungo)) continue;
                const double ai = i + w1 * (ca[k1] - ca[k0]) + w2 * (ca[k2] - ca[k0]);
                const double uj = j + w1 * (cu[k1] - cu[k0]) + w2 * (cu[k2] - cu[k0]);
                // The scan is normalised and the load has normalised length ls, so a crossing at
                // distance `lungo` along the ray means λ = lungo/ls.
                celle.push_back({lungo / ls, 2.0 * pi * ai / kDirezioni, uj / kPosizioni});
            }
        }
    // Farthest crossings first: only the first kCandidati are refined, and a non-convex surface
    // can give several crossings.
    std::sort(celle.begin(), celle.end(), [](const Cella& x, const Cella& y) { return x.lambda > y.lambda; });

    // Newton's method on (a, u) with the fine grid from the farthest cells.
    const auto scarto = [&](double a, double uu, double* f) {
        const Punto p = integra(fibre, a, uu);
        double w[3];
        proietta({p.n / scalaN, p.mx / scalaM, p.my / scalaM}, w);
        const double lr = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        f[0] = w[0] / lr;
        f[1] = w[1] / lr;
        f[2] = w[2];
    };
    // The residual is the transverse offset; a point on the wrong side of the origin gets a
    // penalty of 10, so the backtracking never accepts it.
    const auto norma = [](const double* f) { return std::hypot(f[0], f[1]) + (f[2] > 0.0 ? 0.0 : 10.0); };
    double migliore = 0.0, residuo = 1e300;
    for (std::size_t q = 0; q < celle.size() && q < static_cast<std::size_t>(kCandidati); ++q) {
        double a = celle[q].a, uu = celle[q].u, f[3];
        scarto(a, uu, f);
        for (int it = 0; it < kIterazioniNewton && norma(f) > kResiduoNewton; ++it) {
            // The step in u is reversed near u = 1 so the difference stays within the open range
            // that `integra` clamps to.
            const double h = kPassoDifferenze, hu = uu + h < 1.0 ? h : -h;
            double fa[3], fu[3];
            scarto(a + h, uu, fa);
            scarto(a, uu + hu, fu);
            const double j11 = (fa[0] - f[0]) / h, j12 = (fu[0] - f[0]) / hu;
            const double j21 = (fa[1] - f[1]) / h, j22 = (fu[1] - f[1]) / hu;
            const double det = j11 * j22 - j12 * j21;
            if (!std::isfinite(det) || std::fabs(det) < 1e-300) break;
            const double da = -(j22 * f[0] - j12 * f[1]) / det, du = -(-j21 * f[0] + j11 * f[1]) / det;
            bool meglio = false;
            double passo = 1.0;
            // Backtracking halves the Newton step up to 40 times and keeps the first step that
            // lowers the residual; without one, the iteration stops.
            for (int k = 0; k < 40 && !meglio; ++k, passo /= 2.0) {
                const double an = a + passo * da, un = std::clamp(uu + passo * du, 1e-9, 1.0 - 1e-9);
                double fn[3];
                scarto(an, un, fn);
                if (norma(fn) < norma(f)) {
                    a = an;
                    uu = un;
                    std::copy(fn, fn + 3, f);
                    meglio = true;
                }
            }
            if (!meglio) break;
        }
        // λ is taken from the along-ray component, which is exact only when the transverse
        // residual r is small.
        double r = std::hypot(f[0], f[1]);
        double lambda = f[2] / ls;
        if (r > kResiduoNewton && f[2] > 0.0) {
            // Newton's method stalls where a bar's stress jumps at the yield
            // strain and the ray passes between the two branches: the farthest
            // crossing of shrinking triangles of planes round the point, which
            // bridge the jump, closes on the chord between them.
            double da = kZoomIniziale, du = kZoomIniziale;
            bool trovato = false;
            for (int livello = 0; livello < kLivelliZoom; ++livello) {
                double vz[kZoom][kZoom][3], az[kZoom], uz[kZoom];
                for (int i = 0; i < kZoom; ++i) {
                    // Five points per axis, centred on the current estimate at offsets −2..2 times
                    // the half-width; u is kept inside the range `integra` accepts.
                    az[i] = a + (i - kZoom / 2) * da;
                    uz[i] = std::clamp(uu + (i - kZoom / 2) * du, 1e-9, 1.0 - 1e-9);
                }
                for (int i = 0; i < kZoom; ++i)
                    for (int j = 0; j < kZoom; ++j) {
                        const Punto p = integra(fibre, az[i], uz[j]);
                        proietta({p.n / scalaN, p.mx / scalaM, p.my / scalaM}, vz[i][j]);
                    }
                // `meglio` keeps the farthest crossing of this level's triangles; the zoom shrinks
                // around it when found and widens by the same factor when none is found.
                double meglio = 0.0, aM = a, uM = uu;
                for (int i = 0; i + 1 < kZoom; ++i)
                    for (int j = 0; j + 1 < kZoom; ++j)
                        for (int t = 0; t < 2; ++t) {
                            const double* p0 = vz[i][j];
                            const double* p1 = t == 0 ? vz[i + 1][j] : vz[i + 1][j + 1];
                            const double* p2 = t == 0 ? vz[i + 1][j + 1] : vz[i][j + 1];
                            const double a1 = az[i + 1], u1 = t == 0 ? uz[j] : uz[j + 1];
                            const double a2 = t == 0 ? az[i + 1] : az[i], u2 = uz[j + 1];
                            double w1 = 0.0, w2 = 0.0, lungo = 0.0;
                            if (!attraversa(p0, p1, p2, w1, w2, lungo) || lungo <= meglio) continue;
                            meglio = lungo;
                            aM = az[i] + w1 * (a1 - az[i]) + w2 * (a2 - az[i]);
                            uM = uz[j] + w1 * (u1 - uz[j]) + w2 * (u2 - uz[j]);
                        }
                if (meglio > 0.0) {
                    a = aM;
                    uu = uM;
                    lambda = meglio / ls;
                    trovato = true;
                    da /= kRiduzioneZoom;
                    du /= kRiduzioneZoom;
                } else {
                    da *= kRiduzioneZoom;
                    du *= kRiduzioneZoom;
                }
            }
            // The last triangles are far smaller than any angle that matters.
            if (trovato) r = std::max(da, du);
        }
        // A zoomed result passes only after a net two shrinks: 1e-4/4 = 2.5e-5 is still too wide,
        // while 1e-4/16 = 6.25e-6 passes.
        if (r < 1e-5 && lambda > migliore) {
            migliore = lambda;
            residuo = r;
        }
    }
    // The residual reported is that of the accepted candidate with the largest λ, not the smallest
    // residual.
    if (angoloResiduo) *angoloResiduo = residuo;
    return migliore;
}

/*
 * Holds the tolerant plane tests and the lengths of vectors. A length with an oversized component
 * is reported and returned as 0, except lunghezzaAzioni, which falls back to hypot. The
 * point-in-polygon test first tries each open edge with puntoSuSegmento, then the even-odd
 * crossing count. Both polygon overloads share one template and read the vertices through accessor
 * lambdas.
 */
#include "foundations/Matem.h"

#include <algorithm>
#include <cmath>

#include "foundations/Messaggi.h"

namespace {

// The line-segment crossing uses the first three values. The rest serve the degenerate segment
// axis, the modulus report and the rounding.
constexpr double kDetMinimoIncrocio = 0.0001;      // below: the lines are parallel
constexpr double kMargineSegmento = 0.001;         // widening of the segment's ranges
constexpr double kDistanzaRettaParallela = 0.001;  // an end this near lies on the line
constexpr float kParametroCentrale = 0.5f;         // parameter along a degenerate direction
constexpr int kLivelloModulo = 1;
constexpr double kValoreMinimoArrotondamento = 1e-6;  // below: the result is 0
constexpr double kMetaPerEccesso = 0.50000001;        // fraction from which rounding goes up

bool esattamenteZero(double v) {
    return std::fpclassify(v) == FP_ZERO;
}

bool traEstremi(double v, double a, double b, double margine) {
    return v >= std::min(a, b) - margine && v <= std::max(a, b) + margine;
}

bool componenteEccessiva(double v) {
    return std::fabs(v) > kComponenteMassimaModulo;
}

// segnalaDebug shows its box only when its probe file exists, so a refused modulus is usually
// silent. The caller always gets 0.
double moduloRifiutato() {
    segnalaDebug(kLivelloModulo, "calcolo modulo");
    return 0.0;
}

double modulo2D(double dx, double dy, const char* testoErrore) {
    if (componenteEccessiva(dx) || componenteEccessiva(dy)) {
        segnalaErrore(kLivelloModulo, testoErrore, dx, dy);
        return moduloRifiutato();
    }
    return std::sqrt(dx * dx + dy * dy);
}

// Parameter of p along one axis of the segment from a with extent d; false
// when the segment runs across that axis and p lies off it.
bool parametroSuAsse(double p, double a, float d, float tol, float& t) {
    // When the segment has almost no extent on this axis, any parameter fits. The point must then
    // lie within tol of that coordinate, and the parameter is set to 0.5 so that the range test
    // after it passes.
    if (std::fabs(d) < tol) {
        t = kParametroCentrale;
        return a - tol < p && p < a + tol;
    }
    t = static_cast<float>((p - a) / d);
    return true;
}

// Crossing count (even-odd rule) over all n edges, the closing one included.
template <class X, class Y>
int dentroPerAttraversamenti(double px, double py, int n, X x, Y y) {
    int dentro = 0;
    // k trails j by one index, starting at n - 1, so the pair (n-1, 0) closes the polygon.
    for (int j = 0, k = n - 1; j < n; k = j++) {
        // The test is half-open in y, so a vertex shared by two edges is counted once. aCavallo
        // also ensures y(k) != y(j), so the division below is never by zero.
        const bool aCavallo = (py > y(j) && py <= y(k)) || (py > y(k) && py <= y(j));
        if (aCavallo && px > x(j) + (py - y(j)) / (y(k) - y(j)) * (x(k) - x(j))) dentro = !dentro;
    }
    return dentro;
}

template <class X, class Y>
int puntoInPoligonoCon(double px, double py, int n, double tol, X x, Y y) {
    const float t = static_cast<float>(tol);
    // Only the edges P[i]-P[i+1] are tried here. The closing edge counts only in the crossing
    // count.
    for (int i = 0; i + 1 < n; ++i)
        if (puntoSuSegmento(px, py, x(i), y(i), x(i + 1), y(i + 1), t)) return 1;
    return dentroPerAttraversamenti(px, py, n, x, y);
}

}  // namespace

bool valoreInIntervallo(float x, float lo, float hi, float tol) {
    return (lo < x && x < hi) || (lo - tol < x && x < lo + tol) || (hi - tol < x && x < hi + tol);
}

bool dentroIntervallo(float v, float lo, float hi, float tol) {
    return valoreInIntervallo(v, lo, hi, tol);
}

int incrocioRettaSegmento(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4, double& x, double& y) {
    // Each pair of points is written as the line a x + b y + c = 0. The crossing comes from
    // Cramer's rule on the two equations.
    const double a1 = y1 - y2, b1 = x2 - x1, c1 = x1 * y2 - x2 * y1;
    const double a2 = y3 - y4, b2 = x4 - x3, c2 = x3 * y4 - x4 * y3;
    // All three coefficients are exactly zero only when the two points coincide.
    const bool lineaNulla = esattamenteZero(a1) && esattamenteZero(b1) && esattamenteZero(c1);
    const bool segmentoNullo = esattamenteZero(a2) && esattamenteZero(b2) && esattamenteZero(c2);
    if (!lineaNulla && !segmentoNullo) {
        const double det = a1 * b2 - a2 * b1;
        if (std::fabs(det) >= kDetMinimoIncrocio) {
            x = -(c1 * b2 - b1 * c2) / det;
            y = -(a1 * c2 - c1 * a2) / det;
            return traEstremi(x, x3, x4, kMargineSegmento) && traEstremi(y, y3, y4, kMargineSegmento) ? 1 : 0;
        }
        // Parallel or nearly so: an end of the segment lying on the line is returned as the
        // crossing, the first end before the second.
        for (const auto& [ex, ey] : {Punto2D{x3, y3}, Punto2D{x4, y4}}) {
            const double d = distanzaPuntoRetta(ex, ey, x1, y1, x2, y2);
            // d is -1 only for coincident points. The guard keeps that case from counting as
            // "near".
            if (d >= 0.0 && d < kDistanzaRettaParallela) {
                x = ex;
                y = ey;
                return 1;
            }
        }
    }
    x = kNessunIncrocio;
    return 0;
}

double lunghezzaAzioni(double x, double y, double z) {
    // Beyond the bound the length is still computed, by hypot, which avoids overflow, and nothing
    // is reported.
    if (componenteEccessiva(x) || componenteEccessiva(y) || componenteEccessiva(z)) return std::hypot(x, y, z);
    return std::sqrt(x * x + y * y + z * z);
}

double moduloVettore3D(double dx, double dy, double dz) {
    if (componenteEccessiva(dx) || componenteEccessiva(dy) || componenteEccessiva(dz)) {
        segnalaErrore(kLivelloModulo, "Si e' cercato di calcolare il modulo di DX=%g, DY=%g, DZ=%g.", dx, dy,
                      dz);
        return moduloRifiutato();
    }
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double distanza3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return moduloVettore3D(x2 - x1, y2 - y1, z2 - z1);
}

double distanza2D(double x1, double y1, double x2, double y2) {
    return modulo2D(x2 - x1, y2 - y1, "Si e' cercato di calcolare il modulo di DX=%g, DY=%g");
}

double moduloVettore2D(double dx, double dy) {
    return modulo2D(dx, dy, "Si e' cercato di calcolare il modulo di DX=%g, DY=%g.");
}

double distanzaPuntoRetta(double px, double py, double x1, double y1, double x2, double y2) {
    const double a = y1 - y2, b = x2 - x1;
    if (esattamenteZero(a) && esattamenteZero(b)) return -1.0;
    return std::fabs(a * px + b * py + (y2 * x1 - y1 * x2)) / std::sqrt(a * a + b * b);
}

bool puntoSuSegmento(double px, double py, double x1, double y1, double x2, double y2, float tol) {
    const float dx = static_cast<float>(x2 - x1);
    const float dy = static_cast<float>(y2 - y1);
    float tx = 0.0f, ty = 0.0f;
    if (!parametroSuAsse(px, x1, dx, tol, tx)) return false;
    if (!parametroSuAsse(py, y1, dy, tol, ty)) return false;
    return valoreInIntervallo(tx, 0.0f, 1.0f, tol) && valoreInIntervallo(ty, 0.0f, 1.0f, tol);
}

int puntoInPoligono(double px, double py, const double* x, const double* y, int n, double tol) {
    return puntoInPoligonoCon(
        px, py, n, tol, [x](int i) { return x[i]; }, [y](int i) { return y[i]; });
}

int puntoInPoligono(double px, double py, const Punto2D* v, int n, double tol) {
    return puntoInPoligonoCon(
        px, py, n, tol, [v](int i) { return v[i].x; }, [v](int i) { return v[i].y; });
}

// Worked: x = 7.5, passo = 5 gives q = 1.5, fraction 0.5 < 0.50000001, result 5. x = -8 gives q =
// 1.6, w = 2, result -10. x = 2 gives w = 0, result 0.
double arrotondaMultiplo(double x, double passo) {
    const double a = std::fabs(x);
    if (a < kValoreMinimoArrotondamento) return 0.0;
    const double q = a / std::fabs(passo);
    if (!std::isfinite(q)) return x;  // a step of 0, or NaN
    double w = 0.0;
    const double f = std::modf(q, &w);
    if (f >= kMetaPerEccesso) w += 1.0;
    if (w < 1.0) return 0.0;
    const double r = w * std::fabs(passo);
    return x < 0.0 ? -r : r;
}

// Worked: a = 100, b = 90 gives 10 / 100 * 100 = 10 percent.
double differenzaPercentuale(double a, double b) {
    constexpr double kTrascurabile = 1e-5;
    const double m = std::max(std::fabs(a), std::fabs(b));
    if (m < kTrascurabile) return 0.0;
    return std::fabs(a - b) / m * 100.0;
}

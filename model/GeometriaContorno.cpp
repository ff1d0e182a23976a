/*
 * Computes the area properties of a point list by summing, side by side, the signed triangle each
 * side forms with a pole, and supplies plane helpers for turning points and crossing lines.
 * calcInerzie chains the centroid, the moments about it and the principal axes. calcEllisseInerzia
 * turns these into radii of gyration, axis ends and the points of the central ellipse. The list
 * must repeat its first point, since the sums stop at the side from v[n-2] to v[n-1].
 */
#include "model/GeometriaContorno.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFattoreSemiassi = 1.5;

// Radius of gyration; 0 when the area is none or the ratio is not a number.
double raggioInerzia(double inerzia, double area) {
    // The absolute value lets a counter-clockwise outline, whose area and moments are negative,
    // still give a real radius.
    if (std::fabs(area) < kAreaTrascurabile) return 0.0;
    const double r2 = std::fabs(inerzia / area);
    return std::isfinite(r2) ? std::sqrt(r2) : 0.0;
}

PuntoSez puntoAssi(double xG, double yG, double raggio, double angolo) {
    return {xG + kFattoreSemiassi * raggio * std::cos(angolo),
            yG + kFattoreSemiassi * raggio * std::sin(angolo)};
}

}  // namespace

int calcAreaBaricentro(const PuntoSez* v, int n, double& area, double& xG, double& yG) {
    double sx = 0.0;
    double sy = 0.0;
    area = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        // e is the signed area of the triangle from the origin to v[i] and v[i+1], positive for a
        // clockwise side; that triangle's centroid lies at a third of the two points' sum.
        const double e = (v[i + 1].x * v[i].y - v[i].x * v[i + 1].y) / 2.0;
        if (std::fabs(e) < kAreaTrascurabile) continue;
        area += e;
        sx += e * (v[i].x + v[i + 1].x) / 3.0;
        sy += e * (v[i].y + v[i + 1].y) / 3.0;
    }
    if (std::fabs(area) < kAreaTrascurabile) {
        xG = 0.0;
        yG = 0.0;
        return 0;
    }
    xG = sx / area;
    yG = sy / area;
    return 1;
}

void calcMomentiInerzia(const PuntoSez* v, int n, double x0, double y0, double& Ix, double& Iy, double& Ixy) {
    Ix = Iy = Ixy = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double x1 = v[i].x - x0;
        const double y1 = v[i].y - y0;
        const double x2 = v[i + 1].x - x0;
        const double y2 = v[i + 1].y - y0;
        // d is half the cross product, so d / 6 is the usual cross / 12, and the Ixy term equals
        // cross / 24 (2 x1 y1 + x1 y2 + x2 y1 + 2 x2 y2).
        const double d = (x2 * y1 - x1 * y2) / 2.0;
        if (std::fabs(d) < kAreaTrascurabile) continue;
        Ix += d * (y1 * y1 + y2 * y2 + y1 * y2) / 6.0;
        Iy += d * (x1 * x1 + x2 * x2 + x1 * x2) / 6.0;
        Ixy += d * (x1 * y1 + x1 * y2 / 2.0 + x2 * y1 / 2.0 + x2 * y2) / 6.0;
    }
}

InerzieSez calcInerzie(const PuntoSez* v, int n) {
    InerzieSez r;
    calcAreaBaricentro(v, n, r.area, r.xG, r.yG);
    calcMomentiInerzia(v, n, r.xG, r.yG, r.Ix, r.Iy, r.Ixy);
    const bool isotropa =
        std::fabs(2.0 * r.Ixy) < kInerziaIsotropa && std::fabs(r.Ix - r.Iy) < kInerziaIsotropa;
    // Outside the near-isotropic case this angle makes Ixi the larger principal moment. A 2 by 4
    // rectangle has Ix = 10.667, Iy = 2.667 and Ixy = 0, so alfa = 0, Ixi = 10.667 and Ieta =
    // 2.667.
    r.alfa = isotropa ? 0.0 : std::atan2(-2.0 * r.Ixy, r.Ix - r.Iy) / 2.0;
    const double c = std::cos(r.alfa);
    const double s = std::sin(r.alfa);
    r.Ixi = r.Ix * c * c + r.Iy * s * s - 2.0 * r.Ixy * s * c;
    r.Ieta = r.Ix * s * s + r.Iy * c * c + 2.0 * r.Ixy * s * c;
    return r;
}

void calcEllisseInerzia(const PuntoSez* v, int n, EllisseInerzia& risultato, PuntoSez* ellisse, int passi) {
    using std::numbers::pi;
    const InerzieSez& in = risultato.inerzie = calcInerzie(v, n);
    const double a = in.alfa;
    // The ellipse's semi-axis along alfa is rEta and the one across it is rXi. The 2 by 4
    // rectangle (area 8) gives rXi = 1.155 and rEta = 0.577, so its axis ends lie 0.866 to each
    // side of the centroid and 1.732 above and below it.
    const double rXi = raggioInerzia(in.Ixi, in.area);
    const double rEta = raggioInerzia(in.Ieta, in.area);
    risultato.estremi[0] = puntoAssi(in.xG, in.yG, rEta, a + pi);
    risultato.estremi[1] = puntoAssi(in.xG, in.yG, rEta, a);
    risultato.estremi[2] = puntoAssi(in.xG, in.yG, rXi, a - pi / 2.0);
    risultato.estremi[3] = puntoAssi(in.xG, in.yG, rXi, a + pi / 2.0);
    if (passi < 1) return;
    // The parameter grows by repeated addition; passi + 1 points from 0 to 2 pi.
    const double passo = 2.0 * pi / passi;
    double t = 0.0;
    // ellisse needs passi + 2 entries: the point at k = passi only nears the start, since the
    // parameter grows with rounding, and the extra copy closes the list exactly.
    for (int k = 0; k <= passi; ++k, t += passo)
        ruotaTraslaPunto(rEta * std::cos(t), rXi * std::sin(t), in.xG, in.yG, a, ellisse[k].x, ellisse[k].y);
    ellisse[passi + 1] = ellisse[0];
}

void ruotaTraslaPunto(double x, double y, double x0, double y0, double angolo, double& xr, double& yr) {
    const double c = std::cos(angolo);
    const double s = std::sin(angolo);
    xr = x * c - y * s + x0;
    yr = x * s + y * c + y0;
}

void ruotaPunto(double x, double y, double xc, double yc, double angolo, double& xr, double& yr) {
    const double c = std::cos(angolo);
    const double s = std::sin(angolo);
    const double dx = x - xc;
    const double dy = y - yc;
    // Turns the opposite way to ruotaTraslaPunto: (1, 0) about the origin by pi/2 gives (0, -1).
    xr = xc + dx * c + dy * s;
    yr = yc - dx * s + dy * c;
}

int incrocioLinee(double a, double b, double c, double d, double e, double f, double g, double h, double& x,
                  double& y) {
    const double det = (f - h) * (c - a) - (b - d) * (g - e);
    if (std::fabs(det) < kDeterminanteParallele) return 0;
    const double m = h * e - f * g;
    const double o = a * d - c * b;
    x = -((c - a) * m - (g - e) * o) / det;
    y = -((f - h) * o - (b - d) * m) / det;
    return 1;
}

namespace {

bool traEstremi(double v, double e1, double e2) {
    return v >= minimo(e1, e2) - kTolleranzaSuSegmento && v <= massimo(e1, e2) + kTolleranzaSuSegmento;
}

}  // namespace

int incrocioRettaCoefSegmento(double a, double b, double c, double d, double e, double f, double g, double& x,
                              double& y) {
    const double r = a * (f - d) - (e - g) * b;
    if (std::fabs(r) < kDeterminanteParallele) {
        x = kXNessunIncrocio;
        return 0;
    }
    const double t = d * g - f * e;
    x = -((f - d) * c - b * t) / r;
    y = -(a * t - (e - g) * c) / r;
    // The crossing already lies on the segment's line, so testing both coordinates against the
    // endpoints' range, with tolerance and with the endpoints in either order, amounts to an
    // on-segment test.
    return traEstremi(x, d, f) && traEstremi(y, e, g) ? 1 : 0;
}

double massimo(double a, double b) {
    return a > b ? a : b;
}

double minimo(double a, double b) {
    return a < b ? a : b;
}

double minimo3(double a, double b, double c) {
    return minimo(minimo(a, b), c);
}

double minimo4(double a, double b, double c, double d) {
    return minimo(minimo3(a, b, c), d);
}

double massimoVettore(const double* valori, int n) {
    double m = valori[0];
    for (int i = 1; i < n; ++i) m = massimo(m, valori[i]);
    return m;
}

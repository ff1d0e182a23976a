/*
 * Builds 4 x 4 column-major matrices for orthographic and perspective projection, translation and
 * rotation. It also multiplies and inverts them, and maps points between model space and window
 * coordinates. Projection applies modello, then proiezione, divides by w and maps normalized
 * coordinates into the viewport. Unprojection inverts proiezione x modello once and runs the path
 * backwards. deproiettaPunto is inversaProiezione followed by deproiettaConInversa, so both routes
 * give identical results.
 */
#include "foundations/MatriciGL.h"

#include <cmath>
#include <numbers>

namespace {

// Below this |w| a homogeneous point lies at infinity.
constexpr double kWMinimo = 1e-300;
// Below this |determinant| a matrix counts as singular.
constexpr double kDeterminanteMinimo = 1e-300;

// Column-major indexing: element (riga, colonna) sits at colonna * 4 + riga, so the translation of
// row 0 is m[12].
double& el(MatriceGL& m, int riga, int colonna) {
    return m[colonna * 4 + riga];
}
double el(const MatriceGL& m, int riga, int colonna) {
    return m[colonna * 4 + riga];
}

// out = m x in, treating in as a column vector.
void trasforma(const MatriceGL& m, const double in[4], double out[4]) {
    for (int r = 0; r < 4; ++r) {
        out[r] = 0.0;
        for (int c = 0; c < 4; ++c) out[r] += el(m, r, c) * in[c];
    }
}

}  // namespace

MatriceGL matriceIdentita() {
    MatriceGL m{};
    for (int i = 0; i < 4; ++i) el(m, i, i) = 1.0;
    return m;
}

MatriceGL moltiplica(const MatriceGL& a, const MatriceGL& b) {
    MatriceGL m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += el(a, r, k) * el(b, k, c);
            el(m, r, c) = s;
        }
    return m;
}

// In the depth row the sign is negative, so the near plane maps to -1 and the far plane to +1.
// Equal bounds on any axis divide by zero.
MatriceGL matriceOrtogonale(double l, double r, double b, double t, double n, double f) {
    MatriceGL m = matriceIdentita();
    el(m, 0, 0) = 2.0 / (r - l);
    el(m, 1, 1) = 2.0 / (t - b);
    el(m, 2, 2) = -2.0 / (f - n);
    el(m, 0, 3) = -(r + l) / (r - l);
    el(m, 1, 3) = -(t + b) / (t - b);
    el(m, 2, 3) = -(f + n) / (f - n);
    return m;
}

MatriceGL matricePerspettiva(double campoGradi, double aspetto, double n, double f) {
    // campoGradi * pi / 360 is half the field in radians, and c is its cotangent. A 90-degree
    // field gives c = 1.
    const double c = 1.0 / std::tan(campoGradi * std::numbers::pi / 360.0);
    MatriceGL m{};
    el(m, 0, 0) = c / aspetto;
    el(m, 1, 1) = c;
    el(m, 2, 2) = (f + n) / (n - f);
    el(m, 2, 3) = 2.0 * f * n / (n - f);
    el(m, 3, 2) = -1.0;
    return m;
}

MatriceGL matriceTraslazione(double x, double y, double z) {
    MatriceGL m = matriceIdentita();
    el(m, 0, 3) = x;
    el(m, 1, 3) = y;
    el(m, 2, 3) = z;
    return m;
}

MatriceGL matriceRotazione(double gradi, double x, double y, double z) {
    const double lunghezza = std::sqrt(x * x + y * y + z * z);
    // A zero-length axis gives the identity instead of dividing by zero. The negated test also
    // catches a NaN length.
    if (!(lunghezza > 0.0)) return matriceIdentita();
    x /= lunghezza;
    y /= lunghezza;
    z /= lunghezza;
    const double a = gradi * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = 1.0 - c;
    MatriceGL m = matriceIdentita();
    el(m, 0, 0) = x * x * t + c;
    el(m, 0, 1) = x * y * t - z * s;
    el(m, 0, 2) = x * z * t + y * s;
    el(m, 1, 0) = y * x * t + z * s;
    el(m, 1, 1) = y * y * t + c;
    el(m, 1, 2) = y * z * t - x * s;
    el(m, 2, 0) = x * z * t - y * s;
    el(m, 2, 1) = y * z * t + x * s;
    el(m, 2, 2) = z * z * t + c;
    return m;
}

// The result is written only after every pivot has passed. An early false return leaves inversa as
// it was.
bool inverti(const MatriceGL& m, MatriceGL& inversa) {
    // Gauss-Jordan with partial pivoting on [m | I].
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = el(m, r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (!(std::fabs(a[pivot][c]) > kDeterminanteMinimo)) return false;
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        const double p = a[c][c];
        // The pivot row is scaled to 1 first, then the column is cleared in every other row. After
        // the last column the right half holds the inverse.
        for (int k = 0; k < 8; ++k) a[c][k] /= p;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) el(inversa, r, c) = a[r][c + 4];
    return true;
}

bool proiettaPunto(double x, double y, double z, const MatriceGL& modello, const MatriceGL& proiezione,
                   const ViewportGL& viewport, PuntoFinestra& finestra) {
    const double in[4] = {x, y, z, 1.0};
    double occhio[4];
    double clip[4];
    trasforma(modello, in, occhio);
    trasforma(proiezione, occhio, clip);
    // A point on the eye plane of a perspective has w near 0 and has no window position.
    if (!(std::fabs(clip[3]) > kWMinimo)) return false;
    const double nx = clip[0] / clip[3];
    const double ny = clip[1] / clip[3];
    const double nz = clip[2] / clip[3];
    // Maps normalized -1 ... 1 into the viewport. With viewport {0, 0, 800, 600}, nx = 0 gives x =
    // 400 and ny = 1 gives y = 600.
    finestra.x = viewport[0] + (1.0 + nx) * viewport[2] / 2.0;
    finestra.y = viewport[1] + (1.0 + ny) * viewport[3] / 2.0;
    finestra.z = (1.0 + nz) / 2.0;
    return std::isfinite(finestra.x) && std::isfinite(finestra.y) && std::isfinite(finestra.z);
}

bool deproiettaPunto(const PuntoFinestra& finestra, const MatriceGL& modello, const MatriceGL& proiezione,
                     const ViewportGL& viewport, double& x, double& y, double& z) {
    // The zero-viewport check comes first, so no inversion is spent on a viewport that would
    // divide by zero.
    if (viewport[2] == 0 || viewport[3] == 0) return false;
    MatriceGL inversa;
    return inversaProiezione(modello, proiezione, inversa) &&
           deproiettaConInversa(finestra, inversa, viewport, x, y, z);
}

bool inversaProiezione(const MatriceGL& modello, const MatriceGL& proiezione, MatriceGL& inversa) {
    return inverti(moltiplica(proiezione, modello), inversa);
}

bool deproiettaConInversa(const PuntoFinestra& finestra, const MatriceGL& inversa, const ViewportGL& viewport,
                          double& x, double& y, double& z) {
    if (viewport[2] == 0 || viewport[3] == 0) return false;
    // The reverse of the mapping in proiettaPunto: window x, y back to -1 ... 1 and depth 0 ... 1
    // back to -1 ... 1, with w = 1.
    const double in[4] = {(finestra.x - viewport[0]) * 2.0 / viewport[2] - 1.0,
                          (finestra.y - viewport[1]) * 2.0 / viewport[3] - 1.0, 2.0 * finestra.z - 1.0, 1.0};
    double out[4];
    trasforma(inversa, in, out);
    if (!(std::fabs(out[3]) > kWMinimo)) return false;
    x = out[0] / out[3];
    y = out[1] / out[3];
    z = out[2] / out[3];
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

#pragma once

#include <array>
#include <cstdint>

// 4 x 4 matrices stored column by column, as OpenGL keeps them, and the
// fixed-function transforms the OpenGL windows build their views with. The
// view state computes its matrices here, so projecting and picking work the
// same with or without a rendering context.

using MatriceGL = std::array<double, 16>;

// The viewport: x, y, width, height in pixels from the lower-left corner.
using ViewportGL = std::array<std::int32_t, 4>;

MatriceGL matriceIdentita();
// a x b (b applied first to a vector).
MatriceGL moltiplica(const MatriceGL& a, const MatriceGL& b);
MatriceGL matriceOrtogonale(double sinistra, double destra, double basso, double alto, double vicino,
                            double lontano);
// Vertical field in degrees, aspect width / height.
MatriceGL matricePerspettiva(double campoGradi, double aspetto, double vicino, double lontano);
MatriceGL matriceTraslazione(double x, double y, double z);
// Rotation by an angle in degrees about the axis (x, y, z), as the fixed pipeline turns.
MatriceGL matriceRotazione(double gradi, double x, double y, double z);
// False, with the result untouched, for a singular matrix.
bool inverti(const MatriceGL& m, MatriceGL& inversa);

struct PuntoFinestra {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;  // depth 0 ... 1
};

// Model point to window coordinates; false when the point has w = 0.
bool proiettaPunto(double x, double y, double z, const MatriceGL& modello, const MatriceGL& proiezione,
                   const ViewportGL& viewport, PuntoFinestra& finestra);
// Window coordinates with depth back to the model; false for a singular
// transform, a zero viewport or a point at w = 0.
bool deproiettaPunto(const PuntoFinestra& finestra, const MatriceGL& modello, const MatriceGL& proiezione,
                     const ViewportGL& viewport, double& x, double& y, double& z);
// The same for many points: the inverse of projection x model made once
// (false for a singular transform), then each point through it, to the same
// bits as the function above.
bool inversaProiezione(const MatriceGL& modello, const MatriceGL& proiezione, MatriceGL& inversa);
bool deproiettaConInversa(const PuntoFinestra& finestra, const MatriceGL& inversa, const ViewportGL& viewport,
                          double& x, double& y, double& z);

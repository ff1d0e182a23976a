#pragma once

// Roots of a x^2 + b x + c = 0: 1 with the roots in r1 and r2 (r1 the
// non-negative one when there is one), 0 when there are none (complex roots,
// an equation that is not one, coefficients out of range), said through the
// error box where the equation has no real root.
int risolviSecondoGrado(double a, double b, double c, double& r1, double& r2);

/*
 * Small numeric helpers for section work: rounding up to a step, an evenness test, the largest of
 * three values and an ascending sort, the first two counting a quotient as whole within a fixed
 * tolerance.
 */
#include "model/NumeriSezione.h"

#include <algorithm>
#include <cmath>

namespace {
// A quotient this near a whole number is one (guards 0.3 / 0.1 = 2.9999...).
constexpr double kTolleranzaIntero = 1e-9;
// Below this a step is none.
constexpr double kPassoMinimo = 1e-12;

bool eIntero(double q) {
    return std::fabs(q - std::round(q)) < kTolleranzaIntero;
}
}  // namespace

double arrotondaMultiploSup(double x, double passo) {
    if (std::fabs(passo) < kPassoMinimo) return x;
    if (eIntero(x / passo)) return x;
    // Example: x = 7, passo = 2 gives 7 / 2 = 3.5, not whole, so trunc(9 / 2) * 2 = 8.
    return std::trunc((x + passo) / passo) * passo;
}

int ePari(double x) {
    return eIntero(x / 2.0) ? 1 : 0;
}

double massimo3(double a, double b, double c) {
    if (a >= b) return a >= c ? a : c;
    return b >= c ? b : c;
}

void ordinaCrescente(double* valori, int n) {
    if (valori == nullptr || n < 2) return;
    std::stable_sort(valori, valori + n,
                     [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
}

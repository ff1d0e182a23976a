#pragma once

// |x| / x, or 1 when |x| <= 1e-9.
double segno(double x);

// The step of the regula falsi from the bracket [xa, xb] (fa, fb of opposite
// signs): where the chord meets 0, or the middle when that is not strictly inside.
double puntoFalsi(double xa, double fa, double xb, double fb);

// A bracket of the regula falsi (Illinois): the value kept at an end that
// stays twice running is halved, so that both ends close in.
struct ForcellaFalsi {
    ForcellaFalsi(double xA, double fA, double xB, double fB)
        : xa(xA), fa(fA), xb(xB), fb(fB), positivoA(fA != 0.0 ? fA > 0.0 : fB < 0.0) {}
    double prossimo() const { return puntoFalsi(xa, fa, xb, fb); }
    double ampiezza() const { return xb > xa ? xb - xa : xa - xb; }
    // x with value f replaces the end of f's sign; true when that is end a.
    bool aggiorna(double x, double f) {
        const bool latoA = (f > 0.0) == positivoA;
        if (latoA) {
            xa = x;
            fa = f;
            if (ultimo == 1) fb /= 2.0;
        } else {
            xb = x;
            fb = f;
            if (ultimo == -1) fa /= 2.0;
        }
        ultimo = latoA ? 1 : -1;
        return latoA;
    }
    double xa, fa, xb, fb;
    bool positivoA;
    int ultimo = 0;
};

#include "engine/LeggeCls.h"

#include <cmath>

namespace {

// An exponent this close to a whole number is one.
constexpr double kTolleranzaEsponenteIntero = 1e-12;

bool intero(double x) {
    return std::fabs(x - std::round(x)) < kTolleranzaEsponenteIntero;
}

// Parabola-rectangle of the Italian codes: f2 (2 e/e0 + e^2/e0^2) written as
// (e / (2 e0) + 1) (f2 e 2 / e0), then the plateau -f2 beyond -e0.
double parabolaRettangolo(const LeggeCls& l, double eps) {
    if (eps <= -l.epsC0) return -l.fc;
    return (eps * l.kParabola2 + 1.0) * (l.fc * eps * l.kParabola);
}

// -fc (1 - (1 + e/e0)^n). Beyond the peak the base turns negative: a whole
// exponent goes on along the descending curve, any other exponent (which has
// no real power of a negative base) stays on the peak stress.
double parabolaACI(const LeggeCls& l, double eps) {
    const double base = 1.0 + eps / l.epsC0;
    if (base < 0.0 && !intero(l.esponente)) return -l.fc;
    return -l.fc * (1.0 - std::pow(base, l.esponente));
}

}  // namespace

double LeggeCls::tensione(double eps) const {
    if (eps >= 0.0) return 0.0;
    switch (tipo) {
        case Tipo::ParabolaRettangolo:
            return parabolaRettangolo(*this, eps);
        case Tipo::ParabolaRettangoloACI:
            return eps <= -epsC0 ? -fc : parabolaACI(*this, eps);
        case Tipo::PotenzaACI:
            return parabolaACI(*this, eps);
        case Tipo::BloccoACI:
            return eps <= -(1.0 - beta1) * epsCu ? -fc : 0.0;
    }
    return 0.0;
}
